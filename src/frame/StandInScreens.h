// Stands in for the later wizard screens that are not built yet, so that the wizard can be
// walked from the main window to the result; the real screens replace them when they
// register themselves under the same names.
#pragma once

void RegisterStandInScreens();
