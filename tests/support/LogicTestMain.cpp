// Test entry point of the logic test programs, which link no widgets: a GUI application
// object (fonts and pictures work, no window is shown) on the offscreen platform unless the
// caller chose another, with a settings store in a temporary folder.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "platform/Settings.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    // No test ever reads or writes the user's own settings.
    plat::ScopedSettingsRoot settings;
    return RUN_ALL_TESTS();
}
