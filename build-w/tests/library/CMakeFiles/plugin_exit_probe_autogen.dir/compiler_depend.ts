# CMAKE generated file: DO NOT EDIT!
# Timestamp file for custom commands dependencies management for plugin_exit_probe_autogen.
