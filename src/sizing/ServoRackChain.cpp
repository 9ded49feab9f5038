// Servo loads of the rack-and-pinion and the chain: a work moved through a
// toothed wheel of diameter D, typed or computed from the teeth. Both share the
// torque formulas; they differ in how D and the wheel width are found and in the
// number of wheels.

#include <cmath>

#include "sizing/ChainSizes.h"
#include "sizing/Kinematics.h"
#include "sizing/ServoLoad.h"
#include "sizing/ServoLoadShared.h"
#include "sizing/SingleValue.h"

namespace {

struct WheelDrive {
    float D = 0;       // wheel diameter [mm]
    bool DiameterOk = true;  // false: the computed D lies beyond a Single (D is 0)
    double L = 0;      // wheel width [mm]
    double Wheels = 1; // number of wheels of width L
    double F = 0, Mu = 0, W = 0, Wc = 0;
    float Gl = 0;
    double Jgl = 0;
    float Eta = 0;
};

bool CalcWheelLoad(JobState& job, CalcVars& cv, const WheelDrive& x)
{
    JobResultRec& res = job.Result;
    const double D = x.D;
    const double GL = x.Gl;
    const double eta = x.Eta;
    cv.CalcGear = x.Gl;
    cv.CalcEta = x.Eta;

    CalcTravelDistance(job, cv, x.D, x.Gl);

    const ServoMotion motion = ServoMotionOf(job.Input);
    const bool lift = motion != ServoMotion::Horizontal;
    const double arm = 1.0 / 1000.0 * (D / 2.0);      // wheel radius [m]
    const double forceTorque = x.F * (D / 2.0) / 1000.0;  // F x R / 10^3, never with eta

    bool computed = true;
    if (x.Eta == 0.0f) {
        ServoStoreTorqueNotComputed(job, cv, lift);
        computed = false;
    } else if (lift) {
        const ServoLiftTerms t = ServoLiftTermsOf(motion, job.Input, x.Mu, x.W, x.Wc);
        const double tl1 = (ServoApplyEta(arm * t.Up * ServoGravity, eta, t.UpDividesEta) + forceTorque) * GL;
        const double tl2 =
            (ServoApplyEta(arm * t.Down * ServoGravity, eta, !t.DownMultipliesEta) - forceTorque) * GL;
        const double tl3 = -(arm * (x.W - x.Wc) * ServoGravity / eta + forceTorque) * GL;
        computed = ServoStoreLiftTorques(job, cv, t.Computed, tl1, tl2, tl3);
    } else {
        computed = ServoStoreTorque(job, cv, (arm * x.W * x.Mu * ServoGravity / eta + forceTorque) * GL);
    }

    const double wm = lift ? x.W + x.Wc : x.W;
    const double dm = D / 1000.0;
    const double jl = GL * GL * (res.PulleyJ2 + dm * dm * wm / 4.0
                                 + x.L / 1000.0 * (ServoIronRhoPi / 32.0) * std::pow(dm, 4) * x.Wheels)
                      + x.Jgl + res.PulleyJ1;
    bool inertia = ServoStoreInertia(job, cv, jl);
    if (!x.DiameterOk) {
        // No wheel, no load.
        ServoStoreTorqueNotComputed(job, cv, lift);
        inertia = ServoStoreInertia(job, cv, jl, false);
    }

    return ServoFinishSpeeds(job, cv, x.D) && computed && inertia && x.DiameterOk;
}

}  // namespace

bool CalcRackLoad(JobState& job, CalcVars& cv)
{
    const JobInputRec& in = job.Input;
    WheelDrive x;
    // Way 0: the typed pinion diameter; otherwise module x number of teeth.
    const std::optional<float> d = in.InputOption == 0
                                       ? in.MachineData[0]
                                       : SingleOf(static_cast<double>(in.MachineData[2]) * in.MachineData[1]);
    x.D = d.value_or(0.0f);
    x.DiameterOk = d.has_value();
    x.L = ServoItem(in, 3);
    x.Wheels = 1;
    x.F = ServoItem(in, 4);
    x.Mu = ServoItem(in, 5);
    x.W = ServoItem(in, 6);
    x.Gl = in.MachineData[7];
    x.Jgl = ServoReducerInertia(ServoItem(in, 8));
    x.Eta = in.MachineData[9];
    x.Wc = ServoItem(in, 10);
    return CalcWheelLoad(job, cv, x);
}

bool CalcChainLoad(JobState& job, CalcVars& cv)
{
    const JobInputRec& in = job.Input;
    WheelDrive x;
    if (in.InputOption == 0) {
        x.D = in.MachineData[0];
        x.L = ServoItem(in, 2);
    } else {
        // Sprocket from the chain size and the number of teeth; items 0 and 2
        // are not read.
        const int size = in.MaterialIndex[0];
        const std::optional<float> d = SingleOf(static_cast<double>(in.MachineData[1]) * ChainPitch(size) / ServoPi);
        x.D = d.value_or(0.0f);
        x.DiameterOk = d.has_value();
        x.L = ChainWidth(size);
    }
    x.Wheels = ServoItem(in, 3);
    x.F = ServoItem(in, 4);
    x.Mu = ServoItem(in, 5);
    x.W = ServoItem(in, 6);
    x.Gl = in.MachineData[7];
    x.Jgl = ServoReducerInertia(ServoItem(in, 8));
    x.Eta = in.MachineData[9];
    x.Wc = ServoItem(in, 10);
    return CalcWheelLoad(job, cv, x);
}
