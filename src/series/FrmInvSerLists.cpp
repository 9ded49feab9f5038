// The drive series screen's series box and its two-level drop-down list: the series list, the
// entry list beside it for a series with named entries, how they open, follow the mouse, take
// a choice and close.
#include "series/FrmInvSer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include "platform/Pointer.h"
#include "platform/Twips.h"

namespace {

// True when the object is the widget or lies inside it.
bool Within(QObject* object, const QWidget* widget)
{
    // An object that is not a widget casts to null, which gives false. Climbing the parents makes
    // a press on a list's viewport count as one on the list.
    for (auto* w = qobject_cast<QWidget*>(object); w; w = w->parentWidget())
        if (w == widget)
            return true;
    return false;
}

} // namespace

// ---- SeriesBox ----------------------------------------------------------------------------

SeriesBox::SeriesBox(QWidget* parent) : QComboBox(parent) {}

void SeriesBox::showPopup()
{
    if (onToggle)
        onToggle();
}

void SeriesBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // The focus is taken before the toggle. Taken afterwards, it would leave the newly opened
        // List1, and the FocusOut branch in eventFilter would close the list at once. The base
        // class's handler is not called, since it would open the combo box's own list.
        setFocus(Qt::MouseFocusReason);
        showPopup();
        event->accept();
        return;
    }
    event->accept();
}

void SeriesBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

// ---- The two-level series list -------------------------------------------------------------------

bool FrmInvSer::DropDownOpen() const
{
    return List1->isVisible();
}

void FrmInvSer::HideLists()
{
    const bool wasOpen = !List1->isHidden() || !List2->isHidden();
    List2->hide();
    List1->hide();
    if (appFilter_) {
        qApp->removeEventFilter(this);
        appFilter_ = false;
    }
    if (wasOpen) {
        ListClosed();
        if (isVisible())
            CmbInvSer->setFocus(Qt::OtherFocusReason);
    }
}

void FrmInvSer::ListClosed()
{
    backCancel_ = true;
    okDefault_ = false;
    CmdOK->setDefault(false);
}

void FrmInvSer::keyPressEvent(QKeyEvent* event)
{
    // The Enter key of the number pad carries KeypadModifier; left in, it would make that key fail
    // the test for no modifiers.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (mods == Qt::NoModifier && (key == Qt::Key_Return || key == Qt::Key_Enter) && okDefault_ &&
        CmdOK->isEnabled()) {
        event->accept();
        CmdOK_Click();
        return;
    }
    if (mods == Qt::NoModifier && key == Qt::Key_Escape && backCancel_ && CmdCancel->isEnabled()) {
        event->accept();
        CmdCancel_Click();
        return;
    }
    WizardForm::keyPressEvent(event);
}

void FrmInvSer::ToggleDropDown()
{
    if (!List1->isHidden()) {
        HideLists();
        return;
    }
    const int n = List1->count();
    const int rowHeight = 252;
    // The height grows by 270 twips a row: 3 rows give 810, an empty list still gets 270, and from
    // 8 rows on it stays at 2160.
    List1->resize(List1->width(), plat::ToPixelsY(n < 9 ? std::max(n, 1) * 270 : 2160));
    for (int i = 0; i < n; ++i)
        List1->item(i)->setSizeHint(QSize(0, plat::ToPixelsY(rowHeight)));
    okDefault_ = false;
    backCancel_ = false;
    CmdOK->setDefault(false);
    List1->show();
    List1->raise();
    List1->setFocus(Qt::OtherFocusReason);
    // Cleared after the focus is set, because a list view that gains the focus without a current
    // row makes its first row current.
    List1->setCurrentRow(-1);
    HoverRow_ = -1;
    if (!appFilter_) {
        // Filtering the whole application lets eventFilter see presses on the screen's other
        // controls while the list is open. The flag tells the closing paths that the filter has to
        // be removed.
        qApp->installEventFilter(this);
        appFilter_ = true;
    }
}

void FrmInvSer::ShowEntryList()
{
    List2->clear();
    for (const ListRow& r : Logic.List2) {
        auto* item = new QListWidgetItem(r.Text, List2);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(r.Checked ? Qt::Checked : Qt::Unchecked);
    }
    const int n = List2->count();
    List2->resize(List2->width(), plat::ToPixelsY(n > 9 ? 2360 : 295 * n));
    List2->show();
    List2->raise();
}

