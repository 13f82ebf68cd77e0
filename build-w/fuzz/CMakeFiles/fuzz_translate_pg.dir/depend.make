# Empty dependencies file for fuzz_translate_pg.
# This may be replaced when dependencies are built.
