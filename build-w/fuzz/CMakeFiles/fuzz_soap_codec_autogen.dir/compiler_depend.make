# Empty custom commands generated dependencies file for fuzz_soap_codec_autogen.
# This may be replaced when dependencies are built.
