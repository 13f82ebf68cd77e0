# Empty custom commands generated dependencies file for vorne_test_main_nogui_autogen.
# This may be replaced when dependencies are built.
