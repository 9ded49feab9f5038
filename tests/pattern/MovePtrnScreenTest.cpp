// The operation pattern screen driven as a user drives it on an offscreen window: the
// offered directions, the boxes with their hints and range checks, the unit switch, and the
// routes of OK and Back with what they store and what a new load restores.
#include "PatternScreenFixture.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <QApplication>

using namespace patterntest;

namespace {

class MovePtrnScreen : public PatternScreenTest {
protected:
    FrmMovePtrn* OpenPattern(int16_t drive, int16_t machine)
    {
        SampleJob(drive, machine);
        return Open<FrmMovePtrn>(ScreenName::FrmMovePtrn);
    }
};

TEST_F(MovePtrnScreen, InverterLiftSetUp)
{
    FrmMovePtrn* f = OpenPattern(1, MachineLift);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Korvane Dravix - Operation pattern - FILE1"));
    EXPECT_FALSE(f->OptMovePtrn[1]->isEnabled());
    EXPECT_TRUE(f->OptMovePtrn[2]->isChecked());
    EXPECT_TRUE(f->OptMovePtrn[3]->isEnabled());
    EXPECT_TRUE(f->TxtTrai[0]->isEnabled());
    EXPECT_TRUE(f->OptPtrn[1]->isChecked());
    EXPECT_EQ(f->TxtTrai[1]->text(), QStringLiteral("50"));
    EXPECT_TRUE(f->Fra2[0]->isVisible());
    EXPECT_FALSE(f->FrmInput1->isVisible());
}

TEST_F(MovePtrnScreen, ServoTableOffersHorizontalOnlyAndNoSpeed)
{
    FrmMovePtrn* f = OpenPattern(2, MachineTable);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->OptMovePtrn[1]->isChecked());
    EXPECT_FALSE(f->OptMovePtrn[2]->isEnabled());
    EXPECT_FALSE(f->OptMovePtrn[3]->isEnabled());
    EXPECT_FALSE(f->TxtTrai[0]->isEnabled());
    EXPECT_FALSE(f->Fra2[0]->isVisible());
    EXPECT_FALSE(f->Fra2[1]->isVisible());
}

TEST_F(MovePtrnScreen, BoxesChooseTheirOptionsAndCheckTheirRanges)
{
    FrmMovePtrn* f = OpenPattern(1, MachineCarrierCar);
    ASSERT_NE(f, nullptr);
    // Into the speed box: continuous running, the hint of its range.
    Press(f->TxtTrai[1]);
    EXPECT_TRUE(f->OptPtrn[0]->isChecked());
    EXPECT_TRUE(f->FrmInput1->isVisible());
    EXPECT_EQ(f->LblInputMsg->text(), QStringLiteral("Input range of Frequency  : 0.01 - 400"));
    EXPECT_FALSE(TypeAndTab(f->TxtTrai[1], QStringLiteral("401")));
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].text, QStringLiteral("\rThe input value is outside the range. \r\rInput range : 0.01 - 400"));
    EXPECT_TRUE(f->TxtTrai[1]->hasFocus());
    // A minus sign never gets in; 0.01 Hz is taken as typed.
    Type(f->TxtTrai[1], QStringLiteral("-0.01"));
    EXPECT_EQ(f->TxtTrai[1]->text(), QStringLiteral("0.01"));
    QTest::keyClick(f->TxtTrai[1], Qt::Key_Tab);
    Settle();
    EXPECT_FALSE(f->TxtTrai[1]->hasFocus());
    EXPECT_EQ(f->TxtTrai[1]->text(), QStringLiteral("0.01"));
    EXPECT_FALSE(f->FrmInput1->isVisible());

    // Clicking the inclined plane moves the focus to the angle: the profile is chosen.
    Press(f->OptMovePtrn[3]);
    EXPECT_TRUE(f->TxtTrai[0]->hasFocus());
    EXPECT_TRUE(f->OptPtrn[1]->isChecked());
    EXPECT_TRUE(f->OptMovePtrn[3]->isChecked());
    EXPECT_EQ(f->LblInputMsg->text(), QStringLiteral("Input range of Inclination angle  : 0 - 89"));
    answers.Clear();
    // 90 is refused and keeps the focus, so the click on Back does nothing.
    Type(f->TxtTrai[0], QStringLiteral("90"));
    Press(f->CmdCancel);
    EXPECT_EQ(answers.Shown().size(), 1u);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->TxtTrai[0]->hasFocus());
    EXPECT_TRUE(TypeAndTab(f->TxtTrai[0], QStringLiteral("12.5")));
    EXPECT_EQ(f->TxtTrai[0]->text(), QStringLiteral("12.5"));

    // The speed box again: continuous running; clicking continuous running also puts the focus
    // in the speed box.
    Press(f->OptPtrn[1]);
    Press(f->OptPtrn[0]);
    EXPECT_TRUE(f->TxtTrai[1]->hasFocus());
    EXPECT_TRUE(f->OptPtrn[0]->isChecked());
    // Moving onto a direction with the keyboard chooses the profile again.
    f->OptMovePtrn[1]->setFocus(Qt::TabFocusReason);
    Settle();
    EXPECT_TRUE(f->OptPtrn[1]->isChecked());
}

