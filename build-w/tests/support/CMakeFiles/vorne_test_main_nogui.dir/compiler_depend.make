# Empty compiler generated dependencies file for vorne_test_main_nogui.
# This may be replaced when dependencies are built.
