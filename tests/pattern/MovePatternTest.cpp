// The operation pattern's rules without a window: the directions each drive and construction
// offer, the ranges and hints of the two boxes, the running speed kept per unit, and the
// restore of a stored kind.
#include <gtest/gtest.h>

#include "ProgramState.h"
#include "pattern/MovePattern.h"

namespace {

// Looks up each row through MoveOptionsFor and compares the offered directions, the angle box and
// the preselected direction. A new construction or drive needs its own row here.
TEST(MovePattern, DirectionsByDriveAndConstruction)
{
    // The h, v and i columns are checked against Enabled[1], Enabled[2] and Enabled[3], so a kind
    // number doubles as the index; chosen is such an index too.
    struct Row {
        int16_t drive, machine, option;
        bool h, v, i, angle;
        int16_t chosen;
    };
    // Option is -1 except for the manual calculation, where 1 or 2 leaves just that direction on
    // offer. The drive matters as well: the ball screw and the conveyor offer direction 2 with
    // drive 2 but not with drive 1. Direction 1 is preselected wherever it is offered, otherwise
    // 2, as for the lift.
    const Row rows[] = {
        {1, MachineLift, -1, false, true, true, true, 2},
        {1, MachineTable, -1, true, false, false, false, 1},
        {1, MachineFeedRoll, -1, true, false, false, false, 1},
        {1, MachineMainAxis, -1, true, false, false, false, 1},
        {1, MachineManualCalc, 1, true, false, false, false, 1},
        {1, MachineManualCalc, 2, false, true, false, false, 2},
        {1, MachineCarrierCar, -1, true, false, true, true, 1},
        {1, MachineBallScrew, -1, true, false, true, true, 1},
        {1, MachineConveyor, -1, true, false, true, true, 1},
        {2, MachineTable, -1, true, false, false, false, 1},
        {2, MachineManualCalc, 1, true, false, false, false, 1},
        {2, MachineManualCalc, 2, false, true, false, false, 2},
        {2, MachineBallScrew, -1, true, true, true, true, 1},
        {2, MachineRackPinion, -1, true, true, true, true, 1},
        {2, MachineConveyor, -1, true, true, true, true, 1},
        {2, MachineChain, -1, true, true, true, true, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "drive " << r.drive << " machine " << r.machine << " option " << r.option);
        const MoveOptions o = MoveOptionsFor(r.drive, r.machine, r.option);
        EXPECT_EQ(o.Enabled[1], r.h);
        EXPECT_EQ(o.Enabled[2], r.v);
        EXPECT_EQ(o.Enabled[3], r.i);
        EXPECT_EQ(o.AngleEnabled, r.angle);
        EXPECT_EQ(o.Chosen, r.chosen);
        // The preselected direction must itself be on offer, or the screen would start on a choice
        // the user can't make.
        EXPECT_TRUE(o.Enabled[size_t(o.Chosen)]);
    }
}

TEST(MovePattern, RangesKeepTheDecimalsTheHintsPromise)
{
    // Shown is the text the check hands back, which can differ from the typed one even when the
    // entry is refused.
    struct Case {
        int box;
        int16_t unit;
        const char* typed;
        bool accepted;
        const char* shown;
    };
    // The limits are tried on both sides: 89 passes and 90 fails for the angle, 400 passes and 401
    // fails in unit 0. There 0.004 reads back as 0, below the minimum of 0.01, and is refused.
    const Case cases[] = {
        {AngleBox, 0, "89", true, "89"},     {AngleBox, 0, "90", false, "90"},   {AngleBox, 0, "12.5", true, "12.5"},
        {AngleBox, 0, "0", true, "0"},       {SpeedBox, 0, "0", false, "0"},     {SpeedBox, 0, "401", false, "401"},
        {SpeedBox, 0, "400", true, "400"},   {SpeedBox, 0, "0.01", true, "0.01"}, {SpeedBox, 0, "0.5", true, "0.5"},
        {SpeedBox, 0, "0.004", false, "0"},  {SpeedBox, 1, "0", false, "0"},     {SpeedBox, 1, "24000", true, "24000"},
        {SpeedBox, 1, "24001", false, "24001"}, {SpeedBox, 1, "1", true, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const RangeCheck r = CheckInputRange(QString::fromLatin1(c.typed), MoveBoxRange(c.box, c.unit));
        // Refused entries count as numbers too; a range failure is reported apart from text that
        // can't be read.
        EXPECT_TRUE(r.IsNumber);
        EXPECT_EQ(r.Accepted, c.accepted);
        EXPECT_EQ(r.Text, QString::fromLatin1(c.shown));
    }
    EXPECT_FALSE(MoveBoxRange(SpeedBox, 0).AllowMinus);
    EXPECT_TRUE(MoveBoxRange(AngleBox, 0).AllowPoint);
}

TEST(MovePattern, HintsKeepTheBlankBeforeTheColon)
{
    // The caption loses its colon but keeps the blank before it, and " : " follows, which gives
    // the two blanks expected here.
    EXPECT_EQ(MoveBoxHint(QStringLiteral("Inclination angle :"), MoveBoxRange(AngleBox, 0)),
              QStringLiteral("Input range of Inclination angle  : 0 - 89"));
    EXPECT_EQ(MoveBoxHint(SpeedCaption(0), MoveBoxRange(SpeedBox, 0)),
              QStringLiteral("Input range of Frequency  : 0.01 - 400"));
    EXPECT_EQ(MoveBoxHint(SpeedCaption(1), MoveBoxRange(SpeedBox, 1)),
              QStringLiteral("Input range of Revolutions per minute  : 1 - 24000"));
}

TEST(MovePattern, UnitSwitchKeepsEachUnitsSpeed)
{
    ContinuousSpeed s = ContinuousSpeed::AtLoad(true);
    // Switch takes the unit to go to and the text of the unit being left, and returns the speed
    // held for the new unit. Nothing is converted: 1500 is the starting value, and the 1200 typed
    // later comes back in its place.
    EXPECT_EQ(s.Switch(1, QStringLiteral("60")), QStringLiteral("1500"));
    EXPECT_EQ(s.Switch(0, QStringLiteral("1200")), QStringLiteral("60"));
    EXPECT_EQ(s.Switch(1, QStringLiteral("60")), QStringLiteral("1200"));
    EXPECT_EQ(s.UnitSel, 1);
    const ContinuousSpeed servo = ContinuousSpeed::AtLoad(false);
    EXPECT_EQ(servo.SpeedHz, 0.0f);
    EXPECT_EQ(servo.SpeedRpm, 0.0f);
}

TEST(MovePattern, StoresOfOkAndBack)
{
    // The job is shared by the whole test program, so it is reset before and again at the end.
    ResetProgramState();
    JobInputRec& in = Job().Input;
    in.InclineAngle = 7;
    // Kind 0 leaves the stored angle alone: it stays 7 although the box says 30.
    StoreMovePattern({0, 1, QStringLiteral("1800"), QStringLiteral("30")});
    EXPECT_EQ(in.MovePtrnKind, 0);
    EXPECT_EQ(in.ContSpeedUnit, 1);
    EXPECT_EQ(in.ContSpeed, 1800.0f);
    EXPECT_EQ(in.InclineAngle, 7.0f);
    // The Back route stores the angle box even for kind 0, so 30 replaces the 7.
    StoreMovePatternBack({0, 0, QStringLiteral("50"), QStringLiteral("30")});
    EXPECT_EQ(in.InclineAngle, 30.0f);
    StoreMovePattern({3, 0, QStringLiteral("50"), QStringLiteral("12.5")});
    EXPECT_EQ(in.MovePtrnKind, 3);
    EXPECT_EQ(in.InclineAngle, 12.5f);
    ResetProgramState();
}

TEST(MovePattern, RestoredKindFallsBackToTheSetUpChoice)
{
    const MoveOptions lift = MoveOptionsFor(1, MachineLift, -1);
    // Kind 0 has no entry among the directions and is restored regardless of them.
    EXPECT_EQ(RestoredKind(0, lift, MachineLift), 0);
    EXPECT_EQ(RestoredKind(3, lift, MachineLift), 3);
    EXPECT_EQ(RestoredKind(2, lift, MachineLift), 2);
    // Not offered, or no kind at all (a damaged job file).
    EXPECT_EQ(RestoredKind(1, lift, MachineLift), -1);
    // Numbers outside 0 to 3 must be turned down before they could serve as an index into Enabled.
    for (int16_t bad : {int16_t(-1), int16_t(4), int16_t(-32768)})
        EXPECT_EQ(RestoredKind(bad, lift, MachineLift), -1);
    // The manual calculation follows its own screen's choice.
    const MoveOptions manual = MoveOptionsFor(2, MachineManualCalc, 2);
    // Kind 2 is on offer here and still gives -1, because the construction is the manual
    // calculation.
    EXPECT_EQ(RestoredKind(2, manual, MachineManualCalc), -1);
    EXPECT_EQ(RestoredKind(0, manual, MachineManualCalc), 0);
}

} // namespace
