# Empty compiler generated dependencies file for freight_screen_bench.
# This may be replaced when dependencies are built.
