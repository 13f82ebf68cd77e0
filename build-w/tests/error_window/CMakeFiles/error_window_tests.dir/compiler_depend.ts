# CMAKE generated file: DO NOT EDIT!
# Timestamp file for compiler generated dependencies management for error_window_tests.
