// What the details-of-result page shows, worked out from the job alone: the result lines of
// both drives, the section headings by drive and operation pattern, the required power in at
// most three digits, and the pattern cells with their "-" rules.
#include "DtResultFixture.h"

#include "report/DtResultContent.h"

using namespace dtresulttest;

namespace {

// Turns hand-filled jobs into the details page's content with MakeDtResultContent and compares the
// returned fields, with no screen or printer involved. FillInverterJob and FillServoJob supply
// whole jobs for the result lines and pattern cells, while the heading and power tests start from
// a default JobState and set just the fields that matter to them. The content is built from the
// job at the moment of the call, so a test that changes a job calls MakeDtResultContent again
// before it checks anything.
TEST(DtResultContentTest, ResultLinesOfBothDrives)
{
    JobState inv;
    FillInverterJob(inv);
    DtResultContent c = MakeDtResultContent(inv);
    EXPECT_EQ(c.Caption, QStringLiteral("Korvane Dravix - Ddetails of selection result - LINE-7.kvr"));
    EXPECT_EQ(c.Model, (std::array<QString, 4>{"Inverter type :", "Braking unit type :", "Braking resistor type :",
                                               "Applied motor type :"}));
    // The suffixes come from the fixture's numbers: DriveKw 0.75 gives "(0.75kW)" and BrakeResQty
    // 2 gives "(2Q'ty)".
    EXPECT_EQ(c.Result, (std::array<QString, 4>{"KV-A2-0.75(0.75kW)", "-", "BR-200(2Q'ty)", "IM4-0.75(0.75kW)"}));
    EXPECT_EQ(c.Sub[0], QStringLiteral("1.Selection result (Inverter)"));
    EXPECT_EQ(c.Sub[1], QStringLiteral("2. Machine specification (Carrier car)"));
    EXPECT_TRUE(c.FourthLine);
    EXPECT_TRUE(c.ShowPower);
    EXPECT_EQ(c.SpeedMarks, (std::array<QString, 4>{"N1", "N2", "N3", "N4"}));

    // The servo page has no braking unit line, so the motor moves up to index 1 and index 3 stays
    // empty, which goes with FourthLine being false.
    JobState srv;
    FillServoJob(srv);
    c = MakeDtResultContent(srv);
    EXPECT_EQ(c.Model, (std::array<QString, 4>{"Amplifier type :", "Servo motor type :", "Braking resistor type :", ""}));
    EXPECT_EQ(c.Result, (std::array<QString, 4>{"SA-10(0.1kW)", "SM-10(0.1kW)", "-", ""}));
    EXPECT_EQ(c.Sub[0], QStringLiteral("1.Selection result (Servo system)"));
    EXPECT_EQ(c.Sub[1], QStringLiteral("2. Machine specification (Ball screw feeder)"));
    EXPECT_FALSE(c.FourthLine);
    EXPECT_FALSE(c.ShowPower);
    EXPECT_EQ(c.SpeedMarks, (std::array<QString, 4>{"V1", "V2", "V3", "V4"}));

    // A type stored as "-" is a type; a servo braking resistor shows no quantity.
    inv.Result.BrakeUnitType = QStringLiteral("-");
    // A type of spaces counts as missing: the line becomes a bare "-", and the "(0.75kW)" suffix
    // goes too although DriveKw is still 0.75.
    inv.Result.DriveType = QStringLiteral("  ");
    srv.Result.BrakeResType = QStringLiteral(" BR-1 ");
    srv.Result.BrakeResQty = 3;
    // The fixture sets no braking unit quantity, yet the suffix appears with 0 because the stored
    // "-" is treated like a type name.
    EXPECT_EQ(MakeDtResultContent(inv).Result[1], QStringLiteral("-(0Q'ty)"));
    EXPECT_EQ(MakeDtResultContent(inv).Result[0], QStringLiteral("-"));
    EXPECT_EQ(MakeDtResultContent(srv).Result[2], QStringLiteral("BR-1"));
}

TEST(DtResultContentTest, PatternHeadingsByDriveAndPattern)
{
    // For the servo, One-cycle is the one valid pattern with an English heading and no CJK flag.
    // Kinds outside 0 to 3, tried here as 4 and -1, give an empty heading and leave the flag
    // false.
    const struct {
        int16_t drive, kind;
        const char* heading;
        bool cjk;
    } cases[] = {
        {1, 0, "3. Operation pattern (Continuous)", false},
        {1, 1, "3. Operation pattern (One-cycle)", false},
        {1, 2, "3. Operation pattern (Vertical motion)", false},
        {1, 3, "3. Operation pattern (Inclination)", false},
        {1, 4, "", false},
        {2, 0, "３．運転パターン(連続)", true},
        {2, 1, "3. Operation pattern (One-cycle)", false},
        {2, 2, "３．運転パターン(昇降)", true},
        {2, 3, "３．運転パターン(傾斜)", true},
        {2, -1, "", false},
    };
    for (const auto& k : cases) {
        JobState job;
        job.Input.DriveKind = k.drive;
        job.Input.MovePtrnKind = k.kind;
        const DtResultContent c = MakeDtResultContent(job);
        EXPECT_EQ(c.Sub[2], QString::fromUtf8(k.heading)) << k.drive << " " << k.kind;
        EXPECT_EQ(c.CjkPatternHeading, k.cjk) << k.drive << " " << k.kind;
    }

    // The manual calculation keeps its table empty but names the construction; a construction
    // outside the names names none.
    JobState job;
    job.Input.MachineType = MachineManualCalc;
    EXPECT_FALSE(MakeDtResultContent(job).MachineTable);
    EXPECT_EQ(MakeDtResultContent(job).Sub[1], QStringLiteral("2. Machine specification (Manual calculation)"));
    job.Input.MachineType = 12;
    // An unknown construction still counts as having a machine table; of the two tried here, just
    // the manual calculation clears the flag.
    EXPECT_TRUE(MakeDtResultContent(job).MachineTable);
    EXPECT_EQ(MakeDtResultContent(job).Sub[1], QStringLiteral("2. Machine specification ()"));
}

TEST(DtResultContentTest, RequiredPowerInThreeDigits)
{
    // The limit is three significant digits, not three decimals: 1234.5 becomes 1230, 0.01234
    // keeps 0.0123 and 99.96 rounds up to 100. The float 12.35f lies slightly above 12.35, so it
    // rounds to 12.4. A value of -1 gives " -" with a leading space, unlike the plain "-" of the
    // pattern cells.
    const struct {
        float power;
        const char* shown;
    } cases[] = {{0, "0"},        {0.5f, "0.5"},  {12.3456f, "12.3"},   {12.35f, "12.4"}, {1234.5f, "1230"},
                 {99.96f, "100"}, {0.01234f, "0.0123"}, {-1, " -"}};
    for (const auto& k : cases) {
        JobState job;
        // Index 2 is the required power for an inverter; the servo fixture keeps its regenerative
        // power in the same slot, so the drive kind must be set.
        job.Input.DriveKind = 1;
        job.Result.ResultValue[2] = k.power;
        EXPECT_EQ(MakeDtResultContent(job).Power, QString::fromLatin1(k.shown)) << k.power;
    }
}

TEST(DtResultContentTest, PatternCells)
{
    JobState job;
    FillInverterJob(job);
    job.Input.DrvPtrnUnit[3] = QString();
    DtResultContent c = MakeDtResultContent(job);
    // The fixture stores (i + 1) / 10 in cell i, so cell 0 reads 0.1 and cell 6 reads 0.7; cells
    // 6, 7, 14 and 15 carry r/min.
    EXPECT_EQ(c.DrvValue[0], QStringLiteral("0.1"));
    EXPECT_EQ(c.DrvUnit[0], QStringLiteral("s"));
    EXPECT_EQ(c.DrvValue[6], QStringLiteral("0.7"));
    EXPECT_EQ(c.DrvUnit[6], QStringLiteral("r/min"));
    // A cell of -1 shows "-" even with its unit; a value without a unit shows "-" as its unit.
    EXPECT_EQ(c.DrvValue[9], QStringLiteral("-"));
    EXPECT_EQ(c.DrvUnit[9], QStringLiteral("s"));
    EXPECT_EQ(c.DrvValue[3], QStringLiteral("0.4"));
    EXPECT_EQ(c.DrvUnit[3], QStringLiteral("-"));

    // Continuous running, the fan and the pump: every cell "-".
    for (auto change : {+[](JobState& j) { j.Input.MovePtrnKind = 0; },
                        +[](JobState& j) { j.Input.MachineType = MachineFan; },
                        +[](JobState& j) { j.Input.MachineType = MachinePump; }}) {
        // Each change works on its own copy, so the three conditions are tested separately against
        // a job whose cells otherwise show values.
        JobState j = job;
        change(j);
        c = MakeDtResultContent(j);
        // Units are blanked as well here, unlike cell 9 above, which kept its "s" beside the "-".
        for (size_t i = 0; i < 16; ++i) {
            EXPECT_EQ(c.DrvValue[i], QStringLiteral("-")) << i;
            EXPECT_EQ(c.DrvUnit[i], QStringLiteral("-")) << i;
        }
    }
}

} // namespace
