// The mouse pointer and the state of the mouse and the keyboard: the hourglass, the mouse
// buttons, the keys and the cursor position. Tests override the left button and the
// position, since the offscreen platform has no real pointer.
#pragma once

#include <QPoint>
#include <Qt>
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

// A dialog that waits for the user (a message box, a common dialog) shows the normal pointer
// while it is open, even when the hourglass is on; the hourglass comes back after it.
class DialogPointerScope {
public:
    DialogPointerScope();
    ~DialogPointerScope();
    DialogPointerScope(const DialogPointerScope&) = delete;
    DialogPointerScope& operator=(const DialogPointerScope&) = delete;

private:
    bool pushed_ = false;
};

// True when the mouse button is down now or was pressed on one of the program's windows
// since the previous call for that button (so a short click between two polls is not
// missed); the call clears the remembered press of that button.
bool IsMouseButtonDown(Qt::MouseButton button);
inline bool IsLeftButtonDown() { return IsMouseButtonDown(Qt::LeftButton); }
// Forgets a remembered press (the start-up picture drops presses made before it appeared).
void ClearLeftButtonPress();

// The same for a key: down now, or pressed in one of the program's windows since the
// previous call for that key. Shift, Control and Alt are read from the keyboard itself.
bool IsKeyDown(Qt::Key key);

// The mouse position on the screen, in pixels.
QPoint CursorPos();

// Tests: fix the answers (std::nullopt = the real state again).
void SetTestLeftButton(std::optional<bool> down);
void SetTestCursorPos(std::optional<QPoint> pos);

namespace detail {
// Called by plat::Application for every mouse press and key press and release it delivers.
void NoteMousePress(Qt::MouseButton button);
void NoteKey(int key, bool down);
// The program lost the keyboard (another application is active): no key is down any more.
void ForgetKeys();
} // namespace detail

} // namespace plat
