# Offering objects and rendering the sample: the pure renderer on the shipped
# images and small fixtures (no display needed), then the offering handlers
# driven through the running program's buttons.
add_executable(quelvara_offering_renderer_tests game/OfferingRendererTest.cpp)
target_link_libraries(quelvara_offering_renderer_tests PRIVATE quelvara_game GTest::gtest_main)
target_compile_definitions(quelvara_offering_renderer_tests PRIVATE QUELVARA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
gtest_discover_tests(quelvara_offering_renderer_tests)
quelvara_add_program_test(quelvara_offering_tests game/OfferingTest.cpp)
