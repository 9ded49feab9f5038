// Registers the drive series and motor series screens under their names.
#pragma once

void RegisterSeriesScreens();
