#include "common/FormulaDrawing.h"

#include <cmath>

#include "platform/Events.h"
#include "platform/Surface.h"

namespace {

// Whole twips (and whole points, whole lines): the nearest integer, halves to even.
double Whole(double v) { return std::nearbyint(v); }

constexpr char16_t Pi = u'\u03C0';
constexpr char16_t Mu = u'\u03BC';
constexpr char16_t Theta = u'\u03B8';
constexpr char16_t Eta = u'\u03B7';
constexpr char16_t Rho = u'\u03C1';
constexpr char16_t MiddleDot = u'\u00B7';
constexpr char16_t Omega = u'\u03A9';
constexpr char16_t Quarter = u'\u00BC';       // ANSI 188, stands for μ
constexpr char16_t Half = u'\u00BD';          // ANSI 189, stands for η
constexpr char16_t ThreeQuarters = u'\u00BE'; // ANSI 190, stands for ρ
constexpr char16_t Tau = u'\u03C4';

// A character that a symbol piece would show: the Greek letters, the middle dot and the
// three ANSI stand-ins.
bool IsSymbolChar(QChar c)
{
    switch (c.unicode()) {
    case Pi: case Mu: case Theta: case Eta: case Rho: case MiddleDot: case Omega:
    case Quarter: case Half: case ThreeQuarters: case Tau:
        return true;
    default:
        return false;
    }
}

// The letter a symbol piece shows.
QChar SymbolLetter(QChar c)
{
    switch (c.unicode()) {
    case Quarter: return QChar(Mu);
    case Half: return QChar(Eta);
    case ThreeQuarters: return QChar(Rho);
    default: return c;
    }
}

// The texts that are drawn in pieces: those with a Greek letter. A middle dot alone keeps the
// text whole.
bool NeedsSymbolPieces(const QString& text)
{
    for (QChar c : text)
        if (IsSymbolChar(c) && c.unicode() != MiddleDot)
            return true;
    return false;
}

// A run in the current font at the current position; CurrentX after it.
void DrawRun(plat::Surface& target, const QString& run)
{
    const double before = target.CurrentX;
    if (!run.isEmpty())
        target.DrawText(run);
    target.CurrentX = before + target.TextWidth(run);
}

} // namespace

void PrintSymbolText(const QString& text, const QString& symbolFont, plat::Surface& target)
{
    // A symbol piece is drawn in the current font: it holds the Unicode letter, which the body
    // font has, so the font never changes (symbolFont is the name the piece would take).
    (void)symbolFont;
    if (!NeedsSymbolPieces(text)) {
        DrawRun(target, text);
        return;
    }
    const double y0 = target.CurrentY;
    qsizetype runStart = 0;
    for (qsizetype p = 0; p < text.size(); ++p) {
        if (!IsSymbolChar(text[p]))
            continue;
        DrawRun(target, text.mid(runStart, p - runStart));
        target.CurrentY = y0;
        DrawRun(target, QString(SymbolLetter(text[p])));
        target.CurrentY = y0;
        runStart = p + 1;
    }
    DrawRun(target, text.mid(runStart));
    target.CurrentY = y0;
}

void DrawFormulaText(const QString& text, double fontSize, plat::Surface& target, double x, double y)
{
    target.CurrentX = Whole(x);
    target.CurrentY = Whole(y);
    target.SetFontSize(Whole(fontSize));
    PrintSymbolText(text, QStringLiteral("symbol"), target);
    plat::DoEvents();
}

namespace {

// The layout of a fraction after its label: bar height, left edges and width.
struct FractionLayout {
    double x1;    // the end of the label: the fraction's left edge
    double m;     // the bar's height
    double numX;  // left edge of the numerator
    double denX;  // left edge of the denominator
    double width; // the wider of the two
};

FractionLayout LayOutFraction(plat::Surface& target, double y, const QString& numerator, const QString& denominator)
{
    FractionLayout f;
    f.x1 = target.CurrentX;
    f.m = Whole(y + target.TextHeight(QStringLiteral("A")) / 2);
    const double wN = Whole(target.TextWidth(numerator));
    const double wD = Whole(target.TextWidth(denominator));
    if (wD < wN) {
        f.width = wN;
        f.numX = f.x1;
        f.denX = Whole(f.x1 + (f.width - wD) / 2);
    } else {
        f.width = wD;
        f.numX = Whole(f.x1 + (f.width - wN) / 2);
        f.denX = f.x1;
    }
    return f;
}

// The bar from 10 twips left of the fraction to extra twips beyond its width; at the left
// margin (x1 below 10) it starts at x1 and runs 10 twips further instead. Returns its end.
double DrawBar(plat::Surface& target, const FractionLayout& f, double extra)
{
    double from = f.x1 - 10;
    double to = f.x1 + f.width + extra;
    if (f.x1 < 10) {
        from = f.x1;
        to = f.x1 + f.width + extra + 10;
    }
    target.Line(from, f.m, to, f.m);
    return to;
}

} // namespace

