// The servo load dispatcher, the conventions every servo load procedure shares,
// the manual calculation and the inputs the formulas cannot divide by.

#include "ServoTestSupport.h"

#include "sizing/ServoLoadShared.h"

namespace {

// Every stored float of the run: no NaN, no infinity.
void ExpectAllFinite(const ServoRun& r)
{
    const JobResultRec& s = r.Res();
    std::vector<float> v(s.ResultValue.begin(), s.ResultValue.end());
    for (float x : {s.LoadInertia1, s.LoadInertia2, s.LiftTorque, s.LowerTorque, s.HoldTorque, s.SpeedN1,
                    s.SpeedN2, s.SpeedN3, s.SpeedN4, s.MoveDistFwd, s.MoveDistRev, s.SpeedV1, s.SpeedV2,
                    s.SpeedV3, s.SpeedV4, s.PulleyJ1, s.PulleyJ2})
        v.push_back(x);
    const CalcVars& c = r.Cv;
    v.insert(v.end(), c.CalcSpeedN.begin(), c.CalcSpeedN.end());
    for (float x : {c.CalcNmax, c.CalcGear, c.CalcEta, c.CalcJL, c.CalcTL, c.CalcTL1, c.CalcTL2, c.CalcTL3})
        v.push_back(x);
    for (float x : v)
        EXPECT_TRUE(std::isfinite(x)) << x;
}

TEST(ServoLoadDispatch, EachServoConstructionReachesItsProcedure)
{
    for (int type = 4; type <= 11; ++type) {
        ServoRun r(type, 1);
        r.Items({100, 100, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}).Profile(1000, 0, 0, 0);
        r.Job.Result.ResultValue[0] = 0.25f;  // the manual calculation's typed JL
        r.Run();
        // Each procedure sets the efficiency: its item, or 1 for the manual calculation.
        EXPECT_EQ(r.Cv.CalcEta, type == 11 ? 1.0f : 0.5f) << type;
        EXPECT_EQ(r.Res().ResultValue[0], type == 11 ? 0.25f : r.Cv.CalcJL) << type;
    }
}

TEST(ServoLoadDispatch, OtherConstructionsComputeThePulleysOnly)
{
    for (int type : {-1, 0, 1, 2, 3, 12}) {
        ServoRun r(type, 1);
        r.Items({100, 100, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}).Profile(1000, 0, 0, 0);
        r.Pulleys();
        r.Job.Result.ResultValue[1] = 5;
        r.Run();
        EXPECT_TRUE(r.Computed);
        ExpectRel(r.Res().PulleyJ1, ServoJ1);
        ExpectRel(r.Res().PulleyJ2, ServoJ2);
        EXPECT_EQ(r.Res().ResultValue[1], 5.0f);
        EXPECT_EQ(r.Cv.CalcEta, 0.0f);
        EXPECT_EQ(r.Cv.CalcNmax, 0.0f);
    }
}

TEST(ServoLoadConventions, MaterialDensities)
{
    struct Case {
        bool fromList;
        int16_t index;
        float typed;
        double density;
    };
    const Case cases[] = {{true, 0, 99, 7850}, {true, 1, 99, 8960}, {true, 2, 99, 2700}, {true, 3, 99, 1430},
                          {true, 4, 99, 0},    {true, -1, 99, 0},  {false, 2, 1234.5f, 1234.5}};
    for (const Case& c : cases) {
        JobInputRec in;
        in.DensityFromList[1] = c.fromList;
        in.MaterialIndex[1] = c.index;
        in.Density[1] = c.typed;
        EXPECT_EQ(ServoDensity(in, 1), c.density) << c.index;
    }
}

TEST(ServoLoadConventions, UnknownMaterialAddsNoInertia)
{
    // Conveyor pulleys of an index outside the list: only the carried mass counts.
    ServoRun r(9, 1);
    r.Items({0.1f, 100, 1, 0, 0.9f, 100, 50, 2, 0}).Material(0, {true, 7, 0}).Profile(1000, 0, 0, 0).Run();
    ExpectRel(r.Cv.CalcJL, 0.01 * 100 / 4);
}

// Ball screw items with the load force inside the switched term, so that the
// form of the efficiency factor shows plainly in TL1 and TL2.
ServoRun BallScrewLift(int move, float mu, float w, float wc, float f, float angle = 0)
{
    ServoRun r(7, move);
    r.Items({10, 0, 0, f, mu, w, 1, 0, 0.5f, 0, 0, wc}).Profile(1000, 0, 0, 0);
    r.Job.Input.InclineAngle = angle;
    r.Run();
    return r;
}

TEST(ServoEfficiencySwitch, EqualityTakesTheFirstForm)
{
    // A = (mu + 1) W = 15 = Wc: TL1 = BP/1e3 x F / 2pi / eta (divided).
    const ServoRun a = BallScrewLift(2, 0.5f, 10, 15, 100);
    ExpectRel(a.Cv.CalcTL1, 0.01 * 100 / 6.28318 / 0.5);
    // B = (1 - mu) W = 5 = Wc: TL2 = BP/1e3 x (-F) / 2pi x eta (multiplied).
    const ServoRun b = BallScrewLift(2, 0.5f, 10, 5, 100);
    ExpectRel(b.Cv.CalcTL2, -0.01 * 100 / 6.28318 * 0.5);
}

TEST(ServoEfficiencySwitch, LoadForceDoesNotEnterTheTest)
{
    // A = 11 < Wc = 12: multiplied, however large F is.
    for (float f : {0.0f, 1e5f}) {
        const ServoRun r = BallScrewLift(2, 0.1f, 10, 12, f);
        ExpectRel(r.Cv.CalcTL1, 0.01 * ((1.1 * 10 - 12) * 9.81 + f) / 6.28318 * 0.5);
    }
}

TEST(ServoEfficiencySwitch, InclinedAtZeroDegreesTestsMuW)
{
    // theta 0: A = mu W = 5 >= 0 divides TL1; B = -mu W < 0 divides TL2 as well.
    ServoRun r(8, 3);
    r.Items({50, 0, 0, 0, 0, 0.1f, 50, 1, 0, 0.9f, 0}).Profile(1000, 0, 0, 0).Run();
    ExpectRel(r.Cv.CalcTL1, 0.025 * 5 * 9.81 / 0.9);
    ExpectRel(r.Cv.CalcTL2, 0.025 * 5 * 9.81 / 0.9);
}

TEST(ServoEfficiencySwitch, RoundedTestMassDecidesTheForm)
{
    // mu 0.01, W 7, Wc 7.07: (mu + 1) x W in double is 7.0699999984, just
    // below the float Wc 7.07000017; rounded to float it equals Wc, so TL1 is
    // divided by eta. Comparing the double product, or forming the product in
    // float (7.06999969), would multiply instead: TL1 would be eta^2 = 0.25
    // times as large.
    const float mu = 0.01f, w = 7.0f, wc = 7.07f;
    const double inDouble = (static_cast<double>(mu) + 1.0) * w;
    volatile float muV = mu, wV = w;
    const float inFloat = (muV + 1.0f) * wV;
    ASSERT_LT(inDouble, static_cast<double>(wc));
    ASSERT_LT(inFloat, wc);
    ASSERT_EQ(static_cast<float>(inDouble), wc);

    const ServoRun r = BallScrewLift(2, mu, w, wc, 100);
    const double term = 0.01 * (((static_cast<double>(mu) + 1) * w - wc) * 9.81 + 100) / 6.28318;
    ExpectRel(r.Cv.CalcTL1, term / 0.5);
    EXPECT_GT(r.Cv.CalcTL1, 3.5 * term * 0.5);
}

TEST(ServoTorquePick, LargestMagnitudeIsPositiveWhileLiftTorqueKeepsItsSign)
{
    // 30 degrees, no counterweight, a large negative load force: TL1 about -4.5
    // is the largest magnitude.
    const ServoRun r = BallScrewLift(3, 0.1f, 100, 0, -2000, 30);
    EXPECT_LT(r.Res().LiftTorque, 0.0f);
    EXPECT_GT(std::fabs(r.Cv.CalcTL1), std::fabs(r.Cv.CalcTL2));
    EXPECT_GT(std::fabs(r.Cv.CalcTL1), std::fabs(r.Cv.CalcTL3));
    EXPECT_EQ(r.Cv.CalcTL, -r.Res().LiftTorque);
    EXPECT_EQ(r.Res().ResultValue[1], -r.Res().LiftTorque);
    const double s = std::sin(static_cast<double>(static_cast<float>(30 * 3.14159 / 180)));
    const double c = std::cos(static_cast<double>(static_cast<float>(30 * 3.14159 / 180)));
    ExpectRel(r.Res().LiftTorque, 0.01 * ((s + 0.1f * c) * 100 * 9.81 - 2000) / 6.28318 / 0.5);
}

TEST(ServoContinuousRunning, HorizontalFormulaAndNoSpeeds)
{
    // A linear construction under continuous running: the horizontal formula,
    // W alone, the lift torques as they were, CalcNmax 0.
    ServoRun r(9, 0);
    r.Items({0.1f, 100, 0.1f, 0, 0.9f, 100, 50, 2, 40}).Material(0, Iron).Profile(1000, 2000, 0, 0);
    r.Job.Result.LiftTorque = 1;
    r.Job.Result.LowerTorque = 2;
    r.Job.Result.HoldTorque = 3;
    r.Job.Result.SpeedN2 = 4;
    r.Run();
    ExpectRel(r.Cv.CalcTL, 0.545);
    ExpectRel(r.Cv.CalcJL, 0.0025770672064900865);
    EXPECT_EQ(r.Res().LiftTorque, 1.0f);
    EXPECT_EQ(r.Res().LowerTorque, 2.0f);
    EXPECT_EQ(r.Res().HoldTorque, 3.0f);
    EXPECT_EQ(r.Res().SpeedN2, 4.0f);
    EXPECT_EQ(r.Cv.CalcNmax, 0.0f);
    EXPECT_EQ(r.Res().MoveDistFwd, 0.0f);  // no profile under continuous running
}

// Manual calculation: the screen stored JL, TL and the lift torques.
ServoRun Manual(int16_t option, std::array<float, 4> cells)
{
    ServoRun r(11, 2);
    r.Items({20, 3, 4, -6, 2, 1000, 2000, 3000, 1500});
    r.Profile(cells[0], cells[1], cells[2], cells[3]);
    r.Job.Input.InputOption = option;
    r.Job.Result.ResultValue[0] = 0.002f;
    r.Job.Result.ResultValue[1] = 6;
    r.Job.Result.LiftTorque = 4;
    r.Job.Result.LowerTorque = -6;
    r.Job.Result.HoldTorque = 2;
    r.Job.Result.MoveDistFwd = 55;
    r.Run();
    return r;
}

TEST(ServoManualLoad, TypedValuesAndSpeeds)
{
    const ServoRun r = Manual(2, {1000, 2000, 3000, 1500});
    EXPECT_TRUE(r.Computed);
    EXPECT_EQ(r.Cv.CalcEta, 1.0f);
    EXPECT_EQ(r.Cv.CalcJL, 0.002f);
    EXPECT_EQ(r.Cv.CalcTL, 6.0f);
    EXPECT_EQ(r.Cv.CalcTL1, 4.0f);
    EXPECT_EQ(r.Cv.CalcTL2, -6.0f);
    EXPECT_EQ(r.Cv.CalcTL3, 2.0f);
    EXPECT_EQ(r.Cv.CalcGear, 0.0f);  // not set
    EXPECT_EQ(r.Res().ResultValue[0], 0.002f);
    EXPECT_EQ(r.Res().ResultValue[1], 6.0f);
    EXPECT_EQ(r.Cv.CalcNmax, 3000.0f);
    const std::array<float, 4> n = {r.Res().SpeedN1, r.Res().SpeedN2, r.Res().SpeedN3, r.Res().SpeedN4};
    EXPECT_EQ(n, (std::array<float, 4>{1000, 2000, 3000, 1500}));
    EXPECT_EQ(r.Cv.CalcSpeedN, n);
    // Speeds in r/min: no line speeds, no distances.
    EXPECT_EQ(r.Res().MoveDistFwd, 0.0f);
    EXPECT_EQ(r.Res().SpeedV1, 0.0f);
}

TEST(ServoManualLoad, HorizontalOptionTakesTheSingleTorque)
{
    const ServoRun r = Manual(1, {1000, 2000, 3000, 1500});
    EXPECT_EQ(r.Cv.CalcTL, 6.0f);
    EXPECT_EQ(r.Cv.CalcTL1, 0.0f);
    EXPECT_EQ(r.Cv.CalcTL2, 0.0f);
    EXPECT_EQ(r.Cv.CalcTL3, 0.0f);
}

TEST(ServoManualLoad, EmptySpeedCellZeroesTheTypedSpeed)
{
    // V2 and V3 cells empty: N2 and N3 are 0 whatever was typed.
    const ServoRun r = Manual(2, {1000, -1, -1, 1500});
    EXPECT_EQ(r.Cv.CalcSpeedN, (std::array<float, 4>{1000, 0, 0, 1500}));
    EXPECT_EQ(r.Res().SpeedN2, 0.0f);
    EXPECT_EQ(r.Res().SpeedN3, 0.0f);
    EXPECT_EQ(r.Cv.CalcNmax, 1500.0f);
}

// Inputs the formulas divide by. Each case must leave every stored value
// finite and report the run as not computed.
struct ZeroCase {
    const char* Name;
    int Machine;
    int Move;
    std::initializer_list<float> Items;
    bool TorqueNotComputed;  // else the speeds are what fails
};

void PrintTo(const ZeroCase& c, std::ostream* os) { *os << c.Name; }

const ZeroCase ZeroCases[] = {
    {"FeedRollEta", 5, 1, {100, 200, 10, 10, 0.2f, 30, 1, 0, 0, 2}, true},
    {"MainAxisEta", 6, 1, {200, 100, 500, 40, 800, 100, 0.5f, 0, 0}, true},
    {"BallScrewEtaHorizontal", 7, 1, {10, 500, 20, 0, 0.1f, 100, 1, 0, 0, 0, 0, 0}, true},
    {"BallScrewEtaVertical", 7, 2, {10, 500, 20, 0, 0.1f, 100, 1, 0, 0, 0, 0, 50}, true},
    {"RackEtaInclined", 8, 3, {50, 0, 0, 20, 0, 0.1f, 50, 1, 0, 0, 0}, true},
    {"ChainEtaVertical", 10, 2, {100, 0, 10, 1, 0, 0.05f, 60, 1, 0, 0, 20}, true},
    {"ConveyorEtaVertical", 9, 2, {0.1f, 100, 0.1f, 0, 0, 100, 50, 2, 0}, true},
    {"TableDiameter", 4, 1, {0, 20, 0.01f, 100, 1, 10, 0, 0, 0.1f, 0, 0.9f}, false},
    {"FeedRollDiameter", 5, 1, {0, 200, 0, 0, 0.2f, 30, 1, 0, 0.8f, 2}, false},
    {"BallScrewLead", 7, 1, {0, 500, 20, 0, 0.1f, 100, 1, 0, 0.9f, 0, 0, 0}, false},
    {"RackDiameter", 8, 2, {0, 0, 0, 20, 0, 0.1f, 50, 1, 0, 0.9f, 0}, false},
    {"ConveyorDiameter", 9, 1, {0.1f, 100, 0.1f, 0, 0.9f, 0, 50, 2, 0}, false},
    {"MainAxisGear", 6, 1, {200, 100, 500, 40, 800, 100, 0, 0, 0.9f}, false},
    {"ChainGear", 10, 1, {100, 0, 10, 1, 0, 0.05f, 60, 0, 0, 0.8f, 0}, false},
};

class ServoZeroDivisor : public ::testing::TestWithParam<ZeroCase> {};

TEST_P(ServoZeroDivisor, NotComputedAndFinite)
{
    const ZeroCase& c = GetParam();
    ServoRun r(c.Machine, c.Move);
    r.Items(c.Items).Material(0, Iron).Material(1, Iron).Profile(100, 200, 150, 50);
    r.Job.Input.SpeedUnit = 0;  // line speeds: the diameter, lead and gear divide them
    r.Job.Result.LiftTorque = 7;
    r.Run();

    EXPECT_FALSE(r.Computed);
    ExpectAllFinite(r);
    if (c.TorqueNotComputed) {
        EXPECT_EQ(r.Res().ResultValue[1], -1.0f);
        EXPECT_EQ(r.Cv.CalcTL, 0.0f);
        if (c.Move == 2 || c.Move == 3) {
            EXPECT_EQ(r.Res().LiftTorque, 0.0f);
            EXPECT_EQ(r.Cv.CalcTL3, 0.0f);
        }
        // The inertia does not divide by the efficiency: still computed.
        EXPECT_GT(r.Res().ResultValue[0], 0.0f);
        EXPECT_GT(r.Cv.CalcNmax, 0.0f);
    } else {
        // The speed conversion failed: no speeds, CalcNmax 0; the torque stands.
        EXPECT_EQ(r.Cv.CalcNmax, 0.0f);
        EXPECT_EQ(r.Res().SpeedN2, 0.0f);
        EXPECT_NE(r.Res().ResultValue[1], -1.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ServoZeroDivisor, ::testing::ValuesIn(ZeroCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ServoZeroDivisorSpeeds, ZeroDiameterIsFineWithSpeedsInRpm)
{
    // Speeds in r/min are not converted, so a diameter of 0 divides nothing.
    ServoRun r(9, 1);
    r.Items({0.1f, 100, 0.1f, 0, 0.9f, 0, 50, 2, 0}).Profile(1000, 2000, 0, 0).Run();
    EXPECT_TRUE(r.Computed);
    EXPECT_EQ(r.Cv.CalcNmax, 2000.0f);
    EXPECT_EQ(r.Cv.CalcTL, 0.0f);
    ExpectAllFinite(r);
}

}  // namespace
