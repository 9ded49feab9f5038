/*
 * Turns the catalogue's content structures into the byte images of its files and saves an image to
 * disk. Each file's Write function checks what its content must hold, then builds the image field
 * by field through RecordWriter and sets *out. Some images are plain runs of records joined by
 * RecordFile; others begin with a header and have their records put at computed byte positions by
 * PlaceAt. CheckCatalogueCounts compares counts across files. No writer here calls it, so the code
 * that drives the writers has to. Saving is a separate step, WriteFileBytes, and nothing is kept
 * between calls.
 */
#include "writer/CatalogWriter.h"

#include "common/BinaryRecord.h"
#include "common/CodePage.h"

#include <QSaveFile>

#include <limits>

namespace {

QString Name(const char* fileName)
{
    return QString::fromLatin1(fileName);
}

// Stores the message and returns false, so that a check can end with "return Fail(...)". A null
// error pointer is allowed and just drops the message.
bool Fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

// Places a record image at byte `offset` of the file image, growing it with zeros.
void PlaceAt(QByteArray* file, qint64 offset, const QByteArray& rec)
{
    // The gap between the old end and the new record becomes zero bytes: with 10 bytes in the
    // image, a 4-byte record at offset 16 first grows it to 20, leaving bytes 10-15 zero.
    if (file->size() < offset + rec.size())
        file->append(QByteArray(offset + rec.size() - file->size(), '\0'));
    // Bytes already there are overwritten without complaint, so callers have to make sure
    // beforehand that their areas do not overlap.
    file->replace(offset, rec.size(), rec);
}

// Writes the head bytes as they stand in the record; the count inside them is not compared with
// the number of elements that follow.
void PutArrayHead(RecordWriter& w, const ArrayHeadBytes& head)
{
    w.PutRaw(reinterpret_cast<const char*>(head.data()), int(head.size()));
}

// The order of the Put calls is the file layout, here and in the other ...Bytes functions. Fields
// are written one by one instead of copying the struct, so the compiler's alignment gaps never
// reach the file; moving or dropping a call shifts all that follows.
QByteArray MotorSeriesBytes(const MotorSeriesRec& m)
{
    RecordWriter w;
    w.PutInt16(m.Supply);
    w.Put(m.MotorSer);
    w.PutSingle(m.Capacity);
    // The pole entries are stored whole, one after another: all five fields of the first, then all
    // five of the second. InvSer follows the last one.
    for (const auto& p : m.PoleData) {
        w.PutSingle(p.MotorJ);
        w.PutSingle(p.TorqueAt50);
        w.PutSingle(p.TorqueAt60);
        w.PutSingle(p.Spare1);
        w.Put(p.ModelName);
    }
    w.Put(m.InvSer);
    return w.Bytes();
}

QByteArray ServoMotorBytes(const ServoMotorRec& m)
{
    RecordWriter w;
    w.Put(m.MotorSer);
    w.Put(m.ModelName);
    w.Put(m.MotorData);
    w.Put(m.ResModel);
    w.Put(m.RegenLimit);
    w.PutInt16(m.RegenMethod);
    w.Put(m.AmpList);
    return w.Bytes();
}

QByteArray BrakeTorqueBytes(const BrakeTorqueRec& b)
{
    RecordWriter w;
    w.PutInt16(b.SupplyCode);
    w.Put(b.InvSer);
    w.Put(b.EntryName);
    w.PutSingle(b.Capacity);
    w.Put(b.Limit);
    // Each option is written complete with its own Limit before the next begins; the record's own
    // Limit stands ahead of them all.
    for (const auto& o : b.BrakeOpt) {
        w.Put(o.UnitModel);
        w.PutInt16(o.UnitQty);
        w.Put(o.ResModel);
        w.PutInt16(o.ResQty);
        w.Put(o.Limit);
    }
    return w.Bytes();
}

QByteArray InputItemBytes(const InputItemRec& i)
{
    RecordWriter w;
    w.Put(i.ItemName);
    w.PutSingle(i.MinValue);
    w.PutSingle(i.MaxValue);
    w.Put(i.UnitText);
    w.Put(i.Spare1);
    // A single byte between wider fields: DefaultValue follows directly, with no filler to align
    // it.
    w.PutByte(i.Spare2);
    w.PutSingle(i.DefaultValue);
    w.PutInt16(i.PointAllowed);
    w.PutByte(i.Required);
    w.Put(i.SymbolText);
    w.PutInt16(i.Decimals);
    w.PutInt16(i.TableRow);
    return w.Bytes();
}

// The one record here with a text of varying length inside it. ModeText is stored as a 16-bit byte
// count and then just its bytes, so Spare2 moves with it: after a 5-byte text it stands 7 bytes
// past the start of the count, after an empty one 2 bytes.
QByteArray DrvPtrnBytes(const DrvPtrnRec& d)
{
    RecordWriter w;
    w.Put(d.CellName);
    w.PutSingle(d.MinValue);
    w.PutSingle(d.MaxValue);
    w.Put(d.UnitText);
    w.Put(d.Spare1);
    w.PutSingle(d.DefaultValue);
    w.PutByte(d.Required);
    w.PutInt16(int16_t(d.ModeText.size()));
    w.PutRaw(d.ModeText);
    w.PutInt16(d.Spare2);
    QByteArray rec = w.Bytes();
    // Zeros at the end bring each record to DrvPtrnRecLen, whatever its text length. WriteDrvPtrn
    // limits ModeText before calling this; a record over the length would get no filler and push
    // every later record out of place.
    rec.append(QByteArray(DrvPtrnRecLen - rec.size(), '\0'));
    return rec;
}

// Joins the records in list order with no header, count or separator, so a record's position
// follows from its index and the record length alone. An empty list gives an empty image.
template <typename Rec, typename ToBytes>
QByteArray RecordFile(const std::vector<Rec>& records, ToBytes toBytes)
{
    QByteArray out;
    for (const auto& r : records)
        out.append(toBytes(r));
    return out;
}

// Where a series' entries stand: each series' entries must be one run, and (when entries
// are named at all) every series must have one.
bool CheckEntries(const QString& kind, const std::vector<int16_t>& entrySer, int seriesCount,
                  QString* error)
{
    // Series {0, 0, 1} with two series passes. {0, 1, 0} is refused at entry 2, because series 0
    // was last seen at entry 0 and not at entry 1. {0, 0} is refused at the end, because series 1
    // has no entry.
    const QString file = Name(SerApplyFileName);
    if (entrySer.empty())
        return true;
    // Holds the index of the latest entry of each series, -1 while none was seen. seriesCount must
    // not be negative, as the cast would turn it into a huge size; WriteSerApply refuses negative
    // counts before it calls this.
    std::vector<int> lastEntry(size_t(seriesCount), -1);
    for (size_t k = 0; k < entrySer.size(); ++k) {
        const int s = entrySer[k];
        // The range test has to come before the lookups below, which use the series number as an
        // index.
        if (s < 0 || s >= seriesCount)
            return Fail(error, QStringLiteral("%1: %2 entry %3: series number %4 is not one of "
                                              "the %5 %2 series")
                                   .arg(file, kind).arg(k).arg(s).arg(seriesCount));
        if (lastEntry[size_t(s)] >= 0 && lastEntry[size_t(s)] != int(k) - 1)
            return Fail(error, QStringLiteral("%1: %2 entry %3: the entries of series %4 do not "
                                              "stand next to each other")
                                   .arg(file, kind).arg(k).arg(s));
        lastEntry[size_t(s)] = int(k);
    }
    for (int s = 0; s < seriesCount; ++s)
        if (lastEntry[size_t(s)] < 0)
            return Fail(error, QStringLiteral("%1: %2 series %3 has no entry").arg(file, kind).arg(s));
    return true;
}

// Compares a list's real length with the count that is stored or used for it. The writers' later
// loops index the lists by that count without further tests, so these checks have to come first.
bool CheckCount(const QString& where, const QString& what, qsizetype given, int count,
                QString* error)
{
    if (given == count)
        return true;
    return Fail(error, QStringLiteral("%1: %2 holds %3, the count says %4")
                           .arg(where, what).arg(given).arg(count));
}

} // namespace

