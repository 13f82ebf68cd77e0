# Empty custom commands generated dependencies file for payment_conditions_tests_autogen.
# This may be replaced when dependencies are built.
