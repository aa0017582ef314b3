# Tests of the shipped image set in data/images and of the generator that draws it.
add_executable(quelvara_imageset_files_tests ImageSetFilesTest.cpp)
target_link_libraries(quelvara_imageset_files_tests PRIVATE quelvara_platform GTest::gtest_main)
target_compile_definitions(quelvara_imageset_files_tests PRIVATE
  QUELVARA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
  QUELVARA_MAKE_IMAGES="$<TARGET_FILE:quelvara-make-images>")
add_dependencies(quelvara_imageset_files_tests quelvara-make-images)
gtest_discover_tests(quelvara_imageset_files_tests)
