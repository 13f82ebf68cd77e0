# CMAKE generated file: DO NOT EDIT!
# Timestamp file for custom commands dependencies management for error_window_tests_autogen.
