# Empty custom commands generated dependencies file for plugin_exit_probe_autogen.
# This may be replaced when dependencies are built.
