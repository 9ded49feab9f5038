// The braking capability catalogue: the input is ResTorqu.ldd. Every whole record is read
// and a partial one at the end is not; a record taken from the image is the one read with the
// whole file, field for field (both are the stored bytes again); a search finds only a record
// that meets it.
#include "FuzzSupport.h"

#include "sizing/CatalogResTorque.h"
#include "writer/CatalogWriter.h"

namespace {

// The bytes one record is stored as.
QByteArray ResTorquBytes(const BrakeTorqueRec& rec)
{
    QByteArray bytes;
    QString error;
    FUZZ_CHECK(WriteResTorqu({rec}, &bytes, &error));
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Init(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::PutFile(ResTorquFileName, data, size);
    fuzz::AllocationWatch watch;

    std::vector<BrakeTorqueRec> all;
    FUZZ_CHECK(ReadBrakeTorqueFile(&all));
    FUZZ_CHECK(all.size() == size / BrakeTorqueRecLen);
    const QByteArray image(reinterpret_cast<const char*>(data), qsizetype(size));
    for (size_t i = 0; i < all.size(); ++i) {
        const qint64 start = qint64(i) * BrakeTorqueRecLen;
        const BrakeTorqueRec& b = all[i];
        FUZZ_CHECK(b.SupplyCode == fuzz::Int16At(data, size, start));
        FUZZ_CHECK(b.InvSer.Bytes() == fuzz::BytesAt(data, size, start + 2, 50));
        FUZZ_CHECK(b.EntryName.Bytes() == fuzz::BytesAt(data, size, start + 52, 50));
        FUZZ_CHECK(fuzz::Bits(b.Capacity) == fuzz::BitsAt(data, size, start + 102));
        FUZZ_CHECK(fuzz::Bits(b.BrakeOpt[1].Limit[4]) == fuzz::BitsAt(data, size, start + BrakeTorqueRecLen - 4));
        // The record read alone is the record of the whole file, field for field, and both
        // are the stored bytes.
        BrakeTorqueRec at;
        FUZZ_CHECK(BrakeTorqueRecAt(image, qint64(i) + 1, &at));
        const QByteArray stored = image.mid(start, BrakeTorqueRecLen);
        FUZZ_CHECK(ResTorquBytes(at) == stored && ResTorquBytes(b) == stored);
    }
    BrakeTorqueRec past;
    FUZZ_CHECK(!BrakeTorqueRecAt(image, qint64(all.size()) + 1, &past) && !BrakeTorqueRecAt(image, 0, &past));

    // A search for a record's own values finds one with that supply and capacity, and a
    // series and entry that the search allows.
    for (size_t i = 0; i < all.size() && i < 4; ++i) {
        const BrakeTorqueRec& b = all[i];
        for (int16_t supply = -1; supply <= 3; ++supply) {
            const int16_t code = BrakeSupplyCode(supply, int16_t(1 + i % 2));
            FUZZ_CHECK(code >= -1 && code <= 3);
        }
        BrakeTorqueRec found;
        if (FindBrakeTorqueRec(b.SupplyCode, b.InvSer.Text(), b.EntryName.Text(), b.Capacity, &found)) {
            FUZZ_CHECK(found.SupplyCode == b.SupplyCode && found.Capacity == b.Capacity);
        } else {
            FUZZ_CHECK(found.InvSer.IsNeverAssigned());
        }
    }
    FUZZ_CHECK_ALLOCATIONS(watch, size);
    return 0;
}
