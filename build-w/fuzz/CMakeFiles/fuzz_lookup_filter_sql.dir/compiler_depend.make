# Empty compiler generated dependencies file for fuzz_lookup_filter_sql.
# This may be replaced when dependencies are built.
