# CMAKE generated file: DO NOT EDIT!
# Timestamp file for custom commands dependencies management for fuzz_lookup_filter_sql_autogen.
