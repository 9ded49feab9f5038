#include <gtest/gtest.h>

#include <cmath>

#include "KinematicsTestJob.h"
#include "job/JobState.h"
#include "sizing/CalcVars.h"
#include "sizing/Kinematics.h"

namespace {

struct SpeedCase {
    const char* name;
    int drive;
    int machine;
    int kind;        // MovePtrnKind
    int speedUnit;
    int contUnit;
    float contSpeed;
    float v[4];      // V1..V4
    float d;         // conversion length
    float gear;      // CalcGear
    float n[4];      // expected N1..N4
    float nmax;
};

class KinematicsMotorSpeeds : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(KinematicsMotorSpeeds, ConvertsAndPicksHighest)
{
    const SpeedCase& c = GetParam();
    JobState job = InverterJob(c.machine, {}, c.kind);
    job.Input.DriveKind = static_cast<int16_t>(c.drive);
    job.Input.SpeedUnit = static_cast<int16_t>(c.speedUnit);
    job.Input.ContSpeedUnit = static_cast<int16_t>(c.contUnit);
    job.Input.ContSpeed = c.contSpeed;
    Profile p;
    p.v1 = c.v[0];
    p.v2 = c.v[1];
    p.v3 = c.v[2];
    p.v4 = c.v[3];
    SetProfile(job, p);
    CalcVars cv;
    BeginCalculationRun(job, cv);
    cv.CalcGear = c.gear;
    const std::optional<float> nmax = CalcMotorSpeeds(job, cv, c.d);
    ASSERT_TRUE(nmax.has_value());
    EXPECT_TRUE(NearRel(*nmax, c.nmax));
    const float stored[4] = {job.Result.SpeedN1, job.Result.SpeedN2, job.Result.SpeedN3,
                             job.Result.SpeedN4};
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(NearRel(cv.CalcSpeedN[k], c.n[k])) << "N" << k + 1;
        EXPECT_EQ(stored[k], cv.CalcSpeedN[k]) << "SpeedN" << k + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KinematicsMotorSpeeds,
    ::testing::Values(
        // Continuous running at 50 Hz with 4 poles: 1500 everywhere (the profile is ignored).
        SpeedCase{"ContHz", 1, 0, 0, 0, 0, 50, {10, 20, 30, 40}, 0, 1, {1500, 1500, 1500, 1500}, 1500},
        SpeedCase{"ContRpm", 1, 0, 0, 0, 1, 1750, {0, 0, 0, 0}, 0, 1, {1750, 1750, 1750, 1750}, 1750},
        SpeedCase{"ProfileHz", 1, 0, 1, 0, 0, 0, {50, 25, 60, 0}, 0, 1, {1500, 750, 1800, 0}, 1800},
        // Ties resolve to the equal value.
        SpeedCase{"ProfileRpmTie", 1, 0, 1, 1, 0, 0, {1000, 1000, 0, 0}, 0, 1, {1000, 1000, 0, 0}, 1000},
        SpeedCase{"ProfileRpmLast", 1, 0, 1, 1, 0, 0, {100, 200, 300, 400}, 0, 1, {100, 200, 300, 400}, 400},
        // Servo line speeds: V x 60 / (D x pi) / i, and the ball screw through its lead.
        SpeedCase{"ServoMmPerS", 2, 9, 1, 0, 0, 0, {100, 0, 0, 0}, 100, 0.1f, {190.986084f, 0, 0, 0}, 190.986084f},
        SpeedCase{"ServoBallScrew", 2, 7, 1, 0, 0, 0, {200, 100, 0, 0}, 10, 1, {1200, 600, 0, 0}, 1200},
        // Speeds typed in r/min need no conversion length.
        SpeedCase{"ServoRpmNoLength", 2, 9, 1, 1, 0, 0, {3000, 0, 2000, 0}, 0, 0, {3000, 0, 2000, 0}, 3000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KinematicsMotorSpeedsNotComputed, ZeroDivisorsGiveNoSpeed)
{
    struct Case {
        const char* name;
        int drive, machine, kind, speedUnit, poles;
        float d, gear;
    };
    const Case cases[] = {
        {"PolesZeroHz", 1, 0, 1, 0, 0, 0, 1},
        {"PolesZeroContinuous", 1, 0, 0, 0, 0, 0, 1},
        {"ServoLengthZero", 2, 9, 1, 0, -1, 0, 0.1f},
        {"ServoLeadZero", 2, 7, 1, 0, -1, 0, 1},
        {"ServoGearZero", 2, 9, 1, 0, -1, 100, 0},
    };
    for (const Case& c : cases) {
        JobState job = InverterJob(c.machine, {}, c.kind);
        job.Input.DriveKind = static_cast<int16_t>(c.drive);
        job.Input.SpeedUnit = static_cast<int16_t>(c.speedUnit);
        job.Input.MotorPoles = static_cast<int16_t>(c.poles);
        job.Input.ContSpeed = 50;
        job.Result.SpeedN1 = 77;  // an earlier run's value must not stand
        CalcVars cv;
        BeginCalculationRun(job, cv);
        cv.CalcGear = c.gear;
        EXPECT_FALSE(CalcMotorSpeeds(job, cv, c.d).has_value()) << c.name;
        for (float n : cv.CalcSpeedN)
            EXPECT_EQ(n, 0.0f) << c.name;
        EXPECT_EQ(job.Result.SpeedN1, 0.0f) << c.name;
        EXPECT_EQ(job.Result.SpeedN4, 0.0f) << c.name;
    }
}

TEST(KinematicsConversions, FormulasAndZeroDivisors)
{
    JobState job;
    job.Input.MotorPoles = 4;
    job.Input.MachineType = MachineConveyor;
    EXPECT_EQ(*HzToMotorSpeed(job, 50), 1500.0f);
    EXPECT_EQ(*MotorSpeedToHz(job, 1500), 50.0f);
    EXPECT_TRUE(NearRel(*CalcLineSpeed(100, 1500, 0.1f), 47.1238518));
    EXPECT_TRUE(NearRel(*MotorSpeedToLineSpeed(job, 100, 1500, 0.1f), 785.397522));
    job.Input.MachineType = MachineBallScrew;
    EXPECT_EQ(*MotorSpeedToLineSpeed(job, 10, 1500, 1), 250.0f);

    CalcVars cv;
    cv.CalcGear = 0.5f;
    EXPECT_EQ(*LineSpeedToMotorSpeed(job, cv, 100, 10), 1200.0f);
    EXPECT_FALSE(LineSpeedToMotorSpeed(job, cv, 100, 0).has_value());
    cv.CalcGear = 0;
    EXPECT_FALSE(LineSpeedToMotorSpeed(job, cv, 100, 10).has_value());
    job.Input.MotorPoles = 0;
    EXPECT_FALSE(HzToMotorSpeed(job, 50).has_value());
}

TEST(KinematicsMinAccelTime, FormulaAndEqualTorques)
{
    // (JM + JL) x 2 pi N1 / ((TM - TL) x 60)
    EXPECT_TRUE(NearRel(*CalcMinAccelTime(0.01f, 0.02f, 20, 10, 1500), 0.471238494));
    EXPECT_FALSE(CalcMinAccelTime(0.01f, 0.02f, 10, 10, 1500).has_value());
}

TEST(KinematicsTravelDistance, ChangeSegmentTakesMagnitudeOfSum)
{
    // Servo in mm/s: 100 x 1/2 + 100 x 2 + |100 - 100| / 2 x 2 + (-100) x 1 + (-100) x 1/2.
    JobState job = InverterJob(MachineConveyor, {}, 1);
    job.Input.DriveKind = 2;
    job.Input.SpeedUnit = 0;
    Profile p;
    p.t1 = 1, p.t2 = 2, p.t3 = 2, p.t4 = 1, p.t5 = 1, p.v1 = 100, p.v2 = -100;
    p.t7 = p.t8 = p.t9 = p.t10 = p.t11 = p.t12 = 0;
    p.v3 = p.v4 = 0;
    SetProfile(job, p);
    CalcVars cv;
    BeginCalculationRun(job, cv);
    job.Result.MoveDistRev = 99;
    CalcTravelDistance(job, cv, 100, 0.1f);
    EXPECT_EQ(job.Result.MoveDistFwd, 100.0f);
    EXPECT_EQ(job.Result.MoveDistRev, 0.0f);  // an empty reverse half
    EXPECT_EQ(job.Result.SpeedV1, 100.0f);
    EXPECT_EQ(job.Result.SpeedV2, -100.0f);
}

TEST(KinematicsTravelDistance, ChangeSegmentOfNegativeSpeedsCountsForward)
{
    // Only the change segment takes a magnitude: -100 and -50 mm/s over 1, 1,
    // 2, 1, 1 s give -50 - 100 + |-150| / 2 x 2 - 50 - 25 = -75 mm.
    JobState job = InverterJob(MachineConveyor, {}, 1);
    job.Input.DriveKind = 2;
    job.Input.SpeedUnit = 0;
    Profile p;
    p.t1 = 1, p.t2 = 1, p.t3 = 2, p.t4 = 1, p.t5 = 1, p.v1 = -100, p.v2 = -50;
    p.t7 = 1, p.t8 = 1, p.t9 = 2, p.t10 = 1, p.t11 = 1, p.v3 = 100, p.v4 = 50;
    SetProfile(job, p);
    CalcVars cv;
    BeginCalculationRun(job, cv);
    CalcTravelDistance(job, cv, 100, 1);
    EXPECT_EQ(job.Result.MoveDistFwd, -75.0f);
    EXPECT_EQ(job.Result.MoveDistRev, 375.0f);
}

TEST(KinematicsTravelDistance, ServoRpmConvertsAndManualRpmLeavesAllZero)
{
    JobState job = InverterJob(MachineConveyor, {}, 1);
    job.Input.DriveKind = 2;
    CalcVars cv;
    BeginCalculationRun(job, cv);
    CalcTravelDistance(job, cv, 100, 0.1f);
    // V = 1500 / 60 x (100 x pi) x 0.1 = 785.397522 mm/s; t = 1, 2, 0, 0, 1.
    EXPECT_TRUE(NearRel(job.Result.SpeedV1, 785.397522));
    EXPECT_TRUE(NearRel(job.Result.SpeedV4, 785.397522));
    EXPECT_TRUE(NearRel(job.Result.MoveDistFwd, 2356.19263));
    EXPECT_TRUE(NearRel(job.Result.MoveDistRev, 2356.19263));

    job.Input.MachineType = MachineManualCalc;
    CalcTravelDistance(job, cv, 100, 0.1f);
    EXPECT_EQ(job.Result.MoveDistFwd, 0.0f);
    EXPECT_EQ(job.Result.MoveDistRev, 0.0f);
    EXPECT_EQ(job.Result.SpeedV1, 0.0f);
    EXPECT_EQ(job.Result.SpeedV3, 0.0f);
}

TEST(KinematicsTravelDistance, InverterFromMotorSpeedsInMetresPerMinute)
{
    JobState job = InverterJob(MachineConveyor, {}, 1);
    CalcVars cv;
    BeginCalculationRun(job, cv);
    ASSERT_TRUE(CalcMotorSpeeds(job, cv, 0).has_value());
    CalcInverterTravel(job, cv, 100, 0.1f);
    // V = 100 x pi / 1000 x 1500 x 0.1 m/min over 1/2 + 2 + 1/2 s, to mm.
    EXPECT_TRUE(NearRel(job.Result.MoveDistFwd, 2356.19263));
    EXPECT_TRUE(NearRel(job.Result.MoveDistRev, 2356.19263));
}

TEST(KinematicsTravelDistance, InverterManualTakesTypedSpeedsWhereCellsAreSet)
{
    JobState job = InverterJob(MachineManualCalc, {}, 1);
    Profile p;
    p.t1 = 1, p.t2 = 2, p.t3 = 1, p.t4 = 2, p.t5 = 1;
    p.v1 = 1500, p.v2 = 1000;
    p.t7 = 1, p.t8 = 1, p.t9 = 0, p.t10 = 0, p.t11 = 1;
    p.v3 = 1200, p.v4 = 0;
    SetProfile(job, p);
    job.Input.MachineData[5] = 1500;
    job.Input.MachineData[6] = 1000;
    job.Input.MachineData[7] = 1200;
    job.Input.MachineData[8] = 999;  // its cell is 0: not a speed
    CalcVars cv;
    BeginCalculationRun(job, cv);
    CalcInverterTravel(job, cv, 0, 0);
    // (750 + 3000 + 1250 + 2000 + 500) / 60 x 1000 and (600 + 1200 + 0 + 0 + 0) / 60 x 1000.
    EXPECT_TRUE(NearRel(job.Result.MoveDistFwd, 125000));
    EXPECT_TRUE(NearRel(job.Result.MoveDistRev, 30000));
}

// Pulley inertias by the way each is given.
struct PulleyCase {
    const char* name;
    bool apply;
    bool used[2];
    float data[10];  // Do, Di, B, m, n of J1 then J2
    int32_t inMask;
    float densityOther[2];
    float material[2];
    float density[2];
    double j1, j2;
};

class KinematicsPulleyInertia : public ::testing::TestWithParam<PulleyCase> {};

TEST_P(KinematicsPulleyInertia, ByMassOrByDensity)
{
    const PulleyCase& c = GetParam();
    JobState job;
    job.Input.PulleyApply = c.apply;
    job.Input.PulleyUsed = {c.used[0], c.used[1], false, false};
    for (int k = 0; k < 10; ++k)
        job.Input.PulleyData[k] = c.data[k];
    job.Input.PulleyInMask = c.inMask;
    job.Input.PulleyDensityOther = {c.densityOther[0], c.densityOther[1], 0, 0};
    job.Input.PulleyMaterial = {c.material[0], c.material[1], 0, 0};
    job.Input.PulleyDensity = {c.density[0], c.density[1], -1, -1};
    job.Result.PulleyJ1 = 5;  // an earlier job's inertia never stays
    job.Result.PulleyJ2 = 5;
    CalcPulleyInertia(job);
    EXPECT_TRUE(NearRel(job.Result.PulleyJ1, c.j1));
    EXPECT_TRUE(NearRel(job.Result.PulleyJ2, c.j2));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KinematicsPulleyInertia,
    ::testing::Values(
        // Mass entered (bit 3, bit 8): material, density and width are ignored.
        PulleyCase{"MassEntered", true, {true, true}, {100, 20, 50, 2, 2, 100, 20, 999, 2, 2}, 8 | 256,
                   {1, 0}, {0, 7}, {0, 1}, 0.0052, 0.0052},
        // Iron, empty inside diameter; J2 typed density 2000.
        PulleyCase{"Density", true, {true, true}, {100, -1, 50, -1, 1, 200, 100, 30, -1, 3}, 0,
                   {0, 1}, {0, 0}, {-1, 2000}, 0.00385335647, 0.0265071653},
        // Aluminium J1; copper J2 of no inside diameter.
        PulleyCase{"Materials", true, {true, true}, {80, 30, 12.5f, -1, 2, 120, 0, 40, -1, 1}, 0,
                   {0, 0}, {2, 1}, {-1, -1}, 0.000266065676, 0.00729612913},
        // No mass and no density (an unknown material; a typed density left empty): 0.
        PulleyCase{"NoMassNoDensity", true, {true, true}, {100, 0, 50, -1, 1, 100, 0, 50, -1, 1}, 0,
                   {0, 1}, {9, 0}, {-1, -1}, 0, 0},
        PulleyCase{"ColumnNotUsed", true, {false, true}, {100, 20, 50, 2, 2, 100, 20, 50, 2, 2}, 8 | 256,
                   {0, 0}, {0, 0}, {-1, -1}, 0, 0.0052},
        PulleyCase{"NotApplied", false, {true, true}, {100, 20, 50, 2, 2, 100, 20, 50, 2, 2}, 8 | 256,
                   {0, 0}, {0, 0}, {-1, -1}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KinematicsCalculationRun, ProfileCellsAndCycleTime)
{
    JobState job = InverterJob(MachineConveyor, {}, 1);
    job.Input.DrvPtrnVal[3] = -1;  // an empty cell
    CalcVars cv;
    cv.CalcTL = 42;
    BeginCalculationRun(job, cv);
    EXPECT_EQ(cv.CalcTL, 0.0f);
    EXPECT_EQ(cv.CalcPtrn[3], 0.0f);
    EXPECT_EQ(cv.ProfileSpeed(1), 1500.0f);
    EXPECT_EQ(cv.ProfileTime(12), 5.0f);
    EXPECT_EQ(cv.CalcCycleTime, 10.0f);

    job.Input.MovePtrnKind = 0;  // continuous running: no profile
    BeginCalculationRun(job, cv);
    for (float v : cv.CalcPtrn)
        EXPECT_EQ(v, 0.0f);
    EXPECT_EQ(cv.CalcCycleTime, 0.0f);

    job.Input.MachineType = MachineManualCalc;  // keeps its cells
    BeginCalculationRun(job, cv);
    EXPECT_EQ(cv.ProfileSpeed(4), 1500.0f);
    EXPECT_EQ(cv.CalcCycleTime, 10.0f);
}

}  // namespace
