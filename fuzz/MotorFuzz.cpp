// The motor catalogues, one target each (DRAVIX_FUZZ_FILE picks the file): MotSer.ldd,
// OtherCap.ldd and SrvMtSr.ldd. Every whole record is read and a partial one at the end is
// not; a record read by number or from the image is the one read with the whole file (for
// MotSer.ldd field for field: both are the stored bytes again); a search finds only a
// record that meets it.
#include "FuzzSupport.h"

#include <algorithm>

#include "sizing/CatalogMotor.h"
#include "writer/CatalogWriter.h"

namespace {

bool SameServo(const ServoMotorRec& a, const ServoMotorRec& b)
{
    if (!(a.MotorSer == b.MotorSer && a.ModelName == b.ModelName && a.ResModel == b.ResModel
          && a.RegenMethod == b.RegenMethod && a.AmpList == b.AmpList))
        return false;
    for (size_t i = 0; i < a.MotorData.size(); ++i)
        if (fuzz::Bits(a.MotorData[i]) != fuzz::Bits(b.MotorData[i]))
            return false;
    return fuzz::Bits(a.RegenLimit[0]) == fuzz::Bits(b.RegenLimit[0])
        && fuzz::Bits(a.RegenLimit[1]) == fuzz::Bits(b.RegenLimit[1]);
}

// The bytes one record is stored as.
QByteArray MotSerBytes(const MotorSeriesRec& rec)
{
    QByteArray bytes;
    QString error;
    FUZZ_CHECK(WriteMotSer({rec}, &bytes, &error));
    return bytes;
}

void MotSer(const uint8_t* data, size_t size)
{
    std::vector<MotorSeriesRec> all;
    FUZZ_CHECK(ReadMotorSeriesFile(&all));
    FUZZ_CHECK(all.size() == size / MotorSeriesRecLen);
    const QByteArray image(reinterpret_cast<const char*>(data), qsizetype(size));
    for (size_t i = 0; i < all.size(); ++i) {
        const qint64 start = qint64(i) * MotorSeriesRecLen;
        FUZZ_CHECK(all[i].Supply == fuzz::Int16At(data, size, start));
        FUZZ_CHECK(all[i].MotorSer.Bytes() == fuzz::BytesAt(data, size, start + 2, 50));
        FUZZ_CHECK(all[i].InvSer[29].Bytes() == fuzz::BytesAt(data, size, start + MotorSeriesRecLen - 50, 50));
        // The record read alone is the record of the whole file, field for field, and both
        // are the stored bytes.
        MotorSeriesRec at;
        FUZZ_CHECK(MotorSeriesRecAt(image, qint64(i) + 1, &at));
        const QByteArray stored = image.mid(start, MotorSeriesRecLen);
        FUZZ_CHECK(MotSerBytes(at) == stored && MotSerBytes(all[i]) == stored);
        for (int16_t poles : {int16_t(2), int16_t(4), int16_t(6), int16_t(8)}) {
            const PoleDataRec& p = all[i].PoleData[size_t(PoleDataIndex(poles))];
            (void)RatedTorqueAt(p, 1);
            (void)IsNoMotorModel(p.ModelName);
            (void)IsReportsModel(p.ModelName);
        }
        (void)ListsInvSeries(all[i], all[i].InvSer[0].Text());
    }
    MotorSeriesRec past;
    FUZZ_CHECK(!MotorSeriesRecAt(image, qint64(all.size()) + 1, &past) && !MotorSeriesRecAt(image, 0, &past));

    // A search for the first record's own values finds a record with that supply and capacity.
    if (!all.empty()) {
        const MotorSeriesRec& first = all.front();
        MotorSeriesRec found;
        if (ReadMotorRecord(first.Supply, first.MotorSer.Text(), first.Capacity, &found)) {
            FUZZ_CHECK(found.Supply == first.Supply && found.Capacity == first.Capacity);
        } else {
            FUZZ_CHECK(found.MotorSer.IsNeverAssigned());
        }
    }
}

void OtherCap(const uint8_t* data, size_t size)
{
    std::vector<OtherCapRec> all;
    FUZZ_CHECK(ReadOtherCapFile(&all));
    FUZZ_CHECK(all.size() == size / OtherCapRecLen);
    for (size_t i = 0; i < all.size(); ++i) {
        const qint64 start = qint64(i) * OtherCapRecLen;
        FUZZ_CHECK(fuzz::Bits(all[i].Capacity) == fuzz::BitsAt(data, size, start));
        FUZZ_CHECK(all[i].SupplyFlag[0] == data[start + 4] && all[i].SupplyFlag[1] == data[start + 5]);
    }
}

void SrvMtSr(const uint8_t* data, size_t size)
{
    std::vector<ServoMotorRec> all;
    FUZZ_CHECK(ReadServoMotorFile(&all));
    const qint64 n = qint64(size / ServoMotorRecLen);
    FUZZ_CHECK(qint64(all.size()) == n);
    for (qint64 r = 0; r <= std::min<qint64>(n + 1, 40); ++r) {
        ServoMotorRec rec;
        const bool read = ReadServoMotorRec(int(r), &rec);
        FUZZ_CHECK(read == (r >= 1 && r <= n));
        if (!read) {
            FUZZ_CHECK(rec.MotorSer.IsNeverAssigned());
            continue;
        }
        FUZZ_CHECK(SameServo(rec, all[size_t(r - 1)]));
        FUZZ_CHECK(rec.AmpList[59].Bytes() == fuzz::BytesAt(data, size, r * ServoMotorRecLen - 80, 80));
        const QString id = rec.AmpList[0].Text();
        const int k = FindAmpPair(rec, id);
        FUZZ_CHECK(k >= -1 && k < AmpPairCount);
        const int exact = FindAmpPairExact(rec, id);
        FUZZ_CHECK(exact >= -1 && exact < AmpPairCount);
        if (exact >= 0)
            FUZZ_CHECK(k >= 0 && k <= exact);
        for (int j = -1; j <= AmpPairCount; ++j)
            (void)AmpPairModel(rec, j);
    }
    // A range reads the records from its first up to its last or the end of the file.
    const std::pair<int, int> ranges[] = {{0, 0}, {0, 5}, {1, 1}, {1, int(n)}, {2, int(n) + 3}, {int(n), int(n) + 1},
                                          {int(n) + 1, int(n) + 2}, {3, 2}, {-1, 2}};
    for (const auto& [first, last] : ranges) {
        std::vector<ServoMotorRec> range;
        const bool read = ReadServoMotorRange(first, last, &range);
        FUZZ_CHECK(read == (first >= 0 && last >= 0));
        const qint64 expected = first >= 1 ? std::max<qint64>(0, std::min<qint64>(last, n) - first + 1) : 0;
        FUZZ_CHECK(qint64(range.size()) == expected);
        for (size_t i = 0; i < range.size(); ++i)
            FUZZ_CHECK(SameServo(range[i], all[size_t(first - 1) + i]));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Init(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::PutFile(DRAVIX_FUZZ_FILE, data, size);
    fuzz::AllocationWatch watch;
    const QByteArray file = QByteArray(DRAVIX_FUZZ_FILE);
    if (file == MotSerFileName)
        MotSer(data, size);
    else if (file == OtherCapFileName)
        OtherCap(data, size);
    else
        SrvMtSr(data, size);
    FUZZ_CHECK_ALLOCATIONS(watch, size);
    return 0;
}
