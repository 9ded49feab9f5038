// The program's printer: a drawing surface in twips over a QPrinter. The first drawing opens
// the print job; the pages are held in memory and only EndDoc paints them onto the printer
// (the system printer or the PDF file chosen in the printer dialog), so KillDoc really
// discards the job and nothing of it is printed.
#pragma once

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <memory>
#include <vector>

#include "platform/Surface.h"

class QPrinter;

namespace plat {

class PrinterSurface : public Surface {
public:
    PrinterSurface();
    ~PrinterSurface() override;
    PrinterSurface(const PrinterSurface&) = delete;
    PrinterSurface& operator=(const PrinterSurface&) = delete;

    // The printer the pages go to; the printer dialog sets it up.
    QPrinter& Device();

    // Measured with the printer's fonts at its device resolution.
    double TextWidth(const QString& text) const override;
    double TextHeight(const QString& text) const override;
    void DrawText(const QString& text) override;
    void Line(double x1, double y1, double x2, double y2) override;
    void PaintPicture(const QImage& picture, double x, double y, double width, double height) override;
    // The printable area of the page, in twips.
    double ScaleWidth() const override;
    double ScaleHeight() const override;

    // Ends the page and starts the next one; the position goes to 0, 0.
    void NewPage() override;
    // Sends the held pages to the printer and closes the job; nothing when no job is open
    // (also after KillDoc). An empty last page that only a NewPage started is not printed.
    // The position goes to 0, 0.
    void EndDoc() override;
    // Drops the held pages: nothing is printed.
    void KillDoc() override;

    bool JobOpen() const { return open_; }
    // Pages held by the open job.
    int PageCount() const { return open_ ? int(pages_.size()) : 0; }
    // True when the last EndDoc could not print (no printer, an unwritable PDF file); an
    // EndDoc with no job open prints nothing and does not fail.
    bool LastDocFailed() const { return failed_; }

private:
    struct Command {
        enum Kind { Text, Line, Picture } kind = Text;
        QFont font;
        QColor color;
        int width = 1;
        QPointF p1, p2; // twips
        QString text;
        QImage image;
        QRectF rect; // twips
    };
    using Page = std::vector<Command>;

    void Open();
    QFont CurrentFont() const;
    double TwipsPerDot() const;

    std::unique_ptr<QPrinter> printer_;
    std::vector<Page> pages_;
    bool open_ = false;
    bool failed_ = false;
};

// The program's one printer surface (created on first use).
PrinterSurface& Printer();

namespace detail {
// plat::Application drops the printer before the application object goes.
void ReleasePrinter();
// The font a surface's state describes (name, size, bold, italic, underline).
QFont SurfaceFont(const Surface& s);
} // namespace detail

} // namespace plat
