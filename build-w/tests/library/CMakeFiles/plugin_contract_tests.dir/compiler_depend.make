# Empty compiler generated dependencies file for plugin_contract_tests.
# This may be replaced when dependencies are built.
