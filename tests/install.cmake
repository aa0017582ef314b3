# The installed game: the lookup of its files from its own place, its Debian
# package, and the game on a Wayland compositor.
add_executable(quelvara_install_tests install/InstalledLookupTest.cpp lab/LabProcess.cpp)
target_link_libraries(quelvara_install_tests PRIVATE Qt6::Core GTest::gtest_main)
target_include_directories(quelvara_install_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(quelvara_install_tests PRIVATE
  QUELVARA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
  QUELVARA_LAB="$<TARGET_FILE:quelvara-lab>")
add_dependencies(quelvara_install_tests quelvara-lab)
gtest_discover_tests(quelvara_install_tests)

# Finds the game's board, drawn from a given image set, on the screen.
add_executable(quelvara-board-on-screen install/BoardOnScreen.cpp)
target_link_libraries(quelvara-board-on-screen PRIVATE quelvara_images Qt6::Gui)

set(install_test_tools
  "QUELVARA_BOARD_ON_SCREEN=$<TARGET_FILE:quelvara-board-on-screen>"
  "QUELVARA_GAME=$<TARGET_FILE:quelvara>"
  "QUELVARA_LAB=$<TARGET_FILE:quelvara-lab>"
  "QUELVARA_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
  "QUELVARA_APP_ID=${QUELVARA_APP_ID}")

# The game under a headless Weston, natively on Wayland.
add_test(NAME quelvara_wayland_smoke
         COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/install/wayland-smoke-test.sh")
set_tests_properties(quelvara_wayland_smoke PROPERTIES ENVIRONMENT "${install_test_tools}")

# Making the Debian package from this build tree and trying what it holds.
# Sanitizer builds leave it out: their programs are not what a package ships.
if(QUELVARA_SANITIZE)
  set(package_test_default OFF)
else()
  set(package_test_default ON)
endif()
option(QUELVARA_TEST_PACKAGE "Test the Debian package made from the build tree" ${package_test_default})
if(QUELVARA_TEST_PACKAGE)
  add_test(NAME quelvara_package
           COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/install/package-test.sh" "${PROJECT_BINARY_DIR}")
  set_tests_properties(quelvara_package PROPERTIES ENVIRONMENT "${install_test_tools}")
endif()
