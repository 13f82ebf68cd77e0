# Empty compiler generated dependencies file for vorne_datamodule.
# This may be replaced when dependencies are built.
