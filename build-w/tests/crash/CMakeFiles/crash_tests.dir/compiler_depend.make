# Empty compiler generated dependencies file for crash_tests.
# This may be replaced when dependencies are built.
