// What the result screen shows of a job's result: the captions and texts of the selected
// types, the result values as number texts in SI or MKS units, the extra row that explains an
// inverter failure with the value that caused it, and the unit of every value row. Computed
// from the result record alone; nothing is stored.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

struct JobResultRec;

// The unit texts of the rows.
QString UnitNewtonMetre();     // N·m
QString UnitKgfMetre();        // kgf·m
QString UnitInertiaSi();       // kg·m²
QString UnitInertiaMks();      // kgf·m²

struct ResultDisplay {
    // LblModel(0)-(3) and TxtResult(0)-(3): the selected types.
    std::array<QString, 4> ModelCaption;
    std::array<QString, 4> TypeText;
    bool MotorTypeVisible = true; // TxtResult(3)
    // lblCalc(0)-(5) and TxtResult(4)-(9): the value rows.
    std::array<QString, 6> ValueCaption;
    std::array<QString, 6> ValueText;
    // Row 5: on the inverter only for the failures that name a value.
    bool Row5Visible = true;
    // The unit drawn beside each value row; empty = none.
    std::array<QString, 6> Unit;
};

// The display of the result record for the drive (1 inverter, 2 servo system; anything else
// counts as the servo system) in SI or MKS units. A value of -1 (not computed), and any value
// that is not a finite number, reads " -"; so does an empty type, and, when the selection was
// not possible, a value left at the 0 the load cleared it to.
ResultDisplay MakeResultDisplay(const JobResultRec& result, int16_t driveKind, bool siUnits);
