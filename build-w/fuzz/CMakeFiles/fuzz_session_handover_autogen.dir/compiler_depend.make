# Empty custom commands generated dependencies file for fuzz_session_handover_autogen.
# This may be replaced when dependencies are built.
