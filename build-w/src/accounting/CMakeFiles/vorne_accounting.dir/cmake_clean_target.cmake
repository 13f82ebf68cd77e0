file(REMOVE_RECURSE
  "../../lib/libvorne_accounting.a"
)
