/*
 * Paints the block, profile and tick pictures into transparent images with QPainter. Each public
 * function starts from Blank, opens its own painter and shares nothing with the others but the
 * colours below. Positions are fractions of the requested size, so the pictures stretch with it,
 * while most pen widths, the arrow heads and the hatching stay fixed in pixels. Since y grows
 * downward, upward means subtracting from y throughout. DrawArrow and DrawGround leave their own
 * pen behind, so callers set pen and brush again before drawing more.
 */
#include "pattern/PatternPictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace {

const QColor Ink(40, 40, 40);
const QColor Load(70, 120, 190);
const QColor Ground(150, 110, 70);
const QColor Arrow(200, 40, 40);

QImage Blank(QSize size)
{
    // A QImage built from a size alone has undefined pixels, so the fill must come before any
    // painting.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// An arrow from a to b with its head at b.
void DrawArrow(QPainter& p, QPointF a, QPointF b)
{
    p.setPen(QPen(Arrow, 2.5));
    p.drawLine(a, b);
    const double angle = std::atan2(b.y() - a.y(), b.x() - a.x());
    const double head = 9;
    QPolygonF tip;
    // The two rear corners lie 9 pixels back from b, turned 0.45 radians to either side. For an
    // arrow pointing right they are about 8.1 pixels left of b and 3.9 above and below it.
    tip << b << b - QPointF(head * std::cos(angle - 0.45), head * std::sin(angle - 0.45))
        << b - QPointF(head * std::cos(angle + 0.45), head * std::sin(angle + 0.45));
    p.setBrush(Arrow);
    p.setPen(Qt::NoPen);
    p.drawPolygon(tip);
}

// A hatched ground line from a to b.
void DrawGround(QPainter& p, QPointF a, QPointF b)
{
    p.setPen(QPen(Ground, 3));
    p.drawLine(a, b);
    p.setPen(QPen(Ground, 1));
    const double len = std::hypot(b.x() - a.x(), b.y() - a.y());
    // step is 10 pixels long in the direction of the line; a and b must differ, because the length
    // is the divisor.
    const QPointF step = (b - a) / len * 10;
    // Strokes start 5 pixels in and repeat every 10, so a line of 100 pixels gets ten, at 5 to 95.
    for (double d = 5; d < len; d += 10) {
        const QPointF at = a + step * (d / 10);
        p.drawLine(at, at + QPointF(-6, 6));
    }
}

} // namespace

