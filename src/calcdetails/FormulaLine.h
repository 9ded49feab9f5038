// A formula line of the calculation-details page as data: a run of pieces drawn from left to
// right, the first at a given place and every further piece at the current position the piece
// before it left, all at one font size. The pieces are drawn by the formula procedures
// (common/FormulaDrawing.h), so a section is a table of pieces rather than drawing calls.
#pragma once

#include <QString>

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
    };
    Kind kind = Text;
    QString a, b, c;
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

using FormulaPieces = std::vector<FormulaPiece>;

// Draws the pieces on the target: the first at (x, y), the others where the one before ended.
void DrawFormulaPieces(plat::Surface& target, double fontSize, double x, double y, const FormulaPieces& pieces);
// The same at the target's current position.
void ContinueFormulaPieces(plat::Surface& target, double fontSize, const FormulaPieces& pieces);
