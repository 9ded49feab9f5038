/*
 * Draws line pictures of machines with QPainter and hands them out as images, PNG bytes or files.
 * RenderConstructionPicture checks the numbers, scales the painter to a fixed drawing box and
 * calls the function that the Painters table holds for the machine type; the PNG and file
 * functions both go through it. A drawing function builds its scene from shared helpers and calls
 * Motor before DriveUnit, because Motor returns the point where the cable has to end. The
 * painter's pen and brush are shared state that the helpers change and leave changed, so code
 * after a helper sets its own again. Fills are opaque, so the order of calls decides what hides
 * what.
 */
#include "pictures/ConstructionPictures.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

#include "job/Constructions.h"

namespace {

// The drawings are made in a box of 200 x 150 units and scaled to the picture's size. They
// draw lines and shapes only, no text, so that the tool needs no font.
constexpr double BoxW = 200;
constexpr double BoxH = 150;
constexpr double Pi = 3.14159265358979;

const QColor Ink(40, 40, 40);
const QColor Body(232, 236, 242);
const QColor Work(205, 190, 160);
const QColor Steel(200, 204, 210);

// The width is in box units and is scaled with the drawing: at 274 pixels across, 1.6 units come
// out about 2.2 pixels wide.
QPen InkPen(double width = 1.6)
{
    QPen pen(Ink, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// Draws nothing itself: it sets the outline pen and the fill, which stay in force until the next
// change. Callers that want a thinner line set their pen after it.
void Shape(QPainter& p, const QColor& fill)
{
    p.setPen(InkPen());
    p.setBrush(fill);
}

void Arrow(QPainter& p, QPointF from, QPointF to, bool bothEnds = false)
{
    p.setPen(InkPen(1.2));
    p.setBrush(Ink);
    p.drawLine(from, to);
    auto head = [&](QPointF tip, QPointF tail) {
        // The two back corners lie 5 units behind the tip, 0.4 radians (about 23 degrees) to
        // either side of the line. For an arrow going right to (150, 46) the angle is 0 and the
        // corners fall at about (145.4, 44.1) and (145.4, 47.9).
        const double a = std::atan2(tip.y() - tail.y(), tip.x() - tail.x());
        const double s = 5;
        QPolygonF h;
        h << tip << QPointF(tip.x() - s * std::cos(a - 0.4), tip.y() - s * std::sin(a - 0.4))
          << QPointF(tip.x() - s * std::cos(a + 0.4), tip.y() - s * std::sin(a + 0.4));
        p.drawPolygon(h);
    };
    head(to, from);
    if (bothEnds)
        head(from, to);
}

// A curved arrow around a centre, from angle a0 to a1 (degrees, counter-clockwise).
void TurnArrow(QPainter& p, QPointF c, double rx, double ry, double a0, double a1)
{
    QPainterPath path;
    const int steps = 24;
    for (int i = 0; i <= steps; ++i) {
        const double a = (a0 + (a1 - a0) * i / steps) * Pi / 180;
        // The sine is subtracted because y grows downwards in the painter; that makes rising
        // angles turn counter-clockwise on the picture.
        const QPointF pt(c.x() + rx * std::cos(a), c.y() - ry * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    p.setPen(InkPen(1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    const double a = a1 * Pi / 180;
    // The head is put on by a short straight arrow that starts 8 degrees before the end, on the
    // side the sweep comes from, so it points along the curve. A sweep from 200 to 40 starts it at
    // 48 degrees, one from -40 to 40 at 32.
    const double b = (a1 - 8 * (a1 > a0 ? 1 : -1)) * Pi / 180;
    Arrow(p, QPointF(c.x() + rx * std::cos(b), c.y() - ry * std::sin(b)),
          QPointF(c.x() + rx * std::cos(a), c.y() - ry * std::sin(a)));
}

// The motor, its body in r with the shaft leaving on the right (or the left). The induction
// motor of the inverter drive has cooling fins and a terminal box; the servo motor a square
// flange and an encoder cap. Returns the point where the cable enters the motor.
QPointF Motor(QPainter& p, int drive, QRectF r, bool shaftRight = true, double shaft = 8)
{
    // The shaft goes first so that the body covers the round cap of its inner end. Callers choose
    // the shaft length to reach the part being driven.
    const double cy = r.center().y();
    p.setPen(InkPen(2.4));
    if (shaftRight)
        p.drawLine(QPointF(r.right(), cy), QPointF(r.right() + shaft, cy));
    else
        p.drawLine(QPointF(r.left() - shaft, cy), QPointF(r.left(), cy));
    Shape(p, Body);
    if (drive == DriveInverter) {
        p.drawRoundedRect(r, 2, 2);
        p.setPen(InkPen(0.8));
        for (int i = 1; i < 5; ++i) {
            const double y = r.top() + r.height() * i / 5;
            p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3, y));
        }
        Shape(p, Steel);
        // The terminal box stands on top of r, so the motor needs 5 units more room above than its
        // rectangle says.
        const QRectF box(r.center().x() - r.width() * 0.15, r.top() - 5, r.width() * 0.3, 5);
        p.drawRect(box);
        return QPointF(box.center().x(), box.top());
    }
    // Servo: flange on the shaft side, encoder cap on the other.
    const double fw = std::max(3.0, r.width() * 0.12);
    // The flange lies inside the length of r but stands out 2 units above and below it.
    const QRectF flange = shaftRight ? QRectF(r.right() - fw, r.top() - 2, fw, r.height() + 4)
                                     : QRectF(r.left(), r.top() - 2, fw, r.height() + 4);
    // The cap lies outside r, on the side away from the shaft, and needs free room there. The
    // lower limits keep small motors readable: a body 18 wide would give a flange of 2.16 and a
    // cap of 3.6, and gets 3 and 4 instead.
    const double ew = std::max(4.0, r.width() * 0.2);
    const QRectF cap = shaftRight ? QRectF(r.left() - ew, r.top() + r.height() * 0.2, ew, r.height() * 0.6)
                                  : QRectF(r.right(), r.top() + r.height() * 0.2, ew, r.height() * 0.6);
    p.drawRect(r);
    Shape(p, Steel);
    p.drawRect(flange);
    p.drawRect(cap);
    return cap.center() + QPointF(0, -cap.height() / 2);
}

// The inverter (a sine wave on its front) or the servo amplifier (a pulse train), at the top
// left, with its cable to the motor.
void DriveUnit(QPainter& p, int drive, QPointF cableEnd)
{
    // The place is fixed, so a scene has to keep the top left corner, up to x = 40 and y = 32,
    // free for this box.
    const QRectF box(6, 6, 34, 26);
    Shape(p, Body);
    p.drawRoundedRect(box, 2, 2);
    QPainterPath wave;
    const double x0 = box.left() + 5;
    const double w = box.width() - 10;
    const double cy = box.top() + 11;
    if (drive == DriveInverter) {
        for (int i = 0; i <= 24; ++i) {
            // One full period in 24 steps; with w = 24 each step is one unit wide. Subtracting the
            // sine makes the wave rise first.
            const QPointF pt(x0 + w * i / 24, cy - 5 * std::sin(2 * Pi * i / 24));
            if (i == 0)
                wave.moveTo(pt);
            else
                wave.lineTo(pt);
        }
    } else {
        // Starts at the low level. A period is w / 3 = 8 units, half high and half low: the second
        // pulse rises at x = 19, falls at 23 and stays low until 27, where the third begins.
        wave.moveTo(x0, cy + 4);
        for (int i = 0; i < 3; ++i) {
            const double a = x0 + w * i / 3;
            wave.lineTo(a, cy - 4);
            wave.lineTo(a + w / 6, cy - 4);
            wave.lineTo(a + w / 6, cy + 4);
            wave.lineTo(a + w / 3, cy + 4);
        }
    }
    p.setPen(InkPen(1.1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(wave);
    // Status lamps.
    p.setBrush(Ink);
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(box.left() + 8 + 7 * i, box.bottom() - 5), 1.2, 1.2);

    QPen cable = InkPen(1.0);
    if (drive == DriveServo)
        cable.setStyle(Qt::DashLine);
    p.setPen(cable);
    p.setBrush(Qt::NoBrush);
    const QPointF start(box.center().x(), box.bottom());
    QPainterPath path(start);
    // The control points lie 25 units below the start and 25 above the end, so the cable leaves
    // the box downwards and comes into the motor from above. This suits the points Motor returns,
    // which are on a top edge.
    path.cubicTo(QPointF(start.x(), start.y() + 25), QPointF(cableEnd.x(), cableEnd.y() - 25), cableEnd);
    p.drawPath(path);
}

void Ground(QPainter& p, double y, double x0, double x1)
{
    p.setPen(InkPen(1.2));
    p.drawLine(QPointF(x0, y), QPointF(x1, y));
    p.setPen(InkPen(0.7));
    // The strokes lean down to the left; the first one ends one unit left of x0.
    for (double x = x0 + 4; x < x1; x += 8)
        p.drawLine(QPointF(x, y), QPointF(x - 5, y + 5));
}

void Hatched(QPainter& p, const QRectF& r, const QColor& fill)
{
    Shape(p, fill);
    p.drawRect(r);
    // The clip has to be undone by the restore below, or everything drawn afterwards would be cut
    // to this rectangle.
    p.save();
    p.setClipRect(r);
    p.setPen(InkPen(0.6));
    // The slanted lines rise by the full height over an equal width, so they start one height left
    // of the rectangle; otherwise its upper left corner would stay bare. The clip cuts off what
    // sticks out.
    for (double x = r.left() - r.height(); x < r.right(); x += 6)
        p.drawLine(QPointF(x, r.bottom()), QPointF(x + r.height(), r.top()));
    p.restore();
    // The outline is drawn again over the hatching, without a fill, which would hide the lines.
    // The brush stays empty afterwards.
    p.setBrush(Qt::NoBrush);
    p.setPen(InkPen());
    p.drawRect(r);
}

// A toothed wheel: a circle with short teeth around it.
void Gear(QPainter& p, QPointF c, double r, int teeth, const QColor& fill = Steel)
{
    // The teeth reach 3 units beyond r, so the wheel takes up r + 3. The disc is painted after
    // them and covers their inner ends.
    p.setPen(InkPen(1.0));
    for (int i = 0; i < teeth; ++i) {
        const double a = 2 * Pi * i / teeth;
        p.drawLine(QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a)),
                   QPointF(c.x() + (r + 3) * std::cos(a), c.y() + (r + 3) * std::sin(a)));
    }
    Shape(p, fill);
    p.drawEllipse(c, r, r);
    p.setBrush(Ink);
    p.drawEllipse(c, 1.8, 1.8);
}

void Pulley(QPainter& p, QPointF c, double r)
{
    Shape(p, Steel);
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.35, r * 0.35);
}

// ---- The twelve constructions ------------------------------------------------------------

void CarrierCar(QPainter& p, int drive)
{
    Ground(p, 124, 8, 192);
    Shape(p, Body);
    p.drawRect(QRectF(50, 86, 120, 22));
    Hatched(p, QRectF(80, 60, 60, 26), Work);
    // The wheels' centres are at 116 with radius 8, so they stand on the ground line at 124.
    Pulley(p, QPointF(72, 116), 8);
    Pulley(p, QPointF(148, 116), 8);
    // The body ends at x = 48 and the shaft of 16 reaches 64, the left edge of the first wheel.
    // The steel block drawn next covers that joint.
    const QPointF cable = Motor(p, drive, QRectF(18, 108, 30, 14), true, 16);
    Shape(p, Steel);
    p.drawRect(QRectF(60, 111, 6, 10));
    DriveUnit(p, drive, cable);
    Arrow(p, QPointF(90, 46), QPointF(150, 46), true);
}

void Lift(QPainter& p, int drive)
{
    // Machine beam, drum and the ropes to the cage and the counterweight.
    Shape(p, Steel);
    p.drawRect(QRectF(60, 10, 120, 6));
    p.setPen(InkPen(1.0));
    // The ropes hang at 100 - 18 and 100 + 18, the two sides of the drum, and end on the middle of
    // the cage and of the counterweight. Changing the drum's radius means moving all of these.
    p.drawLine(QPointF(82, 34), QPointF(82, 70));
    p.drawLine(QPointF(118, 34), QPointF(118, 88));
    Pulley(p, QPointF(100, 34), 18);
    Shape(p, Body);
    p.drawRect(QRectF(62, 70, 40, 54));
    Hatched(p, QRectF(70, 104, 24, 20), Work);
    Hatched(p, QRectF(112, 88, 12, 30), Steel);
    const QPointF cable = Motor(p, drive, QRectF(140, 26, 34, 16), false, 22);
    DriveUnit(p, drive, cable);
    Arrow(p, QPointF(50, 80), QPointF(50, 120), true);
    Ground(p, 138, 40, 190);
}

void Fan(QPainter& p, int drive)
{
    const QPointF c(78, 88);
    Shape(p, Body);
    QPainterPath casing;
    casing.moveTo(c.x() + 44, c.y() - 36);
    casing.lineTo(c.x() + 44, c.y());
    // Qt counts arc angles counter-clockwise, so -330 runs clockwise from the right side through
    // the bottom, left and top and ends at 30 degrees, about (116, 66). Closing the path joins
    // that point to the start at (122, 52) and forms the outlet.
    casing.arcTo(QRectF(c.x() - 44, c.y() - 44, 88, 88), 0, -330);
    casing.closeSubpath();
    p.drawPath(casing);
    p.setPen(InkPen(1.3));
    for (int i = 0; i < 10; ++i) {
        const double a = 2 * Pi * i / 10;
        // The outer end of a blade is turned 0.35 radians (about 20 degrees) past its root, which
        // gives the slanted blades.
        const double b = a + 0.35;
        p.drawLine(QPointF(c.x() + 12 * std::cos(a), c.y() + 12 * std::sin(a)),
                   QPointF(c.x() + 32 * std::cos(b), c.y() + 32 * std::sin(b)));
    }
    Shape(p, Steel);
    p.drawEllipse(c, 10, 10);
    // Outlet duct and air flow.
    Shape(p, Body);
    p.drawRect(QRectF(c.x() + 8, c.y() - 58, 36, 20));
    Arrow(p, QPointF(c.x() + 26, c.y() - 62), QPointF(c.x() + 26, c.y() - 80 + 4));
    const QPointF cable = Motor(p, drive, QRectF(140, 80, 44, 18), false, 18);
    DriveUnit(p, drive, cable);
}

void Pump(QPainter& p, int drive)
{
    const QPointF c(78, 84);
    // Suction pipe from the tank, delivery pipe upwards.
    p.setPen(InkPen(1.4));
    // Both pipe walls are open lines in one path; with a brush set, Qt would fill the area between
    // their ends.
    p.setBrush(Qt::NoBrush);
    QPainterPath suction;
    // The pipes end 24 units from the centre, inside the casing's radius of 26. The casing is
    // painted later and hides the ends, as the tank hides the pipe below y = 118.
    suction.moveTo(c.x() - 24, c.y() - 4);
    suction.lineTo(28, c.y() - 4);
    suction.lineTo(28, 132);
    suction.moveTo(c.x() - 24, c.y() + 4);
    suction.lineTo(36, c.y() + 4);
    suction.lineTo(36, 132);
    p.drawPath(suction);
    QPainterPath delivery;
    delivery.moveTo(c.x() - 4, c.y() - 24);
    delivery.lineTo(c.x() - 4, 30);
    delivery.lineTo(130, 30);
    delivery.moveTo(c.x() + 4, c.y() - 24);
    delivery.lineTo(c.x() + 4, 38);
    delivery.lineTo(130, 38);
    p.drawPath(delivery);
    Arrow(p, QPointF(110, 22), QPointF(130, 22));
    Shape(p, Body);
    p.drawEllipse(c, 26, 26);
    Shape(p, Steel);
    p.drawEllipse(c, 8, 8);
    // Tank with water.
    Shape(p, Body);
    p.drawRect(QRectF(8, 118, 56, 26));
    p.setPen(InkPen(0.8));
    QPainterPath water;
    for (int i = 0; i <= 28; ++i) {
        // The 52.0 keeps the division in floating point. The surface runs from x = 10 to 62 in
        // about four waves, since 28 steps of 0.9 make 25.2 radians.
        const QPointF pt(10 + 52.0 * i / 28, 126 + 1.5 * std::sin(i * 0.9));
        if (i == 0)
            water.moveTo(pt);
        else
            water.lineTo(pt);
    }
    p.setBrush(Qt::NoBrush);
    p.drawPath(water);
    const QPointF cable = Motor(p, drive, QRectF(128, 75, 48, 18), false, 24);
    DriveUnit(p, drive, cable);
}

void Table(QPainter& p, int drive)
{
    const QPointF c(96, 62);
    Shape(p, Steel);
    p.drawRect(QRectF(c.x() - 4, c.y() + 10, 8, 32));
    // The disc: the rim below, then the top face.
    Shape(p, Body);
    QPainterPath side;
    side.moveTo(c.x() - 64, c.y());
    side.lineTo(c.x() - 64, c.y() + 8);
    // The arc's ellipse is centred 8 units below the top face, which is the thickness of the rim.
    // It runs from the left through the bottom to the right; the top face drawn afterwards covers
    // the upper part of the fill.
    side.arcTo(QRectF(c.x() - 64, c.y() - 12, 128, 40), 180, 180);
    side.lineTo(c.x() + 64, c.y());
    p.drawPath(side);
    p.drawEllipse(c, 64, 20);
    for (double x : {-36.0, 8.0, 30.0}) {
        // The middle load stands further back on the disc, so it is drawn higher. Comparing with
        // 8.0 is exact here, as x is taken from the same literal in the list.
        const double y = x == 8.0 ? -14 : -6;
        Hatched(p, QRectF(c.x() + x, c.y() + y, 14, 10), Work);
    }
    // The end angle is 40, less than the start, so the arrow turns clockwise on the picture, from
    // the left over the far side of the disc to the right.
    TurnArrow(p, c, 76, 26, 200, 160 - 120);
    // Reducer and motor.
    Shape(p, Steel);
    p.drawRect(QRectF(c.x() - 12, c.y() + 42, 24, 18));
    const QPointF cable = Motor(p, drive, QRectF(c.x() + 22, c.y() + 44, 40, 14), false, 10);
    DriveUnit(p, drive, cable);
    Ground(p, c.y() + 62, 60, 180);
}

void FeedRoll(QPainter& p, int drive)
{
    Hatched(p, QRectF(8, 82, 184, 5), Work);
    Pulley(p, QPointF(96, 60), 22);
    // The rolls just touch the strip: the upper one ends at 60 + 22 = 82, its top face, and this
    // one begins at 109 - 22 = 87, its underside.
    Pulley(p, QPointF(96, 109), 22);
    Arrow(p, QPointF(140, 75), QPointF(176, 75));
    Arrow(p, QPointF(96, 26), QPointF(96, 36));
    const QPointF cable = Motor(p, drive, QRectF(136, 101, 44, 16), false, 18);
    DriveUnit(p, drive, cable);
}

void MainAxis(QPainter& p, int drive)
{
    const double cy = 86;
    Shape(p, Steel);
    p.drawRect(QRectF(14, cy - 3, 136, 6));
    p.drawRect(QRectF(26, cy - 8, 8, 16));
    p.drawRect(QRectF(126, cy - 8, 8, 16));
    // The roll: a cylinder with its bore at the near end.
    Shape(p, Body);
    QPainterPath roll;
    roll.moveTo(50, cy - 34);
    roll.lineTo(110, cy - 34);
    // From the top, 90 degrees, clockwise by 180 to the bottom, which leaves the far end of the
    // cylinder bulging to the right. The ellipse drawn after the path closes the near end.
    roll.arcTo(QRectF(102, cy - 34, 16, 68), 90, -180);
    roll.lineTo(50, cy + 34);
    roll.closeSubpath();
    p.drawPath(roll);
    p.drawEllipse(QRectF(42, cy - 34, 16, 68));
    Shape(p, Steel);
    p.drawEllipse(QRectF(46, cy - 16, 8, 32));
    // The web leaves the roll under tension.
    p.setPen(InkPen(1.4));
    p.drawLine(QPointF(110, cy - 34), QPointF(180, cy - 68));
    Arrow(p, QPointF(160, cy - 58), QPointF(186, cy - 71));
    const QPointF cable = Motor(p, drive, QRectF(150, cy - 8, 38, 16), false, 8);
    DriveUnit(p, drive, cable);
}

void BallScrew(QPainter& p, int drive)
{
    const double cy = 100;
    Ground(p, cy + 22, 30, 196);
    Shape(p, Steel);
    p.drawRect(QRectF(44, cy - 8, 10, 30));
    p.drawRect(QRectF(176, cy - 8, 10, 30));
    // The screw fills the gap between the bearings, 54 to 176. It comes before the nut, which has
    // to cover its middle.
    Hatched(p, QRectF(54, cy - 4, 122, 8), Steel);
    Shape(p, Body);
    p.drawRect(QRectF(98, cy - 24, 42, 34));
    Hatched(p, QRectF(106, cy - 44, 26, 20), Work);
    Arrow(p, QPointF(96, cy - 54), QPointF(142, cy - 54), true);
    const QPointF cable = Motor(p, drive, QRectF(8, cy - 8, 28, 16), true, 8);
    DriveUnit(p, drive, cable);
}

void RackPinion(QPainter& p, int drive)
{
    const double top = 104;
    Shape(p, Steel);
    p.drawRect(QRectF(14, top, 172, 10));
    p.setPen(InkPen(1.0));
    p.setBrush(Steel);
    // The teeth join without gaps, 6 units apart; the last starts at 178 and ends at 184, which
    // leaves 2 units of plain rack at either end.
    for (double x = 16; x < 184; x += 6) {
        QPolygonF tooth;
        tooth << QPointF(x, top) << QPointF(x + 2, top - 4) << QPointF(x + 4, top - 4) << QPointF(x + 6, top);
        p.drawPolygon(tooth);
    }
    Hatched(p, QRectF(24, top - 28, 34, 24), Work);
    // With its teeth the pinion reaches down to top - 18 + 16 = top - 2, while the rack's teeth
    // rise to top - 4, so the two overlap by 2 units and look meshed.
    Gear(p, QPointF(100, top - 18), 13, 14);
    Arrow(p, QPointF(24, top + 22), QPointF(70, top + 22), true);
    const QPointF cable = Motor(p, drive, QRectF(136, top - 26, 44, 16), false, 23);
    DriveUnit(p, drive, cable);
}

void Conveyor(QPainter& p, int drive)
{
    const double cy = 96;
    const double r = 14;
    // Frame legs.
    Shape(p, Steel);
    p.drawRect(QRectF(28, cy + r, 6, 24));
    p.drawRect(QRectF(128, cy + r, 6, 24));
    Ground(p, cy + r + 24, 14, 150);
    p.setPen(InkPen(1.6));
    // The belt runs at the pulleys' top and bottom, cy - r and cy + r; the loads stand on the
    // upper line.
    p.drawLine(QPointF(30, cy - r), QPointF(132, cy - r));
    p.drawLine(QPointF(30, cy + r), QPointF(132, cy + r));
    Pulley(p, QPointF(30, cy), r);
    Pulley(p, QPointF(132, cy), r);
    Hatched(p, QRectF(52, cy - r - 18, 22, 18), Work);
    Hatched(p, QRectF(92, cy - r - 18, 22, 18), Work);
    Arrow(p, QPointF(60, cy - r - 28), QPointF(110, cy - r - 28));
    const QPointF cable = Motor(p, drive, QRectF(152, cy - 8, 36, 16), false, 6);
    DriveUnit(p, drive, cable);
}

void Chain(QPainter& p, int drive)
{
    const QPointF a(48, 96);
    const QPointF b(156, 96);
    const double ra = 20;
    const double rb = 14;
    QPen chain = InkPen(2.0);
    chain.setStyle(Qt::DotLine);
    p.setPen(chain);
    p.drawLine(QPointF(a.x(), a.y() - ra - 2), QPointF(b.x(), b.y() - rb - 2));
    p.drawLine(QPointF(a.x(), a.y() + ra + 2), QPointF(b.x(), b.y() + rb + 2));
    p.setBrush(Qt::NoBrush);
    // drawArc takes sixteenths of a degree, hence the factor 16. This arc goes from the top over
    // the left to the bottom, the next from the bottom over the right to the top, and they join
    // the two straight runs.
    p.drawArc(QRectF(a.x() - ra - 2, a.y() - ra - 2, 2 * ra + 4, 2 * ra + 4), 90 * 16, 180 * 16);
    p.drawArc(QRectF(b.x() - rb - 2, b.y() - rb - 2, 2 * rb + 4, 2 * rb + 4), -90 * 16, 180 * 16);
    // The chain lies 2 units outside ra and rb. Gear adds 3 units of teeth, so passing a radius
    // smaller by 1 brings the tips exactly onto the chain: 19 + 3 = 22 here, 13 + 3 = 16 on the
    // small wheel.
    Gear(p, a, ra - 1, 18);
    Gear(p, b, rb - 1, 12);
    Hatched(p, QRectF(88, a.y() - ra - 22, 26, 18), Work);
    Arrow(p, QPointF(82, a.y() - ra - 30), QPointF(122, a.y() - ra - 30), true);
    Ground(p, a.y() + ra + 20, 20, 190);
    const QPointF cable = Motor(p, drive, QRectF(6, a.y() - 8, 18, 16), true, 8);
    DriveUnit(p, drive, cable);
}

void Manual(QPainter& p, int drive)
{
    const double cy = 90;
    const QPointF cable = Motor(p, drive, QRectF(40, cy - 14, 56, 28), true, 30);
    // A load of given inertia and torque: a disc on the shaft with the turning arrow.
    Shape(p, Work);
    // The cylinder is built from back to front: far disc, side, near disc. The far disc begins at
    // x = 126, where the motor's shaft of 30 ends.
    p.drawEllipse(QRectF(126, cy - 36, 22, 72));
    Shape(p, Body);
    p.drawRect(QRectF(137, cy - 36, 26, 72));
    p.drawEllipse(QRectF(152, cy - 36, 22, 72));
    p.setPen(InkPen(1.6));
    p.drawLine(QPointF(137, cy - 36), QPointF(163, cy - 36));
    p.drawLine(QPointF(137, cy + 36), QPointF(163, cy + 36));
    TurnArrow(p, QPointF(163, cy), 22, 48, -40, 40);
    DriveUnit(p, drive, cable);
    Ground(p, cy + 44, 30, 110);
}

using Painter = void (*)(QPainter&, int);
// The machine type is the index, so the order here must follow the numbering of the constructions.
// If ConstructionCount grew without a new entry, the last places would hold null pointers and
// calling one would crash.
const Painter Painters[ConstructionCount] = {CarrierCar, Lift,      Fan,        Pump,     Table, FeedRoll,
                              MainAxis,   BallScrew, RackPinion, Conveyor, Chain, Manual};

} // namespace

bool DriveAllowsConstruction(int driveKind, int machineType)
{
    // Note the order: AllowsDrive takes the machine type first.
    return AllowsDrive(machineType, driveKind);
}

// Checks only that both numbers are in range, not that the construction allows the drive;
// WriteConstructionPictureFiles does that for itself.
QImage RenderConstructionPicture(int driveKind, int machineType, QSize size)
{
    if (!IsDriveKind(driveKind) || !IsConstruction(machineType) || size.isEmpty())
        return {};
    QImage image(size, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and the scenes leave much of the background untouched.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The two directions scale separately, so the picture fills any size. At 274 x 210 the factors
    // are 1.37 and 1.40, which makes circles very slightly taller than wide.
    p.scale(size.width() / BoxW, size.height() / BoxH);
    Painters[machineType](p, driveKind);
    // Painting has to end before the image is handed on, since a QImage can't share its data while
    // a painter is active on it.
    p.end();
    return image;
}

QByteArray ConstructionPicturePng(int driveKind, int machineType)
{
    const QImage image = RenderConstructionPicture(driveKind, machineType);
    if (image.isNull())
        return {};
    // The buffer keeps a pointer to this array and writes into it, so the array is declared first
    // and outlives it.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return {};
    return bytes;
}

QString ConstructionPictureFileName(int driveKind, int machineType)
{
    // Nothing is checked here: a drive kind other than DriveInverter gets the servo name.
    return QStringLiteral("construction-%1-%2.png")
        .arg(machineType)
        .arg(driveKind == DriveInverter ? QStringLiteral("inverter") : QStringLiteral("servo"));
}

bool WriteConstructionPictureFiles(const QString& dir, QString* error)
{
    // mkpath also succeeds when the folder is already there, so writing again into the same folder
    // works and replaces the pictures.
    if (!QDir().mkpath(dir)) {
        if (error)
            *error = QStringLiteral("%1: the folder can't be made").arg(dir);
        return false;
    }
    for (int drive : {DriveInverter, DriveServo})
        for (int type = 0; type < ConstructionCount; ++type) {
            // By the split given in the header this leaves 10 inverter and 8 servo pictures, 18
            // files in all.
            if (!DriveAllowsConstruction(drive, type))
                continue;
            const QString path = QDir(dir).filePath(ConstructionPictureFileName(drive, type));
            const QImage image = RenderConstructionPicture(drive, type);
            // The first failure ends the run; pictures written before it stay in the folder.
            if (image.isNull() || !image.save(path, "PNG")) {
                if (error)
                    *error = QStringLiteral("%1: the picture can't be written").arg(path);
                return false;
            }
        }
    return true;
}
