/*
 * Turns the formula tables of the sections into calls of the drawing procedures, piece by piece.
 * The pieces share no layout data: each drawing call leaves the target's CurrentX and CurrentY
 * where the next piece begins, so the order of the pieces is the layout. The line functions work
 * on the page's current target, which must be set before they are called, and take their row from
 * its current height.
 */
#include "calcdetails/FormulaLine.h"

#include "calcdetails/CalcPage.h"
#include "common/FormulaDrawing.h"
#include "platform/Surface.h"

namespace {

// A feed ignores x and y and moves the target itself; every other kind is drawn at the given
// place.
void DrawPiece(plat::Surface& target, double fontSize, double x, double y, const FormulaPiece& p)
{
    switch (p.kind) {
    case FormulaPiece::Text:
        DrawFormulaText(p.a, fontSize, target, x, y);
        break;
    case FormulaPiece::Fraction:
        DrawFraction(p.a, p.b, p.c, fontSize, target, x, y);
        break;
    case FormulaPiece::PerThousand:
        DrawIndexedFraction(p.a, QString(), p.b, QString(), QStringLiteral("10"), QStringLiteral("3"), fontSize, target, x, y);
        break;
    case FormulaPiece::Indexed:
        DrawIndexedText(p.a, p.b, fontSize, target, x, y);
        break;
    case FormulaPiece::IndexedFraction:
        // The indices are stored behind both texts in the piece, but the procedure wants each one
        // right after its own text, hence b, d, c, e.
        DrawIndexedFraction(p.a, QString(), p.b, p.d, p.c, p.e, fontSize, target, x, y);
        break;
    case FormulaPiece::Root:
        DrawRootText(p.a, fontSize, target, x, y);
        break;
    case FormulaPiece::Feed:
        FeedFormulaLine(p.lines, target);
        break;
    }
}

} // namespace

void DrawFormulaPieces(plat::Surface& target, double fontSize, double x, double y, const FormulaPieces& pieces)
{
    bool first = true;
    for (const FormulaPiece& p : pieces) {
        if (first)
            DrawPiece(target, fontSize, x, y, p);
        else
            DrawPiece(target, fontSize, target.CurrentX, target.CurrentY, p);
        first = false;
    }
}

void ContinueFormulaPieces(plat::Surface& target, double fontSize, const FormulaPieces& pieces)
{
    for (const FormulaPiece& p : pieces)
        DrawPiece(target, fontSize, target.CurrentX, target.CurrentY, p);
}

// Splits the line at its first drawn piece: feeds before it change the height from which the row
// is measured, and everything after it just continues.
void DrawFormulaLine(const FormulaLine& line, int16_t fontSize)
{
    plat::Surface& target = CalcTarget();
    const double size = fontSize + line.sizeDelta;
    size_t i = 0;
    // These feeds must run before NextLineY is asked for the row. A line of nothing but feeds ends
    // here without starting a row.
    while (i < line.pieces.size() && line.pieces[i].kind == FormulaPiece::Feed)
        DrawPiece(target, size, 0, 0, line.pieces[i++]);
    if (i == line.pieces.size())
        return;
    // Only this piece uses x and k; with k = 2 it lands two line gaps below the height that
    // NextLineY gives.
    DrawPiece(target, size, line.x, NextLineY(0) + line.k * CalcPage().LineGap, line.pieces[i++]);
    for (; i < line.pieces.size(); ++i)
        DrawPiece(target, size, target.CurrentX, target.CurrentY, line.pieces[i]);
}

void DrawFormulaLines(const std::vector<FormulaLine>& lines, int16_t fontSize)
{
    for (const FormulaLine& line : lines)
        DrawFormulaLine(line, fontSize);
}

// Draws from left to right and measures as it goes, because the width of the root sign and the
// start of the denominator are known only once the numerator is drawn.
void DrawRootFraction(const RootFraction& formula, int16_t fontSize, double x, double y)
{
    plat::Surface& target = CalcTarget();
    DrawFormulaText(formula.label, fontSize, target, x, y);
    // The height is read back after the label, so the fraction and the root sign use the row on
    // which the label ended.
    y = target.CurrentY;
    const double xa = target.CurrentX;
    // The font size has to be set before the width of "A" is measured, as that width reserves the
    // room for the root sign.
    target.SetFontSize(fontSize);
    const double x0 = xa + 2 * target.TextWidth(QStringLiteral("A"));

    double denominatorX = x0;
    double at = x0;
    for (size_t i = 0; i < formula.numerator.size(); ++i) {
        const RootTerm& term = formula.numerator[i];
        DrawIndexedFraction(QString(), QString(), term.text, term.index, QString(), QString(), fontSize, target, at, y);
        at = target.CurrentX;
        // Remembers where the chosen term ended. With -1 no term matches and the denominator keeps
        // the numerator's start.
        if (int(i) == formula.denominatorAfter)
            denominatorX = at;
    }
    const double xc = at;
    DrawIndexedFraction(QString(), QString(), QString(), QString(), formula.denominator, QString(), fontSize, target,
                        denominatorX, y);
    // The sign starts right after the label at xa, while its length covers only the numerator,
    // from x0 to xc.
    DrawRootSign(fontSize, target, xa, y, xc - x0);
}
