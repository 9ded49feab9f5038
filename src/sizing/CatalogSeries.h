// The series catalogue: SerApply.ldd (series, entries, the constructions each series serves,
// the servo box flags, the capacity steps and torque ratio of each inverter series) and
// SelSer.ldd (the capacity rows of each supply group and the inverter model of every entry at
// every row).
#pragma once

#include "common/FixedText.h"
#include "sizing/CatalogFiles.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

// ---- SerApply.ldd ----------------------------------------------------------------------

// The header, read from byte 0 with no gaps: counts, series names, entry counts, entries.
struct SeriesHeaderRec {
    int16_t InvSerCount = 0;                  // NI
    int16_t SrvSerCount = 0;                  // NS
    std::vector<FixedText<50>> InvSerName;    // NI names, inverter series s = 0 .. NI-1
    std::vector<FixedText<50>> SrvSerName;    // NS names, servo series s = 0 .. NS-1
    int16_t InvEntryCount = 0;                // KI; 0 = one unnamed entry per series
    int16_t SrvEntryCount = 0;                // KS; likewise
    std::vector<FixedText<50>> InvEntryName;  // KI names
    std::vector<int16_t> InvEntrySer;         // KI series numbers (0-based)
    std::vector<FixedText<50>> SrvEntryName;  // KS names
    std::vector<int16_t> SrvEntrySer;         // KS series numbers (0-based)
};

// Record of 12 bytes: byte t = 1 when the series serves construction t (MachineType 0-11).
struct SeriesMachineRec {
    std::array<uint8_t, 12> MachineFlag{};
};
// Record of 2 bytes, servo series s at record 3000 + s.
struct ServoBoxRec {
    uint8_t CapBoxFlag = 0; // 1 = the capacity box is used
    uint8_t ResBoxFlag = 0; // 1 = the braking resistor box is used
};
// Record of 3 bytes, inverter series s at record 2040 + s.
struct CapStepRec {
    uint8_t StepUp1 = 0;
    uint8_t StepDown1 = 0;
    uint8_t StepDown2 = 0;
};
// Record of 4 bytes, inverter series s at record 2325 + s.
struct TorqueRatioRec {
    float TorqueRatio = 0;
};

inline constexpr int SeriesMachineRecLen = 12;
inline constexpr int ServoBoxRecLen = 2;
inline constexpr int CapStepRecLen = 3;
inline constexpr int TorqueRatioRecLen = 4;
inline constexpr int ServoBoxFirstRec = 3000;   // + servo series
inline constexpr int CapStepFirstRec = 2040;    // + inverter series
inline constexpr int TorqueRatioFirstRec = 2325; // + inverter series

// Length of the header in bytes: 8 + 50 (NI + NS) + 52 (KI + KS), counts as stored.
int SeriesHeaderLength(int ni, int ns, int ki, int ks);
// B = round((52 (NI + NS + KI + KS) + 8) / 12), halves to even, counts as stored.
int SeriesMachineBase(int ni, int ns, int ki, int ks);
int SeriesMachineBase(const SeriesHeaderRec& h);
// Record number of the SeriesMachineRec of series s of a drive kind (1 inverter: B + s,
// 2 servo: B + NI + s).
int SeriesMachineRecNo(const SeriesHeaderRec& h, int16_t driveKind, int s);

// Reads the whole header. False when the file can't be read, a count is negative or the
// header runs past the end of the file.
bool ReadSeriesHeader(SeriesHeaderRec* out);

// What the drive series screen takes from SerApply.ldd for one drive kind and construction.
struct SeriesCatalogue {
    int16_t SeriesCount = 0;    // NI (inverter) or NS (servo)
    int16_t InvSeriesCount = 0; // NI
    QStringList SeriesNames;    // trimmed names of the drive kind's series
    int16_t EntryCount = 0;     // K, the series count when the stored entry count is 0
    QStringList EntryNames;     // trimmed; empty = the series is chosen without an entry
    // EntrySeries[k][0] = series of entry k; [1] = 1 when that series serves the construction.
    std::vector<std::array<int16_t, 2>> EntrySeries;
};

