// The range check applied to a box: the rounded text written back, the message on refusal.
#include <gtest/gtest.h>

#include "ProgramState.h"

#include <QLineEdit>

#include "common/InputAcceptance.h"
#include "frame/InputBoxes.h"
#include "platform/MsgBox.h"

namespace {

// The limits are Singles, as in the range itself, so 0.01 is passed as 0.01f.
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

TEST(ValidateInputRange, RoundsWritesBackAndChecksTheRange)
{
    struct Case {
        InputRange range;
        const char* typed;
        const char* after; // the box's text afterwards
        bool accepted;
    };
    const InputRange gear = Range(0.01f, 9999, "0.##", false, true);
    const InputRange whole = Range(0, 10, "0.", false, false);
    // The text is rounded first and then compared with the limits. So "0.005" becomes 0.01 and
    // passes although it was typed below the minimum, while "9999.005" becomes 9999.01 and fails.
    // Halves go away from zero: 10.5 gives 11 and -1.2345 gives -1.235.
    const Case cases[] = {
        {gear, "0.004", "0", false},
        {gear, "9999.004", "9999", true},
        {gear, "1.50", "1.5", true},
        {gear, "0.01", "0.01", true},
        {gear, "9999", "9999", true},
        {gear, "0.005", "0.01", true},
        {gear, " 12 ", "12", true},
        {gear, "10000", "10000", false},
        {gear, "9999.005", "9999.01", false},
        {whole, "2.7", "3", true},
        {whole, "10.4", "10", true},
        {whole, "10.5", "11", false},
        {Range(-10, 10, "0.###", true, true), "-1.2345", "-1.235", true},
        {Range(-10, 10, "0.###", true, true), "-0.0001", "0", true},
        // No number, or beyond a Single: refused, the text left as typed.
        {gear, "", "", false},
        {gear, "-", "-", false},
        {gear, ".", ".", false},
        {gear, "1e40", "1e40", false},
        {gear, "-.", "-.", false},
    };
    for (const Case& c : cases) {
        // The check takes only the box as its argument, so the limits reach it through this shared
        // range, which must be set before the call.
        CurrentInputRange() = c.range;
        QLineEdit box;
        box.setText(QString::fromLatin1(c.typed));
        // A fresh answerer for each case starts the count of shown boxes at zero.
        plat::ScriptedAnswerer answers;
        EXPECT_EQ(ValidateInputRange(&box), c.accepted) << c.typed;
        EXPECT_EQ(box.text(), QString::fromLatin1(c.after)) << c.typed;
        if (c.accepted) {
            EXPECT_TRUE(answers.Shown().empty()) << c.typed;
        } else {
            // A fatal check, because the lines below index the first box.
            ASSERT_EQ(answers.Shown().size(), 1u) << c.typed;
            EXPECT_EQ(answers.Shown()[0].text, InputRangeMessage(c.range));
            EXPECT_EQ(answers.Shown()[0].icon, plat::MsgIcon::Information);
            EXPECT_EQ(answers.Shown()[0].buttons, plat::MsgButtons::Ok);
            EXPECT_EQ(answers.Shown()[0].title, "Input error");
        }
    }
    // The range set by the last case is program state and would otherwise reach the next test.
    ResetProgramState();
}
