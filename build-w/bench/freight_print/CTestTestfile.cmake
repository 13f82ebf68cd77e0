# CMake generated Testfile for 
# Source directory: /work/main/bench/freight_print
# Build directory: /work/main/build-w/bench/freight_print
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
