// The speed profile screen driven as a user drives it on an offscreen window, over the
// sample catalogue: the cells of an inverter and a servo series, the hints, the zero-cell
// question, the unit switch, the servo readouts, OK and Back with their routes, and a series
// block the catalogue does not hold.
#include <cmath>
#include <limits>

#include "PatternScreenFixture.h"

#include "common/NumberText.h"

using namespace patterntest;
using plat::MsgResult;

namespace {

class DrvPtrnScreen : public PatternScreenTest {
protected:
    FrmDrvPtrn* OpenProfile(int16_t drive, int16_t machine, int16_t kind, int16_t series = 0)
    {
        SampleJob(drive, machine, series);
        Job().Input.MovePtrnKind = kind;
        return Open<FrmDrvPtrn>(ScreenName::FrmDrvPtrn);
    }

    // Every yellow cell confirmed as it stands: clicked and left with Tab.
    static void ConfirmYellowCells(FrmDrvPtrn* f)
    {
        for (int i = 0; i < 16; ++i) {
            QLineEdit* box = f->TxtTrai[size_t(i)];
            if (box->isEnabled() && BackColorOf(box) == RequiredColor) {
                ASSERT_TRUE(TypeAndTab(box, box->text())) << i;
            }
        }
    }
};

TEST_F(DrvPtrnScreen, InverterCellsCaptionsAndHints)
{
    FrmDrvPtrn* f = OpenProfile(1, MachineLift, 2);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Korvane Dravix - Speed profile - FILE1"));
    EXPECT_EQ(f->OptUnit[0]->text(), QStringLiteral("Frequency[Hz]"));
    EXPECT_EQ(f->LblS->text(), QStringLiteral("Speed[Hz]"));
    EXPECT_EQ(f->LblTrai[6]->text(), QStringLiteral("N1"));
    EXPECT_EQ(f->LblSpeed[3]->text(), QStringLiteral("N4"));
    EXPECT_FALSE(f->Fra1->isVisible());
    EXPECT_EQ(f->TxtTrai[0]->text(), QStringLiteral("1"));
    EXPECT_EQ(f->TxtTrai[6]->text(), QStringLiteral("60"));
    EXPECT_EQ(BackColorOf(f->TxtTrai[0]), RequiredColor);
    EXPECT_EQ(ForeColorOf(f->LblTrai[0]), ButtonTextColor);
    EXPECT_EQ(BackColorOf(f->TxtTrai[3]), WindowBackColor);
    EXPECT_EQ(ForeColorOf(f->LblTrai[3]), OptionalCaptionColor);
    Press(f->TxtTrai[2]);
    EXPECT_TRUE(f->FrmInput1->isVisible());
    EXPECT_EQ(f->LblInputMsg->text(), QStringLiteral("3. Input range of Deceleration time 1 : 0 - 9999"));
    Press(f->TxtTrai[14]);
    EXPECT_EQ(f->LblInputMsg->text(), QStringLiteral("N3 Input range of Frequency 3 : 0 - 120"));
}

TEST_F(DrvPtrnScreen, CarrierCarWithoutReversePart)
{
    FrmDrvPtrn* f = OpenProfile(1, MachineCarrierCar, 1);
    ASSERT_NE(f, nullptr);
    for (int i = 8; i < 16; ++i) {
        EXPECT_FALSE(f->TxtTrai[size_t(i)]->isEnabled()) << i;
        EXPECT_EQ(f->TxtTrai[size_t(i)]->text(), QString()) << i;
        EXPECT_EQ(ForeColorOf(f->LblTrai[size_t(i)]), OptionalCaptionColor) << i;
    }
}

TEST_F(DrvPtrnScreen, ZeroCellQuestionEnterAndExit)
{
    FrmDrvPtrn* f = OpenProfile(1, MachineLift, 2);
    ASSERT_NE(f, nullptr);
    answers.Queue(MsgResult::Yes);
    EXPECT_FALSE(TypeAndTab(f->TxtTrai[0], QStringLiteral("0")));
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].buttons, plat::MsgButtons::YesNo);
    EXPECT_EQ(answers.Shown()[0].title, QStringLiteral("Speed profile"));
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(f->TxtTrai[size_t(i)]->text(), QStringLiteral("0")) << i;
        EXPECT_EQ(BackColorOf(f->TxtTrai[size_t(i)]), WindowBackColor) << i;
    }
    // The focus stayed; a second Tab takes the 0.
    EXPECT_TRUE(f->TxtTrai[0]->hasFocus());
    QTest::keyClick(f->TxtTrai[0], Qt::Key_Tab);
    Settle();
    EXPECT_FALSE(f->TxtTrai[0]->hasFocus());
    EXPECT_EQ(Job().Input.DrvPtrnVal[0], 0.0f);

    // Enter checks the cell and keeps the focus and the hint.
    answers.Clear();
    Type(f->TxtTrai[13], QStringLiteral("30"));
    QTest::keyClick(f->TxtTrai[13], Qt::Key_Return);
    Settle();
    EXPECT_TRUE(f->TxtTrai[13]->hasFocus());
    EXPECT_TRUE(f->FrmInput1->isVisible());
    EXPECT_EQ(BackColorOf(f->TxtTrai[13]), WindowBackColor);
    EXPECT_EQ(Job().Input.DrvPtrnVal[13], 30.0f);

    // A text that is not a number keeps the focus; Exit does not check it.
    Type(f->TxtTrai[9], QStringLiteral("."));
    answers.Queue(MsgResult::No);
    Press(f->CmdEnd);
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].text, QStringLiteral("OK to exit ?"));
    EXPECT_EQ(programEnds, 0);
    EXPECT_TRUE(f->isVisible());
    // Back in the cell, leaving it checks it.
    Press(f->TxtTrai[9]);
    QTest::keyClick(f->TxtTrai[9], Qt::Key_Tab);
    Settle();
    EXPECT_TRUE(f->TxtTrai[9]->hasFocus());
    EXPECT_EQ(answers.Shown().back().title, QStringLiteral("Input error"));
}

