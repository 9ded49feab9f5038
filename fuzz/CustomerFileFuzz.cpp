// The customer file: the input is cust.dat. Opening it is usable exactly when it holds the
// header with counts in range and every record they count; it lists the entries whose
// records lie in the file, in order; a damaged file is said so once and is never written by
// a register or a delete. On a usable file a register and a delete of each kind leave a file
// that opens usable again with the counts and entries they gave.
#include "FuzzSupport.h"

#include <QFile>

#include <algorithm>

#include "platform/MsgBox.h"
#include "report/CustomerFile.h"

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

CustomerRec Record(const char* company, const char* name)
{
    CustomerRec rec;
    rec.CustomerData[0].Assign(QString::fromLatin1(company));
    rec.CustomerData[4].Assign(QString::fromLatin1(name));
    rec.CustomerInfo.Assign(QStringLiteral("info"));
    return rec;
}

// The entries the file's records give for `count` entries of a kind: as many as lie wholly
// inside the file, from the first.
QList<CustomerEntry> ExpectedEntries(const uint8_t* data, size_t size, CustomerKind kind, int count)
{
    QList<CustomerEntry> entries;
    for (int k = 1; k <= count; ++k) {
        const qint64 record = CustomerFile::RecordNumber(kind, k);
        if (!fuzz::RecordInside(size, record, CustomerFile::RecordSize))
            break;
        CustomerRec rec;
        FUZZ_CHECK(rec.FromBytes(fuzz::BytesAt(data, size, (record - 1) * CustomerFile::RecordSize,
                                               CustomerFile::RecordSize)));
        entries.append({CustomerEntryText(rec), int16_t(k)});
    }
    return entries;
}

// The entries by number: a delete leaves the moved entry at the end of the list it keeps.
QList<CustomerEntry> ByNumber(QList<CustomerEntry> entries)
{
    std::sort(entries.begin(), entries.end(),
              [](const CustomerEntry& a, const CustomerEntry& b) { return a.Number < b.Number; });
    return entries;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Init(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzz::ScratchPath(QStringLiteral("cust.dat"));
    fuzz::PutFile(QStringLiteral("cust.dat"), data, size);
    plat::ScriptedAnswerer answers;

    CustomerFile file(path);
    bool usable = false;
    {
        fuzz::AllocationWatch watch;
        usable = file.Open();
        FUZZ_CHECK_ALLOCATIONS(watch, size);
    }
    const int16_t customers = fuzz::Int16At(data, size, 0);
    const int16_t persons = fuzz::Int16At(data, size, 8);
    const bool countsOk = size >= size_t(CustomerFile::HeaderSize) && customers >= 0
        && customers <= CustomerFile::MaxCustomers && persons >= 0 && persons <= CustomerFile::MaxPersons;
    const auto customerList = ExpectedEntries(data, size, CustomerKind::Customer, countsOk ? customers : 0);
    const auto personList = ExpectedEntries(data, size, CustomerKind::Person, countsOk ? persons : 0);
    FUZZ_CHECK(usable == (countsOk && customerList.size() == customers && personList.size() == persons));
    FUZZ_CHECK(file.Usable() == usable);
    FUZZ_CHECK(file.Entries(CustomerKind::Customer) == customerList);
    FUZZ_CHECK(file.Entries(CustomerKind::Person) == personList);
    FUZZ_CHECK(answers.Shown().size() == (usable ? 0u : 1u));
    for (int k = 0; k <= customerList.size() + 1; ++k) {
        CustomerRec rec;
        FUZZ_CHECK(file.Read(CustomerKind::Customer, k, &rec) == (k >= 1 && k <= customerList.size()));
    }

    const QByteArray before(reinterpret_cast<const char*>(data), qsizetype(size));
    if (!usable) {
        FUZZ_CHECK(file.Register(CustomerKind::Customer, Record("New", "Entry")).Number == 0);
        FUZZ_CHECK(file.Register(CustomerKind::Person, Record("New", "Person")).Number == 0);
        FUZZ_CHECK(file.Delete(CustomerKind::Customer, 1) == 0 && file.Delete(CustomerKind::Person, persons) == 0);
        FUZZ_CHECK(ReadAll(path) == before);
        return 0;
    }

    // A usable file: one register and one delete of each kind, then the file opens again
    // with what they left.
    QList<CustomerEntry> expected[2] = {customerList, personList};
    const CustomerKind kinds[2] = {CustomerKind::Customer, CustomerKind::Person};
    const int16_t limits[2] = {CustomerFile::MaxCustomers, CustomerFile::MaxPersons};
    for (int i = 0; i < 2; ++i) {
        const CustomerKind kind = kinds[i];
        QList<CustomerEntry>& list = expected[i];
        const CustomerEntry entry = file.Register(kind, Record("Fuzz Works", "Ito"));
        if (list.size() >= limits[i]) {
            FUZZ_CHECK(entry.Number == 0);
        } else {
            FUZZ_CHECK(entry.Number == list.size() + 1 && entry.Text == QStringLiteral("Fuzz Works Ito"));
            list.append(entry);
        }
        if (list.isEmpty())
            continue;
        // The first entry goes; the last takes its number.
        const int16_t moved = file.Delete(kind, 1);
        FUZZ_CHECK(moved == list.size());
        CustomerEntry last = list.takeLast();
        if (!list.isEmpty()) {
            last.Number = 1;
            list[0] = last;
        }
        FUZZ_CHECK(ByNumber(file.Entries(kind)) == list);
    }

    CustomerFile again(path);
    FUZZ_CHECK(again.Open());
    FUZZ_CHECK(again.Entries(CustomerKind::Customer) == expected[0]);
    FUZZ_CHECK(again.Entries(CustomerKind::Person) == expected[1]);
    return 0;
}
