#include "frame/NumericBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>

#include "common/InputAcceptance.h"
#include "platform/Validation.h"
#include "frame/InputBoxes.h"

std::optional<int16_t> ClassicKeyAscii(const QKeyEvent& event)
{
    if (event.matches(QKeySequence::Paste))
        return int16_t(0);
    const int key = event.key();
    switch (key) {
    case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down:
    case Qt::Key_Home: case Qt::Key_End: case Qt::Key_PageUp: case Qt::Key_PageDown:
    case Qt::Key_Delete: case Qt::Key_Insert: case Qt::Key_Tab: case Qt::Key_Backtab:
    case Qt::Key_Shift: case Qt::Key_Control: case Qt::Key_Alt: case Qt::Key_Meta: case Qt::Key_AltGr:
    case Qt::Key_CapsLock: case Qt::Key_NumLock: case Qt::Key_ScrollLock: case Qt::Key_Menu:
        return std::nullopt;
    default:
        break;
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return std::nullopt;
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return int16_t(0);
    switch (key) {
    case Qt::Key_Backspace: return int16_t(8);
    case Qt::Key_Return: case Qt::Key_Enter: return int16_t(13);
    case Qt::Key_Escape: return int16_t(27);
    default: break;
    }
    const QString text = event.text();
    if (text.size() != 1)
        return int16_t(0);
    const char16_t c = text[0].unicode();
    if (c < 32 || c == 127 || c > 0x7FFF)
        return int16_t(0);
    return static_cast<int16_t>(c);
}

NumericBox::NumericBox(QLineEdit* box) : QObject(box), box_(box)
{
    // The box dies first (this is its child): from then on nothing of it may be touched.
    connect(box, &QObject::destroyed, this, [this] { box_ = nullptr; });
    box->installEventFilter(this);
    box->setAcceptDrops(false);
    // Characters come only through the key filter, never composed by an input method.
    box->setAttribute(Qt::WA_InputMethodEnabled, false);
    QPointer<NumericBox> self(this);
    plat::SetValidateHandler(box, [self] { return self ? self->RunCheck() : true; });
}

NumericBox::~NumericBox()
{
    if (box_) {
        box_->removeEventFilter(this);
        plat::ClearValidateHandler(box_);
    }
}

bool NumericBox::RunCheck()
{
    if (!box_)
        return true;
    const bool ok = check_ ? check_() : ValidateInputRange(box_);
    if (!ok && box_)
        SelectAllText(box_);
    if (onValidated_)
        onValidated_(ok);
    return ok;
}

bool NumericBox::FilterKey(QKeyEvent* event)
{
    const std::optional<int16_t> code = ClassicKeyAscii(*event);
    if (!code)
        return false;
    int16_t keyAscii = *code;
    FilterNumericKey(keyAscii, box_);
    if (keyAscii == 0)
        return true;
    if (IsEnterKey(keyAscii)) {
        RunCheck();
        return true;
    }
    return false;
}

bool NumericBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != box_)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        if (onFocusIn_)
            onFocusIn_();
        SelectAllText(box_);
        return false;
    case QEvent::KeyPress:
        return FilterKey(static_cast<QKeyEvent*>(event));
    case QEvent::ContextMenu: // its Paste would bypass the key filter
    case QEvent::InputMethod:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        event->ignore();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // The middle button pastes the selection clipboard.
        return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton;
    default:
        return false;
    }
}
