
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/src/platform/lang/GridLocalizer.cpp" "src/platform/CMakeFiles/vorne_layer_ui.dir/lang/GridLocalizer.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_ui.dir/lang/GridLocalizer.cpp.o.d"
  "/work/main/src/platform/lang/LanguageDispatcher.cpp" "src/platform/CMakeFiles/vorne_layer_ui.dir/lang/LanguageDispatcher.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_ui.dir/lang/LanguageDispatcher.cpp.o.d"
  "/work/main/src/platform/lang/QtTranslations.cpp" "src/platform/CMakeFiles/vorne_layer_ui.dir/lang/QtTranslations.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_ui.dir/lang/QtTranslations.cpp.o.d"
  "/work/main/src/platform/lang/Translation.cpp" "src/platform/CMakeFiles/vorne_layer_ui.dir/lang/Translation.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_ui.dir/lang/Translation.cpp.o.d"
  "/work/main/src/platform/lang/WindowTranslator.cpp" "src/platform/CMakeFiles/vorne_layer_ui.dir/lang/WindowTranslator.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_ui.dir/lang/WindowTranslator.cpp.o.d"
  "/work/main/src/platform/ui/AlignLayout.cpp" "src/platform/CMakeFiles/vorne_layer_ui.dir/ui/AlignLayout.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_ui.dir/ui/AlignLayout.cpp.o.d"
  "/work/main/src/platform/ui/Application.cpp" "src/platform/CMakeFiles/vorne_layer_ui.dir/ui/Application.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_ui.dir/ui/Application.cpp.o.d"
  "/work/main/src/platform/ui/ComponentSuite.cpp" "src/platform/CMakeFiles/vorne_layer_ui.dir/ui/ComponentSuite.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_ui.dir/ui/ComponentSuite.cpp.o.d"
  "/work/main/src/platform/ui/DBEdit.cpp" "src/platform/CMakeFiles/vorne_layer_ui.dir/ui/DBEdit.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_ui.dir/ui/DBEdit.cpp.o.d"
  "/work/main/src/platform/ui/DBGrid.cpp" "src/platform/CMakeFiles/vorne_layer_ui.dir/ui/DBGrid.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_ui.dir/ui/DBGrid.cpp.o.d"
  "/work/main/src/platform/ui/DBRadioGroup.cpp" "src/platform/CMakeFiles/vorne_layer_ui.dir/ui/DBRadioGroup.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_ui.dir/ui/DBRadioGroup.cpp.o.d"
  "/work/main/src/platform/ui/DataControls.cpp" "src/platform/CMakeFiles/vorne_layer_ui.dir/ui/DataControls.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_ui.dir/ui/DataControls.cpp.o.d"
  "/work/main/src/platform/ui/FieldLink.cpp" "src/platform/CMakeFiles/vorne_layer_ui.dir/ui/FieldLink.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_ui.dir/ui/FieldLink.cpp.o.d"
  "/work/main/src/platform/ui/Form.cpp" "src/platform/CMakeFiles/vorne_layer_ui.dir/ui/Form.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_ui.dir/ui/Form.cpp.o.d"
  "/work/main/src/platform/ui/HourglassCursor.cpp" "src/platform/CMakeFiles/vorne_layer_ui.dir/ui/HourglassCursor.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_ui.dir/ui/HourglassCursor.cpp.o.d"
  "/work/main/src/platform/ui/KeyRouter.cpp" "src/platform/CMakeFiles/vorne_layer_ui.dir/ui/KeyRouter.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_ui.dir/ui/KeyRouter.cpp.o.d"
  "/work/main/src/platform/ui/KeypadDecimal.cpp" "src/platform/CMakeFiles/vorne_layer_ui.dir/ui/KeypadDecimal.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_ui.dir/ui/KeypadDecimal.cpp.o.d"
  "/work/main/src/platform/ui/Look.cpp" "src/platform/CMakeFiles/vorne_layer_ui.dir/ui/Look.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_ui.dir/ui/Look.cpp.o.d"
  "/work/main/src/platform/ui/MenuItem.cpp" "src/platform/CMakeFiles/vorne_layer_ui.dir/ui/MenuItem.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_ui.dir/ui/MenuItem.cpp.o.d"
  "/work/main/src/platform/ui/PageControl.cpp" "src/platform/CMakeFiles/vorne_layer_ui.dir/ui/PageControl.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_ui.dir/ui/PageControl.cpp.o.d"
  "/work/main/src/platform/ui/PlainControls.cpp" "src/platform/CMakeFiles/vorne_layer_ui.dir/ui/PlainControls.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_ui.dir/ui/PlainControls.cpp.o.d"
  "/work/main/src/platform/ui/PopupMenu.cpp" "src/platform/CMakeFiles/vorne_layer_ui.dir/ui/PopupMenu.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_ui.dir/ui/PopupMenu.cpp.o.d"
  "/work/main/src/platform/ui/QtDialogs.cpp" "src/platform/CMakeFiles/vorne_layer_ui.dir/ui/QtDialogs.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_ui.dir/ui/QtDialogs.cpp.o.d"
  "/work/main/src/platform/ui/ScriptedDialogs.cpp" "src/platform/CMakeFiles/vorne_layer_ui.dir/ui/ScriptedDialogs.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_ui.dir/ui/ScriptedDialogs.cpp.o.d"
  "/work/main/src/platform/ui/ScriptedUser.cpp" "src/platform/CMakeFiles/vorne_layer_ui.dir/ui/ScriptedUser.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_ui.dir/ui/ScriptedUser.cpp.o.d"
  "/work/main/src/platform/ui/SpeedButton.cpp" "src/platform/CMakeFiles/vorne_layer_ui.dir/ui/SpeedButton.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_ui.dir/ui/SpeedButton.cpp.o.d"
  "/work/main/src/platform/ui/ToolBar.cpp" "src/platform/CMakeFiles/vorne_layer_ui.dir/ui/ToolBar.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_ui.dir/ui/ToolBar.cpp.o.d"
  "/work/main/src/platform/ui/UserInput.cpp" "src/platform/CMakeFiles/vorne_layer_ui.dir/ui/UserInput.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_ui.dir/ui/UserInput.cpp.o.d"
  "/work/main/build-w/src/platform/vorne_layer_ui_autogen/mocs_compilation.cpp" "src/platform/CMakeFiles/vorne_layer_ui.dir/vorne_layer_ui_autogen/mocs_compilation.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_ui.dir/vorne_layer_ui_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
