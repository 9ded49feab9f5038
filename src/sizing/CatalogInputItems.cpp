/*
 * Reads the input items of MoInpRes.ldd. Drive kind, construction and item number are turned into
 * a record number, and the bytes of that record are unpacked into an InputItemRec. Single items go
 * through ReadFileRecord, while ReadInputItems loads the file once and cuts its records out of
 * that image.
 */
#include "sizing/CatalogInputItems.h"

#include "common/BinaryRecord.h"

namespace {

InputItemRec ParseInputItem(const QByteArray& rec)
{
    RecordReader rd(rec);
    // The gets must follow the file order, spare fields included, since each one starts where the
    // last ended.
    InputItemRec i;
    rd.Get(i.ItemName);
    i.MinValue = rd.GetSingle();
    i.MaxValue = rd.GetSingle();
    rd.Get(i.UnitText);
    rd.Get(i.Spare1);
    i.Spare2 = rd.GetByte();
    i.DefaultValue = rd.GetSingle();
    i.PointAllowed = rd.GetInt16();
    i.Required = rd.GetByte();
    rd.Get(i.SymbolText);
    i.Decimals = rd.GetInt16();
    i.TableRow = rd.GetInt16();
    return i;
}

} // namespace

int InputItemRecNo(int16_t driveKind, int16_t machineType, int16_t k)
{
    // Drive kind 2, construction 3, item 4 gives (8 + 3) x 15 + 4 + 1 = 170. Item 15 would already
    // be the first record of the next slot.
    const int r = ((int(driveKind) - 1) * 8 + machineType) * InputItemSlotSize + k + 1;
    return r >= 1 && r <= 32767 ? r : 0;
}

bool ReadInputItemRec(int recNo, InputItemRec* out)
{
    *out = InputItemRec();
    QByteArray rec;
    if (!ReadFileRecord(CatalogPath(QString::fromLatin1(MoInpResFileName)), recNo,
                        InputItemRecLen, &rec))
        return false;
    *out = ParseInputItem(rec);
    return true;
}

bool ReadInputItem(int16_t driveKind, int16_t machineType, int16_t k, InputItemRec* out)
{
    return ReadInputItemRec(InputItemRecNo(driveKind, machineType, k), out);
}

bool ReadInputItems(int16_t driveKind, int16_t machineType, int16_t count,
                    std::vector<InputItemRec>* out)
{
    out->clear();
    if (count < 0)
        return false;
    QByteArray bytes;
    if (!ReadCatalogFile(QString::fromLatin1(MoInpResFileName), &bytes))
        return false;
    // Collected locally so that a failure midway leaves *out empty.
    std::vector<InputItemRec> items;
    for (int16_t k = 0; k < count; ++k) {
        QByteArray rec;
        if (!RecordFromBytes(bytes, InputItemRecNo(driveKind, machineType, k), InputItemRecLen,
                             &rec))
            return false;
        items.push_back(ParseInputItem(rec));
    }
    *out = std::move(items);
    return true;
}
