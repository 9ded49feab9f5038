/*
 * Looks up motor, brake and capacity records for the selection and keeps what it has read, so
 * repeated searches do not go back to the files. Image holds whole files; the motor, servo and
 * brake searches scan those bytes, test the key fields in place and decode only records that
 * match. Motor and servo results are kept per search key, while the brake search refills one
 * shared list on each call. Failed reads are remembered as well, so a file that could not be read
 * stays unavailable for the life of the object.
 */
#include "sizing/SelectionCatalog.h"

#include "common/CodePage.h"
#include "sizing/CatalogFiles.h"

#include <QtEndian>

#include <cstring>

namespace {

// Where the key fields of the searches lie in their records (the layouts of the readers).
constexpr int MotorSupplyAt = 0;    // MotorSeriesRec.Supply, Integer
// These offsets are applied to raw bytes before a record is decoded. If one disagrees with the
// record layout, matching records are silently passed over.
constexpr int MotorSerAt = 2;       // MotorSeriesRec.MotorSer, 50 bytes
constexpr int MotorSerLen = 50;
constexpr int ServoSerAt = 0;       // ServoMotorRec.MotorSer, 64 bytes
constexpr int ServoSerLen = 64;
constexpr int BrakeSupplyAt = 0;    // BrakeTorqueRec.SupplyCode, Integer
constexpr int BrakeCapacityAt = 102; // BrakeTorqueRec.Capacity, Single

int16_t Int16At(const char* p)
{
    return qFromLittleEndian<qint16>(p);
}

float SingleAt(const char* p)
{
    // The bytes are assembled as an integer first and then copied bit for bit, so the result
    // depends neither on the host's byte order nor on the alignment of p.
    const quint32 u = qFromLittleEndian<quint32>(p);
    float f;
    std::memcpy(&f, &u, sizeof f);
    return f;
}

// A text field of a record as the readers take it: cut before the first zero byte and
// trimmed of blanks, compared with the wanted trimmed text, ASCII letters case-folded.
bool FieldEquals(const char* p, int n, const QByteArray& wanted)
{
    // A text that fills the whole field has no zero byte, so the field length is the limit.
    const char* end = static_cast<const char*>(std::memchr(p, 0, size_t(n)));
    int len = end ? int(end - p) : n;
    int from = 0;
    while (from < len && p[from] == ' ')
        ++from;
    while (len > from && p[len - 1] == ' ')
        --len;
    // fromRawData wraps the record's bytes without copying them, which keeps the scan cheap. The
    // view must not outlive this call.
    return AnsiEqualsIgnoreCase(QByteArray::fromRawData(p + from, len - from), wanted);
}

// Brings the searched text into the form of the file's fields, encoded and trimmed, so that
// FieldEquals can compare bytes. The result also serves as cache key.
QByteArray Wanted(const QString& text)
{
    return TrimAnsiBytes(EncodeAnsi(text));
}

} // namespace

const QByteArray* SelectionCatalog::Image(const char* fileName)
{
    const QString name = QString::fromLatin1(fileName);
    auto it = images_.find(name);
    if (it == images_.end()) {
        QByteArray bytes;
        std::optional<QByteArray> held;
        if (ReadCatalogFile(name, &bytes))
            held = std::move(bytes);
        // An empty optional is stored too; it is what marks a failed read as already tried.
        it = images_.emplace(name, std::move(held)).first;
    }
    return it->second ? &*it->second : nullptr;
}

const std::vector<MotorSeriesRec>* SelectionCatalog::MotorSeries(int16_t supply, const QString& motorSeries)
{
    const QByteArray* image = Image(MotSerFileName);
    if (!image)
        return nullptr;
    const QByteArray wanted = Wanted(motorSeries);
    const auto key = std::make_pair(supply, wanted);
    auto it = motors_.find(key);
    if (it == motors_.end()) {
        std::vector<MotorSeriesRec> records;
        // Integer division leaves out an incomplete record at the end of the file.
        const qint64 n = image->size() / MotorSeriesRecLen;
        // Record numbers start at 1, as the record readers expect, hence the r - 1 in the byte
        // offset.
        for (qint64 r = 1; r <= n; ++r) {
            const char* p = image->constData() + (r - 1) * MotorSeriesRecLen;
            if (Int16At(p + MotorSupplyAt) != supply || !FieldEquals(p + MotorSerAt, MotorSerLen, wanted))
                continue;
            MotorSeriesRec m;
            if (MotorSeriesRecAt(*image, r, &m))
                records.push_back(std::move(m));
        }
        // A search without a match is kept as an empty list. The caller gets null only when the
        // file could not be read.
        it = motors_.emplace(key, std::move(records)).first;
    }
    return &it->second;
}

