// The manual calculation screen driven as a user would, over the sample catalogue in the
// program folder: its items, the two ways of giving the load torque, the checks, OK with its
// copies into the result values and the speed-profile cells, Back, and the restore.
#include <gtest/gtest.h>

#include "ProgramState.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "common/InputAcceptance.h"
#include "common/NumberText.h"
#include "job/JobState.h"
#include "machine/FrmManual.h"
#include "machine/ManualPulleyScreens.h"
#include "platform/MsgBox.h"
#include "frame/ScreenRegistry.h"
#include "frame/ScreenFrame.h"

#include "TabRound.h"

namespace {

// Stands at the place of the drive series screen while a test wants it.
class StubInvSer : public plat::Form {
public:
    StubInvSer() { setObjectName(QStringLiteral("FrmInvSer")); }
};
bool stubInvSerActive = false;

const QString Range = QStringLiteral("\rThe input value is outside the range. \r\rInput range : ");

class ManualScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetProgramState();
        RegisterManualPulleyScreens();
        if (!IsScreenRegistered(QStringLiteral("FrmInvSer")))
            RegisterScreen(QStringLiteral("FrmInvSer"), [] {
                return stubInvSerActive ? static_cast<plat::Form*>(plat::Load<StubInvSer>()) : nullptr;
            });
        stubInvSerActive = true;
    }
    void TearDown() override
    {
        Job().UnloadByCode = true;
        for (plat::Form* f : plat::Forms())
            plat::Unload(f);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        stubInvSerActive = false;
        ResetProgramState();
    }

    // The screen as the main window's OK opens it for the drive (1 inverter, 2 servo system).
    void Open(int drive)
    {
        JobState& job = Job();
        job.Input.MachineType = MachineManualCalc;
        job.Input.DriveKind = static_cast<int16_t>(drive);
        job.Input.ItemCount = 9;
        job.Input.MaterialCount = 0;
        job.CurOption = 1;
        form_ = qobject_cast<FrmManual*>(LoadScreen(QStringLiteral("FrmManual")));
        ASSERT_NE(form_, nullptr);
        form_->Show();
        form_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_));
    }
    // Clicks into item box k (the box being left runs its check first), which selects its
    // whole text, and types over it.
    void Type(int k, const QString& text)
    {
        QLineEdit* box = form_->TxtTrai[k];
        const bool had = box->hasFocus();
        QTest::mouseClick(box, Qt::LeftButton);
        if (!box->hasFocus())
            return;
        if (had) { // the click only placed the caret: the keys select the text
            QTest::keyClick(box, Qt::Key_End);
            QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
        }
        QTest::keyClicks(box, text);
    }
    // Types the values (nullptr = leave the box) of items 0 to 8.
    void TypeAll(const std::array<const char*, 9>& values)
    {
        for (int k = 0; k < 9; ++k)
            if (values[k])
                Type(k, QString::fromUtf8(values[k]));
    }
    // Clicks a button near its left edge, where an option button has its circle and text.
    void Click(QAbstractButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }
    bool ScreenGone() const { return !plat::IsLoaded<FrmManual>(); }

    plat::ScriptedAnswerer answers_;
    FrmManual* form_ = nullptr;
};

} // namespace

