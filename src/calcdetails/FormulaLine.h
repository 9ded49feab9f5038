// A formula line of the calculation-details page as data: a run of pieces drawn from left to
// right, the first at a given place and every further piece at the current position the piece
// before it left, all at one font size. The pieces are drawn by the formula procedures
// (common/FormulaDrawing.h), so a section is a table of pieces rather than drawing calls.
#pragma once

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace plat {
class Surface;
}

struct FormulaPiece {
    enum Kind {
        Text,         // a: the text
        Fraction,     // a: label, b: numerator, c: denominator
        PerThousand,  // a: label, b: numerator, over 10 with the index 3
        Indexed,      // a: the text, b: its index printed smaller
        IndexedFraction, // a: label, b: numerator, c: denominator, d: numerator index, e: denominator index
        Root,         // a: the text under a square-root sign
        Feed,         // lines: FeedFormulaLine(lines) (moves down; draws nothing)
    };
    Kind kind = Text;
    QString a, b, c;
    QString d{}, e{}; // given only by IdxFrac
    int lines = 0;
};

inline FormulaPiece Txt(const QString& text) { return {FormulaPiece::Text, text, {}, {}}; }
inline FormulaPiece Frac(const QString& label, const QString& numerator, const QString& denominator)
{
    return {FormulaPiece::Fraction, label, numerator, denominator};
}
inline FormulaPiece PerMille(const QString& label, const QString& numerator)
{
    return {FormulaPiece::PerThousand, label, numerator, {}};
}
inline FormulaPiece Idx(const QString& text, const QString& index) { return {FormulaPiece::Indexed, text, index, {}}; }
inline FormulaPiece IdxFrac(const QString& label, const QString& numerator, const QString& numeratorIndex,
                            const QString& denominator, const QString& denominatorIndex)
{
    return {FormulaPiece::IndexedFraction, label, numerator, denominator, numeratorIndex, denominatorIndex};
}
inline FormulaPiece RootTxt(const QString& text) { return {FormulaPiece::Root, text, {}, {}}; }
inline FormulaPiece LineFeed(int lines)
{
    FormulaPiece p;
    p.kind = FormulaPiece::Feed;
    p.lines = lines;
    return p;
}

using FormulaPieces = std::vector<FormulaPiece>;

// Draws the pieces on the target: the first at (x, y), the others where the one before ended.
void DrawFormulaPieces(plat::Surface& target, double fontSize, double x, double y, const FormulaPieces& pieces);
// The same at the target's current position.
void ContinueFormulaPieces(plat::Surface& target, double fontSize, const FormulaPieces& pieces);

// A line of a section table on the page's target: its first drawn piece at
// (x, CurrentY + k x LineGap), the others after it. Feeds before the first drawn piece move
// the line down first; feeds after it end the line. Drawn at the body size + sizeDelta
// (headings are 2 points larger).
struct FormulaLine {
    double x = 900;
    double k = 1;
    FormulaPieces pieces;
    int sizeDelta = 0;
};
void DrawFormulaLine(const FormulaLine& line, int16_t fontSize);
void DrawFormulaLines(const std::vector<FormulaLine>& lines, int16_t fontSize);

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
