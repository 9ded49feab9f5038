// The series catalogue: the input is SerApply.ldd. The header is accepted exactly when its
// counts are not negative and it lies inside the file, and then holds what is stored; the
// series catalogue of a drive kind only ever names its own series, and a refused one leaves
// nothing behind; a series record is read exactly when its series is one of the header's and
// the record lies inside the file.
#include "FuzzSupport.h"

#include "sizing/CatalogSeries.h"

namespace {

// What a series record reader must answer for series s of `count`, at record first + s.
bool RecordExpected(size_t size, int s, int count, int first, int length)
{
    return s >= 0 && s < count && fuzz::RecordInside(size, qint64(first) + s, length);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Init(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::PutFile(SerApplyFileName, data, size);
    fuzz::AllocationWatch watch;

    const int16_t ni = fuzz::Int16At(data, size, 0);
    const int16_t ns = fuzz::Int16At(data, size, 2);
    const qint64 countsAt = 4 + 50 * (qint64(ni) + ns);
    const int16_t ki = fuzz::Int16At(data, size, countsAt);
    const int16_t ks = fuzz::Int16At(data, size, countsAt + 2);
    const bool headerFits = size >= 4 && ni >= 0 && ns >= 0 && countsAt + 4 <= qint64(size) && ki >= 0 && ks >= 0
        && 8 + 50 * (qint64(ni) + ns) + 52 * (qint64(ki) + ks) <= qint64(size);

    SeriesHeaderRec h;
    const bool headerRead = ReadSeriesHeader(&h);
    FUZZ_CHECK(headerRead == headerFits);
    if (headerRead) {
        FUZZ_CHECK(h.InvSerCount == ni && h.SrvSerCount == ns && h.InvEntryCount == ki && h.SrvEntryCount == ks);
        FUZZ_CHECK(h.InvSerName.size() == size_t(ni) && h.SrvSerName.size() == size_t(ns));
        FUZZ_CHECK(h.InvEntryName.size() == size_t(ki) && h.InvEntrySer.size() == size_t(ki));
        FUZZ_CHECK(h.SrvEntryName.size() == size_t(ks) && h.SrvEntrySer.size() == size_t(ks));
        if (ni > 0)
            FUZZ_CHECK(h.InvSerName[0].Bytes() == fuzz::BytesAt(data, size, 4, 50));
        if (ks > 0)
            FUZZ_CHECK(h.SrvEntrySer.back() == fuzz::Int16At(data, size, SeriesHeaderLength(ni, ns, ki, ks) - 2));
    } else {
        FUZZ_CHECK(h.InvSerCount == 0 && h.SrvSerCount == 0 && h.InvSerName.empty() && h.SrvEntrySer.empty());
    }

    for (int16_t drive = 0; drive <= 3; ++drive) {
        for (int16_t type : {int16_t(-1), int16_t(0), int16_t(4), int16_t(11), int16_t(12)}) {
            SeriesCatalogue c;
            if (!ReadSeriesCatalogue(drive, type, &c)) {
                FUZZ_CHECK(c.SeriesCount == 0 && c.SeriesNames.isEmpty() && c.EntrySeries.empty());
                continue;
            }
            FUZZ_CHECK(headerRead && (drive == 1 || drive == 2));
            FUZZ_CHECK(c.SeriesCount == (drive == 1 ? ni : ns) && c.InvSeriesCount == ni);
            FUZZ_CHECK(c.SeriesNames.size() == c.SeriesCount);
            FUZZ_CHECK(c.EntryNames.size() == c.EntryCount && c.EntrySeries.size() == size_t(c.EntryCount));
            for (const auto& e : c.EntrySeries)
                FUZZ_CHECK(e[0] >= 0 && e[0] < c.SeriesCount && (e[1] == 0 || e[1] == 1));
        }
    }

    const int inv = headerRead ? ni : 0;
    const int srv = headerRead ? ns : 0;
    const int base = headerRead ? SeriesMachineBase(h) : 0;
    for (int s : {-1, 0, 1, inv - 1, inv, srv - 1, srv}) {
        SeriesMachineRec m;
        FUZZ_CHECK(ReadSeriesMachineRec(1, int16_t(s), &m) == RecordExpected(size, s, inv, base, SeriesMachineRecLen));
        FUZZ_CHECK(ReadSeriesMachineRec(2, int16_t(s), &m)
                   == RecordExpected(size, s, srv, base + inv, SeriesMachineRecLen));
        ServoBoxRec box;
        FUZZ_CHECK(ReadServoBoxRec(int16_t(s), &box) == RecordExpected(size, s, srv, ServoBoxFirstRec, ServoBoxRecLen));
        CapStepRec step;
        FUZZ_CHECK(ReadCapStepRec(int16_t(s), &step) == RecordExpected(size, s, inv, CapStepFirstRec, CapStepRecLen));
        float ratio = 0;
        const bool read = ReadTorqueRatio(int16_t(s), &ratio);
        FUZZ_CHECK(read == RecordExpected(size, s, inv, TorqueRatioFirstRec, TorqueRatioRecLen));
        if (read)
            FUZZ_CHECK(fuzz::Bits(ratio) == fuzz::BitsAt(data, size, qint64(TorqueRatioFirstRec + s - 1) * 4));
        const int16_t flags = ReadServoBoxFlags(int16_t(s));
        FUZZ_CHECK(flags >= 0 && flags <= 3 * 255);
    }
    FUZZ_CHECK_ALLOCATIONS(watch, size);
    return 0;
}
