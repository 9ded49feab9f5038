// What the details-of-result page shows, worked out from the job state alone: its caption,
// the section headings, the selected types, the required power, the cells of the operation
// pattern and the speed marks of the chart. The page only reads the job; nothing here
// changes it.
#pragma once

#include <QString>

#include <array>

struct JobState;

struct DtResultContent {
    QString Caption;
    std::array<QString, 3> Sub;      // LblSub(0)-(2): the three section headings
    bool CjkPatternHeading = false;  // LblSub(2) is one of the Japanese servo headings
    bool FourthLine = false;         // the inverter's fourth result line and its rulings
    std::array<QString, 4> Model;    // LblModel(0)-(3): the type captions
    std::array<QString, 4> Result;   // LblResult(0)-(3): the selected types
    bool ShowPower = false;          // the required-power row (not on the servo page)
    QString Power;                   // LblValue(14)
    std::array<QString, 4> SpeedMarks; // LblSpeed(0)-(3)
    std::array<QString, 16> DrvValue;  // LblDrvValue(i): profile cell i
    std::array<QString, 16> DrvUnit;   // LblDrvUnit(i)
    bool MachineTable = false;       // false for the manual calculation: the table stays empty
};

DtResultContent MakeDtResultContent(const JobState& job);

// A selected type with its figure: "-" when the type is empty, else the type, "(", the
// figure and the suffix, ")" without blanks: ABC-1(0.4kW), BU-2(2Q'ty).
QString TypeLine(const QString& type, const QString& figure, const QString& suffix);
