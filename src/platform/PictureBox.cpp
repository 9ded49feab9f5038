/*
 * Draws in twips on a backing image and copies that image to the screen on paint. The drawing
 * calls first fit the image to the control, then paint on it through a short-lived painter and ask
 * for a repaint with update. DrawText and Line also move the current point, so that calls can
 * follow on from one another.
 */
#include "platform/PictureBox.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPaintEvent>
#include <cmath>

#include "platform/Printer.h"
#include "platform/Twips.h"

namespace plat {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), back_(palette().color(QPalette::Window))
{
    // Promises Qt that paintEvent covers its whole area, which the fillRect there does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    FitImage();
}

double PictureBox::DotsPerTwipX() const { return 1.0 / TwipsPerPixelX(); }
double PictureBox::DotsPerTwipY() const { return 1.0 / TwipsPerPixelY(); }

// Replaces the image when the control's size differs: the old drawing stays at the top left, cut
// off if the control shrank, and new area gets the back colour. A zero side counts as 1, because
// an image without area is null and cannot be painted on.
void PictureBox::FitImage() const
{
    const QSize want(std::max(1, width()), std::max(1, height()));
    if (image_.size() == want)
        return;
    QImage next(want, QImage::Format_ARGB32_Premultiplied);
    // Fonts on the image take the screen's resolution, so point sizes match the screen.
    next.setDotsPerMeterX(int(std::lround(1440.0 / TwipsPerPixelX() / 0.0254)));
    // At 15 twips a pixel this is 1440 / 15 = 96 dots an inch, and 96 / 0.0254 rounds to 3780 dots
    // a metre.
    next.setDotsPerMeterY(int(std::lround(1440.0 / TwipsPerPixelY() / 0.0254)));
    next.fill(back_);
    if (!image_.isNull()) {
        QPainter p(&next);
        p.drawImage(0, 0, image_);
    }
    image_ = next;
}

const QImage& PictureBox::Image() const
{
    FitImage();
    return image_;
}

void PictureBox::SetBackColor(QColor c)
{
    FitImage();
    back_ = c;
    // Wipes whatever was drawn so far, but leaves the current point where it is.
    image_.fill(back_);
    update();
}

double PictureBox::TextWidth(const QString& text) const
{
    QFontMetricsF fm(detail::SurfaceFont(*this), &image_);
    return fm.horizontalAdvance(text) / DotsPerTwipX();
}

double PictureBox::TextHeight(const QString&) const
{
    QFontMetricsF fm(detail::SurfaceFont(*this), &image_);
    return fm.lineSpacing() / DotsPerTwipY();
}

void PictureBox::DrawText(const QString& text)
{
    FitImage();
    const QFont font = detail::SurfaceFont(*this);
    {
        QPainter p(&image_);
        p.setFont(font);
        p.setPen(ForeColor());
        QFontMetricsF fm(font, &image_);
        // drawText wants the baseline, while CurrentY is the top of the text, hence the added
        // ascent.
        p.drawText(QPointF(CurrentX * DotsPerTwipX(), CurrentY * DotsPerTwipY() + fm.ascent()), text);
    }
    CurrentX += TextWidth(text);
    update();
}

void PictureBox::Line(double x1, double y1, double x2, double y2)
{
    FitImage();
    {
        QPainter p(&image_);
        p.setPen(QPen(ForeColor(), DrawWidth(), Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(x1 * DotsPerTwipX(), y1 * DotsPerTwipY()), QPointF(x2 * DotsPerTwipX(), y2 * DotsPerTwipY()));
    }
    CurrentX = x2;
    CurrentY = y2;
    update();
}

void PictureBox::PaintPicture(const QImage& picture, double x, double y, double width, double height)
{
    FitImage();
    if (picture.isNull())
        return;
    {
        QPainter p(&image_);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(x * DotsPerTwipX(), y * DotsPerTwipY(), width * DotsPerTwipX(), height * DotsPerTwipY()), picture);
    }
    update();
}

double PictureBox::ScaleWidth() const { return ToTwipsX(width()); }
double PictureBox::ScaleHeight() const { return ToTwipsY(height()); }

void PictureBox::Cls()
{
    FitImage();
    Surface::Cls();
    image_.fill(back_);
    update();
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.fillRect(event->rect(), back_);
    p.drawImage(event->rect().topLeft(), image_, event->rect());
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FitImage();
}

} // namespace plat
