// Geometry in twips (1440 to the inch), as the screens are laid out: a control at
// (left, top, width, height) twips sits at twips x logical DPI / 1440 pixels, each value
// rounded to the nearest pixel, halves to even. Colours come as &H00BBGGRR numbers.
#pragma once

#include <QColor>
#include <QtGlobal>

class QWidget;

namespace plat {

// Twips per pixel of the primary screen: 1440 / its logical DPI (15 at 96 DPI).
double TwipsPerPixelX();
double TwipsPerPixelY();

// Pixels <-> twips on the primary screen.
int ToPixelsX(double twips);
int ToPixelsY(double twips);
double ToTwipsX(double pixels);
double ToTwipsY(double pixels);
// Horizontal resolution; the screens here have square pixels.
inline double ToTwips(double pixels) { return ToTwipsX(pixels); }

// Places a child control (or a window's inner area) at the rectangle given in twips.
void Place(QWidget* widget, int left, int top, int width, int height);

// A colour number: &H00BBGGRR as an RGB colour; a number with the high bit set
// (&H800000nn) is system colour nn, taken from the application palette.
QColor VbColor(quint32 bgr);

// Tests: pretend the primary screen has this logical DPI (0 = use the real one).
void SetTestDpi(double dpiX, double dpiY);

} // namespace plat
