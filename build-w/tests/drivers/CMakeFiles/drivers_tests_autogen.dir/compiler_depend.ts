# CMAKE generated file: DO NOT EDIT!
# Timestamp file for custom commands dependencies management for drivers_tests_autogen.
