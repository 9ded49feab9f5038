/*
 * Works out whether the energy a servo returns while braking can be absorbed, and by which
 * resistor. CalcRegenPower averages the returned power over a cycle, while DecideRegen either
 * compares a power with the amplifier's limits or, for regeneration methods 1 and 2, lets
 * CheckRegenEnergy balance energies. They read speeds, times, torque and inertias from the working
 * values and segment torques from the job result, so all of these must be filled beforehand.
 */
#include "sizing/ServoRegen.h"

#include "job/JobState.h"
#include "sizing/CalcVars.h"
#include "sizing/CatalogMotor.h"
#include "sizing/SegmentTorque.h"
#include "sizing/SelectionSupport.h"
#include "sizing/SizingConstants.h"

#include <cmath>
#include <optional>

namespace {

// Motor speed in r/min times 0.105 taken as the angular speed.
constexpr double RegenOmega = 0.105;
constexpr double RegenTwoPi = SizingTwoPi;
// 370 V (the level at which the amplifier switches its braking resistor on) squared, less
// the squared DC link voltage 200 x sqrt(2) V [V2].
constexpr double CapacitorVoltage2 = 56900.0;

// The speed drop of a segment from ns to ne; 0 when the speed rises.
double SpeedDrop(float ns, float ne)
{
    return ne > ns ? 0.0 : static_cast<double>(ns) - static_cast<double>(ne);
}

bool IsAutomatic(const QString& resistorChoice)
{
    return SameCatalogText(resistorChoice, QStringLiteral("Automatic"));
}

} // namespace

// Only a negative torque returns power. The speed changes linearly, so the mean over the ramp is
// half the product: torque -2 between 1000 and 0 r/min gives 0.105 x 2 x 1000 / 2 = 105 W.
double CalcRampRegenPower(float ne, float ns, float t)
{
    if (t >= 0.0f)
        return 0.0;
    return RegenOmega * std::fabs(static_cast<double>(t)) *
           std::fabs(static_cast<double>(ne) - static_cast<double>(ns)) / 2.0;
}

double CalcConstRegenPower(float n, float t)
{
    if (t >= 0.0f)
        return 0.0;
    return std::fabs(static_cast<double>(t)) * RegenOmega * static_cast<double>(n);
}

// A result of 0 means nothing has to be absorbed; nullopt is kept for an average that does not fit
// a Single.
std::optional<float> CalcRegenPower(const JobState& job, const CalcVars& cv)
{
    if (job.Input.DriveKind == DriveInverter || job.Input.MovePtrnKind == 0)
        return 0.0f;
    // Guards the division by the cycle time at the end.
    if (cv.CalcCycleTime == 0.0f)
        return 0.0f;
    const auto& seg = job.Result.SegTorque;
    const SegmentLoads loads = ServoSegmentLoads(job, cv);
    const float n1 = cv.CalcSpeedN[0], n2 = cv.CalcSpeedN[1], n3 = cv.CalcSpeedN[2], n4 = cv.CalcSpeedN[3];
    const auto t = [&cv](int k) { return static_cast<double>(cv.ProfileTime(k)); };
    // Each power is weighted by its segment's time, turning it into energy. Torque index k - 1
    // belongs to time k, and segments 6 and 12 add nothing.
    const double sum = CalcRampRegenPower(n1, 0.0f, seg[0]) * t(1) + CalcConstRegenPower(n1, loads.TLf) * t(2) +
                       CalcRampRegenPower(n2, n1, seg[2]) * t(3) + CalcConstRegenPower(n2, loads.TLf) * t(4) +
                       CalcRampRegenPower(0.0f, n2, seg[4]) * t(5) + CalcRampRegenPower(n3, 0.0f, seg[6]) * t(7) +
                       CalcConstRegenPower(n3, loads.TLr) * t(8) + CalcRampRegenPower(n4, n3, seg[8]) * t(9) +
                       CalcConstRegenPower(n4, loads.TLr) * t(10) + CalcRampRegenPower(0.0f, n4, seg[10]) * t(11);
    return SingleOf(sum / static_cast<double>(cv.CalcCycleTime));
}

double CalcKineticEnergy(const CalcVars& cv, float ns, float ne)
{
    const double w = SpeedDrop(ns, ne) * RegenTwoPi / 60.0;
    return (static_cast<double>(cv.CalcJM) + static_cast<double>(cv.CalcJL)) / 2.0 * std::pow(w, 2);
}

double CalcLoadEnergy(float tl, float ns, float ne, float t)
{
    return RegenTwoPi / 60.0 * static_cast<double>(tl) * SpeedDrop(ns, ne) * static_cast<double>(t) / 2.0;
}

// The current is scaled from i by the ratio of segment torque to tr, and squaring drops the
// torque's sign. With t = 2, tr = 4, i = 3, r = 1 and time = 2: current 1.5, loss 2.25 x 3 x 1 x 2
// = 13.5 J.
double CalcCopperLoss(float r, float i, float tr, float t, float time)
{
    const double current = static_cast<double>(t) / static_cast<double>(tr) * static_cast<double>(i);
    return std::pow(current, 2) * 3.0 * static_cast<double>(r) * static_cast<double>(time);
}

double CalcCapacitorEnergy(float c)
{
    return static_cast<double>(c) * CapacitorVoltage2 / 2.0;
}

