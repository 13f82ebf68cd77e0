# Empty compiler generated dependencies file for vorne_accounting.
# This may be replaced when dependencies are built.
