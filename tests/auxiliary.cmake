# The commands beside the game: refresh, About and diagnostics.
quelvara_add_program_test(quelvara_auxiliary_tests auxiliary/AuxiliaryCommandsTest.cpp)
