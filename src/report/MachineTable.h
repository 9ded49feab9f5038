// Section 2 of the details-of-result page: the machine specification as a table of fourteen
// rows (item, value, unit, symbol) filled from the input-item catalogue and the job, with a
// row for the inclination angle or the continuous running speed, and the picture of the
// machine construction out of the picture library.
#pragma once

#include <QImage>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

struct JobState;

inline constexpr int InputTableRows = 14;
// The widest a unit may be (the unit column), in twips; a wider unit gets a smaller font.
inline constexpr int UnitFitWidth = 975;

// One row of the table. A cell the filling did not write stays empty (nullopt).
struct InputTableRow {
    std::optional<QString> Item, Value, Unit, Symbol;
    bool FitUnit = false;       // the unit is shrunk to UnitFitWidth
    bool UnitSymbol = false;    // the unit is a symbol caption (the degree sign)
    bool SymbolCaption = false; // the symbol is a symbol caption (Greek letters)
};

struct InputTable {
    std::array<InputTableRow, InputTableRows> Rows;
    // False when the filling stopped at a fault: an unreadable catalogue or record, a table
    // row outside 1 to 14, an extra row beyond the table, an item or material count beyond
    // the job's values. The rows filled before it stay.
    bool Complete = true;
};

// The table of the job's construction and drive: numeric item k at row TableRow - 1 (the
// gear-ratio item shows the ratio as typed), the material lists after them (the chain's
// size, a material's name or a typed density), then the extra row at ItemCount +
// MaterialCount for an inclined operation or the continuous running of an inverter.
InputTable FillInputTable(const JobState& job);

// The picture of the drive kind and construction from Img.ldd, decoded in memory; a null
// image when the library, its index or the picture is missing or damaged.
QImage MachinePicture(int16_t driveKind, int16_t machineType);
