# Empty custom commands generated dependencies file for error_window_tests_autogen.
# This may be replaced when dependencies are built.
