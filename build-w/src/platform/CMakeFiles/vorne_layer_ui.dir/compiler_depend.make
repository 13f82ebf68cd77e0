# Empty compiler generated dependencies file for vorne_layer_ui.
# This may be replaced when dependencies are built.
