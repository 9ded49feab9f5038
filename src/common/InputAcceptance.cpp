/*
 * Holds one shared input range, filters typed keys against it and judges finished texts. The key
 * filter reads the shared range itself, whereas the check and the message take a range as
 * argument, so the shared one must be set before keys arrive.
 */
#include "common/InputAcceptance.h"

#include "common/NumberText.h"
#include "platform/MsgBox.h"

InputRange& CurrentInputRange()
{
    static InputRange range;
    return range;
}

void FilterNumberChar(int16_t& keyAscii)
{
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    if (!digit && keyAscii != 8 && keyAscii != '.' && keyAscii != 13 && keyAscii != 27 && keyAscii != '-')
        keyAscii = 0;
}

bool IsEnterKey(int16_t keyAscii) { return keyAscii == 13; }

void FilterNumericKey(int16_t& keyAscii, const QString& boxText, const QString& selectedText)
{
    const InputRange& range = CurrentInputRange();
    FilterNumberChar(keyAscii);
    if (keyAscii == '-') {
        if (!range.AllowMinus)
            keyAscii = 0;
        else if (!selectedText.contains(QLatin1Char('-')) && boxText.contains(QLatin1Char('-')))
            keyAscii = 0;
    } else if (keyAscii == '.') {
        if (!selectedText.contains(QLatin1Char('.')) && (!range.AllowPoint || boxText.contains(QLatin1Char('.'))))
            keyAscii = 0;
    }
}

RangeCheck CheckInputRange(const QString& text, const InputRange& range)
{
    RangeCheck r;
    double typed = 0;
    if (!ParseNumber(text, &typed))
        return r;
    // Rounding comes before the comparison: with "0.##" and a maximum of 10, a typed 10.004
    // becomes "10.", parses as 10 and is accepted, and NumText drops the trailing point.
    float v = 0;
    if (!ParseSingle(FormatNumber(typed, range.InputFormat), &v))
        return r;
    r.IsNumber = true;
    r.Value = v;
    r.Text = NumText(v);
    // Value and limits are all Singles, so a typed 0.1 meets a limit of 0.1 exactly.
    r.Accepted = range.InputMin <= v && v <= range.InputMax;
    return r;
}

QString InputRangeMessage(const InputRange& range)
{
    return QStringLiteral("\rThe input value is outside the range. \r\rInput range : ") + NumText(range.InputMin) +
           QStringLiteral(" - ") + NumText(range.InputMax);
}

void ShowInputRangeMessage(const InputRange& range)
{
    plat::MsgBox(InputRangeMessage(range), plat::MsgIcon::Information, plat::MsgButtons::Ok, QStringLiteral("Input error"));
}
