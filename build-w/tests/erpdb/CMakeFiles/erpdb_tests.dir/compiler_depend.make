# Empty compiler generated dependencies file for erpdb_tests.
# This may be replaced when dependencies are built.
