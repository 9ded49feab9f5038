// The mouse pointer and the mouse's state: the hourglass, the left button and the cursor
// position. Tests override the button and the position, since the offscreen platform has
// no real pointer.
#pragma once

#include <QPoint>
#include <optional>

namespace plat {

// The hourglass over every window of the program. Calls nest: each SetHourglass(true) needs
// its SetHourglass(false), and the normal pointer comes back with the last one; a false
// without a matching true does nothing.
void SetHourglass(bool on);
bool IsHourglass();

// Shows the hourglass for the life of the object.
class HourglassScope {
public:
    HourglassScope() { SetHourglass(true); }
    ~HourglassScope() { SetHourglass(false); }
    HourglassScope(const HourglassScope&) = delete;
    HourglassScope& operator=(const HourglassScope&) = delete;
};

// True when the left button is down now or was pressed on one of the program's windows
// since the previous call (so a short click between two polls is not missed); the call
// clears the remembered press.
bool IsLeftButtonDown();
// Forgets a remembered press (the start-up picture drops presses made before it appeared).
void ClearLeftButtonPress();

// The mouse position on the screen, in pixels.
QPoint CursorPos();

// Tests: fix the answers (std::nullopt = the real state again).
void SetTestLeftButton(std::optional<bool> down);
void SetTestCursorPos(std::optional<QPoint> pos);

namespace detail {
// Called by plat::Application for every left-button press it delivers.
void NoteLeftButtonPress();
} // namespace detail

} // namespace plat
