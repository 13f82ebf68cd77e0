# Empty compiler generated dependencies file for vorne_layer_data.
# This may be replaced when dependencies are built.
