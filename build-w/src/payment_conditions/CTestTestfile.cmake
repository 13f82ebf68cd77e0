# CMake generated Testfile for 
# Source directory: /work/main/src/payment_conditions
# Build directory: /work/main/build-w/src/payment_conditions
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
