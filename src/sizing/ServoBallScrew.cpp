// Servo load of the ball screw feeder: torques through the lead of the screw,
// the nut's preload torque in every torque, and the screw and moving-mass
// inertias kept apart in LoadInertia1 and LoadInertia2.

#include <cmath>

#include "sizing/Kinematics.h"
#include "sizing/ServoLoad.h"
#include "sizing/ServoLoadShared.h"
#include "sizing/SingleValue.h"

bool CalcBallScrewLoad(JobState& job, CalcVars& cv)
{
    const JobInputRec& in = job.Input;
    JobResultRec& res = job.Result;
    const float bp = in.MachineData[0];
    const double BP = bp;
    const double BL = ServoItem(in, 1);
    const double BD = ServoItem(in, 2);
    const double f = ServoItem(in, 3);
    const double mu = ServoItem(in, 4);
    const double w = ServoItem(in, 5);
    const float gl = in.MachineData[6];
    const double GL = gl;
    const double jgl = ServoReducerInertia(ServoItem(in, 7));
    const float eta = in.MachineData[8];
    const double fao = ServoItem(in, 9);
    const double k = ServoItem(in, 10);
    const double wc = ServoItem(in, 11);
    cv.CalcGear = gl;
    cv.CalcEta = eta;

    CalcTravelDistance(job, cv, bp, gl);

    const ServoMotion motion = ServoMotionOf(in);
    const bool lift = motion != ServoMotion::Horizontal;
    const double lead = BP / 1000.0;
    const double tp = lead * (k * fao / ServoTwoPi);  // preload torque

    bool computed = true;
    if (eta == 0.0f) {
        // Every form divides by eta somewhere (TL3 always).
        ServoStoreTorqueNotComputed(job, cv, lift);
        computed = false;
    } else if (lift) {
        const ServoLiftTerms t = ServoLiftTermsOf(motion, in, mu, w, wc);
        // The load force lies inside the term that the efficiency switch acts on.
        const double tl1 =
            (lead * ServoApplyEta((t.Up * ServoGravity + f) / ServoTwoPi, eta, t.UpDividesEta) + tp) * GL;
        const double tl2 =
            (lead * ServoApplyEta((t.Down * ServoGravity - f) / ServoTwoPi, eta, !t.DownMultipliesEta) + tp)
            * GL;
        // The only servo TL3 with the magnitude of W - Wc inside: a heavier
        // counterweight keeps its gravity term positive.
        const double tl3 = -(lead * (std::fabs(w - wc) * ServoGravity + f) / (eta * ServoTwoPi) + tp) * GL;
        computed = ServoStoreLiftTorques(job, cv, t.Computed, tl1, tl2, tl3);
    } else {
        computed = ServoStoreTorque(job, cv, (lead * (w * mu * ServoGravity + f) / (eta * ServoTwoPi) + tp) * GL);
    }

    // Screw shaft of iron, and the moving mass at the lead.
    const double jb = BL / 1000.0 * (ServoIronRhoPi / 32.0) * std::pow(BD / 1000.0, 4);
    const double wm = lift ? w + wc : w;
    const double perRad = 1.0 / ServoTwoPi * BP / 1000.0;
    const std::optional<float> j1 = SingleOf(GL * GL * jb);
    const std::optional<float> j2 = SingleOf(GL * GL * (perRad * perRad) * wm);
    // An inertia beyond a Single's range: 0 here, and JL not computed.
    res.LoadInertia1 = j1.value_or(0.0f);
    res.LoadInertia2 = j2.value_or(0.0f);
    const double jl = GL * GL * res.PulleyJ2
                      + (static_cast<double>(res.LoadInertia2) + static_cast<double>(res.LoadInertia1)) + jgl
                      + res.PulleyJ1;
    const bool inertia = ServoStoreInertia(job, cv, jl, j1 && j2);

    return ServoFinishSpeeds(job, cv, bp) && computed && inertia;
}
