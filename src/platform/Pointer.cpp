#include "platform/Pointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace plat {

namespace {
int g_hourglass = 0;
bool g_leftPressed = false;
std::optional<bool> g_testLeft;
std::optional<QPoint> g_testPos;
} // namespace

void SetHourglass(bool on)
{
    if (on) {
        if (g_hourglass++ == 0 && qGuiApp)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    } else if (g_hourglass > 0) {
        if (--g_hourglass == 0 && qGuiApp)
            QGuiApplication::restoreOverrideCursor();
    }
}

bool IsHourglass() { return g_hourglass > 0; }

bool IsLeftButtonDown()
{
    const bool pressed = g_leftPressed;
    g_leftPressed = false;
    if (g_testLeft)
        return *g_testLeft || pressed;
    return pressed || (qGuiApp && (QGuiApplication::mouseButtons() & Qt::LeftButton));
}

void ClearLeftButtonPress() { g_leftPressed = false; }

QPoint CursorPos()
{
    if (g_testPos)
        return *g_testPos;
    return QCursor::pos();
}

void SetTestLeftButton(std::optional<bool> down) { g_testLeft = down; }
void SetTestCursorPos(std::optional<QPoint> pos) { g_testPos = pos; }

namespace detail {
void NoteLeftButtonPress() { g_leftPressed = true; }
} // namespace detail

} // namespace plat
