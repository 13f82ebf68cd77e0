file(REMOVE_RECURSE
  "../../lib/libvorne_host.a"
)