// Converts a text for a fixed field and refuses it if it can't be stored exactly; nothing is cut
// or replaced silently. The width counts encoded bytes, not characters: 8 bytes fit a width of 8,
// 9 are refused. The result is not padded, so it can be shorter than the field, and *bytes is set
// only on success.
bool EncodeField(const QString& text, int width, const QString& place, QByteArray* bytes,
                 QString* error)
{
    bool ok = true;
    const QByteArray encoded = EncodeAnsi(text, &ok);
    if (!ok)
        return Fail(error, QStringLiteral("%1: \"%2\" holds a character the code page can't "
                                          "store").arg(place, text));
    if (encoded.size() > width)
        return Fail(error, QStringLiteral("%1: \"%2\" is %3 bytes, longer than its field of %4 "
                                          "bytes").arg(place, text).arg(encoded.size()).arg(width));
    *bytes = encoded;
    return true;
}

// Builds the head that stands before an array's elements in the SelSer and CtrlWay records: a
// 16-bit 1, the 32-bit element count and a 32-bit 0.
ArrayHeadBytes MakeArrayHead(int32_t count)
{
    RecordWriter w;
    w.PutInt16(1);
    w.PutInt32(count);
    w.PutInt32(0);
    const QByteArray b = w.Bytes();
    ArrayHeadBytes head{};
    // The loop runs over the size of ArrayHeadBytes, so that type must not be longer than what the
    // three puts above produce.
    for (size_t i = 0; i < head.size(); ++i)
        head[i] = uint8_t(b[qsizetype(i)]);
    return head;
}