const MotorSeriesRec* SelectionCatalog::ReadMotorRecord(int16_t supply, const QString& motorSeries,
                                                        float capacity)
{
    const std::vector<MotorSeriesRec>* records = MotorSeries(supply, motorSeries);
    return records ? FindMotorRecord(*records, supply, motorSeries, capacity) : nullptr;
}

const std::vector<OtherCapRec>* SelectionCatalog::OtherCaps()
{
    if (!otherCapsRead_) {
        // Set before the read, so a failure is not retried; otherCaps_ alone could not tell "not
        // read yet" from "read failed".
        otherCapsRead_ = true;
        std::vector<OtherCapRec> records;
        if (ReadOtherCapFile(&records))
            otherCaps_ = std::move(records);
    }
    return otherCaps_ ? &*otherCaps_ : nullptr;
}

const BrakeTorqueRec* SelectionCatalog::FindBrakeLimits(int16_t supplyCode, const QString& invSeries,
                                                        const QString& entry, float capacity, bool* readable)
{
    const QByteArray* image = Image(ResTorquFileName);
    *readable = image != nullptr;
    if (!image)
        return nullptr;
    // The records of this supply and capacity, in file order; the names decide among them.
    std::vector<BrakeTorqueRec>& candidates = brakeMatches_;
    // The list is a member, so the records outlive this call, but only until the next one clears
    // it. Use or copy a returned record before searching again.
    candidates.clear();
    const qint64 n = image->size() / BrakeTorqueRecLen;
    for (qint64 r = 1; r <= n; ++r) {
        const char* p = image->constData() + (r - 1) * BrakeTorqueRecLen;
        // The capacity must match the stored Single exactly; there is no tolerance or nearest
        // match.
        if (Int16At(p + BrakeSupplyAt) != supplyCode || SingleAt(p + BrakeCapacityAt) != capacity)
            continue;
        BrakeTorqueRec b;
        if (BrakeTorqueRecAt(*image, r, &b))
            candidates.push_back(std::move(b));
    }
    return FindBrakeTorqueIn(candidates, supplyCode, invSeries, entry, capacity);
}

const std::vector<ServoMotorRec>* SelectionCatalog::ServoRange(int first, int last, const QString& ms)
{
    // A negative bound is refused with null before the file is touched. A first of 0 passes this
    // test but stops the loop below at once, giving an empty list.
    if (first < 0 || last < 0)
        return nullptr;
    const QByteArray* image = Image(SrvMtSrFileName);
    if (!image)
        return nullptr;
    const QByteArray wanted = Wanted(ms);
    const auto key = std::make_tuple(first, last, wanted);
    auto it = servos_.find(key);
    if (it == servos_.end()) {
        std::vector<ServoMotorRec> records;
        const qint64 n = image->size() / ServoMotorRecLen;
        // Both ends of the range are included, and a last beyond the file stops at its final
        // record: 5 to 20 in a file of 12 records scans 5 to 12.
        for (qint64 r = first; first > 0 && r <= last && r <= n; ++r) {
            const char* p = image->constData() + (r - 1) * ServoMotorRecLen;
            if (!FieldEquals(p + ServoSerAt, ServoSerLen, wanted))
                continue;
            ServoMotorRec m;
            if (ServoMotorRecAt(*image, r, &m))
                records.push_back(std::move(m));
        }
        it = servos_.emplace(key, std::move(records)).first;
    }
    return &it->second;
}

bool SelectionCatalog::ReadCapStepRec(int16_t series, CapStepRec* out)
{
    auto it = capSteps_.find(series);
    if (it == capSteps_.end()) {
        CapStepRec rec;
        std::optional<CapStepRec> held;
        // The leading :: selects the free function that reads the file. Without it the name would
        // find this method and call itself.
        if (::ReadCapStepRec(series, &rec))
            held = rec;
        it = capSteps_.emplace(series, held).first;
    }
    // On failure the caller's record is left as it was, so the return value must be checked before
    // using it.
    if (!it->second)
        return false;
    *out = *it->second;
    return true;
}

bool SelectionCatalog::ReadTorqueRatio(int16_t series, float* ratio)
{
    auto it = torqueRatios_.find(series);
    if (it == torqueRatios_.end()) {
        float r = 0;
        std::optional<float> held;
        if (::ReadTorqueRatio(series, &r))
            held = r;
        it = torqueRatios_.emplace(series, held).first;
    }
    // As with the capacity steps, a failed read is remembered per series and leaves the caller's
    // ratio unchanged.
    if (!it->second)
        return false;
    *ratio = *it->second;
    return true;
}

// Passes straight through to the file reader; nothing is kept here.
bool SelectionCatalog::ReadInvModelRec(int recLen, int recNo, InvModelRec* out)
{
    // At most one row per run: the candidate that reaches the inverter model.
    return ::ReadInvModelRec(recLen, recNo, out);
}
