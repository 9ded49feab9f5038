// Servo load of the ball screw feeder.

#include "ServoTestSupport.h"

namespace {

struct BallCase {
    const char* Name;
    int Move;
    float Angle;
    std::initializer_list<float> Items;  // BP, BL, BD, F, mu, W, GL, JGL, eta, Fao, k, Wc
    bool Pulleys;
    double TL1, TL2, TL3, TL, LoadInertia1, LoadInertia2, JL;
};

void PrintTo(const BallCase& c, std::ostream* os) { *os << c.Name; }

const BallCase BallCases[] = {
    // The worked example (horizontal): TL 0.173479, screw 6.1654e-5, mass 2.5330e-4, JL 3.1496e-4.
    {"HorizontalWorkedExample", 1, 0, {10, 500, 20, 0, 0.1f, 100, 1, 0, 0.9f, 0, 0, 0}, false, 0, 0, 0,
     0.17347904168230197, 6.165370723465458e-05, 0.00025330338394269347, 0.00031495709117734805},
    // W = Wc: A = (1 + mu) W >= Wc divides TL1 by eta, B = (1 - mu) W < Wc
    // divides TL2; TL3 keeps only F and the preload.
    {"VerticalCounterweightEqualsWork", 2, 0, {20, 800, 25, 50, 0.05f, 40, 0.5f, 1, 0.9f, 1000, 0.2f, 40},
     false, 0.44142547249794006, 0.264586478471756, -0.40672963857650757, 0.44142547249794006,
     6.020869477652013e-05, 0.00020264271006453782, 0.00036285140484105795},
    // Wc above (1 + mu) W: TL1's negative gravity term is multiplied by eta,
    // TL2's divided; TL3 still takes |W - Wc|.
    {"VerticalHeavyCounterweight", 2, 0, {10, 600, 20, 0, 0.1f, 20, 1, 0, 0.8f, 500, 0.3f, 30}, false,
     0.1388086974620819, 0.47292932868003845, -0.433896541595459, 0.47292932868003845,
     7.398444722639397e-05, 0.00012665169197134674, 0.0002006361391977407},
    // 30 degrees, gear, reducer and pulleys; the moving mass is W + Wc.
    {"Inclined30WithPulleys", 3, 30, {16, 1000, 32, 100, 0.1f, 80, 0.2f, 2, 0.9f, 2000, 0.1f, 10}, true,
     0.3634481728076935, -0.04772135615348816, -0.5470407605171204, 0.5470407605171204,
     3.2324296626029536e-05, 2.3344440705841407e-05, 0.003855668789113407},
    // Continuous running: the horizontal formula, W alone in the moving mass.
    {"ContinuousRunningHorizontalFormula", 0, 0, {10, 500, 20, 20, 0.1f, 100, 1, 0, 0.9f, 300, 0.1f, 50},
     false, 0, 0, 0, 0.2565933615934694, 6.165370723465458e-05, 0.00025330338394269347,
     0.00031495709117734805},
};

class ServoBallScrewLoad : public ::testing::TestWithParam<BallCase> {};

TEST_P(ServoBallScrewLoad, TorquesAndInertias)
{
    const BallCase& c = GetParam();
    ServoRun r(7, c.Move);
    r.Items(c.Items).Profile(1000, 2000, 1500, 500);
    r.Job.Input.InclineAngle = c.Angle;
    if (c.Pulleys)
        r.Pulleys();
    r.Job.Result.LiftTorque = 7;
    r.Job.Result.LowerTorque = 8;
    r.Job.Result.HoldTorque = 9;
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
        EXPECT_EQ(r.Res().LowerTorque, 8.0f);
        EXPECT_EQ(r.Res().HoldTorque, 9.0f);
    }
    ExpectRel(r.Cv.CalcTL, c.TL, "TL");
    EXPECT_EQ(r.Res().ResultValue[1], r.Cv.CalcTL);
    // Both partial inertias are stored times GL^2, without J1, J2 and JGL.
    ExpectRel(r.Res().LoadInertia1, c.LoadInertia1, "LoadInertia1");
    ExpectRel(r.Res().LoadInertia2, c.LoadInertia2, "LoadInertia2");
    ExpectRel(r.Cv.CalcJL, c.JL, "JL");
    EXPECT_EQ(r.Res().ResultValue[0], r.Cv.CalcJL);
    EXPECT_EQ(r.Cv.CalcNmax, c.Move == 0 ? 0.0f : 2000.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, ServoBallScrewLoad, ::testing::ValuesIn(BallCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ServoBallScrew, PreloadEntersEveryTorqueAndVanishesWithKOrFao)
{
    // Vertical, W = 50, Wc = 0, F = 0: with k = 0 or Fao = 0 every torque loses
    // the same BP/1e3 x k Fao / 2pi x GL.
    const float base[] = {10, 500, 20, 0, 0.1f, 50, 0.5f, 0, 0.9f, 800, 0.25f, 0};
    auto run = [&](float fao, float k) {
        ServoRun r(7, 2);
        r.Items({base[0], base[1], base[2], base[3], base[4], base[5], base[6], base[7], base[8], fao, k,
                 base[11]})
            .Profile(1000, 0, 0, 0)
            .Run();
        return r.Cv;
    };
    const CalcVars with = run(800, 0.25f);
    const CalcVars noK = run(800, 0);
    const CalcVars noFao = run(0, 0.25f);
    const double tp = 10.0 / 1000.0 * (0.25 * 800 / 6.28318) * 0.5;
    for (const CalcVars* cv : {&noK, &noFao}) {
        ExpectRel(with.CalcTL1 - cv->CalcTL1, tp);
        ExpectRel(with.CalcTL2 - cv->CalcTL2, tp);
        ExpectRel(with.CalcTL3 - cv->CalcTL3, -tp);
    }
    // Without preload: TL1 = BP/1e3 x 1.1 W g / (2 pi eta) x GL.
    ExpectRel(noK.CalcTL1, 0.01 * (1.1 * 50 * 9.81) / 6.28318 / 0.9f * 0.5);
}

TEST(ServoBallScrew, SpeedsConvertThroughTheLead)
{
    // Line speeds in mm/s: N = V x 60 / BP / GL (no circumference).
    ServoRun r(7, 1);
    r.Items({10, 500, 20, 0, 0.1f, 100, 0.5f, 0, 0.9f, 0, 0, 0}).Profile(100, 50, 0, 0);
    r.Job.Input.SpeedUnit = 0;
    r.Run();
    ExpectRel(r.Cv.CalcNmax, 100.0 * 60 / 10 / 0.5);
    ExpectRel(r.Res().SpeedN1, 1200);
}

}  // namespace
