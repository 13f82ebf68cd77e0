# Empty dependencies file for vorne_library.
# This may be replaced when dependencies are built.
