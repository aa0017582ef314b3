# The computer's placement: its choice and messages (no display needed), then
# its two buttons in the running program.
add_executable(quelvara_computer_choice_tests placement/ComputerChoiceTest.cpp)
target_link_libraries(quelvara_computer_choice_tests PRIVATE quelvara_recognition GTest::gtest_main)
gtest_discover_tests(quelvara_computer_choice_tests)

quelvara_add_program_test(quelvara_computer_placement_tests placement/ComputerPlacementTest.cpp)
