// The failure codes of a selection (SelErr) with what the result screen says about each: the
// message box (text, icon, title) shown while the screen loads, and the red text on the screen.
//
// Inverter codes 1-13, servo codes 1-6 (the servo selection's own code less 2); beyond those,
// "selection not possible" (InvSelErrNotPossible, SrvSelErrNotPossible): the load could not be
// computed or no candidate exists, and a line naming the reason follows the first sentence.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/MsgBox.h"
#include "sizing/CalculationRun.h"


// One row of the code set: the box and the screen text of a code.
struct SelErrText {
    int16_t Code = 0;
    // The box text; for the servo code 3 the fixed first line only (the rest is built).
    QString Message;
    // True: exclamation icon and title "Dravix"; false: a plain box (no icon).
    bool Warning = true;
    // The red text, line by line (one line for inverter code 12, three for the others).
    QStringList ScreenLines;
};

// The rows of the drive (1 inverter, 2 servo system), codes ascending, without the
// "selection not possible" code. Empty for any other drive.
const std::vector<SelErrText>& SelErrCode(int16_t driveKind);

// What the result screen shows for a failed selection.
struct SelErrMessage {
    QString BoxText;
    plat::MsgIcon Icon = plat::MsgIcon::Exclamation;
    QString Title;
    // The screen lines joined by CR LF.
    QString ScreenText;
};

// The first sentence of the "selection not possible" texts.
QString NotPossibleSentence();

// The message of code selErr on the drive; nothing for 0 or a code outside the drive's set.
// overSpeed are the four values of the servo code 3 message (amplifier series, motor series,
// capacity, maximum speed, as texts); reason is the line that follows the first sentence of
// "selection not possible" (left out when empty).
std::optional<SelErrMessage> SelErrMessageFor(int16_t driveKind, int16_t selErr,
                                              const std::array<QString, 4>& overSpeed = {},
                                              const QString& reason = QString());
