// main of every test without windows: the program's levels are registered as the program
// registers them at start, so that the history's readers know the levels the boards play.
#include <gtest/gtest.h>

#include "boards/game_boards.h"
#include "support/source_filter.h"

int main(int argc, char** argv) {
    gm::test::take_source_arguments(argc, argv);
    gm::register_game_levels();
    ::testing::InitGoogleTest(&argc, argv);
    if (!gm::test::select_tests_of_sources()) return 1;
    return RUN_ALL_TESTS();
}
