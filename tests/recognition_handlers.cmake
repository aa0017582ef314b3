# The measuring handlers: the texts of the value rows (no display needed),
# then the handlers in the running program, with the rows read back from the
# window.
add_executable(quelvara_value_rows_tests recognition/ValueRowsTest.cpp)
target_link_libraries(quelvara_value_rows_tests PRIVATE quelvara_recognition GTest::gtest_main GTest::gmock)
gtest_discover_tests(quelvara_value_rows_tests)

quelvara_add_program_test(quelvara_sample_comparison_tests recognition/SampleComparisonTest.cpp)
