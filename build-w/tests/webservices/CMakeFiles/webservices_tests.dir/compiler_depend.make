# Empty compiler generated dependencies file for webservices_tests.
# This may be replaced when dependencies are built.
