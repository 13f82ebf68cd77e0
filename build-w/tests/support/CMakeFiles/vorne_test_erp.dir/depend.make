# Empty dependencies file for vorne_test_erp.
# This may be replaced when dependencies are built.
