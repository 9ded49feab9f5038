/*
 * Turns each drawing or document call into a line of Log and computes text sizes from the
 * character count and font size alone. DrawText and Line move the current position as the printer
 * surface does, so layout code that relies on it gets repeatable coordinates.
 */
#include "platform/RecordingSurface.h"

namespace plat {

namespace {
QString Num(double v) { return QString::number(v, 'g', 10); }
} // namespace

double RecordingSurface::TextWidth(const QString& text) const
{
    // "ABC" in 9 points is 3 x 11 x 9 = 297 twips wide; bold and italic make no difference.
    return text.size() * CharWidthPerPoint * FontSize();
}

double RecordingSurface::TextHeight(const QString&) const { return HeightPerPoint * FontSize(); }

void RecordingSurface::DrawText(const QString& text)
{
    // One arg() call with all the values fills the places in a single pass, so a "%4" inside the
    // text is logged as it is.
    QString line = QStringLiteral("text %1 %2 \"%3\" %4 %5").arg(Num(CurrentX), Num(CurrentY), text, FontName(), Num(FontSize()));
    if (FontBold())
        line += QStringLiteral(" bold");
    if (FontItalic())
        line += QStringLiteral(" italic");
    if (FontUnderline())
        line += QStringLiteral(" underline");
    Log << line;
    // Moved after logging, so the line shows where the text starts.
    CurrentX += TextWidth(text);
}

void RecordingSurface::Line(double x1, double y1, double x2, double y2)
{
    Log << QStringLiteral("line %1 %2 %3 %4").arg(Num(x1), Num(y1), Num(x2), Num(y2));
    CurrentX = x2;
    CurrentY = y2;
}

void RecordingSurface::PaintPicture(const QImage&, double x, double y, double width, double height)
{
    Log << QStringLiteral("picture %1 %2 %3 %4").arg(Num(x), Num(y), Num(width), Num(height));
}

void RecordingSurface::Cls()
{
    Surface::Cls();
    Log << QStringLiteral("cls");
}

void RecordingSurface::NewPage() { Log << QStringLiteral("newpage"); }
void RecordingSurface::EndDoc() { Log << QStringLiteral("enddoc"); }
void RecordingSurface::KillDoc() { Log << QStringLiteral("killdoc"); }

} // namespace plat
