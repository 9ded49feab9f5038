// Registers the calculation-details page under its name.
#pragma once

void RegisterCalcDetailsScreens();
