/*
 * Turns the job's pulley data and speed profile into inertias, motor speeds, line speeds and
 * travelled distances. Intermediate values stay in double and pass through SingleOf when they are
 * returned or stored, so a result beyond a float becomes an empty optional. CalcMotorSpeeds
 * converts the profile speeds and leaves them in cv.CalcSpeedN; CalcInverterTravel reads them
 * there and so must run after it. CalcTravelDistance goes back to the profile itself and does not
 * depend on that order. Both travel routines hand their four speeds to one shared rule, once per
 * half of the profile.
 */
#include "sizing/Kinematics.h"

#include <cmath>

#include "job/JobState.h"
#include "sizing/CalcVars.h"
#include "sizing/SingleValue.h"

namespace {

// Density of pulley j [kg/m3]: the typed density (an empty -1 as 0) or the
// list material.
double PulleyDensityOf(const JobInputRec& in, int j)
{
    // The flag alone decides the source: when it is set, the list material is not consulted, even
    // if the typed density is empty.
    if (in.PulleyDensityOther[j] != 0.0f) {
        const float d = in.PulleyDensity[j];
        return d == -1.0f ? 0.0 : d;
    }
    // The material is stored as a Single: only the whole list indices name a material.
    const float m = in.PulleyMaterial[j];
    for (int k = 0; k < static_cast<int>(MaterialDensities.size()); ++k)
        if (m == static_cast<float>(k))
            return MaterialDensity(k);
    // No list entry matched, for example a stored 2.5. PulleyInertiaOf turns this 0 into an
    // inertia of 0, not into a failure.
    return 0.0;
}

// Inertia of pulley j, taken as a hollow cylinder and multiplied by the number of pulleys. An
// unused pulley contributes 0, so callers can add both results without testing PulleyUsed.
double PulleyInertiaOf(const JobInputRec& in, int j)
{
    if (!in.PulleyUsed[j])
        return 0.0;
    // Each pulley owns five consecutive cells: outside diameter, inside diameter, width, mass,
    // count. Pulley 1 therefore starts at cell 5, and its mass bit in PulleyInMask is bit 8, where
    // pulley 0 has bit 3.
    const int base = 5 * j;
    const double outside = in.PulleyData[base] / 1000.0;
    const float di = in.PulleyData[base + 1];
    // An empty bore is stored as -1 and means a solid pulley. Taken literally it would be squared
    // into a 1 mm bore.
    const double inside = (di == -1.0f ? 0.0 : di) / 1000.0;
    const double width = in.PulleyData[base + 2];
    const double mass = in.PulleyData[base + 3];
    const double count = in.PulleyData[base + 4];
    // An entered mass gives the inertia of a hollow cylinder directly; else
    // the mass comes from the material and the width.
    if (in.PulleyInMask & (1 << (base + 3)))
        return (outside * outside + inside * inside) * mass / 8.0 * count;
    const double rho = PulleyDensityOf(in, j);
    if (rho == 0.0)
        return 0.0;
    // Same formula as the mass branch, with the mass written out as rho x pi / 4 x (D^2 - d^2) x
    // width. The width is still in mm, hence the / 1000. Example: 1000 kg/m3, D = 0.1 m, no bore,
    // width 100 mm, one pulley gives about 0.00098 kg m2.
    return rho * KinPi / 32.0 * width / 1000.0 *
           (std::pow(outside, 4) - std::pow(inside, 4)) * count;
}

// The travel rule of one half. With `perMinute` the speeds are in m/min and
// every term is divided by 60 and multiplied by 1000 (m/min times s to mm).
double HalfTravelOf(double va, double vb, const std::array<double, 5>& t, bool perMinute)
{
    // Area under the speed curve: ramp from standstill to va, constant va, change to vb at the
    // mean speed, constant vb, ramp to standstill. With va = 100, vb = 50 and times 1, 2, 1, 2, 1
    // the terms are 50 + 200 + 75 + 100 + 25 = 450.
    const double terms[5] = {va * t[0] / 2.0, va * t[1], std::fabs(va + vb) / 2.0 * t[2],
                             vb * t[3], vb * t[4] / 2.0};
    double sum = 0.0;
    for (double x : terms)
        sum += perMinute ? x / 60.0 * 1000.0 : x;
    return sum;
}

// Profile times are numbered from 1. The forward half passes first = 1 (times 1 to 5) and the
// reverse half 7 (times 7 to 11); times 6 and 12 are the stops, which add no distance.
std::array<double, 5> HalfTimes(const CalcVars& cv, int first)
{
    std::array<double, 5> t{};
    for (int k = 0; k < 5; ++k)
        t[k] = cv.ProfileTime(first + k);
    return t;
}

}  // namespace

