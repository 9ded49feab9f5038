/*
 * Draws page controls one at a time onto a plat::Surface, placing each by its page position, so no
 * printer relies on where the one before it stopped. The line, label and text printers end by
 * serving window events, even for a hidden control; the picture printer does not. PrintControlPage
 * hands a caller's sequence of these calls to PrintPage.
 */
#include "report/ControlPagePrinter.h"

#include <QLabel>
#include <QPlainTextEdit>

#include "platform/Events.h"
#include "platform/Printer.h"
#include "platform/PageKit.h"

namespace report {

using plat::PagePosition;
using plat::TwipsRect;

namespace {

// The control's font on the target: the font first, then its size and styles once more.
void UseFont(const QFont& font, plat::Surface& target)
{
    target.SetFontName(font.family());
    target.SetFontUnderline(font.underline());
    // pointSizeF() is -1 for a font sized in pixels, so controls printed here need fonts sized in
    // points.
    target.SetFontSize(font.pointSizeF());
    target.SetFontBold(font.bold());
    target.SetFontItalic(font.italic());
}

bool IsShown(const QWidget& control) { return !control.isHidden(); }

} // namespace

void PrintLineControl(const PageLine& line, plat::Surface& target)
{
    if (line.Visible) {
        const bool printer = dynamic_cast<plat::PrinterSurface*>(&target) != nullptr;
        target.SetDrawWidth(line.BorderWidth * (printer ? 3 : 1));
        target.Line(line.X1, line.Y1, line.X2, line.Y2);
    }
    plat::DoEvents();
}

void PrintLabelControl(const QLabel& label, plat::Surface& target)
{
    if (IsShown(label)) {
        UseFont(label.font(), target);
        const QPointF pos = PagePosition(&label);
        target.CurrentX = pos.x();
        target.CurrentY = pos.y();
        const QString caption = label.text();
        target.DrawText(caption);
        // Leaves the target at the left edge, one text height further down; the height is measured
        // in the label's own font, set above.
        target.CurrentX = 0;
        target.CurrentY = pos.y() + target.TextHeight(caption);
    }
    plat::DoEvents();
}

void PrintTextLines(const QWidget& box, const QString& text, plat::Surface& target)
{
    if (IsShown(box)) {
        UseFont(box.font(), target);
        const QPointF pos = PagePosition(&box);
        target.CurrentY = pos.y();
        const QString crlf = QStringLiteral("\r\n");
        QString rest = text;
        // "A\r\nB" prints "A" with p = 1, goes on with "B", finds no pair and leaves the loop.
        // CurrentX is set before the search, so the remainder drawn after the loop is indented
        // too.
        for (;;) {
            target.CurrentX = pos.x() + 100;
            const qsizetype p = rest.indexOf(crlf);
            if (p < 0)
                break;
            const QString line = rest.left(p);
            target.DrawText(line);
            target.CurrentY += target.TextHeight(line);
            rest = rest.mid(p + 2);
        }
        target.DrawText(rest);
    }
    plat::DoEvents();
}

void PrintTextLines(const QPlainTextEdit& box, plat::Surface& target)
{
    QString text = box.toPlainText();
    // toPlainText() separates lines with a bare LF, which the other overload would not break at.
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    PrintTextLines(static_cast<const QWidget&>(box), text, target);
}

void PrintPictureControl(const PageImage& image, plat::Surface& target)
{
    if (image.Picture().isNull())
        return;
    const QPointF pos = PagePosition(&image);
    const QRectF r = TwipsRect(&image);
    target.PaintPicture(image.Picture(), pos.x(), pos.y(), r.width(), r.height());
}

PrintOutcome PrintControlPage(const std::function<void(plat::Surface&)>& printControls)
{
    // printControls is held by reference, so it has to run before this call returns. It returns
    // nothing, so only an exception can report a failure from it.
    return PrintPage([&printControls](plat::PrinterSurface& printer) {
        printControls(printer);
        return true;
    });
}

} // namespace report
