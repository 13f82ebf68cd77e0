# Empty dependencies file for lookup_dialogs_tests.
# This may be replaced when dependencies are built.