bool CalcPulleyInertia(JobState& job)
{
    const JobInputRec& in = job.Input;
    JobResultRec& res = job.Result;
    if (!in.PulleyApply) {
        res.PulleyJ1 = 0;
        res.PulleyJ2 = 0;
        return true;
    }
    // Each pulley is rounded on its own, so one that is out of range is stored as 0 while the
    // other keeps its value. The return value still reports the failure.
    const std::optional<float> j1 = SingleOf(PulleyInertiaOf(in, 0));
    const std::optional<float> j2 = SingleOf(PulleyInertiaOf(in, 1));
    res.PulleyJ1 = j1.value_or(0.0f);
    res.PulleyJ2 = j2.value_or(0.0f);
    return j1 && j2;
}

bool LoadAddsPulleys(const JobState& job)
{
    const int m = job.Input.MachineType;
    return m != MachineFan && m != MachinePump && m != MachineManualCalc;
}

void MarkInertiaNotComputed(JobState& job, CalcVars& cv)
{
    cv.CalcJL = 0.0f;
    job.Result.ResultValue[0] = -1.0f;
    if (job.Input.MachineType == MachineLift) {
        job.Result.LoadInertia1 = 0.0f;
        job.Result.LoadInertia2 = 0.0f;
    }
}

std::optional<float> HzToMotorSpeed(const JobState& job, float f)
{
    const int poles = job.Input.MotorPoles;
    if (poles == 0)
        return std::nullopt;  // no pole count: the speed has no value
    // Example: 50 Hz with 4 poles gives 50 x 120 / 4 = 1500 r/min.
    return SingleOf(static_cast<double>(f) * 120.0 / poles);
}

std::optional<float> MotorSpeedToHz(const JobState& job, float n)
{
    // The pole count multiplies here, so 0 poles gives 0 Hz and not an empty result as in
    // HzToMotorSpeed.
    return SingleOf(static_cast<double>(n) / 120.0 * job.Input.MotorPoles);
}

std::optional<float> LineSpeedToMotorSpeed(const JobState& job, const CalcVars& cv, float v,
                                           float d)
{
    const double gear = cv.CalcGear;
    // The ball screw feeder converts through the screw lead, the others through
    // the circumference.
    const double length = job.Input.MachineType == MachineBallScrew ? static_cast<double>(d)
                                                                    : static_cast<double>(d) * KinPi;
    // Both divisors are tested before the division, because CalcMotorSpeeds names a zero divisor
    // as a different fault from a value out of range.
    if (length == 0.0 || gear == 0.0)
        return std::nullopt;
    // A tiny gear ratio or length gives a speed beyond a Single: no value either.
    return SingleOf(static_cast<double>(v) * 60.0 / length / gear);
}

std::optional<float> MotorSpeedToLineSpeed(const JobState& job, float d, float n, float i)
{
    const double length = job.Input.MachineType == MachineBallScrew ? static_cast<double>(d)
                                                                    : static_cast<double>(d) * KinPi;
    // Inverse of LineSpeedToMotorSpeed for the same ratio: the gear divides there and multiplies
    // here. Example: D = 100 mm, 1500 r/min and i = 0.1 give 25 x 314.159 x 0.1, about 785.4 mm/s.
    return SingleOf(static_cast<double>(n) / 60.0 * length * static_cast<double>(i));
}

std::optional<float> CalcLineSpeed(float d, float n, float i)
{
    // D in mm over 1000 gives metres per turn. There is no ball screw case here: the length is
    // always a circumference.
    return SingleOf(static_cast<double>(d) * KinPi / 1000.0 * static_cast<double>(n) *
                    static_cast<double>(i));
}

