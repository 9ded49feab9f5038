// Inverter jobs run end to end (load, segment torques, selection, braking) on the fixture
// catalogue and checked field by field against values worked from the formulas.

#include <gtest/gtest.h>

#include <cmath>

#include "KinematicsTestJob.h"
#include "SelectionFixture.h"
#include "sizing/InverterSelection.h"

using namespace selfix;

namespace {

constexpr double TwoPi = 2 * 3.14159;

// Speed-change torque of codes 0 and 1 (TL >= 0) with K = 2 pi / (60 t).
double Speedup(double tl, double jm, double jl, double eta, double dn, double t)
{
    return tl + (jm + jl / eta) * TwoPi / (60 * t) * dn;
}
double SlowdownLight(double tl, double jm, double jl, double eta, double dn, double t)
{
    return eta * eta * tl - (jl * eta + jm) * TwoPi / (60 * t) * dn;
}

// Cooling factor at f Hz, and the effective current ratio of a profile whose halves are
// both (TA, t1), (TL, t2), (TD, t5) at frequency f.
double Cooling(double f) { return f >= 60 ? 1 : f * 0.7 / 60 + 0.3; }
double EffCurrent(double ta, double tl, double td, double tr, double t1, double t2, double t5, double f)
{
    const double k = Cooling(f);
    const double num = 2 * (std::pow(ta / tr, 2) * t1 + std::pow(tl / tr, 2) * t2 + std::pow(td / tr, 2) * t5);
    const double den = 2 * ((k + 0.3) / 2 * t1 + k * t2 + (k + 0.3) / 2 * t5);
    return std::sqrt(num / den);
}

class InverterGolden : public SelectionTest {};

TEST_F(InverterGolden, CarrierCarRefusesTwoCandidatesThenTakesABrakingOption)
{
    // P = 0.19 kW: 0.2 kW (no 4-pole motor) is the smallest capacity above it and 0.75 kW
    // the largest the steps allow. 0.1 kW lies below (shaft power too large), 0.4 kW can't
    // give the peak torque, 0.75 kW can; its braking torque needs option 0.
    Catalogue cat;
    Use(cat);
    SelRun run{CarrierCarJob(), {}, cat.InverterSeries(), DriveBox({"0.1", "0.4", "0.75", "1.5"}), {}};
    run.Go();
    const JobResultRec& r = run.Res();

    EXPECT_EQ(run.Out.SelErr, 0);
    EXPECT_EQ(r.SelErr, 0);
    EXPECT_TRUE(run.Out.Recalculated);
    EXPECT_TRUE(run.Job.ResultLoaded);

    const double jm = 0.00251, tr = 5.01, eta = 0.8;
    const double ta = Speedup(CarTL, jm, CarJL, eta, 1500, 0.5);
    const double td = SlowdownLight(CarTL, jm, CarJL, eta, 1500, 0.5);
    const double tm = double(static_cast<float>(5.01f * 1.5));
    EXPECT_TRUE(NearRel(r.ResultValue[0], CarJL));
    EXPECT_TRUE(NearRel(r.ResultValue[1], CarTL));
    EXPECT_TRUE(NearRel(r.ResultValue[2], CarTL / 9.55 * 1500 / 1000));
    EXPECT_TRUE(NearRel(r.ResultValue[3], ta));
    EXPECT_TRUE(NearRel(r.ResultValue[4], td));
    EXPECT_TRUE(NearRel(r.AccelTorque, ta));
    EXPECT_TRUE(NearRel(r.DecelTorque, td));
    EXPECT_EQ(r.AccelFormula, 0);
    EXPECT_EQ(r.DecelFormula, 1);
    const double seg[12] = {ta, CarTL, 0, CarTL, td, 0, ta, CarTL, 0, CarTL, td, 0};
    for (int k = 0; k < 12; ++k)
        EXPECT_TRUE(NearRel(r.SegTorque[size_t(k)], seg[k])) << "segment " << k;

    EXPECT_EQ(r.MotorType.Text(), Q("MS-0.75"));
    EXPECT_EQ(r.MotorKw, 0.75f);
    EXPECT_EQ(r.RatedTorque, 5.01f);
    EXPECT_EQ(r.MotorInertia, 0.00251f);
    EXPECT_EQ(double(r.MaxTorque), tm);
    EXPECT_TRUE(NearRel(r.MinAccelTime, (jm + CarJL) * TwoPi * 1500 / ((tm - CarTL) * 60)));
    EXPECT_TRUE(NearRel(r.EffCurrentRatio, EffCurrent(ta, CarTL, td, tr, 0.5, 10, 0.5, 50), 2e-6));

    EXPECT_EQ(r.DriveType.Text(), Q("INV-0.75"));
    EXPECT_EQ(r.DriveKw, 0.75f);
    EXPECT_EQ(r.BrakeKind, 2);
    EXPECT_TRUE(NearRel(r.BrakeTorque, td));
    EXPECT_EQ(r.BrakeTime, 1.0f);
    EXPECT_EQ(r.BrakeDuty, 0.02f);
    EXPECT_EQ(r.BrakeUnitType.Text(), Q("BU-0.75"));
    EXPECT_EQ(r.BrakeUnitQty, 1);
    EXPECT_EQ(r.BrakeResType.Text(), Q("BR-0.75"));
    EXPECT_EQ(r.BrakeResQty, 2);
    EXPECT_EQ(r.MaxMotorSpeed, 1500.0f);
    EXPECT_TRUE(ResultFinite(r));
}

TEST_F(InverterGolden, BrakingDutyOfExactlyTenPercentPasses)
{
    // 1 s of braking in a 10 s cycle: the duty 0.1 in single precision is 10 % exactly when
    // the product is rounded to single precision, and a hair above 10 % in double.
    Catalogue cat;
    BrakeTorqueRec& b = cat.Brake(0.75f);
    b.Limit[0] = 3;
    b.Limit[2] = 20;
    b.Limit[4] = 10;
    Use(cat);
    JobState job = CarrierCarJob();
    SetCells(job, {0.5f, 4, 0, 0, 0.5f, 5, 1500, 1500, 0.5f, 4, 0, 0, 0.5f, 5, 1500, 1500});
    SelRun run{job, {}, cat.InverterSeries(), DriveBox({"0.75"}), {}};
    run.Go();
    const JobResultRec& r = run.Res();

    EXPECT_EQ(r.SelErr, 0);
    EXPECT_EQ(r.BrakeTime, 1.0f);
    EXPECT_EQ(r.BrakeDuty, 0.1f);
    EXPECT_GT(double(r.BrakeDuty) * 100, 10.0);
    EXPECT_EQ(r.BrakeKind, 2);
    EXPECT_EQ(r.BrakeUnitType.Text(), Q(""));
    EXPECT_EQ(r.BrakeResType.Text(), Q(""));

    // One limit lower, the duty fails and the option (30 %) takes it.
    cat.Brake(0.75f).Limit[4] = 9.99f;
    Use(cat);
    SelRun lower{job, {}, cat.InverterSeries(), DriveBox({"0.75"}), {}};
    lower.Go();
    EXPECT_EQ(lower.Res().SelErr, 0);
    EXPECT_EQ(lower.Res().BrakeResType.Text(), Q("BR-0.75"));
}

TEST_F(InverterGolden, LiftWithHeavyCounterweight)
{
    // W0 50 kg, W1 50 kg up, W2 0 kg down, Wc 30 kg, D 200 mm, i 0.1, mu 0.1, eta 0.8:
    // TL1 = 0.01 x (0.1 x 100 - 30) x 9.80665 / 0.8 (negative: the counterweight drives the
    // lift-up), TL2 = -(0.01 x (0.1 x 50 - 30) x 9.80665 x 0.8); TL is TL1 with its sign.
    // JL1 = 0.01^2 x 130, JL2 = 0.01^2 x 80, JL = JL1. P = 0.39 kW: 0.4 kW up to 1.5 kW.
    // 0.1 kW lies below, 0.4 and 0.75 kW can't accelerate the reverse run, 1.5 kW can.
    Catalogue cat;
    cat.Brake(1.5f).BrakeOpt[0] = MakeOption({Q("BU-L"), 1, Q("BR-L"), 1, 5, 20, 30});
    Use(cat);
    JobState job = InvSelectionJob(MachineLift, {50, 50, 0, 30, 200, 0.1f, 0.1f, 0.8f, 1}, 2);
    SetCells(job, {0.5f, 10, 0, 0, 0.5f, 25, 1500, 1500, 0.5f, 10, 0, 0, 0.5f, 25, 1500, 1500});
    SelRun run{job, {}, cat.InverterSeries(), DriveBox(), {}};
    run.Go();
    const JobResultRec& r = run.Res();

    const double g = 9.80665, eta = 0.8;
    const double tl1 = 0.01 * (0.1 * 100 - 30) * g / eta, tl2 = -(0.01 * (0.1 * 50 - 30) * g * eta);
    const double jl = 0.0001 * 130, jm = 0.00598, k = TwoPi / (60 * 0.5) * 1500;
    const double s0 = tl1 + (jm + jl * eta) * k;             // code 4: TL < 0, speeding up
    const double s4 = tl1 - (jm - jl * eta) * k;             // code 5: TL < 0, slowing down
    const double s6 = tl2 + (jm + jl / eta) * k;             // code 0
    const double s10 = eta * eta * tl2 - (jl * eta + jm) * k; // code 1
    const double seg[12] = {s0, tl1, 0, tl1, s4, 0, s6, tl2, 0, tl2, s10, 0};
    for (int n = 0; n < 12; ++n)
        EXPECT_TRUE(NearRel(r.SegTorque[size_t(n)], seg[n], 2e-6)) << "segment " << n;
    EXPECT_TRUE(NearRel(r.LiftTorque, tl1));
    EXPECT_TRUE(NearRel(r.LowerTorque, tl2));
    EXPECT_TRUE(NearRel(r.ResultValue[1], tl1));
    EXPECT_TRUE(NearRel(r.LoadInertia1, jl));
    EXPECT_TRUE(NearRel(r.LoadInertia2, 0.0001 * 80));
    EXPECT_TRUE(NearRel(r.ResultValue[0], jl));
    EXPECT_TRUE(NearRel(r.ResultValue[2], std::fabs(tl1) / 9.55 * 1500 / 1000));
    EXPECT_EQ(r.AccelFormula, 0);
    EXPECT_EQ(r.DecelFormula, 1);
    EXPECT_TRUE(NearRel(r.ResultValue[3], s6));
    EXPECT_TRUE(NearRel(r.ResultValue[4], s10, 2e-6));

    EXPECT_EQ(r.SelErr, 0);
    EXPECT_EQ(r.MotorType.Text(), Q("MS-1.5"));
    EXPECT_EQ(r.DriveType.Text(), Q("INV-1.5"));
    EXPECT_EQ(r.MaxTorque, 15.0f);
    // Braking: the whole run at N1 (10 s under TL1 < 0) and both decelerations.
    EXPECT_TRUE(NearRel(r.BrakeTorque, s10, 2e-6));
    EXPECT_EQ(r.BrakeTime, 11.0f);
    EXPECT_EQ(r.BrakeDuty, 0.22f);
    EXPECT_EQ(r.BrakeKind, 2);
    EXPECT_EQ(r.BrakeUnitType.Text(), Q("BU-L"));
    EXPECT_EQ(r.BrakeResType.Text(), Q("BR-L"));
    EXPECT_TRUE(ResultFinite(r));
}

TEST_F(InverterGolden, FanTakesTheFirstMotorAboveItsPower)
{
    // Q 400, H 120, eta 80 %, S 1: P = 400 x 120 / 60.0167 x 100 / 80 = 999.7 W, so 1.5 kW.
    Catalogue cat;
    Use(cat);
    JobState job = InvSelectionJob(MachineFan, {400, 120, 80, 1}, 0);
    SelRun run{job, {}, cat.InverterSeries(), DriveBox(), {}};
    run.Go();
    const JobResultRec& r = run.Res();

    EXPECT_EQ(r.SelErr, 0);
    EXPECT_TRUE(NearRel(r.ResultValue[2], 400.0 * 120 / 60.016698 * 100 / 80 / 1000));
    for (int k : {0, 1, 3, 4, 5})
        EXPECT_EQ(r.ResultValue[size_t(k)], -1.0f) << k;
    EXPECT_EQ(r.MotorType.Text(), Q("MS-1.5"));
    EXPECT_EQ(r.MotorKw, 1.5f);
    EXPECT_EQ(r.DriveType.Text(), Q("INV-1.5"));
    EXPECT_EQ(r.DriveKw, 1.5f);
    EXPECT_EQ(r.MaxTorque, 15.0f);
    EXPECT_EQ(r.RatedTorque, 10.0f);
    EXPECT_EQ(r.MotorInertia, 0.00598f);
    EXPECT_EQ(r.BrakeUnitType.Text(), Q(""));
    EXPECT_EQ(r.BrakeResType.Text(), Q(""));
    EXPECT_EQ(r.BrakeKind, 0);
    EXPECT_EQ(r.EffCurrentRatio, 0.0f);
    EXPECT_TRUE(ResultFinite(r));
}

TEST_F(InverterGolden, OwnMotorInMksUnits)
{
    // "Others" in MKS units: GD2 0.004 kgf m2 is J = 0.001 kg m2 and 0.6 kgf m is
    // 0.6 x 9.80665 N m; its capacities come from OtherCap.ldd (0.4, 0.75, 1.5 kW).
    Catalogue cat;
    Use(cat);
    JobState job = CarrierCarJob();
    job.Input.SiUnits = false;
    job.Input.MotorSeries = Q("Others");
    job.Input.OtherMotorData = {0.004f, 0.6f};
    SelRun run{job, {}, cat.InverterSeries(), DriveBox(), {}};
    run.Go();
    const JobResultRec& r = run.Res();

    EXPECT_EQ(r.MotorType.Text(), Q("Specified motor type"));
    EXPECT_EQ(r.MotorInertia, 0.001f);
    EXPECT_EQ(r.RatedTorque, static_cast<float>(0.6f * 9.80665));
    EXPECT_EQ(r.MotorKw, 0.4f);
    EXPECT_EQ(r.SelErr, 0);
}

} // namespace
