# Empty custom commands generated dependencies file for fuzz_bank_slip_json_autogen.
# This may be replaced when dependencies are built.
