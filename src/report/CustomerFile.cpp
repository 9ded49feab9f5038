/*
 * Keeps the customer file, the counts in memory and the two entry lists in step. Open fills counts
 * and lists from one read of the whole file; Read goes back to the disk for a single record.
 * Register and Delete write through WriteAt and change the memory only after their writes succeed.
 * usable_ links them all: it starts false, Open decides it, a later sign of a damaged file clears
 * it, and both changing calls refuse to write without it.
 */
#include "report/CustomerFile.h"

#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include "common/BinaryRecord.h"
#include "job/JobFile.h"
#include "platform/MsgBox.h"

namespace {

// One shared text behind both the getter and the setter, built at first use, so it is ready
// whenever a default path is asked for.
QString& DirOverride()
{
    static QString dir;
    return dir;
}

// Must match the order in which Open reads the header: two bytes, six skipped, two bytes.
constexpr qint64 CountOffset(CustomerKind kind)
{
    return kind == CustomerKind::Customer ? 0 : 8;
}

int16_t MaxCount(CustomerKind kind)
{
    return kind == CustomerKind::Customer ? CustomerFile::MaxCustomers : CustomerFile::MaxPersons;
}

QByteArray CountBytes(int16_t count)
{
    RecordWriter w;
    w.PutInt16(count);
    return w.Bytes();
}

// Byte offset just past the record.
qint64 RecordEnd(qint64 record)
{
    return record * CustomerFile::RecordSize;
}

// Record `record` of a file image; false when it does not lie wholly inside the image.
bool RecordFromImage(const QByteArray& bytes, qint64 record, QByteArray* out)
{
    const qint64 start = (record - 1) * CustomerFile::RecordSize;
    // Record numbers start at 1: record 3 begins at byte 604 and needs an image of at least 906
    // bytes.
    if (record < 1 || start + CustomerFile::RecordSize > bytes.size())
        return false;
    *out = bytes.mid(start, CustomerFile::RecordSize);
    return true;
}

void ShowUnwritable(const QString& path)
{
    plat::MsgBox(path + QStringLiteral("\r\nThe file cannot be written. "), plat::MsgIcon::Critical,
                 plat::MsgButtons::Ok, QStringLiteral("File error"));
}

} // namespace

QString CustomerFileDir()
{
    return DirOverride().isEmpty() ? ProgramFolder() : DirOverride();
}

void SetCustomerFileDir(const QString& dir)
{
    DirOverride() = dir;
}

QString CustomerFilePath()
{
    return CustomerFileDir() + QStringLiteral("/cust.dat");
}

QString CustomerEntryText(const CustomerRec& rec)
{
    return rec.CustomerData[0].Text() + QLatin1Char(' ') + rec.CustomerData[4].Text();
}

CustomerFile::CustomerFile(const QString& path) : path_(path) {}

qint64 CustomerFile::RecordNumber(CustomerKind kind, int k)
{
    // Customers take the odd records and persons the even ones, so both kinds grow without moving
    // each other. Entry 1 is record 3 or 4; the header lies in record 1, which no entry uses.
    // Widening k first keeps the product out of int range trouble.
    return 2 * qint64(k) + (kind == CustomerKind::Customer ? 1 : 2);
}

bool CustomerFile::Open()
{
    // Everything from an earlier Open is dropped first, so a failure below can't leave old entries
    // beside new counts.
    usable_ = false;
    customers_ = persons_ = 0;
    customerEntries_.clear();
    personEntries_.clear();

    if (!QFileInfo::exists(path_)) {
        // A new file holds both counts 0. When it can't be made now, the first register
        // makes it (or says that it can't).
        QFile file(path_);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(QByteArray(HeaderSize, '\0'));
            file.close();
        }
        usable_ = true;
        return true;
    }

    QFile file(path_);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly)) {
        bytes = file.readAll();
        // A partly read file counts as unread: the emptied bytes fail the header size test below,
        // just as for a file that did not open.
        if (file.error() != QFileDevice::NoError)
            bytes.clear();
        file.close();
    }
    bool whole = bytes.size() >= HeaderSize;
    if (whole) {
        RecordReader r(bytes);
        const int16_t c = r.GetInt16();
        r.Skip(6);
        const int16_t p = r.GetInt16();
        // Counts outside their range are no counts this file can hold.
        if (c < 0 || c > MaxCustomers || p < 0 || p > MaxPersons) {
            whole = false;
        } else {
            customers_ = c;
            persons_ = p;
        }
    }

    // Stops at the first record that is missing or can't be decoded, but keeps the entries before
    // it. Two customers need the file to reach the end of record 5, byte 1510. Count(kind) must
    // already hold the header's figures; after a bad header it is 0 and nothing is listed.
    const auto list = [&](CustomerKind kind, QList<CustomerEntry>& entries) {
        for (int k = 1; k <= Count(kind); ++k) {
            QByteArray image;
            CustomerRec rec;
            if (!RecordFromImage(bytes, RecordNumber(kind, k), &image) || !rec.FromBytes(image)) {
                whole = false;
                break;
            }
            entries.append({CustomerEntryText(rec), int16_t(k)});
        }
    };
    list(CustomerKind::Customer, customerEntries_);
    list(CustomerKind::Person, personEntries_);

    usable_ = whole;
    if (!usable_)
        TellDamaged();
    return usable_;
}

