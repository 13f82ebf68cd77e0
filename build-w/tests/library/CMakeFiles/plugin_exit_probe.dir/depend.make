# Empty dependencies file for plugin_exit_probe.
# This may be replaced when dependencies are built.
