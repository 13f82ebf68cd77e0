# Empty custom commands generated dependencies file for vorne_payment_conditions_autogen.
# This may be replaced when dependencies are built.
