// What the shell tests share: a fixture with a settings store in a temporary folder, a fresh
// job state, scripted message boxes and dialogs, the stand-in screens registered, and a
// program end that is counted instead of ending the test run; and helpers that act as a user.
#pragma once

#include <gtest/gtest.h>

#include "ProgramState.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include "job/JobImage.h"
#include "job/JobState.h"
#include "platform/CommonDialog.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"
#include "platform/Pointer.h"
#include "platform/Settings.h"
#include "PlaceholderMachineScreen.h"
#include "frame/ScreenFrame.h"
#include "frame/ScreenRegistry.h"
#include "frame/StandInScreens.h"
#include "shell/MainFrm.h"
#include "frame/PictureOption.h"
#include "platform/OptionButton.h"
#include "sizing/CatalogFiles.h"

namespace shelltest {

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

// A double click as the mouse makes it: press, release, the double-click press, release.
inline void DoubleClick(QWidget* widget)
{
    const QPoint at = widget->rect().center();
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
}

// The mouse moved over the widget with no button held (QTest moves the system cursor for
// that, which the offscreen platform does not follow).
inline void MouseMove(QWidget* widget, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

// Lets queued events (deferred deletions, posted clicks) run.
inline void Settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A job file image: the five records of `state`, stamped.
inline QByteArray StampedImage(JobState state)
{
    state.Input.JobFileVersion = JobFileStamp;
    return JobFileImage(state);
}

inline void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

inline QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        plat::SetSettingsRoot(temp.path());
        ResetProgramState();
        CurFormName().clear();
        RegisterPlaceholderMachineScreens();
        RegisterStandInScreens();
        SetProgramEndAction([this] { ++programEnds; });
    }

    void TearDown() override
    {
        CloseAllForms();
        SetProgramEndAction({});
        plat::SetSettingsRoot(QString());
        plat::SetTestLeftButton(std::nullopt);
        plat::SetTestCursorPos(std::nullopt);
        ResetProgramState();
        CurFormName().clear();
    }

    // The main window, loaded and shown as after the start-up picture.
    MainFrm* ShowMain()
    {
        MainFrm* main = plat::Load<MainFrm>();
        main->Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(main));
        return main;
    }

    // The machine screen of the construction and drive, opened from the main window's OK.
    WizardForm* OpenMachineScreen(MainFrm* main, int machineType, int drive)
    {
        plat::OptionButton* option = drive == 2 ? main->Optsrv : main->Optinv;
        if (!main->OptImg[machineType]->isEnabled())
            Click(option);
        Click(main->OptImg[machineType]);
        if (!option->isChecked())
            Click(option);
        Click(main->CmdOk);
        return dynamic_cast<WizardForm*>(LoadedForm(MachineScreenName(machineType)));
    }

    QString TempPath(const QString& name) const { return QDir(temp.path()).filePath(name); }

    QTemporaryDir temp;
    plat::ScriptedAnswerer answers;
    plat::ScriptedDialogs dialogs;
    int programEnds = 0;
};

} // namespace shelltest
