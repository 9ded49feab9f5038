#include "common/CodePage.h"
#include "common/FixedText.h"

#include <gtest/gtest.h>

#include "Bytes.h"

namespace {

struct CodePageCase {
    const char* utf8;
    QByteArray bytes;
};

TEST(CodePage, EncodesAndDecodesBothWays)
{
    const CodePageCase cases[] = {
        {"", QByteArray()},
        {"Carrier car 0-9 ~\\", QByteArray("Carrier car 0-9 ~\\")},
        {"N·m", Bytes({'N', 0xB7, 'm'})},
        {"kg·m²", Bytes({'k', 'g', 0xB7, 'm', 0xB2})},
        {"kgf·m", Bytes({'k', 'g', 'f', 0xB7, 'm'})},
        {"°", Bytes({0xB0})},
        {"μηρ", Bytes({0xBC, 0xBD, 0xBE})},
        {"kg/m³", Bytes({'k', 'g', '/', 'm', 0xB3})},
        {"標準モータ", Bytes({0x95, 0x57, 0x8F, 0x80, 0x83, 0x82, 0x81, 0x5B, 0x83, 0x5E})},
        {"m/s＾2", Bytes({'m', '/', 's', 0x81, 0x4F, '2'})},
        {"～", Bytes({0x81, 0x60})},
        {"①Ⅰ", Bytes({0x87, 0x40, 0x87, 0x54})},
        {"A標B", Bytes({'A', 0x95, 0x57, 'B'})},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.utf8);
        bool ok = false;
        EXPECT_EQ(EncodeAnsi(text, &ok), c.bytes) << c.utf8;
        EXPECT_TRUE(ok) << c.utf8;
        EXPECT_EQ(DecodeAnsi(c.bytes), text) << c.utf8;
    }
}

TEST(CodePage, SingleBytesReadAsWesternCharacters)
{
    // The whole range reads as the Western characters of the same code, the three Greek
    // letters aside, and encodes back to the same byte.
    for (int b = 0xA0; b <= 0xDF; ++b) {
        const QString text = DecodeAnsi(Bytes({b}));
        ASSERT_EQ(text.size(), 1);
        if (b == 0xBC || b == 0xBD || b == 0xBE)
            EXPECT_NE(text[0].unicode(), b);
        else
            EXPECT_EQ(text[0].unicode(), b);
        EXPECT_EQ(EncodeAnsi(text), Bytes({b})) << b;
    }
}

TEST(CodePage, UnencodableCharactersBecomeQuestionMarks)
{
    const char* cases[] = {"€", "😀", "é", "ｱ", "¼", "\xEF\xBF\xBD"};
    for (const char* c : cases) {
        bool ok = true;
        EXPECT_EQ(EncodeAnsi(QString::fromUtf8(c), &ok), QByteArray("?")) << c;
        EXPECT_FALSE(ok) << c;
    }
    bool ok = true;
    EXPECT_EQ(EncodeAnsi(QString::fromUtf8("5 € · 😀 標"), &ok),
              Bytes({'5', ' ', '?', ' ', 0xB7, ' ', '?', ' ', 0x95, 0x57}));
    EXPECT_FALSE(ok);
    // A lone surrogate is one unencodable character.
    const QString lone = QString(QChar(0xD800)) + QLatin1Char('x');
    EXPECT_EQ(EncodeAnsi(lone, &ok), QByteArray("?x"));
    EXPECT_FALSE(ok);
    EXPECT_EQ(EncodeAnsi(QStringLiteral("x"), nullptr), QByteArray("x"));
}

TEST(CodePage, BrokenDoubleBytesDecodeWithoutOverrun)
{
    const QString bad(QChar(0xFFFD));
    // A lone lead byte at the end: the decoder stops at the end of the bytes.
    QByteArray withSpare = Bytes({'A', 0x95, 0x57});
    const QByteArray cut = withSpare.left(2);
    EXPECT_EQ(DecodeAnsi(cut), QStringLiteral("A") + bad);
    EXPECT_EQ(DecodeAnsi(Bytes({0x81})), bad);
    // A lead byte followed by a byte that can't be a second byte: both stand alone.
    EXPECT_EQ(DecodeAnsi(Bytes({0x95, '0'})), bad + QStringLiteral("0"));
    EXPECT_EQ(DecodeAnsi(Bytes({0x95, 'A'})).size(), 1); // 'A' is a valid second byte
    EXPECT_EQ(DecodeAnsi(Bytes({0x95, 0x20, 0x95})), bad + QStringLiteral(" ") + bad);
    // Bytes that start no character.
    EXPECT_EQ(DecodeAnsi(Bytes({0x80, 0xFD, 0xFF})), bad + bad + bad);
    // Zero bytes are characters like any other here.
    EXPECT_EQ(DecodeAnsi(Bytes({'a', 0, 'b'})).size(), 3);
}

