/*
 * Pins down the byte image of fixed-layout records. One group of tests appends fields through the
 * writer and takes them back through the reader, which must ask for the same types in the same
 * order, because the bytes hold no tags or lengths. Another shows how a fractional number becomes
 * a record number, and the fixture tests fetch records from a small temporary file by number and
 * size. Bad input is never an exception here: it shows as zeros plus a flag, as record 0, or as
 * false with an empty buffer.
 */
#include "common/BinaryRecord.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "Bytes.h"

#include <cmath>
#include <limits>

namespace {

TEST(RecordWriter, LittleEndianFieldsWithoutPadding)
{
    RecordWriter w;
    w.PutByte(0xAB);
    w.PutInt16(-2);
    w.PutInt32(0x12345678);
    w.PutSingle(2001614.0f);
    w.PutBool(true);
    w.PutBool(false);
    w.PutDouble(1.0);
    FixedText<4> t(QStringLiteral("ab"));
    w.PutText(t);
    w.PutRaw(QByteArray("xy"));
    // The Single 2001614 is 0x49F45670, hence 70 56 F4 49. True is a 16-bit -1 (FF FF), so a Bool
    // takes two bytes, and text is padded with spaces to its fixed width. The sizes add up to
    // 1+2+4+4+2+2+8+4+2 = 29.
    EXPECT_EQ(w.Bytes(),
              Bytes({0xAB, 0xFE, 0xFF, 0x78, 0x56, 0x34, 0x12, 0x70, 0x56, 0xF4, 0x49, 0xFF, 0xFF,
                     0x00, 0x00, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 'a', 'b', ' ', ' ', 'x', 'y'}));
    EXPECT_EQ(w.Size(), 29);
}

TEST(RecordReader, RoundTripOfEveryType)
{
    RecordWriter w;
    std::array<int16_t, 3> ints{-1, 32767, -32768};
    std::array<float, 2> singles{-1.0f, 1.5e-7f};
    std::array<FixedText<3>, 2> texts{FixedText<3>(QStringLiteral("A")), FixedText<3>()};
    w.Put(ints);
    w.Put(singles);
    w.Put(texts);
    w.PutInt32(std::numeric_limits<int32_t>::min());
    w.PutDouble(45000.75);
    w.PutByte(200);
    w.PutInt16(1); // any nonzero value reads as True

    RecordReader r(w.Bytes());
    std::array<int16_t, 3> ints2{};
    std::array<float, 2> singles2{};
    std::array<FixedText<3>, 2> texts2;
    r.Get(ints2);
    r.Get(singles2);
    r.Get(texts2);
    EXPECT_EQ(ints2, ints);
    EXPECT_EQ(singles2, singles);
    EXPECT_EQ(texts2, texts);
    // Unassigned text travels as zero bytes instead of spaces, so the state survives the trip.
    EXPECT_TRUE(texts2[1].IsNeverAssigned());
    EXPECT_EQ(r.GetInt32(), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(r.GetDouble(), 45000.75);
    EXPECT_EQ(r.GetByte(), 200);
    EXPECT_TRUE(r.GetBool());
    // Reading exactly up to the last byte leaves nothing over and does not count as short.
    EXPECT_EQ(r.Remaining(), 0);
    EXPECT_FALSE(r.Short());
}

TEST(RecordReader, ReadsPastTheEndGiveZerosAndShort)
{
    const QByteArray image = Bytes({0x01, 0x02, 0x03});
    RecordReader r(image);
    EXPECT_EQ(r.GetInt16(), 0x0201);
    EXPECT_FALSE(r.Short());
    EXPECT_EQ(r.Remaining(), 1);
    EXPECT_EQ(r.GetInt32(), 0x03); // one byte present, three zeros
    EXPECT_TRUE(r.Short());
    // The failed four-byte read used up the last byte, so later reads start at the end and give
    // plain zeros.
    EXPECT_EQ(r.Remaining(), 0);
    EXPECT_EQ(r.GetSingle(), 0.0f);
    EXPECT_EQ(r.GetText<4>().Bytes(), QByteArray(4, '\0'));

    // The second argument is the starting offset. Skipping exactly to the end is allowed; one byte
    // further sets the flag.
    RecordReader skip(image, 1);
    EXPECT_EQ(skip.GetByte(), 2);
    skip.Skip(1);
    EXPECT_FALSE(skip.Short());
    skip.Skip(1);
    EXPECT_TRUE(skip.Short());

    RecordReader far(image, 1000);
    EXPECT_EQ(far.GetDouble(), 0.0);
    EXPECT_TRUE(far.Short());
    RecordReader empty{QByteArray()};
    EXPECT_FALSE(empty.GetBool());
    EXPECT_TRUE(empty.Short());
}

TEST(RoundRecordNumber, HalvesToEven)
{
    // A half goes to the even neighbour, so 1.5 and 2.5 both give 2, and 1000000.5 stays at
    // 1000000.
    const std::pair<double, qint64> cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {2.4999, 2}, {2.6, 3}, {-0.5, 0},
        {-1.5, -2}, {7.0, 7}, {1e6 + 0.5, 1000000},
    };
    for (const auto& [v, expected] : cases)
        EXPECT_EQ(RoundRecordNumber(v), expected) << v;
    // NaN, infinity and values too large for a qint64 give 0, a record number that ReadFileRecord
    // refuses.
    EXPECT_EQ(RoundRecordNumber(std::nan("")), 0);
    EXPECT_EQ(RoundRecordNumber(INFINITY), 0);
    EXPECT_EQ(RoundRecordNumber(1e300), 0);
}

class FileRecordTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("records.ldd"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file object closes at the end of SetUp, which flushes these ten bytes before a test
        // body reads them.
        f.write("AAAABBBBCC"); // two whole records of 4 bytes and a partial third
    }
    QTemporaryDir dir;
    QString path;
};

