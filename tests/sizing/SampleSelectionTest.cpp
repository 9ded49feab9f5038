// Selection jobs on the sample catalogue of the program folder, with the catalogue's own
// ratings in the expected values.

#include <gtest/gtest.h>

#include "KinematicsTestJob.h"
#include "SelectionFixture.h"
#include "support/SampleSelectionJobs.h"

using namespace selfix;

namespace {

SelRun InverterRun(const JobState& job, const QString& series, const QString& entry)
{
    SelRun run{job, {}, {}, {}, {}};
    int16_t index = 0;
    EXPECT_TRUE(samplejobs::InverterSeries(series, entry, 0, &index, &run.Series, &run.DriveCaps));
    run.Job.Input.SeriesIndex = index;
    return run;
}

TEST(SampleSelection, CarrierCarTakesTheSecondBrakingOption)
{
    // 0.4 kW can't give the peak torque; on 0.75 kW (TV2-4P-0.75: 5.01 N m, 0.00251 kg m2)
    // the braking of 1 s in each 2 s half, 25 %, is beyond the inverter (3 %) and its first
    // resistor (10 %), within the second (30 %).
    SelRun run = InverterRun(samplejobs::CarrierCarJob(), Q("Heron"), Q("Plus"));
    run.Go();
    const JobResultRec& r = run.Res();
    EXPECT_EQ(r.SelErr, 0);
    EXPECT_EQ(r.MotorType.Text(), Q("TV2-4P-0.75"));
    EXPECT_EQ(r.MotorKw, 0.75f);
    EXPECT_EQ(r.RatedTorque, 5.01f);
    EXPECT_EQ(r.MotorInertia, 0.00251f);
    EXPECT_EQ(r.MaxTorque, static_cast<float>(5.01f * 1.5));
    EXPECT_EQ(r.DriveType.Text(), Q("HRP2-0.75"));
    EXPECT_EQ(r.DriveKw, 0.75f);
    EXPECT_EQ(r.BrakeKind, 2);
    EXPECT_EQ(r.BrakeTime, 1.0f);
    EXPECT_EQ(r.BrakeDuty, 0.25f);
    EXPECT_EQ(r.BrakeUnitType.Text(), Q(""));
    EXPECT_EQ(r.BrakeResType.Text(), Q("BR2-0.75H"));
    EXPECT_EQ(r.BrakeResQty, 1);
    const double k = 2 * 3.14159 / (60 * 0.5) * 1500;
    EXPECT_TRUE(NearRel(r.BrakeTorque, 0.64 * CarTL - (CarJL * 0.8 + 0.00251) * k));
    EXPECT_TRUE(ResultFinite(r));
}

TEST(SampleSelection, ContinuousRunningAtLowSpeedNeedsTheLoadTorque)
{
    // 70 N m at 5.94 Hz on 2 poles and 60 Hz: the power (2.6 kW) alone would take the 3.7 kW
    // motor rated 10.3 N m. Every candidate of the range (3.7 and 5.5 kW) is rated far below
    // the load torque, so the time above it is the whole cycle.
    JobState job = samplejobs::CarrierCarJob();
    JobInputRec& in = job.Input;
    in.MovePtrnKind = 0;
    in.ContSpeed = 5.94f;
    in.ContSpeedUnit = 0;
    in.MotorPoles = 2;
    in.SupplyFreq = 1;
    in.DriveSeries = Q("Wren");
    in.DriveSeriesOption = Q("");
    const float items[] = {85.5f, 200, 400, 1, 0.1f, 0.8f, 1, 0};
    std::copy(std::begin(items), std::end(items), in.MachineData.begin());
    SelRun run = InverterRun(job, Q("Wren"), Q(""));
    run.Go();
    const JobResultRec& r = run.Res();

    EXPECT_TRUE(NearRel(r.ResultValue[1], 0.2 * 285.5 * 9.80665 * 0.1 / 0.8));
    EXPECT_EQ(r.SelErr, 13);
    EXPECT_EQ(r.MotorType.Text(), Q("TV2-2P-5.5"));
    EXPECT_EQ(r.RatedTorque, 15.3f);
    EXPECT_EQ(r.MaxTorque, static_cast<float>(15.3f * 1.5));
    EXPECT_EQ(r.BrakeResType.Text(), Q(""));
    EXPECT_TRUE(ResultFinite(r));
}

TEST(SampleSelection, BallScrewOnTheSmallestMotorThatTakesItsInertia)
{
    // JL = 3.1496e-4 kg m2 (the ball screw's worked example): TNL-04 (2.6e-5) fails JL / 10,
    // TNL-08 (8.7e-5) takes it; its energy balance holds with the amplifier's own absorption.
    SelRun run{samplejobs::BallScrewJob(), {}, {}, {}, {}};
    ASSERT_TRUE(samplejobs::ServoSeries(Q("Tern"), Q("TNL"), &run.Series, &run.MotorCaps));
    run.Go();
    const JobResultRec& r = run.Res();
    EXPECT_EQ(r.SelErr, 0);
    EXPECT_EQ(r.MotorType.Text(), Q("TNL-08"));
    EXPECT_EQ(r.DriveType.Text(), Q("TA-08"));
    EXPECT_EQ(r.DriveKw, 0.75f);
    EXPECT_EQ(r.RatedTorque, 2.39f);
    EXPECT_EQ(r.MaxTorque, 7.17f);
    EXPECT_EQ(r.MotorInertia, 8.7e-5f);
    EXPECT_TRUE(NearRel(r.ResultValue[3], 0.00031495709117734805 / 8.7e-5, 2e-6));
    EXPECT_TRUE(NearRel(r.ResultValue[4], 0.17347904168230197 / 2.39 * 100, 2e-6));
    EXPECT_TRUE(NearRel(r.ResultValue[5], double(r.EffTorque) / 2.39 * 100));
    EXPECT_EQ(r.RegenKind, 2);
    EXPECT_EQ(r.BrakeResType.Text(), Q(""));
    EXPECT_EQ(r.RegenEm5, 20.0f * 2); // the 20 W the amplifier absorbs over the 2 s cycle
    EXPECT_TRUE(ResultFinite(r));
}

} // namespace
