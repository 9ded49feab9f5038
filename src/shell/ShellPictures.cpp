#include "shell/ShellPictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include "job/JobState.h"

namespace {

const QColor Ink(40, 52, 70);
const QColor Accent(30, 110, 190);
const QColor Metal(150, 160, 172);

// A motor seen from the side with its shaft towards +x, its body centred at c.
void DrawMotor(QPainter& p, QPointF c, double s)
{
    p.setPen(QPen(Ink, s * 0.05));
    p.setBrush(Accent);
    p.drawRoundedRect(QRectF(c.x() - s * 0.5, c.y() - s * 0.3, s * 0.8, s * 0.6), s * 0.06, s * 0.06);
    p.setBrush(Metal);
    p.drawRect(QRectF(c.x() + s * 0.3, c.y() - s * 0.07, s * 0.3, s * 0.14));
    p.setPen(QPen(QColor(255, 255, 255, 150), s * 0.03));
    for (int i = 0; i < 3; ++i) {
        const double x = c.x() - s * 0.38 + i * s * 0.2;
        p.drawLine(QPointF(x, c.y() - s * 0.2), QPointF(x, c.y() + s * 0.2));
    }
}

void DrawWheel(QPainter& p, QPointF c, double r)
{
    p.setPen(QPen(Ink, r * 0.25));
    p.setBrush(Metal);
    p.drawEllipse(c, r, r);
    p.setBrush(Ink);
    p.drawEllipse(c, r * 0.25, r * 0.25);
}

// The sketch of each construction in a 100 x 70 box.
void DrawConstruction(QPainter& p, int type)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QPen line(Ink, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(line);
    switch (type) {
    case 0: // carrier car on rails
        p.setBrush(QColor(230, 190, 90));
        p.drawRect(QRectF(22, 24, 56, 22));
        DrawWheel(p, {33, 51}, 6);
        DrawWheel(p, {67, 51}, 6);
        p.setPen(line);
        p.drawLine(QPointF(8, 58), QPointF(92, 58));
        DrawMotor(p, {45, 16}, 18);
        break;
    case 1: // lift: drum, rope and cage
        p.drawLine(QPointF(10, 8), QPointF(90, 8));
        DrawWheel(p, {50, 18}, 8);
        p.setPen(line);
        p.drawLine(QPointF(58, 18), QPointF(58, 36));
        p.setBrush(QColor(230, 190, 90));
        p.drawRect(QRectF(46, 36, 24, 24));
        DrawMotor(p, {24, 18}, 22);
        break;
    case 2: { // fan
        p.setBrush(QColor(210, 225, 240));
        p.drawEllipse(QPointF(66, 35), 24, 24);
        p.setBrush(Accent);
        for (int i = 0; i < 4; ++i) {
            p.save();
            p.translate(66, 35);
            p.rotate(i * 90 + 20);
            p.drawEllipse(QRectF(-4, -21, 8, 19));
            p.restore();
        }
        DrawMotor(p, {22, 35}, 26);
        break;
    }
    case 3: // pump with pipes
        p.setBrush(QColor(210, 225, 240));
        p.drawEllipse(QPointF(68, 38), 16, 16);
        p.drawRect(QRectF(62, 6, 12, 18));
        p.drawRect(QRectF(84, 32, 12, 12));
        DrawMotor(p, {26, 38}, 26);
        break;
    case 4: // turn table
        p.setBrush(QColor(230, 190, 90));
        p.drawEllipse(QRectF(30, 14, 56, 20));
        p.setBrush(Metal);
        p.drawRect(QRectF(54, 34, 8, 18));
        p.drawLine(QPointF(20, 58), QPointF(96, 58));
        DrawMotor(p, {26, 46}, 20);
        break;
    case 5: // feed roll with sheet
        DrawWheel(p, {60, 26}, 11);
        DrawWheel(p, {60, 50}, 11);
        p.setPen(QPen(Accent, 3));
        p.drawLine(QPointF(30, 38), QPointF(96, 38));
        DrawMotor(p, {22, 20}, 22);
        break;
    case 6: // main axis drive: spindle and work piece
        p.setBrush(Metal);
        p.drawRect(QRectF(44, 28, 30, 14));
        p.setBrush(QColor(230, 190, 90));
        p.drawRect(QRectF(74, 22, 18, 26));
        DrawMotor(p, {22, 35}, 26);
        break;
    case 7: // ball screw feeder
        p.setBrush(Metal);
        p.drawRect(QRectF(38, 40, 56, 6));
        p.setPen(QPen(Ink, 1.2));
        for (int x = 40; x < 94; x += 4)
            p.drawLine(QPointF(x, 40), QPointF(x + 3, 46));
        p.setPen(line);
        p.setBrush(QColor(230, 190, 90));
        p.drawRect(QRectF(58, 24, 22, 16));
        DrawMotor(p, {20, 43}, 20);
        break;
    case 8: // rack and pinion
        p.setBrush(Metal);
        p.drawRect(QRectF(10, 50, 84, 8));
        p.setPen(QPen(Ink, 1.5));
        for (int x = 12; x < 94; x += 6)
            p.drawLine(QPointF(x, 50), QPointF(x + 3, 46));
        DrawWheel(p, {50, 38}, 8);
        DrawMotor(p, {50, 18}, 22);
        break;
    case 9: // conveyor belt with load
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(14, 38, 76, 16), 8, 8);
        DrawWheel(p, {22, 46}, 6);
        DrawWheel(p, {82, 46}, 6);
        p.setPen(line);
        p.setBrush(QColor(230, 190, 90));
        p.drawRect(QRectF(42, 24, 20, 14));
        DrawMotor(p, {24, 14}, 18);
        break;
    case 10: // chain over two sprockets
        DrawWheel(p, {30, 40}, 10);
        DrawWheel(p, {80, 40}, 10);
        p.setPen(QPen(Ink, 2, Qt::DashLine));
        p.drawLine(QPointF(30, 28), QPointF(80, 28));
        p.drawLine(QPointF(30, 52), QPointF(80, 52));
        DrawMotor(p, {30, 12}, 16);
        break;
    default: { // manual calculation: a formula sheet
        p.setBrush(Qt::white);
        p.drawRect(QRectF(56, 8, 34, 48));
        p.setPen(QPen(Accent, 2));
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(61, 18 + i * 10), QPointF(85 - (i % 2) * 8, 18 + i * 10));
        DrawMotor(p, {24, 34}, 26);
        break;
    }
    }
}

