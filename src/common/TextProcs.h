// Small shared procedures over texts: cleaning fixed-length texts read from records,
// checking that a catalogue file exists, finding a part of a text, the file name of a path.
// (Finding entries in list boxes and fitting labels: frame/WidgetLists.h; the exponent number
// format: common/NumberText.h.)
#pragma once

#include <QString>

#include <cstdint>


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

// 1-based position of part in text when it occurs exactly once (case ignored), 0 when it
// does not occur (or part is empty), -1 when it occurs more than once.
int16_t FindUniqueText(const QString& text, const QString& part);

// The text after the last "/" of a path; the whole path when it holds none.
QString GetFileName(const QString& path);
