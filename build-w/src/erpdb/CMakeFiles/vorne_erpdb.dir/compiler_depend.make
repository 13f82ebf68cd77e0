# Empty compiler generated dependencies file for vorne_erpdb.
# This may be replaced when dependencies are built.
