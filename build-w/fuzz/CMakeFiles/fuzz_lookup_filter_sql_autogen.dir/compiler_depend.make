# Empty custom commands generated dependencies file for fuzz_lookup_filter_sql_autogen.
# This may be replaced when dependencies are built.
