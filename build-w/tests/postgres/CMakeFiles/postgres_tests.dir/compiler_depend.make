# Empty compiler generated dependencies file for postgres_tests.
# This may be replaced when dependencies are built.
