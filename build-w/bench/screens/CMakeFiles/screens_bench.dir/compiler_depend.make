# Empty compiler generated dependencies file for screens_bench.
# This may be replaced when dependencies are built.
