file(REMOVE_RECURSE
  "../../lib/libvorne_framework.a"
)
