/*
 * Locates and reads the control method records, which lie behind a header of varying length. The
 * header comes first: its MethodCount and the caller's series count give the first record number
 * and the record length that ReadCtrlWayRec needs. Both readers reset *out at the start and fill
 * it only once the read has succeeded.
 */
#include "sizing/CatalogCtrlWay.h"

#include "common/BinaryRecord.h"

int CtrlWayRecLength(int invSeriesCount)
{
    return invSeriesCount + 10;
}

int CalcCtrlWayFirstRec(int methodCount, int invSeriesCount)
{
    const int len = CtrlWayRecLength(invSeriesCount);
    if (len < 1)
        return 0;
    // With 4 methods and 20 series, 202 / 30 + 2 = 8.73 gives record 9; counted from 1 it starts
    // at byte 240, clear of the 202 header bytes.
    return int(RoundRecordNumber((50.0 * methodCount + 2.0) / len + 2.0));
}

bool ReadCtrlWayHeader(CtrlWayHeaderRec* out)
{
    *out = CtrlWayHeaderRec();
    QByteArray bytes;
    if (!ReadCatalogFile(QString::fromLatin1(CtrlWayFileName), &bytes))
        return false;
    RecordReader rd(bytes);
    CtrlWayHeaderRec h;
    h.MethodCount = rd.GetInt16();
    // Checked before the resize, so a damaged count can't size the list beyond what the file
    // holds.
    if (rd.Short() || h.MethodCount < 0 || 2 + 50 * qint64(h.MethodCount) > bytes.size())
        return false;
    h.MethodName.resize(size_t(h.MethodCount));
    for (auto& n : h.MethodName)
        rd.Get(n);
    *out = std::move(h);
    return true;
}

bool ReadCtrlWayRec(int recLen, int firstRec, int16_t method, CtrlWayRec* out)
{
    *out = CtrlWayRec();
    if (recLen < 10 || method < 0)
        return false;
    QByteArray rec;
    if (!ReadFileRecord(CatalogPath(QString::fromLatin1(CtrlWayFileName)),
                        qint64(firstRec) + method, recLen, &rec))
        return false;
    RecordReader rd(rec);
    CtrlWayRec c;
    rd.GetRaw(reinterpret_cast<char*>(c.ArrayHead.data()), int(c.ArrayHead.size()));
    c.SeriesFlag.resize(size_t(recLen - 10));
    for (auto& f : c.SeriesFlag)
        f = rd.GetByte();
    *out = std::move(c);
    return true;
}
