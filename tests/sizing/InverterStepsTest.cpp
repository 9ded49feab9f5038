// The steps of the inverter selection on their own, where a worked case shows the rule:
// the strict comparisons of the torque check and its run of time above the rated torque,
// the cooling factor of the effective current, and the braking check's time, duty, limits
// and record search.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "KinematicsTestJob.h"
#include "SelectionFixture.h"
#include "sizing/InverterBraking.h"
#include "sizing/InverterSelection.h"

using namespace selfix;

namespace {

// The working values of a horizontal carrier car whose profile is given cell by cell.
struct TorqueBench {
    JobState Job;
    CalcVars Cv;
    SeriesVars Series;
    QStringList Box;
    SelectionCatalog Catalog;
    InverterSelection Sel{Job, Cv, Series, Box, Catalog};

    TorqueBench(float jm, float jl, float tl, float n1, float n2, std::array<float, 6> forward)
    {
        Job.Input.MachineType = MachineCarrierCar;
        Job.Input.MovePtrnKind = 1;
        Job.Input.DriveCapacity = -1;
        Job.Input.MotorCapacity = -1;
        Cv.CalcJM = jm;
        Cv.CalcJL = jl;
        Cv.CalcTL = tl;
        Cv.CalcEta = 1;
        Cv.CalcSpeedN = {n1, n2, 0, 0};
        for (int k = 0; k < 6; ++k)
            Cv.CalcPtrn[size_t(k)] = forward[size_t(k)];
    }
    int Check(float tr, float ratio = 1.5f) { return CheckInverterTorque(Sel, Q("MS"), tr, ratio); }
    float Peak() const { return std::max(std::fabs(Job.Result.AccelTorque), std::fabs(Job.Result.DecelTorque)); }
};

TEST(InverterTorqueCheck, RunsOfTimeAboveTheRatedTorque)
{
    // TL 5 N m; 1 s up to 1500 r/min (TA 6.57), 40 s at it, 1 s down to 1000 r/min (4.48),
    // 40 s at it, 1 s to standstill (3.95). Above TR = 4.6 lie 1 + 40 s, then the change
    // resets the sum, then 40 s: no run exceeds 60 s. With TR = 4.4 the change is above too
    // and the run lasts 82 s. With TR = 4 the peak exceeds 1.5 TR.
    const struct { float Tr; int Result; } cases[] = {{4.6f, 0}, {4.4f, 2}, {4.0f, 1}};
    for (const auto& c : cases) {
        TorqueBench b(0.001f, 0.009f, 5, 1500, 1000, {1, 40, 1, 40, 1, 100});
        EXPECT_EQ(b.Check(c.Tr), c.Result) << "TR " << c.Tr;
        EXPECT_TRUE(NearRel(b.Job.Result.AccelTorque, 5 + 0.01 * 2 * 3.14159 / 60 * 1500, 1e-5));
        EXPECT_TRUE(NearRel(b.Job.Result.DecelTorque, 5 - 0.01 * 2 * 3.14159 / 60 * 500, 1e-5));
        EXPECT_EQ(b.Job.Result.MaxTorque, static_cast<float>(c.Tr * 1.5)) << "TR " << c.Tr;
    }
}

TEST(InverterTorqueCheck, PeakEqualToTheRatedTorqueSkipsTheTimeCheck)
{
    // An overhauling load of -10 N m: the ramps need less (TA -5, TD -8 N m) than the 61 s at
    // constant speed. A peak equal to TR passes without looking at time; one hair above TR
    // is checked and fails on the 61 s.
    TorqueBench b(0.009549f, 0.02228f, -10, 1500, 1500, {1, 61, 0, 0, 1, 100});
    ASSERT_EQ(b.Check(20), 0);
    const float peak = b.Peak();
    EXPECT_TRUE(NearRel(peak, 8, 1e-3));
    EXPECT_EQ(b.Check(peak), 0);
    EXPECT_EQ(b.Check(std::nextafter(peak, 0.0f)), 2);
}

TEST(InverterEffectiveCurrent, CoolingFactorOfTheRunningSpeed)
{
    // 10 s at the rated torque at V1 = V2; the stop of 10 s under three times TR counts in
    // neither sum. The ratio is 1 / sqrt(K).
    struct Case {
        int16_t SpeedUnit;
        float Speed;
        double K;
    };
    for (const Case c : {Case{0, 60, 1}, Case{0, 90, 1}, Case{0, 30, 0.65}, Case{1, 900, 0.65}, Case{0, 0, 0.3}}) {
        JobState job;
        job.Input.MovePtrnKind = 1;
        job.Input.SpeedUnit = c.SpeedUnit;
        job.Input.MotorPoles = 4;
        job.Result.SegTorque[1] = 2;
        job.Result.SegTorque[5] = 6;
        CalcVars cv;
        cv.CalcPtrn[1] = 10; // t2
        cv.CalcPtrn[5] = 20; // t6
        cv.CalcPtrn[6] = cv.CalcPtrn[7] = c.Speed;
        const std::optional<float> ratio = CalcEffCurrentRatio(job, cv, 2);
        ASSERT_TRUE(ratio);
        EXPECT_TRUE(NearRel(*ratio, 1 / std::sqrt(c.K))) << c.SpeedUnit << " " << c.Speed;
    }
    // Without a profile there is no current to compare.
    JobState job;
    job.Result.SegTorque[1] = 2;
    CalcVars cv;
    cv.CalcPtrn[1] = 10;
    EXPECT_EQ(CalcEffCurrentRatio(job, cv, 2), 0.0f);
}

TEST(InverterBrakingValues, TimeAndDutyCountTheStops)
{
    // Braking in the forward deceleration (1 s), the forward stop (10 - 5 s) and the reverse
    // deceleration (2 s); a torque of exactly 0 does not brake.
    JobResultRec res;
    res.SegTorque = {3, 0, 0, 0, -2, -1, 1, 0, 0, 0, -3, 0};
    CalcVars cv;
    cv.CalcPtrn = {1, 1, 1, 1, 1, 10, 0, 0, 1, 1, 1, 1, 2, 10, 0, 0};
    EXPECT_EQ(CalcBrakeTorque(res), -3.0f);
    EXPECT_EQ(CalcBrakeTime(cv, res), 8.0f);
    EXPECT_EQ(CalcBrakeDuty(cv, 8), 0.4f);

    res.SegTorque.fill(1);
    EXPECT_EQ(CalcBrakeTorque(res), 0.0f);
    EXPECT_EQ(CalcBrakeTime(cv, res), 0.0f);
    cv.CalcPtrn[5] = cv.CalcPtrn[13] = 0;
    EXPECT_EQ(CalcBrakeDuty(cv, 8), 0.0f);
}

class InverterBraking : public SelectionTest {
protected:
    SelRun Run(const Catalogue& cat, JobState job = CarrierCarJob())
    {
        Use(cat);
        SelRun run{std::move(job), {}, cat.InverterSeries(), DriveBox({"0.75"}), {}};
        run.Go();
        return run;
    }
};

TEST_F(InverterBraking, LimitEqualToTheBrakingTorquePasses)
{
    Catalogue cat;
    const float tau = Run(cat).Res().BrakeTorque;
    ASSERT_LT(tau, 0.0f);

    BrakeTorqueRec& b = cat.Brake(0.75f);
    b.Limit[0] = std::fabs(tau);
    b.Limit[2] = -1;
    const SelRun equal = Run(cat);
    EXPECT_EQ(equal.Res().SelErr, 0);
    EXPECT_EQ(equal.Res().BrakeKind, 1);
    EXPECT_EQ(equal.Res().BrakeUnitType.Text(), Q(""));

    b.Limit[0] = std::nextafter(std::fabs(tau), 0.0f);
    const SelRun above = Run(cat);
    EXPECT_EQ(above.Res().SelErr, 0);
    EXPECT_EQ(above.Res().BrakeKind, 2);
    EXPECT_EQ(above.Res().BrakeUnitType.Text(), Q("BU-0.75"));
}

TEST_F(InverterBraking, SixtyHertzTakesTheInvertersSecondLimitAndTheOptionsFirst)
{
    // The braking torque is 2.52 N m. On 60 Hz the inverter's own limit is Limit(1); an
    // option has one torque limit for both frequencies, its Limit(0), while its Limit(1) is
    // never read.
    struct Case {
        int16_t Freq;
        float Own50, Own60, Option50, Option60;
        int16_t SelErr;
        const char* Unit;
    };
    const Case cases[] = {
        {1, 3, 1, 3, 0, 0, "BU-0.75"}, // 60 Hz, alone too weak: the option takes it
        {1, 1, 3, 3, 0, 0, ""},        // 60 Hz, alone strong enough
        {0, 3, 1, 3, 0, 0, ""},        // 50 Hz, alone strong enough
        {1, 1, 1, 2, 9, 7, "BU-0.75"}, // 60 Hz, the option too weak by its Limit(0)
    };
    for (const Case& c : cases) {
        Catalogue cat;
        BrakeTorqueRec& b = cat.Brake(0.75f);
        b.Limit[0] = c.Own50;
        b.Limit[1] = c.Own60;
        b.BrakeOpt[0].Limit[0] = c.Option50;
        b.BrakeOpt[0].Limit[1] = c.Option60;
        JobState job = CarrierCarJob();
        job.Input.SupplyFreq = c.Freq;
        const SelRun run = Run(cat, job);
        const auto where = ::testing::Message() << c.Freq << " " << c.Own50 << " " << c.Own60 << " "
                                                << c.Option50 << " " << c.Option60;
        EXPECT_EQ(run.Res().SelErr, c.SelErr) << where;
        EXPECT_EQ(run.Res().BrakeKind, 2) << where;
        EXPECT_EQ(run.Res().BrakeUnitType.Text(), Q(c.Unit)) << where;
    }
}

TEST_F(InverterBraking, RecordSearchBySupplyEntryAndCapacity)
{
    // Records told apart by their duty limit. "Duo" has an entry record "A" before the record
    // for every entry; "Tri" has them the other way round. "Inv" has one record per supply.
    Catalogue cat;
    const auto tagged = [](const char* series, const char* entry, float duty, int16_t supply = 0) {
        return BrakeRecord(Q(series), Q(entry), 0.75f, 1, 1, 10, duty, {}, {}, supply);
    };
    cat.Brakes = {tagged("Duo", "A", 11), tagged("Duo", "", 12), tagged("Tri", "", 21), tagged("Tri", "A", 22),
                  tagged("Inv", "", 30, 0), tagged("Inv", "", 31, 1), tagged("Inv", "", 32, 2),
                  tagged("Inv", "", 33, 3), BrakeRecord(Q("Inv"), Q(""), 0.4f, 1, 1, 10, 34, {})};
    Use(cat);

    struct Case {
        const char* Series;
        const char* Entry;
        int16_t Voltage, Phases;
        float DriveCap, Candidate;
        float Duty; // 0: no record
    };
    const Case cases[] = {
        {"Duo", "A", 2, 2, -1, 0.75f, 11},  {"Duo", "a", 2, 2, -1, 0.75f, 11},
        {"Duo", "B", 2, 2, -1, 0.75f, 12},  {" duo ", "B ", 2, 2, -1, 0.75f, 12},
        {"Tri", "A", 2, 2, -1, 0.75f, 21},  {"Inv", "", 2, 2, -1, 0.75f, 30},
        {"Inv", "", 3, 2, -1, 0.75f, 31},   {"Inv", "", 1, 1, -1, 0.75f, 32},
        {"Inv", "", 2, 1, -1, 0.75f, 33},   {"Inv", "", 2, 2, -1, 0.4f, 34},
        {"Inv", "", 2, 2, 0.75f, 0.4f, 30}, {"Inv", "", 2, 2, -1, 1.5f, 0},
        {"Quad", "", 2, 2, -1, 0.75f, 0},
    };
    for (const Case& c : cases) {
        JobState job = CarrierCarJob();
        job.Input.SupplyVoltage = c.Voltage;
        job.Input.SupplyPhases = c.Phases;
        job.Input.DriveCapacity = c.DriveCap;
        job.Input.DriveSeriesOption = Q(c.Entry);
        CalcVars cv;
        SeriesVars series;
        QStringList box;
        SelectionCatalog catalog;
        InverterSelection sel(job, cv, series, box, catalog);
        const auto where = ::testing::Message() << c.Series << "(" << c.Entry << ") " << c.Voltage << "/"
                                                << c.Phases << " " << c.DriveCap << " " << c.Candidate;
        EXPECT_EQ(FindBrakeLimits(sel, Q(c.Series).trimmed(), c.Candidate), c.Duty != 0) << where;
        if (c.Duty != 0) {
            EXPECT_EQ(sel.BrakeRec.Limit[4], c.Duty) << where;
        }
        EXPECT_TRUE(sel.Reason.isEmpty()) << where;
    }
}

} // namespace
