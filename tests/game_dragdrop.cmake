# Dragging and dropping. The drop test's arithmetic needs no display; the
# rest drives the running program with the real mouse under a display, with
# its sounds recorded. The real sound test starts a private sound server of
# its own, in a program of its own, so that the sound path it opens is not
# shared with other tests.
add_executable(quelvara_drop_arithmetic_tests dragdrop/DropArithmeticTest.cpp)
target_link_libraries(quelvara_drop_arithmetic_tests PRIVATE quelvara_game GTest::gtest_main)
gtest_discover_tests(quelvara_drop_arithmetic_tests)

quelvara_add_program_test(quelvara_dragdrop_tests dragdrop/DragDropTest.cpp dragdrop/WholeGameTest.cpp)

quelvara_add_program_test(quelvara_real_sound_tests dragdrop/RealSoundTest.cpp dragdrop/PrivateSoundServer.cpp)