TEST_F(DrvPtrnScreen, UnitSwitchByClicks)
{
    FrmDrvPtrn* f = OpenProfile(1, MachineLift, 2);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(TypeAndTab(f->TxtTrai[6], QStringLiteral("50")));
    EXPECT_EQ(BackColorOf(f->TxtTrai[6]), WindowBackColor);
    Press(f->OptUnit[1]);
    EXPECT_EQ(f->LblS->text(), QStringLiteral("Speed[r/min]"));
    EXPECT_EQ(f->TxtTrai[6]->text(), QStringLiteral("1800"));
    EXPECT_EQ(BackColorOf(f->TxtTrai[6]), RequiredColor);
    Press(f->TxtTrai[6]);
    EXPECT_EQ(f->LblInputMsg->text(), QStringLiteral("N1 Input range of Revolving speed 1 : 0 - 7200"));
    Press(f->OptUnit[0]);
    EXPECT_EQ(f->TxtTrai[6]->text(), QStringLiteral("50"));
    EXPECT_EQ(BackColorOf(f->TxtTrai[6]), WindowBackColor);
}

TEST_F(DrvPtrnScreen, InverterOkRefusesOpenCellsThenGoesToTheResult)
{
    FrmDrvPtrn* f = OpenProfile(1, MachineLift, 2);
    ASSERT_NE(f, nullptr);
    LoadScreen(ScreenName::FrmMotorSer);
    LoadScreen(ScreenName::FrmInvSer);
    Open<FrmMovePtrn>(ScreenName::FrmMovePtrn)->Hide();
    f->activateWindow();
    Settle();
    Press(f->CmdOk);
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].text, QStringLiteral("\rPlease input a necessary item"));
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(Job().InputDoneFlags & DoneSpeedProfile);
    answers.Clear();

    ConfirmYellowCells(f);
    ASSERT_TRUE(TypeAndTab(f->TxtTrai[1], QStringLiteral("2.5")));
    Press(f->OptUnit[1]);
    ConfirmYellowCells(f);
    Press(f->CmdOk);
    EXPECT_TRUE(answers.Shown().empty());
    EXPECT_TRUE(ShownNow(ScreenName::FrmResult));
    for (QLatin1String name :
         {ScreenName::FrmMovePtrn, ScreenName::FrmDrvPtrn, ScreenName::FrmMotorSer, ScreenName::FrmInvSer})
        EXPECT_EQ(Loaded(name), nullptr) << name.data();
    const JobInputRec& in = Job().Input;
    EXPECT_TRUE(Job().InputDoneFlags & DoneSpeedProfile);
    EXPECT_EQ(in.SpeedUnit, 1);
    EXPECT_EQ(in.DrvPtrnVal[1], 2.5f);
    EXPECT_EQ(in.DrvPtrnVal[6], 1800.0f);
    EXPECT_EQ(in.DrvPtrnUnit[6].Text(), QStringLiteral("r/min"));
    EXPECT_EQ(in.DrvPtrnUnit[1].Text(), QStringLiteral("s"));
    EXPECT_EQ(in.DrvPtrnInMask & 0x6767, 0x6767);
}

