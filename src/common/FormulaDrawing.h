// The formula-drawing procedures: plain text runs with Greek letters, fractions with a bar,
// raised indexes and square roots, drawn on any surface in twips (a picture box on screen or
// the printer) with the same calls. Each leaves the surface's current position where the
// next piece of the formula continues, so a caller builds a line piece by piece.
//
// Font sizes, lines, positions and widths are whole numbers: a fractional argument is
// rounded to the nearest, halves to even, as a whole-number argument always was.
//
// Greek letters are drawn as the Unicode letters themselves in the body font; no symbol font
// is needed. They are still drawn as pieces of their own, at the positions a symbol-font
// piece would take, so the layout of a formula does not depend on that choice.
#pragma once

#include <QString>


namespace plat {
class Surface;
}

// Draws the text at the current position; CurrentX ends after it, CurrentY and the font are
// unchanged. When the text holds a Greek letter (π μ θ η ρ Ω τ, or ¼ ½ ¾ standing for μ η ρ),
// it is drawn as runs split at every special character (the middle dot "·" included), all
// with one top. symbolFont is the font a symbol piece would be drawn in; the letters are
// drawn in the current font, so it is not used.
void PrintSymbolText(const QString& text, const QString& symbolFont, plat::Surface& target);

// The text at (x, y) in the given size; CurrentX after it, CurrentY = y. Yields.
void DrawFormulaText(const QString& text, double fontSize, plat::Surface& target, double x, double y);

// The label at (x, y), then the numerator over a bar half a line below y and the denominator
// under it, the narrower of the two centred; CurrentX at the bar's right end, CurrentY = y.
// Yields.
void DrawFraction(const QString& label, const QString& numerator, const QString& denominator, double fontSize,
                  plat::Surface& target, double x, double y);

// CurrentY moved down by n lines of 1.1 x TextHeight("A"); nothing moves for 0. Yields.
void FeedFormulaLine(double lines, plat::Surface& target);

// The text at (x, y), then the index right after it in 0.75 of the size with the same top;
// CurrentX after the index, CurrentY = y, the font size left at 0.75 of the size. Yields.
void DrawIndexedText(const QString& text, const QString& index, double fontSize, plat::Surface& target, double x, double y);

// As DrawFraction, each index in 0.75 of the size right after its text, the bar lengthened
// to cover a one-digit index; the font size ends at the size. The second text is not drawn.
// Yields.
void DrawIndexedFraction(const QString& label, const QString& unused, const QString& numerator,
                         const QString& numeratorIndex, const QString& denominator, const QString& denominatorIndex,
                         double fontSize, plat::Surface& target, double x, double y);

// A square root over the text (drawn at the surface's current CurrentY, which callers pass
// as y); CurrentX at the bar's right end, CurrentY = y. Does not yield.
void DrawRootText(const QString& text, double fontSize, plat::Surface& target, double x, double y);

// A taller root sign whose bar runs width twips beyond the sign, for a fraction under a
// root; CurrentX at the bar's right end, CurrentY = y. Does not yield.
void DrawRootSign(double fontSize, plat::Surface& target, double x, double y, double width);

// The caption text of a label that shows a symbol (μ, θ, °, ...): ¼ ½ ¾ turned into μ η ρ;
// every other character is kept, since the body font draws the Greek letters and the degree
// sign itself.
QString SymbolCaptionText(const QString& text);
