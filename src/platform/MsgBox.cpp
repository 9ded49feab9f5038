#include "platform/MsgBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "platform/Pointer.h"

namespace plat {

namespace {
ScriptedAnswerer* g_answerer = nullptr;

MsgResult FirstButton(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok: return MsgResult::Ok;
    case MsgButtons::OkCancel: return MsgResult::Ok;
    case MsgButtons::AbortRetryIgnore: return MsgResult::Abort;
    case MsgButtons::YesNoCancel: return MsgResult::Yes;
    case MsgButtons::YesNo: return MsgResult::Yes;
    case MsgButtons::RetryCancel: return MsgResult::Retry;
    }
    return MsgResult::Ok;
}
} // namespace

QString DisplayText(const QString& text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

ScriptedAnswerer::ScriptedAnswerer() : previous_(g_answerer) { g_answerer = this; }
ScriptedAnswerer::~ScriptedAnswerer() { g_answerer = previous_; }

MsgResult MsgBox(const QString& text, MsgIcon icon, MsgButtons buttons, const QString& title)
{
    if (g_answerer) {
        g_answerer->shown_.push_back({text, icon, buttons, title});
        if (g_answerer->answers_.empty())
            return FirstButton(buttons);
        MsgResult r = g_answerer->answers_.front();
        g_answerer->answers_.pop_front();
        return r;
    }

    // Without a window manager nothing gives the owner back its activation and focus when
    // the box closes; the next click would then reach a window whose focused box never
    // sees the validation rule. Both are handed back explicitly.
    QPointer<QWidget> owner = QApplication::activeWindow();
    QPointer<QWidget> focused = QApplication::focusWidget();
    QMessageBox box(owner);
    box.setWindowTitle(title);
    // Shown as plain text, never as markup, with the classic carriage returns as line breaks
    // (Qt breaks lines at line feeds only).
    box.setTextFormat(Qt::PlainText);
    box.setText(DisplayText(text));
    switch (icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    }
    struct B { const char* caption; MsgResult result; QMessageBox::ButtonRole role; };
    std::vector<B> list;
    switch (buttons) {
    case MsgButtons::Ok: list = {{"OK", MsgResult::Ok, QMessageBox::AcceptRole}}; break;
    case MsgButtons::OkCancel:
        list = {{"OK", MsgResult::Ok, QMessageBox::AcceptRole}, {"Cancel", MsgResult::Cancel, QMessageBox::RejectRole}};
        break;
    case MsgButtons::AbortRetryIgnore:
        list = {{"Abort", MsgResult::Abort, QMessageBox::RejectRole}, {"Retry", MsgResult::Retry, QMessageBox::AcceptRole},
                {"Ignore", MsgResult::Ignore, QMessageBox::AcceptRole}};
        break;
    case MsgButtons::YesNoCancel:
        list = {{"Yes", MsgResult::Yes, QMessageBox::YesRole}, {"No", MsgResult::No, QMessageBox::NoRole},
                {"Cancel", MsgResult::Cancel, QMessageBox::RejectRole}};
        break;
    case MsgButtons::YesNo:
        list = {{"Yes", MsgResult::Yes, QMessageBox::YesRole}, {"No", MsgResult::No, QMessageBox::NoRole}};
        break;
    case MsgButtons::RetryCancel:
        list = {{"Retry", MsgResult::Retry, QMessageBox::AcceptRole}, {"Cancel", MsgResult::Cancel, QMessageBox::RejectRole}};
        break;
    }
    std::vector<QPushButton*> made;
    for (const B& b : list)
        made.push_back(box.addButton(QString::fromLatin1(b.caption), b.role));
    box.setDefaultButton(made.front());
    // A two-button Yes/No box has no cancel: closing it must not invent an answer.
    if (buttons == MsgButtons::Ok)
        box.setEscapeButton(made.front());
    else if (list.back().result == MsgResult::Cancel)
        box.setEscapeButton(made.back());
    DialogPointerScope pointer;
    box.exec();
    if (owner && owner->isVisible()) {
        owner->activateWindow();
        if (focused && focused->isVisible())
            focused->setFocus(Qt::OtherFocusReason);
    }
    QAbstractButton* clicked = box.clickedButton();
    for (size_t i = 0; i < made.size(); ++i)
        if (made[i] == clicked)
            return list[i].result;
    return FirstButton(buttons);
}

} // namespace plat
