// Servo loads of the rotating constructions: table, feed roll, main axis drive.
// One torque formula each, whatever the operation pattern; no TL1 to TL3.

#include <cmath>

#include "sizing/Kinematics.h"
#include "sizing/ServoLoad.h"
#include "sizing/ServoLoadShared.h"

// Friction of the loaded table and a separate force set the torque, the disc and the works the
// inertia. Lengths come in millimetres, hence the divisions by 1000. The gear ratio enters the
// torque once and the inertia squared, as the load is referred to the motor shaft.
bool CalcTableLoad(JobState& job, CalcVars& cv)
{
    const JobInputRec& in = job.Input;
    const double rho = ServoDensity(in, 0);
    const float d = in.MachineData[0];
    const double D = d;
    const double L = ServoItem(in, 1);
    const double mu = ServoItem(in, 2);
    const double r1 = ServoItem(in, 3);
    const double n = ServoItem(in, 4);
    const double w = ServoItem(in, 5);
    const double r2 = ServoItem(in, 6);
    const double f = ServoItem(in, 7);
    const float gl = in.MachineData[8];
    const double GL = gl;
    const double jgl = ServoReducerInertia(ServoItem(in, 9));
    cv.CalcGear = gl;
    cv.CalcEta = in.MachineData[10];  // used by the segment torques only

    CalcTravelDistance(job, cv, d, gl);

    // Table disc mass, works and the support friction; no efficiency enters.
    const double radius = D / 2.0 * (1.0 / 1000.0);
    // Disc volume times density. A 200 mm disc 10 mm thick at 7850 kg/m³ gives 0.01 x 3.14159 x
    // 7850 x 0.01, about 2.47 kg.
    const double w1 = radius * radius * (rho * ServoPi) * L / 1000.0;
    const double wg = w * n + w1;
    const bool computed = ServoStoreTorque(job, cv, (1.0 / 1000.0 * mu * (wg * r1 * ServoGravity) + r2 / 1000.0 * f) * GL);

    const double d4 = std::pow(D / 1000.0, 4);
    // The n works count as point masses at the disc's edge. The reducer inertia and PulleyJ1 stand
    // outside the squared ratio because they are already on the motor side.
    const double jl = GL * GL * (job.Result.PulleyJ2 + L / 1000.0 * (rho * ServoPi / 32.0) * d4
                                 + radius * radius * w * n)
                      + jgl + job.Result.PulleyJ1;
    const bool inertia = ServoStoreInertia(job, cv, jl);

    // The speeds call comes first so that && can't skip it when the torque or the inertia was not
    // stored.
    return ServoFinishSpeeds(job, cv, d) && computed && inertia;
}

bool CalcFeedRollLoad(JobState& job, CalcVars& cv)
{
    const JobInputRec& in = job.Input;
    const double rho = ServoDensity(in, 0);
    const float d = in.MachineData[0];
    const double D = d;
    const double L = ServoItem(in, 1);
    const double f = ServoItem(in, 2);
    const double p = ServoItem(in, 3);
    const double mu = ServoItem(in, 4);
    const double w = ServoItem(in, 5);
    const float gl = in.MachineData[6];
    const double GL = gl;
    const double jgl = ServoReducerInertia(ServoItem(in, 7));
    const float eta = in.MachineData[8];
    const double n = ServoItem(in, 9);
    cv.CalcGear = gl;
    cv.CalcEta = eta;

    CalcTravelDistance(job, cv, d, gl);

    bool computed = true;
    // The torque divides by the efficiency, so 0 marks it as not computed. Inertia and speeds need
    // no efficiency and are still worked out, but the function returns false.
    if (eta == 0.0f) {
        ServoStoreTorqueNotComputed(job, cv, false);
        computed = false;
    } else {
        // Guide friction and load force, then the roll pressure with factor 0.1,
        // both at the roll radius.
        const double tl = (1.0 / 1000.0 * (D / 2.0) * (mu * w * ServoGravity + f) / eta
                           + 1.0 / 1000.0 * (D / 2.0) * (p * 0.1) / eta)
                          * GL;
        computed = ServoStoreTorque(job, cv, tl);
    }

    const double dm = D / 1000.0;
    // The material w moves at the roll's surface and counts as w times the radius squared: 8 kg on
    // a 100 mm roll give 0.01 x 8 / 4 = 0.02 kg·m². The solid roll's own inertia is taken n times.
    const double jl = GL * GL * (job.Result.PulleyJ2 + dm * dm * w / 4.0
                                 + L / 1000.0 * (rho * ServoPi / 32.0) * std::pow(dm, 4) * n)
                      + jgl + job.Result.PulleyJ1;
    const bool inertia = ServoStoreInertia(job, cv, jl);

    return ServoFinishSpeeds(job, cv, d) && computed && inertia;
}

// The only load is t, acting at the outer radius of the roll, so no friction or weight enters the
// torque. Roll and axis have separate densities.
bool CalcMainAxisLoad(JobState& job, CalcVars& cv)
{
    const JobInputRec& in = job.Input;
    const double rho1 = ServoDensity(in, 0);  // roll
    const double rho2 = ServoDensity(in, 1);  // axis
    const float d = in.MachineData[0];
    const double D1 = d;
    const double D2 = ServoItem(in, 1);
    const double L1 = ServoItem(in, 2);
    const double D3 = ServoItem(in, 3);
    const double L2 = ServoItem(in, 4);
    const double t = ServoItem(in, 5);
    const float gl = in.MachineData[6];
    const double GL = gl;
    const double jgl = ServoReducerInertia(ServoItem(in, 7));
    const float eta = in.MachineData[8];
    cv.CalcGear = gl;
    cv.CalcEta = eta;

    CalcTravelDistance(job, cv, d, gl);

    bool computed = true;
    if (eta == 0.0f) {
        ServoStoreTorqueNotComputed(job, cv, false);
        computed = false;
    } else {
        // A t of 50 on a 100 mm roll with efficiency 0.5 and ratio 0.1 gives 0.05 x 100 x 0.1 =
        // 0.5.
        computed = ServoStoreTorque(job, cv, 1.0 / 1000.0 * (D1 / 2.0) * (t / eta) * GL);
    }

    // Hollow roll and axis.
    const double jl = GL * GL * (job.Result.PulleyJ2
                                 + L1 / 1000.0 * (rho1 * ServoPi / 32.0)
                                       * (std::pow(D1 / 1000.0, 4) - std::pow(D2 / 1000.0, 4))
                                 + L2 / 1000.0 * (rho2 * ServoPi / 32.0) * std::pow(D3 / 1000.0, 4))
                      + jgl + job.Result.PulleyJ1;
    // The bore is taken out by subtracting fourth powers: 100 mm outside and 80 mm inside leave 1
    // - 0.4096, about 59 % of the solid roll's inertia. The axis is added as a solid cylinder of
    // its own length.
    const bool inertia = ServoStoreInertia(job, cv, jl);

    return ServoFinishSpeeds(job, cv, d) && computed && inertia;
}
