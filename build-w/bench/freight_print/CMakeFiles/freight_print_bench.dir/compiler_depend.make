# Empty compiler generated dependencies file for freight_print_bench.
# This may be replaced when dependencies are built.
