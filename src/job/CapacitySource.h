// What the selections read of the drive series and motor series screens: the entries of their
// capacity boxes, and the series values those screens set up (MotorCapCand, the record ranges
// of the servo motor catalogue). The boxes live in the logic behind the screens, above this
// layer; the series layer puts a source in place when its screens register, so that the
// selections run without including a screen and without a window.
#pragma once

#include <QStringList>

#include <functional>

struct CapacitySource {
    // Sets the series screens' lists up for the job in the job state, loading them hidden
    // when they are not loaded (their load restores the stored choices).
    std::function<void()> Prepare;
    // The drive series screen's capacity box: "Automatic", then the capacities it offers.
    std::function<QStringList()> DriveEntries;
    // The motor series screen's capacity box: "Automatic", then the capacities ascending.
    std::function<QStringList()> MotorEntries;
};

// Puts the source in place (a member left empty falls back as below).
void SetCapacitySource(CapacitySource source);
// No source: the fall-backs below.
void ClearCapacitySource();

// Prepare of the source; nothing without one.
void PrepareSeriesLists();
// The drive box's entries; without a source "Automatic" and the job's drive capacity (when one
// is entered).
QStringList DriveCapacityEntries();
// The motor box's entries; without a source "Automatic" alone.
QStringList MotorCapacityEntries();

// What the job holds of the drive box: "Automatic" and the job's drive capacity when one is
// entered (the fall-back of DriveCapacityEntries).
QStringList DriveEntriesFromJob();
