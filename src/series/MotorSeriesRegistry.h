// Registers the motor series screen under its name.
#pragma once

void RegisterMotorSeriesScreen();
