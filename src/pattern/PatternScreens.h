// Registers the operation pattern and speed profile screens under their names.
#pragma once

void RegisterPatternScreens();
