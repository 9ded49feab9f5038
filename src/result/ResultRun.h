// The computing part of the result screen's load, in one place: the result fields cleared,
// the profile cells taken over, and while the job needs a recalculation the load calculation
// and the selection of the drive, with the failure code stored. The screen shows what it
// returns; nothing here shows a message.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

struct CalcVars;
struct JobState;

struct ResultRunOutcome {
    // SelErr as stored: 0 success, else a code of the drive's set (SelErrTexts.h).
    int16_t SelErr = 0;
    // The four values of the servo revolving-speed message (code 3).
    std::array<QString, 4> OverSpeed;
    // "Selection not possible": the line naming the reason and the value that caused it.
    QString Reason;
};

// Runs the load's computing steps on the job; cv holds the working values afterwards.
ResultRunOutcome RunResultCalculation(JobState& job, CalcVars& cv);

// How many times the calculation and selection have run since the program started.
int ResultCalculationCount();
