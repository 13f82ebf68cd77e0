# Empty compiler generated dependencies file for vorne_layer_print.
# This may be replaced when dependencies are built.
