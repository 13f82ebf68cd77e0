# Empty dependencies file for vorne_freight_print.
# This may be replaced when dependencies are built.
