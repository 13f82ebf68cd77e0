# Empty dependencies file for drivers_tests.
# This may be replaced when dependencies are built.
