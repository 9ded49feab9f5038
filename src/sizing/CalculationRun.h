// The calculation run of the result screen's load: the result fields cleared, the profile
// cells and the cycle time taken over, and when the job needs a recalculation the load
// calculation and the product selection of the job's drive, with the failure code SelErr.
// It shows nothing: it returns what the result screen shows about it.
//
// Call it once per load of the result screen, with the screen's working values:
//
//     CalcVars cv;                                      // lives as long as the screen
//     const CalcRunOutcome out = RunCalculation(cv);    // the job of Job()
//     if (out.Recalculated && out.SelErr != 0) ... the message box and the red lines of SelErr
//     if (out.NotPossible()) ... the line out.Reason below the first sentence
//
// Afterwards ResultLoaded is true and MaxMotorSpeed holds the highest motor speed of the run
// (0 when nothing was calculated).
#pragma once

#include "job/Constructions.h"
#include "job/SeriesVars.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

struct JobState;
struct CalcVars;

// SelErr of "The selection is not possible with these values.": a load that can't be
// computed, no candidate at all, or a value the checks divide by or compare that is 0 or not
// a number.
inline constexpr int16_t InvSelErrNotPossible = 14;
inline constexpr int16_t SrvSelErrNotPossible = 7;

struct CalcRunOutcome {
    // True when NeedRecalc was set, so the load and the selection ran; false when the run
    // only cleared the results.
    bool Recalculated = false;
    int16_t DriveKind = 0;
    // The code stored in the job's SelErr: 0 selected, else the failure of the drive's code set.
    int16_t SelErr = 0;
    // For "selection not possible": the reason, one line naming the value that caused it.
    QString Reason;
    // For the servo system's SelErr 3 (revolving speed too large): the amplifier series, the
    // motor series up to its first "(", the motor capacity and its maximum speed, as texts.
    std::array<QString, 4> OverSpeedValues;

    bool NotPossible() const
    {
        return (DriveKind == DriveInverter && SelErr == InvSelErrNotPossible) ||
               (DriveKind == DriveServo && SelErr == SrvSelErrNotPossible);
    }
};

// What the run reads of the drive series and motor series screens: their program-wide values
// and the entries of their capacity boxes ("Automatic" first, then the capacities).
struct SeriesScreenValues {
    const SeriesVars& Series;
    QStringList DriveCapacities;
    QStringList MotorCapacities;
};

// The run on Job() with what the series screens hold for it: when it recalculates, the
// capacity source sets their lists up first (PrepareSeriesLists, so the run works right after
// a job file is opened), then the run reads Series() and their capacity boxes.
CalcRunOutcome RunCalculation(CalcVars& cv);

// The run on a job with the series screens' values given.
CalcRunOutcome RunCalculation(JobState& job, CalcVars& cv, const SeriesScreenValues& series);