// Lays out five areas in one file: the header, whose length depends on the counts, then the
// machine, servo box, capacity step and torque ratio records. The last three begin at fixed record
// numbers. Every check runs before the first byte is built, and *out stays empty on a refusal.
bool WriteSerApply(const SerApplyContent& c, QByteArray* out, QString* error)
{
    out->clear();
    const QString file = Name(SerApplyFileName);
    const SeriesHeaderRec& h = c.Header;
    const int ni = h.InvSerCount;
    const int ns = h.SrvSerCount;
    const int ki = h.InvEntryCount;
    const int ks = h.SrvEntryCount;
    // Comes first because the counts are used below as list sizes, as array sizes in CheckEntries
    // and in the length calculations.
    if (ni < 0 || ns < 0 || ki < 0 || ks < 0)
        return Fail(error, QStringLiteral("%1 header: a count is negative").arg(file));
    const QString head = file + QStringLiteral(" header");
    if (!CheckCount(head, QStringLiteral("InvSerName"), qsizetype(h.InvSerName.size()), ni, error)
        || !CheckCount(head, QStringLiteral("SrvSerName"), qsizetype(h.SrvSerName.size()), ns, error)
        || !CheckCount(head, QStringLiteral("InvEntryName"), qsizetype(h.InvEntryName.size()), ki, error)
        || !CheckCount(head, QStringLiteral("InvEntrySer"), qsizetype(h.InvEntrySer.size()), ki, error)
        || !CheckCount(head, QStringLiteral("SrvEntryName"), qsizetype(h.SrvEntryName.size()), ks, error)
        || !CheckCount(head, QStringLiteral("SrvEntrySer"), qsizetype(h.SrvEntrySer.size()), ks, error))
        return false;
    if (!CheckCount(file, QStringLiteral("the inverter SeriesMachineRec list"),
                    qsizetype(c.InvMachine.size()), ni, error)
        || !CheckCount(file, QStringLiteral("the servo SeriesMachineRec list"),
                       qsizetype(c.SrvMachine.size()), ns, error)
        || !CheckCount(file, QStringLiteral("the ServoBoxRec list"), qsizetype(c.ServoBox.size()),
                       ns, error)
        || !CheckCount(file, QStringLiteral("the CapStepRec list"), qsizetype(c.CapStep.size()),
                       ni, error)
        || !CheckCount(file, QStringLiteral("the TorqueRatioRec list"),
                       qsizetype(c.TorqueRatio.size()), ni, error))
        return false;
    if (!CheckEntries(QStringLiteral("inverter"), h.InvEntrySer, ni, error)
        || !CheckEntries(QStringLiteral("servo"), h.SrvEntrySer, ns, error))
        return false;

    const int headerLen = SeriesHeaderLength(ni, ns, ki, ks);
    // The machine records have no fixed start: their first record number is worked out from the
    // four counts, since the header grows with them.
    const int b = SeriesMachineBase(ni, ns, ki, ks);
    // Record numbers count from 1 and in units of their own record length, so record r of an area
    // begins at byte (r - 1) * length. The same number therefore means different bytes in
    // different areas.
    const qint64 machineStart = qint64(b - 1) * SeriesMachineRecLen;
    const qint64 machineEnd = machineStart + qint64(ni + ns) * SeriesMachineRecLen;
    const qint64 servoBoxStart = qint64(ServoBoxFirstRec - 1) * ServoBoxRecLen;
    // Space left between the header and the first machine record is fine and becomes zeros. An
    // overlap is not, as PlaceAt would write over the end of the header.
    if (machineStart < headerLen)
        return Fail(error, QStringLiteral("%1: the series records would begin at byte %2, inside "
                                          "the header of %3 bytes (the file needs eight series "
                                          "or more in all, it has %4)")
                               .arg(file).arg(machineStart).arg(headerLen).arg(ni + ns));
    if (machineEnd > servoBoxStart)
        return Fail(error, QStringLiteral("%1: the series records would end at byte %2, past "
                                          "byte %3 where the servo box records begin")
                               .arg(file).arg(machineEnd).arg(servoBoxStart));
    // The servo box and capacity step areas both start at fixed records, so the number of servo
    // series alone decides whether the first runs into the second. The next check does the same
    // for inverter series and the torque ratio area. Changing a ...FirstRec or ...RecLen constant
    // means working out 59 and 1059 again.
    if (ns > 59)
        return Fail(error, QStringLiteral("%1: %2 servo series; at most 59 keep the servo box "
                                          "records clear of the capacity step records")
                               .arg(file).arg(ns));
    if (ni > 1059)
        return Fail(error, QStringLiteral("%1: %2 inverter series; at most 1059 keep the "
                                          "capacity step records clear of the torque ratio "
                                          "records").arg(file).arg(ni));

    // The header is written without gaps: both series counts, both name lists, both entry counts,
    // then for each kind the entry names followed by their series numbers. With no entries, only
    // the two zero counts remain of that part.
    RecordWriter w;
    w.PutInt16(h.InvSerCount);
    w.PutInt16(h.SrvSerCount);
    for (const auto& n : h.InvSerName)
        w.Put(n);
    for (const auto& n : h.SrvSerName)
        w.Put(n);
    w.PutInt16(h.InvEntryCount);
    w.PutInt16(h.SrvEntryCount);
    for (const auto& n : h.InvEntryName)
        w.Put(n);
    for (int16_t s : h.InvEntrySer)
        w.PutInt16(s);
    for (const auto& n : h.SrvEntryName)
        w.Put(n);
    for (int16_t s : h.SrvEntrySer)
        w.PutInt16(s);
    QByteArray bytes = w.Bytes();

    auto machineBytes = [](const SeriesMachineRec& m) {
        RecordWriter r;
        r.Put(m.MachineFlag);
        return r.Bytes();
    };
    for (int s = 0; s < ni; ++s)
        PlaceAt(&bytes, machineStart + qint64(s) * SeriesMachineRecLen,
                machineBytes(c.InvMachine[size_t(s)]));
    // Servo series continue the numbering after the inverter series: with 5 inverter series, servo
    // series 2 takes slot 7, counted from 0.
    for (int s = 0; s < ns; ++s)
        PlaceAt(&bytes, machineStart + qint64(ni + s) * SeriesMachineRecLen,
                machineBytes(c.SrvMachine[size_t(s)]));
    // From here on each kind has its own area, so s starts again at the area's first record and is
    // not shifted by ni.
    for (int s = 0; s < ns; ++s) {
        RecordWriter r;
        r.PutByte(c.ServoBox[size_t(s)].CapBoxFlag);
        r.PutByte(c.ServoBox[size_t(s)].ResBoxFlag);
        PlaceAt(&bytes, qint64(ServoBoxFirstRec + s - 1) * ServoBoxRecLen, r.Bytes());
    }
    for (int s = 0; s < ni; ++s) {
        RecordWriter r;
        r.PutByte(c.CapStep[size_t(s)].StepUp1);
        r.PutByte(c.CapStep[size_t(s)].StepDown1);
        r.PutByte(c.CapStep[size_t(s)].StepDown2);
        PlaceAt(&bytes, qint64(CapStepFirstRec + s - 1) * CapStepRecLen, r.Bytes());
    }
    for (int s = 0; s < ni; ++s) {
        RecordWriter r;
        r.PutSingle(c.TorqueRatio[size_t(s)].TorqueRatio);
        PlaceAt(&bytes, qint64(TorqueRatioFirstRec + s - 1) * TorqueRatioRecLen, r.Bytes());
    }
    *out = bytes;
    return true;
}

