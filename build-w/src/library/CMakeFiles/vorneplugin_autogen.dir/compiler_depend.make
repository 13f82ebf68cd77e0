# Empty custom commands generated dependencies file for vorneplugin_autogen.
# This may be replaced when dependencies are built.
