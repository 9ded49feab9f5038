// Registers the result screen and the selection-condition dialog under their names.
#pragma once

void RegisterResultScreens();