TEST_F(DrvPtrnScreen, ServoReadoutsFollowTheCellsAndTheUnit)
{
    JobInputRec& in = Job().Input;
    in.MachineData[0] = 10; // the screw lead
    in.GearRatioMode = true;
    in.GearData[0] = 1;
    FrmDrvPtrn* f = OpenProfile(2, MachineBallScrew, 1);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Fra1->isVisible());
    EXPECT_EQ(f->OptUnit[0]->text(), QStringLiteral("Speed [mm/s]"));
    EXPECT_EQ(f->LblS->text(), QStringLiteral("Speed [mm/s]"));
    EXPECT_EQ(f->LblTrai[6]->text(), QStringLiteral("V1"));
    // 100 mm/s over a 10 mm lead: 600 r/min; 60 mm and 2160 degrees over 0.1, 0.5, 0.1 s.
    EXPECT_EQ(f->LblDrvDat[0]->text(), QStringLiteral("6.00E+2"));
    EXPECT_EQ(f->LblDrvDat[1]->text(), QStringLiteral("6.00E+1"));
    EXPECT_EQ(f->LblDrvDat[2]->text(), QStringLiteral("2.16E+3"));
    EXPECT_EQ(f->LblDrvDat[3]->text(), QStringLiteral("6.00E+2"));
    ASSERT_TRUE(TypeAndTab(f->TxtTrai[6], QStringLiteral("200")));
    EXPECT_EQ(f->LblDrvDat[0]->text(), QStringLiteral("1.20E+3"));
    EXPECT_EQ(f->LblDrvDat[1]->text(), QStringLiteral("1.20E+2"));
    EXPECT_EQ(Job().Result.MoveDistFwd, 120.0f);

    // In r/min the speeds start at 0 and the motor's maximum bounds them.
    Press(f->OptUnit[1]);
    for (int k : {0, 1, 2, 3, 4, 5})
        EXPECT_EQ(f->LblDrvDat[size_t(k)]->text(), QStringLiteral("0")) << k;
    Press(f->TxtTrai[6]);
    EXPECT_EQ(f->LblInputMsg->text(), QStringLiteral("V1 Input range of Constant velocity revolving speed 1 : 0 - 6000"));
    EXPECT_FALSE(TypeAndTab(f->TxtTrai[6], QStringLiteral("6001")));
    EXPECT_TRUE(TypeAndTab(f->TxtTrai[6], QStringLiteral("3000")));
    EXPECT_EQ(f->LblDrvDat[0]->text(), QStringLiteral("3.00E+3"));
    EXPECT_EQ(f->LblDrvDat[1]->text(), QStringLiteral("3.00E+2"));
    EXPECT_EQ(Job().Result.MoveDistFwd, 300.0f);
}

