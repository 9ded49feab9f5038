// Servo jobs run end to end (load, segment torques, Trms, selection, regenerative check) on
// the fixture catalogue and checked field by field against values worked from the formulas.

#include <gtest/gtest.h>

#include <cmath>

#include "KinematicsTestJob.h"
#include "SelectionFixture.h"
#include "sizing/ServoRegen.h"
#include "sizing/ServoSelection.h"

using namespace selfix;

namespace {

constexpr double Pi2 = 2 * 3.14159;
constexpr double JL = 2e-4;

// K x dN of a 0.1 s ramp to or from 3000 r/min.
constexpr double Ramp = Pi2 / (60 * 0.1) * 3000;

class ServoGolden : public SelectionTest {};

TEST_F(ServoGolden, ManualCalculationSelectedWithTheSeriesResistor)
{
    // 0.1 kW is too light for JL (2e-5 > 1e-5); 0.2 kW passes everything, and its average
    // regenerative power lies between what the amplifier takes alone (2 W) and with its
    // resistor (60 W).
    Catalogue cat;
    cat.Servos = ServoDefaults();
    cat.Servos[1].RegenLimit[1] = 2;
    Use(cat);
    JobState job = ServoManualJob(float(JL), 0.5f);
    ServoProfile(job, 3000);
    SelRun run{job, {}, cat.ServoSeries(), {}, MotorBox()};
    run.Go();
    const JobResultRec& r = run.Res();

    const double jm = 2.5e-5, tl = 0.5, tr = 0.637, tm = 1.91;
    const double ta = tl + (jm + JL) * Ramp;
    const double td = tl - (JL + jm) * Ramp; // code 1 with eta 1
    const double trms = std::sqrt(2 * (ta * ta * 0.1 + tl * tl * 0.5 + td * td * 0.1) / 2);
    const double p = 2 * (0.105 * std::fabs(td) * 3000 / 2 * 0.1) / 2;

    EXPECT_EQ(run.Out.SelErr, 0);
    EXPECT_EQ(r.SelErr, 0);
    EXPECT_EQ(r.MotorType.Text(), Q("SV-02"));
    EXPECT_EQ(r.MotorKw, 0.2f);
    EXPECT_EQ(r.MaxTorque, float(tm));
    EXPECT_EQ(r.RatedTorque, float(tr));
    EXPECT_EQ(r.MotorInertia, float(jm));
    EXPECT_TRUE(NearRel(r.AccelTorque, ta));
    EXPECT_TRUE(NearRel(r.DecelTorque, std::fabs(td)));
    EXPECT_EQ(r.AccelFormula, 0);
    EXPECT_EQ(r.DecelFormula, 1);
    const double seg[12] = {ta, tl, 0, tl, td, 0, ta, tl, 0, tl, td, 0};
    for (int k = 0; k < 12; ++k)
        EXPECT_TRUE(NearRel(r.SegTorque[size_t(k)], seg[k])) << "segment " << k;
    EXPECT_TRUE(NearRel(r.MinAccelTime, (jm + JL) * Pi2 * 3000 / ((tm - tl) * 60)));
    EXPECT_TRUE(NearRel(r.EffTorque, trms));
    EXPECT_TRUE(NearRel(r.ResultValue[2], p));
    EXPECT_TRUE(NearRel(r.ResultValue[3], JL / jm));
    EXPECT_TRUE(NearRel(r.ResultValue[4], tl / tr * 100));
    EXPECT_TRUE(NearRel(r.ResultValue[5], double(r.EffTorque) / tr * 100));
    EXPECT_EQ(r.DriveType.Text(), Q("AMP-02"));
    EXPECT_EQ(r.DriveKw, 0.2f);
    EXPECT_EQ(r.BrakeResType.Text(), Q("RB-1"));
    EXPECT_EQ(r.ExtResW, 60.0f);
    EXPECT_EQ(r.BuiltInResW, 0.0f);
    EXPECT_EQ(r.RegenKind, 0);
    EXPECT_EQ(r.MaxMotorSpeed, 3000.0f);
    EXPECT_TRUE(ResultFinite(r));
}

TEST_F(ServoGolden, VerticalWithStopTermsFailsTheEnergyBalance)
{
    // Lift-up 0.5 N m, pull-down -0.3 N m, 0.4 N m holding in the 0.3 s stops. The motor's
    // energy balance fails without a resistor and with the series' 2 W one.
    Catalogue cat;
    cat.Servos = ServoDefaults();
    ServoMotorRec& m = cat.Servos[1];
    m.RegenMethod = 1;
    m.MotorData[12] = 0.0001f;
    m.RegenLimit[0] = 2;
    Use(cat);
    JobState job = ServoManualJob(float(JL), 0.5f, 2);
    job.Result.LiftTorque = 0.5f;
    job.Result.LowerTorque = -0.3f;
    job.Result.HoldTorque = 0.4f;
    ServoProfile(job, 3000);
    SelRun run{job, {}, cat.ServoSeries(), {}, MotorBox({"0.2"})};
    run.Go();
    const JobResultRec& r = run.Res();

    const double jm = 2.5e-5, tr = 0.637, tl1 = 0.5, tl2 = -0.3, tl3 = 0.4;
    const double s0 = tl1 + (jm + JL) * Ramp, s4 = tl1 - (JL + jm) * Ramp; // codes 0, 1
    const double s6 = tl2 + (jm + JL) * Ramp, s10 = tl2 - (jm - JL) * Ramp; // codes 4, 5
    const double seg[12] = {s0, tl1, 0, tl1, s4, tl3, s6, tl2, 0, tl2, s10, tl3};
    for (int k = 0; k < 12; ++k)
        EXPECT_TRUE(NearRel(r.SegTorque[size_t(k)], seg[k])) << "segment " << k;
    const double ts = 1 - 0.7; // the stop of each half
    const double s = s0 * s0 * 0.1 + tl1 * tl1 * 0.5 + s4 * s4 * 0.1 + tl3 * tl3 * ts + s6 * s6 * 0.1 +
                     tl2 * tl2 * 0.5 + s10 * s10 * 0.1 + tl3 * tl3 * ts;
    EXPECT_TRUE(NearRel(r.EffTorque, std::sqrt(s / 2)));

    const double w = 3000 * 6.28318 / 60;
    const double em1 = 2 * (jm + JL) / 2 * w * w;
    const double em2 = 6.28318 / 60 * (tl1 + tl2) * 3000 * 0.1 / 2;
    const double em3 = (std::pow(s4 / tr * 2, 2) + std::pow(s10 / tr * 2, 2)) * 3 * 1 * 0.1;
    const double em4 = 2 * 0.0001 * 56900 / 2;
    EXPECT_TRUE(NearRel(r.RegenEm1, em1));
    EXPECT_TRUE(NearRel(r.RegenEm2, em2));
    EXPECT_TRUE(NearRel(r.RegenEm3, em3));
    EXPECT_TRUE(NearRel(r.RegenEm4, em4));
    EXPECT_EQ(r.RegenEm5, 2.0f * 2.0f); // the resistor's try: 2 W over the 2 s cycle
    EXPECT_EQ(r.RegenKind, 3);

    EXPECT_EQ(run.Out.SelErr, 6);
    EXPECT_EQ(r.SelErr, 6);
    EXPECT_EQ(r.DriveType.Text(), Q("AMP-02"));
    EXPECT_EQ(r.BrakeResType.Text(), Q(""));
    EXPECT_EQ(r.RatedTorque, float(tr));
    EXPECT_TRUE(NearRel(r.ResultValue[3], JL / jm));
    EXPECT_TRUE(NearRel(r.ResultValue[4], 0.5 / tr * 100));
    EXPECT_TRUE(NearRel(r.ResultValue[5], double(r.EffTorque) / tr * 100));
    EXPECT_TRUE(ResultFinite(r));
}

TEST_F(ServoGolden, ContinuousRunningTrmsEqualToRatedFails)
{
    // Trms = TL = 0.25 N m; with k3 = 0.5 the 0.2 kW motor (TR 0.5) meets Trms / k3 = TR
    // exactly, which fails, and 0.4 kW is taken with no resistor.
    Catalogue cat;
    cat.Servos = ServoDefaults();
    cat.Servos[1].MotorData[2] = 0.5f;
    Use(cat);
    JobState job = ServoManualJob(float(JL), 0.25f, 0);
    job.Input.SelFactor[2] = 0.5f;
    SelRun run{job, {}, cat.ServoSeries(), {}, MotorBox()};
    run.Go();
    const JobResultRec& r = run.Res();

    EXPECT_EQ(run.Out.SelErr, 0);
    EXPECT_EQ(r.MotorType.Text(), Q("SV-04"));
    EXPECT_EQ(r.EffTorque, 0.25f);
    EXPECT_EQ(r.MaxTorque, 3.82f);
    EXPECT_EQ(r.RatedTorque, 1.27f);
    EXPECT_EQ(r.ResultValue[2], 0.0f);
    EXPECT_TRUE(NearRel(r.ResultValue[5], 0.25 / 1.27 * 100));
    EXPECT_EQ(r.BrakeResType.Text(), Q(""));
    EXPECT_EQ(r.BuiltInResW, 10.0f);
    EXPECT_EQ(r.RegenKind, 0);
    EXPECT_EQ(r.SegTorque[0], 0.0f); // nothing of a profile is computed
    EXPECT_EQ(r.MaxMotorSpeed, 0.0f);

    // Only the 0.2 kW motor: the equality is the failure.
    SelRun alone{job, {}, cat.ServoSeries(), {}, MotorBox({"0.2"})};
    alone.Go();
    EXPECT_EQ(alone.Out.SelErr, 5);
    EXPECT_EQ(alone.Res().ResultValue[5], 50.0f);
}

TEST(AmplifierIdentifier, SeriesAndEntryTrimmed)
{
    EXPECT_EQ(MakeAmplifierId(Q(" Egret "), Q("Net ")), Q("Egret(Net)"));
    EXPECT_EQ(MakeAmplifierId(Q("Tern  "), Q("   ")), Q("Tern"));
    JobInputRec in;
    in.DriveSeries = Q("Egret");
    in.DriveSeriesOption = Q("Pulse");
    EXPECT_EQ(MakeAmplifierId(in), Q("Egret(Pulse)"));
}

} // namespace
