# CMAKE generated file: DO NOT EDIT!
# Timestamp file for custom commands dependencies management for payment_conditions_tests_autogen.