TEST_F(DrvPtrnScreen, ServoOkStoresAndOpensTheSelectionConditions)
{
    FrmDrvPtrn* f = OpenProfile(2, MachineTable, 1);
    ASSERT_NE(f, nullptr);
    JobInputRec& in = Job().Input;
    in.MachineData[0] = 100;
    in.GearRatioMode = true;
    in.GearData[0] = 1;
    ConfirmYellowCells(f);
    bool seen = false;
    WhenModal([&seen](QWidget* dialog) {
        seen = true;
        Press(dialog->findChild<QPushButton*>(QStringLiteral("CmdCancel")));
    });
    Press(f->CmdOk);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(answers.Shown().empty());
    // Stored before the dialog opened; the step is done only by the dialog's OK.
    EXPECT_EQ(in.DrvPtrnVal[6], 100.0f);
    EXPECT_EQ(in.DrvPtrnUnit[6].Text(), QStringLiteral("mm/s"));
    EXPECT_EQ(in.SpeedUnit, 0);
    EXPECT_NE(in.DrvPtrnInMask, 0);
    EXPECT_FALSE(Job().InputDoneFlags & DoneSpeedProfile);
    EXPECT_TRUE(f->isVisible());
}

TEST_F(DrvPtrnScreen, BackStoresWithoutChecks)
{
    FrmDrvPtrn* f = OpenProfile(1, MachineLift, 2);
    ASSERT_NE(f, nullptr);
    Job().Input.DrvPtrnUnit[0] = QStringLiteral("kept");
    ASSERT_TRUE(TypeAndTab(f->TxtTrai[5], QStringLiteral("0.5"))); // shorter than the times
    Press(f->CmdCancel);
    EXPECT_TRUE(answers.Shown().empty());
    EXPECT_EQ(Loaded(ScreenName::FrmDrvPtrn), nullptr);
    EXPECT_TRUE(ShownNow(ScreenName::FrmMovePtrn));
    const JobInputRec& in = Job().Input;
    EXPECT_TRUE(Job().InputDoneFlags & DoneSpeedProfile);
    EXPECT_EQ(in.DrvPtrnVal[5], 0.5f);
    EXPECT_EQ(in.DrvPtrnVal[0], 1.0f);
    EXPECT_EQ(in.DrvPtrnUnit[0].Text(), QStringLiteral("kept"));
    EXPECT_EQ(in.DrvPtrnInMask & (1 << 5), 1 << 5);
}

// A typed seven characters can read back as eight (".123456" is 0.123456), and a stored value
// may need more: the cell shows the whole number, and passing through it keeps the value.
TEST_F(DrvPtrnScreen, NumbersLongerThanSevenCharactersShowWhole)
{
    JobState& job = Job();
    job.InputDoneFlags |= DoneSpeedProfile;
    job.Input.DrvPtrnVal = {1, 5, 1, 0, 0, 10, 60, 0, 1, 5, 1, 0, 0, 10, 60, 0};
    job.Input.DrvPtrnVal[9] = 1.0f / 3;
    job.Input.DrvPtrnInMask = 0xFFFF;
    FrmDrvPtrn* f = OpenProfile(1, MachineLift, 2);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->TxtTrai[9]->text(), QStringLiteral("0.3333333"));
    EXPECT_EQ(f->TxtTrai[9]->cursorPosition(), 0); // its leading digits in view
    ASSERT_TRUE(TypeAndTab(f->TxtTrai[1], QStringLiteral(".123456")));
    EXPECT_EQ(f->TxtTrai[1]->text(), QStringLiteral("0.123456"));
    EXPECT_EQ(f->TxtTrai[1]->cursorPosition(), 0);
    EXPECT_EQ(job.Input.DrvPtrnVal[1], 0.123456f);
    // Through both cells again without typing: the values stay.
    for (int c : {1, 9}) {
        Press(f->TxtTrai[size_t(c)]);
        QTest::keyClick(f->TxtTrai[size_t(c)], Qt::Key_Tab);
        Settle();
    }
    EXPECT_EQ(job.Input.DrvPtrnVal[1], 0.123456f);
    EXPECT_EQ(job.Input.DrvPtrnVal[9], 0.3333333f); // the number the cell shows
    // Typing still stops at seven characters.
    Type(f->TxtTrai[1], QStringLiteral("12345678"));
    EXPECT_EQ(f->TxtTrai[1]->text(), QStringLiteral("1234567"));
}

