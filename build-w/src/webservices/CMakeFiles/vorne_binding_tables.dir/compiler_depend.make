# Empty compiler generated dependencies file for vorne_binding_tables.
# This may be replaced when dependencies are built.
