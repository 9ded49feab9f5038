#include "sizing/ServoLoad.h"

#include <algorithm>

#include "sizing/Kinematics.h"
#include "sizing/ServoLoadShared.h"

bool CalcManualLoad(JobState& job, CalcVars& cv)
{
    const JobInputRec& in = job.Input;
    JobResultRec& res = job.Result;

    cv.CalcEta = 1;
    // The manual screen stored the typed load inertia (already x 1e-4) and
    // load torque in the result values; they stay there.
    cv.CalcJL = res.ResultValue[0];
    cv.CalcTL = res.ResultValue[1];
    if (in.InputOption != 1) {
        cv.CalcTL1 = res.LiftTorque;
        cv.CalcTL2 = res.LowerTorque;
        cv.CalcTL3 = res.HoldTorque;
    }

    // A typed speed counts only where the profile has the matching speed cell.
    static constexpr int Cells[4] = {6, 7, 14, 15};
    for (int k = 0; k < 4; ++k)
        cv.CalcSpeedN[k] = cv.CalcPtrn[Cells[k]] != 0 ? in.MachineData[5 + k] : 0.0f;

    CalcTravelDistance(job, cv, 0.0f, 1.0f);

    res.SpeedN1 = cv.CalcSpeedN[0];
    res.SpeedN2 = cv.CalcSpeedN[1];
    res.SpeedN3 = cv.CalcSpeedN[2];
    res.SpeedN4 = cv.CalcSpeedN[3];
    cv.CalcNmax = std::max({cv.CalcSpeedN[0], cv.CalcSpeedN[1], cv.CalcSpeedN[2], cv.CalcSpeedN[3]});
    return true;
}

namespace {

bool CalcMachineLoad(JobState& job, CalcVars& cv)
{
    switch (job.Input.MachineType) {
    case MachineTable: return CalcTableLoad(job, cv);
    case MachineFeedRoll: return CalcFeedRollLoad(job, cv);
    case MachineMainAxis: return CalcMainAxisLoad(job, cv);
    case MachineBallScrew: return CalcBallScrewLoad(job, cv);
    case MachineRackPinion: return CalcRackLoad(job, cv);
    case MachineConveyor: return CalcConveyorLoad(job, cv);
    case MachineChain: return CalcChainLoad(job, cv);
    case MachineManualCalc: return CalcManualLoad(job, cv);
    default: return true;  // no servo construction: the pulley inertias only
    }
}

}  // namespace

bool CalcServoLoad(JobState& job, CalcVars& cv)
{
    const bool pulleys = CalcPulleyInertia(job);
    const bool load = CalcMachineLoad(job, cv);
    if (!pulleys && LoadAddsPulleys(job)) {
        MarkInertiaNotComputed(job, cv);
        return false;
    }
    return load;
}
