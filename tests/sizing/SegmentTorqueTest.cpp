#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "KinematicsTestJob.h"
#include "job/JobState.h"
#include "sizing/CalcVars.h"
#include "sizing/SegmentTorque.h"

namespace {

struct SegCase {
    const char* name;
    float ne, ns, t, tl, eta, jl, jm;
    int code;
    double torque;
};

class SegmentTorqueFormula : public ::testing::TestWithParam<SegCase> {};

TEST_P(SegmentTorqueFormula, PicksCodeAndComputes)
{
    const SegCase& c = GetParam();
    CalcVars cv;
    cv.CalcJL = c.jl;
    cv.CalcJM = c.jm;
    float t = 99;
    int code = -7;
    ASSERT_TRUE(CalcSegmentTorque(cv, c.ne, c.ns, c.t, c.tl, c.eta, t, code));
    EXPECT_EQ(code, c.code);
    EXPECT_TRUE(NearRel(t, c.torque));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentTorqueFormula,
    ::testing::Values(
        // 10 + (0.01 + 0.02 / 0.8) x 2 pi x 1500 / 60.
        SegCase{"Code0Example", 1500, 0, 1, 10, 0.8f, 0.02f, 0.01f, 0, 15.4977827},
        // Slowing from 1500: X = TL eta - 1500 JL K; small TL gives eta^2 TL - (JL eta + JM) K dN.
        SegCase{"Code1SmallLoad", 0, 1500, 1, 1, 0.8f, 0.02f, 0.01f, 1, -3.444067},
        SegCase{"Code2LargeLoad", 0, 1500, 1, 10, 0.8f, 0.02f, 0.01f, 2, 4.50221777},
        // The test takes the start speed 1500, not the change of 300.
        SegCase{"Code1PartialSlowdown", 1200, 1500, 0.5f, 3, 0.9f, 0.05f, 0.02f, 1, -1.65406704},
        SegCase{"Code0Speedup", 1800, 1500, 0.5f, 3, 0.9f, 0.05f, 0.02f, 0, 7.74729156},
        // Speeding up from 1000 under an overhauling load: Y > 0.
        SegCase{"Code3", 1500, 1000, 1, -1, 0.8f, 0.02f, 0.01f, 3, 0.582594097},
        // From standstill Y = TL / eta < 0: always code 4.
        SegCase{"Code4FromStandstill", 1500, 0, 1, -5, 0.8f, 0.02f, 0.01f, 4, -0.915933073},
        // Code 5: JM less JL x eta. Its own formula, not a slip for the sum.
        SegCase{"Code5SubtractsJLEta", 0, 1500, 1, -5, 0.8f, 0.02f, 0.01f, 5, -4.05752277},
        // A negative change (0 to -1500) is a slow-down by its sign.
        SegCase{"NegativeSpeedCode5", -1500, 0, 2, -4, 0.7f, 0.03f, 0.01f, 5, -3.13606286},
        SegCase{"FromNegativeSpeedCode0", 0, -1500, 2, 4, 0.7f, 0.03f, 0.01f, 0, 8.15138721}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SegmentTorqueFormula, Code5IsTheDifferenceNotTheSum)
{
    CalcVars cv;
    cv.CalcJL = 0.02f;
    cv.CalcJM = 0.01f;
    float t = 0;
    int code = 0;
    ASSERT_TRUE(CalcSegmentTorque(cv, 0, 1500, 1, -5, 0.8f, t, code));
    const double k = 2 * 3.14159 / 60;
    const double withSum = -5 - (0.01 + 0.02 * 0.8) * k * 1500;  // what a "fix" would give
    EXPECT_TRUE(NearRel(t, -5 - (0.01 - 0.02 * 0.8) * k * 1500, 1e-6));
    EXPECT_GT(std::fabs(t - withSum), 1.0);
}

TEST(SegmentTorqueFormula, TimeZeroKeepsCodeAndZeroEfficiencyIsNotComputed)
{
    CalcVars cv;
    cv.CalcJL = 0.02f;
    cv.CalcJM = 0.01f;
    float t = 5;
    int code = 3;
    EXPECT_TRUE(CalcSegmentTorque(cv, 1500, 0, 0, 10, 0.8f, t, code));
    EXPECT_EQ(t, 0.0f);
    EXPECT_EQ(code, 3);

    // Every form divides by eta or tests with TL / eta: no value at all.
    for (float tl : {10.0f, -10.0f}) {
        for (float ne : {0.0f, 1500.0f}) {
            t = 5;
            code = 4;
            EXPECT_FALSE(CalcSegmentTorque(cv, ne, 1500 - ne, 1, tl, 0, t, code));
            EXPECT_EQ(t, 0.0f);
            EXPECT_EQ(code, 4);
        }
    }
    // With no time there is nothing to divide: still a value.
    EXPECT_TRUE(CalcSegmentTorque(cv, 1500, 0, 0, 10, 0, t, code));
}

TEST(SegmentTorqueFormula, TestValueRoundedToFloatDecidesTheCode)
{
    // TL chosen so that TL eta and Ns JL K meet: in double X = +3.6e-7 > 0 gives
    // code 2; the same test evaluated all in float gives X = 0, code 1, and a
    // torque that differs in the seventh digit.
    CalcVars cv;
    cv.CalcJL = 0.1f;
    cv.CalcJM = 0.01f;
    const float tl = 31.4159012f;
    float t = 0;
    int code = 0;
    ASSERT_TRUE(CalcSegmentTorque(cv, 0, 1500, 1, tl, 0.5f, t, code));
    EXPECT_EQ(code, 2);
    EXPECT_EQ(t, -1.57079422f);

    // All in float, for contrast.
    const float kf = 2.0f * 3.14159f / 60.0f;
    const float xf = tl * 0.5f - (1500.0f * 0.1f) * kf;
    EXPECT_LE(xf, 0.0f);
    EXPECT_NE(t, -1.57079482f);
}

TEST(SegmentTorqueFormula, TestValueRoundedToFloatCanVanish)
{
    // X = TL eta - Ns JL K with TL the smallest float, eta 0.5 and JL 0 is
    // 2^-150 in double, above 0 (code 2); as a float it rounds to 0, so X <= 0
    // and the segment takes code 1. The rounding of X decides the code.
    CalcVars cv;
    cv.CalcJL = 0;
    cv.CalcJM = 0.01f;
    const float tl = std::numeric_limits<float>::denorm_min();
    ASSERT_GT(static_cast<double>(tl) * 0.5, 0.0);
    ASSERT_EQ(static_cast<float>(static_cast<double>(tl) * 0.5), 0.0f);
    float t = 0;
    int code = 0;
    ASSERT_TRUE(CalcSegmentTorque(cv, 0, 1500, 1, tl, 0.5f, t, code));
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(NearRel(t, -0.01 * 2 * 3.14159 / 60 * 1500));
}

// Builds the run of a segment table: speeds N1..N4 and a profile.
CalcVars TableRun(const Profile& p, float n1, float n2, float n3, float n4)
{
    JobState job = InverterJob(MachineConveyor, {}, 1, 0, p);
    CalcVars cv;
    BeginCalculationRun(job, cv);
    cv.CalcSpeedN = {n1, n2, n3, n4};
    cv.CalcJL = 0.02f;
    cv.CalcJM = 0.01f;
    return cv;
}

TEST(SegmentTorqueTable, TwelveSegments)
{
    Profile p;
    p.t1 = 1, p.t2 = 2, p.t3 = 0.5f, p.t4 = 2, p.t5 = 1, p.t6 = 8;
    p.t7 = 1, p.t8 = 2, p.t9 = 0.5f, p.t10 = 2, p.t11 = 1, p.t12 = 8;
    const CalcVars cv = TableRun(p, 1500, 1000, 1200, 1800);
    const SegmentTorques s = CalcSegmentTorques(cv, 10, 4, 2, 0.8f);
    ASSERT_TRUE(s.Computed);
    const double k1 = 2 * 3.14159 / 60, k05 = 2 * 3.14159 / 30;
    const double inertiaDiv = 0.01 + 0.02 / 0.8;
    EXPECT_TRUE(NearRel(s.Torque[0], 10 + inertiaDiv * k1 * 1500));
    EXPECT_EQ(s.Torque[1], 10.0f);
    // 1500 to 1000 under TL 10: X = 8 - 1500 x 0.02 x K' > 0 at K' = 2 pi / 30, code 2 ... or 1.
    const float x = static_cast<float>(10 * 0.8 - 1500 * 0.02 * k05);
    EXPECT_EQ(s.Code[2], x <= 0 ? 1 : 2);
    EXPECT_EQ(s.Torque[3], 10.0f);
    EXPECT_EQ(s.Code[4], 2);  // X = 8 - 1000 x 0.02 x 2 pi / 60 > 0
    EXPECT_TRUE(NearRel(s.Torque[4], 10 - inertiaDiv * k1 * 1000));
    EXPECT_EQ(s.Torque[5], 2.0f);  // the stop takes TLs
    EXPECT_TRUE(NearRel(s.Torque[6], 4 + inertiaDiv * k1 * 1200));
    EXPECT_EQ(s.Torque[7], 4.0f);
    EXPECT_TRUE(NearRel(s.Torque[8], 4 + inertiaDiv * k05 * 600));
    EXPECT_EQ(s.Code[8], 0);
    EXPECT_EQ(s.Torque[9], 4.0f);
    EXPECT_EQ(s.Torque[11], 2.0f);
    for (int i : {1, 3, 5, 7, 9, 11})
        EXPECT_EQ(s.Code[i], 0);
}

TEST(SegmentTorqueTable, ConstantSegmentsFollowCycleTimeAndSecondSpeed)
{
    // The constant N1 segment follows t6 (not t2); constant N2 follows N2.
    Profile p;
    p.t2 = 0, p.t6 = 3, p.t12 = 0, p.t8 = 4;
    const CalcVars cv = TableRun(p, 1500, 0, 1500, 700);
    const SegmentTorques s = CalcSegmentTorques(cv, 10, 4, 2, 0.8f);
    EXPECT_EQ(s.Torque[1], 10.0f);  // t2 = 0, t6 non-zero
    EXPECT_EQ(s.Torque[3], 0.0f);   // N2 = 0
    EXPECT_EQ(s.Torque[5], 2.0f);
    EXPECT_EQ(s.Torque[7], 0.0f);   // t8 = 4 but t12 = 0
    EXPECT_EQ(s.Torque[9], 4.0f);
    EXPECT_EQ(s.Torque[11], 0.0f);
}

TEST(SegmentTorqueTable, EmptyReverseHalfIsZeroWithCodeZero)
{
    Profile p;
    p.t7 = p.t8 = p.t9 = p.t10 = p.t11 = p.t12 = 0;
    p.v3 = p.v4 = 0;
    const CalcVars cv = TableRun(p, 1500, 1500, 0, 0);
    const SegmentTorques s = CalcSegmentTorques(cv, -10, -10, 0, 0.8f);
    for (int i = 6; i < 12; ++i) {
        EXPECT_EQ(s.Torque[i], 0.0f) << i;
        EXPECT_EQ(s.Code[i], 0) << i;
    }
    EXPECT_EQ(s.Code[0], 4);
}

TEST(SegmentTorqueTable, ZeroEfficiencyIsNotComputed)
{
    const CalcVars cv = TableRun(Profile{}, 1500, 1500, 1500, 1500);
    const SegmentTorques s = CalcSegmentTorques(cv, 10, 10, 0, 0);
    EXPECT_FALSE(s.Computed);
    for (float t : s.Torque)
        EXPECT_EQ(t, 0.0f);
}

struct PickCase {
    const char* name;
    float t[12];
    int accel, decel;
};

class SegmentTorquePick : public ::testing::TestWithParam<PickCase> {};

TEST_P(SegmentTorquePick, ChoosesSegment)
{
    const PickCase& c = GetParam();
    SegmentTorques s;
    for (int i = 0; i < 12; ++i) {
        s.Torque[i] = c.t[i];
        s.Code[i] = 100 + i;  // tells the segments apart
    }
    const AccelDecelPick p = PickAccelDecel(s);
    EXPECT_EQ(p.AccelSegment, c.accel);
    EXPECT_EQ(p.DecelSegment, c.decel);
    EXPECT_EQ(p.AccelFormula, 100 + c.accel);
    EXPECT_EQ(p.DecelFormula, 100 + c.decel);
    EXPECT_EQ(p.TA, c.t[c.accel]);
    EXPECT_EQ(p.TD, c.t[c.decel]);
    EXPECT_EQ(p.Peak, std::max(std::fabs(p.TA), std::fabs(p.TD)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentTorquePick,
    ::testing::Values(
        // Equal magnitudes: the reverse acceleration (6) and the later deceleration.
        PickCase{"TiesGoReverse", {5, 0, 3, 0, -3, 0, -5, 0, 3, 0, 3, 0}, 6, 10},
        PickCase{"ForwardLarger", {6, 0, 1, 0, 2, 0, -5, 0, 1, 0, 1, 0}, 0, 4},
        PickCase{"ChangeStrictlyLargest", {1, 0, -7, 0, 6, 0, 1, 0, 6, 0, 6.9f, 0}, 6, 2},
        PickCase{"ChangeTiesDecel", {1, 0, 7, 0, -7, 0, 1, 0, 1, 0, 1, 0}, 6, 4},
        PickCase{"DecelTiesReverse", {1, 0, 1, 0, 7, 0, 1, 0, 1, 0, -7, 0}, 6, 10},
        PickCase{"ReverseChangeLargest", {1, 0, 1, 0, 2, 0, 1, 0, -8, 0, 7, 0}, 6, 8},
        PickCase{"AllZero", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 6, 10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SegmentTorquePick, MagnitudesComparedAsStoredFloats)
{
    // N3 one float step below N1: in double the reverse acceleration is the
    // smaller, but both torques round to the same float, so the tie picks the
    // reverse segment.
    const float n3 = std::nextafter(1200.0f, 0.0f);
    const CalcVars cv = TableRun(Profile{}, 1200, 1200, n3, n3);
    const SegmentTorques s = CalcSegmentTorques(cv, 10, 10, 0, 0.8f);
    const double k = 2 * 3.14159 / 60, j = 0.01 + 0.02 / 0.8;
    ASSERT_LT(10 + j * k * n3, 10 + j * k * 1200);
    ASSERT_EQ(s.Torque[0], s.Torque[6]);
    EXPECT_EQ(PickAccelDecel(s).AccelSegment, 6);
}

TEST(SegmentTorqueInverter, LoadsByConstruction)
{
    struct Case {
        const char* name;
        int machine, kind, option;
        float tlf, tlr, tls;
    };
    const Case cases[] = {
        {"Lift", MachineLift, 2, 0, 11, 12, 0},
        {"ManualVertical", MachineManualCalc, 1, 2, 11, 12, 13},
        {"ManualHorizontal", MachineManualCalc, 1, 1, 10, 10, 0},
        {"InclinedAnyMachine", MachineConveyor, 3, 0, 11, 12, 0},
        {"Horizontal", MachineConveyor, 1, 0, 10, 10, 0},
        {"VerticalBallScrew", MachineBallScrew, 2, 0, 10, 10, 0},
    };
    for (const Case& c : cases) {
        JobState job = InverterJob(c.machine, {}, c.kind);
        job.Input.InputOption = static_cast<int16_t>(c.option);
        CalcVars cv;
        cv.CalcTL = 10, cv.CalcTL1 = 11, cv.CalcTL2 = 12, cv.CalcTL3 = 13;
        const SegmentLoads l = InverterSegmentLoads(job, cv);
        EXPECT_EQ(l.TLf, c.tlf) << c.name;
        EXPECT_EQ(l.TLr, c.tlr) << c.name;
        EXPECT_EQ(l.TLs, c.tls) << c.name;
    }
}

TEST(SegmentTorqueInverter, StoresSignedTorquesAndCodes)
{
    JobState job = InverterJob(MachineConveyor, {}, 1);
    CalcVars cv;
    BeginCalculationRun(job, cv);
    cv.CalcSpeedN = {1500, 1500, 1500, 1500};
    cv.CalcJL = 0.02f, cv.CalcJM = 0.01f, cv.CalcEta = 0.8f;
    cv.CalcTL = 1, cv.CalcTL1 = 7, cv.CalcTL2 = 8, cv.CalcTL3 = 9;
    AccelDecelPick pick;
    ASSERT_TRUE(CalcInverterSegmentTorques(job, cv, pick));
    const JobResultRec& r = job.Result;
    // Both halves alike: TA from (6), TD from (10), code 1 (small TL slowing down).
    EXPECT_EQ(pick.AccelSegment, 6);
    EXPECT_EQ(pick.DecelSegment, 10);
    EXPECT_EQ(r.AccelFormula, 0);
    EXPECT_EQ(r.DecelFormula, 1);
    EXPECT_TRUE(NearRel(r.AccelTorque, 15.4977827 - 9));   // TL 1 in place of 10
    EXPECT_TRUE(NearRel(r.DecelTorque, -3.444067));        // negative, sign kept
    EXPECT_EQ(r.ResultValue[3], r.AccelTorque);
    EXPECT_EQ(r.ResultValue[4], r.DecelTorque);
    EXPECT_EQ(r.SegTorque[0], r.SegTorque[6]);
    // Afterwards the lift-up and pull-down torques are TL.
    EXPECT_EQ(cv.CalcTL1, 1.0f);
    EXPECT_EQ(cv.CalcTL2, 1.0f);
    EXPECT_EQ(cv.CalcTL3, 0.0f);
}

TEST(SegmentTorqueInverter, LiftKeepsItsTorquesAndZeroEfficiencyIsNotComputed)
{
    JobState job = InverterJob(MachineLift, {}, 2);
    CalcVars cv;
    BeginCalculationRun(job, cv);
    cv.CalcSpeedN = {1500, 1500, 1500, 1500};
    cv.CalcJL = 0.02f, cv.CalcJM = 0.01f, cv.CalcEta = 0.8f;
    cv.CalcTL = 10, cv.CalcTL1 = 10, cv.CalcTL2 = -5, cv.CalcTL3 = 9;
    AccelDecelPick pick;
    ASSERT_TRUE(CalcInverterSegmentTorques(job, cv, pick));
    EXPECT_TRUE(NearRel(job.Result.SegTorque[0], 15.4977827));
    EXPECT_TRUE(NearRel(job.Result.SegTorque[6], -0.915933073));  // code 4 under TL2
    EXPECT_EQ(job.Result.SegTorque[5], 0.0f);                     // lift stops at TLs 0
    EXPECT_EQ(job.Result.AccelFormula, 0);
    EXPECT_EQ(cv.CalcTL2, -5.0f);
    EXPECT_EQ(cv.CalcTL3, 9.0f);

    cv.CalcEta = 0;
    job.Result.ResultValue[3] = 12;
    EXPECT_FALSE(CalcInverterSegmentTorques(job, cv, pick));
    EXPECT_EQ(job.Result.ResultValue[3], -1.0f);
    EXPECT_EQ(job.Result.ResultValue[4], -1.0f);
    EXPECT_EQ(job.Result.AccelTorque, 0.0f);
    EXPECT_EQ(job.Result.SegTorque[0], 0.0f);
}

}  // namespace
