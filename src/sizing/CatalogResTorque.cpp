/*
 * Loads the braking records of ResTorqu.ldd and picks the one for a supply, series, entry and
 * capacity. BrakeSupplyCode turns the screen's voltage and phase choice into the code stored in
 * the records. FindBrakeTorqueRec reads the whole file and leaves the matching to
 * FindBrakeTorqueIn, so both follow the same rules.
 */
#include "sizing/CatalogResTorque.h"

#include "common/BinaryRecord.h"

namespace {

BrakeTorqueRec ParseBrakeTorque(const QByteArray& rec)
{
    RecordReader rd(rec);
    BrakeTorqueRec b;
    // File order: 2 + 50 + 50 + 4 + 20 bytes, then two options of 124 bytes each, 374 in all.
    b.SupplyCode = rd.GetInt16();
    rd.Get(b.InvSer);
    rd.Get(b.EntryName);
    b.Capacity = rd.GetSingle();
    rd.Get(b.Limit);
    for (auto& o : b.BrakeOpt) {
        rd.Get(o.UnitModel);
        o.UnitQty = rd.GetInt16();
        rd.Get(o.ResModel);
        o.ResQty = rd.GetInt16();
        rd.Get(o.Limit);
    }
    return b;
}

} // namespace

int16_t BrakeSupplyCode(int16_t supplyVoltage, int16_t supplyPhases)
{
    // The number of phases matters for 200 V only; the other voltages ignore it.
    switch (supplyVoltage) {
    case 1:
        return 2;
    case 2:
        if (supplyPhases == 1)
            return 3;
        if (supplyPhases == 2)
            return 0;
        return -1;
    case 3:
        return 1;
    default:
        return -1;
    }
}

bool ReadBrakeTorqueFile(std::vector<BrakeTorqueRec>* out)
{
    out->clear();
    QByteArray bytes;
    if (!ReadCatalogFile(QString::fromLatin1(ResTorquFileName), &bytes))
        return false;
    const qint64 n = bytes.size() / BrakeTorqueRecLen;
    out->reserve(size_t(n));
    for (qint64 r = 0; r < n; ++r)
        out->push_back(ParseBrakeTorque(bytes.mid(r * BrakeTorqueRecLen, BrakeTorqueRecLen)));
    return true;
}

bool FindBrakeTorqueRec(int16_t supplyCode, const QString& invSeries, const QString& entry,
                        float capacity, BrakeTorqueRec* out)
{
    *out = BrakeTorqueRec();
    std::vector<BrakeTorqueRec> all;
    if (!ReadBrakeTorqueFile(&all))
        return false;
    // b points into the local vector, hence the copy before returning.
    const BrakeTorqueRec* b = FindBrakeTorqueIn(all, supplyCode, invSeries, entry, capacity);
    if (!b)
        return false;
    *out = *b;
    return true;
}

bool BrakeTorqueRecAt(const QByteArray& image, qint64 r, BrakeTorqueRec* out)
{
    QByteArray rec;
    if (!RecordFromBytes(image, r, BrakeTorqueRecLen, &rec))
        return false;
    *out = ParseBrakeTorque(rec);
    return true;
}

const BrakeTorqueRec* FindBrakeTorqueIn(const std::vector<BrakeTorqueRec>& records,
                                        int16_t supplyCode, const QString& invSeries,
                                        const QString& entry, float capacity)
{
    const QByteArray wantedSeries = TrimAnsiBytes(EncodeAnsi(invSeries));
    const QByteArray wantedEntry = TrimAnsiBytes(EncodeAnsi(entry));
    for (const auto& b : records) {
        if (b.SupplyCode != supplyCode || b.Capacity != capacity)
            continue;
        // A record without an entry name suits every entry, while a named one needs the same name.
        // The first hit wins, so a nameless record standing before a named one is taken even if
        // the later one fits the entry exactly. With an empty wanted entry, only nameless records
        // match.
        const QByteArray e = b.EntryName.TrimmedBytes();
        if (!e.isEmpty() && !AnsiEqualsIgnoreCase(e, wantedEntry))
            continue;
        if (!AnsiEqualsIgnoreCase(b.InvSer.TrimmedBytes(), wantedSeries))
            continue;
        return &b;
    }
    return nullptr;
}
