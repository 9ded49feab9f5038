// The pattern steps walked as a user walks them, over the sample catalogue, with the real
// drive series and motor series screens before them and the stand-ins of the result screen
// and the selection-condition dialog after them: continuous running and a speed profile on
// each drive, Back and forward keeping every cell, and the saved job opened again restoring
// the pattern, the profile and its unit.
#include "PatternScreenFixture.h"

#include <QComboBox>
#include <QListWidget>

#include "job/JobImage.h"
#include "series/FrmInvSer.h"
#include "series/FrmMotorSer.h"
#include "series/SeriesRegistry.h"

using namespace patterntest;

namespace {

// The point is in viewport coordinates, as visualItemRect gives them, so mouse events that use it
// must go to list->viewport() and not to the list itself.
QPoint RowCenter(QListWidget* list, int row)
{
    return list->visualItemRect(list->item(row)).center();
}

// Each test sets the drive and machine in the job, walks the series screens and then follows the
// screens that OK and Back bring up. The helpers assert in void functions, and a failed ASSERT
// leaves just the helper, so the tests check HasFailure() after a walk or a reopening before they
// touch the next screen.
class PatternWalk : public PatternScreenTest {
protected:
    void SetUp() override
    {
        PatternScreenTest::SetUp();
        // This must come after the base SetUp, which registers neighbours under the names of the
        // two series screens. With a neighbour loaded, the casts to FrmInvSer and FrmMotorSer
        // would give null and the walk would end at its first assertion.
        RegisterSeriesScreens();
    }

