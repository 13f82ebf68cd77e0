# Empty dependencies file for payment_conditions_tests.
# This may be replaced when dependencies are built.
