// Servo loads of the rack-and-pinion and the chain, and the chain size table.

#include "ServoTestSupport.h"

#include "sizing/ChainSizes.h"

namespace {

struct WheelCase {
    const char* Name;
    int Machine;
    int Move;
    float Angle;
    int16_t Option;     // 0 diameter typed, else computed
    int16_t ChainSize;  // chain only
    std::initializer_list<float> Items;
    bool Pulleys;
    double D, TL1, TL2, TL3, TL, JL;
};

void PrintTo(const WheelCase& c, std::ostream* os) { *os << c.Name; }

// Rack items: D, m, z, L, F, mu, W, GL, JGL, eta, Wc.
// Chain items: D, z, L, n, F, mu, W, GL, JGL, eta, Wc.
const WheelCase WheelCases[] = {
    // The worked example: TL1 14.9875 (divided by eta), TL2 -9.932625 (times eta), TL3 -13.625.
    {"RackVerticalWorkedExample", 8, 2, 0, 0, 0, {50, 0, 0, 20, 0, 0.1f, 50, 1, 0, 0.9f, 0}, false, 50,
     14.9875, -9.932625, -13.625, 14.9875, 0.031346333912109385},
    // Module 2 x 20 teeth = 40 mm whatever item 0 holds; horizontal with a load force.
    {"RackComputedDiameterHorizontal", 8, 1, 0, 1, 0, {999, 2, 20, 30, 100, 0.05f, 200, 0.1f, 1, 0.9f, 0},
     false, 40, 0, 0, 0, 0.41800001525216673, 0.0009005918994154974},
    {"RackInclined45WithForce", 8, 3, 45, 0, 0, {60, 0, 0, 25, 50, 0.2f, 100, 0.5f, 0, 0.85f, 30}, false,
     60, 10.245984077453613, -4.0731201171875, -12.868234634399414, 12.868234634399414,
     0.029312424375046872},
    // Counterweight heavier than the work: TL1 x eta (negative), TL2 / eta, TL3 positive.
    {"RackVerticalHeavyCounterweight", 8, 2, 0, 0, 0, {50, 0, 0, 20, 20, 0.1f, 30, 1, 0, 0.9f, 60}, false,
     50, -5.4595746994018555, 8.492500305175781, 7.675000190734863, 8.492500305175781,
     0.056346333912109386},
    // "#40" with 15 teeth: D = 15 x 12.7 / 3.14159 = 60.64, L = 7.2, items 0 and 2 not read.
    {"ChainSize40Horizontal", 10, 1, 0, 1, 2, {999, 15, 999, 2, 30, 0.1f, 40, 0.2f, 0.5f, 0.9f, 0}, true,
     60.638084411621094, 0, 0, 0, 0.4462963188631968, 0.0051267926980965335},
    // Typed diameter and width: the chain size plays no part.
    {"ChainTypedDiameterVertical", 10, 2, 0, 0, 5, {100, 0, 10, 1, 0, 0.05f, 60, 1, 0, 0.8f, 20}, false,
     100, 26.3643741607666, -14.518799781799316, -24.524999618530273, 26.3643741607666,
     0.20077067129687504},
    // "#140" has pitch 44.5 (not 44.45) and the width of "#120".
    {"ChainSize140Inclined60", 10, 3, 60, 1, 8, {0, 12, 0, 2, 10, 0.15f, 25, 0.5f, 0, 0.9f, 5}, false,
     169.9776153564453, 9.005810737609863, -5.968506813049316, -9.688724517822266, 9.688724517822266,
     0.061732398416481704},
};

class ServoWheelLoad : public ::testing::TestWithParam<WheelCase> {};

TEST_P(ServoWheelLoad, TorquesInertiaAndSpeeds)
{
    const WheelCase& c = GetParam();
    ServoRun r(c.Machine, c.Move);
    r.Items(c.Items).Profile(100, 200, 150, 50);
    r.Job.Input.SpeedUnit = 0;  // line speeds: the diameter converts them
    r.Job.Input.InputOption = c.Option;
    r.Job.Input.MaterialIndex[0] = c.ChainSize;
    r.Job.Input.InclineAngle = c.Angle;
    if (c.Pulleys)
        r.Pulleys();
    r.Job.Result.LiftTorque = 7;
    r.Job.Result.LoadInertia1 = 8;
    r.Job.Result.LoadInertia2 = 9;
    r.Run();

    EXPECT_TRUE(r.Computed);
    if (c.Move == 2 || c.Move == 3) {
        ExpectRel(r.Cv.CalcTL1, c.TL1, "TL1");
        ExpectRel(r.Cv.CalcTL2, c.TL2, "TL2");
        ExpectRel(r.Cv.CalcTL3, c.TL3, "TL3");
        EXPECT_EQ(r.Res().LiftTorque, r.Cv.CalcTL1);
        EXPECT_EQ(r.Res().LowerTorque, r.Cv.CalcTL2);
        EXPECT_EQ(r.Res().HoldTorque, r.Cv.CalcTL3);
    } else {
        EXPECT_EQ(r.Res().LiftTorque, 7.0f);
        EXPECT_EQ(r.Cv.CalcTL1, 0.0f);
    }
    ExpectRel(r.Cv.CalcTL, c.TL, "TL");
    EXPECT_EQ(r.Res().ResultValue[1], r.Cv.CalcTL);
    ExpectRel(r.Cv.CalcJL, c.JL, "JL");
    EXPECT_EQ(r.Res().ResultValue[0], r.Cv.CalcJL);
    EXPECT_EQ(r.Res().LoadInertia1, 8.0f);
    EXPECT_EQ(r.Res().LoadInertia2, 9.0f);
    // The wheel diameter converts the line speed 200 mm/s: N = V x 60 / (D pi) / GL.
    const double gl = r.Job.Input.MachineData[7];
    ExpectRel(r.Cv.CalcNmax, 200.0 * 60 / (static_cast<float>(c.D) * 3.14159) / gl, "Nmax");
}

INSTANTIATE_TEST_SUITE_P(Cases, ServoWheelLoad, ::testing::ValuesIn(WheelCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ServoRackLoad, VerticalWithoutForceOrCounterweight)
{
    // TL1 = 1.1 W g D / (2e3 eta) GL and TL2 = -0.9 W g D / 2e3 x eta x GL.
    ServoRun r(8, 2);
    r.Items({80, 0, 0, 20, 0, 0.1f, 40, 0.5f, 0, 0.8f, 0}).Profile(1000, 0, 0, 0).Run();
    ExpectRel(r.Cv.CalcTL1, 1.1 * 40 * 9.81 * 80 / (2e3 * 0.8f) * 0.5);
    ExpectRel(r.Cv.CalcTL2, (0.1f - 1.0) * 40 * 9.81 * 80 / 2e3 * 0.8f * 0.5);
}

TEST(ServoRackLoad, LoadForceShiftsEveryTorqueByTheSameAmount)
{
    auto run = [](float f) {
        ServoRun r(8, 2);
        r.Items({80, 0, 0, 20, f, 0.1f, 40, 0.5f, 0, 0.8f, 10}).Profile(1000, 0, 0, 0).Run();
        return r.Cv;
    };
    const CalcVars a = run(0);
    const CalcVars b = run(250);
    const double shift = 250.0 * 40 / 1000 * 0.5;  // F x R / 1e3 x GL, never with eta
    ExpectRel(b.CalcTL1 - a.CalcTL1, shift);
    ExpectRel(b.CalcTL2 - a.CalcTL2, -shift);
    ExpectRel(b.CalcTL3 - a.CalcTL3, -shift);
}

TEST(ServoRackLoad, MovingMassIsWorkPlusCounterweightOnlyWhenLifting)
{
    float jl[4];
    for (int move = 0; move <= 3; ++move) {
        ServoRun r(8, move);
        r.Items({100, 0, 0, 0, 0, 0.1f, 40, 1, 0, 0.9f, 20}).Profile(1000, 0, 0, 0).Run();
        jl[move] = r.Cv.CalcJL;
    }
    ExpectRel(jl[0], 0.01 * 40 / 4);
    ExpectRel(jl[1], 0.01 * 40 / 4);
    ExpectRel(jl[2], 0.01 * 60 / 4);
    ExpectRel(jl[3], 0.01 * 60 / 4);
}

TEST(ServoChainLoad, SizeOutsideTheTableGivesNoSprocket)
{
    // Pitch and width 0: D = 0, so no torque and no sprocket inertia; the
    // reducer still counts. Speeds in r/min need no conversion.
    ServoRun r(10, 1);
    r.Items({100, 15, 10, 2, 30, 0.1f, 40, 1, 2, 0.9f, 0}).Profile(1000, 0, 0, 0);
    r.Job.Input.InputOption = 1;
    r.Job.Input.MaterialIndex[0] = 10;
    r.Run();
    EXPECT_TRUE(r.Computed);
    EXPECT_EQ(r.Cv.CalcTL, 0.0f);
    ExpectRel(r.Cv.CalcJL, 2e-4);
    EXPECT_EQ(r.Cv.CalcNmax, 1000.0f);
}

TEST(ServoChainSizes, TableAsTheChainScreenListsIt)
{
    const char* names[] = {"#25", "#35", "#40", "#50", "#60", "#80", "#100", "#120", "#140", "#160"};
    const float pitch[] = {6.35f, 9.525f, 12.7f, 15.875f, 19.05f, 25.4f, 31.75f, 38.1f, 44.5f, 50.8f};
    const float width[] = {2.8f, 4.3f, 7.2f, 8.7f, 11.7f, 14.6f, 17.6f, 23.5f, 23.5f, 29.4f};
    ASSERT_EQ(ChainSizeCount, 10);
    for (int i = 0; i < ChainSizeCount; ++i) {
        EXPECT_STREQ(ChainSizeTable[i].Name, names[i]);
        EXPECT_EQ(ChainPitch(i), pitch[i]);
        EXPECT_EQ(ChainWidth(i), width[i]);
    }
    for (int i : {-1, 10, 32767}) {
        EXPECT_EQ(ChainPitch(i), 0.0f);
        EXPECT_EQ(ChainWidth(i), 0.0f);
    }
}

}  // namespace
