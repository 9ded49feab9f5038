#include "sizing/ServoLoadShared.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "sizing/Kinematics.h"
#include "sizing/SingleValue.h"

double ServoDensity(const JobInputRec& in, int j)
{
    if (j < 0 || j >= static_cast<int>(in.Density.size()))
        return 0.0;
    if (!in.DensityFromList[j])
        return in.Density[j];
    return MaterialDensity(in.MaterialIndex[j]);
}

double ServoItem(const JobInputRec& in, int k)
{
    if (k < 0 || k >= static_cast<int>(in.MachineData.size()))
        return 0.0;
    return in.MachineData[k];
}

ServoMotion ServoMotionOf(const JobInputRec& in)
{
    switch (in.MovePtrnKind) {
    case 2: return ServoMotion::Vertical;
    case 3: return ServoMotion::Inclined;
    default: return ServoMotion::Horizontal;
    }
}

ServoLiftTerms ServoLiftTermsOf(ServoMotion motion, const JobInputRec& in, double mu, double w,
                                double wc)
{
    ServoLiftTerms t;
    double upFactor = 0;    // factor of W in A and in the lift-up term
    double downFactor = 0;  // factor of W in B
    if (motion == ServoMotion::Inclined) {
        // The angle is kept as a float, as the calculation-details page keeps it
        // for its own form test, so that both always take the same form (a Single
        // times pi / 180 stays within a Single's range).
        const float theta = static_cast<float>(static_cast<double>(in.InclineAngle) * ServoPi / 180.0);
        const double s = std::sin(static_cast<double>(theta));
        const double c = std::cos(static_cast<double>(theta));
        upFactor = s + mu * c;
        downFactor = s - mu * c;
    } else {
        upFactor = mu + 1.0;
        downFactor = 1.0 - mu;
    }
    t.Up = upFactor * w - wc;
    t.Down = -downFactor * w + wc;
    // The switch compares masses only, each product rounded to float; a product
    // beyond a Single's range leaves the switch, and the torques, without a value.
    const std::optional<float> a = SingleOf(upFactor * w);
    const std::optional<float> b = SingleOf(downFactor * w);
    const std::optional<float> wcf = SingleOf(wc);
    t.Computed = a && b && wcf;
    t.UpDividesEta = t.Computed && *a >= *wcf;
    t.DownMultipliesEta = t.Computed && *b >= *wcf;
    return t;
}

bool ServoStoreLiftTorques(JobState& job, CalcVars& cv, bool ok, double tl1, double tl2, double tl3)
{
    const std::optional<float> s1 = SingleOf(tl1), s2 = SingleOf(tl2), s3 = SingleOf(tl3);
    if (!ok || !s1 || !s2 || !s3) {
        ServoStoreTorqueNotComputed(job, cv, true);
        return false;
    }
    const float t1 = *s1, t2 = *s2, t3 = *s3;
    cv.CalcTL1 = t1;
    cv.CalcTL2 = t2;
    cv.CalcTL3 = t3;
    job.Result.LiftTorque = t1;
    job.Result.LowerTorque = t2;
    job.Result.HoldTorque = t3;
    const float tl = std::max({std::fabs(t1), std::fabs(t2), std::fabs(t3)});
    cv.CalcTL = tl;
    job.Result.ResultValue[1] = tl;
    return true;
}

bool ServoStoreTorque(JobState& job, CalcVars& cv, double tl)
{
    const std::optional<float> t = SingleOf(tl);
    if (!t) {
        ServoStoreTorqueNotComputed(job, cv, false);
        return false;
    }
    cv.CalcTL = *t;
    job.Result.ResultValue[1] = *t;
    return true;
}

void ServoStoreTorqueNotComputed(JobState& job, CalcVars& cv, bool liftForms)
{
    if (liftForms) {
        cv.CalcTL1 = 0;
        cv.CalcTL2 = 0;
        cv.CalcTL3 = 0;
        job.Result.LiftTorque = 0;
        job.Result.LowerTorque = 0;
        job.Result.HoldTorque = 0;
    }
    cv.CalcTL = 0;
    job.Result.ResultValue[1] = -1;
}

bool ServoStoreInertia(JobState& job, CalcVars& cv, double jl, bool ok)
{
    const std::optional<float> j = ok ? SingleOf(jl) : std::nullopt;
    cv.CalcJL = j.value_or(0.0f);
    job.Result.ResultValue[0] = j.value_or(-1.0f);  // -1: not computed
    return j.has_value();
}

bool ServoFinishSpeeds(JobState& job, CalcVars& cv, float d)
{
    if (job.Input.MovePtrnKind == 0) {
        cv.CalcNmax = 0;
        return true;
    }
    // A speed that cannot be converted (conversion length or gear ratio 0)
    // leaves the speeds 0 and the run not computed.
    const std::optional<float> nmax = CalcMotorSpeeds(job, cv, d);
    cv.CalcNmax = nmax.value_or(0.0f);
    return nmax.has_value();
}
