# Empty compiler generated dependencies file for plugin_load_probe.
# This may be replaced when dependencies are built.
