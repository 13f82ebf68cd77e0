# Empty custom commands generated dependencies file for vorne-sql_autogen.
# This may be replaced when dependencies are built.
