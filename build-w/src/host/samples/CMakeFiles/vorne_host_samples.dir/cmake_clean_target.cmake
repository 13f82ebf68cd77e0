file(REMOVE_RECURSE
  "../../../lib/libvorne_host_samples.a"
)
