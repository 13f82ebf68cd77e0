# Empty compiler generated dependencies file for vorne_platform.
# This may be replaced when dependencies are built.
