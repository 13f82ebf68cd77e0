# Empty custom commands generated dependencies file for vorne_layer_core_autogen.
# This may be replaced when dependencies are built.
