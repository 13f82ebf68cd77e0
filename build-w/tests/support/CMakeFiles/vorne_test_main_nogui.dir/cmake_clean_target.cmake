file(REMOVE_RECURSE
  "../../lib/libvorne_test_main_nogui.a"
)
