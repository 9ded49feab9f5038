/*
 * Loads the motor and servo motor records and searches them. Whole files go through ReadWholeFile,
 * which cuts the image into fixed-length records and hands each to a parse function; single
 * records go through the same parsers. The searches compare trimmed ANSI bytes and return the
 * first hit in file order. The file image and record list are read anew on each call, so a caller
 * with many lookups should load once and use the functions that take an image or a vector.
 */
#include "sizing/CatalogMotor.h"

#include "common/BinaryRecord.h"
#include "common/TextProcs.h"
#include "sizing/AmplifierId.h"

namespace {

void ParsePoleData(RecordReader& rd, PoleDataRec* p)
{
    // The four numbers and the 50-byte name make up the 66 bytes of one pole element;
    // ParseMotorSeries calls this four times in a row on the same reader.
    p->MotorJ = rd.GetSingle();
    p->TorqueAt50 = rd.GetSingle();
    p->TorqueAt60 = rd.GetSingle();
    p->Spare1 = rd.GetSingle();
    rd.Get(p->ModelName);
}

MotorSeriesRec ParseMotorSeries(const QByteArray& rec)
{
    RecordReader rd(rec);
    MotorSeriesRec m;
    // Field order is file order: 2 + 50 + 4 + 4 x 66 + 30 x 50 = 1820 bytes. A field added or
    // moved here shifts all that follow.
    m.Supply = rd.GetInt16();
    rd.Get(m.MotorSer);
    m.Capacity = rd.GetSingle();
    for (auto& p : m.PoleData)
        ParsePoleData(rd, &p);
    rd.Get(m.InvSer);
    return m;
}

ServoMotorRec ParseServoMotor(const QByteArray& rec)
{
    RecordReader rd(rec);
    ServoMotorRec m;
    // The fields add up to 64 + 64 + 60 + 50 + 8 + 2 + 60 x 80 = 5048 bytes, the record length.
    rd.Get(m.MotorSer);
    rd.Get(m.ModelName);
    rd.Get(m.MotorData);
    rd.Get(m.ResModel);
    rd.Get(m.RegenLimit);
    m.RegenMethod = rd.GetInt16();
    rd.Get(m.AmpList);
    return m;
}

// Every whole record of the file, parsed; a partial record at the end is not read.
template <typename Rec, typename Parse>
bool ReadWholeFile(const char* fileName, int recLen, Parse parse, std::vector<Rec>* out)
{
    out->clear();
    QByteArray bytes;
    if (!ReadCatalogFile(QString::fromLatin1(fileName), &bytes))
        return false;
    // Integer division drops a partial record: 4000 bytes at 1820 each give 2 records, and the
    // last 360 bytes are ignored.
    const qint64 n = bytes.size() / recLen;
    out->reserve(size_t(n));
    for (qint64 r = 1; r <= n; ++r)
        out->push_back(parse(bytes.mid((r - 1) * recLen, recLen)));
    return true;
}

int FindPair(const ServoMotorRec& rec, const QByteArray& id, bool ignoreCase)
{
    for (int k = 0; k < AmpPairCount; ++k) {
        // Identifiers stand at the even elements, their models at the odd ones. The empty-name
        // test comes before the comparison, so an empty id finds no pair.
        const QByteArray ident = rec.AmpList[size_t(2 * k)].TrimmedBytes();
        if (ident.isEmpty())
            return -1;
        if (ignoreCase ? AnsiEqualsIgnoreCase(ident, id) : ident == id)
            return k;
    }
    return -1;
}

} // namespace

int PoleDataIndex(int16_t poles)
{
    switch (poles) {
    case 2:
    case 4:
    case 6:
    case 8:
        // 6 poles give 6 / 2 - 1 = 2, the third element of PoleData.
        return poles / 2 - 1;
    default:
        return -1;
    }
}

float RatedTorqueAt(const PoleDataRec& p, int16_t supplyFreq)
{
    // Any supplyFreq other than 1 counts as 50 Hz.
    return supplyFreq == 1 ? p.TorqueAt60 : p.TorqueAt50;
}

bool IsNoMotorModel(const FixedText<50>& modelName)
{
    // An empty name is not "-", so it returns false here.
    return modelName.TrimmedBytes() == "-";
}

bool IsReportsModel(const FixedText<50>& modelName)
{
    return AnsiEqualsIgnoreCase(modelName.TrimmedBytes(), "reports");
}

bool ListsInvSeries(const MotorSeriesRec& rec, const QString& invSeries)
{
    const QByteArray wanted = TrimAnsiBytes(EncodeAnsi(invSeries));
    for (const auto& name : rec.InvSer) {
        const QByteArray n = name.TrimmedBytes();
        // Names behind a gap in the list are not seen, and an empty invSeries matches nothing.
        if (n.isEmpty())
            return false;
        if (AnsiEqualsIgnoreCase(n, wanted))
            return true;
    }
    return false;
}

