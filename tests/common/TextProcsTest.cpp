/*
 * Checks the text helpers, the file name cut and the data file check against literal inputs and
 * expected results. The text cases keep no state, so their order does not matter. The file check
 * needs more: a temporary folder supplies a real, a missing and a folder path, and a scripted
 * answerer stands in for the user and records each message box shown.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "common/TextProcs.h"
#include "platform/MsgBox.h"

TEST(TrimFixedText, CutsAtTheFirstZeroAndTrimsBlanks)
{
    EXPECT_EQ(TrimFixedText(QString(32, QChar(0))), "");
    EXPECT_EQ(TrimFixedText(QStringLiteral("Iron   ") + QString(5, QChar(0))), "Iron");
    EXPECT_EQ(TrimFixedText(QStringLiteral("  Iron  ")), "Iron");
    // The first zero ends the text, whatever follows it: "AB", zero, "CD" gives "AB".
    EXPECT_EQ(TrimFixedText(QStringLiteral("AB") + QChar(0) + QStringLiteral("CD")), "AB");
    EXPECT_EQ(RTrimFixedText(QStringLiteral("  A") + QChar(0)), "  A");
    EXPECT_EQ(RTrimFixedText(QStringLiteral("  A  ") + QChar(0) + QStringLiteral("x")), "  A");
    EXPECT_EQ(RTrimFixedText(QString(8, QChar(0))), "");
    // Only blanks are trimmed.
    EXPECT_EQ(TrimText(QStringLiteral("  A B  ")), "A B");
    EXPECT_EQ(TrimText(QStringLiteral("\tA ")), "\tA");
    EXPECT_EQ(TrimText(QStringLiteral("   ")), "");
    EXPECT_EQ(CutLastChar(QStringLiteral("Speed:")), "Speed");
    EXPECT_EQ(CutLastChar(QString()), "");
}


TEST(FindUniqueText, PositionOnlyWhenThePartOccursOnce)
{
    // A single match gives its position counted from 1: "E+0" starts at the fifth character of
    // "1.00E+0". No match gives 0, several give -1.
    EXPECT_EQ(FindUniqueText("1.00E+0", "E+0"), 5);
    EXPECT_EQ(FindUniqueText("A-B-", "-"), -1);
    EXPECT_EQ(FindUniqueText("abc", "x"), 0);
    // Case is ignored in the search, so "b" is found in "ABC".
    EXPECT_EQ(FindUniqueText("ABC", "b"), 2);
    EXPECT_EQ(FindUniqueText("1.00e+0", "E+0"), 5);
    EXPECT_EQ(FindUniqueText("aaa", "aa"), -1); // overlapping occurrences count
    EXPECT_EQ(FindUniqueText("abc", ""), 0);
    EXPECT_EQ(FindUniqueText("", "a"), 0);
}

TEST(GetFileName, TextAfterTheLastSlash)
{
    EXPECT_EQ(GetFileName("/home/user/jobs/press.kvr"), "press.kvr");
    EXPECT_EQ(GetFileName("press.kvr"), "press.kvr");
    EXPECT_EQ(GetFileName("/home/user/jobs/"), "");
    EXPECT_EQ(GetFileName(""), "");
}

TEST(CheckDataFile, MissingFileGivesTheFileErrorMessage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString present = dir.filePath("SelSer.ldd");
    {
        QFile f(present);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // It has to exist before the first check, since it records the boxes asserted below.
    plat::ScriptedAnswerer answers;
    EXPECT_TRUE(CheckDataFile(present));
    EXPECT_TRUE(answers.Shown().empty());

    const QString missing = dir.filePath("MotSer.ldd");
    EXPECT_FALSE(CheckDataFile(missing));
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].text, missing + "\r\nThe file is not found. ");
    EXPECT_EQ(answers.Shown()[0].icon, plat::MsgIcon::Exclamation);
    EXPECT_EQ(answers.Shown()[0].buttons, plat::MsgButtons::Ok);
    EXPECT_EQ(answers.Shown()[0].title, "File error");

    // A folder is not a normal file.
    QDir(dir.path()).mkdir("Img.ldd");
    EXPECT_FALSE(CheckDataFile(dir.filePath("Img.ldd")));
    // The record adds up over the test, so the folder's message is the second.
    EXPECT_EQ(answers.Shown().size(), 2u);
}
