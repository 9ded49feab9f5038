#include "frame/PictureOption.h"

#include <QMouseEvent>
#include <QPainter>

PictureOption::PictureOption(QWidget* parent) : QAbstractButton(parent), backColor_(Qt::white)
{
    setCheckable(true);
    setAutoExclusive(false);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void PictureOption::SetBackColor(QColor color)
{
    if (backColor_ == color)
        return;
    backColor_ = color;
    update();
}

void PictureOption::SetPicture(const QImage& picture)
{
    picture_ = picture;
    // The disabled form: grey and faded.
    disabled_ = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < disabled_.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(disabled_.scanLine(y));
        for (int x = 0; x < disabled_.width(); ++x) {
            const int g = qGray(line[x]);
            line[x] = qRgba(g, g, g, qAlpha(line[x]) * 2 / 5);
        }
    }
    update();
}

void PictureOption::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, isEnabled() ? backColor_ : palette().color(QPalette::Button));

    // A raised face, pressed in while selected or held down.
    const bool sunken = isChecked() || isDown();
    const QColor light = sunken ? QColor(128, 128, 128) : QColor(255, 255, 255);
    const QColor dark = sunken ? QColor(255, 255, 255) : QColor(100, 100, 100);
    p.setPen(light);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(dark);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    if (sunken) {
        p.setPen(QColor(64, 64, 64));
        p.drawLine(r.topLeft() + QPoint(1, 1), r.topRight() + QPoint(-1, 1));
        p.drawLine(r.topLeft() + QPoint(1, 1), r.bottomLeft() + QPoint(1, -1));
    }

    const QImage& image = isEnabled() ? picture_ : disabled_;
    if (!image.isNull()) {
        const QRect area = r.adjusted(4, 4, -4, -4).translated(sunken ? QPoint(1, 1) : QPoint());
        const QSize fit = image.size().scaled(area.size(), Qt::KeepAspectRatio);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(area.center() - QPoint(fit.width() / 2, fit.height() / 2), fit), image);
    }
    if (hasFocus()) {
        p.setPen(QPen(QColor(0, 0, 0), 1, Qt::DotLine));
        p.drawRect(r.adjusted(3, 3, -4, -4));
    }
}

bool PictureOption::event(QEvent* event)
{
    if (event->type() == QEvent::MouseMove && !isEnabled() && onDisabledMouseMove)
        onDisabledMouseMove();
    return QAbstractButton::event(event);
}

void PictureOption::mouseMoveEvent(QMouseEvent* event)
{
    if (onMouseMove)
        onMouseMove();
    QAbstractButton::mouseMoveEvent(event);
    // The move belongs to the picture: it must not reach the frame behind it, whose own
    // MouseMove means the mouse has left the pictures.
    event->accept();
}

void PictureOption::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The click of the first press has run; the second press is the double click alone.
    if (event->button() == Qt::LeftButton && onDoubleClick)
        onDoubleClick();
    event->accept();
}
