# Empty custom commands generated dependencies file for vorne_datamodule_autogen.
# This may be replaced when dependencies are built.
