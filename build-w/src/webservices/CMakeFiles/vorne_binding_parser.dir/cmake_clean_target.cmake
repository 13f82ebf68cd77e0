file(REMOVE_RECURSE
  "../../lib/libvorne_binding_parser.a"
)
