file(REMOVE_RECURSE
  "../../lib/libvorne_platform_nogui.a"
)
