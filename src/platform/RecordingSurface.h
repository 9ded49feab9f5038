// A surface with fixed metrics that writes one text line per drawing call, so tests can check
// positions, sizes and fonts exactly without any real font.
//
// Metrics: every character is 11 x size twips wide, a text is 25 x size twips high (so "A"
// in 9 points is 99 wide and 225 high); the page is 11906 x 16838 twips.
#pragma once

#include <QStringList>

#include "platform/Surface.h"

namespace plat {

class RecordingSurface : public Surface {
public:
    static constexpr double CharWidthPerPoint = 11;
    static constexpr double HeightPerPoint = 25;

    double TextWidth(const QString& text) const override;
    double TextHeight(const QString& text) const override;
    void DrawText(const QString& text) override;
    void Line(double x1, double y1, double x2, double y2) override;
    void PaintPicture(const QImage& picture, double x, double y, double width, double height) override;
    double ScaleWidth() const override { return 11906; }
    double ScaleHeight() const override { return 16838; }
    void Cls() override;
    void NewPage() override;
    void EndDoc() override;
    void KillDoc() override;

    // The calls so far, one line each:
    //   text X Y "TEXT" FONT SIZE        (plus " bold", " italic", " underline" when set)
    //   line X1 Y1 X2 Y2
    //   picture X Y W H
    //   cls | newpage | enddoc | killdoc
    // Numbers are written with up to 10 significant digits and no trailing zeros.
    QStringList Log;
};

} // namespace plat
