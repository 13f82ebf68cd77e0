# Empty custom commands generated dependencies file for framework_reports_tests_autogen.
# This may be replaced when dependencies are built.
