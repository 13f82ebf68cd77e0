# Empty compiler generated dependencies file for vorneplugin.
# This may be replaced when dependencies are built.
