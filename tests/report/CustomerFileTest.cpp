// The customer file byte for byte: a new file, registers of both kinds, deletes of a middle
// and of the last entry, and the files and failures that must never cost an entry.
#include "report/CustomerFile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

#include "platform/MsgBox.h"

namespace {

// A record image built by hand: seven 32-byte texts and the 78-byte information part, each
// blank-padded.
QByteArray Rec(std::initializer_list<const char*> texts, const char* info = "")
{
    QByteArray out;
    int i = 0;
    for (const char* t : texts) {
        out += QByteArray(t).leftJustified(32, ' ');
        ++i;
    }
    for (; i < 7; ++i)
        out += QByteArray(32, ' ');
    return out + QByteArray(info).leftJustified(78, ' ');
}

QByteArray Header(int16_t customers, int16_t persons)
{
    QByteArray h(10, '\0');
    h[0] = char(customers & 0xFF);
    h[1] = char((customers >> 8) & 0xFF);
    h[8] = char(persons & 0xFF);
    h[9] = char((persons >> 8) & 0xFF);
    return h;
}

// Record r (1-based) of the image replaced by `rec`, the image grown with zeros as needed.
QByteArray Put(QByteArray image, int r, const QByteArray& rec)
{
    const int at = (r - 1) * 302;
    if (image.size() < at + 302)
        image.append(QByteArray(at + 302 - image.size(), '\0'));
    image.replace(at, 302, rec);
    return image;
}

CustomerRec Boxes(const QString& company, const QString& name, const QString& info = QString())
{
    CustomerRec rec;
    const QString texts[7] = {company, QStringLiteral("Sales"), QString(), QString(), name, QStringLiteral("01"),
                              QStringLiteral("02")};
    for (int i = 0; i < 7; ++i)
        rec.CustomerData[i].Assign(texts[i]);
    rec.CustomerInfo.Assign(info);
    return rec;
}

QByteArray BoxesImage(const char* company, const char* name, const char* info = "")
{
    return Rec({company, "Sales", "", "", name, "01", "02"}, info);
}

// A lower file size limit for the process, so that a write past it fails (EFBIG) the way a
// full disk does; the limit applies to root as well.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit old_{};
    void (*previous_)(int) = nullptr;
};

class CustomerFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        SetCustomerFileDir(dir.path());
    }
    void TearDown() override { SetCustomerFileDir(QString()); }

    QByteArray File() const
    {
        QFile f(CustomerFilePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void Write(const QByteArray& bytes) const
    {
        QFile f(CustomerFilePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A file of three customers A, B, C and two persons P, Q, registered in that order.
    void ThreeAndTwo(CustomerFile& file)
    {
        ASSERT_TRUE(file.Open());
        for (const char* c : {"A", "B", "C"})
            ASSERT_NE(file.Register(CustomerKind::Customer, Boxes(c, QStringLiteral("n") + c)).Number, 0);
        for (const char* p : {"P", "Q"})
            ASSERT_NE(file.Register(CustomerKind::Person, Boxes(p, QStringLiteral("n") + p)).Number, 0);
    }
    QByteArray ThreeAndTwoImage() const
    {
        QByteArray image = Header(3, 2);
        image = Put(image, 3, BoxesImage("A", "nA"));
        image = Put(image, 4, BoxesImage("P", "nP"));
        image = Put(image, 5, BoxesImage("B", "nB"));
        image = Put(image, 6, BoxesImage("Q", "nQ"));
        return Put(image, 7, BoxesImage("C", "nC"));
    }

    QTemporaryDir dir;
    plat::ScriptedAnswerer answers;
};

TEST_F(CustomerFileTest, NewFileAndRegistersOfBothKinds)
{
    CustomerFile file;
    ASSERT_TRUE(file.Open());
    EXPECT_EQ(File(), QByteArray(10, '\0'));

    // The first customer is record 3 (byte 604), the first person record 4 (byte 906), and a
    // person's information part is blanks whatever the buffer held.
    const CustomerEntry c = file.Register(CustomerKind::Customer, Boxes(QStringLiteral(" Acme "), QStringLiteral("Ito"),
                                                                        QStringLiteral("big buyer")));
    EXPECT_EQ(c, (CustomerEntry{QStringLiteral("Acme Ito"), 1}));
    const CustomerEntry p =
        file.Register(CustomerKind::Person, Boxes(QStringLiteral("Korvane"), QStringLiteral("Sato"), QStringLiteral("x")));
    EXPECT_EQ(p, (CustomerEntry{QStringLiteral("Korvane Sato"), 1}));
    // The same company and name again is a second entry.
    EXPECT_EQ(file.Register(CustomerKind::Customer, Boxes(QStringLiteral(" Acme "), QStringLiteral("Ito"))).Number, 2);

    QByteArray image = Header(2, 1);
    image = Put(image, 3, BoxesImage(" Acme ", "Ito", "big buyer"));
    image = Put(image, 4, BoxesImage("Korvane", "Sato"));
    image = Put(image, 5, BoxesImage(" Acme ", "Ito"));
    EXPECT_EQ(File(), image);
    EXPECT_TRUE(answers.Shown().empty());

    // Opened again, the entries come back in number order.
    CustomerFile again;
    ASSERT_TRUE(again.Open());
    EXPECT_EQ(again.Entries(CustomerKind::Customer),
              (QList<CustomerEntry>{{QStringLiteral("Acme Ito"), 1}, {QStringLiteral("Acme Ito"), 2}}));
    EXPECT_EQ(again.Entries(CustomerKind::Person), (QList<CustomerEntry>{{QStringLiteral("Korvane Sato"), 1}}));
    CustomerRec read;
    ASSERT_TRUE(again.Read(CustomerKind::Customer, 1, &read));
    EXPECT_EQ(read.CustomerInfo.Text(), QStringLiteral("big buyer"));
    EXPECT_FALSE(again.Read(CustomerKind::Person, 2, &read));
}

TEST_F(CustomerFileTest, DeleteMovesTheLastEntryIntoTheFreedNumber)
{
    CustomerFile file;
    ThreeAndTwo(file);
    ASSERT_EQ(File(), ThreeAndTwoImage());

    // Customer 1 of three: record 3 becomes customer 3's copy, the count 2, and record 7
    // keeps the old customer 3 unread; the persons are not touched.
    EXPECT_EQ(file.Delete(CustomerKind::Customer, 1), 3);
    QByteArray image = Put(ThreeAndTwoImage(), 3, BoxesImage("C", "nC"));
    image.replace(0, 2, Header(2, 2).left(2));
    EXPECT_EQ(File(), image);
    EXPECT_EQ(file.Entries(CustomerKind::Customer),
              (QList<CustomerEntry>{{QStringLiteral("B nB"), 2}, {QStringLiteral("C nC"), 1}}));
    EXPECT_EQ(file.Entries(CustomerKind::Person).size(), 2);

    // The last person: its own slot, the count lowered, nothing renumbered.
    EXPECT_EQ(file.Delete(CustomerKind::Person, 2), 2);
    image.replace(8, 2, Header(0, 1).mid(8, 2));
    EXPECT_EQ(File(), image);
    EXPECT_EQ(file.Entries(CustomerKind::Person), (QList<CustomerEntry>{{QStringLiteral("P nP"), 1}}));

    // Numbers outside the list delete nothing.
    EXPECT_EQ(file.Delete(CustomerKind::Person, 2), 0);
    EXPECT_EQ(file.Delete(CustomerKind::Customer, 0), 0);
    EXPECT_EQ(File(), image);
    EXPECT_TRUE(answers.Shown().empty());

    // The next register takes the number after the count, over the stale record.
    EXPECT_EQ(file.Register(CustomerKind::Customer, Boxes(QStringLiteral("D"), QStringLiteral("nD"))).Number, 3);
    image.replace(0, 2, Header(3, 0).left(2));
    EXPECT_EQ(File(), Put(image, 7, BoxesImage("D", "nD")));
}

// Files whose counts can't be trusted are read, never written.
TEST_F(CustomerFileTest, DamagedFilesAreToldAndNeverWritten)
{
    const QByteArray oneCustomer = Put(Header(1, 0), 3, BoxesImage("A", "nA"));
    QByteArray negative = oneCustomer;
    negative.replace(8, 2, QByteArray("\xFF\xFF", 2));
    struct Case {
        const char* what;
        QByteArray image;
        int listed;
    } cases[] = {
        {"header cut short", QByteArray(6, '\0'), 0},
        {"negative person count", negative, 0},
        {"two customers counted, one held", Put(Header(2, 0), 3, BoxesImage("A", "nA")), 1},
        {"a person counted, none held", [&] { QByteArray b = oneCustomer; b[8] = 1; return b; }(), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write(c.image);
        answers.Clear();
        CustomerFile file;
        EXPECT_FALSE(file.Open());
        EXPECT_FALSE(file.Usable());
        EXPECT_EQ(file.Entries(CustomerKind::Customer).size(), c.listed);
        EXPECT_EQ(file.Register(CustomerKind::Customer, Boxes(QStringLiteral("X"), QStringLiteral("Y"))).Number, 0);
        EXPECT_EQ(file.Register(CustomerKind::Person, Boxes(QStringLiteral("X"), QStringLiteral("Y"))).Number, 0);
        EXPECT_EQ(file.Delete(CustomerKind::Customer, 1), 0);
        EXPECT_EQ(File(), c.image);
        ASSERT_GE(answers.Shown().size(), 1u);
        EXPECT_EQ(answers.Shown()[0].title, QStringLiteral("File error"));
        EXPECT_TRUE(answers.Shown()[0].text.contains(QStringLiteral("cannot be read")));
    }
}

TEST_F(CustomerFileTest, DeleteChecksThatTheFileHoldsTheRecordItMoves)
{
    CustomerFile file;
    ThreeAndTwo(file);
    // Someone cut the file after the list was read: customer 3 (record 7) is gone.
    const QByteArray cut = ThreeAndTwoImage().left(6 * 302);
    Write(cut);
    EXPECT_EQ(file.Delete(CustomerKind::Customer, 1), 0);
    EXPECT_EQ(File(), cut);
    EXPECT_EQ(file.Entries(CustomerKind::Customer).size(), 3);
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].title, QStringLiteral("File error"));
}

TEST_F(CustomerFileTest, ARecordMissingOnReadStopsEveryWriteOfTheVisit)
{
    CustomerFile file;
    ThreeAndTwo(file);
    // Cut after the list was read: customer 3 (record 7) is gone, the rest is whole.
    const QByteArray cut = ThreeAndTwoImage().left(6 * 302);
    Write(cut);
    CustomerRec rec;
    EXPECT_TRUE(file.Read(CustomerKind::Customer, 2, &rec));
    EXPECT_EQ(rec.CustomerData[0].Text(), QStringLiteral("B"));
    EXPECT_FALSE(file.Read(CustomerKind::Customer, 3, &rec));
    EXPECT_FALSE(file.Usable());
    // A register would stretch the file over the lost record and count it as an entry.
    EXPECT_EQ(file.Register(CustomerKind::Customer, Boxes(QStringLiteral("D"), QStringLiteral("nD"))).Number, 0);
    EXPECT_EQ(file.Register(CustomerKind::Person, Boxes(QStringLiteral("R"), QStringLiteral("nR"))).Number, 0);
    EXPECT_EQ(file.Delete(CustomerKind::Person, 1), 0);
    EXPECT_EQ(File(), cut);
    // A number outside the list is no sign of damage.
    ASSERT_TRUE(QFile::remove(CustomerFilePath()));
    CustomerFile whole;
    ThreeAndTwo(whole);
    EXPECT_FALSE(whole.Read(CustomerKind::Person, 3, &rec));
    EXPECT_TRUE(whole.Usable());
}

TEST_F(CustomerFileTest, FailedWriteInARegisterLeavesTheOldFileConsistent)
{
    CustomerFile file;
    ASSERT_TRUE(file.Open());
    ASSERT_EQ(file.Register(CustomerKind::Customer, Boxes(QStringLiteral("A"), QStringLiteral("nA"))).Number, 1);
    const QByteArray before = File();
    ASSERT_EQ(before.size(), 906);

    // Customer 2 is record 5 (bytes 1208 to 1509); the disk fills up half way through it.
    CustomerEntry entry;
    {
        FileSizeLimit limit(1300);
        entry = file.Register(CustomerKind::Customer, Boxes(QStringLiteral("B"), QStringLiteral("nB")));
    }
    EXPECT_EQ(entry.Number, 0);
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].title, QStringLiteral("File error"));
    EXPECT_EQ(file.Count(CustomerKind::Customer), 1);
    // The counts and every counted record are as they were; what lies past them is unseen.
    const QByteArray after = File();
    EXPECT_EQ(after.left(before.size()), before);
    CustomerFile reopened;
    ASSERT_TRUE(reopened.Open());
    EXPECT_EQ(reopened.Entries(CustomerKind::Customer), (QList<CustomerEntry>{{QStringLiteral("A nA"), 1}}));

    // With room again the same register goes through.
    EXPECT_EQ(file.Register(CustomerKind::Customer, Boxes(QStringLiteral("B"), QStringLiteral("nB"))).Number, 2);
    EXPECT_EQ(File(), Put(Put(Header(2, 0), 3, BoxesImage("A", "nA")), 5, BoxesImage("B", "nB")));
}

