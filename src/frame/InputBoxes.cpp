#include "frame/InputBoxes.h"

#include <QLineEdit>
#include <QMouseEvent>

#include "common/InputAcceptance.h"
#include "platform/Application.h"

namespace {

// A click into a box first gives it the focus, whose handler selects the whole text, and
// then reaches the box, which puts the caret under the mouse and so loses that selection.
// This guard selects the whole text again when that click ends, unless the mouse has dragged
// a selection of its own meanwhile; a later click, a double click or a drag works as in any
// box.
class FocusClickGuard : public QObject {
public:
    explicit FocusClickGuard(QLineEdit* box) : QObject(box), box_(box) { box->installEventFilter(this); }
    void Arm(quint64 press)
    {
        press_ = press;
        awaitRelease_ = false;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            awaitRelease_ = press_ != 0 && plat::Application::PressSerial() == press_ &&
                            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
            press_ = 0;
        } else if (event->type() == QEvent::MouseButtonRelease && awaitRelease_) {
            awaitRelease_ = false;
            if (!box_->hasSelectedText() && box_->hasFocus())
                box_->setSelection(0, static_cast<int>(box_->text().size()));
        }
        return false;
    }

private:
    QLineEdit* box_;
    quint64 press_ = 0; // the press that brought the focus, by its serial
    bool awaitRelease_ = false;
};

} // namespace

void SelectAllText(QLineEdit* box)
{
    box->setFocus();
    box->setSelection(0, static_cast<int>(box->text().size()));
    // A press is bringing the focus here: it must not put the caret under the mouse.
    if (const quint64 press = plat::Application::PressSerial(); press != 0 && box->hasFocus()) {
        FocusClickGuard* guard = nullptr;
        for (QObject* child : box->children())
            if (auto* g = dynamic_cast<FocusClickGuard*>(child))
                guard = g;
        if (!guard)
            guard = new FocusClickGuard(box);
        guard->Arm(press);
    }
}

void FilterNumericKey(int16_t& keyAscii, const QLineEdit* box)
{
    FilterNumericKey(keyAscii, box->text(), box->selectedText());
}

bool ValidateInputRange(QLineEdit* box)
{
    const InputRange& range = CurrentInputRange();
    const RangeCheck r = CheckInputRange(box->text(), range);
    if (r.IsNumber)
        box->setText(r.Text);
    if (!r.Accepted)
        ShowInputRangeMessage(range);
    return r.Accepted;
}
