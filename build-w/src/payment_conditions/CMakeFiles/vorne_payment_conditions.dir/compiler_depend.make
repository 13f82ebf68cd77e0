# Empty compiler generated dependencies file for vorne_payment_conditions.
# This may be replaced when dependencies are built.
