// Puts the program-wide state back to what a freshly started program has, so that no test
// sees what an earlier one left: the job state, the series values, the current input range,
// the catalogue folder (the program folder) and the capacity source (none).
#pragma once

#include "common/InputAcceptance.h"
#include "job/CapacitySource.h"
#include "job/JobState.h"
#include "job/SeriesVars.h"
#include "sizing/CatalogFiles.h"

inline void ResetProgramState()
{
    Job() = JobState{};
    Series() = SeriesVars{};
    CurrentInputRange() = InputRange{};
    SetCatalogDir(QString());
    ClearCapacitySource();
}
