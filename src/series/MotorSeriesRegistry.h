// Registers the motor series screen under its name, and gives the selections what they read
// of it.
#pragma once

#include <QStringList>

void RegisterMotorSeriesScreen();

// The entries of the motor series screen's capacity box ("Automatic", then the capacities
// in ascending order). A screen that is not loaded is loaded hidden first, which restores
// the stored choice when the motor series step is done.
QStringList MotorCapacityEntries();
