# Empty dependencies file for lookup_tests.
# This may be replaced when dependencies are built.
