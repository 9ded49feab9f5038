// The operation pattern screen's rules as plain logic: which motion directions a drive and
// construction offer, the input ranges and hints of the angle and running speed boxes, the
// running speed kept for each unit, and what OK and Back store.
#pragma once

#include "common/InputAcceptance.h"

#include <QString>

#include <array>
#include <cstdint>

// The offered directions: [1] horizontal, [2] vertical, [3] the inclined plane ([0] unused).
struct MoveOptions {
    std::array<bool, 4> Enabled{};
    bool AngleEnabled = false;
    int16_t Chosen = 1; // the direction chosen at set-up
};
MoveOptions MoveOptionsFor(int16_t driveKind, int16_t machineType, int16_t inputOption);

// The boxes: 0 the inclination angle, 1 the running speed.
enum MoveBox : int { AngleBox = 0, SpeedBox = 1 };

// The range of a box; the speed's depends on the unit shown (0 Hz, 1 r/min). The format
// keeps the decimals the hints promise (12.5 degrees, 0.01 Hz).
InputRange MoveBoxRange(int box, int16_t unit);
// The hint: "Input range of " & the caption without its last character & " : " & min & " - " & max.
QString MoveBoxHint(const QString& caption, const InputRange& range);
// The captions of the running speed for a unit: the label and the unit.
QString SpeedCaption(int16_t unit);
QString SpeedUnitText(int16_t unit);

// The running speed kept for each unit while the other is shown; a unit switch keeps the
// number shown for the unit left and shows the kept one of the other, without conversion.
struct ContinuousSpeed {
    int16_t UnitSel = 0;
    float SpeedHz = 0;
    float SpeedRpm = 0;

    // The screen's start: 50 Hz and 1500 r/min on the inverter drive, 0 on the servo system.
    static ContinuousSpeed AtLoad(bool inverter);
    // Switches to `unit` with `shown` in the box; returns the text the box shows now.
    QString Switch(int16_t unit, const QString& shown);
};

// What OK and Back store of the screen: kind 0 continuous running, 1-3 the direction of a
// profile.
struct MovePatternChoice {
    int16_t Kind = 0;
    int16_t Unit = 0;
    QString SpeedText;
    QString AngleText;
};
// OK's store: the kind, the unit and the speed; the angle with a profile only.
void StoreMovePattern(const MovePatternChoice& choice);
// Back's store: as OK's, and the angle in every case.
void StoreMovePatternBack(const MovePatternChoice& choice);
// The kind a restored job shows: the stored kind when it is 0 or a direction the construction
// offers, else -1 (the set-up's choice stays).
int16_t RestoredKind(int16_t stored, const MoveOptions& options, int16_t machineType);
