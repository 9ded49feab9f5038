// Every outcome of the servo selection, one case each: the code it returns and exactly the
// result fields it writes (the record starts as a sentinel, so a write shows).
//
// Base job: the horizontal manual calculation of SelectionFixture.h, JL 2e-4 kg m2, TL 0.5
// N m, 3000 r/min with 0.1 s ramps; on 0.2 kW (TR 0.637, TM 1.91) TA = 1.21 N m, Trms 0.52 N m
// and the regenerative power 3.26 W.

#include <gtest/gtest.h>

#include <functional>

#include "SelectionFixture.h"
#include "sizing/ServoLoad.h"
#include "sizing/ServoSelection.h"

using namespace selfix;

namespace {

// Field names as ResultFieldSpans spells them, separated by blanks so that Fields can split them.
// A name that is not in that table could never be reported as changed, and its case would fail as
// missing. These three fields are expected in every case except those with code 9.
constexpr const char* Pick = "MotorType MotorKw MaxTorque";
// Expected with failures as well as selections: even a run that stops at the inertia check with
// code 3 leaves these fields written.
constexpr const char* End = "RatedTorque MotorInertia RV3";
// Absent from the cases with codes 3 and 4, which fail on JL or TL before any torque of the
// profile is stored.
constexpr const char* Torque = "SegTorque AccelTorque DecelTorque AccelFormula DecelFormula MinAccelTime";
// A drive capacity without an amplifier record (0.3 kW) writes RV2 alone of these, so that case
// names RV2 instead of using this group.
constexpr const char* Amp = "RV2 DriveType DriveKw";

// Cat changes the catalogue before it is written to disk; Job changes the job and the record
// ranges before the load is calculated; Check looks at values that the set of written fields
// cannot show. An omitted Box means the 0.2 kW motor, but an explicit {} in its place gives an
// empty list, which MotorBoxOffersNoCapacity relies on.
struct SrvCase {
    const char* Name;
    int Code;
    std::set<std::string> Written;
    std::vector<const char*> Box{"0.2"};
    std::function<void(Catalogue&)> Cat{};
    std::function<void(JobState&, SeriesVars&)> Job{};
    std::function<void(const JobResultRec&, const CalcVars&)> Check{};
};
// Found by googletest through the argument type, so a failure shows the case name instead of a
// dump of the object's bytes.
void PrintTo(const SrvCase& c, std::ostream* os) { *os << c.Name; }

// Index 1 is the 0.2 kW row of ServoDefaults. Catalogue itself starts with no servo motors, so
// this is valid only once Servos has been filled.
ServoMotorRec& Motor02(Catalogue& c) { return c.Servos[1]; }

const SrvCase Cases[] = {
    // ---- Selected ----
    {"BuiltInResistanceTakesThePower", 0, Fields({Pick, Torque, "EffTorque", Amp, End, "RV4 RV5",
                                                  "BrakeResType BuiltInResW RegenKind"})},
    {"SeriesResistorTakesThePower", 1, Fields({Pick, Torque, "EffTorque", Amp, End, "RV4 RV5",
                                               "BrakeResType ExtResW RegenKind"}),
     {"0.2"}, [](Catalogue& c) { Motor02(c).RegenLimit[1] = 2; }},
    {"EnergyBalanceHoldsWithoutResistor", 0, Fields({Pick, Torque, "EffTorque", Amp, End, "RV4 RV5",
                                                     "BrakeResType RegenKind RegenEm1 RegenEm2 RegenEm3 RegenEm4 RegenEm5"}),
     {"0.2"}, [](Catalogue& c) { Motor02(c).RegenMethod = 1; },
     {},
     [](const JobResultRec& r, const CalcVars&) {
         // The empty resistor name is a real write: the sentinel had filled the text with 0x41
         // bytes, so BrakeResType still counts as changed.
         EXPECT_EQ(r.RegenKind, 1);
         EXPECT_EQ(r.RegenEm5, 0.0f);
         EXPECT_EQ(r.BrakeResType.Text(), Q(""));
     }},
    {"EnergyBalanceHoldsWithTheResistorAsSecondTry", 0,
     Fields({Pick, Torque, "EffTorque", Amp, End, "RV4 RV5",
             "BrakeResType RegenKind RegenEm1 RegenEm2 RegenEm3 RegenEm4 RegenEm5"}),
     {"0.2"},
     [](Catalogue& c) {
         Motor02(c).RegenMethod = 2;
         Motor02(c).MotorData[12] = 0; // no capacitor: the 10 W absorbed over 2 s fall short
         // Down from the 10 W of ServoSpec. Over the 2 s of both profile halves this is 2 J,
         // against about 6.5 J for the base job's 3.26 W.
         Motor02(c).MotorData[14] = 1;
     },
     {},
     [](const JobResultRec& r, const CalcVars&) {
         EXPECT_EQ(r.RegenKind, 3);
         EXPECT_EQ(r.RegenEm5, 120.0f); // 60 W over the 2 s cycle
         EXPECT_EQ(r.BrakeResType.Text(), Q("RB-1"));
     }},
    {"EnergyBalanceWithTheChosenResistor", 0, Fields({Pick, Torque, "EffTorque", Amp, End, "RV4 RV5",
                                                      "BrakeResType RegenKind RegenEm1 RegenEm2 RegenEm3 RegenEm4 RegenEm5"}),
     {"0.2"}, [](Catalogue& c) { Motor02(c).RegenMethod = 1; },
     [](JobState& j, SeriesVars&) { j.Input.ResistorChoice = Q("RB-X"); },
     [](const JobResultRec& r, const CalcVars&) { EXPECT_EQ(r.BrakeResType.Text(), Q("RB-X")); }},
    {"ChosenResistorOfTheSeries", 1, Fields({Pick, Torque, "EffTorque", Amp, End, "RV4 RV5",
                                             "BrakeResType ExtResW RegenKind"}),
     {"0.2"}, {}, [](JobState& j, SeriesVars&) { j.Input.ResistorChoice = Q("rb-1"); }},
    {"SmallerMotorsFailThenOneSelected", 0, Fields({Pick, Torque, "EffTorque", Amp, End, "RV4 RV5",
                                                    "BrakeResType BuiltInResW RegenKind"}),
     {"0.1", "0.2"}},

    // ---- Failures ----
    {"JLTooLargeForEveryMotor", 3, Fields({Pick, End}), {"0.1"}},
    {"EnteredCapacityTriedOnce", 3, Fields({Pick, End}), {"0.2"}, {},
     [](JobState& j, SeriesVars&) { j.Input.MotorCapacity = 0.1f; }},
    {"LastCandidateWithoutMotorKeepsTheEarlierValues", 3, Fields({Pick, End}), {"0.1", "0.3"}, {}, {},
     [](const JobResultRec& r, const CalcVars&) { EXPECT_EQ(r.MotorType.Text(), Q("SV-01")); }},
    // 0.1 kW fails the JL check, 0.2 kW the torque check: the last failure stands.
    {"LastCandidatesFailureStands", 6, Fields({Pick, Torque, End, "RV4"}), {"0.1", "0.2"},
     [](Catalogue& c) { Motor02(c).MotorData[5] = 1.0f; }},
    // JL / k1 equal to JM passes (0.1 kW then fails on TL); |TL| / k2 equal to TR passes (0.2
    // kW then fails on Trms).
    {"JLPerFactorEqualToTheInertiaPasses", 4, Fields({Pick, End, "RV4"}), {"0.1"},
     [](Catalogue& c) { c.Servos[0].MotorData[9] = 2e-4f / 10; }},
    {"TLPerFactorEqualToTheRatedTorquePasses", 7, Fields({Pick, Torque, "EffTorque", End, "RV4 RV5"}), {"0.2"},
     [](Catalogue& c) { Motor02(c).MotorData[2] = 0.5f / 0.9f; }},
    {"TLAboveTheRatedTorque", 4, Fields({Pick, End, "RV4"}), {"0.2"}, {},
     [](JobState& j, SeriesVars&) { j.Result.ResultValue[1] = 0.6f; }},
    {"LargerAmplifierNotAllowed", 4, Fields({Pick, End, "RV4"}), {"0.2"},
     [](Catalogue& c) {
         // A 0.4 kW drive is larger than the 0.2 kW motor, so columns 3 and 6 apply, the rated and
         // maximum torque with a larger amplifier. A rated torque of -1 is below any |TL| / k2,
         // hence code 4.
         Motor02(c).MotorData[3] = -1;
         Motor02(c).MotorData[6] = -1;
     },
     [](JobState& j, SeriesVars&) { j.Input.DriveCapacity = 0.4f; },
     // The candidate's own column for a larger amplifier, not the column of its state 20.
     [](const JobResultRec& r, const CalcVars&) { EXPECT_EQ(r.MaxTorque, -1.0f); }},
    {"AccelerationAboveTheMaximumTorque", 6, Fields({Pick, Torque, End, "RV4"}), {"0.2"},
     [](Catalogue& c) { Motor02(c).MotorData[5] = 1.0f; }},
    {"SpeedAboveTheMaximumSpeed", 5, Fields({Pick, Torque, End, "RV4"}), {"0.2"},
     [](Catalogue& c) { Motor02(c).MotorData[8] = 2500; },
     {},
     [](const JobResultRec&, const CalcVars& cv) {
         // These texts live in CalcVars, outside the result record, so the comparison of written
         // fields would not notice them.
         EXPECT_EQ(cv.OverSpeedValues[0], "Amp");
         EXPECT_EQ(cv.OverSpeedValues[1], "SV");
         EXPECT_EQ(cv.OverSpeedValues[2], "0.2");
         EXPECT_EQ(cv.OverSpeedValues[3], "2500");
     }},
    {"TrmsAboveTheThirdFactor", 7, Fields({Pick, Torque, "EffTorque", End, "RV4 RV5"}), {"0.2"}, {},
     [](JobState& j, SeriesVars&) { j.Input.SelFactor[2] = 0.5f; }},
    {"NoAmplifierRecord", 8, Fields({Pick, Torque, "EffTorque", "RV2", End, "RV4 RV5"}), {"0.2"}, {},
     [](JobState& j, SeriesVars&) { j.Input.DriveCapacity = 0.3f; }},
    {"PowerAboveBothLimitsUndecided", 8, Fields({Pick, Torque, "EffTorque", Amp, End, "RV4 RV5",
                                                 "BrakeResType ExtResW RegenKind"}),
     {"0.2"},
     [](Catalogue& c) {
         // Both limits lie below the 3.26 W of the base job, so neither the amplifier alone nor
         // the resistor is enough. With only the second limit at 2 W, the 60 W of the resistor
         // would still give code 1.
         Motor02(c).RegenLimit[0] = 3;
         Motor02(c).RegenLimit[1] = 2;
     }},
    {"AmplifierThatComparesNoPowers", 8, Fields({Pick, Torque, "EffTorque", Amp, End, "RV4 RV5"}), {"0.2"},
     [](Catalogue& c) { Motor02(c).RegenMethod = 3; }},
    {"ChosenResistorTooSmall", 8, Fields({Pick, Torque, "EffTorque", Amp, End, "RV4 RV5",
                                          "BrakeResType ExtResW RegenKind"}),
     {"0.2", "0.4"}, [](Catalogue& c) { Motor02(c).RegenLimit[0] = 3; },
     [](JobState& j, SeriesVars&) { j.Input.ResistorChoice = Q("RB-1"); },
     // A failed check of a found amplifier ends the run: 0.4 kW is not tried.
     [](const JobResultRec& r, const CalcVars&) { EXPECT_EQ(r.MotorType.Text(), Q("SV-02")); }},

    // ---- Selection not possible ----
    {"MotorBoxOffersNoCapacity", 9, {}, {}},
    {"NoMotorCombinesWithTheAmplifier", 9, {}, {"0.2"}, {},
     [](JobState&, SeriesVars& s) { s.MotorSrvRecFirst = s.MotorSrvRecLast = 0; }},
    {"MotorInertiaZero", 9, {}, {"0.2"}, [](Catalogue& c) { Motor02(c).MotorData[9] = 0; }},
    {"MaximumSpeedNotANumber", 9, {}, {"0.2"},
     [](Catalogue& c) { Motor02(c).MotorData[8] = std::numeric_limits<float>::quiet_NaN(); }},
    {"ThirdFactorZero", 9, {}, {"0.2"}, {}, [](JobState& j, SeriesVars&) { j.Input.SelFactor[2] = 0; }},
};

// WithParamInterface adds just the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the one of SelectionTest.
class ServoCodes : public SelectionTest, public ::testing::WithParamInterface<SrvCase> {};

TEST_P(ServoCodes, CodeAndWrittenFields)
{
    const SrvCase& c = GetParam();
    Catalogue cat;
    cat.Servos = ServoDefaults();
    // Has to run before Use, because the selection reads the written files and not this object.
    if (c.Cat)
        c.Cat(cat);
    Use(cat);
    JobState job = ServoManualJob(2e-4f, 0.5f);
    ServoProfile(job, 3000);
    SeriesVars series = cat.ServoSeries();
    // Runs after the profile and series defaults so that it can override them, and before
    // CalcServoLoad so that a changed TL reaches the load.
    if (c.Job)
        c.Job(job, series);
    const QStringList box = MotorBox(c.Box);

    CalcVars cv;
    BeginCalculationRun(job, cv);
    ASSERT_TRUE(CalcServoLoad(job, cv));
    // 2e-4 / 10 = 2e-5 kg m2 lies between the inertias of the 0.1 kW (1e-5) and 0.2 kW (2.5e-5)
    // motors. The equality cases repeat this division and the next one in their motor data, so the
    // divisors must stay in step with them.
    cv.CalcJLPerFactor = cv.CalcJL / 10;
    cv.CalcTLPerFactor = std::fabs(cv.CalcTL) / 0.9f;
    SelectionCatalog catalog;
    ServoSelection sel(job, cv, series, box, catalog);
    // Replaced only now, since the manual load is typed into ResultValue and had to be read first.
    // A field set to exactly the sentinel's value, about 12.08 as a float, would pass as
    // unwritten.
    job.Result = SentinelResult();
    const JobResultRec before = job.Result;

    EXPECT_EQ(SelectServoDrive(sel, Q("Amp")), c.Code);
    EXPECT_TRUE(SameFields(c.Written, ChangedFields(before, job.Result)));
    // Ordinary failures, codes 3 to 8, must leave the reason empty; only an impossible selection
    // explains itself.
    EXPECT_EQ(sel.Reason.isEmpty(), c.Code != SrvSelNotPossible) << sel.Reason.toStdString();
    if (c.Check)
        c.Check(job.Result, cv);
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(All, ServoCodes, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
