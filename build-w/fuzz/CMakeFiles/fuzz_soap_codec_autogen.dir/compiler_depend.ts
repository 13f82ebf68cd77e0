# CMAKE generated file: DO NOT EDIT!
# Timestamp file for custom commands dependencies management for fuzz_soap_codec_autogen.