// Writes a header and then one record per model row. The record length depends on the number of
// entry columns, so the first record's number has to be worked out from both the row total and
// that length.
bool WriteSelSer(const SelSerContent& c, QByteArray* out, QString* error)
{
    out->clear();
    const QString file = Name(SelSerFileName);
    // Tested before the total is taken, because the total comes from these row counts.
    for (int g = 0; g < SupplyGroupCount; ++g)
        if (c.Header.GroupRows[size_t(g)] < 0)
            return Fail(error, QStringLiteral("%1 header: GroupRows(%2) is negative").arg(file).arg(g));
    const int total = CapGroupTotalRows(c.Header);
    if (!CheckCount(file + QStringLiteral(" header"), QStringLiteral("GroupCap"),
                    qsizetype(c.Header.GroupCap.size()), total, error)
        || !CheckCount(file, QStringLiteral("the InvModelRec list"), qsizetype(c.Rows.size()),
                       total, error))
        return false;
    if (c.EntryColumns < 1)
        return Fail(error, QStringLiteral("%1: %2 entry columns; a model row needs one or more")
                               .arg(file).arg(c.EntryColumns));
    // All rows must have the same width, since each is placed at a multiple of one record length.
    // A row with a model too many would run into the next record and be partly overwritten by it.
    for (size_t j = 0; j < c.Rows.size(); ++j)
        if (int(c.Rows[j].ModelName.size()) != c.EntryColumns)
            return Fail(error, QStringLiteral("%1 row %2: %3 models, the entry count is %4")
                                   .arg(file).arg(j).arg(c.Rows[j].ModelName.size())
                                   .arg(c.EntryColumns));

    RecordWriter w;
    w.Put(c.Header.GroupRows);
    for (float cap : c.Header.GroupCap)
        w.PutSingle(cap);
    QByteArray bytes = w.Bytes();
    const int len = SelSerRecLength(c.EntryColumns);
    const int first = CalcSelSerFirstRec(total, len);
    for (int j = 0; j < total; ++j) {
        RecordWriter r;
        PutArrayHead(r, c.Rows[size_t(j)].ArrayHead);
        for (const auto& m : c.Rows[size_t(j)].ModelName)
            r.Put(m);
        // The first factor is widened to 64 bits, so the product is too. With first = 3, row 0
        // goes to byte 2 * len and row 1 to byte 3 * len.
        PlaceAt(&bytes, (qint64(first) + j - 1) * len, r.Bytes());
    }
    *out = bytes;
    return true;
}

