// The colours of the input screens' boxes and captions: a required box not yet entered is
// yellow, an entered or optional one has the window colour; the caption of a required item
// has the button-text colour, of an optional one grey. A control keeps its colour number in a
// property ("BackColor", "ForeColor"), so that screens and tests can read it back.
#pragma once

#include <QtGlobal>

class QLabel;
class QLineEdit;

// Colour numbers (&H00BBGGRR, or &H800000nn for system colour nn).
inline constexpr quint32 RequiredColor = 0x0080FFFF;     // a required box not yet entered
inline constexpr quint32 WindowBackColor = 0x80000005;   // the normal box background
inline constexpr quint32 ButtonTextColor = 0x80000012;   // the caption of a required item
inline constexpr quint32 OptionalCaptionColor = 0x00808080;

void SetBackColor(QLineEdit* box, quint32 color);
quint32 BackColorOf(const QLineEdit* box);
void SetForeColor(QLabel* label, quint32 color);
quint32 ForeColorOf(const QLabel* label);