TEST_F(MovePtrnScreen, UnitSwitchDoesNotConvert)
{
    FrmMovePtrn* f = OpenPattern(1, MachineCarrierCar);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(TypeAndTab(f->TxtTrai[1], QStringLiteral("60")));
    Press(f->OptUnit[1]);
    EXPECT_EQ(f->TxtTrai[1]->text(), QStringLiteral("1500"));
    EXPECT_EQ(f->LblTrai[1]->text(), QStringLiteral("Revolutions per minute :"));
    EXPECT_EQ(f->LblUnit[1]->text(), QStringLiteral("r/min"));
    // In r/min the range is 1 - 24000.
    EXPECT_FALSE(TypeAndTab(f->TxtTrai[1], QStringLiteral("24001")));
    EXPECT_TRUE(TypeAndTab(f->TxtTrai[1], QStringLiteral("24000")));
    Press(f->OptUnit[1]); // the chosen unit again changes nothing
    EXPECT_EQ(f->TxtTrai[1]->text(), QStringLiteral("24000"));
    Press(f->OptUnit[0]);
    EXPECT_EQ(f->TxtTrai[1]->text(), QStringLiteral("60"));
    EXPECT_EQ(f->LblTrai[1]->text(), QStringLiteral("Frequency :"));
    Press(f->OptUnit[1]);
    EXPECT_EQ(f->TxtTrai[1]->text(), QStringLiteral("24000"));
}

TEST_F(MovePtrnScreen, OkWithAProfileShowsTheSpeedProfileAndKeepsThisScreen)
{
    FrmMovePtrn* f = OpenPattern(1, MachineCarrierCar);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(TypeAndTab(f->TxtTrai[1], QStringLiteral("60")));
    Press(f->OptUnit[1]);
    Press(f->OptMovePtrn[3]);
    ASSERT_TRUE(TypeAndTab(f->TxtTrai[0], QStringLiteral("30")));
    Press(f->CmdOk);
    const JobInputRec& in = Job().Input;
    EXPECT_EQ(in.MovePtrnKind, 3);
    EXPECT_EQ(in.InclineAngle, 30.0f);
    EXPECT_EQ(in.ContSpeedUnit, 1);
    EXPECT_EQ(in.ContSpeed, 1500.0f);
    EXPECT_TRUE(Job().InputDoneFlags & DoneOperationPattern);
    EXPECT_TRUE(ShownNow(ScreenName::FrmDrvPtrn));
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(Loaded(ScreenName::FrmMovePtrn), f);
    // The profile's Back shows this screen again as it was.
    auto* profile = dynamic_cast<FrmDrvPtrn*>(Loaded(ScreenName::FrmDrvPtrn));
    ASSERT_NE(profile, nullptr);
    Press(profile->CmdCancel);
    EXPECT_EQ(Loaded(ScreenName::FrmDrvPtrn), nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->OptMovePtrn[3]->isChecked());
    EXPECT_EQ(f->TxtTrai[0]->text(), QStringLiteral("30"));
    Press(f->OptUnit[0]);
    EXPECT_EQ(f->TxtTrai[1]->text(), QStringLiteral("60"));
}

