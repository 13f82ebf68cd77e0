# Empty custom commands generated dependencies file for vorne_binding_tables_autogen.
# This may be replaced when dependencies are built.
