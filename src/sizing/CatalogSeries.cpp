/*
 * Reads the drive series catalogue SerApply.ldd and the inverter model catalogue SelSer.ldd.
 * Neither has fixed positions throughout: the counts in each header decide where later records
 * stand, so the header must be read before a record number can be worked out. For SerApply.ldd,
 * ReadSerApply delivers the image and its parsed header together, and the series functions cut
 * their records from that image. For SelSer.ldd the caller chains the steps: ReadCapGroupHeader,
 * then SelSerRecLength and CalcSelSerFirstRec, then InvModelRecNo or ReadInvModelRows.
 */
#include "sizing/CatalogSeries.h"

#include "common/BinaryRecord.h"
#include "job/Constructions.h"

#include <algorithm>

namespace {

// Parses the header out of the file image; false when a count is negative or the header
// does not lie wholly inside the image.
bool ParseSeriesHeader(const QByteArray& bytes, SeriesHeaderRec* out)
{
    *out = SeriesHeaderRec();
    // Parsed into a local header, so that *out stays at its defaults on any failure.
    RecordReader rd(bytes);
    SeriesHeaderRec h;
    h.InvSerCount = rd.GetInt16();
    h.SrvSerCount = rd.GetInt16();
    if (rd.Short() || h.InvSerCount < 0 || h.SrvSerCount < 0)
        return false;
    // The entry counts stand after the series names; check the names fit before reading.
    const qint64 namesEnd = 4 + 50 * qint64(h.InvSerCount + h.SrvSerCount);
    // The two entry counts take 4 bytes after the names. With 3 inverter and 2 servo series the
    // names end at 4 + 50 x 5 = 254, so the file needs at least 258 bytes.
    if (namesEnd + 4 > bytes.size())
        return false;
    // A second reader looks ahead at the entry counts, while rd stays at the first series name.
    // This lets the full header length be checked before any list is sized from counts in the
    // file.
    RecordReader counts(bytes, int(namesEnd));
    const int16_t ki = counts.GetInt16();
    const int16_t ks = counts.GetInt16();
    if (ki < 0 || ks < 0)
        return false;
    if (SeriesHeaderLength(h.InvSerCount, h.SrvSerCount, ki, ks) > bytes.size())
        return false;

    h.InvSerName.resize(h.InvSerCount);
    for (auto& n : h.InvSerName)
        rd.Get(n);
    h.SrvSerName.resize(h.SrvSerCount);
    for (auto& n : h.SrvSerName)
        rd.Get(n);
    // Read again, now through rd, to store the counts and to move rd on to the entry names.
    h.InvEntryCount = rd.GetInt16();
    h.SrvEntryCount = rd.GetInt16();
    h.InvEntryName.resize(ki);
    for (auto& n : h.InvEntryName)
        rd.Get(n);
    // All names of a drive kind come first, then all its series numbers; the two lists run in
    // parallel by index.
    h.InvEntrySer.resize(ki);
    for (auto& s : h.InvEntrySer)
        rd.Get(s);
    h.SrvEntryName.resize(ks);
    for (auto& n : h.SrvEntryName)
        rd.Get(n);
    h.SrvEntrySer.resize(ks);
    for (auto& s : h.SrvEntrySer)
        rd.Get(s);
    if (rd.Short())
        return false;
    *out = std::move(h);
    return true;
}

bool ReadSerApply(QByteArray* bytes, SeriesHeaderRec* header)
{
    // The header is parsed only after a successful read, as && stops at the first failure.
    return ReadCatalogFile(QString::fromLatin1(SerApplyFileName), bytes)
        && ParseSeriesHeader(*bytes, header);
}

// One small record of SerApply.ldd by its series number, checked against the count.
bool ReadSeriesRecord(int16_t series, bool inverter, int firstRec, int length, QByteArray* rec)
{
    rec->clear();
    QByteArray bytes;
    SeriesHeaderRec h;
    if (!ReadSerApply(&bytes, &h))
        return false;
    const int count = inverter ? h.InvSerCount : h.SrvSerCount;
    // The tables are indexed by series number alone, so a number past the count would fetch bytes
    // that belong to something else.
    if (series < 0 || series >= count)
        return false;
    // Series 0 is record firstRec, counted in records of this length, so firstRec and length must
    // belong to the same table.
    return RecordFromBytes(bytes, firstRec + series, length, rec);
}

} // namespace

