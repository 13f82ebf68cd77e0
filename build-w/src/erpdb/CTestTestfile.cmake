# CMake generated Testfile for 
# Source directory: /work/main/src/erpdb
# Build directory: /work/main/build-w/src/erpdb
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