TEST_F(MovePtrnScreen, InverterContinuousRunningGoesToTheResult)
{
    FrmMovePtrn* f = OpenPattern(1, MachineCarrierCar);
    ASSERT_NE(f, nullptr);
    LoadScreen(ScreenName::FrmMotorSer);
    LoadScreen(ScreenName::FrmInvSer);
    Job().Input.InclineAngle = 7;
    ASSERT_TRUE(TypeAndTab(f->TxtTrai[1], QStringLiteral("45.5")));
    Press(f->CmdOk);
    EXPECT_TRUE(answers.Shown().empty()); // no "OK to exit ?"
    EXPECT_TRUE(ShownNow(ScreenName::FrmResult));
    for (QLatin1String name : {ScreenName::FrmMovePtrn, ScreenName::FrmMotorSer, ScreenName::FrmInvSer})
        EXPECT_EQ(Loaded(name), nullptr) << name.data();
    const JobInputRec& in = Job().Input;
    EXPECT_EQ(in.MovePtrnKind, 0);
    EXPECT_EQ(in.ContSpeed, 45.5f);
    EXPECT_EQ(in.ContSpeedUnit, 0);
    EXPECT_EQ(in.InclineAngle, 7.0f);
    EXPECT_TRUE(Job().InputDoneFlags & DoneOperationPattern);
}

TEST_F(MovePtrnScreen, ServoContinuousRunningAsksForTheSelectionConditions)
{
    FrmMovePtrn* f = OpenPattern(2, MachineBallScrew);
    ASSERT_NE(f, nullptr);
    Job().InputDoneFlags &= ~DoneOperationPattern;
    Press(f->OptPtrn[0]);
    EXPECT_FALSE(f->TxtTrai[1]->hasFocus());
    // Closed without OK: this screen stays as it was.
    bool seen = false;
    WhenModal([&seen](QWidget* dialog) {
        seen = dialog->objectName() == QLatin1String(ScreenName::DlgSelCondition);
        Press(dialog->findChild<QPushButton*>(QStringLiteral("CmdCancel")));
    });
    Press(f->CmdOk);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(Job().InputDoneFlags & DoneOperationPattern);
    const JobInputRec& in = Job().Input;
    EXPECT_EQ(in.MovePtrnKind, 0);
    EXPECT_EQ(in.ContSpeed, 0.0f);
    EXPECT_EQ(in.ContSpeedUnit, 0);
}

TEST_F(MovePtrnScreen, BackStoresAndANewLoadRestores)
{
    FrmMovePtrn* f = OpenPattern(1, MachineCarrierCar);
    ASSERT_NE(f, nullptr);
    Press(f->OptUnit[1]);
    ASSERT_TRUE(TypeAndTab(f->TxtTrai[1], QStringLiteral("1200")));
    Press(f->OptMovePtrn[3]);
    ASSERT_TRUE(TypeAndTab(f->TxtTrai[0], QStringLiteral("15")));
    Press(f->OptPtrn[0]);
    Press(f->CmdCancel);
    EXPECT_TRUE(answers.Shown().empty());
    EXPECT_TRUE(ShownNow(ScreenName::FrmMotorSer));
    EXPECT_EQ(Loaded(ScreenName::FrmMovePtrn), nullptr);
    const JobInputRec& in = Job().Input;
    EXPECT_EQ(in.MovePtrnKind, 0);
    // Back stores the angle in every case.
    EXPECT_EQ(in.InclineAngle, 15.0f);
    EXPECT_EQ(in.ContSpeedUnit, 1);
    EXPECT_EQ(in.ContSpeed, 1200.0f);

    f = Open<FrmMovePtrn>(ScreenName::FrmMovePtrn);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->OptPtrn[0]->isChecked());
    EXPECT_TRUE(f->OptUnit[1]->isChecked());
    EXPECT_EQ(f->TxtTrai[1]->text(), QStringLiteral("1200"));
    EXPECT_EQ(f->LblUnit[1]->text(), QStringLiteral("r/min"));
    // Continuous running restores no angle; the kept speed of the other unit is 50 Hz again.
    EXPECT_EQ(f->TxtTrai[0]->text(), QStringLiteral("0"));
    Press(f->OptUnit[0]);
    EXPECT_EQ(f->TxtTrai[1]->text(), QStringLiteral("50"));
}

