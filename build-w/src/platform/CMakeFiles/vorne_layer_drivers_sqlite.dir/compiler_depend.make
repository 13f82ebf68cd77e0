# Empty compiler generated dependencies file for vorne_layer_drivers_sqlite.
# This may be replaced when dependencies are built.
