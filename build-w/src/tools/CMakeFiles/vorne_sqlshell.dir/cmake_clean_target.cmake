file(REMOVE_RECURSE
  "../../lib/libvorne_sqlshell.a"
)