TEST_F(ManualScreen, OpensWithTheCatalogueItemsAndHorizontalChosen)
{
    for (int drive : {1, 2}) {
        SCOPED_TRACE(drive);
        SetUp();
        Open(drive);
        EXPECT_EQ(form_->windowTitle(), "Korvane Dravix - Machine construction of manual calculation - FILE1");
        EXPECT_EQ(form_->Lbltrair->text(), drive == 1 ? "Manual calculation ( Inverter )"
                                                      : "Manual calculation ( Servo system )");
        EXPECT_EQ(form_->LblS->text(), drive == 1 ? "Speed" : "Revolving speed");
        EXPECT_EQ(form_->LblT->text(), "Load torque");
        const char* captions[9] = {"Load inertia:",      "Load torque:",       "Torque at lift-up:",
                                   "Torque at pull-down:", "Torque at stop:",  "Revolving speed 1:",
                                   "Revolving speed 2:", "Revolving speed 3:", "Revolving speed 4:"};
        const char* defaults[9] = {"1", "1", "1", "-1", "0", "1500", "0", "0", "0"};
        for (int k = 0; k < 9; ++k) {
            EXPECT_EQ(form_->LblTrai[k]->text(), QString::fromLatin1(captions[k])) << k;
            EXPECT_EQ(form_->TxtTrai[k]->text(), QString::fromLatin1(defaults[k])) << k;
        }
        EXPECT_EQ(form_->LblUnit[0]->text(), QString::fromUtf8("kg·cm＾2"));
        EXPECT_EQ(form_->LblUnit[2]->text(), QString::fromUtf8("N·m"));
        EXPECT_EQ(form_->LblUnit[5]->text(), "r/min");
        // The single load torque is headed by "Load torque" instead of its caption.
        EXPECT_FALSE(form_->LblTrai[1]->isVisible());
        EXPECT_TRUE(form_->OptTrai[1]->isChecked());
        EXPECT_FALSE(form_->OptTrai[2]->isChecked());
        EXPECT_EQ(Job().CurOption, 1);
        // Required: 0, 1 and 5; the vertical torques are parked.
        EXPECT_EQ(Job().RequiredMask, 0x23);
        EXPECT_EQ(form_->ParkedRequiredMask, 0x1C);
        EXPECT_EQ(Job().EnteredMask, 0);
        EXPECT_EQ(Job().GearItemIndex, NoGearItem);
        for (int k = 0; k < 9; ++k) {
            const bool yellow = k == 0 || k == 1 || k == 5;
            EXPECT_EQ(BackColorOf(form_->TxtTrai[k]), yellow ? RequiredColor : WindowBackColor) << k;
            EXPECT_EQ(ForeColorOf(form_->LblTrai[k]), k >= 6 ? OptionalCaptionColor : ButtonTextColor) << k;
            EXPECT_EQ(form_->LblTrai[k]->isEnabled(), k < 2 || k > 4) << k;
            // Right-aligned in Arial 12, as the value boxes of every machine screen.
            EXPECT_TRUE(form_->TxtTrai[k]->alignment() & Qt::AlignRight) << k;
            EXPECT_EQ(QFontInfo(form_->TxtTrai[k]->font()).family(), QFontInfo(QFont(QStringLiteral("Arial"))).family()) << k;
            EXPECT_EQ(form_->TxtTrai[k]->font().pointSizeF(), 12.0) << k;
        }
        // The first box has the focus and shows its range.
        EXPECT_TRUE(form_->TxtTrai[0]->hasFocus());
        EXPECT_EQ(form_->LblInputMsg->text(), "Input range of Load inertia : 0 - 1E+07");
        EXPECT_TRUE(form_->FrmInput1->isVisible());
        TearDown();
    }
}

TEST_F(ManualScreen, FocusShowsTheItemRange)
{
    Open(2);
    const struct {
        int k;
        const char* hint;
    } cases[] = {
        {0, "Input range of Load inertia : 0 - 1E+07"},
        {2, "Input range of Torque at lift-up : -100000 - 100000"},
        {8, "Input range of Revolving speed 4 : 0 - 10000"},
    };
    for (const auto& c : cases) {
        QTest::mouseClick(form_->TxtTrai[c.k], Qt::LeftButton);
        ASSERT_TRUE(form_->TxtTrai[c.k]->hasFocus());
        EXPECT_EQ(form_->LblInputMsg->text(), QString::fromLatin1(c.hint));
        EXPECT_TRUE(form_->FrmInput1->isVisible());
    }
    // The minus sign only where the minimum is below 0.
    Type(0, "-5");
    EXPECT_EQ(form_->TxtTrai[0]->text(), "5");
    Type(3, "-7.25");
    EXPECT_EQ(form_->TxtTrai[3]->text(), "-7.25");
    EXPECT_TRUE(answers_.Shown().empty());
}