TEST_F(CustomerFileTest, FullKindsRefuseARegister)
{
    // The most entries the record numbers allow: 16383 customers (up to record 32767) and
    // 16382 persons; the file is sparse, its records blank.
    {
        QFile f(CustomerFilePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Header(16383, 16382));
        ASSERT_TRUE(f.resize(qint64(32767) * 302));
    }
    const QByteArray head = File().left(10);
    CustomerFile file;
    ASSERT_TRUE(file.Open());
    EXPECT_EQ(file.Entries(CustomerKind::Customer).size(), 16383);
    EXPECT_EQ(file.Register(CustomerKind::Customer, Boxes(QStringLiteral("X"), QStringLiteral("Y"))).Number, 0);
    EXPECT_EQ(file.Register(CustomerKind::Person, Boxes(QStringLiteral("X"), QStringLiteral("Y"))).Number, 0);
    ASSERT_EQ(answers.Shown().size(), 2u);
    EXPECT_EQ(answers.Shown()[0].text, QStringLiteral("No more customers can be registered. "));
    EXPECT_EQ(answers.Shown()[1].text, QStringLiteral("No more persons in charge can be registered. "));
    QFile f(CustomerFilePath());
    EXPECT_EQ(f.size(), qint64(32767) * 302);
    EXPECT_EQ(File().left(10), head);
}

} // namespace
