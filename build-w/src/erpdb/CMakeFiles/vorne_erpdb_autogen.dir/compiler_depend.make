# Empty custom commands generated dependencies file for vorne_erpdb_autogen.
# This may be replaced when dependencies are built.
