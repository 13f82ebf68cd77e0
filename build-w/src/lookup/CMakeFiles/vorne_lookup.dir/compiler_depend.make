# Empty compiler generated dependencies file for vorne_lookup.
# This may be replaced when dependencies are built.
