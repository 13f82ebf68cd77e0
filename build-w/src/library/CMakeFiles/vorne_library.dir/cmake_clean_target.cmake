file(REMOVE_RECURSE
  "../../lib/libvorne_library.a"
)