TEST_F(FileRecordTest, ReadsWholeRecordsOnly)
{
    QByteArray rec;
    EXPECT_TRUE(ReadFileRecord(path, 1, 4, &rec));
    EXPECT_EQ(rec, QByteArray("AAAA"));
    EXPECT_TRUE(ReadFileRecord(path, 2, 4, &rec));
    EXPECT_EQ(rec, QByteArray("BBBB"));
    // Records count from 1, so record n starts at (n - 1) x size: here 4 x 2 = 8, where "CC"
    // begins.
    EXPECT_TRUE(ReadFileRecord(path, 5, 2, &rec));
    EXPECT_EQ(rec, QByteArray("CC"));

    EXPECT_FALSE(ReadFileRecord(path, 3, 4, &rec)); // partial last record
    // A failed read empties the buffer, which still held "CC" from the call before.
    EXPECT_TRUE(rec.isEmpty());
    EXPECT_FALSE(ReadFileRecord(path, 0, 4, &rec));
    EXPECT_FALSE(ReadFileRecord(path, -1, 4, &rec));
    EXPECT_FALSE(ReadFileRecord(path, 4, 4, &rec)); // past the end
    // Multiplying this number by the record size would overflow a qint64, so it must be refused as
    // well.
    EXPECT_FALSE(ReadFileRecord(path, std::numeric_limits<qint64>::max(), 4, &rec));
    EXPECT_FALSE(ReadFileRecord(path, 1, 0, &rec));
    EXPECT_FALSE(ReadFileRecord(dir.filePath(QStringLiteral("missing.ldd")), 1, 4, &rec));
    EXPECT_FALSE(ReadFileRecord(dir.path(), 1, 4, &rec)); // a folder is no record file

    // The count drops a partial record: 10 / 4 and 10 / 5 both give 2, and 10 / 11 gives 0.
    EXPECT_EQ(FileRecordCount(path, 4), 2);
    EXPECT_EQ(FileRecordCount(path, 5), 2);
    EXPECT_EQ(FileRecordCount(path, 11), 0);
    EXPECT_EQ(FileRecordCount(path, 0), 0);
    EXPECT_EQ(FileRecordCount(dir.filePath(QStringLiteral("missing.ldd")), 4), 0);
}

} // namespace
