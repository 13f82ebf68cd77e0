# Empty dependencies file for vorne_layer_soap.
# This may be replaced when dependencies are built.
