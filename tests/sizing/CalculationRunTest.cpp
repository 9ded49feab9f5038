// The calculation run of the result screen: what it clears, how it stores the selection's
// code, and the inputs that make a selection impossible without a value that is not a
// number in any stored field.

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "SelectionFixture.h"
#include "job/CapacitySource.h"
#include "support/ProgramState.h"

using namespace selfix;

namespace {

// A quiet NaN passes through float arithmetic without trapping, and any ordering comparison with
// it is false, so a range check such as x <= 0 does not catch it. The cases below therefore plant
// it in inputs one at a time.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

class CalculationRun : public SelectionTest {};

TEST_F(CalculationRun, WithoutRecalculationOnlyClears)
{
    struct Case {
        int16_t Machine;
        // Space-separated names of the result fields this machine type is expected to lose. The
        // six drive, brake and motor fields common to both cases are added at the comparison.
        const char* Cleared;
    };
    // The manual calculation keeps its typed JL and TL.
    for (const Case c : {Case{MachineCarrierCar, "RV0 RV1 RV2 RV3 RV4 RV5 RV6 RV7"},
                         Case{MachineManualCalc, "RV2 RV3 RV4 RV5 RV6 RV7"}}) {
        JobState job = CarrierCarJob();
        job.Input.MachineType = c.Machine;
        job.NeedRecalc = false;
        // The sentinels make clearing visible: a field counts as cleared only if it differs from
        // the copy taken here. The copy has to come after the fill and before the run, or the
        // comparison would show the wrong changes.
        job.Result = SentinelResult();
        const JobResultRec before = job.Result;
        CalcVars cv;
        SeriesVars series;
        // The series is a default one and both capacity lists are empty, so nothing in this run
        // can come from trying a candidate.
        const CalcRunOutcome out = RunCalculation(job, cv, {series, {}, {}});

        EXPECT_FALSE(out.Recalculated);
        // The result counts as loaded even though nothing was recalculated.
        EXPECT_TRUE(job.ResultLoaded);
        EXPECT_TRUE(SameFields(Fields({c.Cleared, "DriveType BrakeUnitType BrakeResType MotorType BrakeKind MaxMotorSpeed"}),
                               ChangedFields(before, job.Result)));
        // A cleared type holds 32 spaces, not a zero-length string, so the raw bytes are compared
        // and the padding is pinned too.
        EXPECT_EQ(job.Result.DriveType.Bytes(), QByteArray(32, ' '));
        // Index 2 is cleared for both machine types. Index 0 or 1 would not do here, because the
        // manual calculation keeps them.
        EXPECT_EQ(job.Result.ResultValue[2], 0.0f);
        EXPECT_EQ(job.Result.BrakeKind, 0);
        EXPECT_EQ(job.Result.MaxMotorSpeed, 0.0f);
        // The cycle time is still worked out from the job's speed profile when the recalculation
        // is skipped, and it goes to the working values, not to the result record.
        EXPECT_EQ(cv.CalcCycleTime, 50.0f);
    }
}

TEST_F(CalculationRun, FailureCodesClearTheBrakingTypesOrKeepThem)
{
    // Braking failures show the option tried; the other failures show no braking types.
    struct Case {
        const char* Name;
        // Changes one value of a fresh default catalogue so that the run ends at the one check the
        // row is about.
        std::function<void(Catalogue&)> Cat{};
        int16_t SelErr;
        // Expected text of the braking unit after the run; empty means it was cleared.
        const char* Unit;
    };
    // Codes 7, 8 and 9 come from the limits of a braking option and keep its unit. Code 12 also
    // comes from the braking data, but from the entry's own limit, and leaves no unit.
    const Case cases[] = {
        {"BrakingTorque", [](Catalogue& c) { c.Brake(0.75f).BrakeOpt[0].Limit[0] = 2; }, 7, "BU-0.75"},
        {"BrakingDuty", [](Catalogue& c) { c.Brake(0.75f).BrakeOpt[0].Limit[4] = 1; }, 8, "BU-0.75"},
        {"BrakingTime", [](Catalogue& c) { c.Brake(0.75f).BrakeOpt[0].Limit[2] = 0.5f; }, 9, "BU-0.75"},
        {"ConsultTheOfficeForBraking", [](Catalogue& c) { c.Brake(0.75f).Limit[0] = -1; }, 12, ""},
        {"PeakTorque", [](Catalogue& c) { c.Motors[3].PoleData[1].TorqueAt50 = 3; }, 5, ""},
        {"NoInverterModel", [](Catalogue& c) { c.InvModels[3] = Q("-"); }, InvSelErrNotPossible, ""},
    };
    for (const Case& c : cases) {
        // Built anew for each row, so one row's change cannot reach the next.
        Catalogue cat;
        c.Cat(cat);
        Use(cat);
        SelRun run{CarrierCarJob(), {}, cat.InverterSeries(), DriveBox({"0.75"}), {}};
        // Without this old text, an empty unit after the run would not prove that the run cleared
        // it.
        run.Job.Result.BrakeUnitType = Q("old");
        run.Go();
        EXPECT_EQ(run.Res().SelErr, c.SelErr) << c.Name;
        // The code is given twice, in the stored result and in the returned outcome, and the two
        // must agree.
        EXPECT_EQ(run.Out.SelErr, c.SelErr) << c.Name;
        EXPECT_EQ(run.Res().BrakeUnitType.Text(), Q(c.Unit)) << c.Name;
        EXPECT_EQ(run.Out.NotPossible(), c.SelErr == InvSelErrNotPossible) << c.Name;
        // Only the not-possible code comes with a reason text; the numbered failures leave it
        // empty.
        EXPECT_EQ(run.Out.Reason.isEmpty(), c.SelErr != InvSelErrNotPossible) << c.Name;
    }
}

TEST_F(CalculationRun, RevolvingSpeedValuesForTheMessage)
{
    // The motor series up to its first "(" names the motor in the message.
    Catalogue cat;
    cat.Servos = ServoDefaults();
    for (auto& m : cat.Servos) {
        m.MotorSer = Q("SV(B)");
        // The limit of 2500 is put on every servo and lies below the 3000 of the profile, so
        // neither 0.2 nor 0.4 can pass and the run ends with code 3.
        m.MotorData[8] = 2500;
    }
    Use(cat);
    JobState job = ServoManualJob(2e-4f, 0.5f);
    job.Input.MotorSeries = Q("SV(B)");
    ServoProfile(job, 3000);
    SelRun run{job, {}, cat.ServoSeries(), {}, MotorBox({"0.2", "0.4"})};
    run.Go();
    EXPECT_EQ(run.Out.SelErr, 3);
    EXPECT_EQ(run.Res().SelErr, 3);
    // The third value is the last capacity of the list, and the fourth is the motor's 2500, not
    // the 3000 the profile asks for.
    EXPECT_EQ(run.Out.OverSpeedValues, (std::array<QString, 4>{Q("Amp"), Q("SV"), Q("0.4"), Q("2500")}));
}

TEST_F(CalculationRun, AllZeroServoProfileGivesTrmsZero)
{
    // Every cell 0 passes the profile's cycle check; Trms over a cycle of 0 s is 0.
    Catalogue cat;
    cat.Servos = ServoDefaults();
    Use(cat);
    // ServoProfile is deliberately not called, which leaves the profile cells at 0.
    SelRun run{ServoManualJob(2e-4f, 0.5f), {}, cat.ServoSeries(), {}, MotorBox()};
    run.Go();
    EXPECT_EQ(run.Res().SelErr, 0);
    // A plain division by the cycle time would be 0 / 0, a NaN, and NaN never equals 0, so this
    // comparison would fail.
    EXPECT_EQ(run.Res().EffTorque, 0.0f);
    EXPECT_EQ(run.Res().ResultValue[5], 0.0f);
    EXPECT_EQ(run.Res().MotorType.Text(), Q("SV-02"));
    EXPECT_TRUE(ResultFinite(run.Res()));
}

TEST_F(CalculationRun, ProgramWideRunSetsTheSeriesListsUpFirst)
{
    // As right after a job file is opened: the series screens' lists exist only once the
    // capacity source has set them up.
    Catalogue cat;
    Use(cat);
    // The one-argument run used below works on the program-wide job and series, so the test fills
    // those instead of a local SelRun.
    Job() = CarrierCarJob();
    Series() = SeriesVars{};
    int prepared = 0;
    // The drive list stays empty until the first callback has run, so a run that read the lists
    // before the set-up would find no candidate. The callbacks hold references to prepared and cat
    // and must not be called once this test has returned.
    SetCapacitySource({[&] {
                           ++prepared;
                           Series() = cat.InverterSeries();
                       },
                       [&] { return prepared ? DriveBox({"0.75"}) : QStringList(); },
                       [] { return QStringList(); }});
    CalcVars cv;
    const CalcRunOutcome out = RunCalculation(cv);
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(out.SelErr, 0);
    EXPECT_EQ(Job().Result.MotorType.Text(), Q("MS-0.75"));

    // Without a recalculation nothing is set up.
    Job().NeedRecalc = false;
    RunCalculation(cv);
    EXPECT_EQ(prepared, 1);
    // The program-wide state outlives the test. The checks above are EXPECTs, which carry on after
    // a failure, so this line is still reached.
    ResetProgramState();
}

// ---- Inputs that make the selection impossible ----

struct BadCase {
    // Also becomes the last part of the test's name, so it must be unique in the table and hold
    // only letters and digits.
    const char* Name;
    // 1 runs the inverter job; any other value runs the servo job.
    int16_t Drive;
    std::function<void(Catalogue&)> Cat{};
    // Runs after the default job and series are built, so it can overwrite either.
    std::function<void(JobState&, SeriesVars&)> Job{};
    const char* Reason = nullptr; // the reason line, where the case pins it
};
// GoogleTest finds this by argument type; without it a failing case would be printed as the raw
// bytes of the struct.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.Name; }

// The servo fixture's job as a conveyor (mu, W, GL, JGL, eta, D, L, n, Wc) with speeds in
// mm/s, item k set to v.
void ServoConveyorWith(JobState& j, int k, float v)
{
    j.Input.MachineType = MachineConveyor;
    j.Input.InputOption = 0;
    j.Input.SpeedUnit = 0;
    const float items[] = {0.1f, 5000, 0.2f, 1, 0.8f, 100, 300, 2, 0};
    for (int i = 0; i < 9; ++i)
        j.Input.MachineData[size_t(i)] = items[i];
    // Comes after the loop so that v replaces the default: k = 4 replaces the efficiency 0.8, and
    // k = 2 the gear value 0.2.
    j.Input.MachineData[size_t(k)] = v;
}

// Each row spoils a default job or catalogue that would otherwise give a selection.
const BadCase BadCases[] = {
    {"InverterEfficiencyZero", 1, {}, [](JobState& j, SeriesVars&) { j.Input.MachineData[5] = 0; }},
    {"InverterPolesZeroWithSpeedsInHz", 1, {},
     [](JobState& j, SeriesVars&) {
         // Turning Hz into a motor speed divides by the number of poles.
         j.Input.MotorPoles = 0;
         j.Input.SpeedUnit = 0;
     }},
    {"InverterProfileCellNotANumber", 1, {}, [](JobState& j, SeriesVars&) { j.Input.DrvPtrnVal[1] = NaN; }},
    {"InverterMachineItemNotANumber", 1, {}, [](JobState& j, SeriesVars&) { j.Input.MachineData[1] = NaN; }},
    {"InverterCapacityNotANumber", 1, {}, [](JobState& j, SeriesVars&) { j.Input.DriveCapacity = NaN; }},
    // Values of an opened job that no screen has shown again.
    {"InverterContinuousSpeedNotANumber", 1, {},
     [](JobState& j, SeriesVars&) {
         j.Input.MovePtrnKind = 0;
         j.Input.ContSpeed = NaN;
     }},
    {"InverterInclineAngleNotANumber", 1, {},
     [](JobState& j, SeriesVars&) {
         j.Input.MovePtrnKind = 3;
         j.Input.InclineAngle = NaN;
     }},
    {"InverterPulleyNotANumber", 1, {},
     [](JobState& j, SeriesVars&) {
         j.Input.PulleyApply = true;
         j.Input.PulleyUsed = {true, false, false, false};
         j.Input.PulleyData = {NaN, -1, 20, -1, 1};
     }},
    {"OwnMotorInertiaNotANumber", 1, {},
     [](JobState& j, SeriesVars&) {
         // With the series "Others" the motor's values come from the job, inertia first and torque
         // second, so a bad number can arrive without any catalogue entry.
         j.Input.MotorSeries = Q("Others");
         j.Input.MotorCapacity = 0.75f;
         j.Input.OtherMotorData = {NaN, 5};
     }},
    {"TorqueRatioNotANumber", 1, [](Catalogue& c) { c.TorqueRatio = NaN; }, {}},
    {"RatedTorqueNotANumber", 1, [](Catalogue& c) { c.Motors[3].PoleData[1].TorqueAt50 = NaN; }, {}},
    {"MotorInertiaNotANumber", 1, [](Catalogue& c) { c.Motors[3].PoleData[1].MotorJ = NaN; }, {}},
    {"BrakingLimitNotANumber", 1, [](Catalogue& c) { c.Brake(0.75f).Limit[0] = NaN; }, {}},
    {"BrakingOptionNotANumber", 1, [](Catalogue& c) { c.Brake(0.75f).BrakeOpt[0].Limit[4] = NaN; }, {}},
    {"OwnMotorTorqueZero", 1, {},
     [](JobState& j, SeriesVars&) {
         j.Input.MotorSeries = Q("Others");
         j.Input.OtherMotorData = {0.001f, 0};
     }},
    {"InverterEntryOutsideTheRow", 1, {}, [](JobState&, SeriesVars& s) { s.SelEntryNo = 7; }},
    // A wheel so large that the load inertia leaves the float range.
    {"InverterLoadTooLarge", 1, {}, [](JobState& j, SeriesVars&) { j.Input.MachineData[2] = 3e38f; }},
    {"ServoFactorZero", 2, {}, [](JobState& j, SeriesVars&) { j.Input.SelFactor[0] = 0; }},
    {"ServoFactorNotANumber", 2, {}, [](JobState& j, SeriesVars&) { j.Input.SelFactor[1] = NaN; }},
    {"ServoTypedTorqueNotANumber", 2, {}, [](JobState& j, SeriesVars&) { j.Result.ResultValue[1] = NaN; }},
    {"ServoProfileCellNotANumber", 2, {}, [](JobState& j, SeriesVars&) { j.Input.DrvPtrnVal[6] = NaN; }},
    {"ServoRatedTorqueNotANumber", 2, [](Catalogue& c) { c.Servos[1].MotorData[2] = NaN; }, {}},
    {"ServoRegenLimitNotANumber", 2, [](Catalogue& c) { c.Servos[1].RegenLimit[1] = NaN; }, {}},
    {"ServoCapacitanceNotANumber", 2,
     [](Catalogue& c) {
         c.Servos[1].RegenMethod = 1;
         c.Servos[1].MotorData[12] = NaN;
     },
     {}},

    // Finite values whose products lie beyond a Single's range.
    {"TorqueRatioTimesRatedTorqueTooLarge", 1, [](Catalogue& c) { c.TorqueRatio = 3e38f; }, {}},
    {"RatedTorqueTimesTorqueRatioTooLarge", 1, [](Catalogue& c) { c.Motors[3].PoleData[1].TorqueAt50 = 3e38f; }, {}},
    {"InverterMotorInertiaTooLargeForTheSegments", 1, [](Catalogue& c) { c.Motors[3].PoleData[1].MotorJ = 3e38f; }, {}},
    {"BrakingDutyOfATinyCycleTime", 1, {},
     [](JobState& j, SeriesVars&) { j.Input.DrvPtrnVal[5] = j.Input.DrvPtrnVal[13] = 1e-40f; }},
    {"ServoMotorInertiaTooLargeForTheSegments", 2, [](Catalogue& c) { c.Servos[1].MotorData[9] = 3e38f; }, {}},
    {"ServoCapacitanceTooLargeForTheEnergies", 2,
     [](Catalogue& c) {
         c.Servos[1].RegenMethod = 1;
         c.Servos[1].MotorData[12] = 3e38f;
     },
     {}},
    {"ServoFirstFactorTiny", 2, {}, [](JobState& j, SeriesVars&) { j.Input.SelFactor[0] = 1e-44f; }},

    // Tiny divisors read from a job file: the quotient counts as not computed.
    {"InverterEfficiencyTiny", 1, {}, [](JobState& j, SeriesVars&) { j.Input.MachineData[5] = 1e-38f; },
     "The load of the machine is too large to be computed."},
    {"ServoEfficiencyTiny", 2, {}, [](JobState& j, SeriesVars&) { ServoConveyorWith(j, 4, 1e-38f); },
     "The load of the machine is too large to be computed."},
    {"ServoGearTinyWithSpeedsInMmPerSecond", 2, {}, [](JobState& j, SeriesVars&) { ServoConveyorWith(j, 2, 1e-38f); },
     "The motor speeds are too large to be computed."},
    {"InverterPulleyInertiaTooLarge", 1, {},
     [](JobState& j, SeriesVars&) {
         j.Input.PulleyApply = true;
         j.Input.PulleyUsed = {true, false, false, false};
         // Zeroed first so that only the items set below are in play.
         j.Input.PulleyData.fill(0);
         // 3e38 is itself a valid float, as the limit is about 3.4e38. Only a product such as the
         // diameter squared overflows.
         j.Input.PulleyData[0] = 3e38f; // outside diameter
         j.Input.PulleyData[3] = 3e38f; // mass
         j.Input.PulleyData[4] = 1;
         j.Input.PulleyInMask = 8;
     },
     "The load of the machine is too large to be computed."},
    {"InverterCycleTimeTooLarge", 1, {},
     [](JobState& j, SeriesVars&) { j.Input.DrvPtrnVal[5] = j.Input.DrvPtrnVal[13] = 3e38f; },
     "The cycle time of the speed profile is too large to be computed."},
    {"ServoThirdFactorTiny", 2, {}, [](JobState& j, SeriesVars&) { j.Input.SelFactor[2] = 1e-44f; }},
};

// Takes the fixture from SelectionTest and the row from the parameter interface; each row becomes
// a test of its own.
class NotPossible : public SelectionTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(NotPossible, FailsWithItsReasonAndFiniteFields)
{
    const BadCase& c = GetParam();
    Catalogue cat;
    // Needed before the row's change, since servo rows write to Servos[1].
    cat.Servos = ServoDefaults();
    // Calling an empty std::function would throw, and most rows fill only one of the two.
    if (c.Cat)
        c.Cat(cat);
    Use(cat);
    JobState job;
    SeriesVars series;
    if (c.Drive == 1) {
        job = CarrierCarJob();
        series = cat.InverterSeries();
    } else {
        job = ServoManualJob(2e-4f, 0.5f);
        ServoProfile(job, 3000);
        series = cat.ServoSeries();
    }
    // Applied last, because ServoProfile would otherwise be free to overwrite a profile cell the
    // row has set.
    if (c.Job)
        c.Job(job, series);
    // A single capacity in each list leaves the run no other candidate to move on to.
    SelRun run{job, {}, series, DriveBox({"0.75"}), MotorBox({"0.2"})};
    run.Go();

