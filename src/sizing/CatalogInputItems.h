// The input-item catalogue MoInpRes.ldd: one 82-byte record per input item and material
// choice of every machine screen, in slots of 15 records per drive kind and construction.
#pragma once

#include "common/FixedText.h"
#include "sizing/CatalogFiles.h"

#include <array>
#include <cstdint>
#include <vector>

struct InputItemRec {
    FixedText<32> ItemName;         // caption without its colon
    float MinValue = 0;             // below 0 lets the minus sign be typed
    float MaxValue = 0;
    FixedText<18> UnitText;         // "-" = no unit; may hold the exponent mark
    std::array<uint8_t, 4> Spare1{}; // never read
    uint8_t Spare2 = 0;             // never read
    float DefaultValue = 0;
    int16_t PointAllowed = 0;       // 1 = a decimal point may be typed
    uint8_t Required = 0;           // non-zero = required
    FixedText<8> SymbolText;
    int16_t Decimals = 0;
    int16_t TableRow = 0;           // row on the detail pages, from 1
};

inline constexpr int InputItemRecLen = 82;
inline constexpr int InputItemSlotSize = 15;

// Record of item k (materials: k = ItemCount + j) of a drive kind (1, 2) and construction:
// ((driveKind - 1) x 8 + machineType) x 15 + k + 1, as a 16-bit number; 0 (no record) when
// the result lies outside 1 .. 32767.
int InputItemRecNo(int16_t driveKind, int16_t machineType, int16_t k);

// Reads record recNo. False when the file can't be read or the record lies outside it.
bool ReadInputItemRec(int recNo, InputItemRec* out);
// Item k of a drive kind and construction.
bool ReadInputItem(int16_t driveKind, int16_t machineType, int16_t k, InputItemRec* out);
// Items 0 .. count - 1 (numeric items, then materials) with one opening of the file. False
// (nothing in *out) when any of them can't be read.
bool ReadInputItems(int16_t driveKind, int16_t machineType, int16_t count,
                    std::vector<InputItemRec>* out);