TEST_F(MovePtrnScreen, RestoreOfDirectionsAndDamagedValues)
{
    struct Case {
        int16_t drive, machine, inputOption, kind, unit;
        int checkedDirection; // 0: continuous running
        bool rpm;
    };
    const Case cases[] = {
        {1, MachineLift, -1, 3, 0, 3, false},
        // The manual calculation follows its own screen's choice.
        {2, MachineManualCalc, 1, 2, 0, 1, false},
        {1, MachineManualCalc, 2, 1, 1, 2, true},
        // Damaged job files: the set-up's choices.
        {1, MachineLift, -1, 7, 5, 2, false},
        {1, MachineLift, -1, 1, -1, 2, false},
        {1, MachineTable, -1, 3, 1, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "machine " << c.machine << " kind " << c.kind);
        CloseAllForms();
        ResetProgramState();
        SampleJob(c.drive, c.machine);
        JobState& job = Job();
        job.Input.InputOption = c.inputOption;
        job.Input.MovePtrnKind = c.kind;
        job.Input.ContSpeedUnit = c.unit;
        job.Input.ContSpeed = 33;
        job.Input.InclineAngle = 20;
        job.InputDoneFlags |= DoneOperationPattern;
        FrmMovePtrn* f = Open<FrmMovePtrn>(ScreenName::FrmMovePtrn);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->OptPtrn[1]->isChecked());
        EXPECT_TRUE(f->OptMovePtrn[size_t(c.checkedDirection)]->isChecked());
        if (c.drive == 1) {
            EXPECT_EQ(f->OptUnit[1]->isChecked(), c.rpm);
            EXPECT_EQ(f->TxtTrai[1]->text(), QStringLiteral("33"));
        }
    }
}

// A stored speed may need more than the seven characters a user types: it shows whole.
// A speed or an angle that isn't finite in an opened job shows as an empty box; OK with it
// gives the box's range message, as leaving the box empty does, and stores nothing; typed,
// the value goes on.
TEST_F(MovePtrnScreen, ValuesThatAreNotFiniteOpenAsEmptyBoxesThatOkRefuses)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        int16_t machine, kind, unit;
        float speed, angle;
        int box;
        const char* range;
        const char* typed;
    } cases[] = {
        {MachineCarrierCar, 0, 0, nan, 5, 1, "0.01 - 400", "45.5"},
        {MachineCarrierCar, 0, 1, inf, 5, 1, "1 - 24000", "1200"},
        {MachineLift, 3, 0, 30, -inf, 0, "0 - 89", "12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "machine " << c.machine << " kind " << c.kind << " box " << c.box);
        CloseAllForms();
        ResetProgramState();
        answers.Clear();
        SampleJob(1, c.machine);
        LoadScreen(ScreenName::FrmMotorSer);
        LoadScreen(ScreenName::FrmInvSer);
        JobInputRec& in = Job().Input;
        in.MovePtrnKind = c.kind;
        in.ContSpeedUnit = c.unit;
        in.ContSpeed = c.speed;
        in.InclineAngle = c.angle;
        Job().InputDoneFlags |= DoneOperationPattern;
        FrmMovePtrn* f = Open<FrmMovePtrn>(ScreenName::FrmMovePtrn);
        ASSERT_NE(f, nullptr);
        QLineEdit* box = f->TxtTrai[size_t(c.box)];
        ASSERT_TRUE(box->isEnabled());
        EXPECT_EQ(box->text(), QString());

        Press(f->CmdOk);
        ASSERT_EQ(answers.Shown().size(), 1u);
        EXPECT_EQ(answers.Shown()[0].title, QStringLiteral("Input error"));
        EXPECT_EQ(answers.Shown()[0].text,
                  QStringLiteral("\rThe input value is outside the range. \r\rInput range : ") + QLatin1String(c.range));
        EXPECT_TRUE(f->isVisible());
        EXPECT_FALSE(std::isfinite(c.box == 1 ? in.ContSpeed : in.InclineAngle));

        answers.Clear();
        ASSERT_TRUE(TypeAndTab(box, QString::fromLatin1(c.typed)));
        Press(f->CmdOk);
        EXPECT_TRUE(answers.Shown().empty());
        EXPECT_FALSE(ShownNow(ScreenName::FrmMovePtrn)); // gone on, unloaded or hidden
        EXPECT_EQ(c.box == 1 ? in.ContSpeed : in.InclineAngle, QString::fromLatin1(c.typed).toFloat());
    }
}

