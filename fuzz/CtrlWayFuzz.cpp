// The control method catalogue: the input is CtrlWay.ldd. The header is accepted exactly when
// its names lie inside the file, and then holds them as stored; a method's record is read
// exactly when it lies inside the file, for series counts of the sample and others.
#include "FuzzSupport.h"

#include "sizing/CatalogCtrlWay.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Init(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::PutFile(CtrlWayFileName, data, size);
    fuzz::AllocationWatch watch;

    CtrlWayHeaderRec h;
    const bool headerRead = ReadCtrlWayHeader(&h);
    const int16_t count = fuzz::Int16At(data, size, 0);
    FUZZ_CHECK(headerRead == (size >= 2 && count >= 0 && 2 + 50 * qint64(count) <= qint64(size)));
    if (headerRead) {
        FUZZ_CHECK(h.MethodCount == count && h.MethodName.size() == size_t(count));
        for (int i = 0; i < count; ++i)
            FUZZ_CHECK(h.MethodName[size_t(i)].Bytes() == fuzz::BytesAt(data, size, 2 + 50 * i, 50));
    } else {
        FUZZ_CHECK(h.MethodCount == 0 && h.MethodName.empty());
    }

    // The series count comes from SerApply.ldd: the sample's four, none, one, and more.
    for (int ni : {4, 0, 1, 37}) {
        const int recLen = CtrlWayRecLength(ni);
        const int first = CalcCtrlWayFirstRec(h.MethodCount, ni);
        for (int m = -1; m <= h.MethodCount && m <= 64; ++m) {
            CtrlWayRec rec;
            const bool read = ReadCtrlWayRec(recLen, first, int16_t(m), &rec);
            FUZZ_CHECK(read == (m >= 0 && fuzz::RecordInside(size, qint64(first) + m, recLen)));
            if (!read) {
                FUZZ_CHECK(rec.SeriesFlag.empty());
                continue;
            }
            const qint64 start = (qint64(first) + m - 1) * recLen;
            FUZZ_CHECK(rec.SeriesFlag.size() == size_t(ni));
            const QByteArray flags = fuzz::BytesAt(data, size, start + 10, ni);
            for (int s = 0; s < ni; ++s)
                FUZZ_CHECK(rec.SeriesFlag[size_t(s)] == uint8_t(flags[s]));
        }
    }
    FUZZ_CHECK_ALLOCATIONS(watch, size);
    return 0;
}