TEST_F(ManualScreen, AnInvalidValueGetsInputErrorAndKeepsTheFocus)
{
    Open(1);
    const struct {
        int k;
        const char* typed;
        const char* range;
    } cases[] = {
        {5, "20000", "0 - 10000"},
        {6, ".", "0 - 10000"},
        {1, "-100001", "-100000 - 100000"},
    };
    for (const auto& c : cases) {
        answers_.Clear();
        Type(c.k, QString::fromLatin1(c.typed));
        QTest::mouseClick(form_->TxtTrai[c.k == 6 ? 7 : 6], Qt::LeftButton);
        ASSERT_EQ(answers_.Shown().size(), 1u) << c.typed;
        EXPECT_EQ(answers_.Shown()[0].text, Range + QString::fromLatin1(c.range));
        EXPECT_EQ(answers_.Shown()[0].title, "Input error");
        EXPECT_TRUE(form_->TxtTrai[c.k]->hasFocus());
        EXPECT_EQ(form_->TxtTrai[c.k]->selectedText(), form_->TxtTrai[c.k]->text());
        EXPECT_EQ(Job().EnteredMask & (1 << c.k), 0);
        // OK is refused while the box holds it.
        answers_.Clear();
        Click(form_->CmdOk);
        ASSERT_EQ(answers_.Shown().size(), 1u);
        EXPECT_EQ(answers_.Shown()[0].text, Range + QString::fromLatin1(c.range));
        QTest::keyClicks(form_->TxtTrai[c.k], "1"); // over the text the refusal selected
    }
    // Enter checks the box without leaving it: normal colour, entered, the hint stays.
    answers_.Clear();
    Type(0, "25");
    QTest::keyClick(form_->TxtTrai[0], Qt::Key_Return);
    EXPECT_TRUE(answers_.Shown().empty());
    EXPECT_TRUE(form_->TxtTrai[0]->hasFocus());
    EXPECT_EQ(BackColorOf(form_->TxtTrai[0]), WindowBackColor);
    EXPECT_NE(Job().EnteredMask & 1, 0);
    EXPECT_TRUE(form_->FrmInput1->isVisible());
}

TEST_F(ManualScreen, TheTorqueOptionsMoveTheRequiredItems)
{
    Open(2);
    Click(form_->OptTrai[2]);
    EXPECT_TRUE(form_->OptTrai[2]->isChecked());
    EXPECT_EQ(Job().CurOption, 2);
    EXPECT_EQ(Job().RequiredMask, 0x3D);
    EXPECT_EQ(form_->ParkedRequiredMask, 0x2);
    EXPECT_EQ(BackColorOf(form_->TxtTrai[1]), WindowBackColor);
    EXPECT_FALSE(form_->LblUnit[1]->isEnabled());
    for (int k = 2; k <= 4; ++k) {
        EXPECT_EQ(BackColorOf(form_->TxtTrai[k]), RequiredColor) << k;
        EXPECT_TRUE(form_->LblTrai[k]->isEnabled()) << k;
        EXPECT_TRUE(form_->LblUnit[k]->isEnabled()) << k;
    }
    Type(2, "3");
    Click(form_->OptTrai[1]); // leaving the box checks it first
    EXPECT_TRUE(answers_.Shown().empty());
    EXPECT_EQ(Job().CurOption, 1);
    EXPECT_EQ(Job().RequiredMask, 0x23);
    EXPECT_EQ(form_->ParkedRequiredMask, 0x1C);
    EXPECT_EQ(BackColorOf(form_->TxtTrai[1]), RequiredColor);
    EXPECT_EQ(BackColorOf(form_->TxtTrai[2]), WindowBackColor);
    // The parked boxes can still be typed into.
    Type(3, "4");
    EXPECT_EQ(form_->TxtTrai[3]->text(), "4");
    // Back to vertical: the entered lift-up torque keeps its normal colour.
    Click(form_->OptTrai[2]);
    EXPECT_EQ(Job().RequiredMask, 0x3D);
    EXPECT_EQ(BackColorOf(form_->TxtTrai[2]), WindowBackColor);
    EXPECT_EQ(BackColorOf(form_->TxtTrai[3]), WindowBackColor);
    EXPECT_EQ(BackColorOf(form_->TxtTrai[4]), RequiredColor);
    // Clicking the chosen option again changes nothing.
    Click(form_->OptTrai[2]);
    EXPECT_EQ(Job().RequiredMask, 0x3D);
    EXPECT_EQ(form_->ParkedRequiredMask, 0x2);
}

