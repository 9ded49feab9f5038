// Short forms the page's own sections draw with: the target, the line gap, a text at a place,
// a line feed and the exponent number format.
#pragma once

#include <QString>

#include <cstdint>

#include "calcdetails/CalcPage.h"
#include "common/FormulaDrawing.h"
#include "common/NumberText.h"
#include "common/TextProcs.h"
#include "platform/Surface.h"

namespace calcdraw {

inline plat::Surface& Target() { return CalcTarget(); }
inline double Gap() { return CalcPage().LineGap; }
inline double CurX() { return Target().CurrentX; }
inline double CurY() { return Target().CurrentY; }

// The text at (x, y) in the size.
inline void Put(const QString& text, int16_t size, double x, double y) { DrawFormulaText(text, size, Target(), x, y); }
// The text at the current position.
inline void PutMore(const QString& text, int16_t size) { Put(text, size, CurX(), CurY()); }
inline void FeedLines(int lines) { FeedFormulaLine(lines, Target()); }
inline QString Sci(float v) { return FormatSciNumber(v); }

// The middle dot of the unit texts and the listing (stored as the byte 0xB7).
inline const QString Dot = QStringLiteral("\u00B7");
// Units as the page writes them.
inline const QString NmUnit = QStringLiteral("[N\u00B7m]");
inline const QString InertiaUnit = QStringLiteral("[kg\u00B7m\u00B2]");

} // namespace calcdraw