void CustomerFile::TellDamaged() const
{
    plat::MsgBox(path_ + QStringLiteral("\r\nThe customer file cannot be read. Customers and persons in charge "
                                        "can't be registered or deleted. "),
                 plat::MsgIcon::Critical, plat::MsgButtons::Ok, QStringLiteral("File error"));
}

bool CustomerFile::Read(CustomerKind kind, int k, CustomerRec* rec)
{
    // An out-of-range k is the caller's matter and leaves usable_ alone; only a failed read of a
    // counted record clears it.
    if (k < 1 || k > Count(kind))
        return false;
    QByteArray image;
    if (ReadFileRecord(path_, RecordNumber(kind, k), RecordSize, &image) && rec->FromBytes(image))
        return true;
    // The file is shorter than its counts now: a register would stretch it over the lost
    // records and count them as entries.
    usable_ = false;
    return false;
}

bool CustomerFile::WriteAt(qint64 offset, const QByteArray& bytes, qint64 mustReach) const
{
    QFile file(path_);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    // ReadWrite keeps the existing content, and a write beyond the end stretches the file. fsync
    // comes before success is reported, so the record is handed to the disk before the caller
    // writes the count. The size test confirms that the file reaches the end of what was written.
    bool ok = file.seek(offset) && file.write(bytes) == bytes.size() && file.flush() &&
              ::fsync(file.handle()) == 0 && file.size() >= mustReach;
    file.close();
    // The error state is read after close, so a failure while closing counts as well.
    return ok && file.error() == QFileDevice::NoError;
}

CustomerEntry CustomerFile::Register(CustomerKind kind, CustomerRec rec)
{
    if (!usable_) {
        TellDamaged();
        return {};
    }
    const int16_t count = Count(kind);
    if (count >= MaxCount(kind)) {
        plat::MsgBox(kind == CustomerKind::Customer ? QStringLiteral("No more customers can be registered. ")
                                                    : QStringLiteral("No more persons in charge can be registered. "),
                     plat::MsgIcon::Exclamation, plat::MsgButtons::Ok, QStringLiteral("Dravix"));
        return {};
    }
    // rec is a copy, so the caller's record keeps its information part.
    if (kind == CustomerKind::Person)
        rec.CustomerInfo.Assign(QString());

    // The record first: until the count is written it lies past the count, unseen.
    const int16_t k = count + 1;
    const qint64 record = RecordNumber(kind, k);
    // The || stops at a failed record write, so the count never runs ahead of its record. Person 3
    // is record 8: written at byte 2114, and the file must then reach 2416. In a file just created
    // by this write, the gap before the record reads as zeros, so both counts are 0 until the
    // second write.
    if (!WriteAt((record - 1) * RecordSize, rec.ToBytes(), RecordEnd(record)) ||
        !WriteAt(CountOffset(kind), CountBytes(k), HeaderSize)) {
        ShowUnwritable(path_);
        return {};
    }
    (kind == CustomerKind::Customer ? customers_ : persons_) = k;
    CustomerEntry entry{CustomerEntryText(rec), k};
    (kind == CustomerKind::Customer ? customerEntries_ : personEntries_).append(entry);
    return entry;
}

// With three customers, deleting number 1 copies record 7 over record 3, lowers the count to 2,
// renumbers entry 3 to 1 and returns 3. A caller that holds entry numbers must change 3 to 1
// likewise.
int16_t CustomerFile::Delete(CustomerKind kind, int k)
{
    const int16_t n = Count(kind);
    if (k < 1 || k > n)
        return 0;
    if (!usable_) {
        TellDamaged();
        return 0;
    }
    // The last entry moves into the freed number; the file must hold it whole.
    QByteArray last;
    if (!ReadFileRecord(path_, RecordNumber(kind, n), RecordSize, &last)) {
        usable_ = false;
        TellDamaged();
        return 0;
    }
    const qint64 slot = RecordNumber(kind, k);
    // Deleting the last entry needs only the lower count; its bytes stay behind, out of reach.
    // Otherwise the copy goes first: with the count lowered first, a failed copy would lose the
    // last entry.
    if ((k != n && !WriteAt((slot - 1) * RecordSize, last, RecordEnd(slot))) ||
        !WriteAt(CountOffset(kind), CountBytes(int16_t(n - 1)), HeaderSize)) {
        ShowUnwritable(path_);
        // What the file holds now is read again on the next Open; until then nothing more
        // is written.
        usable_ = false;
        return 0;
    }
    (kind == CustomerKind::Customer ? customers_ : persons_) = int16_t(n - 1);
    QList<CustomerEntry>& entries = kind == CustomerKind::Customer ? customerEntries_ : personEntries_;
    // Remove before renumbering, or the moved entry would match k and go too. It keeps its place
    // in the list, so after a delete position and number can differ: go by Number.
    entries.removeIf([k](const CustomerEntry& e) { return e.Number == k; });
    for (CustomerEntry& e : entries)
        if (e.Number == n)
            e.Number = int16_t(k);
    return n;
}
