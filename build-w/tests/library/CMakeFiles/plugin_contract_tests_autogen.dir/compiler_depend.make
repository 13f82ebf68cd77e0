# Empty custom commands generated dependencies file for plugin_contract_tests_autogen.
# This may be replaced when dependencies are built.
