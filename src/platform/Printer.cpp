/*
 * Records drawing calls as commands in twips, page by page, and replays them through a QPainter in
 * EndDoc. Text, lines and pictures open the job on demand and add to the last page; text and lines
 * also move CurrentX and CurrentY. Text is measured against the same QPrinter that prints it, so a
 * layout made before the printer is changed may no longer fit. Printer() creates the one shared
 * surface and detail::ReleasePrinter() destroys it.
 */
#include "platform/Printer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

namespace plat {

namespace detail {
QFont SurfaceFont(const Surface& s)
{
    QFont f(s.FontName());
    // Qt refuses point sizes of zero or less, so such a size becomes 1 point.
    f.setPointSizeF(s.FontSize() > 0 ? s.FontSize() : 1);
    f.setBold(s.FontBold());
    f.setItalic(s.FontItalic());
    f.setUnderline(s.FontUnderline());
    return f;
}
} // namespace detail

PrinterSurface::PrinterSurface() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

PrinterSurface::~PrinterSurface() = default;

QPrinter& PrinterSurface::Device() { return *printer_; }

QFont PrinterSurface::CurrentFont() const { return detail::SurfaceFont(*this); }

double PrinterSurface::TwipsPerDot() const
{
    const int res = printer_->resolution();
    // At 600 dots per inch a dot is 1440 / 600 = 2.4 twips; a printer that reports no resolution
    // counts as 1200, which also avoids dividing by zero.
    return 1440.0 / (res > 0 ? res : 1200);
}

double PrinterSurface::TextWidth(const QString& text) const
{
    QFontMetricsF fm(CurrentFont(), printer_.get());
    return fm.horizontalAdvance(text) * TwipsPerDot();
}

double PrinterSurface::TextHeight(const QString&) const
{
    QFontMetricsF fm(CurrentFont(), printer_.get());
    // Line spacing includes the leading between lines, so successive lines can be stacked by this
    // height. The text itself is ignored: it counts as one line, and an empty text has the same
    // height.
    return fm.lineSpacing() * TwipsPerDot();
}

void PrinterSurface::Open()
{
    if (open_)
        return;
    open_ = true;
    // A job starts with one empty page, so pages_.back() is valid in the drawing methods once Open
    // has run.
    pages_.assign(1, Page{});
}

void PrinterSurface::DrawText(const QString& text)
{
    Open();
    Command c;
    c.kind = Command::Text;
    // The font and colour are copied into the command; later changes to the surface's state don't
    // affect what is already recorded.
    c.font = CurrentFont();
    c.color = ForeColor();
    c.p1 = QPointF(CurrentX, CurrentY);
    c.text = text;
    pages_.back().push_back(std::move(c));
    CurrentX += TextWidth(text);
}

void PrinterSurface::Line(double x1, double y1, double x2, double y2)
{
    Open();
    Command c;
    c.kind = Command::Line;
    c.color = ForeColor();
    c.width = DrawWidth();
    c.p1 = QPointF(x1, y1);
    c.p2 = QPointF(x2, y2);
    pages_.back().push_back(std::move(c));
    CurrentX = x2;
    CurrentY = y2;
}

void PrinterSurface::PaintPicture(const QImage& picture, double x, double y, double width, double height)
{
    Open();
    // A null picture records nothing, though the job is open by now.
    if (picture.isNull())
        return;
    Command c;
    c.kind = Command::Picture;
    c.image = picture;
    c.rect = QRectF(x, y, width, height);
    pages_.back().push_back(std::move(c));
}

// A point is 20 twips: a printable width of 500 points gives 10000. It is read from the printer at
// each call, so a new paper size or orientation shows at once.
double PrinterSurface::ScaleWidth() const { return printer_->pageRect(QPrinter::Point).width() * 20.0; }
double PrinterSurface::ScaleHeight() const { return printer_->pageRect(QPrinter::Point).height() * 20.0; }

void PrinterSurface::NewPage()
{
    // As the first call of a job this yields two pages, the first of them blank.
    Open();
    pages_.push_back(Page{});
    CurrentX = 0;
    CurrentY = 0;
}

void PrinterSurface::KillDoc()
{
    pages_.clear();
    open_ = false;
    CurrentX = 0;
    CurrentY = 0;
}

void PrinterSurface::EndDoc()
{
    CurrentX = 0;
    CurrentY = 0;
    // Cleared before the check for an open job, so an EndDoc without a job also resets an earlier
    // failure.
    failed_ = false;
    if (!open_)
        return;
    // The pages are taken out and the job closed before painting, so a failed print leaves no job
    // open and its pages are not kept for another try.
    std::vector<Page> pages;
    pages.swap(pages_);
    open_ = false;
    // A page break right before the end starts no further page: the last NewPage of a
    // drawing that breaks after every page prints no blank sheet.
    if (pages.size() > 1 && pages.back().empty())
        pages.pop_back();

    QPainter painter;
    if (!painter.begin(printer_.get())) {
        failed_ = true;
        return;
    }
    // The resolution is read here, not while recording: at 600 dots per inch the factor is 1 /
    // 2.4, and x = 1440 twips lands on dot 600.
    const double dots = 1.0 / TwipsPerDot();
    for (size_t i = 0; i < pages.size(); ++i) {
        // begin() has already started the first sheet, so a new one is requested from the second
        // page on.
        if (i > 0 && !printer_->newPage()) {
            failed_ = true;
            break;
        }
        for (const Command& c : pages[i]) {
            switch (c.kind) {
            case Command::Text: {
                painter.setFont(c.font);
                painter.setPen(c.color);
                QFontMetricsF fm(c.font, printer_.get());
                // Qt draws text from its baseline, while p1 is the top-left corner; adding the
                // ascent moves down from one to the other.
                painter.drawText(QPointF(c.p1.x() * dots, c.p1.y() * dots + fm.ascent()), c.text);
                break;
            }
            case Command::Line:
                // The width is already in dots and is not scaled. Flat caps keep a thick line from
                // reaching past its end points.
                painter.setPen(QPen(c.color, c.width, Qt::SolidLine, Qt::FlatCap));
                painter.drawLine(QPointF(c.p1.x() * dots, c.p1.y() * dots), QPointF(c.p2.x() * dots, c.p2.y() * dots));
                break;
            case Command::Picture:
                painter.drawImage(QRectF(c.rect.x() * dots, c.rect.y() * dots, c.rect.width() * dots, c.rect.height() * dots),
                                  c.image);
                break;
            }
        }
    }
    // Reached after a failed page break too, so the painter is closed either way; an error on
    // closing also counts as a failed print.
    if (!painter.end())
        failed_ = true;
}

namespace {
std::unique_ptr<PrinterSurface>& PrinterHolder()
{
    static std::unique_ptr<PrinterSurface> printer;
    return printer;
}
} // namespace

PrinterSurface& Printer()
{
    auto& p = PrinterHolder();
    if (!p)
        p = std::make_unique<PrinterSurface>();
    return *p;
}

namespace detail {
// References obtained from Printer() are invalid after this, and held pages are lost. A later
// Printer() call would build a new surface with a new QPrinter.
void ReleasePrinter() { PrinterHolder().reset(); }
} // namespace detail

} // namespace plat
