# Empty custom commands generated dependencies file for vorne_library_autogen.
# This may be replaced when dependencies are built.
