// The capacity rows catalogue: the input is SelSer.ldd. The header is accepted exactly when
// its row counts are not negative and its capacities lie inside the file; each group's list
// holds its rows; the model rows are read together exactly when all of them lie inside the
// file and are the rows read one by one, for entry counts of the sample and others.
#include "FuzzSupport.h"

#include "sizing/CatalogSeries.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Init(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::PutFile(SelSerFileName, data, size);
    fuzz::AllocationWatch watch;

    qint64 total = 0;
    bool countsOk = size >= 8;
    for (int g = 0; g < SupplyGroupCount; ++g) {
        const int16_t rows = fuzz::Int16At(data, size, 2 * g);
        countsOk = countsOk && rows >= 0;
        total += rows;
    }
    CapGroupHeaderRec h;
    const bool headerRead = ReadCapGroupHeader(&h);
    FUZZ_CHECK(headerRead == (countsOk && 8 + 4 * total <= qint64(size)));
    if (!headerRead) {
        FUZZ_CHECK(h.GroupCap.empty() && CapGroupTotalRows(h) == 0);
    } else {
        FUZZ_CHECK(qint64(h.GroupCap.size()) == total && CapGroupTotalRows(h) == total);
        for (int g = 0; g < SupplyGroupCount; ++g)
            FUZZ_CHECK(GroupCapList(h, g).size() == size_t(h.GroupRows[size_t(g)]));
        if (total > 0)
            FUZZ_CHECK(fuzz::Bits(h.GroupCap.back()) == fuzz::BitsAt(data, size, 8 + 4 * (total - 1)));
    }
    FUZZ_CHECK(GroupCapList(h, -1).empty() && GroupCapList(h, SupplyGroupCount).empty());

    // K, the inverter entry count, comes from SerApply.ldd: the sample's five, one, and more.
    for (int k : {5, 1, 4, 12}) {
        const int recLen = SelSerRecLength(k);
        const int rows = CapGroupTotalRows(h);
        const int first = CalcSelSerFirstRec(rows, recLen);
        std::vector<InvModelRec> models;
        const bool read = ReadInvModelRows(recLen, first, rows, &models);
        const bool inside = first >= 1 && (qint64(first) - 1 + rows) * recLen <= qint64(size);
        FUZZ_CHECK(read == inside);
        FUZZ_CHECK(read ? models.size() == size_t(rows) : models.empty());
        for (int j = 0; read && j < rows && j < 6; ++j) {
            InvModelRec one;
            FUZZ_CHECK(ReadInvModelRec(recLen, first + j, &one));
            FUZZ_CHECK(one.ModelName.size() == size_t(k) && one.ModelName == models[size_t(j)].ModelName);
            FUZZ_CHECK(one.ModelName.back().Bytes()
                       == fuzz::BytesAt(data, size, (qint64(first) + j) * recLen - 50, 50));
            (void)IsModelOffered(one.ModelName.front());
        }
        for (int g = -1; g <= SupplyGroupCount; ++g)
            for (int j : {-1, 0, 1}) {
                const int r = InvModelRecNo(h, first, g, j);
                const bool inGroup = g >= 0 && g < SupplyGroupCount && j >= 0 && j < h.GroupRows[size_t(g)];
                FUZZ_CHECK((r != 0) == inGroup);
            }
        InvModelRec past;
        FUZZ_CHECK(!ReadInvModelRec(recLen, int(qint64(size) / recLen) + 1, &past) && past.ModelName.empty());
    }
    FUZZ_CHECK_ALLOCATIONS(watch, size);
    return 0;
}