// Built like WriteSelSer: a header, then one record per method with a flag byte for each inverter
// series. Unlike the entry columns there, a series count of 0 is accepted here.
bool WriteCtrlWay(const CtrlWayContent& c, QByteArray* out, QString* error)
{
    out->clear();
    const QString file = Name(CtrlWayFileName);
    const int count = c.Header.MethodCount;
    if (count < 0)
        return Fail(error, QStringLiteral("%1 header: MethodCount is negative").arg(file));
    if (c.InvSeriesCount < 0)
        return Fail(error, QStringLiteral("%1: the inverter series count is negative").arg(file));
    if (!CheckCount(file + QStringLiteral(" header"), QStringLiteral("MethodName"),
                    qsizetype(c.Header.MethodName.size()), count, error)
        || !CheckCount(file, QStringLiteral("the CtrlWayRec list"), qsizetype(c.Methods.size()),
                       count, error))
        return false;
    // The record length is computed from InvSeriesCount, so every method needs exactly that many
    // flags to stay inside its record.
    for (size_t m = 0; m < c.Methods.size(); ++m)
        if (int(c.Methods[m].SeriesFlag.size()) != c.InvSeriesCount)
            return Fail(error, QStringLiteral("%1 method %2: %3 series flags, there are %4 "
                                              "inverter series")
                                   .arg(file).arg(m).arg(c.Methods[m].SeriesFlag.size())
                                   .arg(c.InvSeriesCount));

    RecordWriter w;
    w.PutInt16(c.Header.MethodCount);
    for (const auto& n : c.Header.MethodName)
        w.Put(n);
    QByteArray bytes = w.Bytes();
    const int len = CtrlWayRecLength(c.InvSeriesCount);
    const int first = CalcCtrlWayFirstRec(count, c.InvSeriesCount);
    for (int m = 0; m < count; ++m) {
        RecordWriter r;
        PutArrayHead(r, c.Methods[size_t(m)].ArrayHead);
        for (uint8_t f : c.Methods[size_t(m)].SeriesFlag)
            r.PutByte(f);
        PlaceAt(&bytes, (qint64(first) + m - 1) * len, r.Bytes());
    }
    *out = bytes;
    return true;
}

