# Empty compiler generated dependencies file for fuzz_translate_sqlite.
# This may be replaced when dependencies are built.
