#include "calcdetails/FormulaLine.h"

#include "calcdetails/CalcPage.h"
#include "common/FormulaDrawing.h"
#include "platform/Surface.h"

namespace formula {

Piece Text(const QString& text)
{
    Piece p;
    p.kind = Piece::Text;
    p.text = text;
    return p;
}

Piece Fraction(const QString& label, const QString& numerator, const QString& denominator)
{
    Piece p;
    p.kind = Piece::Fraction;
    p.text = label;
    p.numerator = numerator;
    p.denominator = denominator;
    return p;
}

Piece PerThousand(const QString& label, const QString& numerator)
{
    return IndexedFraction(label, numerator, QString(), QStringLiteral("10"), QStringLiteral("3"));
}

Piece IndexedFraction(const QString& label, const QString& numerator, const QString& numeratorIndex,
                      const QString& denominator, const QString& denominatorIndex)
{
    Piece p;
    p.kind = Piece::IndexedFraction;
    p.text = label;
    p.numerator = numerator;
    p.numeratorIndex = numeratorIndex;
    p.denominator = denominator;
    p.denominatorIndex = denominatorIndex;
    return p;
}

Piece Indexed(const QString& text, const QString& index)
{
    Piece p;
    p.kind = Piece::Indexed;
    p.text = text;
    p.numeratorIndex = index;
    return p;
}

Piece Root(const QString& text)
{
    Piece p;
    p.kind = Piece::Root;
    p.text = text;
    return p;
}

Piece Feed(int lines)
{
    Piece p;
    p.kind = Piece::Feed;
    p.lines = lines;
    return p;
}

void DrawPiece(const Piece& piece, int16_t fontSize, double x, double y)
{
    plat::Surface& target = CalcTarget();
    switch (piece.kind) {
    case Piece::Text:
        DrawFormulaText(piece.text, fontSize, target, x, y);
        break;
    case Piece::Fraction:
        DrawFraction(piece.text, piece.numerator, piece.denominator, fontSize, target, x, y);
        break;
    case Piece::IndexedFraction:
        DrawIndexedFraction(piece.text, QString(), piece.numerator, piece.numeratorIndex, piece.denominator,
                            piece.denominatorIndex, fontSize, target, x, y);
        break;
    case Piece::Indexed:
        DrawIndexedText(piece.text, piece.numeratorIndex, fontSize, target, x, y);
        break;
    case Piece::Root:
        DrawRootText(piece.text, fontSize, target, x, y);
        break;
    case Piece::Feed:
        FeedFormulaLine(piece.lines, target);
        break;
    }
}

void DrawLine(const Line& line, int16_t fontSize)
{
    plat::Surface& target = CalcTarget();
    const int16_t size = int16_t(fontSize + line.sizeDelta);
    bool started = false;
    for (const Piece& piece : line.pieces) {
        if (piece.kind == Piece::Feed) {
            DrawPiece(piece, size, 0, 0);
            continue;
        }
        if (!started) {
            started = true;
            DrawPiece(piece, size, line.x, target.CurrentY + line.k * CalcPage().LineGap);
        } else {
            DrawPiece(piece, size, target.CurrentX, target.CurrentY);
        }
    }
}

void DrawLines(std::initializer_list<Line> lines, int16_t fontSize)
{
    for (const Line& line : lines)
        DrawLine(line, fontSize);
}

void DrawLines(const std::vector<Line>& lines, int16_t fontSize)
{
    for (const Line& line : lines)
        DrawLine(line, fontSize);
}

void DrawRootFraction(const RootFraction& formula, int16_t fontSize, double x, double y)
{
    plat::Surface& target = CalcTarget();
    DrawFormulaText(formula.label, fontSize, target, x, y);
    y = target.CurrentY;
    const double xa = target.CurrentX;
    target.SetFontSize(fontSize);
    const double x0 = xa + 2 * target.TextWidth(QStringLiteral("A"));

    double denominatorX = x0;
    double at = x0;
    for (size_t i = 0; i < formula.numerator.size(); ++i) {
        const RootTerm& term = formula.numerator[i];
        DrawIndexedFraction(QString(), QString(), term.text, term.index, QString(), QString(), fontSize, target, at, y);
        at = target.CurrentX;
        if (int(i) == formula.denominatorAfter)
            denominatorX = at;
    }
    const double xc = at;
    DrawIndexedFraction(QString(), QString(), QString(), QString(), formula.denominator, QString(), fontSize, target,
                        denominatorX, y);
    DrawRootSign(fontSize, target, xa, y, xc - x0);
}

} // namespace formula
