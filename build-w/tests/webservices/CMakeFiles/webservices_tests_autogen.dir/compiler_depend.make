# Empty custom commands generated dependencies file for webservices_tests_autogen.
# This may be replaced when dependencies are built.
