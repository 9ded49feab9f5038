#include "platform/CommonDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/Pointer.h"
#include "platform/Printer.h"

namespace plat {

namespace {
ScriptedDialogs* g_scripted = nullptr;
} // namespace

ScriptedDialogs::ScriptedDialogs() : previous_(g_scripted) { g_scripted = this; }
ScriptedDialogs::~ScriptedDialogs() { g_scripted = previous_; }
ScriptedDialogs* ScriptedDialogs::Current() { return g_scripted; }

DialogAnswer ScriptedDialogs::Take(const DialogRecord& record)
{
    asked_.push_back(record);
    if (answers_.empty())
        return DialogAnswer::Cancelled();
    DialogAnswer a = answers_.front();
    answers_.pop_front();
    return a;
}

QString CommonDialog::QtFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& p : patterns)
            p = p.trimmed();
        out << QStringLiteral("%1 (%2)").arg(parts[i], patterns.join(QLatin1Char(' ')));
    }
    return out.join(QStringLiteral(";;"));
}

bool CommonDialog::Done(bool ok)
{
    error_ = (!ok && CancelError) ? CancelErrorNumber : 0;
    return ok;
}

bool CommonDialog::ShowFile(bool save)
{
    const DialogRecord record{save ? DialogKind::Save : DialogKind::Open,
                              DialogTitle, Flags, Filter, InitDir, FileName, FontName, FontSize, FontBold, FontItalic};
    QString chosen;
    if (ScriptedDialogs* s = ScriptedDialogs::Current()) {
        const DialogAnswer a = s->Take(record);
        if (a.kind != DialogAnswer::File || a.path.isEmpty())
            return Done(false);
        // The must-exist rule the real dialog enforces: a scripted name that does not exist
        // is refused the same way, which in a dialog means the user could only cancel.
        if (!save && (Flags & FileMustExist) && !QFileInfo(a.path).isFile())
            return Done(false);
        chosen = a.path;
    } else {
        QFileDialog dialog(QApplication::activeWindow(), DialogTitle, InitDir, QtFilter(Filter));
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        if (save)
            dialog.setFileMode(QFileDialog::AnyFile);
        else
            dialog.setFileMode((Flags & FileMustExist) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        // The program asks about overwriting itself unless the flag asks the dialog to.
        if (save && !(Flags & OverwritePrompt))
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (!FileName.isEmpty() && !FileName.contains(QLatin1Char('*')))
            dialog.selectFile(FileName);
        DialogPointerScope pointer;
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return Done(false);
        chosen = dialog.selectedFiles().constFirst();
    }
    FileName = chosen;
    FileTitle = QFileInfo(chosen).fileName();
    return Done(true);
}

bool CommonDialog::ShowOpen() { return ShowFile(false); }
bool CommonDialog::ShowSave() { return ShowFile(true); }

bool CommonDialog::ShowPrinter()
{
    QPrinter& printer = Printer().Device();
    const DialogRecord record{DialogKind::Printer, DialogTitle, Flags, Filter, InitDir, FileName,
                              FontName, FontSize, FontBold, FontItalic};
    if (ScriptedDialogs* s = ScriptedDialogs::Current()) {
        const DialogAnswer a = s->Take(record);
        if (a.kind == DialogAnswer::PdfPrinter && !a.path.isEmpty()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(a.path);
            return Done(true);
        }
        if (a.kind == DialogAnswer::SystemPrinter && !a.path.isEmpty()) {
            printer.setOutputFileName(QString());
            printer.setOutputFormat(QPrinter::NativeFormat);
            printer.setPrinterName(a.path);
            return Done(true);
        }
        return Done(false);
    }
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    if (!DialogTitle.isEmpty())
        dialog.setWindowTitle(DialogTitle);
    DialogPointerScope pointer;
    return Done(dialog.exec() == QDialog::Accepted);
}

bool CommonDialog::ShowFont()
{
    const DialogRecord record{DialogKind::Font, DialogTitle, Flags, Filter, InitDir, FileName,
                              FontName, FontSize, FontBold, FontItalic};
    if (ScriptedDialogs* s = ScriptedDialogs::Current()) {
        const DialogAnswer a = s->Take(record);
        if (a.kind != DialogAnswer::Font || a.fontName.isEmpty() || a.fontSize <= 0)
            return Done(false);
        FontName = a.fontName;
        FontSize = a.fontSize;
        FontBold = a.bold;
        FontItalic = a.italic;
        return Done(true);
    }
    QFont initial(FontName);
    initial.setPointSizeF(FontSize > 0 ? FontSize : 9);
    initial.setBold(FontBold);
    initial.setItalic(FontItalic);
    bool ok = false;
    DialogPointerScope pointer;
    const QFont chosen = QFontDialog::getFont(&ok, initial, QApplication::activeWindow(), DialogTitle);
    if (!ok)
        return Done(false);
    FontName = chosen.family();
    FontSize = chosen.pointSizeF();
    FontBold = chosen.bold();
    FontItalic = chosen.italic();
    return Done(true);
}

} // namespace plat