// Accepts any list and never touches the error; an empty list gives an empty image. The same holds
// for the OtherCap, SrvMtSr and ResTorqu writers. They need no clear() first, as the assignment
// replaces whatever *out held.
bool WriteMotSer(const std::vector<MotorSeriesRec>& records, QByteArray* out, QString*)
{
    *out = RecordFile(records, MotorSeriesBytes);
    return true;
}

bool WriteOtherCap(const std::vector<OtherCapRec>& records, QByteArray* out, QString*)
{
    *out = RecordFile(records, [](const OtherCapRec& o) {
        RecordWriter w;
        w.PutSingle(o.Capacity);
        w.Put(o.SupplyFlag);
        return w.Bytes();
    });
    return true;
}

bool WriteSrvMtSr(const std::vector<ServoMotorRec>& records, QByteArray* out, QString*)
{
    *out = RecordFile(records, ServoMotorBytes);
    return true;
}

bool WriteResTorqu(const std::vector<BrakeTorqueRec>& records, QByteArray* out, QString*)
{
    *out = RecordFile(records, BrakeTorqueBytes);
    return true;
}

bool WriteMoInpRes(const InputItemsContent& c, QByteArray* out, QString* error)
{
    out->clear();
    constexpr int maxRecords = 300;
    // Exactly 300 records still pass; the limit is an upper bound and a shorter list is not
    // refused.
    if (c.Records.size() > size_t(maxRecords))
        return Fail(error, QStringLiteral("%1: %2 records; no drive kind and construction names "
                                          "a record beyond %3")
                               .arg(Name(MoInpResFileName)).arg(c.Records.size()).arg(maxRecords));
    *out = RecordFile(c.Records, InputItemBytes);
    return true;
}

// Writes the blocks one after another, records in order within each, with no header. Whether there
// is one block per series is not tested here but in CheckCatalogueCounts.
bool WriteDrvPtrn(const DrvPtrnContent& c, QByteArray* out, QString* error)
{
    out->clear();
    const QString file = Name(DrvPtrnFileName);
    constexpr int maxBlocks = 1638;
    if (c.Blocks.size() > size_t(maxBlocks))
        return Fail(error, QStringLiteral("%1: %2 blocks; the record numbers allow %3")
                               .arg(file).arg(c.Blocks.size()).arg(maxBlocks));
    // Has to run before DrvPtrnBytes, which relies on the text fitting its record. The message
    // counts blocks from 0 but records from 1.
    for (size_t b = 0; b < c.Blocks.size(); ++b)
        for (size_t k = 0; k < c.Blocks[b].size(); ++k)
            if (c.Blocks[b][k].ModeText.size() > DrvPtrnMaxModeText)
                return Fail(error, QStringLiteral("%1 block %2 record %3 ModeText: \"%4\" is %5 "
                                                  "bytes, at most %6 are allowed")
                                       .arg(file).arg(b).arg(k + 1)
                                       .arg(DecodeAnsi(c.Blocks[b][k].ModeText))
                                       .arg(c.Blocks[b][k].ModeText.size())
                                       .arg(DrvPtrnMaxModeText));
    QByteArray bytes;
    for (const auto& block : c.Blocks)
        for (const auto& rec : block)
            bytes.append(DrvPtrnBytes(rec));
    *out = bytes;
    return true;
}

