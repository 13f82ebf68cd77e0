# Empty compiler generated dependencies file for vorne_binding_parser.
# This may be replaced when dependencies are built.