bool ReadMotorSeriesFile(std::vector<MotorSeriesRec>* out)
{
    return ReadWholeFile(MotSerFileName, MotorSeriesRecLen, ParseMotorSeries, out);
}

bool ReadMotorRecord(int16_t supply, const QString& motorSeries, float capacity,
                     MotorSeriesRec* out)
{
    *out = MotorSeriesRec();
    std::vector<MotorSeriesRec> all;
    if (!ReadMotorSeriesFile(&all))
        return false;
    // m points into the local vector, so the record is copied to *out before the function returns.
    const MotorSeriesRec* m = FindMotorRecord(all, supply, motorSeries, capacity);
    if (!m)
        return false;
    *out = *m;
    return true;
}

bool MotorSeriesRecAt(const QByteArray& image, qint64 r, MotorSeriesRec* out)
{
    // Unlike ReadMotorRecord, this leaves *out as it was when the record can't be read.
    QByteArray rec;
    if (!RecordFromBytes(image, r, MotorSeriesRecLen, &rec))
        return false;
    *out = ParseMotorSeries(rec);
    return true;
}

const MotorSeriesRec* FindMotorRecord(const std::vector<MotorSeriesRec>& records, int16_t supply,
                                      const QString& motorSeries, float capacity)
{
    const QByteArray wanted = TrimAnsiBytes(EncodeAnsi(motorSeries));
    for (const auto& m : records) {
        // The capacity is compared as an exact float, so pass a value taken from the catalogue
        // rather than a computed or rounded one. The result points into records and becomes
        // invalid when that vector is changed or destroyed.
        if (m.Supply == supply && m.Capacity == capacity
            && AnsiEqualsIgnoreCase(m.MotorSer.TrimmedBytes(), wanted))
            return &m;
    }
    return nullptr;
}

bool ReadOtherCapFile(std::vector<OtherCapRec>* out)
{
    auto parse = [](const QByteArray& rec) {
        RecordReader rd(rec);
        OtherCapRec o;
        // A 4-byte capacity and two flag bytes make the 6 bytes of a record.
        o.Capacity = rd.GetSingle();
        rd.Get(o.SupplyFlag);
        return o;
    };
    return ReadWholeFile(OtherCapFileName, OtherCapRecLen, parse, out);
}

QString AmplifierId(const QString& driveSeries, const QString& driveSeriesOption)
{
    return MakeAmplifierId(driveSeries, driveSeriesOption);
}

int FindAmpPair(const ServoMotorRec& rec, const QString& id)
{
    return FindPair(rec, TrimAnsiBytes(EncodeAnsi(id)), true);
}

int FindAmpPairExact(const ServoMotorRec& rec, const QString& id)
{
    return FindPair(rec, TrimAnsiBytes(EncodeAnsi(id)), false);
}

QString AmpPairModel(const ServoMotorRec& rec, int k)
{
    if (k < 0 || k >= AmpPairCount)
        return QString();
    // Pair 4 has its identifier in element 8 and its model in element 9.
    return rec.AmpList[size_t(2 * k + 1)].Text();
}

bool ReadServoMotorFile(std::vector<ServoMotorRec>* out)
{
    return ReadWholeFile(SrvMtSrFileName, ServoMotorRecLen, ParseServoMotor, out);
}

bool ReadServoMotorRec(int r, ServoMotorRec* out)
{
    *out = ServoMotorRec();
    QByteArray rec;
    if (!ReadFileRecord(CatalogPath(QString::fromLatin1(SrvMtSrFileName)), r,
                        ServoMotorRecLen, &rec))
        return false;
    *out = ParseServoMotor(rec);
    return true;
}

bool ReadServoMotorRange(int first, int last, std::vector<ServoMotorRec>* out)
{
    out->clear();
    if (first < 0 || last < 0)
        return false;
    QByteArray bytes;
    if (!ReadCatalogFile(QString::fromLatin1(SrvMtSrFileName), &bytes))
        return false;
    // Tested after the file is read, so a missing file still returns false even for an empty
    // range.
    if (first == 0)
        return true; // no record holds the identifier: the range reads nothing
    // The 64-bit counter can pass a last equal to the largest int without overflowing. When first
    // is above last, the loop does not run and the result is an empty success.
    for (qint64 r = first; r <= last; ++r) {
        QByteArray rec;
        // Stopping at the first record outside the file keeps *out without gaps: element i is
        // record first + i.
        if (!RecordFromBytes(bytes, r, ServoMotorRecLen, &rec))
            break;
        out->push_back(ParseServoMotor(rec));
    }
    return true;
}

bool ServoMotorRecAt(const QByteArray& image, qint64 r, ServoMotorRec* out)
{
    QByteArray rec;
    if (!RecordFromBytes(image, r, ServoMotorRecLen, &rec))
        return false;
    *out = ParseServoMotor(rec);
    return true;
}
