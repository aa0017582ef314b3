// Entry point of the test programs that need a real display: one GUI
// application for the whole run, on the X display the tests run under.

#include "platform/desktop/Forms.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS(); // listing needs no display
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "These tests need a display; run them under xvfb-run.\n");
        return 1;
    }
    // Whatever a test makes the program remember goes to a folder of the
    // run's own, never into the user's settings.
    const QTemporaryDir configuration;
    setenv("XDG_CONFIG_HOME", configuration.path().toLocal8Bit().constData(), 1);
    QApplication app(argc, argv);
    Application->Initialize();
    return RUN_ALL_TESTS();
}
