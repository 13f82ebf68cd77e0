# CMake generated Testfile for 
# Source directory: /work/main/src/lookup
# Build directory: /work/main/build-w/src/lookup
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
