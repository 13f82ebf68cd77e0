# Empty dependencies file for framework_reports_tests.
# This may be replaced when dependencies are built.