TEST(CodePage, FitCutsWithoutSplittingDoubleBytes)
{
    char out[5];
    FitAnsiField(Bytes({'A', 'B', 'C', 0x95, 0x57, 'D'}), out, 5);
    EXPECT_EQ(QByteArray(out, 5), Bytes({'A', 'B', 'C', 0x95, 0x57}));
    FitAnsiField(Bytes({'A', 'B', 'C', 'D', 0x95, 0x57}), out, 5);
    EXPECT_EQ(QByteArray(out, 5), QByteArray("ABCD "));
    FitAnsiField(QByteArray("AB"), out, 5);
    EXPECT_EQ(QByteArray(out, 5), QByteArray("AB   "));
    FitAnsiField(QByteArray(), out, 5);
    EXPECT_EQ(QByteArray(out, 5), QByteArray("     "));
}

TEST(CodePage, CaseFoldingSparesSecondBytes)
{
    EXPECT_TRUE(AnsiEqualsIgnoreCase("Iron", "IRON"));
    EXPECT_FALSE(AnsiEqualsIgnoreCase("Iron", "Iro"));
    // 0x83 0x61 and 0x83 0x41 are two different katakana; their second bytes are letters
    // in ASCII but must not be folded.
    EXPECT_FALSE(AnsiEqualsIgnoreCase(Bytes({0x83, 0x61}), Bytes({0x83, 0x41})));
    EXPECT_TRUE(AnsiEqualsIgnoreCase(Bytes({0x83, 0x61, 'a'}), Bytes({0x83, 0x61, 'A'})));
}

TEST(FixedText, NeverAssignedAssignedAndCut)
{
    FixedText<8> t;
    EXPECT_TRUE(t.IsNeverAssigned());
    EXPECT_EQ(t.Bytes(), QByteArray(8, '\0'));
    EXPECT_EQ(t.Text(), QString());

    t.Assign(QString());
    EXPECT_FALSE(t.IsNeverAssigned());
    EXPECT_EQ(t.Bytes(), QByteArray(8, ' '));
    EXPECT_EQ(t.Text(), QString());

    EXPECT_TRUE(t.Assign(QString::fromUtf8("N·m")));
    EXPECT_EQ(t.Bytes(), Bytes({'N', 0xB7, 'm', ' ', ' ', ' ', ' ', ' '}));
    EXPECT_EQ(t.Text(), QString::fromUtf8("N·m"));

    t = QStringLiteral("0123456789");
    EXPECT_EQ(t.Bytes(), QByteArray("01234567"));
    EXPECT_EQ(t.Text(), QStringLiteral("01234567"));

    // Seven single bytes and a double-byte character: its lead byte would be cut.
    t = QString::fromUtf8("1234567標");
    EXPECT_EQ(t.Bytes(), QByteArray("1234567 "));
    EXPECT_EQ(t.Text(), QStringLiteral("1234567"));

    FixedText<10> jp(QString::fromUtf8("標準モータ"));
    EXPECT_EQ(jp.Text(), QString::fromUtf8("標準モータ"));
    FixedText<9> jp9(QString::fromUtf8("標準モータ"));
    EXPECT_EQ(jp9.Text(), QString::fromUtf8("標準モー"));
    EXPECT_EQ(jp9.Bytes().back(), ' ');

    EXPECT_FALSE(t.Assign(QString::fromUtf8("5€")));
    EXPECT_EQ(t.Text(), QStringLiteral("5?"));
}

TEST(FixedText, ReadersCutAtZeroAndTrim)
{
    FixedText<12> t;
    t.SetRaw("  A B \0xyz  \0");
    EXPECT_EQ(t.Text(), QStringLiteral("A B"));
    EXPECT_EQ(t.RText(), QStringLiteral("  A B"));
    EXPECT_EQ(t.TrimmedBytes(), QByteArray("A B"));
    EXPECT_FALSE(t.IsNeverAssigned());

    t.SetRaw("Iron  \0\0\0\0\0\0");
    EXPECT_EQ(t.Text(), QStringLiteral("Iron"));
    EXPECT_TRUE(t.EqualsIgnoreCase(QStringLiteral(" IRON ")));
    EXPECT_FALSE(t.EqualsIgnoreCase(QStringLiteral("Iron2")));

    FixedText<12> u;
    u.AssignBytes(QByteArray("Iron"));
    EXPECT_NE(t, u); // different raw bytes, same text
    EXPECT_EQ(t.Text(), u.Text());
    FixedText<12> empty;
    EXPECT_TRUE(empty.EqualsIgnoreCase(QString()));
}

} // namespace