// Leaving the window and coming back (a message box, another window) does not give the cell
// the focus anew: the text a zero-cell rule puts back is the one the cell had when the user
// entered it, not a refused one typed since.
TEST_F(DrvPtrnScreen, ComingBackToTheWindowKeepsTheCellsFirstText)
{
    FrmDrvPtrn* f = OpenProfile(1, MachineLift, 2);
    ASSERT_NE(f, nullptr);
    answers.Queue(MsgResult::Yes);
    EXPECT_FALSE(TypeAndTab(f->TxtTrai[0], QStringLiteral("0")));
    QTest::keyClick(f->TxtTrai[0], Qt::Key_Tab);
    Settle();
    ASSERT_EQ(f->TxtTrai[6]->text(), QStringLiteral("0"));
    EXPECT_FALSE(TypeAndTab(f->TxtTrai[6], QStringLiteral("999")));
    QWidget other;
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    ASSERT_TRUE(f->TxtTrai[6]->hasFocus());
    answers.Clear();
    QTest::keyClick(f->TxtTrai[6], Qt::Key_End);
    for (int n = 0; n < 3; ++n)
        QTest::keyClick(f->TxtTrai[6], Qt::Key_Backspace);
    QTest::keyClicks(f->TxtTrai[6], QStringLiteral("2"));
    QTest::keyClick(f->TxtTrai[6], Qt::Key_Tab);
    Settle();
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_TRUE(answers.Shown()[0].text.startsWith(QStringLiteral("Please input the numeric to at 1.")));
    EXPECT_EQ(f->TxtTrai[6]->text(), QStringLiteral("0"));
    EXPECT_TRUE(f->TxtTrai[6]->hasFocus());
}

TEST_F(DrvPtrnScreen, ABlockTheCatalogueLacksIsAFileErrorAndNoScreen)
{
    SampleJob(1, MachineLift, 40);
    FrmMovePtrn* pattern = Open<FrmMovePtrn>(ScreenName::FrmMovePtrn);
    ASSERT_NE(pattern, nullptr);
    Press(pattern->CmdOk);
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].title, QStringLiteral("File error"));
    EXPECT_TRUE(answers.Shown()[0].text.endsWith(QStringLiteral("DrvPtrn.ldd\r\nThe file cannot be read. ")));
    Settle();
    EXPECT_EQ(Loaded(ScreenName::FrmDrvPtrn), nullptr);
    EXPECT_TRUE(pattern->isVisible());
    EXPECT_FALSE(Job().InputDoneFlags & DoneOperationPattern);
}

} // namespace

