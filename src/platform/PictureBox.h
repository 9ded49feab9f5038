// A picture box: a control that keeps what is drawn on it (AutoRedraw) in a backing image and
// is itself a drawing surface in twips, mapped to its pixels at the screen's resolution.
#pragma once

#include <QImage>
#include <QWidget>

#include "platform/Surface.h"

namespace plat {

class PictureBox : public QWidget, public Surface {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    void SetBackColor(QColor c);
    QColor BackColor() const { return back_; }
    // What is drawn so far, at the control's pixel size.
    const QImage& Image() const;

    double TextWidth(const QString& text) const override;
    // The font's line height.
    double TextHeight(const QString& text) const override;
    void DrawText(const QString& text) override;
    void Line(double x1, double y1, double x2, double y2) override;
    void PaintPicture(const QImage& picture, double x, double y, double width, double height) override;
    // The control's size in twips.
    double ScaleWidth() const override;
    double ScaleHeight() const override;
    void Cls() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A hidden control gets its resize events only when shown: every use fits the image.
    void FitImage() const;
    double DotsPerTwipX() const;
    double DotsPerTwipY() const;

    mutable QImage image_;
    QColor back_;
};

} // namespace plat
