// Small shared procedures over texts, lists and numbers: cleaning fixed-length texts read
// from records, finding entries in combo and list boxes, keeping numeric lists sorted,
// shrinking a label's font to fit, checking that a catalogue file exists, the file name of a
// path, and the exponent number format of the result and details pages.
#pragma once

#include <QString>

#include <cstdint>

class QComboBox;
class QLabel;
class QListWidget;

// Cut before the first zero character, then blanks trimmed at both ends.
QString TrimFixedText(const QString& text);
// Cut before the first zero character, then blanks trimmed at the right end only.
QString RTrimFixedText(const QString& text);
// Blanks trimmed at both ends.
QString TrimText(const QString& text);
// The text without its last character (empty stays empty).
QString CutLastChar(const QString& text);

// True when a normal file of that path exists; otherwise the "File error" message naming
// the path, and false.
bool CheckDataFile(const QString& path);

// Index of the first entry whose whole text equals the text, case ignored; -1 when none,
// and for an empty text or an empty list.
int16_t FindComboText(const QString& text, const QComboBox* box);
int16_t FindListText(const QString& text, const QListWidget* box);

// Inserts v, as its shortest decimal text, into a list whose entries from index first on are
// numbers in ascending order: after the last entry smaller than v, before entries equal to
// it. Entries before first are never compared.
void InsertSortedItem(QComboBox* box, float v, int16_t first);
void InsertSortedItem(QListWidget* box, float v, int16_t first);

// Lowers the label's font size one point at a time while it is above 2 points and the label,
// sized to its caption, is wider than the limit (twips); returns the final size rounded.
int16_t FitLabelFont(int limitTwips, QLabel* label);

// 1-based position of part in text when it occurs exactly once (case ignored), 0 when it
// does not occur (or part is empty), -1 when it occurs more than once.
int16_t FindUniqueText(const QString& text, const QString& part);

// The text after the last "/" of a path; the whole path when it holds none.
QString GetFileName(const QString& path);

// "0" for 0; otherwise the value as "0.00E+" (1234.5 -> "1.23E+3", 0.0125 -> "1.25E-2"),
// halves away from zero, with an exponent of 0 cut off (1.5 -> "1.50", 9.999 -> "1.00E+1").
QString FormatSciNumber(float x);
