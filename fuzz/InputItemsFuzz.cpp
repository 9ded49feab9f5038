// The input-item catalogue: the input is MoInpRes.ldd. A record is read exactly when it lies
// inside the file, the items of a screen are read together exactly when each of them could
// be read alone and are the same records, and the machine table of the result details fills
// from any such file without reading outside its rows.
#include "FuzzSupport.h"

#include <algorithm>

#include "job/JobState.h"
#include "report/MachineTable.h"
#include "sizing/CatalogInputItems.h"
#include "tool/CatalogueSource.h"

namespace {

bool SameItem(const InputItemRec& a, const InputItemRec& b)
{
    return a.ItemName == b.ItemName && fuzz::Bits(a.MinValue) == fuzz::Bits(b.MinValue)
        && fuzz::Bits(a.MaxValue) == fuzz::Bits(b.MaxValue) && a.UnitText == b.UnitText
        && fuzz::Bits(a.DefaultValue) == fuzz::Bits(b.DefaultValue) && a.PointAllowed == b.PointAllowed
        && a.Required == b.Required && a.SymbolText == b.SymbolText && a.Decimals == b.Decimals
        && a.TableRow == b.TableRow;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Init(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::PutFile(MoInpResFileName, data, size);
    fuzz::AllocationWatch watch;

    const qint64 records = qint64(size) / InputItemRecLen;
    for (qint64 r : {qint64(0), qint64(1), qint64(2), records / 2, records - 1, records, records + 1}) {
        InputItemRec rec;
        const bool read = ReadInputItemRec(int(r), &rec);
        FUZZ_CHECK(read == fuzz::RecordInside(size, r, InputItemRecLen));
        if (read) {
            const qint64 start = (r - 1) * InputItemRecLen;
            FUZZ_CHECK(rec.ItemName.Bytes() == fuzz::BytesAt(data, size, start, 32));
            FUZZ_CHECK(rec.TableRow == fuzz::Int16At(data, size, start + 80));
        }
    }

    // Every screen's items are read together; one screen, which the input picks, is also
    // read item by item and filled into the machine table.
    const int pick = int(size % 24);
    for (int16_t drive = 1; drive <= 2; ++drive) {
        for (int16_t type = 0; type < 12; ++type) {
            const bool picked = (drive - 1) * 12 + type == pick;
            ScreenCounts counts;
            const bool screen = MachineScreenCounts(drive, type, &counts);
            const int16_t count = int16_t(screen ? counts.Items + counts.Materials : 15);
            std::vector<InputItemRec> items;
            const bool read = ReadInputItems(drive, type, count, &items);
            bool each = true;
            for (int16_t k = 0; picked && k < count; ++k) {
                InputItemRec one;
                const bool got = ReadInputItem(drive, type, k, &one);
                each = each && got;
                if (read)
                    FUZZ_CHECK(got && SameItem(items[size_t(k)], one));
            }
            if (picked)
                FUZZ_CHECK(read == each);
            FUZZ_CHECK(read ? items.size() == size_t(count) : items.empty());

            // The table of the job of that screen, its values the file's defaults.
            if (!screen || !picked)
                continue;
            JobState job;
            job.Input.DriveKind = drive;
            job.Input.MachineType = type;
            job.Input.ItemCount = int16_t(counts.Items);
            job.Input.MaterialCount = int16_t(counts.Materials);
            for (int k = 0; read && k < counts.Items && k < 16; ++k)
                job.Input.MachineData[size_t(k)] = items[size_t(k)].DefaultValue;
            job.Input.MovePtrnKind = int16_t(type % 4);
            job.Input.DensityFromList = {type % 2 == 0, true};
            const InputTable table = FillInputTable(job);
            if (!read)
                FUZZ_CHECK(!table.Complete);
        }
    }
    FUZZ_CHECK_ALLOCATIONS(watch, size);
    return 0;
}