int SeriesHeaderLength(int ni, int ns, int ki, int ks)
{
    // 8 bytes for the four counts, 50 per series name, and 52 per entry: a 50-byte name and a
    // 2-byte series number. With 2 + 1 series and 1 entry this gives 8 + 150 + 52 = 210.
    return 8 + 50 * (ni + ns) + 52 * (ki + ks);
}

int SeriesMachineBase(int ni, int ns, int ki, int ks)
{
    // Series and entries alike count 52 bytes here, so the base can't be derived from
    // SeriesHeaderLength. With 2 + 1 series and 1 entry it is (52 x 4 + 8) / 12 = 18.
    return int(RoundRecordNumber((52.0 * (double(ni) + ns + ki + ks) + 8.0) / 12.0));
}

int SeriesMachineBase(const SeriesHeaderRec& h)
{
    return SeriesMachineBase(h.InvSerCount, h.SrvSerCount, h.InvEntryCount, h.SrvEntryCount);
}

int SeriesMachineRecNo(const SeriesHeaderRec& h, int16_t driveKind, int s)
{
    const int b = SeriesMachineBase(h);
    // The servo records follow the inverter records: with base 18 and 2 inverter series, servo
    // series 0 is record 20. s is not checked here; callers keep it below the series count of
    // their drive kind.
    return driveKind == DriveServo ? b + h.InvSerCount + s : b + s;
}

bool ReadSeriesHeader(SeriesHeaderRec* out)
{
    QByteArray bytes;
    return ReadSerApply(&bytes, out);
}

bool ReadSeriesCatalogue(int16_t driveKind, int16_t machineType, SeriesCatalogue* out)
{
    *out = SeriesCatalogue();
    if (!IsDriveKind(driveKind))
        return false;
    QByteArray bytes;
    SeriesHeaderRec h;
    if (!ReadSerApply(&bytes, &h))
        return false;

    const bool inverter = driveKind == DriveInverter;
    // Filled locally and moved to *out at the end, so a failure leaves an empty catalogue.
    SeriesCatalogue c;
    c.InvSeriesCount = h.InvSerCount;
    c.SeriesCount = inverter ? h.InvSerCount : h.SrvSerCount;
    for (const auto& n : inverter ? h.InvSerName : h.SrvSerName)
        c.SeriesNames << n.Text();

    const auto& entryNames = inverter ? h.InvEntryName : h.SrvEntryName;
    const auto& entrySer = inverter ? h.InvEntrySer : h.SrvEntrySer;
    // With entries in the file, each brings its own series number. Without them, every series
    // becomes one entry with an empty name, so callers can go through the entries in both cases.
    if (!entryNames.empty()) {
        c.EntryCount = int16_t(entryNames.size());
        for (size_t k = 0; k < entryNames.size(); ++k) {
            // A series number outside the list would index no series, so the whole catalogue is
            // refused.
            if (entrySer[k] < 0 || entrySer[k] >= c.SeriesCount)
                return false;
            c.EntryNames << entryNames[k].Text();
            // The second element is the "serves this construction" flag, set in the loop over the
            // series below.
            c.EntrySeries.push_back({entrySer[k], 0});
        }
    } else {
        c.EntryCount = c.SeriesCount;
        for (int16_t k = 0; k < c.SeriesCount; ++k) {
            c.EntryNames << QString();
            c.EntrySeries.push_back({k, 0});
        }
    }

    for (int s = 0; s < c.SeriesCount; ++s) {
        QByteArray rec;
        if (!RecordFromBytes(bytes, SeriesMachineRecNo(h, driveKind, s), SeriesMachineRecLen,
                             &rec))
            return false;
        // The record holds one byte per construction, and only the value 1 counts as served. A
        // machineType outside the record gives 0 for every entry instead of an error.
        const bool serves = machineType >= 0 && machineType < SeriesMachineRecLen
            && uint8_t(rec[machineType]) == 1;
        // Several entries may belong to one series, and all of them get its flag.
        for (auto& e : c.EntrySeries)
            if (e[0] == s)
                e[1] = serves ? 1 : 0;
    }
    *out = std::move(c);
    return true;
}

