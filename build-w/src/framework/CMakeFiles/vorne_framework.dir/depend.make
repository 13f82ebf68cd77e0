# Empty dependencies file for vorne_framework.
# This may be replaced when dependencies are built.
