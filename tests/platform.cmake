# Tests of the desktop layer: canvas and bitmaps, the runtime helpers, controls,
# forms, modal boxes, the application object, the screen and event sounds.
# They run under a display (xvfb-run), since text, windows and the mouse need one.
quelvara_add_gui_test(quelvara_platform_tests
  platform/ApplicationTest.cpp
  platform/BitmapTest.cpp
  platform/CanvasTest.cpp
  platform/ControlsTest.cpp
  platform/DialogsTest.cpp
  platform/FormTest.cpp
  platform/ScreenTest.cpp
  platform/SoundTest.cpp
  platform/SysUtilsTest.cpp
)
target_include_directories(quelvara_platform_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/platform)
