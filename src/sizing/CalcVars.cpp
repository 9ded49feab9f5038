#include "sizing/CalcVars.h"

#include "job/JobState.h"
#include "sizing/SingleValue.h"

void BeginCalculationRun(const JobState& job, CalcVars& cv)
{
    cv = CalcVars{};
    const JobInputRec& in = job.Input;
    // Without an operation pattern the profile cells may still hold an earlier
    // job's profile; only the manual calculation keeps its typed speeds there.
    const bool noPattern = in.MovePtrnKind == 0 && in.MachineType != MachineManualCalc;
    for (int i = 0; i < ProfileCellCount; ++i) {
        const float v = in.DrvPtrnVal[i];
        cv.CalcPtrn[i] = (v == -1.0f || noPattern) ? 0.0f : v;
    }
    cv.CalcCycleTime = SingleOf(CycleTimeOf(cv)).value_or(0.0f);
}
