// Every outcome of the inverter selection, one case each: the code it returns and exactly the
// result fields it writes (the record starts as a sentinel, so a write shows).
//
// Base job: the carrier car of SelectionFixture.h (P = 0.19 kW, so 0.2 kW is the smallest
// capacity and, with two steps down, 0.75 kW the largest); on 0.75 kW the peak torque is
// 5.94 N m (TR 5.01, 1.5 TR = 7.5) and the braking torque -2.52 N m for 1 s of a 50 s cycle.

#include <gtest/gtest.h>

#include <functional>

#include "SelectionFixture.h"
#include "sizing/InverterLoad.h"
#include "sizing/InverterSelection.h"

using namespace selfix;

namespace {

// Groups of fields by the step that writes them.
constexpr const char* Motor = "MotorType MotorKw";
constexpr const char* Torque =
    "SegTorque AccelTorque DecelTorque RV3 RV4 AccelFormula DecelFormula MaxTorque MinAccelTime";
constexpr const char* Current = "EffCurrentRatio";
constexpr const char* Model = "DriveType DriveKw";
constexpr const char* Braking = "BrakeTorque BrakeTime BrakeDuty";
constexpr const char* Option = "BrakeKind BrakeUnitType BrakeUnitQty BrakeResType BrakeResQty";
constexpr const char* Types = "BrakeUnitType BrakeResType";
constexpr const char* End = "RatedTorque MotorInertia";

struct InvCase {
    const char* Name;
    int Code;
    std::set<std::string> Written;
    std::vector<const char*> Box{"0.75"};
    std::function<void(Catalogue&)> Cat{};
    std::function<void(JobState&, SeriesVars&)> Job{};
    std::function<void(const JobResultRec&)> Check{};
};
void PrintTo(const InvCase& c, std::ostream* os) { *os << c.Name; }

void Entered(JobState& job, float drive, float motor)
{
    job.Input.DriveCapacity = drive;
    job.Input.MotorCapacity = motor;
}

// The heavier car: three times the mass (TL 3.68 N m, JL 0.03 kg m2).
void Heavier(JobState& job)
{
    job.Input.MachineData[0] = 60;
    job.Input.MachineData[1] = 240;
}

const InvCase Cases[] = {
    // ---- Capacity range ----
    {"MotorEnteredAboveMaximum", 1, {}, {}, {}, [](JobState& j, SeriesVars&) { Entered(j, -1, 3.7f); }},
    {"MotorEnteredBelowMinimum", 2, Fields({End}), {}, {}, [](JobState& j, SeriesVars&) { Entered(j, -1, 0.1f); }},
    {"InverterEnteredAboveMaximum", 3, {}, {}, {},
     [](JobState& j, SeriesVars& s) {
         Entered(j, 3.7f, -1);
         s.MotorCapCand = {0.4f, 0.75f, 3.7f, 0};
     }},
    {"InverterEnteredBelowMinimum", 4, Fields({End}), {}, {},
     [](JobState& j, SeriesVars& s) {
         Entered(j, 0.1f, -1);
         s.MotorCapCand = {0, 0, 0.1f, 0.2f};
     }},
    {"ShaftPowerAboveEveryCapacity", 10, {}, {}, {}, [](JobState& j, SeriesVars&) { j.Input.MachineData[1] = 3000; }},
    {"OnlyCandidateBelowMinimum", 10, Fields({End}), {"0.1"}},
    {"FirstCandidateAboveMaximum", 11, {}, {"1.5"}},
    {"BelowMinimumThenAboveMaximumKeepsTheFirstCode", 10, Fields({End}), {"0.1", "1.5"}},
    // No step down: the largest capacity is the smallest one, 0.2 kW, so 0.4 kW lies above.
    {"NoStepsDownLeaveOnlyTheSmallest", 11, {}, {"0.4"}, [](Catalogue& c) { c.Steps = {1, 0, 0}; }},
    // Without friction P = 0: 0.1 kW, the smallest capacity, is in range (and can't give
    // the acceleration torque).
    {"NoShaftPowerStartsAtTheSmallestCapacity", 5, Fields({Motor, Torque, End}), {"0.1"}, {},
     [](JobState& j, SeriesVars&) { j.Input.MachineData[4] = 0; }},

    // ---- Motor and torque ----
    {"ModelSaysConsultTheOffice", 12, Fields({Motor, Types}), {"0.4"},
     [](Catalogue& c) { c.Motors[2].PoleData[1].ModelName = Q("reports"); },
     {},
     [](const JobResultRec& r) { EXPECT_EQ(r.MotorType.Text(), Q("-")); }},
    {"PeakTorqueAboveRatioTimesRated", 5, Fields({Motor, Torque, End}), {"0.4"}},
    {"EffectiveCurrentOfASlowHeavyCar", 6, Fields({Motor, Torque, Current, End}), {"0.75"}, {},
     [](JobState& j, SeriesVars&) {
         Heavier(j);
         for (int c : {6, 7, 14, 15})
             j.Input.DrvPtrnVal[size_t(c)] = 300; // 10 Hz: the motor's fan cools little
     },
     [](const JobResultRec& r) { EXPECT_GE(r.EffCurrentRatio, 1.0f); }},
    // Acceleration 5 s and 56 s at TL, both above TR = 3.4 N m: 61 s in a row.
    {"SixtyOneSecondsAboveRatedTorque", 13, Fields({Motor, Torque, End}), {"0.75"},
     [](Catalogue& c) { c.Motors[3].PoleData[1].TorqueAt50 = 3.4f; },
     [](JobState& j, SeriesVars&) {
         Heavier(j);
         SetCells(j, {5, 56, 0, 0, 5, 80, 1500, 1500, 5, 10, 0, 0, 5, 25, 1500, 1500});
     }},
    // 59 s above the rated torque pass the time check; so much time above it then fails the
    // effective current.
    {"FiftyNineSecondsAboveRatedTorquePassTheTimeCheck", 6, Fields({Motor, Torque, Current, End}),
     {"0.75"},
     [](Catalogue& c) { c.Motors[3].PoleData[1].TorqueAt50 = 3.4f; },
     [](JobState& j, SeriesVars&) {
         Heavier(j);
         SetCells(j, {5, 54, 0, 0, 5, 80, 1500, 1500, 5, 10, 0, 0, 5, 25, 1500, 1500});
     }},

    // ---- Braking ----
    {"BrakingTorqueBeyondEveryOption", 7, Fields({Motor, Torque, Current, Model, Braking, Option, End}), {"0.75"},
     [](Catalogue& c) { c.Brake(0.75f).BrakeOpt[0].Limit[0] = 2; }},
    {"DutyBeyondEveryOption", 8, Fields({Motor, Torque, Current, Model, Braking, Option, End}), {"0.75"},
     [](Catalogue& c) { c.Brake(0.75f).BrakeOpt[0].Limit[4] = 1; }},
    {"BrakingTimeBeyondEveryOption", 9, Fields({Motor, Torque, Current, Model, Braking, Option, End}), {"0.75"},
     [](Catalogue& c) { c.Brake(0.75f).BrakeOpt[0].Limit[2] = 0.5f; }},
    {"FirstOptionAbsentKeepsTheInverterCode", 7, Fields({Motor, Torque, Current, Model, Braking, End}), {"0.75"},
     [](Catalogue& c) { c.Brake(0.75f).BrakeOpt[0].Limit[0] = -1; }},
    {"SecondOptionServesAfterTheFirst", 0, Fields({Motor, Torque, Current, Model, Braking, Option, End}), {"0.75"},
     [](Catalogue& c) {
         BrakeTorqueRec& b = c.Brake(0.75f);
         b.BrakeOpt[0].Limit[0] = 2;
         b.BrakeOpt[1] = MakeOption({Q("BU2"), 2, Q("BR2"), 4, 5, 20, 30});
     },
     {},
     [](const JobResultRec& r) {
         EXPECT_EQ(r.BrakeUnitType.Text(), Q("BU2"));
         EXPECT_EQ(r.BrakeResQty, 4);
         EXPECT_EQ(r.BrakeKind, 2);
     }},
    {"InverterAloneTakesTheBraking", 0, Fields({Motor, Torque, Current, Model, Braking, "BrakeKind", Types, End}), {"0.75"},
     [](Catalogue& c) { c.Brake(0.75f).Limit[0] = 3; },
     {},
     [](const JobResultRec& r) {
         EXPECT_EQ(r.BrakeKind, 2);
         EXPECT_EQ(r.BrakeUnitType.Text(), Q(""));
     }},
    {"NoBrakingEquipmentNeeded", 0, Fields({Motor, Torque, Current, Model, Braking, "BrakeKind", Types, End}), {"0.75"},
     [](Catalogue& c) {
         c.Brake(0.75f).Limit[0] = 3;
         c.Brake(0.75f).Limit[2] = -1;
     },
     {},
     [](const JobResultRec& r) { EXPECT_EQ(r.BrakeKind, 1); }},
    {"NoBrakingRecordIsNoFailure", 0, Fields({Motor, Torque, Current, Model, Types, End}), {"0.75"},
     [](Catalogue& c) { c.Brake(0.75f).Capacity = 0.7f; }},
    {"BrakingRecordSaysConsultTheOffice", 12, Fields({Motor, Torque, Current, Model}), {"0.75"},
     [](Catalogue& c) { c.Brake(0.75f).Limit[0] = -1; }},

    // ---- Capacities entered ----
    {"MotorLargerThanInverterUsesTheInvertersTorque", 5, Fields({Motor, Torque, End}), {},
     {},
     [](JobState& j, SeriesVars& s) {
         Entered(j, 0.4f, 0.75f);
         s.SelCapRow = 2;
     },
     [](const JobResultRec& r) { EXPECT_EQ(r.MaxTorque, static_cast<float>(2.67f * 1.5)); }},
    {"MotorLargerThanInverterWithinItsTorque", 0, Fields({Motor, Torque, Current, Model, Braking, Option, End}), {},
     [](Catalogue& c) {
         c.Motors[2].PoleData[1].TorqueAt50 = 4;
         c.Motors[3].PoleData[1].TorqueAt50 = 6.5f;
     },
     [](JobState& j, SeriesVars& s) {
         Entered(j, 0.4f, 0.75f);
         s.SelCapRow = 2;
     },
     [](const JobResultRec& r) {
         // The peak of 5.94 N m lies between Ti = 4 and 1.5 Ti = 6, which is below TR = 6.5:
         // the inverter's torque is the maximum.
         EXPECT_EQ(r.MaxTorque, static_cast<float>(4.0f * 1.5));
         EXPECT_EQ(r.DriveType.Text(), Q("INV-0.4"));
         EXPECT_EQ(r.DriveKw, 0.4f);
     }},

    // Ratings of a motor to be asked for at the office still give the inverter's torque.
    {"MotorOfTheInvertersCapacityToAskFor", 0, Fields({Motor, Torque, Current, Model, Braking, Option, End}), {},
     [](Catalogue& c) {
         c.Motors[2].PoleData[1].ModelName = Q("reports");
         c.Motors[2].PoleData[1].TorqueAt50 = 4;
         c.Motors[3].PoleData[1].TorqueAt50 = 6.5f;
     },
     [](JobState& j, SeriesVars& s) {
         Entered(j, 0.4f, 0.75f);
         s.SelCapRow = 2;
     },
     [](const JobResultRec& r) { EXPECT_EQ(r.MaxTorque, static_cast<float>(4.0f * 1.5)); }},
    // An empty model text is a model offered; only "-" is not.
    {"EmptyInverterModelIsOffered", 0, Fields({Motor, Torque, Current, Model, Braking, Option, End}), {"0.75"},
     [](Catalogue& c) { c.InvModels[3] = Q(""); },
     {},
     [](const JobResultRec& r) {
         EXPECT_EQ(r.DriveType.Bytes(), QByteArray(32, ' '));
         EXPECT_EQ(r.DriveKw, 0.75f);
     }},

    // ---- Machines without a profile ----
    {"ContinuousRunningChecksThePower", 0, Fields({Motor, "MaxTorque", Types, Model, End}), {"0.75"}, {},
     [](JobState& j, SeriesVars&) {
         j.Input.MovePtrnKind = 0;
         j.Input.ContSpeed = 1500;
         j.Input.ContSpeedUnit = 1;
     }},
    {"ContinuousRunningBelowTheLoadTorque", 13, Fields({Motor, "MaxTorque", End}), {"0.75"},
     [](Catalogue& c) { c.Motors[3].PoleData[1].TorqueAt50 = 1.0f; },
     [](JobState& j, SeriesVars&) {
         j.Input.MovePtrnKind = 0;
         j.Input.ContSpeed = 1500;
         j.Input.ContSpeedUnit = 1;
     }},

    // ---- Selection not possible ----
    {"NoOfferedCapacityHasAMotor", 14, {}, {"0.2"}},
    {"EnteredMotorWithoutRecord", 14, {}, {}, {}, [](JobState& j, SeriesVars&) { Entered(j, -1, 0.5f); },
     [](const JobResultRec&) {}},
    {"NoInverterModelOfTheCapacity", 14, Fields({Motor, Torque, Current}), {"0.75"},
     [](Catalogue& c) { c.InvModels[3] = Q("-"); }},
    {"NoMotorOfTheInvertersCapacityToCompare", 14, Fields({Motor, "SegTorque AccelTorque DecelTorque RV3 RV4 AccelFormula DecelFormula"}), {},
     {},
     [](JobState& j, SeriesVars& s) {
         Entered(j, 0.2f, 0.75f);
         s.SelCapRow = 1;
     }},
    {"RatedTorqueZeroInTheCatalogue", 14, Fields({Motor}), {"0.75"},
     [](Catalogue& c) { c.Motors[3].PoleData[1].TorqueAt50 = 0; }},
};

class InverterCodes : public SelectionTest, public ::testing::WithParamInterface<InvCase> {};

TEST_P(InverterCodes, CodeAndWrittenFields)
{
    const InvCase& c = GetParam();
    Catalogue cat;
    if (c.Cat)
        c.Cat(cat);
    Use(cat);
    JobState job = CarrierCarJob();
    SeriesVars series = cat.InverterSeries();
    if (c.Job)
        c.Job(job, series);
    const QStringList box = DriveBox(c.Box);

    CalcVars cv;
    BeginCalculationRun(job, cv);
    ASSERT_TRUE(CalcInverterLoad(job, cv));
    SelectionCatalog catalog;
    InverterSelection sel(job, cv, series, box, catalog);
    ASSERT_TRUE(FillCapacityLists(sel));
    job.Result = SentinelResult();
    const JobResultRec before = job.Result;

    EXPECT_EQ(SelectInverterDrive(sel, Q("Inv")), c.Code);
    EXPECT_TRUE(SameFields(c.Written, ChangedFields(before, job.Result)));
    EXPECT_EQ(sel.Reason.isEmpty(), c.Code != InvSelNotPossible) << sel.Reason.toStdString();
    if (c.Check)
        c.Check(job.Result);
}

INSTANTIATE_TEST_SUITE_P(All, InverterCodes, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
