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

} // namespace
