/*
 * Runs the four common dialogs in one pattern: the request is packed into a record, an installed
 * script answers it, otherwise the presenter does, and Done turns the outcome into the return
 * value and the error number. The script and the presenter are shared pointers that are not owned
 * here. With neither of them, a dialog counts as cancelled.
 */
#include "platform/CommonDialog.h"

#include <QFileInfo>
#include <QStringList>

namespace plat {

namespace {
ScriptedDialogs* g_scripted = nullptr;
DialogPresenter* g_presenter = nullptr;
} // namespace

// Scripts nest: the newest one answers and its end brings back the one before, so they must be
// destroyed in reverse order of creation.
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

// Reads the parts in pairs: "Pictures|*.bmp; *.jpg" becomes "Pictures (*.bmp *.jpg)". A last
// description without a pattern is dropped, and an empty filter gives an empty string.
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
    // Written on success too, so an error number does not outlive the next dialog.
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
    } else if (!g_presenter || !g_presenter->ChooseFile(*this, save, &chosen) || chosen.isEmpty()) {
        return Done(false);
    }
    // Reached only with a non-empty name; after a cancel both properties keep their earlier
    // values.
    FileName = chosen;
    FileTitle = QFileInfo(chosen).fileName();
    return Done(true);
}

bool CommonDialog::ShowOpen() { return ShowFile(false); }
bool CommonDialog::ShowSave() { return ShowFile(true); }

bool CommonDialog::ShowPrinter()
{
    const DialogRecord record{DialogKind::Printer, DialogTitle, Flags, Filter, InitDir, FileName,
                              FontName, FontSize, FontBold, FontItalic};
    if (ScriptedDialogs* s = ScriptedDialogs::Current()) {
        const DialogAnswer a = s->Take(record);
        const bool usable = (a.kind == DialogAnswer::PdfPrinter || a.kind == DialogAnswer::SystemPrinter) &&
                            !a.path.isEmpty();
        // Even a scripted printer needs the presenter, which puts it to use; without one the
        // answer counts as a cancel.
        return Done(usable && g_presenter && g_presenter->UsePrinterAnswer(a));
    }
    return Done(g_presenter && g_presenter->ChoosePrinter(*this));
}

bool CommonDialog::ShowFont()
{
    const DialogRecord record{DialogKind::Font, DialogTitle, Flags, Filter, InitDir, FileName,
                              FontName, FontSize, FontBold, FontItalic};
    if (ScriptedDialogs* s = ScriptedDialogs::Current()) {
        const DialogAnswer a = s->Take(record);
        if (a.kind != DialogAnswer::Font || a.fontName.isEmpty() || a.fontSize <= 0)
            return Done(false);
        // An answer without a name or with a size of 0 or less was refused above, so the four
        // properties change together or not at all.
        FontName = a.fontName;
        FontSize = a.fontSize;
        FontBold = a.bold;
        FontItalic = a.italic;
        return Done(true);
    }
    return Done(g_presenter && g_presenter->ChooseFont(*this));
}

void SetDialogPresenter(DialogPresenter* presenter) { g_presenter = presenter; }

} // namespace plat
