// What the tests of the printed pages share: a main window of the tests' own that owns the
// common dialog (the print protocol asks it for the printer set-up), the scripted dialogs
// and message boxes, a fresh program state, and helpers that act as a user and read a PDF.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "PdfText.h"
#include "ProgramState.h"
#include "frame/ScreenFrame.h"
#include "platform/CommonDialog.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"

namespace reporttest {

class TestMainWindow : public MainWindowLink {
public:
    plat::CommonDialog& Dialog() override { return dialog; }
    void SetMainCaption(const QString&) override {}
    void RestorePictureColor(int) override {}
    void CloseJobScreens() override {}
    QObject* MachineScreenFor(int) override { return nullptr; }
    RecentMenuTarget* MainMenu() override { return nullptr; }
    RecentMenuTarget* ResultMenu() override { return nullptr; }
    void SetResultCaption(const QString&) override {}
    void ShowOpenedJob(const QString&) override {}
    plat::Form* MainForm() override { return nullptr; }
    void ResetChoices() override {}

    plat::CommonDialog dialog;
};

// Unloads every loaded form without questions and lets the deferred deletions run.
inline void CloseAllForms()
{
    Job().UnloadByCode = true;
    const auto forms = plat::Forms();
    for (auto it = forms.rbegin(); it != forms.rend(); ++it)
        plat::Unload(*it);
    Job().UnloadByCode = false;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline void Click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

// Lets queued events (deferred deletions, posted clicks) run.
inline void Settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class PrintedPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        ResetProgramState();
        SetMainWindow(&main);
    }
    void TearDown() override
    {
        CloseAllForms();
        SetMainWindow(nullptr);
        ResetProgramState();
    }

    QString TempPath(const QString& name) const { return temp.filePath(name); }

    QTemporaryDir temp;
    TestMainWindow main;
    plat::ScriptedDialogs dialogs;
    plat::ScriptedAnswerer msgBoxes;
};

} // namespace reporttest
