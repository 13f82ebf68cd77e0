# Empty dependencies file for vorne-sql.
# This may be replaced when dependencies are built.
