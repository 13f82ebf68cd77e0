# CMake generated Testfile for 
# Source directory: /work/main/src/framework
# Build directory: /work/main/build-w/src/framework
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
