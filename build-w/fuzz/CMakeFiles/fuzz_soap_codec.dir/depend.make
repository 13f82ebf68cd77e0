# Empty dependencies file for fuzz_soap_codec.
# This may be replaced when dependencies are built.
