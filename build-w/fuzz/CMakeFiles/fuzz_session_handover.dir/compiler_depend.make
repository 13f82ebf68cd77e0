# Empty compiler generated dependencies file for fuzz_session_handover.
# This may be replaced when dependencies are built.
