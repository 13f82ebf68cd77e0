# Empty custom commands generated dependencies file for vorne_platform_other_files.
# This may be replaced when dependencies are built.
