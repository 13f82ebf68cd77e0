# Empty dependencies file for vorne-host.
# This may be replaced when dependencies are built.
