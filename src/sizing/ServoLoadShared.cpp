#include "sizing/ServoLoadShared.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "sizing/Kinematics.h"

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
        // for its own form test, so that both always take the same form.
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
    // The switch compares masses only, each product rounded to float.
    const float a = static_cast<float>(upFactor * w);
    const float b = static_cast<float>(downFactor * w);
    const float wcf = static_cast<float>(wc);
    t.UpDividesEta = a >= wcf;
    t.DownMultipliesEta = b >= wcf;
    return t;
}

void ServoStoreLiftTorques(JobState& job, CalcVars& cv, double tl1, double tl2, double tl3)
{
    const float t1 = static_cast<float>(tl1);
    const float t2 = static_cast<float>(tl2);
    const float t3 = static_cast<float>(tl3);
    cv.CalcTL1 = t1;
    cv.CalcTL2 = t2;
    cv.CalcTL3 = t3;
    job.Result.LiftTorque = t1;
    job.Result.LowerTorque = t2;
    job.Result.HoldTorque = t3;
    const float tl = std::max({std::fabs(t1), std::fabs(t2), std::fabs(t3)});
    cv.CalcTL = tl;
    job.Result.ResultValue[1] = tl;
}

void ServoStoreTorque(JobState& job, CalcVars& cv, double tl)
{
    const float t = static_cast<float>(tl);
    cv.CalcTL = t;
    job.Result.ResultValue[1] = t;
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

void ServoStoreInertia(JobState& job, CalcVars& cv, double jl)
{
    const float j = static_cast<float>(jl);
    cv.CalcJL = j;
    job.Result.ResultValue[0] = j;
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
