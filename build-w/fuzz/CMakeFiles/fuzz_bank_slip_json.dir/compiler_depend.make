# Empty compiler generated dependencies file for fuzz_bank_slip_json.
# This may be replaced when dependencies are built.
