# Empty custom commands generated dependencies file for vorne_layer_soap_autogen.
# This may be replaced when dependencies are built.
