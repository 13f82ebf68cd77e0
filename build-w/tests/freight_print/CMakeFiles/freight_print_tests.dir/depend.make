# Empty dependencies file for freight_print_tests.
# This may be replaced when dependencies are built.
