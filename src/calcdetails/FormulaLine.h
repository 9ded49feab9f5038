// A formula line of the calculation-details page as a table of pieces: texts, fractions,
// per-thousand fractions, indexed texts, small roots and line feeds, drawn one after another
// by the formula-drawing procedures on the page's target. A section is then a table of lines
// instead of a long run of drawing calls.
//
// A line starts at (x, CurrentY + k x LineGap); every further piece continues at the target's
// current position, as the formula procedures leave it. Feeds standing before the first
// drawn piece move the line down first; feeds after it end the line. Pieces are drawn at the
// body font size, plus sizeDelta (headings are 2 points larger).
#pragma once

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace formula {

struct Piece {
    enum Kind : uint8_t {
        Text,            // DrawFormulaText(text)
        Fraction,        // DrawFraction(text, numerator, denominator)
        IndexedFraction, // DrawIndexedFraction(text, "", numerator, numeratorIndex, denominator, denominatorIndex)
        Indexed,         // DrawIndexedText(text, index)
        Root,            // DrawRootText(text)
        Feed,            // FeedFormulaLine(lines)
    };
    Kind kind = Text;
    QString text; // the text, or the label of a fraction
    QString numerator;
    QString numeratorIndex; // also the index of an indexed text
    QString denominator;
    QString denominatorIndex;
    int lines = 0;
};

Piece Text(const QString& text);
Piece Fraction(const QString& label, const QString& numerator, const QString& denominator);
// A numerator over 10 with the index 3 (per thousand).
Piece PerThousand(const QString& label, const QString& numerator);
Piece IndexedFraction(const QString& label, const QString& numerator, const QString& numeratorIndex,
                      const QString& denominator, const QString& denominatorIndex);
Piece Indexed(const QString& text, const QString& index);
Piece Root(const QString& text);
Piece Feed(int lines);

struct Line {
    double x = 900;
    double k = 1;
    std::vector<Piece> pieces;
    int sizeDelta = 0;
};

// Draws one piece at (x, y) at the font size.
void DrawPiece(const Piece& piece, int16_t fontSize, double x, double y);
// Draws the line on the page's target.
void DrawLine(const Line& line, int16_t fontSize);
// Draws the lines one after another.
void DrawLines(std::initializer_list<Line> lines, int16_t fontSize);
void DrawLines(const std::vector<Line>& lines, int16_t fontSize);

// One piece of the numerator under a root: a text with an optional index ("2" for a square).
struct RootTerm {
    QString text;
    QString index;
};

// A fraction under one root sign, as the effective torque and the effective current are
// written: the label at (x, y); the radicand from twice the width of "A" after it; every
// numerator term as its own stretch of the fraction bar, so that together they cover the
// whole numerator; the denominator under the numerator, starting after term
// denominatorAfter (-1: where the numerator starts); the root sign over the numerator.
struct RootFraction {
    QString label;
    std::vector<RootTerm> numerator;
    QString denominator;
    int denominatorAfter = -1;
};
void DrawRootFraction(const RootFraction& formula, int16_t fontSize, double x, double y);

} // namespace formula
