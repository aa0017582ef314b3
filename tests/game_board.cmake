# The board: grid, cells, silhouettes, placements and the game options.
quelvara_add_program_test(quelvara_board_tests board/BoardTest.cpp)