TEST_F(ManualScreen, OkWithARequiredItemMissingStoresNothing)
{
    Open(1);
    Job().Result.ResultValue[0] = 9;
    Job().Input.DrvPtrnVal[6] = 8;
    const JobInputRec inputBefore = Job().Input;
    const JobResultRec resultBefore = Job().Result;
    TypeAll({"25", nullptr, nullptr, nullptr, nullptr, "1500"}); // the load torque is missing
    Click(form_->CmdOk);
    ASSERT_EQ(answers_.Shown().size(), 1u);
    EXPECT_EQ(answers_.Shown()[0].text, "\rPlease input a necessary item");
    EXPECT_EQ(answers_.Shown()[0].title, "Input error");
    EXPECT_EQ(answers_.Shown()[0].icon, plat::MsgIcon::Information);
    EXPECT_FALSE(ScreenGone());
    EXPECT_EQ(Job().Input, inputBefore);
    EXPECT_EQ(Job().Result, resultBefore);
    EXPECT_EQ(Job().InputDoneFlags, 0);
}

TEST_F(ManualScreen, OkUnderHorizontalCopiesTheFiguresAndGoesOn)
{
    Open(2);
    JobResultRec& res = Job().Result;
    res.LiftTorque = 11;
    res.LowerTorque = 12;
    res.HoldTorque = 13;
    // Pulleys of another construction never reach this one's load.
    Job().Input.PulleyApply = true;
    TypeAll({"25", "-3.5", nullptr, nullptr, nullptr, "1500", "750", "1000", "20"});
    Click(form_->CmdOk);
    EXPECT_TRUE(answers_.Shown().empty());
    EXPECT_FLOAT_EQ(res.ResultValue[0], 0.0025f);
    EXPECT_EQ(res.ResultValue[1], -3.5f);
    EXPECT_EQ(res.LiftTorque, 11);
    EXPECT_EQ(res.LowerTorque, 12);
    EXPECT_EQ(res.HoldTorque, 13);
    const JobInputRec& in = Job().Input;
    EXPECT_EQ(in.DrvPtrnVal[6], 1500);
    EXPECT_EQ(in.DrvPtrnVal[7], 750);
    EXPECT_EQ(in.DrvPtrnVal[14], 1000);
    EXPECT_EQ(in.DrvPtrnVal[15], 20);
    const float data[9] = {25, -3.5f, 1, -1, 0, 1500, 750, 1000, 20};
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(in.MachineData[k], data[k]) << k;
    EXPECT_EQ(in.InputOption, 1);
    EXPECT_EQ(in.MachineInMask, 0x1E3);
    EXPECT_FALSE(in.PulleyApply);
    EXPECT_EQ(Job().InputDoneFlags, DoneMachine);
    // The drive series screen takes over; this screen is gone.
    EXPECT_TRUE(ScreenGone());
    plat::Form* next = LoadedForm(QStringLiteral("FrmInvSer"));
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->isVisible());
}

TEST_F(ManualScreen, OkUnderVerticalTakesTheLargestTorque)
{
    const struct {
        const char* torques[3];
        float tl;
    } cases[] = {
        {{"3", "-7", "5"}, 7},
        {{"4", "-4", "2"}, 4},
        {{"-0.5", "0", "0.25"}, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tl);
        SetUp();
        Open(1);
        Click(form_->OptTrai[2]);
        TypeAll({"1", "99", c.torques[0], c.torques[1], c.torques[2], "1500"});
        Click(form_->CmdOk);
        EXPECT_TRUE(answers_.Shown().empty());
        const JobResultRec& res = Job().Result;
        EXPECT_EQ(res.ResultValue[1], c.tl);
        float parsed[3];
        for (int n = 0; n < 3; ++n)
            ParseSingle(QString::fromLatin1(c.torques[n]), &parsed[n]);
        EXPECT_EQ(res.LiftTorque, parsed[0]);
        EXPECT_EQ(res.LowerTorque, parsed[1]);
        EXPECT_EQ(res.HoldTorque, parsed[2]);
        EXPECT_EQ(Job().Input.InputOption, 2);
        EXPECT_EQ(Job().Input.MachineData[1], 99); // stored, but not the load torque
        EXPECT_TRUE(ScreenGone());
        TearDown();
    }
}

