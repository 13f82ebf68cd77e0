# CMake generated Testfile for 
# Source directory: /work/main/bench/data
# Build directory: /work/main/build-w/bench/data
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
