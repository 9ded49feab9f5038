#include "result/ResultRun.h"

#include "job/JobState.h"
#include "sizing/CalcVars.h"
#include "sizing/InverterLoad.h"
#include "sizing/ServoLoad.h"

namespace {
int runs = 0;
}

ResultRunOutcome RunResultCalculation(JobState& job, CalcVars& cv)
{
    ResultRunOutcome outcome;
    JobResultRec& r = job.Result;
    // The manual calculation keeps the typed JL and TL in the first two values.
    for (int k = job.Input.MachineType == MachineManualCalc ? 2 : 0; k < 8; ++k)
        r.ResultValue[k] = 0;
    const QString blank(32, QLatin1Char(' '));
    r.DriveType = blank;
    r.BrakeUnitType = blank;
    r.BrakeResType = blank;
    r.MotorType = blank;
    r.BrakeKind = 0;
    BeginCalculationRun(job, cv);
    if (job.NeedRecalc) {
        ++runs;
        r.SelErr = 0;
        if (job.Input.DriveKind == 1)
            CalcInverterLoad(job, cv);
        else if (job.Input.DriveKind == 2)
            CalcServoLoad(job, cv);
    }
    job.ResultLoaded = true;
    r.MaxMotorSpeed = cv.CalcNmax;
    return outcome;
}

int ResultCalculationCount()
{
    return runs;
}