    void ChooseByKeys(QComboBox* box, int target)
    {
        box->setFocus();
        Settle();
        // The direction is chosen anew at each key, so from index 3 to target 0 it sends Up three
        // times. The guard ends the loop after 50 keys if the box doesn't reach the target, and
        // the assertion below then reports it.
        for (int guard = 0; box->currentIndex() != target && guard < 50; ++guard)
            QTest::keyClick(box, box->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
        Settle();
        ASSERT_EQ(box->currentIndex(), target);
    }

    // The drive series screen: the supply (inverter), the series entry from the two-level
    // list, the last capacity and control method, OK; then the motor series screen's OK.
    void WalkSeries(const QString& series, const QString& entry)
    {
        auto* f = Open<FrmInvSer>(ScreenName::FrmInvSer);
        ASSERT_NE(f, nullptr);
        // Drive kind 1 is the inverter. On the servo system the walk presses no supply option and
        // chooses no control method.
        const bool inverter = Job().Input.DriveKind == 1;
        if (inverter) {
            Press(f->OptVolt[2]);
            Press(f->OptFreq[1]);
        }
        Press(f->CmbInvSer);
        ASSERT_TRUE(f->List1->isVisible());
        const auto found = f->List1->findItems(series, Qt::MatchExactly);
        // Exactly one match is needed, because the row to point at comes from the first one.
        ASSERT_EQ(found.size(), 1);
        const QPoint at = RowCenter(f->List1, f->List1->row(found.first()));
        // The series row is pointed at, not clicked, before its entries are looked up in List2.
        // Two moves, from 3 pixels to the right and then to the centre, make the pointer change
        // its position inside the row.
        QTest::mouseMove(f->List1->viewport(), at + QPoint(3, 0));
        QTest::mouseMove(f->List1->viewport(), at);
        Settle();
        const auto e = f->List2->findItems(entry, Qt::MatchExactly);
        ASSERT_EQ(e.size(), 1);
        QTest::mouseClick(f->List2->viewport(), Qt::LeftButton, Qt::NoModifier, RowCenter(f->List2, f->List2->row(e.first())));
        Settle();
        // The count is read after the entry has been clicked and the events have run, so the last
        // index belongs to the list as it then stands.
        ChooseByKeys(f->CmbCap, f->CmbCap->count() - 1);
        if (inverter)
            ChooseByKeys(f->CmbCtr, f->CmbCtr->count() - 1);
        ASSERT_TRUE(f->CmdOK->isEnabled());
        Press(f->CmdOK);
        auto* motor = dynamic_cast<FrmMotorSer*>(Loaded(ScreenName::FrmMotorSer));
        ASSERT_NE(motor, nullptr);
        ASSERT_TRUE(motor->isVisible());
        // Keyboard focus goes to widgets of the active window, so the window is activated before
        // ChooseByKeys sets the focus and sends keys.
        motor->activateWindow();
        Settle();
        ASSERT_GE(motor->CmbMotorSer->count(), 1);
        ChooseByKeys(motor->CmbMotorSer, 0);
        ASSERT_TRUE(motor->CmdOk->isEnabled());
        Press(motor->CmdOk);
        ASSERT_TRUE(answers.Shown().empty());
    }

    // Unlike Open, this loads nothing: the step before must have brought the screen up. It returns
    // null when the screen isn't loaded or has another type. ASSERT can't be used in a function
    // that returns a value, so callers assert on the pointer.
    template <class T>
    T* Shown(QLatin1String name)
    {
        auto* f = dynamic_cast<T*>(Loaded(name));
        EXPECT_NE(f, nullptr) << name.data();
        if (!f)
            return nullptr;
        EXPECT_TRUE(f->isVisible()) << name.data();
        f->activateWindow();
        Settle();
        return f;
    }

    // The screens the walk leaves behind once the result shows.
    void ExpectAtTheResult()
    {
        EXPECT_TRUE(ShownNow(ScreenName::FrmResult));
        // Hidden isn't enough here: the pattern, profile and series screens must all be unloaded.
        for (QLatin1String name :
             {ScreenName::FrmMovePtrn, ScreenName::FrmDrvPtrn, ScreenName::FrmMotorSer, ScreenName::FrmInvSer})
            EXPECT_EQ(Loaded(name), nullptr) << name.data();
        EXPECT_TRUE(answers.Shown().empty());
    }

    // The texts are copied because Back unloads the profile screen. They are compared as text, so
    // 3.5 and 3.50 would count as different.
    static std::array<QString, 16> CellTexts(const FrmDrvPtrn* f)
    {
        std::array<QString, 16> t;
        for (int i = 0; i < 16; ++i)
            t[size_t(i)] = f->TxtTrai[size_t(i)]->text();
        return t;
    }

    // Every yellow cell confirmed as it stands.
    static void ConfirmYellowCells(FrmDrvPtrn* f)
    {
        // The colour is read as the loop reaches each cell, so a later cell that turns yellow
        // through an earlier confirmation is still confirmed. Disabled cells are passed over,
        // since they can't take the focus.
        for (int i = 0; i < 16; ++i) {
            QLineEdit* box = f->TxtTrai[size_t(i)];
            if (box->isEnabled() && BackColorOf(box) == RequiredColor) {
                ASSERT_TRUE(TypeAndTab(box, box->text())) << i;
            }
        }
    }

    // The job saved and opened again: every step restores itself from the records.
    void SaveAndReopen()
    {
        // The version stamp goes into a copy, so the running job stays as it is. The image must be
        // made before the reset clears that job.
        JobState saved = Job();
        saved.Input.JobFileVersion = JobFileStamp;
        const QByteArray image = JobFileImage(saved);
        CloseAllForms();
        ResetProgramState();
        ASSERT_TRUE(ReadJobImage(image, Job()));
        // Set before the first screen loads, since a screen restores its stored values when its
        // step is marked done and otherwise starts from its set-up.
        Job().InputDoneFlags = DoneAll;
        auto* drive = Open<FrmInvSer>(ScreenName::FrmInvSer);
        ASSERT_NE(drive, nullptr);
        Press(drive->CmdOK);
        auto* motor = Shown<FrmMotorSer>(ScreenName::FrmMotorSer);
        ASSERT_NE(motor, nullptr);
        Press(motor->CmdOk);
    }

    // Accepts the selection conditions when their dialog opens.
    static void AcceptConditions()
    {
        // Call this before the press that opens the dialog. That press doesn't return while the
        // dialog is open, so the timer has to be waiting already and fires in the dialog's own
        // event loop. If no modal window is up when it fires, nothing is pressed.
        WhenModal([](QWidget* dialog) { Press(dialog->findChild<QPushButton*>(QStringLiteral("CmdOk"))); });
    }
};

TEST_F(PatternWalk, InverterLiftWithAProfile)
{
    Job().Input.DriveKind = 1;
    Job().Input.MachineType = MachineLift;
    Job().InputDoneFlags = DoneMachine;
    WalkSeries(QStringLiteral("Heron"), QStringLiteral("Plus"));
    ASSERT_FALSE(HasFailure());
    auto* pattern = Shown<FrmMovePtrn>(ScreenName::FrmMovePtrn);
    ASSERT_NE(pattern, nullptr);
    EXPECT_TRUE(pattern->OptMovePtrn[2]->isChecked());
    Press(pattern->CmdOk);

    auto* profile = Shown<FrmDrvPtrn>(ScreenName::FrmDrvPtrn);
    ASSERT_NE(profile, nullptr);
    ASSERT_TRUE(TypeAndTab(profile->TxtTrai[1], QStringLiteral("3.5")));
    ASSERT_TRUE(TypeAndTab(profile->TxtTrai[3], QStringLiteral("1")));  // a second step
    ASSERT_TRUE(TypeAndTab(profile->TxtTrai[4], QStringLiteral("0.5")));
    ASSERT_TRUE(TypeAndTab(profile->TxtTrai[7], QStringLiteral("30")));
    ASSERT_TRUE(TypeAndTab(profile->TxtTrai[6], QStringLiteral("55")));
    ConfirmYellowCells(profile);
    const auto typed = CellTexts(profile);

    // Back and forward: every cell as it was, nothing yellow.
    Press(profile->CmdCancel);
    pattern = Shown<FrmMovePtrn>(ScreenName::FrmMovePtrn);
    ASSERT_NE(pattern, nullptr);
    EXPECT_TRUE(pattern->OptMovePtrn[2]->isChecked());
    Press(pattern->CmdOk);
    // The pointer is fetched again because Back deleted the earlier profile screen; this is a new
    // one, filled from what was stored.
    profile = Shown<FrmDrvPtrn>(ScreenName::FrmDrvPtrn);
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(CellTexts(profile), typed);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(BackColorOf(profile->TxtTrai[size_t(i)]), WindowBackColor) << i;

    // In r/min, then OK: the result.
    Press(profile->OptUnit[1]);
    ASSERT_TRUE(TypeAndTab(profile->TxtTrai[6], QStringLiteral("1650")));
    ASSERT_TRUE(TypeAndTab(profile->TxtTrai[7], QStringLiteral("900")));
    ConfirmYellowCells(profile);
    Press(profile->CmdOk);
    ExpectAtTheResult();
    const JobInputRec& in = Job().Input;
    EXPECT_EQ(in.MovePtrnKind, 2);
    EXPECT_EQ(in.SpeedUnit, 1);
    EXPECT_EQ(in.DrvPtrnVal[1], 3.5f);
    EXPECT_EQ(in.DrvPtrnVal[6], 1650.0f);
    EXPECT_EQ(in.DrvPtrnVal[7], 900.0f);
    EXPECT_TRUE(Job().InputDoneFlags & DoneSpeedProfile);

    // Opened again: the profile in r/min; the Hz cells are the catalogue's again.
    SaveAndReopen();
    ASSERT_FALSE(HasFailure());
    pattern = Shown<FrmMovePtrn>(ScreenName::FrmMovePtrn);
    ASSERT_NE(pattern, nullptr);
    EXPECT_TRUE(pattern->OptMovePtrn[2]->isChecked());
    Press(pattern->CmdOk);
    profile = Shown<FrmDrvPtrn>(ScreenName::FrmDrvPtrn);
    ASSERT_NE(profile, nullptr);
    EXPECT_TRUE(profile->OptUnit[1]->isChecked());
    EXPECT_EQ(profile->TxtTrai[6]->text(), QStringLiteral("1650"));
    EXPECT_EQ(profile->TxtTrai[1]->text(), QStringLiteral("3.5"));
    EXPECT_EQ(profile->LblS->text(), QStringLiteral("Speed[r/min]"));
    Press(profile->OptUnit[0]);
    // The job was stored in r/min, so the 55 Hz typed earlier is gone and 60 shows instead.
    EXPECT_EQ(profile->TxtTrai[6]->text(), QStringLiteral("60"));
    Press(profile->OptUnit[1]);
    // The speeds of the two units are kept apart, not converted. At the 30 r/min per Hz of the
    // typed pairs (55 and 1650, 30 and 900), converting 60 would have given 1800.
    EXPECT_EQ(profile->TxtTrai[6]->text(), QStringLiteral("1650"));
    EXPECT_EQ(profile->TxtTrai[7]->text(), QStringLiteral("900"));
    Press(profile->CmdOk);
    ExpectAtTheResult();
}

TEST_F(PatternWalk, InverterCarrierCarContinuousRunning)
{
    Job().Input.DriveKind = 1;
    Job().Input.MachineType = MachineCarrierCar;
    Job().InputDoneFlags = DoneMachine;
    WalkSeries(QStringLiteral("Heron"), QStringLiteral("Basic"));
    ASSERT_FALSE(HasFailure());
    auto* pattern = Shown<FrmMovePtrn>(ScreenName::FrmMovePtrn);
    ASSERT_NE(pattern, nullptr);
    // The unit comes first: 1740 lies within 1 - 24000 r/min, but the box would refuse it in Hz,
    // where the range ends at 400.
    Press(pattern->OptUnit[1]);
    ASSERT_TRUE(TypeAndTab(pattern->TxtTrai[1], QStringLiteral("1740")));
    // This click puts the focus back into the speed box. As 1740 is in range, the box lets the
    // focus go when OK is clicked.
    Press(pattern->OptPtrn[0]);
    Press(pattern->CmdOk);
    ExpectAtTheResult();
    EXPECT_EQ(Job().Input.MovePtrnKind, 0);
    EXPECT_EQ(Job().Input.ContSpeed, 1740.0f);
    EXPECT_EQ(Job().Input.ContSpeedUnit, 1);

    SaveAndReopen();
    ASSERT_FALSE(HasFailure());
    pattern = Shown<FrmMovePtrn>(ScreenName::FrmMovePtrn);
    ASSERT_NE(pattern, nullptr);
    EXPECT_TRUE(pattern->OptPtrn[0]->isChecked());
    EXPECT_TRUE(pattern->OptUnit[1]->isChecked());
    EXPECT_EQ(pattern->TxtTrai[1]->text(), QStringLiteral("1740"));
}

TEST_F(PatternWalk, ServoBallScrewWithAProfileAndContinuousRunning)
{
    JobInputRec& in = Job().Input;
    in.DriveKind = 2;
    in.MachineType = MachineBallScrew;
    in.MachineData[0] = 10;
    in.GearRatioMode = true;
    in.GearData[0] = 1;
    Job().InputDoneFlags = DoneMachine;
    WalkSeries(QStringLiteral("Egret"), QStringLiteral("Net"));
    ASSERT_FALSE(HasFailure());
    auto* pattern = Shown<FrmMovePtrn>(ScreenName::FrmMovePtrn);
    ASSERT_NE(pattern, nullptr);
    // A servo ball screw opens with direction 1 chosen, so direction 2 has to be pressed here; the
    // lift in the inverter walk opens on it.
    Press(pattern->OptMovePtrn[2]);
    Press(pattern->CmdOk);
    auto* profile = Shown<FrmDrvPtrn>(ScreenName::FrmDrvPtrn);
    ASSERT_NE(profile, nullptr);
    ASSERT_TRUE(TypeAndTab(profile->TxtTrai[6], QStringLiteral("250")));
    ConfirmYellowCells(profile);
    // The figure agrees with the machine data set above: 250 / 10 * 60 at a gear ratio of 1 is
    // 1500.
    EXPECT_EQ(profile->LblDrvDat[0]->text(), QStringLiteral("1.50E+3"));
    const auto typed = CellTexts(profile);
    Press(profile->CmdCancel);
    pattern = Shown<FrmMovePtrn>(ScreenName::FrmMovePtrn);
    ASSERT_NE(pattern, nullptr);
    Press(pattern->CmdOk);
    profile = Shown<FrmDrvPtrn>(ScreenName::FrmDrvPtrn);
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(CellTexts(profile), typed);
    EXPECT_EQ(profile->LblDrvDat[0]->text(), QStringLiteral("1.50E+3"));
    AcceptConditions();
    Press(profile->CmdOk);
    Settle();
    ExpectAtTheResult();
    EXPECT_EQ(Job().Input.MovePtrnKind, 2);
    EXPECT_EQ(Job().Input.DrvPtrnVal[6], 250.0f);
    EXPECT_TRUE(Job().InputDoneFlags & DoneSpeedProfile);

    // Opened again, then continuous running through the selection conditions.
    SaveAndReopen();
    ASSERT_FALSE(HasFailure());
    pattern = Shown<FrmMovePtrn>(ScreenName::FrmMovePtrn);
    ASSERT_NE(pattern, nullptr);
    EXPECT_TRUE(pattern->OptMovePtrn[2]->isChecked());
    Press(pattern->OptPtrn[0]);
    AcceptConditions();
    Press(pattern->CmdOk);
    Settle();
    ExpectAtTheResult();
    EXPECT_EQ(Job().Input.MovePtrnKind, 0);
    // The servo system offers no speed box, so continuous running stores a speed of 0.
    EXPECT_EQ(Job().Input.ContSpeed, 0.0f);
}

} // namespace
