// The common dialog: open file, save file, printer set-up and font, with the classic
// properties. Each Show call answers false when the user cancels; Error() then gives the
// classic cancel error number when CancelError is on. Tests install ScriptedDialogs, which
// answers every dialog from a queue and records what was asked, without showing anything.
// The class needs no widgets; the dialogs themselves are the window part's
// (DialogPresenter), so that logic can ask for a file name.
#pragma once

#include <QString>
#include <deque>
#include <vector>

namespace plat {

class CommonDialog {
public:
    // Flags of the file dialogs.
    static constexpr int OverwritePrompt = 2;
    static constexpr int HideReadOnly = 4;
    static constexpr int FileMustExist = 4096;
    // The cancel error number.
    static constexpr int CancelErrorNumber = 32755;

    QString FileName;   // in: the name box's first text; out: the chosen full path
    QString FileTitle;  // out: the chosen file's name without its folder
    QString Filter;     // "description|pattern|description|pattern..."; patterns split by ";"
    QString InitDir;
    QString DialogTitle;
    int Flags = 0;
    bool CancelError = false;

    // The font dialog's font, in and out.
    QString FontName = QStringLiteral("Arial");
    double FontSize = 9;
    bool FontBold = false;
    bool FontItalic = false;

    bool ShowOpen();
    bool ShowSave();
    // The printer set-up; the chosen printer (a system printer or a PDF file) becomes the
    // program's printer, plat::Printer().
    bool ShowPrinter();
    bool ShowFont();

    // 32755 after a cancel with CancelError on, else 0.
    int Error() const { return error_; }

    // The Filter as a Qt file dialog filter ("d (p1 p2);;...").
    static QString QtFilter(const QString& filter);

private:
    bool ShowFile(bool save);
    bool Done(bool ok);
    int error_ = 0;
};

enum class DialogKind { Open, Save, Printer, Font };
struct DialogAnswer;

// The real dialogs, installed by the window part of the platform. Without a presenter every
// dialog that no script answers counts as cancelled.
class DialogPresenter {
public:
    virtual ~DialogPresenter() = default;
    // The open or save dialog; true with the chosen path.
    virtual bool ChooseFile(const CommonDialog& dialog, bool save, QString* chosen) = 0;
    // The printer dialog for the program's printer.
    virtual bool ChoosePrinter(const CommonDialog& dialog) = 0;
    // A scripted printer answer (a PDF file or a named printer) becomes the program's printer.
    virtual bool UsePrinterAnswer(const DialogAnswer& answer) = 0;
    // The font dialog; true with the chosen font in the dialog's font properties.
    virtual bool ChooseFont(CommonDialog& dialog) = 0;
};
void SetDialogPresenter(DialogPresenter* presenter);

// One scripted answer.
struct DialogAnswer {
    enum Kind { Cancel, File, PdfPrinter, SystemPrinter, Font } kind = Cancel;
    QString path;        // File: the chosen path; PdfPrinter: the PDF file; SystemPrinter: its name
    QString fontName;
    double fontSize = 0;
    bool bold = false;
    bool italic = false;

    static DialogAnswer Cancelled() { return {}; }
    static DialogAnswer FilePath(const QString& p) { return With(File, p); }
    static DialogAnswer Pdf(const QString& p) { return With(PdfPrinter, p); }
    static DialogAnswer NamedPrinter(const QString& name) { return With(SystemPrinter, name); }
    static DialogAnswer FontChoice(const QString& name, double size, bool bold, bool italic)
    {
        DialogAnswer a = With(Font, QString());
        a.fontName = name;
        a.fontSize = size;
        a.bold = bold;
        a.italic = italic;
        return a;
    }

private:
    static DialogAnswer With(Kind k, const QString& p)
    {
        DialogAnswer a;
        a.kind = k;
        a.path = p;
        return a;
    }
};

// What a dialog was asked to show.
struct DialogRecord {
    DialogKind kind;
    QString title;
    int flags;
    QString filter;
    QString initDir;
    QString fileName;
    QString fontName;
    double fontSize;
    bool fontBold;
    bool fontItalic;
};

// While it exists, the common dialogs show nothing: each records its request and takes the
// next queued answer. An empty queue, or an answer that does not fit the dialog (a font for
// the open dialog), answers as a cancel.
class ScriptedDialogs {
public:
    ScriptedDialogs();
    ~ScriptedDialogs();
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    void Queue(const DialogAnswer& answer) { answers_.push_back(answer); }
    const std::vector<DialogRecord>& Asked() const { return asked_; }

    // Used by CommonDialog.
    static ScriptedDialogs* Current();
    DialogAnswer Take(const DialogRecord& record);

private:
    std::deque<DialogAnswer> answers_;
    std::vector<DialogRecord> asked_;
    ScriptedDialogs* previous_;
};

} // namespace plat
