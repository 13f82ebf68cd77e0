# Empty dependencies file for fuzz_format.
# This may be replaced when dependencies are built.
