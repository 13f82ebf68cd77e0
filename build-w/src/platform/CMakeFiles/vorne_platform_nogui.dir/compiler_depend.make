# Empty compiler generated dependencies file for vorne_platform_nogui.
# This may be replaced when dependencies are built.