void DrawFraction(const QString& label, const QString& numerator, const QString& denominator, double fontSize,
                  plat::Surface& target, double x, double y)
{
    y = Whole(y);
    DrawFormulaText(label, fontSize, target, x, y);
    const FractionLayout f = LayOutFraction(target, y, numerator, denominator);

    target.CurrentX = f.numX;
    target.CurrentY = Whole(f.m - target.TextHeight(numerator) - 10);
    PrintSymbolText(numerator, QStringLiteral("symbol"), target);

    const double end = DrawBar(target, f, 0);

    target.CurrentX = f.denX;
    target.CurrentY = f.m + 20;
    PrintSymbolText(denominator, QStringLiteral("symbol"), target);

    target.CurrentX = end;
    target.CurrentY = y;
    plat::DoEvents();
}

void FeedFormulaLine(double lines, plat::Surface& target)
{
    lines = Whole(lines);
    if (lines != 0)
        target.CurrentY = target.CurrentY + Whole(target.TextHeight(QStringLiteral("A"))) * 1.1 * lines;
    plat::DoEvents();
}

void DrawIndexedText(const QString& text, const QString& index, double fontSize, plat::Surface& target, double x, double y)
{
    target.CurrentX = Whole(x);
    target.CurrentY = Whole(y);
    const double size = Whole(fontSize);
    target.SetFontSize(size);
    PrintSymbolText(text, QStringLiteral("symbol"), target);
    // The index keeps the text's top, so it stands raised against the text's baseline.
    target.SetFontSize(0.75 * size);
    DrawRun(target, index);
    plat::DoEvents();
}

void DrawIndexedFraction(const QString& label, const QString& unused, const QString& numerator,
                         const QString& numeratorIndex, const QString& denominator, const QString& denominatorIndex,
                         double fontSize, plat::Surface& target, double x, double y)
{
    (void)unused;
    y = Whole(y);
    const double size = Whole(fontSize);
    DrawFormulaText(label, size, target, x, y);
    const FractionLayout f = LayOutFraction(target, y, numerator, denominator);

    target.CurrentX = f.numX;
    target.CurrentY = Whole(f.m - target.TextHeight(numerator) - 10);
    PrintSymbolText(numerator, QStringLiteral("symbol"), target);
    target.SetFontSize(0.75 * size);
    const double w2 = Whole(target.TextWidth(QStringLiteral("2")));
    DrawRun(target, numeratorIndex);
    target.SetFontSize(size);

    // The bar also covers an index of one digit.
    const double end = DrawBar(target, f, w2);

    target.CurrentX = f.denX;
    target.CurrentY = f.m + 20;
    PrintSymbolText(denominator, QStringLiteral("symbol"), target);
    target.SetFontSize(0.75 * size);
    DrawRun(target, denominatorIndex);
    target.SetFontSize(size);

    target.CurrentX = end;
    target.CurrentY = y;
    plat::DoEvents();
}

void DrawRootText(const QString& text, double fontSize, plat::Surface& target, double x, double y)
{
    x = Whole(x);
    y = Whole(y);
    target.SetFontSize(Whole(fontSize));
    const double h = Whole(target.TextHeight(QStringLiteral("A")));
    const double w = Whole(target.TextWidth(QStringLiteral("A")));

    // The text stands at the surface's own current height, which callers pass as y.
    target.CurrentX = x + 1.2 * w;
    DrawRun(target, text);

    const double x2 = Whole(x + w / 4);
    const double x3 = Whole(x + w / 2);
    const double x4 = Whole(x + w);
    const double barEnd = x + w + target.TextWidth(text) + 0.2 * w;
    target.Line(x, y + h / 1.1, x2, y + h / 2);
    target.Line(x2, y + h / 2, x3, y + h / 1.1);
    target.Line(x3, y + h / 1.1, x4, y);
    target.Line(x4, y, barEnd, y);
    target.CurrentY = y;
}

void DrawRootSign(double fontSize, plat::Surface& target, double x, double y, double width)
{
    x = Whole(x);
    y = Whole(y);
    width = Whole(width);
    target.SetFontSize(Whole(fontSize));
    const double h = Whole(target.TextHeight(QStringLiteral("A")));
    const double w = target.TextWidth(QStringLiteral("A"));

    const double x2 = Whole(x + w / 2);
    const double x3 = Whole(x + w);
    const double x4 = Whole(x + 2 * w);
    const double barEnd = x + 2 * w + width;
    target.Line(x, y + 1.5 * h, x2, y + h / 2);
    target.Line(x2, y + h / 2, x3, y + 1.5 * h);
    target.Line(x3, y + 1.5 * h, x4, y - h);
    target.Line(x4, y - h, barEnd, y - h);
    target.CurrentY = y;
}

QString SymbolCaptionText(const QString& text)
{
    // The text holds the Greek letters themselves, which the body font draws; only the
    // three ANSI stand-ins for μ, η and ρ are turned into their letters.
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        out += SymbolLetter(c);
    return out;
}
