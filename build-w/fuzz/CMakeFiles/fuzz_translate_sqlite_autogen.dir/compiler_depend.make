# Empty custom commands generated dependencies file for fuzz_translate_sqlite_autogen.
# This may be replaced when dependencies are built.
