# Empty custom commands generated dependencies file for freight_screen_bench_autogen.
# This may be replaced when dependencies are built.
