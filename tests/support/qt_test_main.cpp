// main of every test that opens windows: one application object for the whole run, and the
// program's levels registered as the program registers them at start.
#include <gtest/gtest.h>

#include <QApplication>

#include "boards/game_boards.h"
#include "support/source_filter.h"

int main(int argc, char** argv) {
    gm::test::take_source_arguments(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    gm::register_game_levels();
    ::testing::InitGoogleTest(&argc, argv);
    if (!gm::test::select_tests_of_sources()) return 1;
    return RUN_ALL_TESTS();
}
