// The servo selection run on the sample catalogue: every combination of motor and amplifier
// that the motor series screen offers takes a job that regenerates nothing, so no amplifier
// record leaves its regenerative check undecided where nothing else decides it.
#include <gtest/gtest.h>

#include "common/NumberText.h"
#include "job/JobState.h"
#include "sizing/CalcVars.h"
#include "sizing/CalculationRun.h"
#include "sizing/CatalogMotor.h"
#include "sizing/CatalogSeries.h"
#include "support/ProgramState.h"
#include "support/SampleSelectionJobs.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct AmplifierSeries {
    QString Series;
    QString Entry;
    QString Id;
};

std::vector<AmplifierSeries> AmplifierSeriesOfHeader(const SeriesHeaderRec& h)
{
    std::vector<AmplifierSeries> out;
    const int n = h.SrvEntryCount > 0 ? h.SrvEntryCount : h.SrvSerCount;
    for (int k = 0; k < n; ++k) {
        const int s = h.SrvEntryCount > 0 ? h.SrvEntrySer[size_t(k)] : k;
        const QString series = h.SrvSerName[size_t(s)].Text();
        const QString entry = h.SrvEntryCount > 0 ? h.SrvEntryName[size_t(k)].Text() : QString();
        out.push_back({series, entry, entry.isEmpty() ? series : series + "(" + entry + ")"});
    }
    return out;
}

bool Offers(const ServoMotorRec& m, const QString& id)
{
    const int pair = FindAmpPairExact(m, id);
    return pair >= 0 && !AmpPairModel(m, pair).isEmpty() && !m.ModelName.Text().isEmpty();
}

// A manual calculation in continuous running (no speed profile, so nothing regenerates):
// a tiny inertia and load torque at 1000 r/min, motor and amplifier capacity entered.
JobState LightJob(const AmplifierSeries& amp, const QString& motorSeries, float motorKw, float driveKw)
{
    JobState job;
    JobInputRec& in = job.Input;
    in.SiUnits = true;
    in.DriveKind = DriveServo;
    in.MachineType = MachineManualCalc;
    in.InputOption = 1;
    in.MovePtrnKind = 0;
    in.DriveSeries = amp.Series;
    in.DriveSeriesOption = amp.Entry;
    in.DriveCapacity = driveKw;
    in.ResistorChoice = QStringLiteral("Automatic");
    in.MotorSeries = motorSeries;
    in.MotorCapacity = motorKw;
    in.SelFactor = {10, 0.9f, 0.9f};
    in.SpeedUnit = 1;
    in.DrvPtrnVal.fill(0);
    in.DrvPtrnVal[6] = 1000;
    in.MachineData[5] = 1000;
    job.Result.ResultValue[0] = 1e-7f;
    job.Result.ResultValue[1] = 0.01f;
    job.NeedRecalc = true;
    return job;
}

} // namespace

TEST(SampleServoSelection, EveryOfferedMotorAndAmplifierSelectsAJobWithoutRegeneration)
{
    ResetProgramState();
    SeriesHeaderRec header;
    std::vector<ServoMotorRec> all;
    ASSERT_TRUE(ReadSeriesHeader(&header));
    ASSERT_TRUE(ReadServoMotorFile(&all));
    int runs = 0;
    for (const AmplifierSeries& amp : AmplifierSeriesOfHeader(header)) {
        // The amplifier's capacities, and the motor series that name it.
        std::vector<float> caps;
        QStringList motorSeries;
        for (const ServoMotorRec& m : all) {
            if (!Offers(m, amp.Id))
                continue;
            if (std::find(caps.begin(), caps.end(), m.MotorData[0]) == caps.end())
                caps.push_back(m.MotorData[0]);
            if (!motorSeries.contains(m.MotorSer.Text()))
                motorSeries << m.MotorSer.Text();
        }
        std::sort(caps.begin(), caps.end());
        ASSERT_FALSE(motorSeries.isEmpty()) << amp.Id.toStdString();
        for (const QString& ms : motorSeries) {
            SeriesVars series;
            QStringList motorBox;
            ASSERT_TRUE(samplejobs::ServoSeries(amp.Id, ms, &series, &motorBox));
            for (const ServoMotorRec& m : all) {
                if (!Offers(m, amp.Id) || m.MotorSer.Text() != ms)
                    continue;
                // The motor series screen offers a motor with the amplifier of its own capacity
                // and, where its column allows, with the next smaller and the next larger one.
                const float c = m.MotorData[0];
                const auto at = std::find(caps.begin(), caps.end(), c) - caps.begin();
                std::vector<float> drives{c};
                if (at > 0 && m.MotorData[1] != -1.0f)
                    drives.push_back(caps[size_t(at - 1)]);
                if (at + 1 < qsizetype(caps.size()) && m.MotorData[3] != -1.0f)
                    drives.push_back(caps[size_t(at + 1)]);
                for (float d : drives) {
                    JobState job = LightJob(amp, ms, c, d);
                    CalcVars cv;
                    const CalcRunOutcome out =
                        RunCalculation(job, cv, SeriesScreenValues{series, {QStringLiteral("Automatic")}, motorBox});
                    ++runs;
                    const std::string where = amp.Id.toStdString() + ": " + m.ModelName.Text().toStdString() +
                                              " with the " + NumText(d).toStdString() + " kW amplifier";
                    EXPECT_TRUE(out.Recalculated) << where;
                    EXPECT_EQ(out.SelErr, 0) << where << " " << out.Reason.toStdString();
                    EXPECT_EQ(job.Result.MotorType.Text(), m.ModelName.Text()) << where;
                    EXPECT_EQ(job.Result.DriveKw, d) << where;
                    EXPECT_FALSE(job.Result.DriveType.Text().isEmpty()) << where;
                }
            }
        }
    }
    EXPECT_GT(runs, 0);
}
