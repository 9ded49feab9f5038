/*
 * Passes the calculation through and counts, program-wide, the runs that really recalculated.
 */
#include "result/ResultRun.h"

namespace {
int runs = 0;
}

CalcRunOutcome RunResultCalculation(CalcVars& cv)
{
    const CalcRunOutcome outcome = RunCalculation(cv);
    if (outcome.Recalculated)
        ++runs;
    return outcome;
}

int ResultCalculationCount()
{
    return runs;
}