    EXPECT_TRUE(run.Out.NotPossible()) << "SelErr " << run.Out.SelErr;
    EXPECT_EQ(run.Res().SelErr, c.Drive == 1 ? InvSelErrNotPossible : SrvSelErrNotPossible);
    EXPECT_FALSE(run.Out.Reason.isEmpty());
    // Rows without a fixed text only need some reason to be given.
    if (c.Reason) {
        EXPECT_EQ(run.Out.Reason, Q(c.Reason));
    }
    EXPECT_TRUE(ResultFinite(run.Res()));
    EXPECT_EQ(run.Res().BrakeUnitType.Text(), Q(""));
    // These working values lie outside the result record, so ResultFinite does not cover them.
    EXPECT_TRUE(std::isfinite(run.Cv.CalcJM) && std::isfinite(run.Cv.CalcTR));
}

INSTANTIATE_TEST_SUITE_P(All, NotPossible, ::testing::ValuesIn(BadCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(CalculationRun, ResultRatiosBeyondASingleAreNotComputed)
{
    // A tiny inertia or rated torque in the catalogue: the candidate fails as it should, and
    // the ratio it leaves, JL / JM or TL / TR, is -1 (not computed), not an infinity.
    struct Case {
        // Index into MotorData: 9 is the inertia, 2 the rated torque. Ratio is the matching index
        // into ResultValue, 3 for JL / JM and 4 for TL / TR.
        int Column;
        int16_t SelErr;
        int Ratio;
    };
    for (const Case c : {Case{9, 1, 3}, Case{2, 2, 4}}) {
        Catalogue cat;
        cat.Servos = ServoDefaults();
        // This literal rounds to the smallest float above 0, about 1.4e-45. Taking the values as
        // they stand, 2e-4 / 1.4e-45 is about 1.4e41 and 0.5 / 1.4e-45 about 3.6e44, both past the
        // float limit.
        cat.Servos[1].MotorData[size_t(c.Column)] = 1e-45f;
        Use(cat);
        JobState job = ServoManualJob(2e-4f, 0.5f);
        ServoProfile(job, 3000);
        SelRun run{job, {}, cat.ServoSeries(), {}, MotorBox({"0.2"})};
        run.Go();
        // The candidate fails with its ordinary code, 1 or 2, and not with the not-possible code
        // of the cases above.
        EXPECT_EQ(run.Res().SelErr, c.SelErr) << c.Column;
        EXPECT_EQ(run.Res().ResultValue[size_t(c.Ratio)], -1.0f) << c.Column;
        EXPECT_TRUE(ResultFinite(run.Res())) << c.Column;
    }
}

} // namespace
