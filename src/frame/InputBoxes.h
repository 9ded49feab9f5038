// The input scheme applied to the numeric boxes themselves: the focus with the whole text
// selected, the key filter on the box's text and selection, and the range check that writes
// the rounded text back.
#pragma once

#include <cstdint>

#include "common/InputAcceptance.h"

class QLineEdit;

// Puts the focus on the box and selects its whole text; when a click is bringing the focus,
// the whole text stays selected after it.
void SelectAllText(QLineEdit* box);

// The key filter with the box's text and selection.
void FilterNumericKey(int16_t& keyAscii, const QLineEdit* box);

// The range check of a box against the current input range: a number is rounded to the
// format's decimals and written back; inside the range the result is true; outside it, or
// for a text that is no number (left as typed), the range message is shown and the result
// is false. The box's focus and selection are the caller's.
bool ValidateInputRange(QLineEdit* box);
