file(REMOVE_RECURSE
  "../../lib/libvorne_freight_print.a"
)
