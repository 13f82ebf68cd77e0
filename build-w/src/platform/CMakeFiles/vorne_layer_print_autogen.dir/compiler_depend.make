# Empty custom commands generated dependencies file for vorne_layer_print_autogen.
# This may be replaced when dependencies are built.
