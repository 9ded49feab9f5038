/*
 * Holds the pointer and input state in globals that all callers share. The Note functions record
 * presses and keys; the polling functions combine that record with the live state and use up the
 * remembered press. The hourglass is a counter over Qt's stack of override cursors, on which a
 * dialog scope puts an arrow.
 */
#include "platform/Pointer.h"

#include <QCursor>
#include <QGuiApplication>
#include <QSet>

namespace plat {

namespace {
int g_hourglass = 0;
Qt::MouseButtons g_pressed;
QSet<int> g_keysDown;
QSet<int> g_keysPressed;
std::optional<bool> g_testLeft;
std::optional<QPoint> g_testPos;
} // namespace

void SetHourglass(bool on)
{
    if (on) {
        // Only the step from 0 to 1 sets a cursor and only the step back to 0 restores it, so two
        // nested calls leave one entry on Qt's stack.
        if (g_hourglass++ == 0 && qGuiApp)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    } else if (g_hourglass > 0) {
        if (--g_hourglass == 0 && qGuiApp)
            QGuiApplication::restoreOverrideCursor();
    }
}

bool IsHourglass() { return g_hourglass > 0; }

DialogPointerScope::DialogPointerScope()
{
    if (g_hourglass > 0 && qGuiApp) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
        pushed_ = true;
    }
}

DialogPointerScope::~DialogPointerScope()
{
    // Goes by pushed_ and not by the counter, which may have changed while the dialog was open.
    if (pushed_ && qGuiApp)
        QGuiApplication::restoreOverrideCursor();
}

bool IsMouseButtonDown(Qt::MouseButton button)
{
    // Read and cleared before the test override is looked at, so a press is used up either way.
    const bool pressed = g_pressed.testFlag(button);
    g_pressed.setFlag(button, false);
    if (button == Qt::LeftButton && g_testLeft)
        return *g_testLeft || pressed;
    return pressed || (qGuiApp && QGuiApplication::mouseButtons().testFlag(button));
}

void ClearLeftButtonPress() { g_pressed.setFlag(Qt::LeftButton, false); }

bool IsKeyDown(Qt::Key key)
{
    const bool pressed = g_keysPressed.remove(int(key));
    if (qGuiApp) {
        const Qt::KeyboardModifiers mods = QGuiApplication::queryKeyboardModifiers();
        if ((key == Qt::Key_Shift && mods.testFlag(Qt::ShiftModifier))
            || (key == Qt::Key_Control && mods.testFlag(Qt::ControlModifier))
            || (key == Qt::Key_Alt && mods.testFlag(Qt::AltModifier)))
            return true;
    }
    return pressed || g_keysDown.contains(int(key));
}

QPoint CursorPos()
{
    if (g_testPos)
        return *g_testPos;
    return QCursor::pos();
}

void SetTestLeftButton(std::optional<bool> down) { g_testLeft = down; }
void SetTestCursorPos(std::optional<QPoint> pos) { g_testPos = pos; }

namespace detail {
void NoteMousePress(Qt::MouseButton button) { g_pressed |= button; }

void NoteKey(int key, bool down)
{
    if (down) {
        g_keysDown.insert(key);
        g_keysPressed.insert(key);
    } else {
        // g_keysPressed keeps the key, so a tap that ends between two polls is still reported
        // once.
        g_keysDown.remove(key);
    }
}

void ForgetKeys() { g_keysDown.clear(); }
} // namespace detail

} // namespace plat
