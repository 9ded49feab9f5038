// The control method catalogue CtrlWay.ldd (inverter drive): the method names and, per
// method, which inverter series offer it.
#pragma once

#include "common/FixedText.h"
#include "sizing/CatalogFiles.h"

#include <cstdint>
#include <vector>

// The header, read from byte 0: the count C, then C names.
struct CtrlWayHeaderRec {
    int16_t MethodCount = 0;
    std::vector<FixedText<50>> MethodName;
};

// One method's record (length NI + 10).
struct CtrlWayRec {
    ArrayHeadBytes ArrayHead{};      // skipped by every reader
    std::vector<uint8_t> SeriesFlag; // NI bytes; non-zero = the method is offered for series s
};

// CtrlWayRecLen = NI + 10.
int CtrlWayRecLength(int invSeriesCount);
// CtrlWayFirstRec = round((50 x C + 2) / (NI + 10) + 2), halves to even; 0 when NI + 10 < 1.
int CalcCtrlWayFirstRec(int methodCount, int invSeriesCount);

// Reads the header. False when the file can't be read, the count is negative or the names
// run past the end of the file.
bool ReadCtrlWayHeader(CtrlWayHeaderRec* out);
// Reads the record of method m: record firstRec + m of length recLen. False when the file
// can't be read, m < 0, recLen < 10 or the record lies outside the file.
bool ReadCtrlWayRec(int recLen, int firstRec, int16_t method, CtrlWayRec* out);