// The series catalogue of a drive kind (1 inverter, 2 servo) for construction machineType:
// the header block, then the SeriesMachineRec of every series of the drive kind. False when
// the file can't be read, the header is short, an entry names a series outside the drive
// kind's or a needed record lies outside the file.
bool ReadSeriesCatalogue(int16_t driveKind, int16_t machineType, SeriesCatalogue* out);

// Single records by series number. False when the file can't be read, the series number is
// outside 0 .. count - 1 of the header, or the record lies outside the file.
bool ReadSeriesMachineRec(int16_t driveKind, int16_t seriesIndex, SeriesMachineRec* out);
bool ReadServoBoxRec(int16_t servoSeries, ServoBoxRec* out);
bool ReadCapStepRec(int16_t invSeries, CapStepRec* out);
bool ReadTorqueRatioRec(int16_t invSeries, TorqueRatioRec* out);

// ResBoxFlag x 2 + CapBoxFlag of servo series s; 0 (both boxes unused) when unreadable.
int16_t ReadServoBoxFlags(int16_t servoSeries);
// TorqueRatio of inverter series seriesIndex (record 2325 + seriesIndex); false when
// unreadable.
bool ReadTorqueRatio(int16_t seriesIndex, float* ratio);

// ---- SelSer.ldd ------------------------------------------------------------------------

// Supply groups: 0 = 3-phase 200 V, 1 = 3-phase 400 V, 2 = single-phase 200 V,
// 3 = single-phase 100 V.
inline constexpr int SupplyGroupCount = 4;

// The header: row counts R0 .. R3, then the capacity [kW] of every row, group by group.
struct CapGroupHeaderRec {
    std::array<int16_t, 4> GroupRows{};
    std::vector<float> GroupCap; // R0 + R1 + R2 + R3 values
};

// One capacity row of a supply group: the model of every inverter entry.
struct InvModelRec {
    ArrayHeadBytes ArrayHead{};             // skipped by every reader
    std::vector<FixedText<50>> ModelName;   // K models; "-" = entry not offered
};

// Row counts summed over the four groups.
int CapGroupTotalRows(const CapGroupHeaderRec& h);
// The capacities of group g in row order (empty for a group outside 0-3).
std::vector<float> GroupCapList(const CapGroupHeaderRec& h, int g);

// SelSerRecLen = 50 x entryCount + 10 (entryCount = K, the inverter entry count, NI when the
// stored count is 0).
int SelSerRecLength(int entryCount);
// SelSerFirstRec = round((4 x totalRows + 4) / recLen + 2), halves to even; 0 for recLen < 1.
int CalcSelSerFirstRec(int totalRows, int recLen);
// Record number of row j of group g: firstRec + (rows of the groups before g) + j; 0 when g
// or j lies outside the header's counts.
int InvModelRecNo(const CapGroupHeaderRec& h, int firstRec, int g, int j);

// Reads the header. False when the file can't be read, a row count is negative or the
// capacities run past the end of the file.
bool ReadCapGroupHeader(CapGroupHeaderRec* out);
// Reads InvModelRec number recNo of length recLen (entries = (recLen - 10) / 50). False when
// the file can't be read or the record lies outside the file.
bool ReadInvModelRec(int recLen, int recNo, InvModelRec* out);
// Reads the rows from record firstRec on, totalRows of them, with one opening of the file.
// False (and nothing in *out) when any of them lies outside the file.
bool ReadInvModelRows(int recLen, int firstRec, int totalRows, std::vector<InvModelRec>* out);

// True when the model text means "offered": its trimmed text is not "-" (an empty one is).
bool IsModelOffered(const FixedText<50>& modelName);