namespace {

// Cell values that aren't finite in an opened job: the cell shows the series' value, yellow,
// and holds up OK until it is entered, whatever the stored mask says; the file's value is
// never stored. An empty cell would read as a step the series doesn't use.
TEST_F(DrvPtrnScreen, CellValuesThatAreNotFiniteOpenAsCellsStillToBeEntered)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        int cell;
        float value;
    } cases[] = {{2, nan}, {3, inf}, {6, -inf}, {13, nan}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell " << c.cell << " value " << c.value);
        CloseAllForms();
        ResetProgramState();
        answers.Clear();
        // A whole profile as a job stores it, the cell's default remembered.
        FrmDrvPtrn* f = OpenProfile(1, MachineLift, 2);
        ASSERT_NE(f, nullptr);
        const QString shown = f->TxtTrai[size_t(c.cell)]->text();
        ASSERT_FALSE(shown.isEmpty());
        ConfirmYellowCells(f);
        Press(f->CmdCancel);
        ASSERT_TRUE(answers.Shown().empty());
        CloseAllForms();
        Job().Input.DrvPtrnInMask = -1; // every cell entered, as the file says
        Job().Input.DrvPtrnVal[size_t(c.cell)] = c.value;
        Job().InputDoneFlags = DoneAll;

        f = OpenProfile(1, MachineLift, 2);
        ASSERT_NE(f, nullptr);
        QLineEdit* box = f->TxtTrai[size_t(c.cell)];
        EXPECT_EQ(box->text(), shown);
        EXPECT_EQ(BackColorOf(box), RequiredColor);
        Press(f->CmdOk);
        ASSERT_EQ(answers.Shown().size(), 1u);
        EXPECT_EQ(answers.Shown()[0].text, QStringLiteral("\rPlease input a necessary item"));
        EXPECT_TRUE(f->isVisible());
        EXPECT_FALSE(std::isfinite(Job().Input.DrvPtrnVal[size_t(c.cell)]));

        // Entered, the profile goes on with the typed value.
        answers.Clear();
        ASSERT_TRUE(TypeAndTab(box, shown));
        Press(f->CmdOk);
        EXPECT_TRUE(answers.Shown().empty());
        EXPECT_TRUE(ShownNow(ScreenName::FrmResult));
        EXPECT_EQ(Job().Input.DrvPtrnVal[size_t(c.cell)], shown.toFloat());
    }
}

} // namespace

TEST_F(DrvPtrnScreen, TheUnitFrameIsOneTabStopAtItsChoiceAndArrowsSwap)
{
    // A profile stored in r/min opens with its second unit chosen.
    FrmDrvPtrn* f = OpenProfile(1, MachineLift, 2);
    ASSERT_NE(f, nullptr);
    Press(f->OptUnit[1]);
    Press(f->CmdCancel);
    auto* pattern = dynamic_cast<FrmMovePtrn*>(Loaded(ScreenName::FrmMovePtrn));
    ASSERT_NE(pattern, nullptr);
    Press(pattern->CmdOk);
    f = dynamic_cast<FrmDrvPtrn*>(Loaded(ScreenName::FrmDrvPtrn));
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    ASSERT_TRUE(f->OptUnit[1]->isChecked());
    const QString cell6 = f->TxtTrai[6]->text();
    // From the last cell Tab reaches the chosen unit, then OK; Shift+Tab the unit again.
    int last = 15;
    while (last > 0 && !f->TxtTrai[size_t(last)]->isEnabled())
        --last;
    Press(f->TxtTrai[size_t(last)]);
    QTest::keyClick(f->TxtTrai[size_t(last)], Qt::Key_Tab);
    Settle();
    EXPECT_EQ(QApplication::focusWidget(), f->OptUnit[1]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f->CmdOk);
    QTest::keyClick(f->CmdOk, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), f->OptUnit[1]);
    EXPECT_TRUE(f->OptUnit[1]->isChecked());
    EXPECT_EQ(f->TxtTrai[6]->text(), cell6);
    // Down round the end chooses Hz and swaps the speed cells; Up back to r/min.
    QTest::keyClick(f->OptUnit[1], Qt::Key_Down);
    EXPECT_TRUE(f->OptUnit[0]->hasFocus());
    EXPECT_TRUE(f->OptUnit[0]->isChecked());
    EXPECT_FALSE(f->OptUnit[1]->isChecked());
    EXPECT_EQ(f->LblS->text(), QStringLiteral("Speed[Hz]"));
    QTest::keyClick(f->OptUnit[0], Qt::Key_Up);
    EXPECT_TRUE(f->OptUnit[1]->isChecked());
    EXPECT_EQ(f->LblS->text(), QStringLiteral("Speed[r/min]"));
    EXPECT_EQ(f->TxtTrai[6]->text(), cell6);
    EXPECT_TRUE(answers.Shown().empty());
}
