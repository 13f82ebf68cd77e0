file(REMOVE_RECURSE
  "../../lib/libvorne_webservices.a"
)
