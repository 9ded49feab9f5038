// What the result display shows when the selection ends as not possible, for a load that
// was not computed at all, one computed in part, a selection that stopped at its motor, and
// a servo selection that never ran: the values and types it reached, " -" for the rest.
#include "sizing/SelectionFixture.h"

#include <functional>
#include <limits>

#include "result/ResultDisplay.h"

using namespace selfix;

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

struct NotPossibleCase {
    const char* Name;
    int16_t Drive;
    std::function<void(Catalogue&)> Cat;
    std::function<void(JobState&)> Job;
    std::array<QString, 4> Types;
    std::array<QString, 6> Values;
};
void PrintTo(const NotPossibleCase& c, std::ostream* os) { *os << c.Name; }

const QString D = QStringLiteral(" -");

const NotPossibleCase Cases[] = {
    {"ProfileCellNotANumber", DriveInverter, {}, [](JobState& j) { j.Input.DrvPtrnVal[1] = NaN; },
     {D, D, D, D}, {D, D, D, D, D, ""}},
    // The inertia needs no efficiency; the torques do.
    {"EfficiencyZero", DriveInverter, {}, [](JobState& j) { j.Input.MachineData[5] = 0; },
     {D, D, D, D}, {"1.00E-2", D, D, D, D, ""}},
    // The load is computed; the selection stops at the motor it has read.
    {"TorqueRatioNotANumber", DriveInverter, [](Catalogue& c) { c.TorqueRatio = NaN; }, {},
     {D, D, D, "MS-0.75 (0.75kW)"}, {"1.00E-2", "1.23", "1.93E-1", D, D, ""}},
    {"ServoFactorZero", DriveServo, {}, [](JobState& j) { j.Input.SelFactor[0] = 0; },
     {D, D, D, ""}, {"2.00E-4", "5.00E-1", D, D, D, D}},
};

class NotPossibleDisplay : public SelectionTest, public ::testing::WithParamInterface<NotPossibleCase> {};

TEST_P(NotPossibleDisplay, ShowsWhatWasReachedAndDashesForTheRest)
{
    const NotPossibleCase& c = GetParam();
    Catalogue cat;
    cat.Servos = ServoDefaults();
    if (c.Cat)
        c.Cat(cat);
    Use(cat);
    JobState job;
    SeriesVars series;
    if (c.Drive == DriveInverter) {
        job = CarrierCarJob();
        series = cat.InverterSeries();
    } else {
        job = ServoManualJob(2e-4f, 0.5f);
        ServoProfile(job, 3000);
        series = cat.ServoSeries();
    }
    if (c.Job)
        c.Job(job);
    SelRun run{job, {}, series, DriveBox({"0.75"}), MotorBox({"0.2"})};
    run.Go();
    ASSERT_TRUE(run.Out.NotPossible());

    const ResultDisplay d = MakeResultDisplay(run.Res(), c.Drive, true);
    EXPECT_EQ(d.TypeText, c.Types);
    std::array<QString, 6> values = d.ValueText;
    if (!d.Row5Visible)
        values[5] = QString();
    EXPECT_EQ(values, c.Values);
}

INSTANTIATE_TEST_SUITE_P(All, NotPossibleDisplay, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
