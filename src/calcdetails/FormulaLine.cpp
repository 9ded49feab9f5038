#include "calcdetails/FormulaLine.h"

#include "common/FormulaDrawing.h"
#include "platform/Surface.h"

namespace {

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
