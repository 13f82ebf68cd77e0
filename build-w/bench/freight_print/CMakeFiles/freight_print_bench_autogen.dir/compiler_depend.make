# Empty custom commands generated dependencies file for freight_print_bench_autogen.
# This may be replaced when dependencies are built.
