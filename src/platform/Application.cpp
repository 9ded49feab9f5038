#include "platform/Application.h"

#include <QAbstractScrollArea>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

#include "platform/Pointer.h"
#include "platform/Printer.h"
#include "platform/Validation.h"
#include "platform/ValidationRule.h"
#include "platform/WidgetDialogs.h"

namespace plat {

namespace {

quint64 g_pressSerial = 0;      // counts the presses delivered
quint64 g_serialInDelivery = 0; // the count of the press being delivered, or 0

QWidget* FocusProxyOf(QWidget* w)
{
    while (w && w->focusProxy())
        w = w->focusProxy();
    return w;
}

// The widget a press (or a wheel turn) on `w` gives the focus to, as QApplication chooses it:
// the first enabled widget from `w` up to its window whose focus policy (and its proxy's)
// takes that focus (click focus for a press, wheel focus for the wheel).
QWidget* ClickFocusTarget(QWidget* w, Qt::FocusPolicy policy = Qt::ClickFocus)
{
    for (; w; w = w->parentWidget()) {
        QWidget* proxy = FocusProxyOf(w);
        if (w->isEnabled() && (w->focusPolicy() & policy) == policy
            && (proxy == w || (proxy->focusPolicy() & policy) == policy))
            return proxy;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

// The widget Tab (next) or Backtab (previous) moves the focus to from `from`, following
// the window's focus chain as QWidget::focusNextPrevChild does.
QWidget* TabTarget(QWidget* from, bool next)
{
    QWidget* window = from->window();
    QWidget* found = nullptr;
    for (QWidget* test = from->nextInFocusChain(); test && test != from; test = test->nextInFocusChain()) {
        if ((test->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !test->focusProxy() && test->window() == window
            && test->isVisibleTo(window) && test->isEnabled() && FocusProxyOf(test) != from) {
            found = test;
            if (next)
                break;
        }
    }
    return found;
}

// The control an access key (a caption's "&" letter) takes the focus to: a button or box
// itself, a label's buddy, a group frame (which passes the focus into its content); nullptr
// for what takes no focus by it (the menu bar opens its menu and leaves the focus).
QWidget* AccessKeyTarget(QWidget* receiver)
{
    QWidget* w = receiver;
    if (auto* label = qobject_cast<QLabel*>(w))
        w = label->buddy();
    if (!w || !w->isEnabled())
        return nullptr;
    if (qobject_cast<QGroupBox*>(w))
        return w;
    w = FocusProxyOf(w);
    return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus ? w : nullptr;
}

bool SameControl(QWidget* box, QWidget* target)
{
    return target == box || box->isAncestorOf(target);
}

// Exempt when the target or the nearest ancestor that says so causes no validation.
bool TargetCausesValidation(QWidget* target)
{
    for (QWidget* w = target; w; w = w->parentWidget()) {
        if (!CausesValidation(w))
            return false;
        if (w->isWindow())
            break;
    }
    return true;
}

// A text box that takes Tab as a character: Tab does not move the focus.
bool KeepsTab(QWidget* w)
{
    if (auto* pe = qobject_cast<QPlainTextEdit*>(w))
        return !pe->tabChangesFocus() && !pe->isReadOnly();
    if (auto* te = qobject_cast<QTextEdit*>(w))
        return !te->tabChangesFocus() && !te->isReadOnly();
    return false;
}

} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    // The Japanese proportional gothic that pages name for their CJK texts is drawn with the
    // IPA proportional gothic the set-up installs.
    QFont::insertSubstitution(QString::fromUtf8("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9);
    setFont(font);
    // The program ends through its exit procedure only: closing the last visible window
    // while hidden screens are still loaded must not end it behind their back.
    setQuitOnLastWindowClosed(false);
    connect(this, &QApplication::focusChanged, this, &Application::OnFocusChanged);
    InstallWidgetDialogs();
}

Application::~Application()
{
    // Widgets still waiting for deletion are destroyed after this object has become a plain
    // QApplication; their focus changes must not reach the handler of the derived class.
    disconnect(this, &QApplication::focusChanged, this, &Application::OnFocusChanged);
    detail::ReleasePrinter();
}

void Application::OnFocusChanged(QWidget* old, QWidget* now)
{
    if (!now)
        return;
    if (pendingBox_ && now->window() != pendingBox_->window())
        return; // a message box or another window: the owed validation stays owed
    const bool exempt = !TargetCausesValidation(now);
    if (exempt) {
        if (QWidget* box = old ? detail::ValidatedBoxOf(old) : nullptr)
            if (!SameControl(box, now))
                pendingBox_ = box;
        return;
    }
    pendingBox_.clear();
}

bool Application::ValidationAllows(QWidget* receiver, QEvent* event)
{
    QWidget* target = nullptr;
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        target = ClickFocusTarget(receiver);
        if (!target)
            return true; // a label, a frame, a picture: the focus does not move
    } else if (event->type() == QEvent::Wheel) {
        target = ClickFocusTarget(receiver, Qt::WheelFocus);
        if (!target)
            return true;
    } else if (event->type() == QEvent::Shortcut) {
        target = AccessKeyTarget(receiver);
        if (!target)
            return true;
    } else {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (!tab || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return true;
        if (receiver != QApplication::focusWidget() || KeepsTab(receiver))
            return true;
        const bool next = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
        target = TabTarget(receiver, next);
        if (!target)
            return true;
    }

    QWidget* focus = QApplication::focusWidget();
    QWidget* box = focus ? detail::ValidatedBoxOf(focus) : nullptr;
    bool owed = false;
    if (!box && pendingBox_ && focus && focus->window() == pendingBox_->window() && !TargetCausesValidation(focus)) {
        box = pendingBox_;
        owed = true;
    }
    if (!box || box->window() != target->window())
        return true;
    if (SameControl(box, target)) {
        if (owed)
            pendingBox_.clear();
        return true;
    }
    if (!TargetCausesValidation(target))
        return true;

    QPointer<QWidget> guard(box);
    ++validating_;
    const bool ok = detail::RunValidateHandler(box);
    --validating_;
    if (ok) {
        if (owed)
            pendingBox_.clear();
        return true;
    }
    if (owed && guard) {
        pendingBox_.clear();
        guard->setFocus(Qt::OtherFocusReason);
    }
    return false;
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (receiver->isWidgetType()) {
            detail::NoteMousePress(static_cast<QMouseEvent*>(event)->button());
            if (!validating_ && !ValidationAllows(static_cast<QWidget*>(receiver), event)) {
                event->accept();
                return true;
            }
        }
        break;
    case QEvent::KeyPress:
        if (receiver->isWidgetType()) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (!key->isAutoRepeat())
                detail::NoteKey(key->key(), true);
            if (!validating_ && !ValidationAllows(static_cast<QWidget*>(receiver), event)) {
                event->accept();
                return true;
            }
        }
        break;
    case QEvent::Wheel:
        if (receiver->isWidgetType() && !validating_ && !ValidationAllows(static_cast<QWidget*>(receiver), event)) {
            event->accept();
            return true;
        }
        break;
    case QEvent::Shortcut:
        if (receiver->isWidgetType() && !validating_ && !ValidationAllows(static_cast<QWidget*>(receiver), event)) {
            event->accept();
            return true;
        }
        break;
    case QEvent::KeyRelease:
        if (receiver->isWidgetType() && !static_cast<QKeyEvent*>(event)->isAutoRepeat())
            detail::NoteKey(static_cast<QKeyEvent*>(event)->key(), false);
        break;
    case QEvent::ApplicationStateChange:
        if (applicationState() != Qt::ApplicationActive)
            detail::ForgetKeys();
        break;
    default:
        break;
    }
    if (event->type() == QEvent::MouseButtonPress && receiver->isWidgetType()) {
        const quint64 outer = g_serialInDelivery;
        g_serialInDelivery = ++g_pressSerial;
        const bool done = QApplication::notify(receiver, event);
        g_serialInDelivery = outer;
        return done;
    }
    return QApplication::notify(receiver, event);
}

quint64 Application::PressSerial()
{
    return g_serialInDelivery;
}

} // namespace plat
