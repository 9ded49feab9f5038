/*
 * Fixes the rules for turning numbers into text and back. NumText gives the general form,
 * FormatNumber follows a pattern of 0 and #, and FormatSciNumber keeps three significant digits;
 * ParseNumber and ParseSingle read text back, report success as a bool and store the value through
 * a pointer. Rounding is judged on the decimal digits a reader sees, not on the binary value, so
 * many cases sit exactly on a half or at the edge of a type's range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/NumberText.h"
#include "common/TextProcs.h"

TEST(NumText, SingleIsSevenSignificantDigitsWithoutTrailingZeros)
{
    struct Case { float v; const char* text; };
    // The seven digits also decide when the exponent appears: 9999999 still fits, 1e7 needs eight
    // and becomes 1E+07. On the small side 0.0001 stays plain and 0.00001 does not. Negative zero
    // loses its sign.
    const Case cases[] = {
        {0.00001f, "1E-05"}, {0.0001f, "0.0001"}, {1.5f, "1.5"}, {21.150002f, "21.15"}, {100.0f, "100"},
        {1e7f, "1E+07"}, {9999999.0f, "9999999"}, {0.75f, "0.75"}, {-0.5f, "-0.5"}, {0.0f, "0"},
        {-0.0f, "0"}, {0.1f, "0.1"}, {1.0f / 3.0f, "0.3333333"}, {123456789.0f, "1.234568E+08"},
        {0.01f, "0.01"}, {9999.0f, "9999"}, {-12.25f, "-12.25"}, {3.7f, "3.7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumText(c.v), QString::fromLatin1(c.text)) << c.text;
}

TEST(NumText, ValuesThatAreNotFiniteReadAsEmptyAndTheLargestSinglesReadBack)
{
    const float inf = std::numeric_limits<float>::infinity();
    for (float v : {std::numeric_limits<float>::quiet_NaN(), inf, -inf}) {
        EXPECT_EQ(NumText(v), QString()) << v;
        EXPECT_EQ(NumText(static_cast<double>(v)), QString()) << v;
        EXPECT_EQ(FormatNumber(v, QStringLiteral("0.##")), QString()) << v;
        EXPECT_EQ(FormatSciNumber(v), QString()) << v;
    }
    // The largest Singles are finite: their texts read back as Singles, never as an overflow.
    for (float v : {3.4E+38f, -3.4E+38f, std::numeric_limits<float>::max()}) {
        // The largest Single, about 3.4028235E+38, is cut to seven digits as 3.402823E+38. That
        // rounds down, so the text still fits a Single when it is parsed.
        float back = 0;
        EXPECT_TRUE(ParseSingle(NumText(v), &back)) << NumText(v).toStdString();
        EXPECT_TRUE(std::isfinite(back));
        EXPECT_NEAR(back / v, 1.0f, 1e-6f);
    }
    EXPECT_EQ(NumText(3.4E+38f), QStringLiteral("3.4E+38"));
}

TEST(NumText, DoubleIsFifteenSignificantDigits)
{
    struct Case { double v; const char* text; };
    // Fifteen digits hide the binary noise of 0.1 + 0.2, which reads as 0.3. 1e15 has sixteen
    // digits and so switches to the exponent form.
    const Case cases[] = {
        {0.1, "0.1"}, {1.0 / 3.0, "0.333333333333333"}, {21.150002, "21.150002"}, {1e15, "1E+15"},
        {123456789012345.0, "123456789012345"}, {0.1 + 0.2, "0.3"}, {-0.0, "0"}, {1e-5, "1E-05"},
        // A Single widened to a Double shows its binary value.
        {static_cast<double>(0.1f), "0.100000001490116"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumText(c.v), QString::fromLatin1(c.text)) << c.text;
}

TEST(ParseNumber, AcceptsClassicNumbersOnly)
{
    struct Good { const char* text; double v; };
    const Good good[] = {
        {"12", 12}, {" 1.5  ", 1.5}, {"-.5", -0.5}, {"1.", 1}, {".5", 0.5}, {"+3", 3},
        {"1E+3", 1000}, {"1.23E-2", 0.0123}, {"1e40", 1e40}, {"007", 7}, {"1.50", 1.5},
    };
    for (const Good& g : good) {
        double v = -99;
        EXPECT_TRUE(ParseNumber(QString::fromLatin1(g.text), &v)) << g.text;
        EXPECT_DOUBLE_EQ(v, g.v) << g.text;
    }
    // "1e400" is well formed but beyond a Double, so it fails like the malformed texts. A comma is
    // no decimal separator, and hexadecimal, "inf" and "nan" are not taken either.
    const char* bad[] = {"", "  ", "-", ".", "-.", "+", "1e", "1e+", "1,5", "abc", "1 2", "0x10",
                         "inf", "nan", "1e400", "--1", "1.2.3", "E5", "12a"};
    for (const char* b : bad) {
        double v = -99;
        EXPECT_FALSE(ParseNumber(QString::fromLatin1(b), &v)) << b;
        // A failed parse leaves the target untouched, so a caller's earlier value stays in place.
        EXPECT_EQ(v, -99) << b;
    }
}

TEST(ParseNumber, SingleRefusesValuesBeyondItsRange)
{
    float v = 0;
    // This text is a valid Double, as the test above shows, but too large for a Single.
    EXPECT_FALSE(ParseSingle("1e40", &v));
    EXPECT_FALSE(ParseSingle("-1e39", &v));
    EXPECT_TRUE(ParseSingle("3.4e38", &v));
    EXPECT_FLOAT_EQ(v, 3.4e38f);
    // Too small is treated differently from too large: the value becomes 0 and the parse succeeds.
    EXPECT_TRUE(ParseSingle("1e-50", &v));
    EXPECT_EQ(v, 0.0f);
    EXPECT_FALSE(ParseSingle("", &v));
}

TEST(FormatNumber, RoundsHalvesAwayFromZeroOnTheDecimalText)
{
    struct Case { double v; const char* format; const char* text; };
    // 1.005 is stored slightly below its decimal value, so rounding the binary number would give
    // 1; working on the decimal text gives 1.01. A point in the pattern is written even with no
    // digits after it, hence "3.". A 0 forces a digit and # does not, so 0.05 with "#.#" is ".1".
    // A negative value that rounds to zero drops its minus.
    const Case cases[] = {
        {2.5, "0.", "3."}, {2.7, "0.", "3."}, {0.5, "0.", "1."}, {0.49, "0.", "0."}, {-2.5, "0.", "-3."},
        {0.125, "0.##", "0.13"}, {1.125, "0.##", "1.13"}, {2.675, "0.##", "2.68"}, {1.005, "0.##", "1.01"},
        {9.995, "0.##", "10."}, {1.5, "0.##", "1.5"}, {2.0, "0.##", "2."}, {0.004, "0.##", "0."},
        {-0.004, "0.##", "0."}, {9999.004, "0.##", "9999."}, {0.005, "0.##", "0.01"},
        {1.0, "0.00", "1.00"}, {0.000005, "0.#####", "0.00001"}, {123.456, "0.#####", "123.456"},
        {1.23456, "0.###", "1.235"}, {-1.2345, "0.###", "-1.235"}, {0.05, "#.#", ".1"}, {7.5, "0", "8"},
        {1e20, "0.", "100000000000000000000."}, {99.999, "0.##", "100."},
        // No pattern, or one the format does not know: the general text, unrounded.
        {1.5, "", "1.5"}, {2.25, "0.0x", "2.25"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatNumber(c.v, QString::fromLatin1(c.format)), QString::fromLatin1(c.text))
            << c.v << " " << c.format;
}

TEST(FormatSciNumber, ThreeDigitsInExponentFormWithoutEPlusZero)
{
    struct Case { float v; const char* text; };
    // The exponent is settled after rounding: 9.999 carries to 10.0 and reads 1.00E+1, while
    // 0.9995 carries to 1.00, whose zero exponent is left out. Zero itself is a bare "0" without
    // decimals.
    const Case cases[] = {
        {1234.5f, "1.23E+3"}, {0.0125f, "1.25E-2"}, {12.0f, "1.20E+1"}, {1.5f, "1.50"}, {-2.0f, "-2.00"},
        {9.999f, "1.00E+1"}, {0.0f, "0"}, {-0.0f, "0"}, {-1234.5f, "-1.23E+3"}, {-0.0125f, "-1.25E-2"},
        {1e-30f, "1.00E-30"}, {3e38f, "3.00E+38"}, {600.0f, "6.00E+2"}, {0.9995f, "1.00"},
        {1e10f, "1.00E+10"}, {0.5f, "5.00E-1"}, {12.3333f, "1.23E+1"},
        // Halves on the Single's own seven digits: 1.005 and 2.675 as they read, not as stored.
        {1.005f, "1.01"}, {2.675f, "2.68"}, {1.225f, "1.23"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatSciNumber(c.v), QString::fromLatin1(c.text)) << c.text;
}

TEST(FormatSciNumber, ReadsBackAsThreeSignificantDigits)
{
    // The details page reads the text back as a number: no exponent left on screen.
    float v = 0;
    ASSERT_TRUE(ParseSingle(FormatSciNumber(12.3456f), &v));
    EXPECT_EQ(NumText(v), "12.3");
    ASSERT_TRUE(ParseSingle(FormatSciNumber(0.5f), &v));
    EXPECT_EQ(NumText(v), "0.5");
    // 123456 passes through "1.23E+5", so the digits after the third are lost for good and the
    // general text shows 123000.
    ASSERT_TRUE(ParseSingle(FormatSciNumber(123456.0f), &v));
    EXPECT_EQ(NumText(v), "123000");
}