TEST_F(ManualScreen, OkWithoutADriveSeriesScreenStoresAndStays)
{
    stubInvSerActive = false;
    Open(1);
    TypeAll({"10", "2", nullptr, nullptr, nullptr, "900"});
    Click(form_->CmdOk);
    EXPECT_TRUE(answers_.Shown().empty());
    EXPECT_EQ(Job().Result.ResultValue[0], static_cast<float>(10 * 1e-4));
    EXPECT_EQ(Job().Input.DrvPtrnVal[6], 900);
    EXPECT_EQ(Job().InputDoneFlags, DoneMachine);
}

TEST_F(ManualScreen, BackStoresTheItemsButNoFigures)
{
    Open(2);
    Job().Result.ResultValue = {5, 6, 7, 8, 9, 10, 11, 12};
    Job().Result.LiftTorque = 1;
    Job().Input.DrvPtrnVal = {};
    const JobResultRec resultBefore = Job().Result;
    Click(form_->OptTrai[2]);
    TypeAll({"40", nullptr, "8", nullptr, nullptr, nullptr, "300"});
    // Back checks the box being left, as OK does.
    Type(7, "20000");
    Click(form_->CmdCancel);
    ASSERT_EQ(answers_.Shown().size(), 1u);
    EXPECT_EQ(answers_.Shown()[0].text, Range + "0 - 10000");
    EXPECT_FALSE(ScreenGone());
    answers_.Clear();
    Type(7, "200");
    // Back needs no required item (the speed N1 is not entered).
    Click(form_->CmdCancel);
    EXPECT_TRUE(answers_.Shown().empty());
    EXPECT_TRUE(ScreenGone());
    EXPECT_EQ(Job().Result, resultBefore);
    EXPECT_EQ(Job().Input.DrvPtrnVal, (std::array<float, 16>{}));
    const JobInputRec& in = Job().Input;
    const float data[9] = {40, 1, 8, -1, 0, 1500, 300, 200, 0};
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(in.MachineData[k], data[k]) << k;
    EXPECT_EQ(in.InputOption, 2);
    EXPECT_EQ(in.MachineInMask, 0xC5);
    EXPECT_EQ(Job().InputDoneFlags, DoneMachine);
}

TEST_F(ManualScreen, ShownAgainItRestoresTheStoredInputs)
{
    Open(2);
    Click(form_->OptTrai[2]);
    TypeAll({"12.5", nullptr, "3", "-7", "5", "1500", "500"});
    Click(form_->CmdOk);
    ASSERT_TRUE(ScreenGone());
    const JobInputRec stored = Job().Input;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The drive series screen's Back loads it again; the main window's preset is 1.
    Open(2);
    const char* texts[9] = {"12.5", "1", "3", "-7", "5", "1500", "500", "0", "0"};
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(form_->TxtTrai[k]->text(), QString::fromLatin1(texts[k])) << k;
    EXPECT_TRUE(form_->OptTrai[2]->isChecked());
    EXPECT_EQ(Job().CurOption, 2);
    EXPECT_EQ(Job().EnteredMask, stored.MachineInMask);
    EXPECT_EQ(Job().RequiredMask, 0x3D);
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(BackColorOf(form_->TxtTrai[k]), WindowBackColor) << k;
    // Everything required is entered: OK goes on at once and stores the same inputs.
    Click(form_->CmdOk);
    EXPECT_TRUE(answers_.Shown().empty());
    EXPECT_TRUE(ScreenGone());
    EXPECT_EQ(Job().Input, stored);
}

