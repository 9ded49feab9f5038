// The speed-profile cell catalogue: the input is DrvPtrn.ldd. A record is read exactly when
// it lies inside the file, its mode text never reaches past the record, a block is read
// exactly when its last record lies inside the file and holds the same records one by one,
// and the record numbers of every block and cell stay within the 16-bit range.
#include "FuzzSupport.h"

#include <algorithm>

#include "sizing/CatalogDrvPtrn.h"

namespace {

bool SameRecord(const DrvPtrnRec& a, const DrvPtrnRec& b)
{
    return a.CellName == b.CellName && fuzz::Bits(a.MinValue) == fuzz::Bits(b.MinValue)
        && fuzz::Bits(a.MaxValue) == fuzz::Bits(b.MaxValue) && a.UnitText == b.UnitText
        && fuzz::Bits(a.DefaultValue) == fuzz::Bits(b.DefaultValue) && a.Required == b.Required
        && a.ModeText == b.ModeText && a.Spare2 == b.Spare2;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Init(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::PutFile(DrvPtrnFileName, data, size);
    fuzz::AllocationWatch watch;

    const qint64 records = qint64(size) / DrvPtrnRecLen;
    // The first records, the last ones and the first past the end.
    for (qint64 r : {qint64(0), qint64(1), qint64(2), qint64(21), records / 2, records - 1, records, records + 1}) {
        DrvPtrnRec rec;
        const bool read = ReadDrvPtrnRec(int(r), &rec);
        FUZZ_CHECK(read == fuzz::RecordInside(size, r, DrvPtrnRecLen));
        if (!read)
            continue;
        const qint64 start = (r - 1) * DrvPtrnRecLen;
        const int length = std::max<int>(fuzz::Int16At(data, size, start + 57), 0);
        FUZZ_CHECK(rec.ModeText == fuzz::BytesAt(data, size, start + 59, std::min(length, DrvPtrnRecLen - 59)));
        FUZZ_CHECK(rec.CellName.Bytes() == fuzz::BytesAt(data, size, start, 32));
        FUZZ_CHECK(fuzz::Bits(rec.DefaultValue) == fuzz::BitsAt(data, size, start + 52));
        const int16_t mode = DrvPtrnConstraintMode(rec);
        (void)mode;
    }

    const int blocks = int(records / DrvPtrnBlockSize);
    for (int b : {-1, 0, 1, blocks - 1, blocks, 1637, 1638}) {
        DrvPtrnBlock block;
        const bool read = ReadDrvPtrnBlock(b, &block);
        FUZZ_CHECK(read == (b >= 0 && b <= 1637 && fuzz::RecordInside(size, qint64(b) * 20 + 20, DrvPtrnRecLen)));
        for (int k = 1; read && k <= DrvPtrnBlockSize; ++k) {
            DrvPtrnRec one;
            FUZZ_CHECK(ReadDrvPtrnRec(DrvPtrnRecNo(b, k), &one));
            FUZZ_CHECK(SameRecord(block[size_t(k - 1)], one));
        }
        for (int cell = -1; cell <= 16; ++cell)
            for (int16_t unit : {int16_t(0), int16_t(1)}) {
                const int r = DrvPtrnCellRecNo(b, cell, unit);
                FUZZ_CHECK(r >= 0 && r <= 32767);
                FUZZ_CHECK((r == 0) == (b < 0 || b > 1637 || cell < 0 || cell > 15));
            }
    }
    for (int16_t kind : {int16_t(1), int16_t(2), int16_t(0), int16_t(3)}) {
        const int16_t ni = fuzz::Int16At(data, size, 0);
        const int b = DrvPtrnBlockNo(kind, ni, fuzz::Int16At(data, size, 2));
        FUZZ_CHECK(b == -1 || (b >= 0 && b <= 1637));
    }
    FUZZ_CHECK_ALLOCATIONS(watch, size);
    return 0;
}
