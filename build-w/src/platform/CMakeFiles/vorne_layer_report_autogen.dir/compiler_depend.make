# Empty custom commands generated dependencies file for vorne_layer_report_autogen.
# This may be replaced when dependencies are built.
