# Empty dependencies file for error_window_tests.
# This may be replaced when dependencies are built.
