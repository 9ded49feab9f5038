/*
 * Shows message boxes and the file, printer and font choices with Qt's widget dialogs.
 * InstallWidgetDialogs registers ShowMessageDialog and one QtDialogs object as the presenters. The
 * dialogs run modally and return once answered; results go back through the return value, the
 * caller's CommonDialog or chosen path, or, for printing, the shared printer of Printer().
 */
#include "platform/WidgetDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPointer>
#include <QPushButton>

#include "platform/CommonDialog.h"
#include "platform/MsgBox.h"
#include "platform/Pointer.h"
#include "platform/Printer.h"

namespace plat {

MsgResult ShowMessageDialog(const QString& text, MsgIcon icon, MsgButtons buttons, const QString& title)
{
    // Without a window manager nothing gives the owner back its activation and focus when
    // the box closes; the next click would then reach a window whose focused box never
    // sees the validation rule. Both are handed back explicitly.
    QPointer<QWidget> owner = QApplication::activeWindow();
    // Both are held in a QPointer because exec() runs an event loop, during which either widget
    // may be destroyed.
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
    // One row per button: its caption, the result it stands for, and the role by which Qt arranges
    // it on the platform.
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
    // Filled in the order of list, so made[i] belongs to list[i]; the lookup after exec() depends
    // on this. The box owns the buttons.
    std::vector<QPushButton*> made;
    for (const B& b : list)
        made.push_back(box.addButton(QString::fromLatin1(b.caption), b.role));
    // The first button answers the Enter key: Yes in a Yes/No box, Abort in Abort/Retry/Ignore.
    // Each case above fills list, so front() is valid.
    box.setDefaultButton(made.front());
    // A two-button Yes/No box has no cancel: closing it must not invent an answer.
    if (buttons == MsgButtons::Ok)
        box.setEscapeButton(made.front());
    else if (list.back().result == MsgResult::Cancel)
        box.setEscapeButton(made.back());
    DialogPointerScope pointer;
    box.exec();
    // The window is activated before the focus is set, since a widget gets the keyboard focus only
    // in the active window. An owner that was hidden or destroyed meanwhile is left alone.
    if (owner && owner->isVisible()) {
        owner->activateWindow();
        if (focused && focused->isVisible())
            focused->setFocus(Qt::OtherFocusReason);
    }
    // Qt may place the buttons in another order than list, so the answer is found by pointer, not
    // by position on screen.
    QAbstractButton* clicked = box.clickedButton();
    for (size_t i = 0; i < made.size(); ++i)
        if (made[i] == clicked)
            return list[i].result;
    // Reached when the box was closed without any of these buttons counting as clicked; the answer
    // then depends only on the set of buttons.
    return FirstButton(buttons);
}

namespace {

// Holds no state of its own, so one object can serve all requests.
class QtDialogs : public DialogPresenter {
public:
    bool ChooseFile(const CommonDialog& d, bool save, QString* chosen) override
    {
        QFileDialog dialog(QApplication::activeWindow(), d.DialogTitle, d.InitDir, CommonDialog::QtFilter(d.Filter));
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        if (save)
            dialog.setFileMode(QFileDialog::AnyFile);
        else
            dialog.setFileMode((d.Flags & CommonDialog::FileMustExist) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        // The program asks about overwriting itself unless the flag asks the dialog to.
        if (save && !(d.Flags & CommonDialog::OverwritePrompt))
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
        // A name with an asterisk, such as "*.txt", is a pattern and not a file to preselect.
        if (!d.FileName.isEmpty() && !d.FileName.contains(QLatin1Char('*')))
            dialog.selectFile(d.FileName);
        DialogPointerScope pointer;
        // The check for an empty selection protects constFirst() below. On false, *chosen keeps
        // its old value.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return false;
        *chosen = dialog.selectedFiles().constFirst();
        return true;
    }

    bool ChoosePrinter(const CommonDialog& d) override
    {
        // The dialog edits the shared printer directly, so an accepted choice applies to later
        // measuring as well as to EndDoc.
        QPrintDialog dialog(&Printer().Device(), QApplication::activeWindow());
        if (!d.DialogTitle.isEmpty())
            dialog.setWindowTitle(d.DialogTitle);
        DialogPointerScope pointer;
        return dialog.exec() == QDialog::Accepted;
    }

    // Applies an answer given in advance, without showing a dialog. The kind decides whether path
    // is a file to write or a printer's name; for other kinds it returns false and leaves the
    // printer unchanged.
    bool UsePrinterAnswer(const DialogAnswer& a) override
    {
        QPrinter& printer = Printer().Device();
        if (a.kind == DialogAnswer::PdfPrinter) {
            // Set explicitly, so the file is a PDF even if its name doesn't end in .pdf.
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(a.path);
            return true;
        }
        if (a.kind == DialogAnswer::SystemPrinter) {
            // Clears a file name left by an earlier PDF choice; otherwise the output would still
            // go to that file.
            printer.setOutputFileName(QString());
            printer.setOutputFormat(QPrinter::NativeFormat);
            printer.setPrinterName(a.path);
            return true;
        }
        return false;
    }

    bool ChooseFont(CommonDialog& d) override
    {
        QFont initial(d.FontName);
        // Without a usable size the dialog starts at 9 points, the size a new Surface also has.
        initial.setPointSizeF(d.FontSize > 0 ? d.FontSize : 9);
        initial.setBold(d.FontBold);
        initial.setItalic(d.FontItalic);
        bool ok = false;
        DialogPointerScope pointer;
        const QFont chosen = QFontDialog::getFont(&ok, initial, QApplication::activeWindow(), d.DialogTitle);
        // Cancelling leaves the caller's font fields as they were.
        if (!ok)
            return false;
        d.FontName = chosen.family();
        d.FontSize = chosen.pointSizeF();
        d.FontBold = chosen.bold();
        d.FontItalic = chosen.italic();
        return true;
    }
};

} // namespace

void InstallWidgetDialogs()
{
    // Static because it is registered by address and must outlive this call; calling the function
    // again registers the same object.
    static QtDialogs dialogs;
    SetMsgBoxPresenter(&ShowMessageDialog);
    SetDialogPresenter(&dialogs);
}

} // namespace plat
