// What the pattern screen tests share: a fresh program state over the sample catalogue of
// the program folder, scripted message boxes, the pattern screens with stand-ins for the
// screens around them, and helpers that act as a user (click, type, Tab).
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "ProfileFixture.h"
#include "frame/InputColors.h"
#include "frame/ScreenFrame.h"
#include "frame/ScreenNames.h"
#include "frame/ScreenRegistry.h"
#include "frame/StandInScreens.h"
#include "job/SeriesVars.h"
#include "pattern/FrmDrvPtrn.h"
#include "pattern/FrmMovePtrn.h"
#include "pattern/PatternScreens.h"
#include "platform/Form.h"

namespace patterntest {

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

inline void Settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A click as the mouse makes it; an option takes it on its circle.
inline void Press(QWidget* w)
{
    const QPoint at = qobject_cast<QRadioButton*>(w) ? QPoint(8, 8) : w->rect().center();
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
    Settle();
}

// Clicks into the box, deletes its text from the end and types the new one; the focus stays.
inline void Type(QLineEdit* box, const QString& text)
{
    Press(box);
    ASSERT_TRUE(box->hasFocus()) << box->objectName().toStdString();
    QTest::keyClick(box, Qt::Key_End);
    for (int n = int(box->text().size()); n > 0; --n)
        QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

// Types the text and leaves the box with Tab; true when the box let the focus go.
inline bool TypeAndTab(QLineEdit* box, const QString& text)
{
    Type(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
    Settle();
    return !box->hasFocus();
}

// Acts on the modal window that the next step opens, once it is shown.
inline void WhenModal(std::function<void(QWidget*)> act)
{
    QTimer::singleShot(0, [act] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        act(modal);
    });
}

// A neighbouring screen: only its name and whether it is shown.
template <int N>
class Neighbour : public WizardForm {
public:
    Neighbour() : WizardForm(Name()) {}
    static QString Name()
    {
        const QLatin1String names[] = {ScreenName::FrmMotorSer, ScreenName::FrmInvSer};
        return QString(names[N]);
    }
};

class PatternScreenTest : public profiletest::ProfileTest {
protected:
    void SetUp() override
    {
        ProfileTest::SetUp();
        RegisterStandInScreens();
        RegisterPatternScreens();
        RegisterScreen(Neighbour<0>::Name(), [] { return static_cast<plat::Form*>(plat::Load<Neighbour<0>>()); });
        RegisterScreen(Neighbour<1>::Name(), [] { return static_cast<plat::Form*>(plat::Load<Neighbour<1>>()); });
        SetProgramEndAction([this] { ++programEnds; });
    }
    void TearDown() override
    {
        CloseAllForms();
        SetProgramEndAction({});
        ProfileTest::TearDown();
    }

    // The job as the series screens leave it: the chosen series block and, on the servo
    // system, the amplifier and motor series of the sample catalogue (Tern with TNL motors,
    // 6000 r/min at most).
    static void SampleJob(int16_t drive, int16_t machine, int16_t series = 0)
    {
        JobState& job = Job();
        job.Input.DriveKind = drive;
        job.Input.MachineType = machine;
        job.Input.InputOption = -1;
        SeriesVars& s = Series();
        s.InvSeriesCount = 4;
        s.EntrySeries = {{series, 1}};
        s.SelEntryNo = 0;
        if (drive == 2) {
            job.Input.DriveSeries = QStringLiteral("Tern");
            job.Input.MotorSeries = QStringLiteral("TNL");
            job.Input.MotorCapacity = -1;
        }
        job.InputDoneFlags |= DoneMachine | DoneDriveSeries | DoneMotorSeries;
    }

    template <class T>
    T* Open(QLatin1String name)
    {
        plat::Form* f = LoadScreen(name);
        if (!f)
            return nullptr;
        f->Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
        f->activateWindow();
        Settle();
        return dynamic_cast<T*>(f);
    }

    static plat::Form* Loaded(QLatin1String name) { return LoadedForm(name); }
    static bool ShownNow(QLatin1String name)
    {
        plat::Form* f = LoadedForm(name);
        return f && f->isVisible();
    }

    int programEnds = 0;
};

} // namespace patterntest
