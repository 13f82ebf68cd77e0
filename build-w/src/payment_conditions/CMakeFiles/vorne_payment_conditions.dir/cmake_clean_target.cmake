file(REMOVE_RECURSE
  "../../lib/libvorne_payment_conditions.a"
)
