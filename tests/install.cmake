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
