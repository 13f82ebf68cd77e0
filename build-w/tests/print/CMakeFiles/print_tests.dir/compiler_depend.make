# Empty compiler generated dependencies file for print_tests.
# This may be replaced when dependencies are built.
