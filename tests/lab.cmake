# quelvara-lab: its commands run as a user runs them, in a child process with
# no display, and the parts of its report. The comparisons with the running
# game are a program test under the display.
add_executable(quelvara_lab_tests
  lab/LabProcess.cpp
  lab/LabCommandsTest.cpp
  lab/MomentsCommandTest.cpp
  lab/RenderCommandTest.cpp
  lab/RecognizeCommandTest.cpp
  lab/RecognitionSummaryTest.cpp
  lab/SampleMaskTest.cpp
)
target_link_libraries(quelvara_lab_tests PRIVATE quelvara_lab_core GTest::gtest_main)
target_include_directories(quelvara_lab_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(quelvara_lab_tests PRIVATE
  QUELVARA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
  QUELVARA_LAB="$<TARGET_FILE:quelvara-lab>")
add_dependencies(quelvara_lab_tests quelvara-lab)
gtest_discover_tests(quelvara_lab_tests)

quelvara_add_program_test(quelvara_lab_program_tests lab/LabProgramTest.cpp lab/LabProcess.cpp)
target_compile_definitions(quelvara_lab_program_tests PRIVATE
  QUELVARA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
  QUELVARA_LAB="$<TARGET_FILE:quelvara-lab>")
add_dependencies(quelvara_lab_program_tests quelvara-lab)
