// The printer as the calculation-details page draws on it: a surface over the printer that
// starts a new sheet when a line would run past the bottom of the printable area. The page
// drivers break the page only between sections, and a section can be longer than what is left
// of a sheet; rather than lose what runs off, the line that no longer fits and everything after
// it go on the next sheet (with the logo at its top), the whole line together: a fraction's
// numerator, bar and denominator, an index or a root never part from their line.
//
// The page is drawn in its own coordinates, which keep growing downwards; this surface moves
// what it draws up by the height of the sheets already filled. A page break of the driver
// (PageStarted) starts the coordinates afresh at the top of the new sheet.
#pragma once

#include <QImage>

#include <limits>

#include "platform/Surface.h"

class PagedSurface : public plat::Surface {
public:
    // `sheet` is the printer; `logo` goes at the top-left corner of every sheet this surface
    // starts itself.
    PagedSurface(plat::Surface& sheet, QImage logo);

    // Where a line that moved to a new sheet starts: below the logo, as on the first sheet.
    static constexpr double ContinueTop = 1000;
    // The room a new text line needs below its top, in heights of "A": its own line and a
    // denominator under it, also when the line starts with a fraction's numerator.
    static constexpr double LineRoom = 2.25;

    double TextWidth(const QString& text) const override;
    double TextHeight(const QString& text) const override;
    void DrawText(const QString& text) override;
    void Line(double x1, double y1, double x2, double y2) override;
    void PaintPicture(const QImage& picture, double x, double y, double width, double height) override;
    double ScaleWidth() const override;
    double ScaleHeight() const override;
    void NewPage() override;
    void EndDoc() override;
    void KillDoc() override;

    // The driver started a new sheet on the printer (the cancel check and new page).
    void PageStarted();
    // The sheets this surface started itself.
    int SheetsAdded() const { return added_; }

private:
    // Before something is drawn from `top` to `bottom` (page coordinates): a text line that
    // starts below every line so far and does not fit, or a picture that does not fit, goes
    // to a new sheet.
    void MakeRoom(double top, double bottom, bool textLine);
    void Sync() const;

    plat::Surface& sheet_;
    QImage logo_;
    double offset_ = 0;
    double lastLineTop_ = -std::numeric_limits<double>::infinity();
    // The last fraction bar (horizontal line) of the current line, page coordinates.
    double lastBarY_ = -std::numeric_limits<double>::infinity();
    int added_ = 0;
};
