# Tests of the recognition core: moments, invariants and their comparison.
add_executable(quelvara_recognition_core_tests
  MomentsTest.cpp
  InvariantComparisonTest.cpp
  RoundedSumTest.cpp
)
target_include_directories(quelvara_recognition_core_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
# Qt only reads the shipped BMP files here; the core itself has no Qt.
target_link_libraries(quelvara_recognition_core_tests PRIVATE quelvara_recognition_core Qt6::Gui GTest::gtest_main)
target_compile_definitions(quelvara_recognition_core_tests PRIVATE
  QUELVARA_IMAGE_DIR="${PROJECT_SOURCE_DIR}/data/images")
gtest_discover_tests(quelvara_recognition_core_tests)