QImage DrawMotionPicture(MotionPicture kind, QSize size)
{
    QImage image = Blank(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    switch (kind) {
    case MotionPicture::Horizontal: {
        const double groundY = h * 0.75;
        DrawGround(p, {w * 0.05, groundY}, {w * 0.95, groundY});
        // The block's height is also its offset above groundY, so it rests on the line: at h = 100
        // it spans y 40 to 75.
        const QRectF block(w * 0.3, groundY - h * 0.35, w * 0.3, h * 0.35);
        p.setPen(QPen(Ink, 1.5));
        p.setBrush(Load);
        p.drawRect(block);
        DrawArrow(p, {w * 0.2, groundY - h * 0.5}, {w * 0.8, groundY - h * 0.5});
        break;
    }
    case MotionPicture::Inclined: {
        const QPointF low(w * 0.05, h * 0.9), high(w * 0.95, h * 0.2);
        DrawGround(p, low, high);
        p.setPen(QPen(Ink, 1));
        p.drawLine(low, QPointF(w * 0.95, h * 0.9));
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock, so
        // 16 * 35 sweeps 35 degrees up from the base line.
        p.drawArc(QRectF(low.x() - w * 0.2, low.y() - w * 0.2, w * 0.4, w * 0.4), 0, 16 * 35);
        p.drawText(QPointF(low.x() + w * 0.22, low.y() - 4), QStringLiteral("θ"));
        // The origin moves to the middle of the slope and the x axis turns along it, so a
        // rectangle ending at y = 0 sits on the plane. Without the restore the arrow below would
        // be shifted and turned too.
        p.save();
        p.translate((low + high) / 2);
        p.rotate(std::atan2(high.y() - low.y(), high.x() - low.x()) * 180 / M_PI);
        p.setPen(QPen(Ink, 1.5));
        p.setBrush(Load);
        p.drawRect(QRectF(-w * 0.12, -h * 0.3, w * 0.24, h * 0.3));
        p.restore();
        DrawArrow(p, {w * 0.25, h * 0.45}, {w * 0.6, h * 0.18});
        break;
    }
    case MotionPicture::Vertical: {
        p.setPen(QPen(Ink, 2));
        // A ceiling and a rope; the rope ends at h * 0.35, which is the top of the block, so the
        // two must change together.
        p.drawLine(QPointF(w * 0.3, h * 0.05), QPointF(w * 0.7, h * 0.05));
        p.drawLine(QPointF(w * 0.5, h * 0.05), QPointF(w * 0.5, h * 0.35));
        p.setPen(QPen(Ink, 1.5));
        p.setBrush(Load);
        p.drawRect(QRectF(w * 0.35, h * 0.35, w * 0.3, h * 0.4));
        DrawArrow(p, {w * 0.8, h * 0.75}, {w * 0.8, h * 0.2});
        DrawArrow(p, {w * 0.2, h * 0.2}, {w * 0.2, h * 0.75});
        break;
    }
    }
    return image;
}

QImage DrawProfilePicture(QSize size)
{
    QImage image = Blank(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    const double axisY = h * 0.5;
    const double left = w * 0.06, right = w * 0.96;
    // The time axis and the speed axis.
    p.setPen(QPen(Ink, 1.5));
    p.drawLine(QPointF(left, axisY), QPointF(right, axisY));
    p.drawLine(QPointF(left, h * 0.03), QPointF(left, h * 0.97));
    // Breakpoints in time: 0, end of 1 ... end of 5, end of the cycle (6).
    const double xs[7] = {0.0, 0.12, 0.36, 0.46, 0.68, 0.8, 1.0};
    // Maps a breakpoint to its pixel: with w = 100 the axis runs from 6 to 96 and x(2) is 6 + 90 *
    // 0.36 = 38.4.
    auto x = [&](int k) { return left + (right - left) * xs[k]; };
    const double high = h * 0.4, low = h * 0.26;
    QPolygonF forward, reverse;
    // Equal neighbouring levels draw a constant speed, different ones a ramp. The reverse line
    // repeats the same shape in its own expression, so a change here must be made there as well.
    const double levels[6] = {0, high, high, low, low, 0};
    for (int k = 0; k < 6; ++k) {
        forward << QPointF(x(k), axisY - levels[k]);
        reverse << QPointF(x(k), axisY + (k == 1 || k == 2 ? high : k == 3 || k == 4 ? low : 0));
    }
    // The last stretch lies on the axis: the rest until the end of the cycle.
    forward << QPointF(x(6), axisY);
    reverse << QPointF(x(6), axisY);
    p.setPen(QPen(QColor(30, 90, 170), 2.5));
    p.drawPolyline(forward);
    p.setPen(QPen(QColor(190, 60, 40), 2.5));
    p.drawPolyline(reverse);
    // The numbers of the times, between the breakpoints.
    QFont font = p.font();
    // The size follows the height but stays readable: h = 600 gives 16 pixels, h = 300 would give
    // 8 and is raised to 9.
    font.setPixelSize(std::max(9, int(h * 0.028)));
    p.setFont(font);
    p.setPen(Ink);
    for (int k = 0; k < 6; ++k) {
        const double mid = (x(k) + x(k + 1)) / 2;
        const QRectF above(mid - 15, axisY - font.pixelSize() * 1.6, 30, font.pixelSize() * 1.4);
        const QRectF below(mid - 15, axisY + font.pixelSize() * 0.2, 30, font.pixelSize() * 1.4);
        p.drawText(above, Qt::AlignCenter, QString::number(k + 1));
        p.drawText(below, Qt::AlignCenter, QString::number(k + 7));
    }
    // Dashed guides down from the breakpoints.
    p.setPen(QPen(Ink, 1, Qt::DotLine));
    for (int k = 1; k < 6; ++k)
        p.drawLine(QPointF(x(k), h * 0.08), QPointF(x(k), h * 0.92));
    return image;
}

QImage DrawOkMark(QSize size)
{
    QImage image = Blank(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    p.setPen(QPen(QColor(30, 140, 60), std::max(2.0, w / 7), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPolygonF tick;
    tick << QPointF(w * 0.15, h * 0.55) << QPointF(w * 0.4, h * 0.8) << QPointF(w * 0.85, h * 0.2);
    p.drawPolyline(tick);
    return image;
}
