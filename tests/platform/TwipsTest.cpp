/*
 * Covers the small platform helpers: conversion between twips and pixels, colour values, the
 * application font, the hourglass and pointer state, polled keys and buttons, and the timer. Much
 * of this is global state, so tests that override it undo that before they end, and some later
 * checks rely on it. The input tests send Qt events to a shown widget and then poll, because a
 * press is remembered until a poll has reported it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include "platform/Pointer.h"
#include "platform/Timer.h"
#include "platform/Twips.h"

namespace {

// Overrides the screen resolution for one scope. The destructor takes the override off even when a
// failed ASSERT leaves the test early; ScreenResolutionWithoutOverride needs it gone.
struct TestDpi {
    TestDpi(double x, double y) { plat::SetTestDpi(x, y); }
    ~TestDpi() { plat::SetTestDpi(0, 0); }
};

TEST(Twips, PlaceRoundsHalvesToEven)
{
    TestDpi dpi(120, 144); // 12 and 10 twips to the pixel
    QWidget parent;
    // A child widget's geometry is relative to its parent and is not adjusted by a window manager,
    // so it can be compared exactly.
    QWidget child(&parent);
    struct Case { int left, top, width, height; QRect expected; };
    const Case cases[] = {
        {6, 5, 18, 15, QRect(0, 0, 2, 2)},       // 0.5 -> 0, 0.5 -> 0, 1.5 -> 2, 1.5 -> 2
        {30, 25, 42, 35, QRect(2, 2, 4, 4)},     // 2.5 -> 2, 2.5 -> 2, 3.5 -> 4, 3.5 -> 4
        {7, 6, 17, 14, QRect(1, 1, 1, 1)},       // above and below the halves
        {1440, 1440, 12000, 0, QRect(120, 144, 1000, 0)},
    };
    for (const Case& c : cases) {
        plat::Place(&child, c.left, c.top, c.width, c.height);
        EXPECT_EQ(child.geometry(), c.expected) << c.left << "," << c.top << "," << c.width << "," << c.height;
    }
    EXPECT_DOUBLE_EQ(plat::TwipsPerPixelX(), 12);
    EXPECT_DOUBLE_EQ(plat::TwipsPerPixelY(), 10);
    EXPECT_DOUBLE_EQ(plat::ToTwips(3), 36);
    EXPECT_DOUBLE_EQ(plat::ToTwipsY(3), 30);
    // 25 / 10 = 2.5 goes to 2, the same rounding as in Place.
    EXPECT_EQ(plat::ToPixelsY(25), 2);
}

TEST(Twips, ScreenResolutionWithoutOverride)
{
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchX();
    EXPECT_DOUBLE_EQ(plat::TwipsPerPixelX(), 1440.0 / dpi);
}

TEST(Twips, VbColorIsBgr)
{
    // The lowest byte is red and the third is blue: 0x00C0FFFF has red FF, green FF and blue C0.
    EXPECT_EQ(plat::VbColor(0x00C0FFFF), QColor(0xFF, 0xFF, 0xC0));
    EXPECT_EQ(plat::VbColor(0x0080FFFF), QColor(0xFF, 0xFF, 0x80));
    EXPECT_EQ(plat::VbColor(0x00000000), QColor(0, 0, 0));
    EXPECT_EQ(plat::VbColor(0x00FF0000), QColor(0, 0, 0xFF));
    EXPECT_EQ(plat::VbColor(0x000000FF), QColor(0xFF, 0, 0));
    // With the top bit set the low byte picks a system colour instead of holding red. The expected
    // value comes from the palette, so the check holds under any theme.
    EXPECT_EQ(plat::VbColor(0x80000018), QApplication::palette().color(QPalette::ToolTipBase));
    EXPECT_EQ(plat::VbColor(0x80000005), QApplication::palette().color(QPalette::Base));
}

TEST(Fonts, ArialIsDrawnWithLiberationSansAndIsTheApplicationFont)
{
    EXPECT_EQ(QApplication::font().family(), QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(QApplication::font().pointSizeF(), 9);
    QLabel label(QStringLiteral("x"));
    // QFont gives the family that was asked for, QFontInfo the one actually matched, so both
    // checks can hold together. It needs Liberation Sans on the machine.
    EXPECT_EQ(QFontInfo(label.font()).family(), QStringLiteral("Liberation Sans"));
}

TEST(Pointer, HourglassNests)
{
    EXPECT_FALSE(plat::IsHourglass());
    plat::SetHourglass(true);
    {
        plat::HourglassScope inner;
        EXPECT_TRUE(plat::IsHourglass());
    }
    // Two levels were on and the scope took off one, so the wait cursor must remain until
    // SetHourglass(false).
    EXPECT_TRUE(plat::IsHourglass());
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    plat::SetHourglass(false);
    EXPECT_FALSE(plat::IsHourglass());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    plat::SetHourglass(false); // unmatched: nothing happens
    EXPECT_FALSE(plat::IsHourglass());
}

TEST(Pointer, TestOverridesAndRememberedPress)
{
    plat::SetTestCursorPos(QPoint(123, 45));
    EXPECT_EQ(plat::CursorPos(), QPoint(123, 45));
    // nullopt ends the override; a QPoint left here would reach later tests.
    plat::SetTestCursorPos(std::nullopt);

    plat::SetTestLeftButton(true);
    EXPECT_TRUE(plat::IsLeftButtonDown());
    plat::SetTestLeftButton(false);
    EXPECT_FALSE(plat::IsLeftButtonDown());

    // A click between two polls is still seen once.
    QWidget w;
    w.resize(50, 50);
    w.show();
    QTest::mouseClick(&w, Qt::LeftButton);
    // The test override still says the button is up, so this true comes from the remembered click.
    // Asking uses it up, which is why the same call then gives false.
    EXPECT_TRUE(plat::IsLeftButtonDown());
    EXPECT_FALSE(plat::IsLeftButtonDown());
    QTest::mouseClick(&w, Qt::LeftButton);
    // Drops a remembered click that nobody has asked about, so it is not taken for a new one
    // later.
    plat::ClearLeftButtonPress();
    EXPECT_FALSE(plat::IsLeftButtonDown());
    plat::SetTestLeftButton(std::nullopt);
}

TEST(Pointer, KeysAndOtherButtonsAreSeenDownAndRemembered)
{
    QWidget w;
    w.resize(50, 50);
    w.show();
    EXPECT_FALSE(plat::IsKeyDown(Qt::Key_F5));
    QTest::keyPress(&w, Qt::Key_F5);
    EXPECT_TRUE(plat::IsKeyDown(Qt::Key_F5));
    EXPECT_TRUE(plat::IsKeyDown(Qt::Key_F5)); // still held
    QTest::keyRelease(&w, Qt::Key_F5);
    // The press was already reported while the key was down, so the release leaves nothing to
    // report.
    EXPECT_FALSE(plat::IsKeyDown(Qt::Key_F5));

    // A key struck between two polls is seen once.
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(plat::IsKeyDown(Qt::Key_Escape));
    EXPECT_FALSE(plat::IsKeyDown(Qt::Key_Escape));

    QTest::mouseClick(&w, Qt::RightButton);
    // Asking about the left button must not use up the remembered right click.
    EXPECT_FALSE(plat::IsMouseButtonDown(Qt::LeftButton));
    EXPECT_TRUE(plat::IsMouseButtonDown(Qt::RightButton));
    EXPECT_FALSE(plat::IsMouseButtonDown(Qt::RightButton));
}

TEST(Timer, TicksWhileEnabledAndSkipsReentrantTicks)
{
    plat::Timer t;
    int ticks = 0;
    t.SetHandler([&] { ++ticks; });
    t.SetInterval(10);
    QTest::qWait(40);
    EXPECT_EQ(ticks, 0); // not enabled
    t.SetEnabled(true);
    // Waits for the ticks with a generous limit rather than a fixed time, so a slow machine does
    // not fail the test.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }, 2000));
    t.SetEnabled(false);
    const int stopped = ticks;
    QTest::qWait(40);
    EXPECT_EQ(ticks, stopped);

    // A handler that serves events is not entered again by the ticks that come meanwhile.
    int depth = 0, maxDepth = 0, calls = 0;
    // Each call serves events for 50 ms while the timer is due every 10 ms, so ticks fall due
    // inside the handler. Were one let in, depth would reach 2 and maxDepth would keep it.
    t.SetHandler([&] {
        ++calls;
        maxDepth = std::max(maxDepth, ++depth);
        QElapsedTimer e;
        e.start();
        while (e.elapsed() < 50)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        --depth;
    });
    t.SetEnabled(true);
    // A second call shows that the skipped ticks do not stop the timer for good.
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls >= 2; }, 2000));
    // The handler refers to locals that are destroyed before t, so the timer is switched off
    // before the test ends.
    t.SetEnabled(false);
    EXPECT_EQ(maxDepth, 1);
}

} // namespace
