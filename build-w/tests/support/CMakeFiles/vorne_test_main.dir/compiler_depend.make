# Empty compiler generated dependencies file for vorne_test_main.
# This may be replaced when dependencies are built.
