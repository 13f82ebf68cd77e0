# Empty dependencies file for vorne_layer_drivers_qtsql.
# This may be replaced when dependencies are built.