std::optional<float> CalcMotorSpeeds(JobState& job, CalcVars& cv, float d)
{
    const JobInputRec& in = job.Input;
    std::array<std::optional<float>, 4> n;
    if (in.DriveKind == DriveInverter) {
        // Continuous running has one speed, which fills all four places so that later steps need
        // no special case.
        if (in.MovePtrnKind == 0) {
            const std::optional<float> n1 =
                in.ContSpeedUnit == 1 ? std::optional<float>(in.ContSpeed) : HzToMotorSpeed(job, in.ContSpeed);
            n = {n1, n1, n1, n1};
        } else {
            for (int k = 0; k < 4; ++k) {
                const float v = cv.ProfileSpeed(k + 1);
                n[k] = in.SpeedUnit == 1 ? std::optional<float>(v) : HzToMotorSpeed(job, v);
            }
        }
    } else {
        for (int k = 0; k < 4; ++k) {
            const float v = cv.ProfileSpeed(k + 1);
            n[k] = in.SpeedUnit == 1 ? std::optional<float>(v) : LineSpeedToMotorSpeed(job, cv, v, d);
        }
    }

    // All or nothing: one speed without a value clears the other three too, so no later step works
    // with a mix of real speeds and zeros.
    bool all = true;
    for (const auto& x : n)
        all = all && x.has_value();
    if (all) {
        cv.SpeedsFault = SpeedFault::None;
    } else {
        // The conversions return only an empty value, so the reason is found again from the
        // divisors they used: the pole count for the inverter, the length and gear for the servo.
        // A new divisor in a conversion must be added here as well.
        const bool zero = in.DriveKind == DriveInverter ? in.MotorPoles == 0 : d == 0.0f || cv.CalcGear == 0.0f;
        cv.SpeedsFault = zero ? SpeedFault::ZeroDivisor : SpeedFault::OutOfRange;
    }
    for (int k = 0; k < 4; ++k)
        cv.CalcSpeedN[k] = all ? *n[k] : 0.0f;
    JobResultRec& res = job.Result;
    // Stored before the failure return, so the result record does not keep speeds from an earlier
    // run.
    res.SpeedN1 = cv.CalcSpeedN[0];
    res.SpeedN2 = cv.CalcSpeedN[1];
    res.SpeedN3 = cv.CalcSpeedN[2];
    res.SpeedN4 = cv.CalcSpeedN[3];
    if (!all)
        return std::nullopt;

    const float n1 = cv.CalcSpeedN[0], n2 = cv.CalcSpeedN[1], n3 = cv.CalcSpeedN[2],
                n4 = cv.CalcSpeedN[3];
    // The comparisons are strict, and a tie falls through to a later equal speed. With 1500, 1000,
    // 1500, 0 the first two tests fail and n3 returns 1500.
    if (n1 > n2 && n1 > n3 && n1 > n4)
        return n1;
    if (n2 > n3 && n2 > n4)
        return n2;
    if (n3 > n4)
        return n3;
    return n4;
}

double HalfTravel(double va, double vb, double ta, double tb, double tc, double td, double te)
{
    return HalfTravelOf(va, vb, {ta, tb, tc, td, te}, false);
}

void CalcTravelDistance(JobState& job, const CalcVars& cv, float d, float i)
{
    const JobInputRec& in = job.Input;
    JobResultRec& res = job.Result;
    std::array<float, 4> v{};
    if (in.MachineType == MachineManualCalc && in.SpeedUnit == 1) {
        // Speeds typed as motor speeds with no machine to convert them: no
        // line speeds, no distances.
    } else {
        for (int k = 0; k < 4; ++k) {
            const float vk = cv.ProfileSpeed(k + 1);
            // SpeedUnit 0 means the cell already holds mm/s. Otherwise it is a motor speed, and
            // one that cannot be converted counts as standstill.
            v[k] = in.SpeedUnit == 0 ? vk : MotorSpeedToLineSpeed(job, d, vk, i).value_or(0.0f);
        }
    }
    res.SpeedV1 = v[0];
    res.SpeedV2 = v[1];
    res.SpeedV3 = v[2];
    res.SpeedV4 = v[3];
    // Speeds are in mm/s here, so speed times seconds is already mm and the per-minute scaling
    // stays off.
    res.MoveDistFwd = SingleOf(HalfTravelOf(v[0], v[1], HalfTimes(cv, 1), false)).value_or(0.0f);
    res.MoveDistRev = SingleOf(HalfTravelOf(v[2], v[3], HalfTimes(cv, 7), false)).value_or(0.0f);
}

void CalcInverterTravel(JobState& job, const CalcVars& cv, float d, float i)
{
    const JobInputRec& in = job.Input;
    std::array<float, 4> v{};
    for (int k = 0; k < 4; ++k) {
        if (in.MachineType == MachineManualCalc)
            v[k] = cv.ProfileSpeed(k + 1) != 0.0f ? in.MachineData[5 + k] : 0.0f;
        else
            v[k] = CalcLineSpeed(d, cv.CalcSpeedN[k], i).value_or(0.0f);
    }
    JobResultRec& res = job.Result;
    // Line speeds are in m/min here, so the scaling is on: 60 m/min held for 1 s is 60 / 60 x 1000
    // = 1000 mm.
    res.MoveDistFwd = SingleOf(HalfTravelOf(v[0], v[1], HalfTimes(cv, 1), true)).value_or(0.0f);
    res.MoveDistRev = SingleOf(HalfTravelOf(v[2], v[3], HalfTimes(cv, 7), true)).value_or(0.0f);
}

std::optional<float> CalcMinAccelTime(float jm, float jl, float tm, float tl, float n1)
{
    const double margin = static_cast<double>(tm) - static_cast<double>(tl);
    if (margin == 0.0)
        return std::nullopt;  // no torque left to accelerate with
    // The 60 turns r/min into turns per second. Example: a total inertia of 0.01, 1500 r/min and a
    // margin of 5 N m give 0.01 x 2 x pi x 1500 / 300, about 0.314 s.
    return SingleOf((static_cast<double>(jm) + static_cast<double>(jl)) * 2.0 * KinPi *
                    static_cast<double>(n1) / (margin * 60.0));
}
