/*
 * Pins the byte layout of the five job records and the start and reset behaviour of the job state.
 * The layout is tested twice: hand-built images fix the offset and encoding of chosen fields, and
 * a patterned image sent through FromBytes and ToBytes covers the bytes between them. The state
 * tests then check that Job() hands out one shared object that can be reset by assignment, and
 * that ClearJobSteps clears some parts of a job while others carry over.
 */
#include "job/JobState.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include "Bytes.h"

namespace {

// An all-zero image of a record with some bytes laid in at their offsets.
class Image {
public:
    explicit Image(int size) : bytes_(size, '\0') {}
    // Overwrites bytes in place and returns the image for chaining. The data must end within the
    // image, otherwise the array grows and FromBytes refuses it for its size.
    Image& At(int offset, const QByteArray& b)
    {
        bytes_.replace(offset, b.size(), b);
        return *this;
    }
    // Lays in a text as an assigned field stores it, padded with blanks to its full width. A text
    // longer than the width is not cut here, so the caller passes one that fits.
    Image& Text(int offset, const QByteArray& text, int width)
    {
        return At(offset, text + QByteArray(width - text.size(), ' '));
    }
    const QByteArray& Bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

// Writes the record, compares it with the hand-built image, reads the image back and
// checks that a wrong-size image is refused without touching the record.
template <class R>
void CheckImage(const R& rec, const QByteArray& expected)
{
    const QByteArray written = rec.ToBytes();
    // The size is asserted first because the loop indexes up to FileSize. Comparing byte by byte
    // makes a failure name the offset of the field that is wrong.
    ASSERT_EQ(written.size(), R::FileSize);
    for (int i = 0; i < R::FileSize; ++i)
        ASSERT_EQ(uchar(written[i]), uchar(expected[i])) << "byte " << i;

    R read;
    ASSERT_TRUE(read.FromBytes(expected));
    EXPECT_TRUE(read == rec);

    R kept = rec;
    // A record takes exactly its own size: one byte less, one more or none at all is refused. This
    // is stricter than ReadJobImage, which fills up short images and ignores extra bytes.
    EXPECT_FALSE(kept.FromBytes(expected.left(R::FileSize - 1)));
    EXPECT_FALSE(kept.FromBytes(expected + '\0'));
    EXPECT_FALSE(kept.FromBytes(QByteArray()));
    EXPECT_TRUE(kept == rec);
}

TEST(JobRecords, FileSizes)
{
    EXPECT_EQ(JobInputRec().ToBytes().size(), 751);
    EXPECT_EQ(JobResultRec().ToBytes().size(), 382);
    EXPECT_EQ(CustomerRec().ToBytes().size(), 302);
    EXPECT_EQ(PersonRec().ToBytes().size(), 266);
    EXPECT_EQ(ReportPageRec().ToBytes().size(), 9400);
    // A record at its start values is all zero bytes, texts included.
    EXPECT_EQ(JobInputRec().ToBytes(), QByteArray(751, '\0'));
    EXPECT_EQ(ReportPageRec().ToBytes(), QByteArray(9400, '\0'));
}

TEST(JobRecords, JobInputImage)
{
    JobInputRec r;
    r.JobFileVersion = JobFileStamp;
    r.SiUnits = true;
    r.MachineType = 7;
    // The last of 16 Singles: offset 72 is 12 + 15 * 4, and the gear ratio text follows directly
    // at 76.
    r.MachineData[15] = 1.0f;
    r.GearRatioText.Assign(QString()); // assigned empty: blanks
    r.MaterialIndex[1] = -1;
    r.DriveSeries.Assign(QStringLiteral("ABC"));
    r.DriveCapacity = -1.0f;
    // The text is stored in Shift-JIS with two bytes per character here, so five characters fill
    // 10 of the 60 bytes and 50 blanks follow. Widths count bytes, not characters.
    r.MotorSeries.Assign(QString::fromUtf8("標準モータ"));
    r.DrvPtrnUnit[15].Assign(QStringLiteral("r/min"));
    r.MachineInMask = 0x0FFF;
    r.PulleyUsed[3] = true;
    // Four different bytes make the order visible: the lowest, 04, is stored first at offset 733.
    r.PulleyInMask = 0x01020304;
    r.ContSpeedUnit = 1;

    Image img(JobInputRec::FileSize);
    img.At(0, Bytes({0x70, 0x56, 0xF4, 0x49}))
        .At(4, Bytes({0xFF, 0xFF}))
        .At(6, Bytes({0x07, 0x00}))
        .At(72, Bytes({0x00, 0x00, 0x80, 0x3F}))
        .Text(76, QByteArray(), 9)
        .At(91, Bytes({0xFF, 0xFF}))
        .Text(111, "ABC", 40)
        .At(183, Bytes({0x00, 0x00, 0x80, 0xBF}))
        .Text(251, Bytes({0x95, 0x57, 0x8F, 0x80, 0x83, 0x82, 0x81, 0x5B, 0x83, 0x5E}), 60)
        .Text(513, "r/min", 8)
        .At(535, Bytes({0xFF, 0x0F, 0x00, 0x00}))
        .At(571, Bytes({0xFF, 0xFF}))
        .At(733, Bytes({0x04, 0x03, 0x02, 0x01}))
        .At(749, Bytes({0x01, 0x00}));
    CheckImage(r, img.Bytes());
    // The never-assigned texts around the assigned ones stay zero bytes.
    EXPECT_EQ(r.ToBytes().mid(151, 32), QByteArray(32, '\0'));
    // This is DrvPtrnUnit[14], the 8 bytes just before the assigned element at 513.
    EXPECT_EQ(r.ToBytes().mid(505, 8), QByteArray(8, '\0'));
}

TEST(JobRecords, JobResultImage)
{
    JobResultRec r;
    r.DriveType.Assign(QStringLiteral("X"));
    r.MotorType.Assign(QStringLiteral("M-1"));
    r.SelErr = 3;
    r.ResultValue[0] = -1.0f;
    // Element 7 lies at 134 + 7 * 4 = 162, which fixes both the start of the array and its 4-byte
    // step.
    r.ResultValue[7] = 2.5f;
    r.SegTorque[11] = 100.0f;
    r.RegenKind = 2;
    r.DecelFormula = 5;
    r.SpeedV4 = 100.0f;

    Image img(JobResultRec::FileSize);
    img.Text(0, "X", 32)
        .Text(100, "M-1", 32)
        .At(132, Bytes({0x03, 0x00}))
        .At(134, Bytes({0x00, 0x00, 0x80, 0xBF}))
        .At(162, Bytes({0x00, 0x00, 0x20, 0x40}))
        .At(234, Bytes({0x00, 0x00, 0xC8, 0x42}))
        .At(294, Bytes({0x02, 0x00}))
        .At(344, Bytes({0x05, 0x00}))
        .At(378, Bytes({0x00, 0x00, 0xC8, 0x42}));
    CheckImage(r, img.Bytes());
}

TEST(JobRecords, CustomerImage)
{
    CustomerRec r;
    // A company name of 40 characters is stored cut to the 32 bytes of its field.
    r.CustomerData[0].Assign(QStringLiteral("0123456789012345678901234567890123456789"));
    r.CustomerData[6].Assign(QStringLiteral("FAX"));
    r.CustomerInfo.Assign(QStringLiteral("info"));

    Image img(CustomerRec::FileSize);
    // The seven 32-byte texts end at 224, where the info text of 78 bytes fills the record up to
    // 302. The first text needs no blanks, as its 32 characters fill the field.
    img.At(0, "01234567890123456789012345678901").Text(192, "FAX", 32).Text(224, "info", 78);
    CheckImage(r, img.Bytes());
    // The cut happens on Assign already, so the record in memory never holds more than the file
    // can.
    EXPECT_EQ(r.CustomerData[0].Text(), QStringLiteral("01234567890123456789012345678901"));
}

TEST(JobRecords, PersonImage)
{
    PersonRec r;
    r.PersonData[0].Assign(QStringLiteral("Company"));
    r.PersonData[7].Assign(QStringLiteral("No.1"));
    // The half shows that the fraction survives: it sets the 0x10 at byte 260, which would be 0
    // for 45000.0.
    r.SelectionDay = 45000.5;
    r.AllInput = true;

    Image img(PersonRec::FileSize);
    img.Text(0, "Company", 32)
        .Text(224, "No.1", 32)
        .At(256, Bytes({0x00, 0x00, 0x00, 0x00, 0x10, 0xF9, 0xE5, 0x40}))
        .At(264, Bytes({0xFF, 0xFF}));
    CheckImage(r, img.Bytes());
}

TEST(JobRecords, ReportPageImage)
{
    ReportPageRec r;
    r.PrintOtherItem[0].Assign(QStringLiteral("Cable"));
    // Five items of 32 bytes end at 160, so the fifth type lies at 160 + 4 * 140 = 720.
    r.PrintOtherType[4].Assign(QStringLiteral("T-5"));
    r.CommentFontName.Assign(QStringLiteral("Arial"));
    r.CommentFontSize = 9.75f;
    r.CommentItalic = true;
    r.PrintComment.Assign(QString::fromUtf8("N·m 標準"));

    Image img(ReportPageRec::FileSize);
    img.Text(0, "Cable", 32)
        .Text(720, "T-5", 140)
        .Text(860, "Arial", 32)
        .At(892, Bytes({0x00, 0x00, 0x1C, 0x41}))
        .At(898, Bytes({0xFF, 0xFF}))
        .Text(900, Bytes({'N', 0xB7, 'm', ' ', 0x95, 0x57, 0x8F, 0x80}), 8500);
    CheckImage(r, img.Bytes());
    // Text() drops the blanks that pad the field to 8500 bytes.
    EXPECT_EQ(r.PrintComment.Text(), QString::fromUtf8("N·m 標準"));
}

// A pattern image whose every byte differs from its neighbours, with the Boolean fields as
// True (a Boolean reads any nonzero value as True and writes it back as -1). A missing,
// doubled or mis-sized field shifts the bytes behind it and the image no longer comes back.
template <class R>
void CheckPatternRoundTrip(std::initializer_list<int> boolOffsets)
{
    QByteArray pattern(R::FileSize, '\0');
    // The values run 1, 8, 15 and so on up to 57, then 3, staying within 1 to 61. No byte is zero,
    // so a field that is skipped on reading or writing cannot pass as an empty one.
    for (int i = 0; i < R::FileSize; ++i)
        pattern[i] = char(1 + (i * 7) % 61); // below 0x40: no Single is NaN
    // Each offset is the first byte of a two-byte Boolean. Without FF FF there, the pattern would
    // come back changed, since True is written as -1.
    for (int off : boolOffsets) {
        pattern[off] = char(0xFF);
        pattern[off + 1] = char(0xFF);
    }
    R r;
    // The pattern does not start with the stamp and still loads: FromBytes leaves that check to
    // ReadJobImage.
    ASSERT_TRUE(r.FromBytes(pattern));
    const QByteArray back = r.ToBytes();
    for (int i = 0; i < R::FileSize; ++i)
        ASSERT_EQ(uchar(back[i]), uchar(pattern[i])) << "byte " << i;
}

TEST(JobRecords, EveryFieldRoundTrips)
{
    // A Boolean field added to a record needs its offset in these lists; 565 to 571 are the four
    // PulleyUsed flags.
    CheckPatternRoundTrip<JobInputRec>({4, 85, 547, 549, 563, 565, 567, 569, 571});
    CheckPatternRoundTrip<JobResultRec>({});
    CheckPatternRoundTrip<CustomerRec>({});
    CheckPatternRoundTrip<PersonRec>({264});
    CheckPatternRoundTrip<ReportPageRec>({896, 898});
}

TEST(JobRecords, BooleanReadsNonzeroAsTrue)
{
    QByteArray image(PersonRec::FileSize, '\0');
    image[264] = 1;
    PersonRec r;
    ASSERT_TRUE(r.FromBytes(image));
    EXPECT_TRUE(r.AllInput);
    EXPECT_EQ(r.ToBytes().mid(264, 2), Bytes({0xFF, 0xFF}));
}

TEST(JobState, StartValues)
{
    // Job() is shared by the whole process, so values left by an earlier test must be cleared
    // first.
    Job() = JobState{};
    const JobState& s = Job();
    EXPECT_EQ(&s, &Job());
    EXPECT_EQ(s.Input.ToBytes(), QByteArray(751, '\0'));
    EXPECT_EQ(s.Input.MachineType, 0);
    EXPECT_EQ(s.CurForm, nullptr);
    EXPECT_EQ(s.JobTitle, QStringLiteral("FILE1"));
    EXPECT_EQ(s.DialogDir, QCoreApplication::applicationDirPath() + QStringLiteral("/data"));
    EXPECT_EQ(s.MachineName[0], QStringLiteral("Carrier car"));
    EXPECT_EQ(s.MachineName[9], QStringLiteral("Convair"));
    EXPECT_EQ(s.MachineName[11], QStringLiteral("Manual calculation"));
    EXPECT_EQ(s.InputDoneFlags, 0);
    EXPECT_EQ(s.CurOption, 0);
    EXPECT_FALSE(s.RecentOpen);
    EXPECT_TRUE(s.RecentPath[3].isEmpty());
    EXPECT_EQ(DoneNone | DoneMachine | DoneDriveSeries | DoneMotorSeries | DoneSpeedProfile
                  | DoneSelCondition | DonePulleyCustomer | DoneOperationPattern | DoneReportPage
                  | DoneCustomer,
              DoneAll);
    // 1023 means that bits 0 to 9 are all set, so a flag on a further bit changes this number as
    // well as the union above.
    EXPECT_EQ(DoneAll, 1023);

    Job().JobTitle = QStringLiteral("a.kvr");
    Job().Input.MachineType = 4;
    Job() = JobState{};
    EXPECT_EQ(Job().JobTitle, QStringLiteral("FILE1"));
    EXPECT_EQ(Job().Input.MachineType, 0);
}

TEST(JobState, ANewJobsStepsKeepNoPulleyOrReportOfTheJobBefore)
{
    JobState job;
    job.InputDoneFlags = DoneAll;
    job.Input.PulleyApply = true;
    // Everything set here differs from its start value, so both a missed clear and an unwanted one
    // show below.
    job.Input.PulleyUsed = {true, true, true, true};
    job.Input.PulleyData[0] = 100;
    job.Result.PulleyJ1 = 0.0025f;
    job.Result.PulleyJ2 = 0.001f;
    job.Report.PrintOtherItem[0] = QStringLiteral("row");
    job.Customer.CustomerData[0] = QStringLiteral("Customer");
    job.Person.PersonData[0] = QStringLiteral("Person");
    job.Input.MachineData[0] = 42;

    ClearJobSteps(job);
    EXPECT_EQ(job.InputDoneFlags, 0);
    EXPECT_FALSE(job.Input.PulleyApply);
    EXPECT_EQ(job.Input.PulleyUsed, (std::array<bool, 4>{}));
    EXPECT_EQ(job.Result.PulleyJ1, 0.0f);
    EXPECT_EQ(job.Result.PulleyJ2, 0.0f);
    EXPECT_EQ(job.Report, ReportPageRec{});
    // What carries over from job to job as designed.
    EXPECT_EQ(job.Input.PulleyData[0], 100.0f);
    EXPECT_EQ(job.Input.MachineData[0], 42.0f);
    EXPECT_EQ(job.Customer.CustomerData[0].Text(), QStringLiteral("Customer"));
    EXPECT_EQ(job.Person.PersonData[0].Text(), QStringLiteral("Person"));
}

} // namespace
