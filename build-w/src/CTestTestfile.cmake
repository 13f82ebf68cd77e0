# CMake generated Testfile for 
# Source directory: /work/main/src
# Build directory: /work/main/build-w/src
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("platform")
subdirs("erpdb")
subdirs("tools")
subdirs("datamodule")
subdirs("library")
subdirs("framework")
subdirs("lookup")
subdirs("payment_conditions")
subdirs("freight_print")
subdirs("accounting")
subdirs("webservices")
subdirs("host")
