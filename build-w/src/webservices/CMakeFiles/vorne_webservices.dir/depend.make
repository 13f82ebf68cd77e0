# Empty dependencies file for vorne_webservices.
# This may be replaced when dependencies are built.