TEST_F(ManualScreen, AJobReadFromAFileShowsItsInputs)
{
    JobInputRec& in = Job().Input;
    in.MachineData = {2, 4, 6, 8, 10, 1200, 600, 300, 150};
    in.MachineInMask = 0x21; // items 0 and 5
    in.InputOption = 1;
    Job().InputDoneFlags = DoneAll;
    Open(1);
    const char* texts[9] = {"2", "4", "6", "8", "10", "1200", "600", "300", "150"};
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(form_->TxtTrai[k]->text(), QString::fromLatin1(texts[k])) << k;
    EXPECT_TRUE(form_->OptTrai[1]->isChecked());
    EXPECT_EQ(BackColorOf(form_->TxtTrai[0]), WindowBackColor);
    EXPECT_EQ(BackColorOf(form_->TxtTrai[1]), RequiredColor);
    EXPECT_EQ(BackColorOf(form_->TxtTrai[5]), WindowBackColor);
    // An option number the screen doesn't have leaves the preset.
    TearDown();
    SetUp();
    Job().Input.InputOption = 7;
    Job().InputDoneFlags = DoneAll;
    Open(2);
    EXPECT_TRUE(form_->OptTrai[1]->isChecked());
}

TEST_F(ManualScreen, ExitChecksTheFocusedBoxFirst)
{
    // Unlike the other machine screens, this screen's Exit causes validation: a refused value
    // keeps the focus and the exit question never comes.
    Open(1);
    Type(5, "20000");
    Click(form_->CmdEnd);
    ASSERT_EQ(answers_.Shown().size(), 1u);
    EXPECT_EQ(answers_.Shown()[0].title, "Input error");
    EXPECT_EQ(QApplication::focusWidget(), form_->TxtTrai[5]);
    EXPECT_FALSE(ScreenGone());

    Type(5, "20");
    answers_.Queue(plat::MsgResult::No);
    Click(form_->CmdEnd);
    ASSERT_EQ(answers_.Shown().size(), 2u);
    EXPECT_EQ(answers_.Shown()[1].text, "OK to exit ?");
    EXPECT_FALSE(ScreenGone());
}

TEST_F(ManualScreen, TheTorqueOptionsAreOneTabStopAndArrowsChoose)
{
    // Reopened with "Vertical / Inclination" stored: the frame's choice is its second button.
    Open(2);
    Click(form_->OptTrai[2]);
    TypeAll({"12.5", nullptr, "3", "-7", "5", "1500", "500"});
    Click(form_->CmdCancel);
    ASSERT_TRUE(ScreenGone());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Open(2);
    ASSERT_TRUE(form_->OptTrai[2]->isChecked());
    using Stops = std::vector<std::string>;
    EXPECT_EQ(tabround::OptionStops(false), Stops{"OptTrai2*"});
    EXPECT_EQ(tabround::OptionStops(true), Stops{"OptTrai2*"});
    EXPECT_EQ(Job().CurOption, 2);
    EXPECT_EQ(Job().RequiredMask, 0x3D);
    // Down round the end to "Horizontal", whose Click moves the required marks; Up back.
    ASSERT_TRUE(tabround::TabTo(form_->OptTrai[2]));
    QTest::keyClick(form_->OptTrai[2], Qt::Key_Down);
    EXPECT_TRUE(form_->OptTrai[1]->hasFocus());
    EXPECT_TRUE(form_->OptTrai[1]->isChecked());
    EXPECT_FALSE(form_->OptTrai[2]->isChecked());
    EXPECT_EQ(Job().CurOption, 1);
    EXPECT_EQ(Job().RequiredMask, 0x23);
    QTest::keyClick(form_->OptTrai[1], Qt::Key_Up);
    EXPECT_TRUE(form_->OptTrai[2]->isChecked());
    EXPECT_EQ(Job().CurOption, 2);
    EXPECT_EQ(Job().RequiredMask, 0x3D);
    EXPECT_TRUE(answers_.Shown().empty());
}
