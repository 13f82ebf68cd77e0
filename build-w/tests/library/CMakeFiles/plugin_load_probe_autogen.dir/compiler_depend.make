# Empty custom commands generated dependencies file for plugin_load_probe_autogen.
# This may be replaced when dependencies are built.
