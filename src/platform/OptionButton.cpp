/*
 * Keeps the option buttons of a frame exclusive and moves the frame's one tab stop among them. The
 * toggled signal leads to Chosen, which clears the other buttons and then calls SetTabStops;
 * changes of focus, enabling, visibility or parent lead to SetTabStops directly. Membership is not
 * stored: FrameButtons works it out anew at each call. An arrow key goes through MoveWithin, whose
 * click comes back to Chosen if the reached button was not yet chosen.
 */
#include "platform/OptionButton.h"

#include <QButtonGroup>
#include <QKeyEvent>

namespace plat {

namespace {

bool Usable(const QAbstractButton* b)
{
    // Tests isHidden instead of isVisible, so that a button counts even while its window is not
    // shown yet.
    return b->isEnabled() && !b->isHidden();
}

} // namespace

OptionButton::OptionButton(const QString& text, QWidget* parent) : QRadioButton(text, parent)
{
    // Exclusivity is this class's own: Qt's refuses to let code clear the chosen button.
    setAutoExclusive(false);
    connect(this, &QAbstractButton::toggled, this, [this](bool on) { Chosen(on); });
    SetTabStops();
}

QList<QAbstractButton*> OptionButton::FrameButtons() const
{
    if (QButtonGroup* g = group())
        return g->buttons();
    QList<QAbstractButton*> out;
    if (!parentWidget())
        return {const_cast<OptionButton*>(this)};
    for (QObject* o : parentWidget()->children())
        if (auto* b = qobject_cast<OptionButton*>(o); b && !b->group())
            out.append(b);
    return out;
}

void OptionButton::Chosen(bool on)
{
    if (on) {
        // Clearing an option button emits its toggled signal, but the nested Chosen(false) skips
        // this loop, so the clearing ends after one round.
        for (QAbstractButton* b : FrameButtons())
            if (b != this && b->isChecked())
                b->setChecked(false);
    }
    SetTabStops();
}

void OptionButton::SetTabStops() const
{
    const QList<QAbstractButton*> buttons = FrameButtons();
    QAbstractButton* stop = nullptr;
    for (QAbstractButton* b : buttons)
        if (b->isChecked() && Usable(b))
            stop = b;
    for (QAbstractButton* b : buttons)
        if (!stop && Usable(b))
            stop = b;
    for (QAbstractButton* b : buttons) {
        const Qt::FocusPolicy now = b->focusPolicy();
        // Changes the Tab bit alone, so a button that loses the stop can still take the focus by
        // the mouse.
        const auto want = Qt::FocusPolicy(b == stop ? now | Qt::TabFocus : now & ~Qt::TabFocus);
        if (want != now)
            b->setFocusPolicy(want);
    }
}

void OptionButton::MoveWithin(int step)
{
    const QList<QAbstractButton*> buttons = FrameButtons();
    const qsizetype n = buttons.size();
    const qsizetype at = buttons.indexOf(this);
    if (at < 0)
        return;
    for (qsizetype k = 1; k < n; ++k) {
        // Adding n * k keeps the index from going negative: with n = 4, at = 0 and step = -1, k =
        // 1 gives (0 - 1 + 4) % 4 = 3, the last button. As k stays below n, the search never comes
        // back to this button.
        QAbstractButton* b = buttons[(at + step * k + n * k) % n];
        if (!Usable(b) || !(b->focusPolicy() & Qt::ClickFocus))
            continue;
        b->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        if (b->hasFocus())
            b->click();
        return;
    }
}

void OptionButton::keyPressEvent(QKeyEvent* event)
{
    if (!(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            MoveWithin(-1);
            return;
        case Qt::Key_Down:
        case Qt::Key_Right:
            MoveWithin(+1);
            return;
        default:
            break;
        }
    }
    QRadioButton::keyPressEvent(event);
}

void OptionButton::focusInEvent(QFocusEvent* event)
{
    // Not QAbstractButton's: it would hand the tab stop to the focused button, chosen or not.
    QWidget::focusInEvent(event); // NOLINT(bugprone-parent-virtual-call)
    SetTabStops();
}

void OptionButton::changeEvent(QEvent* event)
{
    QRadioButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        SetTabStops();
}

bool OptionButton::event(QEvent* event)
{
    const bool done = QRadioButton::event(event);
    switch (event->type()) {
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::ParentChange:
        SetTabStops();
        break;
    default:
        break;
    }
    return done;
}

} // namespace plat
