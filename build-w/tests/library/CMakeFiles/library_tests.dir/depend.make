# Empty dependencies file for library_tests.
# This may be replaced when dependencies are built.
