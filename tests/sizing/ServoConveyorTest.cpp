// Servo load of the conveyor.

#include "ServoTestSupport.h"

namespace {

struct ConvCase {
    const char* Name;
    int Move;
    float Angle;
    std::initializer_list<float> Items;  // mu, W, GL, JGL, eta, D, L, n, Wc
    ServoMaterial Mat;
    bool Pulleys;
    double TL1, TL2, TL3, TL, JL;
};

void PrintTo(const ConvCase& c, std::ostream* os) { *os << c.Name; }

const ConvCase ConvCases[] = {
    // The worked example: TL 0.545, JL 0.0025771.
    {"HorizontalWorkedExample", 1, 0, {0.1f, 100, 0.1f, 0, 0.9f, 100, 50, 2, 0}, Iron, false, 0, 0, 0,
     0.545, 0.0025770672064900865},
    // Wc = W: TL1 = mu W g D / (2e3 eta) GL; B = (1 - mu) W < Wc divides TL2 by eta; TL3 = 0.
    {"VerticalCounterweightEqualsWork", 2, 0, {0.1f, 50, 0.5f, 0, 0.9f, 120, 60, 2, 50}, Iron, false,
     1.6350001096725464, 1.6350001096725464, 0, 1.6350001096725464, 0.0947941920036},
    // Wc > W: TL3 is positive (no magnitude taken), TL still the largest magnitude.
    {"VerticalHeavyCounterweight", 2, 0, {0.2f, 30, 1, 1, 0.85f, 80, 40, 3, 45}, Aluminum, false,
     -3.0018601417541504, 9.694587707519531, 6.924705505371094, 9.694587707519531,
     0.12140288020480001},
    // Typed density, no pulleys of the belt (n = 0), screen pulleys J1 and J2.
    {"Inclined20TypedDensityNoBeltPulleys", 3, 20, {0.1f, 60, 0.25f, 0, 0.9f, 150, 80, 0, 10},
     Typed(2000), true, 3.3025667667388916, -0.8083558678627014, -10.21875, 10.21875,
     0.028771875030361115},
};

class ServoConveyorLoad : public ::testing::TestWithParam<ConvCase> {};

TEST_P(ServoConveyorLoad, TorquesAndInertia)
{
    const ConvCase& c = GetParam();
    ServoRun r(9, c.Move);
    r.Items(c.Items).Material(0, c.Mat).Profile(1000, 2000, 1500, 500);
    r.Job.Input.InclineAngle = c.Angle;
    if (c.Pulleys)
        r.Pulleys();
    r.Job.Result.LoadInertia1 = 8;
    r.Run();

    EXPECT_TRUE(r.Computed);
    if (c.Move == 2 || c.Move == 3) {
        ExpectRel(r.Cv.CalcTL1, c.TL1, "TL1");
        ExpectRel(r.Cv.CalcTL2, c.TL2, "TL2");
        ExpectRel(std::fabs(r.Cv.CalcTL3), std::fabs(c.TL3), "TL3");
        EXPECT_EQ(r.Res().HoldTorque, r.Cv.CalcTL3);
    }
    ExpectRel(r.Cv.CalcTL, c.TL, "TL");
    ExpectRel(r.Cv.CalcJL, c.JL, "JL");
    EXPECT_EQ(r.Res().ResultValue[0], r.Cv.CalcJL);
    EXPECT_EQ(r.Res().ResultValue[1], r.Cv.CalcTL);
    EXPECT_EQ(r.Res().LoadInertia1, 8.0f);
    EXPECT_EQ(r.Cv.CalcGear, r.Job.Input.MachineData[2]);
    EXPECT_EQ(r.Cv.CalcEta, r.Job.Input.MachineData[4]);
    EXPECT_EQ(r.Cv.CalcNmax, 2000.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, ServoConveyorLoad, ::testing::ValuesIn(ConvCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ServoConveyor, NoBeltPulleysLeavesTheCarriedMass)
{
    ServoRun r(9, 1);
    r.Items({0.1f, 100, 1, 0, 0.9f, 100, 50, 0, 0}).Profile(1000, 0, 0, 0).Run();
    ExpectRel(r.Cv.CalcJL, 0.01 * 100 / 4);
}

}  // namespace
