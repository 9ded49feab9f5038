// The two pictures of the calculation-details page: the maker's logo at the top of every
// printed page, and the operation pattern chart (a speed and a torque pattern over one cycle)
// beside which the chart section writes the job's values.
#pragma once

#include <QImage>

namespace plat {
class Surface;
}

// 2025 x 645 twips.
const QImage& LogoPicture();
// 6300 x 4800 twips: the speed pattern from its top, the torque pattern below it, laid out so
// that the axis marks, the moved distances and the torque title of the chart section stand
// at their places beside and in it. On paper the chart section writes the axis marks and the
// torque title one line lower: the printer's chart is drawn that much lower in a taller
// picture, so that they meet its levels there too.
const QImage& PatternChartPicture(bool printer);
inline constexpr int PrinterChartShift = 230;

// The picture's own size in twips (from its resolution).
double PictureWidthTwips(const QImage& picture);
double PictureHeightTwips(const QImage& picture);
// Paints the picture with its top-left corner at (x, y), at its own size.
void PaintAtOwnSize(plat::Surface& target, const QImage& picture, double x, double y);
