# CMAKE generated file: DO NOT EDIT!
# Timestamp file for custom commands dependencies management for plugin_load_probe_autogen.
