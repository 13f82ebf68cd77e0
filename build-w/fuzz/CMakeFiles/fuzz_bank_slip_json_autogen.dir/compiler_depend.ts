# CMAKE generated file: DO NOT EDIT!
# Timestamp file for custom commands dependencies management for fuzz_bank_slip_json_autogen.
