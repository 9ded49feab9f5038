#include "calcdetails/CalcPictures.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>

#include "platform/Surface.h"

namespace {

// The pictures are drawn at 192 dots per inch, so they stay sharp on paper.
constexpr double Dpi = 192;
constexpr double DotsPerTwip = Dpi / 1440.0;

QImage MakeImage(int widthTwips, int heightTwips)
{
    QImage image(int(std::lround(widthTwips * DotsPerTwip)), int(std::lround(heightTwips * DotsPerTwip)),
                 QImage::Format_ARGB32_Premultiplied);
    const int dpm = int(std::lround(Dpi / 0.0254));
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    image.fill(Qt::transparent);
    return image;
}

const QColor Ink(30, 40, 60);
const QColor SpeedPen(20, 90, 180);
const QColor TorquePen(190, 50, 40);
const QColor Guide(130, 130, 130);

QImage DrawLogo()
{
    QImage image = MakeImage(2025, 645);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(DotsPerTwip, DotsPerTwip);
    // A blue band with the maker's name, a swept line under it.
    QPainterPath band;
    band.addRoundedRect(QRectF(20, 40, 1985, 470), 90, 90);
    p.fillPath(band, QColor(20, 60, 130));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(330);
    font.setBold(true);
    font.setItalic(true);
    font.setLetterSpacing(QFont::PercentageSpacing, 108);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(20, 40, 1985, 470), Qt::AlignCenter, QStringLiteral("KORVANE"));
    p.setPen(QPen(QColor(230, 150, 30), 45, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(160, 590), QPointF(1865, 590));
    return image;
}

// Levels and places of the chart, in twips from its top-left corner. The chart section
// writes the speed marks at x 500 to 730 with their tops at about 3.2, 6.5, 8.3 and 11.6
// line gaps below the picture's top, the speed title above the speed axis, the moved
// distances at about 3 line gaps, and the torque title at about 13.6 line gaps; a level line
// runs just below its mark.
constexpr double AxisX = 900;
constexpr double EndX = 6150;
constexpr double SpeedTop = 700;
constexpr double SpeedZero = 1860;
constexpr double SpeedBottom = 3050;
constexpr double N1 = 950, N2 = 1720, N4 = 2130, N3 = 2890;
constexpr double TorqueTop = 3600;
constexpr double TorqueZero = 4130;
constexpr double TorqueBottom = 4700;

// The twelve segments' ends on the time axis.
constexpr std::array<double, 13> SegmentX = {AxisX, 1300, 2100, 2400, 2800, 3100, 3450,
                                             3850, 4600, 4900, 5300, 5600, 5950};

void Arrow(QPainter& p, QPointF from, QPointF to)
{
    p.drawLine(from, to);
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    if (len <= 0)
        return;
    const QPointF u(d.x() / len, d.y() / len);
    const QPointF n(-u.y(), u.x());
    const double a = 90;
    QPolygonF head;
    head << to << to - u * a + n * a * 0.45 << to - u * a - n * a * 0.45;
    p.setBrush(p.pen().color());
    p.drawPolygon(head);
    p.setBrush(Qt::NoBrush);
}

void Label(QPainter& p, double x, double y, const QString& text)
{
    p.drawText(QRectF(x - 300, y - 120, 600, 240), Qt::AlignCenter, text);
}

QImage DrawChart(int shift)
{
    QImage image = MakeImage(6300, 4800 + shift);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(DotsPerTwip, DotsPerTwip);
    p.translate(0, shift);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(150);
    p.setFont(font);

    const QPen axis(Ink, 18);
    const QPen guide(Guide, 10, Qt::DashLine);

    // Speed: forward above the axis (N1, then N2), reverse below it (N3, then N4).
    p.setPen(axis);
    Arrow(p, {AxisX, SpeedBottom}, {AxisX, SpeedTop});
    Arrow(p, {AxisX, SpeedZero}, {EndX + 100, SpeedZero});
    const std::array<double, 13> speed = {SpeedZero, N1, N1, N2, N2, SpeedZero, SpeedZero,
                                          N3, N3, N4, N4, SpeedZero, SpeedZero};
    p.setPen(guide);
    for (int level : {1, 3, 7, 9})
        p.drawLine(QPointF(AxisX, speed[size_t(level)]), QPointF(SegmentX[size_t(level)], speed[size_t(level)]));
    for (size_t i = 1; i < SegmentX.size() - 1; ++i)
        p.drawLine(QPointF(SegmentX[i], SpeedZero - 40), QPointF(SegmentX[i], SpeedZero + 40));
    QPolygonF speedLine;
    for (size_t i = 0; i < SegmentX.size(); ++i)
        speedLine << QPointF(SegmentX[i], speed[i]);
    p.setPen(QPen(SpeedPen, 26, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(speedLine);

    // The segment names: under the axis for the forward part, over it for the reverse part.
    p.setPen(Ink);
    for (size_t i = 0; i < 12; ++i) {
        const double x = (SegmentX[i] + SegmentX[i + 1]) / 2;
        Label(p, x, i < 6 ? SpeedZero + 150 : SpeedZero - 150, QStringLiteral("t%1").arg(i + 1));
    }

    // Torque: one step per segment, as the segment torques T1 to T12 are listed.
    p.setPen(axis);
    Arrow(p, {AxisX, TorqueBottom}, {AxisX, TorqueTop});
    Arrow(p, {AxisX, TorqueZero}, {EndX + 100, TorqueZero});
    const std::array<double, 12> torque = {-380, -80, 300, -90, 270, 0, 380, 90, -300, 80, -270, 0};
    QPolygonF torqueLine;
    for (size_t i = 0; i < 12; ++i) {
        const double y = TorqueZero + torque[i];
        torqueLine << QPointF(SegmentX[i], y) << QPointF(SegmentX[i + 1], y);
    }
    p.setPen(QPen(TorquePen, 26, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPolyline(torqueLine);
    p.setPen(Ink);
    for (size_t i = 0; i < 12; ++i) {
        if (torque[i] == 0)
            continue;
        const double x = (SegmentX[i] + SegmentX[i + 1]) / 2;
        const double y = TorqueZero + torque[i] + (torque[i] < 0 ? -130 : 130);
        Label(p, x, y, QStringLiteral("T%1").arg(i + 1));
    }
    return image;
}

} // namespace

const QImage& LogoPicture()
{
    static const QImage logo = DrawLogo();
    return logo;
}

const QImage& PatternChartPicture(bool printer)
{
    static const QImage screen = DrawChart(0);
    static const QImage paper = DrawChart(PrinterChartShift);
    return printer ? paper : screen;
}

double PictureWidthTwips(const QImage& picture)
{
    const double dpm = picture.dotsPerMeterX() > 0 ? picture.dotsPerMeterX() : 96 / 0.0254;
    return std::nearbyint(picture.width() / (dpm * 0.0254) * 1440);
}

double PictureHeightTwips(const QImage& picture)
{
    const double dpm = picture.dotsPerMeterY() > 0 ? picture.dotsPerMeterY() : 96 / 0.0254;
    return std::nearbyint(picture.height() / (dpm * 0.0254) * 1440);
}

void PaintAtOwnSize(plat::Surface& target, const QImage& picture, double x, double y)
{
    target.PaintPicture(picture, x, y, PictureWidthTwips(picture), PictureHeightTwips(picture));
}
