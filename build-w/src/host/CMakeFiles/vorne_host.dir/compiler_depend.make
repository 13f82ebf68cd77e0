# Empty compiler generated dependencies file for vorne_host.
# This may be replaced when dependencies are built.
