// Registers the result screen and the selection-condition dialog under their names, so the
// wizard screens before them open them through the screen registry.
#pragma once

void RegisterResultScreens();
