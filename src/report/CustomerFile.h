// The customer file cust.dat in the program folder: the registered customers and persons in
// charge, each a 302-byte CustomerRec image, behind a header record with the two counts.
//
//   bytes 0-1   customer count (16-bit signed), bytes 2-7 unused, bytes 8-9 person count;
//   customer k  record 2k + 1, at byte 604 k;
//   person k    record 2k + 2, at byte 604 k + 302 (its 78-byte information part is blanks).
//
// A new file is the 10 header bytes. Records past the counts may hold deleted entries; the
// file never shrinks. Every action opens the file and closes it again.
//
// The file never loses or exposes an entry: a record is written and checked before the count
// that makes it visible, so a failed register leaves the old file whole; a delete first checks
// that the file holds the record it moves; and a file whose counts can't be read, or that is
// shorter than they say, is only read, never written, until it is opened again.
#pragma once

#include <QList>
#include <QString>

#include <cstdint>

#include "job/JobState.h"

enum class CustomerKind { Customer, Person };

// An entry of a list of the customer data screen: company, one blank, name; and its number.
struct CustomerEntry {
    QString Text;
    int16_t Number = 0;
    bool operator==(const CustomerEntry&) const = default;
};

// The folder cust.dat is kept in: the program folder unless a test points it elsewhere (an
// empty text returns to the program folder).
QString CustomerFileDir();
void SetCustomerFileDir(const QString& dir);
// The folder followed by "/cust.dat".
QString CustomerFilePath();

class CustomerFile {
public:
    static constexpr int RecordSize = CustomerRec::FileSize; // 302
    static constexpr int HeaderSize = 10;
    // Record numbers 2k + 1 and 2k + 2 stay within 32767.
    static constexpr int16_t MaxCustomers = 16383;
    static constexpr int16_t MaxPersons = 16382;

    explicit CustomerFile(const QString& path = CustomerFilePath());

    // Reads the two counts and the entries; a missing file is created with both counts 0.
    // False when the counts can't be read or the file is shorter than they say: the user is
    // told, and Register and Delete are refused until the next Open. The entries whose
    // records lie wholly in the file are listed all the same.
    bool Open();
    // True after an Open that read the counts of a whole file.
    bool Usable() const { return usable_; }

    int16_t Count(CustomerKind kind) const { return kind == CustomerKind::Customer ? customers_ : persons_; }
    // The entries read by Open, by number.
    const QList<CustomerEntry>& Entries(CustomerKind kind) const
    {
        return kind == CustomerKind::Customer ? customerEntries_ : personEntries_;
    }

    // Record number (1-based) of entry k of the kind.
    static qint64 RecordNumber(CustomerKind kind, int k);

    // Reads entry k into *rec; false when k is no entry or the file does not hold its record.
    // A counted record missing from the file makes the file unusable for the rest of the
    // visit (the caller tells the user).
    bool Read(CustomerKind kind, int k, CustomerRec* rec);

    // Registers the record as the next entry of its kind (a person's information part is
    // written as blanks) and returns the entry as the list shows it. Number 0 when the file is
    // not usable, the kind is full or the file can't be written: the user has been told and
    // the file is as it was.
    CustomerEntry Register(CustomerKind kind, CustomerRec rec);

    // Deletes entry k: the last entry of the kind moves into number k and the count goes down.
    // Returns the number the moved entry had (k itself when k was the last), or 0 when nothing
    // was deleted (file not usable, k out of range, the moved record not in the file, a failed
    // write; the user has been told except for an out-of-range k).
    int16_t Delete(CustomerKind kind, int k);

    // The message that the file can't be read and takes no changes.
    void TellDamaged() const;

private:
    bool WriteAt(qint64 offset, const QByteArray& bytes, qint64 mustReach) const;

    QString path_;
    bool usable_ = false;
    int16_t customers_ = 0;
    int16_t persons_ = 0;
    QList<CustomerEntry> customerEntries_;
    QList<CustomerEntry> personEntries_;
};

// The list text of a record: company, one blank, name, each trimmed.
QString CustomerEntryText(const CustomerRec& rec);
