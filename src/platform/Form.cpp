#include "platform/Form.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "platform/Twips.h"

namespace plat {

namespace {
std::vector<Form*>& Collection()
{
    static std::vector<Form*> forms;
    return forms;
}

void Remove(Form* form)
{
    auto& c = Collection();
    c.erase(std::remove(c.begin(), c.end(), form), c.end());
}

// Modal showings in progress, and the forms unloaded meanwhile. A deletion asked for inside a
// modal loop would be carried out by that loop, even while a handler of the form is still
// running beneath the dialog (the one that showed it); such forms are handed to the event
// loop only when the outermost modal showing has returned, so they go once the handler that
// showed the dialog has returned in its turn.
int modalDepth = 0;
std::vector<QPointer<Form>>& PendingDeletes()
{
    static std::vector<QPointer<Form>> pending;
    return pending;
}

void DeleteWhenIdle(Form* form)
{
    if (modalDepth > 0)
        PendingDeletes().emplace_back(form);
    else
        form->deleteLater();
}

void ModalShowingEnded()
{
    if (--modalDepth > 0)
        return;
    std::vector<QPointer<Form>> pending;
    pending.swap(PendingDeletes());
    for (const QPointer<Form>& form : pending)
        if (form)
            form->deleteLater();
}
} // namespace

Form::Form(QWidget* parent) : QMainWindow(parent), client_(new QWidget(this))
{
    setCentralWidget(client_);
}

Form::~Form() { Remove(this); }

namespace detail {

void LoadForm(Form* form)
{
    if (!form || form->state_ != Form::NotLoaded_)
        return;
    form->state_ = Form::Loaded_;
    Collection().push_back(form);
    form->OnLoad();
}

Form* FindForm(const std::type_info& type)
{
    for (Form* f : Collection())
        if (typeid(*f) == type)
            return f;
    return nullptr;
}

} // namespace detail

std::vector<Form*> Forms() { return Collection(); }

bool Unload(Form* form)
{
    if (!form)
        return true;
    if (form->state_ == Form::NotLoaded_ || form->state_ == Form::Gone_)
        return true;
    QPointer<Form> guard(form);
    if (form->state_ == Form::Loaded_) {
        // An Unload asked for while the form's own unload handlers run (the program ending
        // from inside them) finishes the unload at once; the handlers are not asked again.
        form->state_ = Form::Unloading_;
        bool cancel = false;
        form->OnQueryUnload(cancel);
        if (guard && guard->state_ == Form::Unloading_ && !cancel)
            form->OnUnload(cancel);
        if (!guard)
            return true;
        if (form->state_ == Form::Gone_)
            return true;
        if (cancel) {
            form->state_ = Form::Loaded_;
            return false;
        }
    }
    form->state_ = Form::Gone_;
    Remove(form);
    form->hide();
    DeleteWhenIdle(form);
    return true;
}

void Form::Show()
{
    if (state_ == Gone_ || state_ == Unloading_)
        return;
    detail::LoadForm(this);
    if (state_ != Loaded_)
        return; // unloaded by its own Load handler
    CenterOnFirstShow();
    show();
    raise();
    activateWindow();
}

void Form::ShowModal()
{
    if (state_ == Gone_ || state_ == Unloading_)
        return;
    detail::LoadForm(this);
    if (state_ != Loaded_)
        return;
    QPointer<Form> self(this);
    if (isVisible())
        hide();
    setWindowModality(Qt::ApplicationModal);
    CenterOnFirstShow();
    QEventLoop loop;
    connect(this, &Form::hidden, &loop, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    show();
    raise();
    activateWindow();
    ++modalDepth;
    if (isVisible())
        loop.exec(QEventLoop::DialogExec);
    ModalShowingEnded();
    if (self) {
        if (isVisible())
            hide();
        setWindowModality(Qt::NonModal);
    }
}

void Form::Hide() { hide(); }

FormState Form::WindowState() const
{
    const Qt::WindowStates s = windowState();
    if (s & Qt::WindowMinimized)
        return FormState::Minimized;
    if (s & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return FormState::Maximized;
    return FormState::Normal;
}

void Form::SetWindowState(FormState state)
{
    switch (state) {
    case FormState::Normal: setWindowState(Qt::WindowNoState); break;
    case FormState::Minimized: setWindowState(Qt::WindowMinimized); break;
    case FormState::Maximized: setWindowState(Qt::WindowMaximized); break;
    }
}

int Form::Left() const { return int(std::lround(ToTwipsX(frameGeometry().x()))); }
int Form::Top() const { return int(std::lround(ToTwipsY(frameGeometry().y()))); }
int Form::Width() const { return int(std::lround(ToTwipsX(frameGeometry().width()))); }
int Form::Height() const { return int(std::lround(ToTwipsY(frameGeometry().height()))); }

void Form::Move(int left, int top, int width, int height)
{
    const QRect frame = frameGeometry();
    const QRect inner = geometry();
    const int extraW = frame.width() - inner.width();
    const int extraH = frame.height() - inner.height();
    move(ToPixelsX(left), ToPixelsY(top));
    resize(std::max(1, ToPixelsX(width) - extraW), std::max(1, ToPixelsY(height) - extraH));
}

int Form::ScaleWidth() const { return int(std::lround(ToTwipsX(client_->width()))); }
int Form::ScaleHeight() const { return int(std::lround(ToTwipsY(client_->height()))); }

void Form::CenterOnFirstShow()
{
    if (shownOnce_)
        return;
    shownOnce_ = true;
    // A window that opens maximised or minimised has no place of its own; moving it would
    // also take it back to the normal state.
    if (windowState() == Qt::WindowNoState)
        CenterOnScreen();
}

void Form::CenterOnScreen()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect frame = frameGeometry();
    move(area.x() + (area.width() - frame.width()) / 2, area.y() + (area.height() - frame.height()) / 2);
}

void Form::closeEvent(QCloseEvent* event)
{
    if (state_ != Loaded_) {
        event->accept();
        return;
    }
    if (Unload(this))
        event->accept();
    else
        event->ignore();
}

void Form::hideEvent(QHideEvent* event)
{
    QMainWindow::hideEvent(event);
    if (!isVisible())
        emit hidden();
}

void Form::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (state_ == Loaded_)
        OnResize();
}

void Form::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && state_ == Loaded_)
        OnResize();
}

bool Form::event(QEvent* event)
{
    const bool r = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate && state_ == Loaded_)
        OnActivate();
    return r;
}

} // namespace plat
