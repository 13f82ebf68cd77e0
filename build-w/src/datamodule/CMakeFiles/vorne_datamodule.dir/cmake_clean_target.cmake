file(REMOVE_RECURSE
  "../../lib/libvorne_datamodule.a"
)
