/*
 * Computes where a speed-profile cell lies in the catalogue and decodes its record. The numbering
 * functions build on each other: a block number goes into a record number, and an impossible block
 * of -1 becomes record 0. Single records and whole blocks go through the same parser, so both give
 * the same fields.
 */
#include "sizing/CatalogDrvPtrn.h"

#include "common/BinaryRecord.h"

#include <algorithm>

namespace {

// The 16-bit record numbers allow blocks 0 .. 1637 (1637 x 20 + 20 = 32760).
constexpr int MaxBlock = 1637;
// The fields before the text take 32 + 4 + 4 + 8 + 4 + 4 + 1 = 57 bytes, and the length prefix 2
// more.
constexpr int ModeTextOffset = 59;

DrvPtrnRec ParseDrvPtrn(const QByteArray& rec)
{
    RecordReader rd(rec);
    DrvPtrnRec d;
    rd.Get(d.CellName);
    d.MinValue = rd.GetSingle();
    d.MaxValue = rd.GetSingle();
    rd.Get(d.UnitText);
    rd.Get(d.Spare1);
    d.DefaultValue = rd.GetSingle();
    d.Required = rd.GetByte();
    // A length prefix (bytes 57-58), then that many bytes; never beyond the record.
    const int length = std::max<int>(rd.GetInt16(), 0);
    const int inRecord = std::min(length, DrvPtrnRecLen - ModeTextOffset);
    d.ModeText = rec.mid(ModeTextOffset, inRecord);
    // Spare2 follows the text directly, so its place moves with the length: a length of 2 puts it
    // at bytes 61-62, the last of the record. From a length of 3 on it no longer fits and stays 0.
    if (ModeTextOffset + length + 2 <= DrvPtrnRecLen) {
        RecordReader tail(rec, ModeTextOffset + length);
        d.Spare2 = tail.GetInt16();
    }
    return d;
}

} // namespace

int DrvPtrnBlockNo(int16_t driveKind, int16_t invSeriesCount, int16_t s)
{
    // With 12 inverter series, series 3 of drive kind 2 is block 1 x 12 + 3 = 15.
    const int b = (int(driveKind) - 1) * invSeriesCount + s;
    return b >= 0 && b <= MaxBlock ? b : -1;
}

int DrvPtrnRecNo(int b, int k)
{
    if (b < 0 || b > MaxBlock || k < 1 || k > DrvPtrnBlockSize)
        return 0;
    return b * DrvPtrnBlockSize + k;
}

int DrvPtrnCellRecNo(int b, int cell, int16_t profileUnit)
{
    if (cell < 0 || cell > 15)
        return 0;
    int k = cell + 1;
    // Cell 6 has k = 7 and moves to 17, cell 14 has k = 15 and moves to 19; the neighbours 7 and
    // 15 follow to 18 and 20.
    if (profileUnit != 0) {
        if (cell == 6 || cell == 7)
            k += 10;
        else if (cell == 14 || cell == 15)
            k += 4;
    }
    return DrvPtrnRecNo(b, k);
}

int16_t DrvPtrnConstraintMode(const DrvPtrnRec& rec)
{
    const QByteArray& t = rec.ModeText;
    qsizetype i = 0;
    while (i < t.size() && t[i] == ' ')
        ++i;
    bool negative = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
        negative = t[i] == '-';
        ++i;
    }
    int v = 0;
    // The bound on v ends the loop at 999999 at most, so a long digit string can't overflow the
    // int before the cut to 32767.
    while (i < t.size() && t[i] >= '0' && t[i] <= '9' && v < 100000) {
        v = v * 10 + (t[i] - '0');
        ++i;
    }
    v = std::min(v, 32767);
    return int16_t(negative ? -v : v);
}

bool ReadDrvPtrnRec(int recNo, DrvPtrnRec* out)
{
    *out = DrvPtrnRec();
    QByteArray rec;
    if (!ReadFileRecord(CatalogPath(QString::fromLatin1(DrvPtrnFileName)), recNo,
                        DrvPtrnRecLen, &rec))
        return false;
    *out = ParseDrvPtrn(rec);
    return true;
}

bool ReadDrvPtrnBlock(int b, DrvPtrnBlock* out)
{
    *out = DrvPtrnBlock();
    if (DrvPtrnRecNo(b, 1) == 0)
        return false;
    QByteArray bytes;
    if (!ReadCatalogFile(QString::fromLatin1(DrvPtrnFileName), &bytes))
        return false;
    // Filled locally, so a record that fails midway leaves *out with default records, not half a
    // block.
    DrvPtrnBlock block;
    for (int k = 1; k <= DrvPtrnBlockSize; ++k) {
        QByteArray rec;
        if (!RecordFromBytes(bytes, DrvPtrnRecNo(b, k), DrvPtrnRecLen, &rec))
            return false;
        block[size_t(k - 1)] = ParseDrvPtrn(rec);
    }
    *out = block;
    return true;
}
