// The speed profile's set-up from the catalogue block, the unit switch with its two banks,
// the restore of a stored profile with its re-check, and the blocks the load refuses.
#include "ProfileFixture.h"

#include "common/InputAcceptance.h"

using namespace profiletest;

namespace {

class ProfileSetUp : public ProfileTest {};

TEST_F(ProfileSetUp, CatalogueDefaultsRequiredMarksAndUnusedCells)
{
    Job_(1, MachineLift, 2);
    DrvPtrnBlock b = Block();
    b[1].DefaultValue = -1; // cell 1 not used, though marked required
    b[9].Required = 0;
    ASSERT_TRUE(Load(b));
    EXPECT_EQ(Text(0), QStringLiteral("1"));
    EXPECT_EQ(Text(6), QStringLiteral("60"));
    EXPECT_EQ(Text(1), QString());
    EXPECT_FALSE(p.Cells[1].Enabled);
    // Its label keeps the required colour of its record, but a cell that can't be entered
    // never holds up OK.
    EXPECT_TRUE(p.Cells[1].LabelRequired);
    EXPECT_FALSE(Yellow(1));
    EXPECT_TRUE(Yellow(0));
    EXPECT_FALSE(Yellow(9));
    EXPECT_FALSE(p.Cells[9].LabelRequired);
    EXPECT_EQ(p.CellReqMask, 0x6767 & ~(1 << 9) & ~(1 << 1));
    EXPECT_EQ(p.SpeedBank1, (std::array<QString, 4>{"1800", "0", "1800", "0"}));
    // The second steps default to 0: absent, their cells in the window colour.
    EXPECT_EQ(p.AbsentStepMask, 2 | 8);
    EXPECT_EQ(p.CellInMask, 0);
    EXPECT_EQ(p.SpeedHeading(), QStringLiteral("Speed[Hz]"));
}

// The carrier car, feed roll, main axis drive, conveyor and chain have no reverse part
// unless they run on the inclined plane.
TEST_F(ProfileSetUp, InverterReversePartOnlyOnTheInclinedPlane)
{
    for (int16_t machine : {MachineCarrierCar, MachineFeedRoll, MachineMainAxis, MachineConveyor, MachineChain}) {
        SCOPED_TRACE(machine);
        for (int16_t kind : {1, 2}) {
            Job_(1, machine, kind);
            ASSERT_TRUE(Load(Block()));
            for (int c = 8; c < 16; ++c) {
                EXPECT_EQ(Text(c), QString()) << c;
                EXPECT_FALSE(p.Cells[size_t(c)].Enabled) << c;
                EXPECT_FALSE(p.Cells[size_t(c)].LabelRequired) << c;
                EXPECT_FALSE(Yellow(c)) << c;
            }
            EXPECT_EQ(p.CellReqMask, 0x67);
            EXPECT_EQ(uint32_t(p.CellInMask), 0xFFFFFF00u);
            EXPECT_EQ(p.SpeedBank1[2], QString());
        }
        Job_(1, machine, 3);
        ASSERT_TRUE(Load(Block()));
        EXPECT_EQ(Text(8), QStringLiteral("1"));
        EXPECT_TRUE(Yellow(13));
        EXPECT_EQ(p.CellReqMask, 0x6767);
        // Whatever the pattern, the reverse speeds have no r/min texts.
        EXPECT_EQ(p.SpeedBank1[2], QString());
    }
}

TEST_F(ProfileSetUp, ForwardDefaultZeroMarksTheForwardPartAbsent)
{
    Job_(1, MachineLift, 2);
    DrvPtrnBlock b = Block();
    b[0].DefaultValue = 0;
    b[4].DefaultValue = 1;
    ASSERT_TRUE(Load(b));
    for (int c : {0, 1, 2, 6}) {
        EXPECT_FALSE(Yellow(c)) << c;
        EXPECT_TRUE(Bit(p.CellReqMask, c)) << c;
    }
    EXPECT_TRUE(Yellow(5));
    EXPECT_EQ(p.AbsentStepMask & 1, 1);
    // The unit switch leaves cells 6 and 7 as they are.
    p.UnitSwap(1);
    EXPECT_EQ(Text(6), QStringLiteral("60"));
    EXPECT_EQ(Text(7), QStringLiteral("0"));
    EXPECT_EQ(Text(14), QStringLiteral("1800"));

    // Cells 0 and 4 both 0: the whole forward part counts as entered.
    b[4].DefaultValue = 0;
    Job_(1, MachineLift, 2);
    ASSERT_TRUE(Load(b));
    EXPECT_FALSE(Yellow(5));
    EXPECT_EQ(p.CellInMask & 0xFF, 0xFF);
}

TEST_F(ProfileSetUp, InverterUnitSwitchKeepsEachUnitsTextsAndEnteredBits)
{
    Job_(1, MachineLift, 2);
    ASSERT_TRUE(Load(Block()));
    ASSERT_EQ(Enter(6, QStringLiteral("50")), CellOutcome::Accepted);
    EXPECT_TRUE(Bit(p.CellInMask, 6));
    p.UnitSwap(1);
    EXPECT_EQ(Text(6), QStringLiteral("1800"));
    EXPECT_FALSE(Bit(p.CellInMask, 6));
    EXPECT_TRUE(Yellow(6));
    EXPECT_EQ(p.SpeedHeading(), QStringLiteral("Speed[r/min]"));
    // The r/min cell has the range of its own record.
    EXPECT_EQ(p.CellRange(6).InputMax, 7200.0f);
    p.UnitSwap(0);
    EXPECT_EQ(Text(6), QStringLiteral("50"));
    EXPECT_TRUE(Bit(p.CellInMask, 6));
    EXPECT_FALSE(Yellow(6));
    EXPECT_EQ(p.SpeedHeading(), QStringLiteral("Speed[Hz]"));
}

TEST_F(ProfileSetUp, ServoFirstSwitchToRpmShowsZerosNotEnteredAndTheMotorsRange)
{
    Job_(2, MachineBallScrew, 1);
    ASSERT_TRUE(Load(Block(true), 4500));
    EXPECT_EQ(p.SpeedHeading(), QStringLiteral("Speed [mm/s]"));
    ASSERT_EQ(Enter(6, QStringLiteral("100")), CellOutcome::Accepted);
    p.UnitSwap(1);
    for (int c : {6, 7, 14, 15})
        EXPECT_EQ(Text(c), QStringLiteral("0")) << c;
    EXPECT_TRUE(Yellow(6));
    EXPECT_FALSE(Bit(p.CellInMask, 6));
    EXPECT_FALSE(Yellow(7));
    EXPECT_EQ(p.FocusCell(6), QStringLiteral("V1 Input range of Constant velocity revolving speed 1 : 0 - 4500"));
    EXPECT_EQ(CurrentInputRange().InputMax, 4500.0f);
    EXPECT_EQ(p.FocusCell(2), QStringLiteral("3. Input range of Deceleration time 1 : 0 - 9999"));
    p.UnitSwap(0);
    EXPECT_EQ(p.SpeedHeading(), QStringLiteral("Speed[mm/s]"));
    EXPECT_EQ(Text(6), QStringLiteral("100"));
    EXPECT_TRUE(Bit(p.CellInMask, 6));
}

TEST_F(ProfileSetUp, ServoManualCalculationOpensInRpmWithItsSpeeds)
{
    Job_(2, MachineManualCalc, 2);
    JobInputRec& in = Job().Input;
    in.MachineData[5] = 1200;
    in.MachineData[6] = 600;
    in.MachineData[7] = 1000;
    in.MachineData[8] = 0;
    ASSERT_TRUE(Load(Block(true)));
    EXPECT_EQ(p.ProfileUnit, 1);
    EXPECT_EQ(p.SpeedHeading(), QStringLiteral("Speed[r/min]"));
    EXPECT_EQ(Text(6), QStringLiteral("1200"));
    EXPECT_EQ(Text(7), QStringLiteral("600"));
    EXPECT_EQ(Text(14), QStringLiteral("1000"));
    EXPECT_EQ(Text(15), QStringLiteral("0"));
    // A non-zero N2 makes cell 7 required and not entered; N4 = 0 leaves cell 15 alone.
    EXPECT_TRUE(Yellow(7));
    EXPECT_TRUE(Bit(p.CellReqMask, 7));
    EXPECT_FALSE(Bit(p.CellReqMask, 15));
    // The first switch to mm/s shows the catalogue's defaults; cell 7 only swaps with a
    // second step (cell 4 holds 0 here).
    p.UnitSwap(0);
    EXPECT_EQ(Text(6), QStringLiteral("100"));
    EXPECT_EQ(Text(14), QStringLiteral("100"));
    EXPECT_EQ(Text(7), QStringLiteral("600"));
}

// ---- Restore and re-check --------------------------------------------------------------

TEST_F(ProfileSetUp, InverterRestoreInRpmSwitchesUnitBeforeTheStoredValues)
{
    Job_(1, MachineLift, 2);
    JobState& job = Job();
    job.InputDoneFlags = DoneSpeedProfile;
    JobInputRec& in = job.Input;
    in.SpeedUnit = 1;
    in.DrvPtrnVal = {2, 4, 2, 0, 0, 20, 1500, 0, 2, 4, 2, 0, 0, 20, 1200, 0};
    in.DrvPtrnInMask = 0x6767;
    ASSERT_TRUE(Load(Block()));
    EXPECT_EQ(p.ProfileUnit, 1);
    EXPECT_EQ(Text(6), QStringLiteral("1500"));
    EXPECT_EQ(Text(14), QStringLiteral("1200"));
    EXPECT_EQ(Text(0), QStringLiteral("2"));
    EXPECT_FALSE(Yellow(6));
    EXPECT_FALSE(Yellow(5));
    EXPECT_EQ(p.CellInMask, 0x6767);
    // The bank of the unit left holds the catalogue's Hz texts.
    EXPECT_EQ(p.SpeedBank0[0], QStringLiteral("60"));
    EXPECT_EQ(p.AbsentStepMask, 2 | 8);
}

TEST_F(ProfileSetUp, ReversePartNewOnTheInclinedPlaneMustBeConfirmed)
{
    // Stored as a horizontal carrier car (no reverse part), now on the inclined plane.
    Job_(1, MachineCarrierCar, 3);
    JobState& job = Job();
    job.InputDoneFlags = DoneSpeedProfile;
    job.Input.DrvPtrnVal = {1, 5, 1, 0, 0, 10, 60, 0, -1, -1, -1, -1, -1, -1, -1, -1};
    job.Input.DrvPtrnInMask = static_cast<int32_t>(0xFFFFFFFFu);
    ASSERT_TRUE(Load(Block()));
    EXPECT_EQ(Text(8), QStringLiteral("1"));
    EXPECT_EQ(Text(14), QStringLiteral("60"));
    for (int c = 8; c < 16; ++c) {
        EXPECT_FALSE(Bit(p.CellInMask, c)) << c;
        EXPECT_EQ(Yellow(c), Bit(p.CellReqMask, c)) << c;
    }
    EXPECT_EQ(p.CellInMask & 0xFF, 0xFF);
}

TEST_F(ProfileSetUp, RecheckFlagsRestoredValuesOutsideTheCurrentRanges)
{
    Job_(1, MachineLift, 2);
    JobState& job = Job();
    job.InputDoneFlags = DoneSpeedProfile;
    // Cell 1 (required) and cell 11 (not required) beyond the new series' limits.
    job.Input.DrvPtrnVal = {1, 12000, 1, 0, 0, 20, 60, 0, 1, 5, 1, 9999.5f, 1, 20, 60, 0};
    job.Input.DrvPtrnInMask = 0xFFFF;
    DrvPtrnBlock b = Block();
    b[11].MaxValue = 9999;
    ASSERT_TRUE(Load(b));
    EXPECT_EQ(Text(1), QStringLiteral("12000"));
    EXPECT_TRUE(Yellow(1));
    EXPECT_FALSE(Bit(p.CellInMask, 1));
    EXPECT_TRUE(Yellow(11));
    EXPECT_TRUE(p.Cells[11].LabelRequired);
    EXPECT_FALSE(Bit(p.CellInMask, 11));
    // A refused cell that is not required does not hold up OK.
    EXPECT_FALSE(Bit(p.CellReqMask, 11));
    EXPECT_EQ(p.CellInMask, 0xFFFF & ~(1 << 1) & ~(1 << 11));
    EXPECT_FALSE(Yellow(0));
}

TEST_F(ProfileSetUp, ServoRpmRecheckUsesTheMotorsMaximumSpeed)
{
    Job_(2, MachineTable, 1);
    JobState& job = Job();
    job.InputDoneFlags = DoneSpeedProfile;
    job.Input.SpeedUnit = 1;
    job.Input.DrvPtrnVal = {0.1f, 0.5f, 0.1f, 0, 0, 1.5f, 3500, 0, 0.1f, 0.5f, 0.1f, 0, 0, 1.5f, 2000, 0};
    job.Input.DrvPtrnInMask = 0xFFFF;
    ASSERT_TRUE(Load(Block(true), 3000));
    EXPECT_TRUE(Yellow(6));
    EXPECT_FALSE(Bit(p.CellInMask, 6));
    EXPECT_FALSE(Yellow(14));
    EXPECT_TRUE(Bit(p.CellInMask, 14));
}

TEST_F(ProfileSetUp, DamagedStoredUnitKeepsTheUnitTheScreenOpenedWith)
{
    for (int16_t unit : {int16_t(-1), int16_t(2), int16_t(300)}) {
        Job_(2, MachineManualCalc, 2);
        Job().InputDoneFlags = DoneSpeedProfile;
        Job().Input.SpeedUnit = unit;
        Job().Input.DrvPtrnVal.fill(0.5f);
        ASSERT_TRUE(Load(Block(true)));
        EXPECT_EQ(p.ProfileUnit, 1) << unit;
        Job_(1, MachineLift, 2);
        ASSERT_TRUE(Load(Block()));
        EXPECT_EQ(p.ProfileUnit, 0) << unit;
    }
}

// ---- Blocks the load refuses ------------------------------------------------------------

TEST_F(ProfileSetUp, ConstraintModeText)
{
    Job_(1, MachineLift, 2);
    const struct {
        QByteArray text;
        bool ok;
        int16_t mode;
    } cases[] = {{"", true, 0}, {"1", true, 1}, {"2 ", true, 2}, {QByteArray("2\0", 2), true, 2}, {"7", true, 7},
                 {"12", true, 12}, {"123", false, 0}, {"x", false, 0}, {"1a", false, 0}, {"-", false, 0}};
    for (const auto& c : cases) {
        DrvPtrnBlock b = Block();
        b[0].ModeText = c.text;
        EXPECT_EQ(Load(b), c.ok) << c.text.toStdString();
        if (c.ok) {
            EXPECT_EQ(p.ConstraintMode, c.mode) << c.text.toStdString();
        } else {
            EXPECT_TRUE(loadError.endsWith(QStringLiteral("DrvPtrn.ldd\r\nThe constraint mode of the series' speed "
                                                          "profile is not a number. ")))
                << loadError.toStdString();
        }
    }
}

} // namespace
