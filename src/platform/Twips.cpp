/*
 * Converts between twips and pixels with the primary screen's logical DPI, places widgets by it,
 * and turns colour numbers into QColor. The conversions go through DpiX and DpiY, which prefer the
 * test values and otherwise ask the screen at each call, so a changed DPI applies to the next
 * conversion but does not move widgets already placed.
 */
#include "platform/Twips.h"

#include <QApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace plat {

namespace {
// Zero or less means no override; each axis is decided on its own.
double g_testDpiX = 0;
double g_testDpiY = 0;

double DpiX()
{
    if (g_testDpiX > 0)
        return g_testDpiX;
    if (QScreen* s = QGuiApplication::primaryScreen())
        return s->logicalDotsPerInchX();
    // With no screen, 96 gives 15 twips per pixel and keeps the divisions by DPI valid.
    return 96;
}

double DpiY()
{
    if (g_testDpiY > 0)
        return g_testDpiY;
    if (QScreen* s = QGuiApplication::primaryScreen())
        return s->logicalDotsPerInchY();
    return 96;
}

// nearbyint follows the current rounding mode, by default halves to even: at 120 DPI, 6 twips are
// 0.5 pixel and give 0, while 18 twips are 1.5 and give 2.
int Round(double v) { return static_cast<int>(std::nearbyint(v)); }
} // namespace

double TwipsPerPixelX() { return 1440.0 / DpiX(); }
double TwipsPerPixelY() { return 1440.0 / DpiY(); }

int ToPixelsX(double twips) { return Round(twips * DpiX() / 1440.0); }
int ToPixelsY(double twips) { return Round(twips * DpiY() / 1440.0); }
double ToTwipsX(double pixels) { return pixels * 1440.0 / DpiX(); }
double ToTwipsY(double pixels) { return pixels * 1440.0 / DpiY(); }

void Place(QWidget* widget, int left, int top, int width, int height)
{
    if (!widget)
        return;
    // Position and size are rounded separately, so a right edge can differ by a pixel from
    // rounding left + width. Negative sizes become 0; negative positions are kept.
    widget->setGeometry(ToPixelsX(left), ToPixelsY(top), std::max(0, ToPixelsX(width)), std::max(0, ToPixelsY(height)));
}

QColor VbColor(quint32 bgr)
{
    if (bgr & 0x80000000u) {
        const QPalette pal = QApplication::palette();
        // Only the low byte selects the colour: 0x8000000F is number 15, the button face.
        switch (bgr & 0xFFu) {
        case 0: return pal.color(QPalette::Dark);          // scroll bars
        case 1: return pal.color(QPalette::Window);        // desktop
        case 2: return pal.color(QPalette::Highlight);     // active caption
        case 4: return pal.color(QPalette::Window);        // menu bar
        case 5: return pal.color(QPalette::Base);          // window background
        case 6: return pal.color(QPalette::Shadow);        // window frame
        case 7: return pal.color(QPalette::WindowText);    // menu text
        case 8: return pal.color(QPalette::Text);          // window text
        case 13: return pal.color(QPalette::Highlight);
        case 14: return pal.color(QPalette::HighlightedText);
        case 15: return pal.color(QPalette::Button);       // button face
        case 16: return pal.color(QPalette::Mid);          // button shadow
        case 17: return pal.color(QPalette::Disabled, QPalette::Text);
        case 18: return pal.color(QPalette::ButtonText);
        case 20: return pal.color(QPalette::Light);        // button highlight
        case 21: return pal.color(QPalette::Shadow);       // 3-D dark shadow
        case 22: return pal.color(QPalette::Midlight);     // 3-D light
        case 23: return pal.color(QPalette::ToolTipText);  // tip text
        case 24: return pal.color(QPalette::ToolTipBase);  // tip background
        // Numbers without a case of their own, such as 3, 9 to 12 and 19, get the window colour.
        default: return pal.color(QPalette::Window);
        }
    }
    // Red is in the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255. Bits 24 to 30 are
    // ignored.
    return QColor(int(bgr & 0xFFu), int((bgr >> 8) & 0xFFu), int((bgr >> 16) & 0xFFu));
}

void SetTestDpi(double dpiX, double dpiY)
{
    g_testDpiX = dpiX;
    g_testDpiY = dpiY;
}

} // namespace plat
