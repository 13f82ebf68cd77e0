# Empty custom commands generated dependencies file for vorne_accounting_autogen.
# This may be replaced when dependencies are built.
