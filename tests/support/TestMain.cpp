// Test entry point: the tests drive real widgets, so a QApplication of our own kind (with the
// validation rule of the platform layer) exists for the whole run, on the offscreen platform
// unless the caller chose another, with a settings store in a temporary folder.
#include <gtest/gtest.h>

#include "platform/Application.h"
#include "platform/Settings.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    plat::Application app(argc, argv);
    // No test ever reads or writes the user's own settings.
    plat::ScopedSettingsRoot settings;
    return RUN_ALL_TESTS();
}