TEST_F(MovePtrnScreen, RestoredSpeedLongerThanSevenCharactersShowsWhole)
{
    SampleJob(1, MachineCarrierCar);
    Job().Input.ContSpeed = 123.4567f;
    Job().InputDoneFlags |= DoneOperationPattern;
    FrmMovePtrn* f = Open<FrmMovePtrn>(ScreenName::FrmMovePtrn);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->TxtTrai[1]->text(), QStringLiteral("123.4567"));
    Press(f->CmdCancel);
    EXPECT_EQ(Job().Input.ContSpeed, 123.4567f);
}

} // namespace

namespace {

// The option buttons the focus stops at in one round from the focused control, each with "*"
// when it was chosen as the focus reached it.
std::vector<std::string> OptionStops(bool back)
{
    QWidget* start = QApplication::focusWidget();
    std::vector<std::string> out;
    for (int n = 0; n < 30; ++n) {
        QTest::keyClick(QApplication::focusWidget(), back ? Qt::Key_Backtab : Qt::Key_Tab,
                        back ? Qt::ShiftModifier : Qt::NoModifier);
        Settle();
        QWidget* now = QApplication::focusWidget();
        if (!now || now == start)
            break;
        if (auto* option = qobject_cast<QRadioButton*>(now))
            out.push_back(option->objectName().toStdString() + (option->isChecked() ? "*" : ""));
    }
    return out;
}

} // namespace

TEST_F(MovePtrnScreen, OpensOnThePatternChoiceAndTabStopsOncePerFrame)
{
    using Stops = std::vector<std::string>;
    // Servo system: no speed box. The screen opens on the chosen pattern option; the round
    // stops at the chosen direction (whose focus keeps the profile) and passes the angle box,
    // whose focus chooses the inclined plane, so the way back stops there.
    FrmMovePtrn* f = OpenPattern(2, MachineBallScrew);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), f->OptPtrn[1]);
    EXPECT_TRUE(f->OptPtrn[1]->isChecked());
    EXPECT_EQ(OptionStops(false), Stops{"OptMovePtrn1*"});
    EXPECT_EQ(QApplication::focusWidget(), f->OptPtrn[1]);
    EXPECT_TRUE(f->OptMovePtrn[3]->isChecked());
    EXPECT_EQ(OptionStops(true), Stops{"OptMovePtrn3*"});
    EXPECT_TRUE(f->OptPtrn[1]->isChecked());
    CloseAllForms();

    // Inverter: the screen opens on the profile without running the speed box's focus rule;
    // Shift+Tab goes back to the chosen unit, over the other unit and continuous running.
    Job().InputDoneFlags &= ~DoneOperationPattern;
    f = OpenPattern(1, MachineCarrierCar);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), f->OptPtrn[1]);
    EXPECT_TRUE(f->OptPtrn[1]->isChecked());
    EXPECT_FALSE(f->FrmInput1->isVisible());
    QTest::keyClick(f->OptPtrn[1], Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), f->OptUnit[0]);
    EXPECT_TRUE(f->OptPtrn[1]->isChecked());
    EXPECT_TRUE(f->OptUnit[0]->isChecked());
    EXPECT_EQ(f->TxtTrai[1]->text(), QStringLiteral("50"));

    // Continuous running stored: the screen opens on it.
    Press(f->OptPtrn[0]);
    ASSERT_TRUE(TypeAndTab(f->TxtTrai[1], QStringLiteral("40")));
    Press(f->CmdCancel);
    ASSERT_TRUE(Job().InputDoneFlags & DoneOperationPattern);
    f = Open<FrmMovePtrn>(ScreenName::FrmMovePtrn);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), f->OptPtrn[0]);
    EXPECT_TRUE(f->OptPtrn[0]->isChecked());
    EXPECT_FALSE(f->FrmInput1->isVisible());
}