void FrmInvSer::List1_MouseMove(const QPoint& pos)
{
    const double y = plat::ToTwipsY(pos.y());
    // Taking off a half before rounding gives the visible slot under the pointer: y = 600 gives
    // 2.38 - 0.5 = 1.88, so slot 2, and List2 moves to 2 * 255 + 1450 = 1960. The item itself
    // comes from itemAt, which allows for scrolling.
    const int hover = static_cast<int>(std::nearbyint(y / 252.32 - 0.5));
    if (hover >= 0 && hover < 8 && hover < List1->count())
        List2->move(List2->x(), plat::ToPixelsY(hover * 255 + 1450));
    QListWidgetItem* item = List1->itemAt(pos);
    if (!item)
        return;
    const int row = List1->row(item);
    if (row == HoverRow_ && !List2->isHidden())
        return;
    HoverRow_ = row;
    List1->setCurrentRow(row);
    // ShowEntries can change ShownSeries, so the old value is kept for comparison. List2 is
    // refilled only for another series or when it was hidden.
    const int shown = Logic.ShownSeries;
    if (Logic.ShowEntries(row)) {
        if (shown != Logic.ShownSeries || List2->isHidden())
            ShowEntryList();
    } else {
        List2->hide();
    }
}

void FrmInvSer::List1_Click(int row)
{
    plat::HourglassScope hourglass;
    Logic.List1Index = row;
    // The range test comes first, so row -1, which Enter sends when no row is current, never
    // indexes the list. A series with named entries leaves the lists open and waits for
    // List2_Click.
    const bool named = row >= 0 && row < static_cast<int>(Logic.List1.size()) &&
                       Logic.HasNamedEntry(Logic.List1[row].Data);
    if (named)
        return; // the series is chosen through one of its entries
    HideLists();
    Logic.List1_Click(row);
    ShowState();
    ReportError();
    if (isVisible())
        CmbInvSer->setFocus(Qt::OtherFocusReason);
}

void FrmInvSer::List2_Click(int row)
{
    plat::HourglassScope hourglass;
    HideLists();
    Logic.List2_Click(row);
    ShowState();
    ReportError();
    if (isVisible())
        CmbInvSer->setFocus(Qt::OtherFocusReason);
}

bool FrmInvSer::eventFilter(QObject* watched, QEvent* event)
{
    // Events can arrive while the controls are still being made; List1 and the other pointers have
    // no usable value until built_ is set.
    if (!built_)
        return WizardForm::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    if (watched == List1->viewport() && type == QEvent::MouseMove) {
        List1_MouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
        return false;
    }
    if (watched == List2->viewport() && type == QEvent::MouseMove) {
        if (QListWidgetItem* item = List2->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint()))
            List2->setCurrentItem(item);
        return false;
    }
    if (watched == List1 && type == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            List1_Click(List1->currentRow());
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            HideLists();
            // The key is consumed because HideLists has just made Back the cancel button: an Esc
            // passed on would reach keyPressEvent and press Back as well.
            return true;
        }
    }
    if (watched == List1 && type == QEvent::FocusOut && !List1->isHidden()) {
        // The focus went elsewhere (a control that takes no validation, another window).
        auto* focus = static_cast<QFocusEvent*>(event);
        // HideLists is not used here because it would pull the focus back to CmbInvSer from the
        // control the user went to. A popup takes the focus only for a time, so it leaves the
        // lists open.
        if (focus->reason() != Qt::PopupFocusReason) {
            List2->hide();
            List1->hide();
            if (appFilter_) {
                qApp->removeEventFilter(this);
                appFilter_ = false;
            }
            ListClosed();
        }
        return false;
    }
    if (appFilter_ && !List1->isHidden()) {
        auto* w = qobject_cast<QWidget*>(watched);
        const bool ours = w && w->window() == this;
        if (ours && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)) {
            if (Within(watched, List1) || Within(watched, List2))
                return false;
            if (Within(watched, CmdEnd))
                return false; // Exit keeps working while the list is open
            // A press anywhere else closes the lists and does nothing more.
            HideLists();
            // Swallowing the press matters for the series box, whose own handler would otherwise
            // open the list again right after it was closed.
            return true;
        }
        // The press that opens the list is followed by its release while List1 is already shown;
        // that release is dropped here.
        if (ours && type == QEvent::MouseButtonRelease && !Within(watched, List1) && !Within(watched, List2) &&
            !Within(watched, CmdEnd))
            return true;
        if (watched == this && type == QEvent::WindowDeactivate)
            HideLists();
        // Any key while the entries are shown closes the lists first.
        if (ours && type == QEvent::KeyPress && !List2->isHidden())
            HideLists();
    }
    // The phase options act on receiving the focus (by the mouse, the keys or a shortcut),
    // not when the window merely becomes active again.
    if (!showing_ && (watched == OptSou[0] || watched == OptSou[1]) && type == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason)
        OptSou_GotFocus(watched == OptSou[0] ? 0 : 1);
    return WizardForm::eventFilter(watched, event);
}
