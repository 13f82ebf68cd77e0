# Empty dependencies file for vorne_sqlshell.
# This may be replaced when dependencies are built.