// True when the load, copper, capacitor and resistor energies together cover the kinetic energy
// Em1. Without an operation pattern it returns true and leaves the stored energies untouched.
std::optional<bool> CheckRegenEnergy(JobState& job, const CalcVars& cv, float tr, float r, float i, float c, float w,
                      int kind)
{
    if (job.Input.MovePtrnKind == 0)
        return true;
    JobResultRec& res = job.Result;
    const auto& seg = res.SegTorque;
    const SegmentLoads loads = ServoSegmentLoads(job, cv);
    const float n1 = cv.CalcSpeedN[0], n2 = cv.CalcSpeedN[1], n3 = cv.CalcSpeedN[2], n4 = cv.CalcSpeedN[3];
    const auto t = [&cv](int k) { return cv.ProfileTime(k); };

    const double em1 = CalcKineticEnergy(cv, n1, n2) + CalcKineticEnergy(cv, n2, 0.0f) +
                       CalcKineticEnergy(cv, n3, n4) + CalcKineticEnergy(cv, n4, 0.0f);
    const double em2 = CalcLoadEnergy(loads.TLf, n1, n2, t(3)) + CalcLoadEnergy(loads.TLf, n2, 0.0f, t(5)) +
                       CalcLoadEnergy(loads.TLr, n3, n4, t(9)) + CalcLoadEnergy(loads.TLr, n4, 0.0f, t(11));
    const double em3 = CalcCopperLoss(r, i, tr, seg[2], t(3)) + CalcCopperLoss(r, i, tr, seg[4], t(5)) +
                       CalcCopperLoss(r, i, tr, seg[8], t(9)) + CalcCopperLoss(r, i, tr, seg[10], t(11));
    // The capacitor counts once for each of segments 6 and 12 that has a time, so em4 is 0, 1 or 2
    // times its energy.
    const int halves = (t(6) != 0.0f ? 1 : 0) + (t(12) != 0.0f ? 1 : 0);
    const double em4 = halves * CalcCapacitorEnergy(c);
    const double em5 = kind == 1 ? 0.0 : static_cast<double>(w) * static_cast<double>(cv.CalcCycleTime);

    const std::optional<float> e1 = SingleOf(em1), e2 = SingleOf(em2), e3 = SingleOf(em3), e4 = SingleOf(em4),
                               e5 = SingleOf(em5);
    // All five values are checked before the first is stored, so the result never mixes energies
    // of two balances.
    if (!e1 || !e2 || !e3 || !e4 || !e5)
        return std::nullopt;
    res.RegenEm1 = *e1;
    res.RegenEm2 = *e2;
    res.RegenEm3 = *e3;
    res.RegenEm4 = *e4;
    res.RegenEm5 = *e5;
    const double sum = static_cast<double>(*e2) + *e3 + *e4 + *e5;
    // A sum beyond a Single's range rounds to infinity, which exceeds any Em1.
    const std::optional<float> taken = SingleOf(sum);
    // A sum too large for a Single passes when positive and fails when negative.
    return taken ? *taken >= *e1 : sum > 0.0;
}

RegenDecision DecideRegen(JobState& job, const CalcVars& cv, const ServoMotorRec& m, const ServoMotorRec& a,
                          float p)
{
    JobResultRec& res = job.Result;
    const QString rc = job.Input.ResistorChoice.Text();
    const bool automatic = IsAutomatic(rc);

    if (m.RegenMethod == 1 || m.RegenMethod == 2) {
        // The energy balance decides.
        const auto balance = [&](float w, int kind) {
            // Each balance overwrites RegenKind and, when computed, the energies, so after a
            // second attempt the result shows that one.
            res.RegenKind = static_cast<int16_t>(kind);
            return CheckRegenEnergy(job, cv, cv.CalcTR, m.MotorData[10], m.MotorData[11], a.MotorData[12], w, kind);
        };
        // An automatic choice tries the amplifier's own value first, and method 1 leaves the
        // resistor term out altogether. A named resistor goes straight to kind 3 with the motor
        // record's limit.
        const std::optional<bool> first =
            automatic ? balance(a.MotorData[14], m.RegenMethod) : balance(m.RegenLimit[0], 3);
        if (!first)
            return RegenDecision::NotComputed;
        if (*first) {
            res.BrakeResType = automatic ? QString() : rc;
            return RegenDecision::SelectedBuiltIn;
        }
        if (!automatic)
            return RegenDecision::Failed;
        const std::optional<bool> second = balance(m.RegenLimit[0], 3);
        if (!second)
            return RegenDecision::NotComputed;
        if (*second) {
            res.BrakeResType = a.ResModel.Text();
            return RegenDecision::SelectedBuiltIn;
        }
        return RegenDecision::Failed;
    }

    // The powers are compared, for an amplifier that compares powers.
    if (a.RegenMethod != 0)
        return RegenDecision::Undecided;
    res.RegenKind = 0;
    if (automatic) {
        // Both limits are exclusive. With RegenLimit[1] = 20 and RegenLimit[0] = 100, a power of
        // 15 selects the built-in resistor, 50 the external one, and 100 stays undecided.
        if (p < a.RegenLimit[1]) {
            res.BrakeResType = QString();
            res.BuiltInResW = a.RegenLimit[1];
            return RegenDecision::SelectedBuiltIn;
        }
        res.BrakeResType = a.ResModel.Text();
        res.ExtResW = a.RegenLimit[0];
        return p < a.RegenLimit[0] ? RegenDecision::SelectedResistor : RegenDecision::Undecided;
    }
    // A different resistor name gives Undecided rather than Failed, since this amplifier record
    // says nothing about the chosen resistor.
    if (!SameCatalogText(a.ResModel.Text(), rc))
        return RegenDecision::Undecided;
    res.BrakeResType = a.ResModel.Text();
    res.ExtResW = a.RegenLimit[0];
    return p < a.RegenLimit[0] ? RegenDecision::SelectedResistor : RegenDecision::Failed;
}
