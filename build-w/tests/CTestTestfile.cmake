# CMake generated Testfile for 
# Source directory: /work/main/tests
# Build directory: /work/main/build-w/tests
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("support")
subdirs("architecture")
subdirs("crash")
subdirs("data")
subdirs("drivers")
subdirs("erpdb")
subdirs("error_window")
subdirs("framework")
subdirs("framework_reports")
subdirs("freight_print")
subdirs("host")
subdirs("library")
subdirs("lookup")
subdirs("lookup_dialogs")
subdirs("payment_conditions")
subdirs("postgres")
subdirs("print")
subdirs("report")
subdirs("scenarios")
subdirs("ui")
subdirs("webservices")
