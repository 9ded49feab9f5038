// Registers the drive series and motor series screens under their names, and puts in place
// what the selections read of them (job/CapacitySource.h).
#pragma once

#include "job/CapacitySource.h"

void RegisterSeriesScreens();

// The capacity source over the two screens: each is loaded hidden when it is not loaded (its
// load restores the job's stored choices and sets up the series values).
CapacitySource SeriesCapacitySource();
// Puts SeriesCapacitySource() in place (RegisterSeriesScreens does).
void InstallSeriesCapacitySource();
