// The regenerative check of the servo selection on its own: the decision for one amplifier
// pair at the edges of its power limits, and the five energies of the balance from a profile
// worked by hand.

#include <gtest/gtest.h>

#include <cmath>

#include "KinematicsTestJob.h"
#include "SelectionFixture.h"
#include "sizing/ServoRegen.h"

using namespace selfix;

namespace {

TEST(ServoRegenDecision, PowerComparisonAtItsLimits)
{
    // The amplifier takes 5 W alone and 60 W with its resistor "RB-1". A power equal to a
    // limit is not below it.
    struct Case {
        const char* Name;
        const char* Resistor;
        float P;
        float With, Without;
        int16_t AmpMethod;
        RegenDecision Decision;
        const char* Written;
        const char* Type;
    };
    const Case cases[] = {
        {"BelowWhatTheAmplifierTakes", "Automatic", 4.99f, 60, 5, 0, RegenDecision::SelectedBuiltIn,
         "BrakeResType BuiltInResW RegenKind", ""},
        {"EqualToWhatTheAmplifierTakes", "Automatic", 5, 60, 5, 0, RegenDecision::SelectedResistor,
         "BrakeResType ExtResW RegenKind", "RB-1"},
        {"EqualToBothLimits", "Automatic", 5, 5, 5, 0, RegenDecision::Undecided,
         "BrakeResType ExtResW RegenKind", "RB-1"},
        {"ChosenResistorEqualToItsLimit", "rb-1", 60, 60, 5, 0, RegenDecision::Failed,
         "BrakeResType ExtResW RegenKind", "RB-1"},
        {"ChosenResistorBelowItsLimit", "RB-1", 59, 60, 5, 0, RegenDecision::SelectedResistor,
         "BrakeResType ExtResW RegenKind", "RB-1"},
        {"ChosenResistorOfAnotherAmplifier", "RB-2", 1, 60, 5, 0, RegenDecision::Undecided, "RegenKind", nullptr},
        {"AmplifierThatComparesNoPowers", "Automatic", 1, 60, 5, 1, RegenDecision::Undecided, "", nullptr},
    };
    for (const Case& c : cases) {
        ServoSpec spec;
        spec.Kw = 0.2f;
        spec.RegenWith = c.With;
        spec.RegenWithout = c.Without;
        const ServoMotorRec motor = ServoMotor(spec);
        spec.Method = c.AmpMethod;
        const ServoMotorRec amp = ServoMotor(spec);
        JobState job;
        job.Input.MovePtrnKind = 1;
        job.Input.ResistorChoice = Q(c.Resistor);
        job.Result = SentinelResult();
        const JobResultRec before = job.Result;
        CalcVars cv;

        EXPECT_EQ(DecideRegen(job, cv, motor, amp, c.P), c.Decision) << c.Name;
        EXPECT_TRUE(SameFields(Fields({c.Written}), ChangedFields(before, job.Result))) << c.Name;
        if (c.Type) {
            EXPECT_EQ(job.Result.BrakeResType.Text(), Q(c.Type)) << c.Name;
        }
    }
}

TEST(ServoRegenEnergy, FiveEnergiesOfAWorkedProfile)
{
    // Forward half only: 1000 r/min, up to 3000 r/min in 0.1 s, down to 0 in 0.1 s; JM + JL
    // = 0.001 kg m2, TL 0.5 N m, R 1, I 2 A at TR 1 N m, C 10, W 3 W. The rising change adds
    // nothing to Em1 and Em2; the capacitor counts once.
    JobState job;
    job.Input.MovePtrnKind = 1;
    job.Result.SegTorque[2] = 0.2f;
    job.Result.SegTorque[4] = -0.6f;
    CalcVars cv;
    cv.CalcJM = 0.0004f;
    cv.CalcJL = 0.0006f;
    cv.CalcTL = 0.5f;
    cv.CalcSpeedN = {1000, 3000, 0, 0};
    cv.CalcPtrn = {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    cv.CalcCycleTime = 1;

    const double w = 3000 * 6.28318 / 60;
    const double em1 = 0.001 / 2 * w * w; // about 49.3 J
    const double em2 = 6.28318 / 60 * 0.5 * 3000 * 0.1 / 2;
    const double em3 = (std::pow(0.2 * 2, 2) + std::pow(-0.6 * 2, 2)) * 3 * 1 * 0.1;
    EXPECT_EQ(CheckRegenEnergy(job, cv, 1, 1, 2, 10, 3, 2), true);
    const JobResultRec& r = job.Result;
    EXPECT_TRUE(NearRel(r.RegenEm1, em1, 2e-6));
    EXPECT_TRUE(NearRel(r.RegenEm2, em2, 2e-6));
    EXPECT_TRUE(NearRel(r.RegenEm3, em3, 2e-6));
    EXPECT_EQ(r.RegenEm4, 284500.0f);
    EXPECT_EQ(r.RegenEm5, 3.0f);

    // Both halves used: the capacitor twice, the resistor over both cycle times; kind 1
    // counts no resistor power.
    cv.CalcPtrn[13] = 1;
    cv.CalcCycleTime = 2;
    EXPECT_EQ(CheckRegenEnergy(job, cv, 1, 1, 2, 10, 3, 3), true);
    EXPECT_EQ(r.RegenEm4, 569000.0f);
    EXPECT_EQ(r.RegenEm5, 6.0f);
    EXPECT_EQ(CheckRegenEnergy(job, cv, 1, 1, 2, 10, 3, 1), true);
    EXPECT_EQ(r.RegenEm5, 0.0f);

    // Nothing but the load torque to take the kinetic energy: the balance fails.
    EXPECT_EQ(CheckRegenEnergy(job, cv, 1, 0, 2, 0, 0, 1), false);
    EXPECT_TRUE(NearRel(r.RegenEm1, em1, 2e-6));

    // Without a pattern the balance holds and stores nothing.
    job.Input.MovePtrnKind = 0;
    job.Result.RegenEm1 = -7;
    EXPECT_EQ(CheckRegenEnergy(job, cv, 1, 0, 2, 0, 0, 1), true);
    EXPECT_EQ(r.RegenEm1, -7.0f);
}

} // namespace
