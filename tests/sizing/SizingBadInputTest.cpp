// Inputs the formulas cannot divide by, and empty profiles: no stored value
// is NaN or infinite, and a run that divided by zero reports "not computed".

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "SizingTestSupport.h"
#include "KinematicsTestJob.h"
#include "job/JobState.h"
#include "sizing/CalcVars.h"
#include "sizing/InverterLoad.h"
#include "sizing/Kinematics.h"
#include "sizing/SegmentTorque.h"
#include "sizing/ServoLoad.h"

namespace {

struct InvRun {
    JobState Job;
    CalcVars Cv;
    bool Load = false;
    bool Segments = false;
};

// Load, then the inverter's segment torques for a motor of 0.01 kg m2.
InvRun RunInverter(JobState job)
{
    InvRun r{std::move(job), {}, false, false};
    BeginCalculationRun(r.Job, r.Cv);
    r.Load = CalcInverterLoad(r.Job, r.Cv);
    r.Cv.CalcJM = 0.01f;
    AccelDecelPick pick;
    r.Segments = CalcInverterSegmentTorques(r.Job, r.Cv, pick);
    return r;
}

struct EtaCase {
    const char* Name;
    int Machine;
    int Kind;
    float Angle;
    std::array<float, 12> Items;  // the efficiency item is 0
    bool Profile = true;          // false: every speed 0
};

void PrintTo(const EtaCase& c, std::ostream* os) { *os << c.Name; }

const EtaCase EtaCases[] = {
    {"CarrierHorizontal", 0, 1, 0, {200, 800, 300, 0.1f, 0.05f, 0, 1.2f, 0}},
    // Nothing is divided when all speeds are 0, yet the efficiency is still 0.
    {"CarrierSpeedsZero", 0, 1, 0, {200, 800, 300, 0.1f, 0.05f, 0, 1.2f, 0}, false},
    // Both switches take the form that multiplies for TL1: still not computed.
    {"CarrierInclinedHeavyCounterweight", 0, 3, 20, {100, 300, 200, 0.2f, 0.1f, 0, 1, 500}},
    {"CarrierInclinedLight", 0, 3, 30, {200, 800, 300, 0.1f, 0.05f, 0, 1.2f, 100}},
    {"LiftVertical", 1, 2, 0, {500, 1000, 200, 100, 400, 0.05f, 0.1f, 0, 1.2f}},
    {"LiftVerticalSpeedsZero", 1, 2, 0, {500, 1000, 200, 100, 400, 0.05f, 0.1f, 0, 1.2f}, false},
    {"LiftInclined", 1, 3, 30, {300, 700, 100, 200, 350, 0.1f, 0.08f, 0, 1.1f}},
    {"FeedRoll", 5, 1, 0, {100, 200, 50, 10, 0.2f, 30, 0.2f, 0.001f, 0, 1.5f}},
    {"MainAxis", 6, 1, 0, {300, 250, 1000, 50, 1200, 500, 0.25f, 0.01f, 0, 1.2f}},
    {"BallScrewHorizontal", 7, 1, 0, {10, 800, 25, 100, 0.05f, 200, 0.5f, 0, 1.2f, 20, 0}},
    {"BallScrewInclined", 7, 3, 45, {20, 1000, 32, 50, 0.1f, 300, 1, 0, 1, 50, 100}},
    {"ConveyorHorizontal", 9, 1, 0, {0.1f, 50, 0.2f, 0, 1.5f, 150, 0}},
    {"ConveyorInclined", 9, 3, 40, {0.05f, 80, 0.5f, 0, 1, 100, 100}},
};

class InverterZeroEfficiency : public ::testing::TestWithParam<EtaCase> {};

TEST_P(InverterZeroEfficiency, TorqueNotComputedAndAllFinite)
{
    const EtaCase& c = GetParam();
    Profile p;
    if (!c.Profile)
        p.v1 = p.v2 = p.v3 = p.v4 = 0;
    JobState job = InverterJob(c.Machine, {}, c.Kind, c.Angle, p);
    for (int k = 0; k < 12; ++k)
        job.Input.MachineData[k] = c.Items[k];
    job.Result.LiftTorque = 7, job.Result.LowerTorque = 7, job.Result.HoldTorque = 7;
    const InvRun r = RunInverter(std::move(job));
    const JobResultRec& res = r.Job.Result;

    EXPECT_FALSE(r.Load);
    EXPECT_FALSE(r.Segments);
    EXPECT_TRUE(AllFinite(res, r.Cv));
    EXPECT_EQ(res.ResultValue[1], -1.0f);  // TL not computed
    EXPECT_EQ(res.ResultValue[2], -1.0f);  // nor the power that needs it
    EXPECT_EQ(r.Cv.CalcTL, 0.0f);
    EXPECT_EQ(r.Cv.CalcPower, 0.0f);
    // The inertia needs no efficiency.
    EXPECT_NE(res.ResultValue[0], -1.0f);
    EXPECT_EQ(res.ResultValue[3], -1.0f);  // TA and TD neither
    EXPECT_EQ(res.ResultValue[4], -1.0f);
    if (c.Machine == MachineLift || c.Kind == 3) {
        // No torque of an earlier run stands beside a TL without a value.
        EXPECT_EQ(res.LiftTorque, 0.0f);
        EXPECT_EQ(res.LowerTorque, 0.0f);
        EXPECT_EQ(res.HoldTorque, 0.0f);
    } else {
        EXPECT_EQ(res.LiftTorque, 7.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, InverterZeroEfficiency, ::testing::ValuesIn(EtaCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(InverterZeroEfficiencyOthers, TableLoadStandsButItsSegmentsAreNotComputed)
{
    // The table's torque has no efficiency in it; its segment torques do.
    JobState job = InverterJob(MachineTable, {600, 30, 0.02f, 200, 4, 25, 150, 100, 0.1f, 0, 0, 1});
    const InvRun r = RunInverter(std::move(job));
    EXPECT_TRUE(r.Load);
    EXPECT_FALSE(r.Segments);
    EXPECT_TRUE(AllFinite(r.Job.Result, r.Cv));
    EXPECT_GT(r.Job.Result.ResultValue[1], 0.0f);
    EXPECT_EQ(r.Job.Result.ResultValue[3], -1.0f);
    for (float t : r.Job.Result.SegTorque)
        EXPECT_EQ(t, 0.0f);
}

TEST(InverterZeroEfficiencyOthers, FanAndPumpPowerNotComputed)
{
    for (int machine : {int{MachineFan}, int{MachinePump}}) {
        const InvRun r = RunInverter(InverterJob(machine, {300, 2.5f, 0, 1.2f}));
        EXPECT_FALSE(r.Load) << machine;
        EXPECT_TRUE(AllFinite(r.Job.Result, r.Cv)) << machine;
        EXPECT_EQ(r.Job.Result.ResultValue[2], -1.0f) << machine;
        EXPECT_EQ(r.Cv.CalcPower, 0.0f) << machine;
    }
}

TEST(InverterZeroPoles, SpeedsInHzNotComputed)
{
    struct Case {
        const char* name;
        int machine;
        int kind;
        std::array<float, 9> items;
        bool loadNeedsSpeed;  // the carrier car and the lift test the top speed
    };
    const Case cases[] = {
        {"CarrierProfile", 0, 1, {200, 800, 300, 0.1f, 0.05f, 0.85f, 1.2f, 0, 0}, true},
        {"CarrierContinuous", 0, 0, {200, 800, 300, 0.1f, 0.05f, 0.85f, 1.2f, 0, 0}, true},
        {"LiftVertical", 1, 2, {500, 1000, 200, 100, 400, 0.05f, 0.1f, 0.8f, 1.2f}, true},
        {"ConveyorProfile", 9, 1, {0.1f, 50, 0.2f, 0.8f, 1.5f, 150, 0, 0, 0}, false},
        {"Manual", 11, 1, {0, 0, 0, 0, 0, 1000, 1500, 800, 600}, false},
    };
    for (const Case& c : cases) {
        Profile p;
        p.v1 = p.v2 = p.v3 = p.v4 = 50;
        JobState job = InverterJob(c.machine, {}, c.kind, 0, p);
        for (int k = 0; k < 9; ++k)
            job.Input.MachineData[k] = c.items[k];
        job.Input.MotorPoles = 0;
        job.Input.SpeedUnit = 0;
        job.Input.ContSpeedUnit = 0;
        job.Input.ContSpeed = 50;
        job.Result.SpeedN1 = 9;
        const InvRun r = RunInverter(std::move(job));
        const JobResultRec& res = r.Job.Result;
        EXPECT_FALSE(r.Load) << c.name;
        EXPECT_TRUE(AllFinite(res, r.Cv)) << c.name;
        EXPECT_EQ(res.ResultValue[2], -1.0f) << c.name;
        EXPECT_EQ(res.SpeedN1, 0.0f) << c.name;
        EXPECT_EQ(r.Cv.CalcNmax, 0.0f) << c.name;
        if (c.machine != MachineManualCalc) {
            EXPECT_EQ(res.ResultValue[1] == -1.0f, c.loadNeedsSpeed) << c.name;
        }
    }
}

TEST(InverterZeroLengths, DiameterLeadAndGearDivideNothing)
{
    // The inverter's formulas multiply by the diameter, the lead and the gear
    // ratio: a 0 gives a load of 0 (beside pulleys and reducer), computed.
    struct Case {
        const char* name;
        int machine, kind;
        float angle;
        std::array<float, 12> items;
    };
    const Case cases[] = {
        {"CarrierDiameter", 0, 1, 0, {200, 800, 0, 0.1f, 0.05f, 0.85f, 1.2f, 0}},
        {"CarrierGearInclined", 0, 3, 30, {200, 800, 300, 0, 0.05f, 0.85f, 1.2f, 100}},
        {"LiftDiameter", 1, 2, 0, {500, 1000, 200, 100, 0, 0.05f, 0.1f, 0.8f, 1.2f}},
        {"TableGear", 4, 1, 0, {600, 30, 0.02f, 200, 4, 25, 150, 100, 0, 0.002f, 0.9f, 1.3f}},
        {"FeedRollDiameter", 5, 1, 0, {0, 200, 50, 10, 0.2f, 30, 0.2f, 0.001f, 0.8f, 1.5f}},
        {"MainAxisDiameter", 6, 1, 0, {0, 0, 1000, 50, 1200, 500, 0.25f, 0.01f, 0.9f, 1.2f}},
        {"BallScrewLeadAndDiameter", 7, 3, 45, {0, 1000, 0, 50, 0.1f, 300, 1, 0.85f, 1, 50, 100}},
        {"ConveyorDiameterInclined", 9, 3, 40, {0.05f, 80, 0.5f, 0.85f, 1, 0, 100}},
    };
    for (const Case& c : cases) {
        JobState job = InverterJob(c.machine, {}, c.kind, c.angle);
        for (int k = 0; k < 12; ++k)
            job.Input.MachineData[k] = c.items[k];
        SetMassPulleys(job.Input);
        const InvRun r = RunInverter(std::move(job));
        EXPECT_TRUE(r.Load) << c.name;
        EXPECT_TRUE(r.Segments) << c.name;
        EXPECT_TRUE(AllFinite(r.Job.Result, r.Cv)) << c.name;
        EXPECT_EQ(r.Cv.CalcTL, 0.0f) << c.name;
        EXPECT_EQ(r.Job.Result.ResultValue[2], 0.0f) << c.name;
    }
}

// ---- Tiny divisors read from a job file ----

// An efficiency or a gear ratio of 1e-38 is no zero, yet it carries a
// quotient beyond a Single's range: that torque, power, speed or segment
// torque is not computed, as for a zero divisor, and nothing stored is
// infinite or NaN. Where the tiny value only multiplies, the load stands.
struct TinyCase {
    const char* Name;
    int Drive, Machine, Kind;
    float Angle;
    std::array<float, 12> Items;
    int Tiny;              // the item set to 1e-38
    int16_t SpeedUnit = 1; // 0: Hz on the inverter, mm/s on the servo system
    bool Load = false;     // the load is computed
    bool Torque = false;   // TL is computed
    bool Segments = false; // the segment torques are computed
};

void PrintTo(const TinyCase& c, std::ostream* os) { *os << c.Name; }

const TinyCase TinyCases[] = {
    // Inverter: the efficiency divides the torque, and JL / eta every segment.
    {"InvCarrierHorizontal", 1, 0, 1, 0, {200, 800, 300, 0.1f, 0.05f, 0, 1.2f, 0}, 5},
    // TL1 multiplies by eta here; TL2 divides.
    {"InvCarrierInclinedHeavyCounterweight", 1, 0, 3, 20, {100, 300, 200, 0.2f, 0.1f, 0, 1, 500}, 5},
    {"InvLiftVertical", 1, 1, 2, 0, {500, 1000, 200, 100, 400, 0.05f, 0.1f, 0, 1.2f}, 7},
    {"InvLiftInclined", 1, 1, 3, 30, {300, 700, 100, 200, 350, 0.1f, 0.08f, 0, 1.1f}, 7},
    {"InvFeedRoll", 1, 5, 1, 0, {100, 200, 500, 10, 0.2f, 3000, 0.2f, 0.001f, 0, 1.5f}, 8},
    {"InvMainAxis", 1, 6, 1, 0, {300, 250, 1000, 50, 1200, 500, 0.25f, 0.01f, 0, 1.2f}, 8},
    {"InvBallScrewHorizontal", 1, 7, 1, 0, {10, 800, 150, 1000, 0.05f, 2000, 0.5f, 0, 1.2f, 20, 0}, 7},
    {"InvBallScrewInclined", 1, 7, 3, 45, {20, 1000, 32, 500, 0.1f, 3000, 1, 0, 1, 50, 100}, 7},
    {"InvConveyorHorizontal", 1, 9, 1, 0, {0.1f, 5000, 0.2f, 0, 1.5f, 150, 0}, 3},
    {"InvConveyorInclined", 1, 9, 3, 40, {0.05f, 80, 0.5f, 0, 1, 100, 100}, 3},
    // The table's torque has no efficiency in it: only its segments fail.
    {"InvTableSegmentsOnly", 1, 4, 1, 0, {600, 30, 0.02f, 200, 4, 25, 150, 100, 0.1f, 0.002f, 0, 1.3f}, 10,
     1, true, true, false},
    // The fan's efficiency in percent divides the power; it has no segments.
    {"InvFanPower", 1, 2, 1, 0, {300, 2.5f, 0, 1.2f}, 2, 1, false, false, true},
    // The inverter's gear ratio only multiplies: a tiny load, computed.
    {"InvCarrierGear", 1, 0, 1, 0, {200, 800, 300, 0, 0.05f, 0.85f, 1.2f, 0}, 3, 1, true, true, true},

    // Servo system.
    {"SrvTableSegmentsOnly", 2, 4, 1, 0, {600, 30, 0.02f, 200, 4, 25, 150, 100, 0.1f, 2, 0}, 10,
     1, true, true, false},
    {"SrvFeedRoll", 2, 5, 1, 0, {100, 200, 500, 10, 0.2f, 3000, 0.2f, 10, 0, 2}, 8},
    {"SrvMainAxis", 2, 6, 1, 0, {300, 250, 1000, 50, 1200, 500, 0.25f, 10, 0}, 8},
    {"SrvBallScrewHorizontal", 2, 7, 1, 0, {10, 800, 150, 1000, 0.05f, 20000, 0.5f, 1, 0, 50, 0.2f, 0}, 8},
    {"SrvBallScrewVertical", 2, 7, 2, 0, {10, 800, 150, 1000, 0.05f, 20000, 0.5f, 1, 0, 50, 0.2f, 100}, 8},
    {"SrvRackInclined", 2, 8, 3, 30, {40, 2, 20, 20, 500, 0.1f, 1000, 1, 1, 0, 30}, 9},
    {"SrvConveyorHorizontal", 2, 9, 1, 0, {0.1f, 5000, 0.2f, 1, 0, 150, 300, 2, 0}, 4},
    {"SrvChainVertical", 2, 10, 2, 0, {60, 15, 7, 2, 500, 0.1f, 1000, 1, 1, 0, 40}, 9},
    // The gear ratio divides the line speed in mm/s: no speeds, so no load;
    // the torques stand (the gear ratio multiplies them).
    {"SrvConveyorGearSpeedsInMmPerSecond", 2, 9, 1, 0, {0.1f, 50, 0, 1, 0.8f, 150, 300, 2, 0}, 2,
     0, false, true, true},
    {"SrvRackGearSpeedsInMmPerSecond", 2, 8, 1, 0, {40, 2, 20, 20, 50, 0.1f, 100, 0, 1, 0.85f, 0}, 7,
     0, false, true, true},
};

class TinyDivisor : public ::testing::TestWithParam<TinyCase> {};

TEST_P(TinyDivisor, NotComputedAndAllFinite)
{
    const TinyCase& c = GetParam();
    JobState job = InverterJob(c.Machine, {}, c.Kind, c.Angle);
    JobInputRec& in = job.Input;
    in.DriveKind = static_cast<int16_t>(c.Drive);
    in.SpeedUnit = c.SpeedUnit;
    for (int k = 0; k < 12; ++k)
        in.MachineData[k] = c.Items[k];
    in.MachineData[c.Tiny] = 1e-38f;
    job.Result.LiftTorque = job.Result.LowerTorque = job.Result.HoldTorque = 7;

    CalcVars cv;
    BeginCalculationRun(job, cv);
    const bool load = c.Drive == 1 ? CalcInverterLoad(job, cv) : CalcServoLoad(job, cv);
    cv.CalcJM = 0.01f;
    bool segments = false;
    if (c.Drive == 1) {
        AccelDecelPick pick;
        segments = CalcInverterSegmentTorques(job, cv, pick);
    } else {
        const SegmentLoads l = ServoSegmentLoads(job, cv);
        segments = CalcSegmentTorques(cv, l.TLf, l.TLr, l.TLs, cv.CalcEta).Computed;
    }
    const JobResultRec& res = job.Result;

    EXPECT_EQ(load, c.Load);
    EXPECT_EQ(segments, c.Segments);
    EXPECT_TRUE(AllFinite(res, cv));
    if (c.Machine != MachineFan) {
        EXPECT_EQ(res.ResultValue[1] != -1.0f, c.Torque);
        if (!c.Torque) {
            EXPECT_EQ(cv.CalcTL, 0.0f);
            // No earlier torque stands beside a TL without a value.
            if (c.Machine == MachineLift || c.Kind >= 2) {
                EXPECT_EQ(res.LiftTorque, 0.0f);
            }
        }
    }
    if (c.Drive == 1 && !c.Load) {
        EXPECT_EQ(res.ResultValue[2], -1.0f);  // the power needs TL
        EXPECT_EQ(cv.CalcPower, 0.0f);
    }
    if (c.Drive == 1 && !c.Segments) {
        EXPECT_EQ(res.ResultValue[3], -1.0f);
        EXPECT_EQ(res.ResultValue[4], -1.0f);
    }
    if (c.SpeedUnit == 0) {
        EXPECT_EQ(cv.SpeedsFault, SpeedFault::OutOfRange);
        EXPECT_EQ(cv.CalcNmax, 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Constructions, TinyDivisor, ::testing::ValuesIn(TinyCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A tiny eta in the segment formulas: where it divides (JL / eta in code 0,
// TL / eta in the test Y) and carries the value beyond a Single, the segment has
// no value and its code stays; the formulas that only multiply by it stand.
TEST(TinyDivisorSegments, WhereEtaDivides)
{
    struct Case {
        const char* Name;
        float Ne, Ns, Tl;
        bool Computed;
        int Code;
    };
    const Case cases[] = {
        {"SpeedUpPositiveLoad", 1500, 0, 10, false, 9},     // code 0: JL / eta
        {"SpeedUpNegativeLoad", 1500, 0, -10, false, 9},    // Y holds TL / eta
        {"SpeedUpFromSpeedNegativeLoad", 1500, 500, -10, false, 9},
        // X = TL eta - Ns JL K <= 0: code 1, eta squared x TL less (JL eta + JM) K dN.
        {"SlowDownPositiveLoad", 0, 1500, 10, true, 1},
        {"SlowDownNegativeLoad", 0, 1500, -10, true, 5},    // code 5 multiplies too
    };
    CalcVars cv;
    cv.CalcJL = 0.05f;
    cv.CalcJM = 0.01f;
    for (const Case& c : cases) {
        float torque = 5;
        int code = 9;
        EXPECT_EQ(CalcSegmentTorque(cv, c.Ne, c.Ns, 1, c.Tl, 1e-38f, torque, code), c.Computed) << c.Name;
        EXPECT_TRUE(std::isfinite(torque)) << c.Name;
        EXPECT_EQ(torque == 0.0f, !c.Computed) << c.Name;
        EXPECT_EQ(code, c.Code) << c.Name;
    }
}

// A profile of empty cells on every construction, both drives and every
// operation on a line: no speeds, no travel, segment torques 0, all finite.
TEST(EmptyProfile, EveryConstructionBothDrives)
{
    for (int drive : {1, 2}) {
        for (int machine = 0; machine <= 11; ++machine) {
            for (int kind : {1, 2, 3}) {
                JobState job = InverterJob(machine, {10, 20, 30, 0.5f, 0.1f, 0.5f, 0.5f, 0.8f, 0.9f, 1, 0.2f, 5},
                                           kind, 30);
                job.Input.DriveKind = static_cast<int16_t>(drive);
                job.Input.DrvPtrnVal.fill(-1);
                job.Result.ResultValue[0] = 0.01f;  // the manual calculation's typed JL
                job.Result.ResultValue[1] = 2;      // and TL
                CalcVars cv;
                BeginCalculationRun(job, cv);
                const bool load = drive == 1 ? CalcInverterLoad(job, cv) : CalcServoLoad(job, cv);
                cv.CalcJM = 0.01f;
                const SegmentLoads l =
                    drive == 1 ? InverterSegmentLoads(job, cv) : ServoSegmentLoads(job, cv);
                const SegmentTorques s = CalcSegmentTorques(cv, l.TLf, l.TLr, l.TLs, cv.CalcEta);
                const auto where = ::testing::Message()
                                   << "drive " << drive << " machine " << machine << " kind " << kind;
                EXPECT_TRUE(load) << where;
                EXPECT_TRUE(s.Computed) << where;
                EXPECT_TRUE(AllFinite(job.Result, cv)) << where;
                EXPECT_EQ(cv.CalcNmax, 0.0f) << where;
                EXPECT_EQ(job.Result.MoveDistFwd, 0.0f) << where;
                for (float t : s.Torque)
                    EXPECT_EQ(t, 0.0f) << where;
            }
        }
    }
}

// Everything 0 or -1 (the empty marker), on every construction, both drives,
// every operation pattern and speed unit: whatever the run reports, nothing it
// stores is NaN or infinite.
TEST(DegenerateInput, NothingStoredIsNaNOrInfinite)
{
    for (float fill : {0.0f, -1.0f}) {
        for (int drive : {1, 2}) {
            for (int machine = -1; machine <= 12; ++machine) {
                for (int kind = 0; kind <= 3; ++kind) {
                    for (int16_t unit : {int16_t{0}, int16_t{1}}) {
                        JobState job;
                        JobInputRec& in = job.Input;
                        in.DriveKind = static_cast<int16_t>(drive);
                        in.MachineType = static_cast<int16_t>(machine);
                        in.MovePtrnKind = static_cast<int16_t>(kind);
                        in.SpeedUnit = in.ContSpeedUnit = unit;
                        in.InputOption = static_cast<int16_t>(kind % 3);
                        in.MotorPoles = static_cast<int16_t>(fill);
                        in.MachineData.fill(fill);
                        in.DrvPtrnVal.fill(fill);
                        in.Density.fill(fill);
                        in.DensityFromList = {kind % 2 == 0, kind % 2 == 1};
                        in.MaterialIndex = {static_cast<int16_t>(fill), static_cast<int16_t>(fill)};
                        in.InclineAngle = fill;
                        in.ContSpeed = fill;
                        in.PulleyApply = true;
                        in.PulleyUsed = {true, true, false, false};
                        in.PulleyData.fill(fill);
                        in.PulleyDensityOther = {1, 0, 0, 0};
                        in.PulleyDensity.fill(fill);
                        job.Result.ResultValue.fill(fill);
                        job.Result.LiftTorque = job.Result.LowerTorque = job.Result.HoldTorque = fill;
                        CalcVars cv;
                        BeginCalculationRun(job, cv);
                        if (drive == 1)
                            CalcInverterLoad(job, cv);
                        else
                            CalcServoLoad(job, cv);
                        cv.CalcJM = fill;
                        const SegmentLoads l =
                            drive == 1 ? InverterSegmentLoads(job, cv) : ServoSegmentLoads(job, cv);
                        const SegmentTorques s = CalcSegmentTorques(cv, l.TLf, l.TLr, l.TLs, cv.CalcEta);
                        AccelDecelPick pick;
                        if (drive == 1)
                            CalcInverterSegmentTorques(job, cv, pick);
                        else
                            pick = PickAccelDecel(s);
                        const std::optional<float> ta = CalcMinAccelTime(fill, fill, fill, fill, fill);
                        const auto where = ::testing::Message() << "fill " << fill << " drive " << drive
                                                                << " machine " << machine << " kind " << kind
                                                                << " unit " << unit;
                        EXPECT_TRUE(AllFinite(job.Result, cv)) << where;
                        for (float t : s.Torque)
                            EXPECT_TRUE(std::isfinite(t)) << where;
                        EXPECT_TRUE(std::isfinite(pick.TA) && std::isfinite(pick.TD)) << where;
                        EXPECT_FALSE(ta.has_value()) << where;
                    }
                }
            }
        }
    }
}

}  // namespace
