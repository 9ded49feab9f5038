// Servo load of the conveyor: a work carried by a belt over n pulleys, with no
// load-force term; the pulleys' material comes from material box 0.

#include <cmath>

#include "sizing/Kinematics.h"
#include "sizing/ServoLoad.h"
#include "sizing/ServoLoadShared.h"

bool CalcConveyorLoad(JobState& job, CalcVars& cv)
{
    const JobInputRec& in = job.Input;
    JobResultRec& res = job.Result;
    const double rho = ServoDensity(in, 0);
    const double mu = ServoItem(in, 0);
    const double w = ServoItem(in, 1);
    const float gl = in.MachineData[2];
    const double GL = gl;
    const double jgl = ServoReducerInertia(ServoItem(in, 3));
    const float eta = in.MachineData[4];
    const float d = in.MachineData[5];
    const double D = d;
    const double L = ServoItem(in, 6);
    const double n = ServoItem(in, 7);
    const double wc = ServoItem(in, 8);
    cv.CalcGear = gl;
    cv.CalcEta = eta;

    CalcTravelDistance(job, cv, d, gl);

    const ServoMotion motion = ServoMotionOf(in);
    const bool lift = motion != ServoMotion::Horizontal;
    const double arm = 1.0 / 1000.0 * (D / 2.0);

    bool computed = true;
    if (eta == 0.0f) {
        ServoStoreTorqueNotComputed(job, cv, lift);
        computed = false;
    } else if (lift) {
        const ServoLiftTerms t = ServoLiftTermsOf(motion, in, mu, w, wc);
        const double tl1 = ServoApplyEta(arm * t.Up * ServoGravity, eta, t.UpDividesEta) * GL;
        const double tl2 = ServoApplyEta(arm * t.Down * ServoGravity, eta, !t.DownMultipliesEta) * GL;
        // No magnitude here: a counterweight heavier than the work makes TL3 positive.
        const double tl3 = -arm * (w - wc) * ServoGravity / eta * GL;
        computed = ServoStoreLiftTorques(job, cv, t.Computed, tl1, tl2, tl3);
    } else {
        computed = ServoStoreTorque(job, cv, arm * w * mu * ServoGravity / eta * GL);
    }

    // Carried mass at the pulley surface and the n pulleys as solid discs.
    const double wm = lift ? w + wc : w;
    const double dm = D / 1000.0;
    const double jl = GL * GL * (res.PulleyJ2 + dm * dm * wm / 4.0
                                 + L / 1000.0 * (rho * ServoPi / 32.0) * std::pow(dm, 4) * n)
                      + jgl + res.PulleyJ1;
    const bool inertia = ServoStoreInertia(job, cv, jl);

    return ServoFinishSpeeds(job, cv, d) && computed && inertia;
}
