/*
 * Checks what a numeric input box accepts, first key by key and then as a finished value. The key
 * filters take the key by reference and set it to 0 to refuse it. FilterNumericKey also reads the
 * shared CurrentInputRange, which therefore has to be set before the call, while the range check
 * and its message get their range as an argument.
 */
#include <gtest/gtest.h>

#include "ProgramState.h"


#include "common/InputAcceptance.h"
#include "platform/MsgBox.h"

namespace {

InputRange Range(float min, float max, const char* format, bool minus, bool point)
{
    InputRange r;
    r.InputMin = min;
    r.InputMax = max;
    r.InputFormat = QString::fromLatin1(format);
    r.AllowMinus = minus;
    r.AllowPoint = point;
    return r;
}

const QString GearMessage =
    QStringLiteral("\rThe input value is outside the range. \r\rInput range : 0.01 - 9999");

} // namespace

TEST(FilterNumericKey, MinusAndPointRulesWithSelection)
{
    // The text is what the box holds before the key arrives; the selection is the part that the
    // key would replace.
    struct Case { int16_t key; const char* text; const char* selected; bool minus; bool point; bool passes; };
    // A second minus or point is refused unless the selection holds the first one, since typing
    // replaces it. With "-12", selecting "-1" lets a new minus in, but selecting "12" does not,
    // because the old minus would stay.
    const Case cases[] = {
        {'5', "", "", false, false, true},
        {'0', "12", "", false, false, true},
        {8, "12", "", false, false, true},
        {13, "12", "", false, false, true},
        {27, "12", "", false, false, true},
        {'a', "", "", true, true, false},
        {',', "", "", true, true, false},
        {' ', "", "", true, true, false},
        {'+', "", "", true, true, false},
        {'e', "1", "", true, true, false},
        {22, "", "", true, true, false}, // Ctrl+V
        {3, "", "", true, true, false},  // Ctrl+C
        // Minus sign.
        {'-', "12", "", false, true, false},
        {'-', "-12", "-1", false, true, false},
        {'-', "12", "", true, false, true},
        {'-', "", "", true, false, true},
        {'-', "-12", "", true, false, false},
        {'-', "-12", "-1", true, false, true},
        {'-', "-12", "12", true, false, false},
        // Decimal point.
        {'.', "12", "", true, false, false},
        {'.', "1.2", "1.2", false, false, true}, // typed over a selection holding the point
        {'.', "12", "", false, true, true},
        {'.', "1.2", "", false, true, false},
        {'.', "1.2", "2", false, true, false},
        {'.', "1.2", ".2", false, true, true},
    };
    for (const Case& c : cases) {
        CurrentInputRange() = Range(0, 1, "0.", c.minus, c.point);
        int16_t key = c.key;
        FilterNumericKey(key, QString::fromLatin1(c.text), QString::fromLatin1(c.selected));
        EXPECT_EQ(key, c.passes ? c.key : 0) << "key " << c.key << " text " << c.text << " sel " << c.selected;
    }
    // The range is shared state, so the last case's flags would otherwise still be set when this
    // test ends.
    ResetProgramState();
}

TEST(FilterNumberChar, KeepsOnlyTheNumberKeys)
{
    // This filter sees neither text nor range, so minus and point pass wherever they are typed.
    for (int k = 0; k < 256; ++k) {
        int16_t key = static_cast<int16_t>(k);
        FilterNumberChar(key);
        const bool keep = (k >= '0' && k <= '9') || k == 8 || k == '.' || k == 13 || k == 27 || k == '-';
        EXPECT_EQ(key, keep ? k : 0) << k;
    }
    EXPECT_TRUE(IsEnterKey(13));
    EXPECT_FALSE(IsEnterKey(10));
}

TEST(ValidateInputRange, MessageNamesTheLimitsAsTheirShortestText)
{
    EXPECT_EQ(InputRangeMessage(Range(0.01f, 9999, "0.##", false, true)), GearMessage);
    // Limits are written in general number form, not in the box's own format: 0.00001 reads as
    // 1E-05 here, and below 0.75 stays 0.75 although the format "0." has no decimals.
    EXPECT_EQ(InputRangeMessage(Range(0.00001f, 99999, "0.#####", false, true)),
              "\rThe input value is outside the range. \r\rInput range : 1E-05 - 99999");
    EXPECT_EQ(InputRangeMessage(Range(-10, 0.75f, "0.", true, false)),
              "\rThe input value is outside the range. \r\rInput range : -10 - 0.75");
}

TEST(ValidateInputRange, WithoutAFormatTheValueIsNotRounded)
{
    // A box that was never given a format checks its value as typed.
    const RangeCheck r = CheckInputRange("0.9", Range(0, 1, "", false, true));
    // With the format "0." the value 0.9 would round to 1; with an empty one it is compared with 0
    // and 1 as it stands, and its text comes back unchanged.
    EXPECT_TRUE(r.IsNumber);
    EXPECT_TRUE(r.Accepted);
    EXPECT_EQ(r.Text, "0.9");
}
