# Tests of the recognition core: moments, invariants and their comparison.
add_executable(quelvara_recognition_core_tests
  MomentsTest.cpp
  InvariantComparisonTest.cpp
)
target_include_directories(quelvara_recognition_core_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(quelvara_recognition_core_tests PRIVATE quelvara_recognition_core GTest::gtest_main)
gtest_discover_tests(quelvara_recognition_core_tests)
