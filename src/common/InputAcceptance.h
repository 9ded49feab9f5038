// The input scheme of every numeric input box: the current input range, the key filter and
// the range check with its "Input error" message, on texts (frame/InputBoxes.h applies them
// to the boxes themselves).
//
// When a box gets the focus, its screen sets the current input range and shows a hint; each
// key typed passes FilterNumericKey; Enter, or leaving the box, runs the range check, which
// rounds the text to the allowed decimals, writes it back and accepts the value only inside
// the range. A refused value keeps the focus in the box with its text selected.
#pragma once

#include <QString>

#include <cstdint>


// The current input range, set by the focused box's focus-in and read by the key filter and
// the checks. It stays as the last setter left it until the next one.
struct InputRange {
    float InputMin = 0;
    float InputMax = 0;
    // "0." followed by one "#" per allowed decimal ("0." whole numbers, "0.##" two decimals).
    QString InputFormat;
    bool AllowMinus = false;
    bool AllowPoint = false;
    // The focused box, for screens that check their cells themselves.
    int16_t InputIndex = 0;
};

// The one program-wide current input range.
InputRange& CurrentInputRange();

// Sets keyAscii to 0 unless it is a digit, Backspace (8), ".", Enter (13), Esc (27) or "-".
void FilterNumberChar(int16_t& keyAscii);

// True when keyAscii is 13 (Enter).
bool IsEnterKey(int16_t keyAscii);

// The key filter of the numeric boxes against the current input range: FilterNumberChar,
// then at most one minus sign (only when AllowMinus; typing over a selection that holds the
// existing one is allowed), and a decimal point only when AllowPoint and the text holds none,
// or when the selection holds one.
void FilterNumericKey(int16_t& keyAscii, const QString& boxText, const QString& selectedText);
// The outcome of the range check of a text, without any box or message.
struct RangeCheck {
    bool IsNumber = false;  // false: not a number, or beyond the range of a Single
    bool Accepted = false;  // InputMin <= value <= InputMax
    float Value = 0;        // the rounded value (IsNumber only)
    QString Text;           // the text to write back (IsNumber only): NumText of Value
};
RangeCheck CheckInputRange(const QString& text, const InputRange& range);

// The "Input error" range message of the range: CR, "The input value is outside the range. ",
// CR CR, "Input range : ", min, " - ", max (information icon, OK, title "Input error").
QString InputRangeMessage(const InputRange& range);
void ShowInputRangeMessage(const InputRange& range);
