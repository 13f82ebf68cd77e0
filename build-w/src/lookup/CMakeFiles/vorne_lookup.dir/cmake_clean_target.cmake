file(REMOVE_RECURSE
  "../../lib/libvorne_lookup.a"
)
