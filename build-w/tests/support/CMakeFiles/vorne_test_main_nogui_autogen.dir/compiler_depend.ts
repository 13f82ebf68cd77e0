# CMAKE generated file: DO NOT EDIT!
# Timestamp file for custom commands dependencies management for vorne_test_main_nogui_autogen.
