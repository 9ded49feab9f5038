// The servo readouts worked by hand: motor speeds, moved distances and movement angles for
// the constructions' driving diameters and gear ratios, the manual calculation, the zero
// divisors; and the maximum motor speed from the servo motor catalogue.
#include <gtest/gtest.h>

#include "common/NumberText.h"
#include "job/JobState.h"
#include "pattern/ServoReadouts.h"
#include "sizing/CatalogMotor.h"

namespace {

using Cells = std::array<QString, 16>;

// Forward cells 0-7 (times 0-5, speeds 6, 7); the reverse part empty.
Cells Forward(std::initializer_list<const char*> texts)
{
    Cells c;
    int i = 0;
    for (const char* t : texts)
        c[size_t(i++)] = QString::fromLatin1(t);
    return c;
}

JobInputRec Machine(int16_t type, float d0, float ratio = 1)
{
    JobInputRec in;
    in.DriveKind = 2;
    in.MachineType = type;
    in.MachineData[0] = d0;
    in.GearRatioMode = true;
    in.GearData[0] = ratio;
    return in;
}

struct Shown {
    QString speed, distance, angle;
};

Shown ForwardShown(const JobInputRec& in, const Cells& cells, int16_t unit)
{
    const ServoReadouts r = ComputeServoReadouts(in, cells, unit);
    return {FormatSciNumber(r.Speed[0]), FormatSciNumber(r.Distance[0]), FormatSciNumber(r.Angle[0])};
}

TEST(ServoReadouts, WorkedByHand)
{
    const Cells ramp = Forward({"0.1", "1", "0.1", "0.5", "0.1", "3", "100", "50"});
    // Ball screw, lead 10, R 1: 100 mm/s is 600 r/min. Distance 1 x 100 + 0.1 x 50 + 0.1 x 75
    // + 0.5 x 50 + 0.1 x 25 = 140. Angle: the same area in r/min x 360 / 60.
    Shown s = ForwardShown(Machine(MachineBallScrew, 10), ramp, 0);
    EXPECT_EQ(s.speed, QStringLiteral("6.00E+2"));
    EXPECT_EQ(s.distance, QStringLiteral("1.40E+2"));
    EXPECT_EQ(s.angle, QStringLiteral("5.04E+3"));

    // Table, D 100: 100 x 3.14159 mm/s is 60 r/min.
    Cells table = ramp;
    table[6] = NumText(100 * 3.14159f);
    EXPECT_EQ(ForwardShown(Machine(MachineTable, 100), table, 0).speed, QStringLiteral("6.00E+1"));

    // A gear ratio 1 / 10: ten times the motor speed.
    JobInputRec geared = Machine(MachineBallScrew, 10);
    geared.GearRatioMode = false;
    geared.GearData[1] = 1;
    geared.GearData[2] = 10;
    EXPECT_EQ(ForwardShown(geared, ramp, 0).speed, QStringLiteral("6.00E+3"));

    // The same times in r/min, N1 600 and N2 300: the forward angle
    // (0.1 x 300 + 600 + 0.1 x 450 + 0.5 x 300 + 0.1 x 150) / 60 x 360 = 5040 degrees.
    const Cells rpm = Forward({"0.1", "1", "0.1", "0.5", "0.1", "3", "600", "300"});
    s = ForwardShown(Machine(MachineBallScrew, 10), rpm, 1);
    EXPECT_EQ(s.speed, QStringLiteral("6.00E+2"));
    EXPECT_EQ(s.angle, QStringLiteral("5.04E+3"));
    EXPECT_EQ(s.distance, QStringLiteral("1.40E+2"));
}

TEST(ServoReadouts, DrivingDiameterByConstruction)
{
    JobInputRec rack = Machine(MachineRackPinion, 40);
    rack.MachineData[1] = 2;  // module
    rack.MachineData[2] = 30; // teeth
    EXPECT_EQ(DrivingDiameter(rack), 40.0f);
    rack.InputOption = 1;
    EXPECT_EQ(DrivingDiameter(rack), 60.0f);

    JobInputRec chain = Machine(MachineChain, 50);
    chain.InputOption = 1;
    chain.MaterialIndex[0] = 2; // "#40", pitch 12.7
    chain.MachineData[1] = 20;
    EXPECT_NEAR(DrivingDiameter(chain), 20 * 12.7 / 3.14159, 1e-4);
    chain.MaterialIndex[0] = 99;
    EXPECT_EQ(DrivingDiameter(chain), 0.0f);

    JobInputRec conveyor = Machine(MachineConveyor, 1);
    conveyor.MachineData[5] = 120;
    EXPECT_EQ(DrivingDiameter(conveyor), 120.0f);
    EXPECT_EQ(DrivingDiameter(Machine(MachineManualCalc, 7)), 0.0f);

    // A rack-and-pinion of module x teeth 60 and 100 mm/s, R 1.
    const Cells c = Forward({"0.1", "1", "0.1", "0", "0", "2", "100", "0"});
    rack.MachineData[0] = 0;
    EXPECT_NEAR(ComputeServoReadouts(rack, c, 0).Speed[0], 100 * 60 / (60 * 3.14159), 1e-3);
}

TEST(ServoReadouts, ManualCalculation)
{
    JobInputRec in = Machine(MachineManualCalc, 0);
    in.MachineData[5] = 1500;
    in.MachineData[7] = 900;
    Cells c = Forward({"0.1", "1", "0.1", "0", "0", "2", "2000", "0"});
    c[8] = QStringLiteral("0.1");
    c[9] = QStringLiteral("1");
    c[14] = QStringLiteral("1000");
    // In r/min: the cells' speeds; no distance.
    ServoReadouts r = ComputeServoReadouts(in, c, 1);
    EXPECT_EQ(r.Speed[0], 2000.0f);
    EXPECT_EQ(r.Speed[1], 1000.0f);
    EXPECT_EQ(FormatSciNumber(r.Distance[0]), QStringLiteral("0"));
    EXPECT_EQ(FormatSciNumber(r.Distance[1]), QStringLiteral("0"));
    EXPECT_NEAR(r.Angle[0], (0.1 * 1000 + 2000 + 0.1 * 1000) / 60 * 360, 0.1);
    // In mm/s: the manual calculation's N1 and N3, unless the cell holds 0.
    r = ComputeServoReadouts(in, c, 0);
    EXPECT_EQ(r.Speed[0], 1500.0f);
    EXPECT_EQ(r.Speed[1], 900.0f);
    EXPECT_NEAR(r.Distance[0], 1 * 2000 + 0.1 * 1000 + 0.1 * 1000, 1e-3);
    c[6] = QStringLiteral("0");
    EXPECT_EQ(FormatSciNumber(ComputeServoReadouts(in, c, 0).Speed[0]), QStringLiteral("0"));
}

TEST(ServoReadouts, ZerosEmptyCellsAndZeroDivisors)
{
    // All speeds 0: "0" in all six places.
    Cells zero = Forward({"0.1", "1", "0.1", "0.5", "0.1", "3", "0", "0"});
    for (int i = 8; i < 16; ++i)
        zero[size_t(i)] = QStringLiteral("0");
    const ServoReadouts r0 = ComputeServoReadouts(Machine(MachineTable, 100), zero, 0);
    for (float v : {r0.Speed[0], r0.Speed[1], r0.Distance[0], r0.Distance[1], r0.Angle[0], r0.Angle[1]})
        EXPECT_EQ(FormatSciNumber(v), QStringLiteral("0"));

    // Empty cells (a series that does not use them) read as 0.
    const Cells sparse = Forward({"0.1", "", "0.1", "", "", "", "100", ""});
    const ServoReadouts rs = ComputeServoReadouts(Machine(MachineBallScrew, 10), sparse, 0);
    EXPECT_EQ(rs.Speed[0], 600.0f);
    EXPECT_NEAR(rs.Distance[0], 0.1 * 50 + 0.1 * 50, 1e-4);

    // A zero lead, diameter or gear ratio: the conversions show 0; the distance in mm/s needs none.
    const Cells c = Forward({"0.1", "1", "0.1", "0", "0", "2", "100", "0"});
    for (const JobInputRec& in : {Machine(MachineBallScrew, 0), Machine(MachineTable, 0), Machine(MachineTable, 100, 0)}) {
        const ServoReadouts r = ComputeServoReadouts(in, c, 0);
        EXPECT_EQ(FormatSciNumber(r.Speed[0]), QStringLiteral("0"));
        EXPECT_EQ(FormatSciNumber(r.Angle[0]), QStringLiteral("0"));
        EXPECT_NEAR(r.Distance[0], 110, 1e-4);
    }
    JobInputRec noDenominator = Machine(MachineTable, 100);
    noDenominator.GearRatioMode = false;
    noDenominator.GearData[1] = 5;
    noDenominator.GearData[2] = 0;
    EXPECT_EQ(TotalGearRatio(noDenominator), 0.0f);
    EXPECT_EQ(ComputeServoReadouts(noDenominator, c, 0).Speed[0], 0.0f);
    // In r/min a zero lead moves nothing.
    const Cells rpm = Forward({"0.1", "1", "0.1", "0", "0", "2", "600", "0"});
    EXPECT_EQ(FormatSciNumber(ComputeServoReadouts(Machine(MachineBallScrew, 0), rpm, 1).Distance[0]),
              QStringLiteral("0"));
}

ServoMotorRec Motor(const char* series, float kw, float maxSpeed, std::initializer_list<const char*> amps)
{
    ServoMotorRec r;
    r.MotorSer = QString::fromLatin1(series);
    r.MotorData[0] = kw;
    r.MotorData[8] = maxSpeed;
    int k = 0;
    for (const char* a : amps) {
        r.AmpList[size_t(2 * k)] = QString::fromLatin1(a);
        r.AmpList[size_t(2 * k + 1)] = QStringLiteral("AMP");
        ++k;
    }
    return r;
}

TEST(ServoReadouts, MaximumMotorSpeed)
{
    const std::vector<ServoMotorRec> recs = {
        Motor("SM", 0.4f, 3000, {"Tern"}),
        Motor("SM", 0.4f, 5000, {"Other", "Tern"}),
        Motor("SM", 0.75f, 4500, {"Tern"}),
        Motor("sm", 0.4f, 9000, {"Tern"}),          // another letter case: another series
        Motor("SM", 0.4f, 8000, {"", "Tern"}),      // the list ends at its first empty entry
        Motor("SM", 0.2f, 2500, {"Egret(Net)"}),
        Motor("SM", 0.2f, 7000, {"Egret"}),
    };
    EXPECT_EQ(MaxMotorSpeed(recs, QStringLiteral("SM"), QStringLiteral("Tern"), -1), 5000.0f);
    // A capacity: the first record in file order with exactly that capacity.
    EXPECT_EQ(MaxMotorSpeed(recs, QStringLiteral("SM"), QStringLiteral("Tern"), 0.4f), 3000.0f);
    EXPECT_EQ(MaxMotorSpeed(recs, QStringLiteral("SM"), QStringLiteral("Tern"), 1.5f), 0.0f);
    EXPECT_EQ(MaxMotorSpeed(recs, QStringLiteral("SM "), QStringLiteral("Tern"), 0.75f), 4500.0f);
    EXPECT_EQ(MaxMotorSpeed(recs, QStringLiteral("Sm"), QStringLiteral("Tern"), -1), 0.0f);
    // A series with an entry name matches only its full identifier.
    EXPECT_EQ(MaxMotorSpeed(recs, QStringLiteral("SM"), AmplifierId(QStringLiteral("Egret"), QStringLiteral("Net")), -1),
              2500.0f);
    EXPECT_EQ(MaxMotorSpeed(recs, QStringLiteral("SM"), AmplifierId(QStringLiteral("Egret"), QString()), -1), 7000.0f);
}

} // namespace
