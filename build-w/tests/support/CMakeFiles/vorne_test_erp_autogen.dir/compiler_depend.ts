# CMAKE generated file: DO NOT EDIT!
# Timestamp file for custom commands dependencies management for vorne_test_erp_autogen.
