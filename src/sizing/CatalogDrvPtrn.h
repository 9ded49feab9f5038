// The speed-profile cell catalogue DrvPtrn.ldd: blocks of 20 records of 63 bytes, one block
// per drive series (the inverter series first, then the servo amplifier series).
#pragma once

#include "common/FixedText.h"
#include "sizing/CatalogFiles.h"

#include <QByteArray>

#include <array>
#include <cstdint>

struct DrvPtrnRec {
    FixedText<32> CellName;
    float MinValue = 0;              // below 0 lets a minus sign be typed
    float MaxValue = 0;
    FixedText<8> UnitText;           // copied unchanged, all 8 bytes
    std::array<uint8_t, 4> Spare1{}; // not used
    float DefaultValue = 0;          // exactly -1 = the cell is not used
    uint8_t Required = 0;            // non-zero = required
    QByteArray ModeText;             // stored as a 16-bit length and that many bytes (at most 2)
    int16_t Spare2 = 0;              // not used
};

inline constexpr int DrvPtrnRecLen = 63;
inline constexpr int DrvPtrnBlockSize = 20;
inline constexpr int DrvPtrnMaxModeText = 2;

using DrvPtrnBlock = std::array<DrvPtrnRec, DrvPtrnBlockSize>;

// Block of series s: (driveKind - 1) x invSeriesCount + s; -1 when it is negative or above
// 1637 (the record number would leave the 16-bit range).
int DrvPtrnBlockNo(int16_t driveKind, int16_t invSeriesCount, int16_t s);
// Record k (1 .. 20) of block b: b x 20 + k; 0 when b or k is out of range.
int DrvPtrnRecNo(int b, int k);
// Record of cell i (0 .. 15) of block b in speed unit profileUnit: cells 6, 7, 14, 15 in
// r/min (profileUnit != 0) are records 17 .. 20 of the block, every other cell record i + 1.
int DrvPtrnCellRecNo(int b, int cell, int16_t profileUnit);

// The constraint mode of a block's first record: the integer value of ModeText, 0 when it
// holds no number.
int16_t DrvPtrnConstraintMode(const DrvPtrnRec& rec);

// Reads record recNo. A ModeText length below 0 reads as empty; bytes beyond the record are
// never read. False when the file can't be read or the record lies outside it.
bool ReadDrvPtrnRec(int recNo, DrvPtrnRec* out);
// The 20 records of block b with one opening of the file. False when any lies outside it.
bool ReadDrvPtrnBlock(int b, DrvPtrnBlock* out);
