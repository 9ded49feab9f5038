// The calculation-details page's registration: the result screen opens it by its name.
#pragma once

void RegisterCalcDetailsScreens();
