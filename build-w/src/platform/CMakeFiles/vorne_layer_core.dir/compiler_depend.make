# Empty compiler generated dependencies file for vorne_layer_core.
# This may be replaced when dependencies are built.
