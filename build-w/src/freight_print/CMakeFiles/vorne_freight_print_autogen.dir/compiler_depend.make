# Empty custom commands generated dependencies file for vorne_freight_print_autogen.
# This may be replaced when dependencies are built.
