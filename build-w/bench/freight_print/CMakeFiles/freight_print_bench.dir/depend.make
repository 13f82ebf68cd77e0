# Empty dependencies file for freight_print_bench.
# This may be replaced when dependencies are built.
