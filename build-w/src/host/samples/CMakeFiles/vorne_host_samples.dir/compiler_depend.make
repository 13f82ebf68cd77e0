# Empty compiler generated dependencies file for vorne_host_samples.
# This may be replaced when dependencies are built.
