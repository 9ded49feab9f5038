// The one place where the result screen's load runs the calculation: the result fields
// cleared, the profile cells taken over, and while the job needs a recalculation the load
// calculation and the selection of the drive (sizing/CalculationRun.h). The screen shows what
// it returns; nothing here shows a message.
#pragma once

#include "sizing/CalculationRun.h"

// Runs the load's computing steps on the job; cv holds the working values afterwards.
CalcRunOutcome RunResultCalculation(CalcVars& cv);

// How many times the calculation and selection have run since the program started.
int ResultCalculationCount();
