// Servo loads of the table, the feed roll and the main axis drive.

#include "ServoTestSupport.h"

namespace {

struct RotCase {
    const char* Name;
    int Machine;
    std::initializer_list<float> Items;
    ServoMaterial Mat0, Mat1;
    bool Pulleys;
    double TL, JL;
};

void PrintTo(const RotCase& c, std::ostream* os) { *os << c.Name; }

// Expected values worked from the formulas (g 9.81, pi 3.14159).
const RotCase RotCases[] = {
    // Table: D, L, mu, R1, n, W, R2, F, GL, JGL, eta.
    // The worked example: disc mass 30.8269 kg, TL 0.040051, JL 0.015883.
    {"TableWorkedExample", 4, {500, 20, 0.01f, 100, 1, 10, 0, 0, 0.1f, 0, 0.9f}, Iron, Iron, false,
     0.040051141390970726, 0.01588339168429945},
    // No works: the disc alone carries friction and inertia.
    {"TableNoWorks", 4, {500, 20, 0.01f, 100, 0, 10, 0, 0, 0.1f, 0, 0.9f}, Iron, Iron, false,
     0.030241141464060928, 0.009633391498034933},
    // Copper table, four works, load force at R2, reducer and pulleys.
    {"TableCopperForceGearPulleys", 4, {400, 30, 0.02f, 150, 4, 25, 180, 60, 0.5f, 2, 0.9f}, Copper,
     Iron, true, 7.368548754130705, 1.1779418785002105},
    // A negative load force leaves a negative TL: no magnitude is taken.
    {"TableNegativeForce", 4, {300, 15, 0.05f, 100, 2, 8, 200, -500, 1, 0, 0.9f}, Aluminum, Iron,
     false, -99.07478092703128, 0.39220620623437497},
    // Feed roll: D, L, F, P, mu, W, GL, JGL, eta, n.
    // No pressure, no force: the guide friction alone, mu W g D / (2e3 eta).
    {"FeedRollFrictionOnly", 5, {100, 200, 0, 0, 0.2f, 30, 1, 0, 0.8f, 2}, Iron, Iron, false,
     3.67875, 0.10582685187500002},
    {"FeedRollAllTerms", 5, {80, 150, 40, 300, 0.15f, 12, 0.25f, 1.5f, 0.85f, 3}, Aluminum, Iron,
     true, 1.0312705675638265, 0.005817862578361116},
    // Main axis: D1, D2, L1, D3, L2, T, GL, JGL, eta; roll box 0, axis box 1.
    // Bore equal to the outside diameter: the roll adds nothing, the axis is iron.
    {"MainAxisRollBoreEqualsDiameter", 6, {200, 200, 500, 40, 800, 100, 0.5f, 0, 0.9f}, Copper, Iron,
     false, 5.555555702727522, 0.000394583704},
    // Solid roll of aluminum; the axis density typed independently.
    {"MainAxisSolidRoll", 6, {150, 0, 300, 30, 600, 50, 1, 3, 0.95f}, Aluminum, Typed(7000), false,
     3.947368470585578, 0.04089174807984375},
    {"MainAxisHollowGearPulleys", 6, {300, 250, 1000, 50, 1200, 250, 0.2f, 0.5f, 0.8f}, Iron, Iron,
     true, 9.375, 0.13316131535136314},
};

class ServoRotatingLoad : public ::testing::TestWithParam<RotCase> {};

TEST_P(ServoRotatingLoad, TorqueInertiaAndSpeeds)
{
    const RotCase& c = GetParam();
    ServoRun r(c.Machine, 1);
    r.Items(c.Items).Material(0, c.Mat0).Material(1, c.Mat1).Profile(1000, 2000, 1500, 500);
    if (c.Pulleys)
        r.Pulleys();
    r.Job.Result.LiftTorque = 7;
    r.Job.Result.LoadInertia1 = 8;
    r.Run();

    EXPECT_TRUE(r.Computed);
    ExpectRel(r.Cv.CalcTL, c.TL, "CalcTL");
    EXPECT_EQ(r.Res().ResultValue[1], r.Cv.CalcTL);
    ExpectRel(r.Cv.CalcJL, c.JL, "CalcJL");
    EXPECT_EQ(r.Res().ResultValue[0], r.Cv.CalcJL);
    const int gearItem = c.Machine == 4 ? 8 : 6;
    const int etaItem = c.Machine == 4 ? 10 : 8;
    EXPECT_EQ(r.Cv.CalcGear, r.Job.Input.MachineData[gearItem]);
    EXPECT_EQ(r.Cv.CalcEta, r.Job.Input.MachineData[etaItem]);
    EXPECT_EQ(r.Cv.CalcNmax, 2000.0f);
    // One formula: the lift torques and the ball screw's inertias stay as they were.
    EXPECT_EQ(r.Res().LiftTorque, 7.0f);
    EXPECT_EQ(r.Res().LoadInertia1, 8.0f);
    EXPECT_EQ(r.Cv.CalcTL1, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, ServoRotatingLoad, ::testing::ValuesIn(RotCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ServoTableLoad, EfficiencyReachesOnlyTheSegmentTorques)
{
    float tl[2];
    for (int i = 0; i < 2; ++i) {
        ServoRun r(4, 1);
        r.Items({500, 20, 0.01f, 100, 1, 10, 0, 0, 0.1f, 0, i == 0 ? 0.9f : 0.5f}).Profile(1000, 0, 0, 0).Run();
        tl[i] = r.Cv.CalcTL;
        EXPECT_EQ(r.Cv.CalcEta, i == 0 ? 0.9f : 0.5f);
    }
    EXPECT_EQ(tl[0], tl[1]);
}

TEST(ServoTableLoad, ZeroEfficiencyStillComputesTheTable)
{
    // The table's torque does not divide by the efficiency.
    ServoRun r(4, 1);
    r.Items({500, 20, 0.01f, 100, 1, 10, 0, 0, 0.1f, 0, 0}).Material(0, Iron).Profile(1000, 0, 0, 0).Run();
    EXPECT_TRUE(r.Computed);
    ExpectRel(r.Cv.CalcTL, 0.040051141390970726);
}

TEST(ServoTableLoad, ContinuousRunningComputesNoSpeeds)
{
    ServoRun r(4, 0);
    r.Items({500, 20, 0.01f, 100, 1, 10, 0, 0, 0.1f, 0, 0.9f}).Material(0, Iron).Profile(1000, 2000, 1500, 500);
    r.Job.Result.SpeedN1 = 123;
    r.Run();
    EXPECT_EQ(r.Cv.CalcNmax, 0.0f);
    EXPECT_EQ(r.Res().SpeedN1, 123.0f);
    ExpectRel(r.Cv.CalcTL, 0.040051141390970726);
}

}  // namespace
