# The game's measuring handlers and the computer's placement: they read the
# game's state and images and draw the value rows on the window.
add_library(quelvara_recognition STATIC
  ${CMAKE_CURRENT_SOURCE_DIR}/ValueRows.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/SampleComparison.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/ComputerPlacement.cpp
)
target_include_directories(quelvara_recognition PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(quelvara_recognition PUBLIC quelvara_recognition_core quelvara_platform quelvara_images quelvara_game)
target_compile_options(quelvara_recognition PRIVATE -ffp-contract=off)