bool ReadSeriesMachineRec(int16_t driveKind, int16_t seriesIndex, SeriesMachineRec* out)
{
    *out = SeriesMachineRec();
    if (!IsDriveKind(driveKind))
        return false;
    QByteArray bytes;
    SeriesHeaderRec h;
    if (!ReadSerApply(&bytes, &h))
        return false;
    const int count = driveKind == DriveInverter ? h.InvSerCount : h.SrvSerCount;
    // Without this test, an inverter index equal to the inverter count would reach the record of
    // servo series 0.
    if (seriesIndex < 0 || seriesIndex >= count)
        return false;
    QByteArray rec;
    if (!RecordFromBytes(bytes, SeriesMachineRecNo(h, driveKind, seriesIndex),
                         SeriesMachineRecLen, &rec))
        return false;
    RecordReader rd(rec);
    rd.Get(out->MachineFlag);
    return true;
}

bool ReadServoBoxRec(int16_t servoSeries, ServoBoxRec* out)
{
    *out = ServoBoxRec();
    QByteArray rec;
    if (!ReadSeriesRecord(servoSeries, false, ServoBoxFirstRec, ServoBoxRecLen, &rec))
        return false;
    RecordReader rd(rec);
    out->CapBoxFlag = rd.GetByte();
    out->ResBoxFlag = rd.GetByte();
    return true;
}

bool ReadCapStepRec(int16_t invSeries, CapStepRec* out)
{
    *out = CapStepRec();
    QByteArray rec;
    if (!ReadSeriesRecord(invSeries, true, CapStepFirstRec, CapStepRecLen, &rec))
        return false;
    RecordReader rd(rec);
    out->StepUp1 = rd.GetByte();
    out->StepDown1 = rd.GetByte();
    out->StepDown2 = rd.GetByte();
    return true;
}

bool ReadTorqueRatioRec(int16_t invSeries, TorqueRatioRec* out)
{
    *out = TorqueRatioRec();
    QByteArray rec;
    if (!ReadSeriesRecord(invSeries, true, TorqueRatioFirstRec, TorqueRatioRecLen, &rec))
        return false;
    RecordReader rd(rec);
    out->TorqueRatio = rd.GetSingle();
    return true;
}

int16_t ReadServoBoxFlags(int16_t servoSeries)
{
    ServoBoxRec r;
    if (!ReadServoBoxRec(servoSeries, &r))
        return 0;
    // Flags of 0 or 1 combine to 0 .. 3: resistor box alone gives 2, both give 3. A failed read
    // also returns 0, so it looks the same as no flag set.
    return int16_t(r.ResBoxFlag * 2 + r.CapBoxFlag);
}

bool ReadTorqueRatio(int16_t seriesIndex, float* ratio)
{
    TorqueRatioRec r;
    const bool ok = ReadTorqueRatioRec(seriesIndex, &r);
    *ratio = r.TorqueRatio;
    return ok;
}

// ---- SelSer.ldd ----

int CapGroupTotalRows(const CapGroupHeaderRec& h)
{
    int n = 0;
    for (int16_t r : h.GroupRows)
        n += r;
    return n;
}

std::vector<float> GroupCapList(const CapGroupHeaderRec& h, int g)
{
    if (g < 0 || g >= SupplyGroupCount)
        return {};
    // The capacities of all groups stand in one list, group after group. With 3 rows in group 0
    // and 5 in group 1, group 1 starts at element 3 and ends at element 7. Negative row counts are
    // taken as 0.
    size_t first = 0;
    for (int i = 0; i < g; ++i)
        first += size_t(std::max<int16_t>(h.GroupRows[i], 0));
    const size_t n = size_t(std::max<int16_t>(h.GroupRows[g], 0));
    // A header whose row counts exceed its list gives an empty result rather than a read past the
    // end.
    if (first + n > h.GroupCap.size())
        return {};
    return std::vector<float>(h.GroupCap.begin() + qsizetype(first),
                              h.GroupCap.begin() + qsizetype(first + n));
}

int SelSerRecLength(int entryCount)
{
    // 4 entries give 4 x 50 + 10 = 210 bytes; ParseInvModelRec reverses this to find the number of
    // names.
    return 50 * entryCount + 10;
}

