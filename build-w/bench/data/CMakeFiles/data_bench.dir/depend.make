# Empty dependencies file for data_bench.
# This may be replaced when dependencies are built.
