/*
 * Checks how a whole job state becomes one 11101-byte image and is read back, through JobFileImage
 * and ReadJobImage. Most cases slice, cut, lengthen or alter the image of one filled state and
 * compare what is read with the source. Reading is lenient on length and strict on content: the
 * stamp and the range of the machine type decide, and a refused image must leave the target
 * untouched.
 */
#include "job/JobImage.h"

#include <gtest/gtest.h>

namespace {

// The size must be at least 4, because the stamp goes into indices 0 to 3. These are the bytes
// JobFileStamp takes at the start of the input record.
QByteArray StampedZeros(int size)
{
    QByteArray image(size, '\0');
    image[0] = char(0x70);
    image[1] = char(0x56);
    image[2] = char(0xF4);
    image[3] = char(0x49);
    return image;
}

// Each of the five records gets a nonzero value, so one left out or swapped shows in a comparison.
// The stamp is set here because JobFileImage adds none of its own.
JobState FilledState()
{
    JobState s;
    s.Input.JobFileVersion = JobFileStamp;
    s.Input.MachineType = 10;
    s.Input.DriveKind = 2;
    s.Input.DriveSeries.Assign(QStringLiteral("SV-A"));
    s.Result.DriveType.Assign(QStringLiteral("SV-A-04"));
    s.Result.SpeedV4 = 250.0f;
    s.Customer.CustomerData[0].Assign(QStringLiteral("Company"));
    s.Person.SelectionDay = 45000.0;
    s.Person.AllInput = true;
    s.Report.PrintComment.Assign(QString(9000, QLatin1Char('c')));
    return s;
}

TEST(JobImage, AlwaysTheFiveRecordsBackToBack)
{
    EXPECT_EQ(JobFileSize, 11101);
    EXPECT_EQ(JobFileImage(JobState{}), QByteArray(11101, '\0'));

    const JobState s = FilledState();
    const QByteArray image = JobFileImage(s);
    ASSERT_EQ(image.size(), 11101);
    // Each offset is the sum of the sizes before it: 751 + 382 = 1133, + 302 = 1435, + 266 = 1701,
    // + 9400 = 11101.
    EXPECT_EQ(image.mid(0, 751), s.Input.ToBytes());
    EXPECT_EQ(image.mid(751, 382), s.Result.ToBytes());
    EXPECT_EQ(image.mid(1133, 302), s.Customer.ToBytes());
    EXPECT_EQ(image.mid(1435, 266), s.Person.ToBytes());
    EXPECT_EQ(image.mid(1701, 9400), s.Report.ToBytes());
    EXPECT_EQ(image.mid(751, 7), QByteArray("SV-A-04"));
    EXPECT_EQ(image.mid(1133, 7), QByteArray("Company"));
    EXPECT_EQ(image.mid(1701 + 900, 3), QByteArray("ccc"));
    EXPECT_EQ(image.back(), 'c'); // the comment cut to its 8500 bytes
}

TEST(JobImage, ReadsRecordsButNotProgramValues)
{
    const JobState saved = FilledState();
    JobState target;
    // Both values differ from the start values still held by saved, so copying the whole state
    // would be caught.
    target.JobTitle = QStringLiteral("other.kvr");
    target.InputDoneFlags = 6;
    ASSERT_TRUE(ReadJobImage(JobFileImage(saved), target));
    EXPECT_TRUE(target.Input == saved.Input);
    EXPECT_TRUE(target.Result == saved.Result);
    EXPECT_TRUE(target.Customer == saved.Customer);
    EXPECT_TRUE(target.Person == saved.Person);
    EXPECT_TRUE(target.Report == saved.Report);
    EXPECT_EQ(target.JobTitle, QStringLiteral("other.kvr"));
    EXPECT_EQ(target.InputDoneFlags, 6);
}

TEST(JobImage, StampFollowedByZerosOpens)
{
    JobState target = FilledState();
    ASSERT_TRUE(ReadJobImage(StampedZeros(JobFileSize), target));
    EXPECT_EQ(target.Input.MachineType, 0);
    EXPECT_EQ(target.Input.DriveSeries.Text(), QString());
    // Zero bytes read as never assigned, which is distinct from assigned empty, stored as blanks.
    EXPECT_TRUE(target.Input.DriveSeries.IsNeverAssigned());
    EXPECT_EQ(target.Result.DriveType.Text(), QString());
    EXPECT_EQ(target.Customer.CustomerData[0].Text(), QString());
    EXPECT_EQ(target.Report.PrintComment.Text(), QString());
    EXPECT_FALSE(target.Person.AllInput);
}

TEST(JobImage, ShortImageReadsAsZerosBeyondItsEnd)
{
    const QByteArray full = JobFileImage(FilledState());
    // Cut inside the customer record: the records before it whole, the rest zeros.
    JobState target = FilledState();
    target.Person.PersonData[0].Assign(QStringLiteral("kept?"));
    // 1136 is 1133 + 3, so three bytes of the 32-byte company text remain and 29 zeros follow.
    ASSERT_TRUE(ReadJobImage(full.left(1136), target));
    EXPECT_EQ(target.Input.MachineType, 10);
    EXPECT_EQ(target.Result.DriveType.Text(), QStringLiteral("SV-A-04"));
    EXPECT_EQ(target.Customer.CustomerData[0].Bytes().left(3), QByteArray("Com"));
    EXPECT_EQ(target.Customer.CustomerData[0].Bytes().mid(3), QByteArray(29, '\0'));
    EXPECT_EQ(target.Customer.CustomerData[0].Text(), QStringLiteral("Com"));
    EXPECT_TRUE(target.Person.PersonData[0].IsNeverAssigned());
    EXPECT_EQ(target.Person.SelectionDay, 0.0);

    ASSERT_TRUE(ReadJobImage(StampedZeros(4), target));
    // DriveKind was 2 after the previous read, so 0 shows that bytes beyond the end overwrite old
    // values.
    EXPECT_EQ(target.Input.DriveKind, 0);
    // Bytes after the fifth record are ignored.
    ASSERT_TRUE(ReadJobImage(full + QByteArray(100, 'x'), target));
    EXPECT_TRUE(target.Report == FilledState().Report);
}

TEST(JobImage, RefusedImageLeavesTheStateAsItWas)
{
    const JobState before = FilledState();
    const QByteArray good = JobFileImage(before);

    QByteArray noStamp = good;
    noStamp[3] = char(0x48);
    QByteArray machine12 = StampedZeros(JobFileSize);
    // MachineType is 16 bits at offset 6, low byte first; 12 is one above the highest accepted
    // type, and FF FF below reads as -1.
    machine12[6] = 12;
    QByteArray machineMinus = StampedZeros(JobFileSize);
    machineMinus[6] = char(0xFF);
    machineMinus[7] = char(0xFF);
    const QByteArray refused[] = {noStamp, machine12, machineMinus, QByteArray(),
                                  good.left(3), QByteArray(JobFileSize, '\0')};
    for (const QByteArray& image : refused) {
        JobState target = before;
        EXPECT_FALSE(ReadJobImage(image, target)) << image.size();
        EXPECT_TRUE(target.Input == before.Input);
        EXPECT_TRUE(target.Report == before.Report);
    }
    EXPECT_TRUE(HasJobFileStamp(good));
    EXPECT_FALSE(HasJobFileStamp(noStamp));
    EXPECT_FALSE(HasJobFileStamp(good.left(3)));

    // The upper limit itself is accepted; type 0 already passed in the stamped zero images.
    QByteArray machine11 = StampedZeros(JobFileSize);
    machine11[6] = 11;
    JobState target;
    EXPECT_TRUE(ReadJobImage(machine11, target));
    EXPECT_EQ(target.Input.MachineType, 11);
}

} // namespace