// The sample catalogue's picture of the construction, when the program folder holds one.
QImage CataloguePicture(int machineType)
{
    if (!QCoreApplication::instance())
        return {};
    const QDir dir(QCoreApplication::applicationDirPath() + QStringLiteral("/pictures"));
    for (const char* drive : {"inverter", "servo", "1", "2"}) {
        const QString name = QStringLiteral("construction-%1-%2.png").arg(machineType).arg(QLatin1String(drive));
        if (QFileInfo::exists(dir.filePath(name))) {
            QImage image(dir.filePath(name));
            if (!image.isNull())
                return image;
        }
    }
    return {};
}

} // namespace

QImage ConstructionPicture(int machineType, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage catalogue = CataloguePicture(machineType);
    const double nameHeight = size.height() * 0.2;
    const QRectF art(0, 0, size.width(), size.height() - nameHeight);
    if (!catalogue.isNull()) {
        const QSizeF fit = QSizeF(catalogue.size()).scaled(art.size(), Qt::KeepAspectRatio);
        p.drawImage(QRectF(art.center() - QPointF(fit.width() / 2, fit.height() / 2), fit), catalogue);
    } else {
        const double scale = std::min(art.width() / 100.0, art.height() / 70.0);
        p.translate(art.center().x() - 50 * scale, art.center().y() - 35 * scale);
        p.scale(scale, scale);
        DrawConstruction(p, machineType);
        p.resetTransform();
    }
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(std::max(9, int(nameHeight * 0.62)));
    font.setBold(true);
    p.setFont(font);
    p.setPen(Ink);
    const QString name = IsConstruction(machineType) ? DefaultMachineNames()[machineType] : QString();
    p.drawText(QRectF(0, size.height() - nameHeight, size.width(), nameHeight), Qt::AlignCenter, name);
    return image;
}

QImage StartupPicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();

    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(18, 44, 86));
    sky.setColorAt(1, QColor(36, 98, 160));
    p.fillRect(image.rect(), sky);

    // A large gear wheel behind the title.
    QPainterPath gear;
    const QPointF c(w * 0.74, h * 0.56);
    const double ro = h * 0.34, ri = h * 0.28;
    const int teeth = 14;
    for (int i = 0; i < teeth * 2; ++i) {
        const double a0 = i * M_PI / teeth, a1 = (i + 1) * M_PI / teeth;
        const double r = i % 2 ? ri : ro;
        const QPointF p0 = c + QPointF(std::cos(a0) * r, std::sin(a0) * r);
        const QPointF p1 = c + QPointF(std::cos(a1) * r, std::sin(a1) * r);
        if (i == 0)
            gear.moveTo(p0);
        else
            gear.lineTo(p0);
        gear.lineTo(p1);
    }
    gear.closeSubpath();
    gear.addEllipse(c, h * 0.1, h * 0.1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 28));
    p.drawPath(gear);

    // A motor with its speed curve.
    p.save();
    p.translate(w * 0.66, h * 0.48);
    p.scale(h / 300.0, h / 300.0);
    DrawMotor(p, {0, 0}, 120);
    p.restore();
    p.setPen(QPen(QColor(255, 200, 60), h * 0.012, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath curve;
    const double bx = w * 0.07, by = h * 0.86;
    curve.moveTo(bx, by);
    curve.lineTo(bx + w * 0.12, by - h * 0.16);
    curve.lineTo(bx + w * 0.32, by - h * 0.16);
    curve.lineTo(bx + w * 0.42, by);
    p.drawPath(curve);

    QFont title(QStringLiteral("Arial"));
    title.setPixelSize(int(h * 0.13));
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRectF(w * 0.07, h * 0.12, w * 0.9, h * 0.16), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Dravix"));
    QFont sub(QStringLiteral("Arial"));
    sub.setPixelSize(int(h * 0.045));
    p.setFont(sub);
    p.setPen(QColor(200, 220, 245));
    p.drawText(QRectF(w * 0.07, h * 0.06, w * 0.9, h * 0.07), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Korvane"));
    p.drawText(QRectF(w * 0.07, h * 0.3, w * 0.6, h * 0.07), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Motor and drive sizing"));
    sub.setPixelSize(int(h * 0.032));
    p.setFont(sub);
    p.drawText(QRectF(w * 0.07, h * 0.9, w * 0.86, h * 0.07), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Inverter and servo system selection"));
    return image;
}
