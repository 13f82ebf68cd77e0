# Empty dependencies file for report_tests.
# This may be replaced when dependencies are built.