// Writes an index with the byte size of each picture, then the pictures without gaps in the same
// order. The index holds sizes, not positions: with sizes 100 and 250, picture 0 starts at
// PictureIndexLen, picture 1 at PictureIndexLen + 100 and picture 2 at PictureIndexLen + 350.
bool WriteImg(const ImgContent& c, QByteArray* out, QString* error)
{
    out->clear();
    const QString file = Name(ImgFileName);
    if (c.Pictures.size() != size_t(PictureCount))
        return Fail(error, QStringLiteral("%1: %2 pictures given; the index holds exactly %3")
                               .arg(file).arg(c.Pictures.size()).arg(PictureCount));
    qint64 end = PictureIndexLen;
    RecordWriter w;
    for (size_t n = 0; n < c.Pictures.size(); ++n) {
        end += c.Pictures[n].size();
        // Testing the running end, not just each size, keeps every position a reader adds up
        // within 32 bits. It also means the cast below can't overflow, as no single size exceeds
        // the sum.
        if (end > std::numeric_limits<int32_t>::max())
            return Fail(error, QStringLiteral("%1 picture %2: the pictures pass the 32-bit "
                                              "offset range").arg(file).arg(n));
        w.PutInt32(int32_t(c.Pictures[n].size()));
    }
    QByteArray bytes = w.Bytes();
    for (const auto& p : c.Pictures)
        bytes.append(p);
    *out = bytes;
    return true;
}

// This image is empty on purpose: the function takes no content, and its result is a file of zero
// bytes.
bool WriteSrvSelSer(QByteArray* out, QString*)
{
    out->clear();
    return true;
}

// Checks the links that a single writer can't see, taking the series and entry counts of SerApply
// as the reference for the other three. It reads the header counts, not the lists; WriteSerApply
// is what ties those two together.
bool CheckCatalogueCounts(const SerApplyContent& serApply, const SelSerContent& selSer,
                          const CtrlWayContent& ctrlWay, const DrvPtrnContent& drvPtrn,
                          QString* error)
{
    const int ni = serApply.Header.InvSerCount;
    const int ns = serApply.Header.SrvSerCount;
    // Without named entries each inverter series counts as one entry, matching CheckEntries, which
    // accepts an empty list. With 4 series, 0 entries call for 4 model columns, while 6 entries
    // call for 6.
    const int k = serApply.Header.InvEntryCount > 0 ? serApply.Header.InvEntryCount : ni;
    if (selSer.EntryColumns != k)
        return Fail(error, QStringLiteral("%1: %2 entry columns, %3 has %4 inverter entries")
                               .arg(Name(SelSerFileName)).arg(selSer.EntryColumns)
                               .arg(Name(SerApplyFileName)).arg(k));
    // The method flags go by series, not by entry, so this compares with ni even where entries are
    // named.
    if (ctrlWay.InvSeriesCount != ni)
        return Fail(error, QStringLiteral("%1: %2 inverter series, %3 has %4")
                               .arg(Name(CtrlWayFileName)).arg(ctrlWay.InvSeriesCount)
                               .arg(Name(SerApplyFileName)).arg(ni));
    if (drvPtrn.Blocks.size() != size_t(ni + ns))
        return Fail(error, QStringLiteral("%1: %2 blocks, %3 has %4 series (one block each)")
                               .arg(Name(DrvPtrnFileName)).arg(drvPtrn.Blocks.size())
                               .arg(Name(SerApplyFileName)).arg(ni + ns));
    return true;
}

// QSaveFile writes to a temporary file and puts it in place of the target only on commit, so a
// failure leaves an existing file at that path as it was. It does not create folders; the target's
// folder must exist.
bool WriteFileBytes(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Fail(error, QStringLiteral("%1: can't be written (%2)").arg(path, file.errorString()));
    if (file.write(bytes) != bytes.size()) {
        // The reason is read before cancelling, so that the message reports the failed write
        // itself.
        const QString why = file.errorString();
        file.cancelWriting();
        return Fail(error, QStringLiteral("%1: can't be written (%2)").arg(path, why));
    }
    // Errors can still surface here, when buffered data is flushed and the file renamed, so
    // success is reported only after commit.
    if (!file.commit())
        return Fail(error, QStringLiteral("%1: can't be written (%2)").arg(path, file.errorString()));
    return true;
}
