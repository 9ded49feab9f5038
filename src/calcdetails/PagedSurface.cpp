/*
 * Passes drawing on to the printer's surface, with offset_ (the height already moved onto earlier
 * sheets) taken off the page's y values. Font, colour, pen width and current position are held in
 * this object, and Sync copies them to the sheet before it measures or draws. Texts and pictures
 * first go through MakeRoom, which may start a sheet and change offset_, so Sync has to come after
 * it.
 */
#include "calcdetails/PagedSurface.h"

#include "calcdetails/CalcPictures.h"

PagedSurface::PagedSurface(plat::Surface& sheet, QImage logo) : sheet_(sheet), logo_(std::move(logo))
{
    // Without these copies the first Sync would overwrite the sheet's settings with this surface's
    // defaults.
    SetFontName(sheet.FontName());
    SetFontSize(sheet.FontSize());
    SetFontBold(sheet.FontBold());
    SetFontItalic(sheet.FontItalic());
    SetFontUnderline(sheet.FontUnderline());
    SetForeColor(sheet.ForeColor());
    SetDrawWidth(sheet.DrawWidth());
}

void PagedSurface::Sync() const
{
    sheet_.SetFontName(FontName());
    sheet_.SetFontSize(FontSize());
    sheet_.SetFontBold(FontBold());
    sheet_.SetFontItalic(FontItalic());
    sheet_.SetFontUnderline(FontUnderline());
    sheet_.SetForeColor(ForeColor());
    sheet_.SetDrawWidth(DrawWidth());
    sheet_.CurrentX = CurrentX;
    sheet_.CurrentY = CurrentY - offset_;
}

double PagedSurface::TextWidth(const QString& text) const
{
    Sync();
    return sheet_.TextWidth(text);
}

double PagedSurface::TextHeight(const QString& text) const
{
    Sync();
    return sheet_.TextHeight(text);
}

void PagedSurface::MakeRoom(double top, double bottom, bool textLine)
{
    if (textLine) {
        // A text that starts less than three quarters of a line below the last line's top
        // belongs to that line (a denominator, an index), and so does a denominator right
        // under a bar of the line (when the line began with a numerator); only a new line
        // may move.
        const double h = TextHeight(QStringLiteral("A"));
        // With h = 200 and the last line at 5000, a text at 5100 stays in that line and one at
        // 5150 goes on to the next test.
        if (top < lastLineTop_ + 0.75 * h)
            return;
        if (top >= lastBarY_ && top < lastBarY_ + 0.25 * h)
            return;
        lastLineTop_ = top;
        lastBarY_ = -std::numeric_limits<double>::infinity();
    }
    const double limit = sheet_.ScaleHeight();
    // With a limit of 16000, no offset and a text from 15800 to 16250, offset_ becomes 14800 and
    // the text lands at 1000. An item already at or above ContinueTop stays, since a new sheet
    // would give it no more room.
    if (bottom - offset_ <= limit || top - offset_ <= ContinueTop)
        return;
    // The sheet's NewPage is called directly, because this class's own would reset the page
    // coordinates in mid-section.
    sheet_.NewPage();
    sheet_.PaintPicture(logo_, 0, 0, PictureWidthTwips(logo_), PictureHeightTwips(logo_));
    offset_ = top - ContinueTop;
    ++added_;
}

void PagedSurface::DrawText(const QString& text)
{
    MakeRoom(CurrentY, CurrentY + LineRoom * TextHeight(QStringLiteral("A")), true);
    Sync();
    sheet_.DrawText(text);
    // CurrentY is not taken back, as the sheet's value has offset_ subtracted.
    CurrentX = sheet_.CurrentX;
}

void PagedSurface::Line(double x1, double y1, double x2, double y2)
{
    // A line never asks for room, so it stays on the current sheet; only a horizontal one counts
    // as a bar.
    if (y1 == y2)
        lastBarY_ = y1;
    Sync();
    sheet_.Line(x1, y1 - offset_, x2, y2 - offset_);
    CurrentX = x2;
    CurrentY = y2;
}

void PagedSurface::PaintPicture(const QImage& picture, double x, double y, double width, double height)
{
    MakeRoom(y, y + height, false);
    Sync();
    sheet_.PaintPicture(picture, x, y - offset_, width, height);
}

double PagedSurface::ScaleWidth() const { return sheet_.ScaleWidth(); }
double PagedSurface::ScaleHeight() const { return sheet_.ScaleHeight(); }

void PagedSurface::NewPage()
{
    sheet_.NewPage();
    PageStarted();
}

void PagedSurface::PageStarted()
{
    offset_ = 0;
    lastLineTop_ = -std::numeric_limits<double>::infinity();
    lastBarY_ = -std::numeric_limits<double>::infinity();
    CurrentX = 0;
    CurrentY = 0;
}

void PagedSurface::EndDoc()
{
    sheet_.EndDoc();
    PageStarted();
}

void PagedSurface::KillDoc()
{
    sheet_.KillDoc();
    PageStarted();
}
