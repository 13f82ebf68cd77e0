# Empty compiler generated dependencies file for drivers_bench.
# This may be replaced when dependencies are built.
