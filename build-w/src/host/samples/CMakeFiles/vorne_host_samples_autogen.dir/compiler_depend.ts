# CMAKE generated file: DO NOT EDIT!
# Timestamp file for custom commands dependencies management for vorne_host_samples_autogen.