TEST_F(MovePtrnScreen, ArrowKeysChooseWithinEachFrame)
{
    FrmMovePtrn* f = OpenPattern(1, MachineCarrierCar);
    ASSERT_NE(f, nullptr);
    // Units: Down chooses r/min and swaps the speed, Up back to Hz.
    QTest::keyClick(f->OptPtrn[1], Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(f->OptUnit[0]->hasFocus());
    QTest::keyClick(f->OptUnit[0], Qt::Key_Down);
    EXPECT_TRUE(f->OptUnit[1]->hasFocus());
    EXPECT_TRUE(f->OptUnit[1]->isChecked());
    EXPECT_FALSE(f->OptUnit[0]->isChecked());
    EXPECT_EQ(f->TxtTrai[1]->text(), QStringLiteral("1500"));
    EXPECT_EQ(f->LblTrai[1]->text(), QStringLiteral("Revolutions per minute :"));
    QTest::keyClick(f->OptUnit[1], Qt::Key_Up);
    EXPECT_TRUE(f->OptUnit[0]->isChecked());
    EXPECT_EQ(f->TxtTrai[1]->text(), QStringLiteral("50"));
    // Directions: Right over the disabled "Vertical operation" to the inclined plane, whose
    // Click puts the focus into the angle box.
    QTest::keyClick(f->OptUnit[0], Qt::Key_Tab);
    ASSERT_TRUE(f->OptPtrn[1]->hasFocus());
    QTest::keyClick(f->OptPtrn[1], Qt::Key_Tab);
    ASSERT_TRUE(f->OptMovePtrn[1]->hasFocus());
    QTest::keyClick(f->OptMovePtrn[1], Qt::Key_Right);
    EXPECT_TRUE(f->OptMovePtrn[3]->isChecked());
    EXPECT_FALSE(f->OptMovePtrn[1]->isChecked());
    EXPECT_TRUE(f->TxtTrai[0]->hasFocus());
    EXPECT_EQ(f->LblInputMsg->text(), QStringLiteral("Input range of Inclination angle  : 0 - 89"));
    // Patterns: Up from the profile chooses continuous running, whose Click puts the focus
    // into the speed box.
    QTest::keyClick(f->TxtTrai[0], Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(f->OptMovePtrn[3]->hasFocus());
    QTest::keyClick(f->OptMovePtrn[3], Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(f->OptPtrn[1]->hasFocus());
    QTest::keyClick(f->OptPtrn[1], Qt::Key_Up);
    Settle();
    EXPECT_TRUE(f->OptPtrn[0]->isChecked());
    EXPECT_FALSE(f->OptPtrn[1]->isChecked());
    EXPECT_TRUE(f->TxtTrai[1]->hasFocus());
    EXPECT_TRUE(answers.Shown().empty());
}
