// What the result tests share: a fixture with a settings store in a temporary folder, the
// program state as a fresh program has it, scripted message boxes and dialogs, the stand-in
// screens and the result screens registered, and a program end that is counted instead of
// ending the test run; and helpers that act as a user.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include "frame/ScreenFrame.h"
#include "frame/ScreenNames.h"
#include "frame/ScreenRegistry.h"
#include "frame/StandInScreens.h"
#include "job/JobState.h"
#include "platform/CommonDialog.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"
#include "platform/Pointer.h"
#include "platform/Settings.h"
#include "result/DlgSelCondition.h"
#include "result/FrmResult.h"
#include "result/ResultScreens.h"
#include "support/ProgramState.h"

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace resulttest {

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

// Runs `act` once the modal dialog's loop is running (it is queued before the dialog shows).
inline void WhenModal(std::function<void()> act)
{
    QTimer::singleShot(0, qApp, std::move(act));
}

// Clicks into the box, selects its text with the keyboard and types over it.
inline void TypeInto(QLineEdit* box, const QString& text)
{
    Click(box);
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClicks(box, text);
}

inline QPushButton* Button(QWidget* form, QLatin1String name)
{
    return form ? form->findChild<QPushButton*>(name) : nullptr;
}

class ResultTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        plat::SetSettingsRoot(temp.path());
        ResetProgramState();
        CurFormName().clear();
        RegisterStandInScreens();
        RegisterResultScreens();
        SetProgramEndAction([this] { ++programEnds; });
    }

    void TearDown() override
    {
        CloseAllForms();
        SetProgramEndAction({});
        plat::SetSettingsRoot(QString());
        ResetProgramState();
        CurFormName().clear();
    }

    FrmResult* Result() const { return dynamic_cast<FrmResult*>(LoadedForm(ScreenName::FrmResult)); }

    QTemporaryDir temp;
    plat::ScriptedAnswerer answers;
    plat::ScriptedDialogs dialogs;
    int programEnds = 0;
};

} // namespace resulttest
