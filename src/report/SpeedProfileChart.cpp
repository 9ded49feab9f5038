#include "report/SpeedProfileChart.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace {

constexpr double Dpi = 240;

// The time marks of a half in frame twips: the start, the ends of segments 1 to 6.
constexpr std::array<double, 7> TimeX{600, 1300, 2500, 2700, 3500, 4000, 4600};
constexpr double AxisEnd = 4950;
constexpr double SpeedAxisX = 600;

struct Half {
    double axisY;      // the time axis
    double level1;     // the first plateau (V1 or V3)
    double level2;     // the second plateau (V2 or V4)
    double speedEnd;   // the far end of the speed axis
    double numbersY;   // the tops of the segment numbers
    double timeLabelY; // the top of "Time"
    double speedLabelY; // the top of "Speed"
    int firstSegment;
};

// Frame twips to picture twips.
QPointF P(double x, double y) { return QPointF(x, y) - chart::PlaceInFrame; }

QFont ChartFont(double points, bool bold = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(int(std::lround(points * 20))); // twips under the painter's scale
    f.setBold(bold);
    return f;
}

void Arrow(QPainter& p, QPointF tip, QPointF dir)
{
    const QPointF n(-dir.y(), dir.x());
    QPolygonF head;
    head << tip << tip - dir * 120 + n * 45 << tip - dir * 120 - n * 45;
    p.setBrush(Qt::black);
    p.drawPolygon(head);
    p.setBrush(Qt::NoBrush);
}

void DrawHalf(QPainter& p, const Half& h)
{
    const QPen axisPen(Qt::black, 15);
    p.setPen(axisPen);
    // The axes: time to the right, speed up (forward) or down (reverse).
    p.drawLine(P(SpeedAxisX, h.axisY), P(AxisEnd, h.axisY));
    Arrow(p, P(AxisEnd, h.axisY), QPointF(1, 0));
    p.drawLine(P(SpeedAxisX, h.axisY), P(SpeedAxisX, h.speedEnd));
    Arrow(p, P(SpeedAxisX, h.speedEnd), QPointF(0, h.speedEnd < h.axisY ? -1 : 1));

    // The profile.
    const std::array<double, 7> y{h.axisY, h.level1, h.level1, h.level2, h.level2, h.axisY, h.axisY};
    QPolygonF profile;
    for (size_t i = 0; i < TimeX.size(); ++i)
        profile << P(TimeX[i], y[i]);
    p.setPen(QPen(Qt::black, 30, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(profile);

    // The levels carried back to the speed axis, and the segment boundaries.
    p.setPen(QPen(Qt::black, 10, Qt::DashLine));
    p.drawLine(P(SpeedAxisX, h.level1), P(TimeX[1], h.level1));
    p.drawLine(P(SpeedAxisX, h.level2), P(TimeX[3], h.level2));
    for (size_t i = 1; i < 6; ++i) {
        const double top = std::min(y[i], h.axisY), bottom = std::max(y[i], h.axisY);
        if (bottom > top)
            p.drawLine(P(TimeX[i], top), P(TimeX[i], bottom));
    }

    // Segment numbers, centred on their segments.
    p.setPen(Qt::black);
    p.setFont(ChartFont(8));
    for (int s = 0; s < 6; ++s) {
        const QRectF cell(P(TimeX[size_t(s)], h.numbersY), QSizeF(TimeX[size_t(s) + 1] - TimeX[size_t(s)], 220));
        p.drawText(cell, Qt::AlignHCenter | Qt::AlignTop, QString::number(h.firstSegment + s));
    }
    p.setFont(ChartFont(9));
    p.drawText(QRectF(P(4400, h.timeLabelY), QSizeF(550, 240)), Qt::AlignRight | Qt::AlignTop, QStringLiteral("Time"));
    p.drawText(QRectF(P(SpeedAxisX + 90, h.speedLabelY), QSizeF(800, 240)), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("Speed"));
}

} // namespace

QImage SpeedProfileChart()
{
    const double scale = Dpi / 1440.0;
    QImage image(int(std::ceil(chart::Width * scale)), int(std::ceil(chart::Height * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(int(std::lround(Dpi / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(Dpi / 0.0254)));
    image.fill(Qt::transparent);

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(scale, scale);
    // Nothing outside the part of the picture that its frame shows.
    p.setClipRect(QRectF(0, chart::ShownTop, chart::Width, chart::ShownBottom - chart::ShownTop));

    const Half forward{2000, chart::LevelY[0], chart::LevelY[1], 150, 2040, 1740, 60, 1};
    const Half reverse{2600, chart::LevelY[2], chart::LevelY[3], 4420, 2330, 2660, 4200, 7};
    DrawHalf(p, forward);
    DrawHalf(p, reverse);
    return image;
}