int CalcSelSerFirstRec(int totalRows, int recLen)
{
    // Guards the division below.
    if (recLen < 1)
        return 0;
    // 14 rows and a record length of 60 give (4 x 14 + 4) / 60 + 2 = 3.
    return int(RoundRecordNumber((4.0 * totalRows + 4.0) / recLen + 2.0));
}

int InvModelRecNo(const CapGroupHeaderRec& h, int firstRec, int g, int j)
{
    if (g < 0 || g >= SupplyGroupCount || j < 0 || j >= h.GroupRows[g])
        return 0;
    // Model rows stand group after group in the order of GroupRows. With firstRec 10 and 3 rows in
    // group 0, row 2 of group 1 is 10 + 2 + 3 = 15.
    int r = firstRec + j;
    for (int i = 0; i < g; ++i)
        r += h.GroupRows[i];
    return r;
}

bool ReadCapGroupHeader(CapGroupHeaderRec* out)
{
    *out = CapGroupHeaderRec();
    QByteArray bytes;
    if (!ReadCatalogFile(QString::fromLatin1(SelSerFileName), &bytes))
        return false;
    RecordReader rd(bytes);
    CapGroupHeaderRec h;
    rd.Get(h.GroupRows);
    if (rd.Short())
        return false;
    // Negative counts are refused before the sum, where they could hide behind larger positive
    // ones.
    for (int16_t r : h.GroupRows)
        if (r < 0)
            return false;
    const int total = CapGroupTotalRows(h);
    // 8 bytes of row counts, then 4 per capacity: 20 rows need 88 bytes. Checked before the list
    // is sized.
    if (8 + 4 * qint64(total) > bytes.size())
        return false;
    h.GroupCap.resize(size_t(total));
    for (float& c : h.GroupCap)
        rd.Get(c);
    *out = std::move(h);
    return true;
}

namespace {

bool ParseInvModelRec(const QByteArray& rec, InvModelRec* out)
{
    RecordReader rd(rec);
    InvModelRec m;
    rd.GetRaw(reinterpret_cast<char*>(m.ArrayHead.data()), int(m.ArrayHead.size()));
    // The number of names comes from the record length alone, so a wrong recLen yields a wrong
    // number of names: 210 bytes give (210 - 10) / 50 = 4.
    m.ModelName.resize(size_t((rec.size() - 10) / 50));
    for (auto& n : m.ModelName)
        rd.Get(n);
    if (rd.Short())
        return false;
    *out = std::move(m);
    return true;
}

} // namespace

bool ReadInvModelRec(int recLen, int recNo, InvModelRec* out)
{
    *out = InvModelRec();
    if (recLen < 10)
        return false;
    QByteArray rec;
    if (!ReadFileRecord(CatalogPath(QString::fromLatin1(SelSerFileName)), recNo, recLen, &rec))
        return false;
    return ParseInvModelRec(rec, out);
}

bool ReadInvModelRows(int recLen, int firstRec, int totalRows, std::vector<InvModelRec>* out)
{
    out->clear();
    if (recLen < 10 || totalRows < 0)
        return false;
    QByteArray bytes;
    if (!ReadCatalogFile(QString::fromLatin1(SelSerFileName), &bytes))
        return false;
    // The last row has to end inside the file. The product is taken in 64 bits, and the test comes
    // before totalRows is used to size the vector.
    if (firstRec < 1 || (qint64(firstRec) - 1 + totalRows) * recLen > bytes.size())
        return false;
    std::vector<InvModelRec> rows(static_cast<size_t>(totalRows));
    // Element j is record firstRec + j, so the row that InvModelRecNo calls r is element r -
    // firstRec.
    for (int j = 0; j < totalRows; ++j) {
        QByteArray rec;
        if (!RecordFromBytes(bytes, qint64(firstRec) + j, recLen, &rec)
            || !ParseInvModelRec(rec, &rows[size_t(j)]))
            return false;
    }
    *out = std::move(rows);
    return true;
}

bool IsModelOffered(const FixedText<50>& modelName)
{
    // Only "-" marks a model as not offered; an empty name returns true.
    return modelName.TrimmedBytes() != "-";
}
