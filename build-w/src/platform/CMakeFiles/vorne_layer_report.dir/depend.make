# Empty dependencies file for vorne_layer_report.
# This may be replaced when dependencies are built.
