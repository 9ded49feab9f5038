/*
 * Runs a print job with a small Cancel dialog beside it. PrintPage claims the job, shows the
 * printer set-up and the dialog, and calls the draw function, which uses PrintPageBreak between
 * pages. The button only sets PrintCancel in the shared job state; PrintPageBreak and the end of
 * PrintPage act on it.
 */
#include "shell/FrmCancel.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include "job/JobState.h"
#include "platform/Application.h"
#include "platform/CommonDialog.h"
#include "platform/Pointer.h"
#include "platform/Printer.h"
#include "platform/Twips.h"
#include "shell/ScreenFrame.h"

namespace {

constexpr int PrintSetupFlags = 64; // the print set-up form of the printer dialog

// Step 5 of the protocol, on every way out.
void EndPrint(bool hourglass)
{
    // Looked up by name because Cancel may already have unloaded the dialog, which would leave a
    // kept pointer dangling.
    if (plat::Form* dialog = LoadedForm(QStringLiteral("FrmCancel")))
        plat::Unload(dialog);
    Job().PrintBusy = false;
    if (hourglass)
        plat::SetHourglass(false);
}

} // namespace

FrmCancel::FrmCancel()
{
    setObjectName(QStringLiteral("FrmCancel"));
    setWindowTitle(QStringLiteral("Dravix"));
    // A fixed dialog without a control box, not in the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    menuBar()->hide();
    QWidget* c = Client();
    Label1 = new QLabel(QStringLiteral("Print ..."), c);
    Label1->setAlignment(Qt::AlignCenter);
    plat::Place(Label1, 240, 240, 3000, 300);
    CmdCancel = new QPushButton(QStringLiteral("Cancel"), c);
    CmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    CmdCancel->setAutoDefault(true);
    plat::Place(CmdCancel, 1140, 720, 1215, 405);
    connect(CmdCancel, &QPushButton::clicked, this, [this] { CmdCancel_Click(); });
    CmdCancel->installEventFilter(this);
    plat::Place(c, 0, 0, 3480, 1365);
    setFixedSize(c->size());
}

void FrmCancel::OnLoad()
{
}

void FrmCancel::CmdCancel_Click()
{
    Job().PrintCancel = true;
    plat::Unload(this);
}

void FrmCancel::CmdCancel_LostFocus()
{
    // Focus is taken back only after the current focus change has finished. With the button as
    // context, Qt drops the call if the button is destroyed first.
    if (Job().PrintBusy)
        QTimer::singleShot(0, CmdCancel, [button = CmdCancel] { button->setFocus(); });
}

bool FrmCancel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == CmdCancel && event->type() == QEvent::FocusOut)
        CmdCancel_LostFocus();
    return plat::Form::eventFilter(watched, event);
}

void FrmCancel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        CmdCancel_Click();
        return;
    }
    plat::Form::keyPressEvent(event);
}

bool PrintPageBreak(plat::PrinterSurface& printer)
{
    // Lets a waiting click on Cancel be handled before the flag is tested; drawing otherwise
    // blocks the event loop.
    plat::DoEvents();
    if (Job().PrintCancel) {
        printer.KillDoc();
        return false;
    }
    printer.NewPage();
    return true;
}

PrintOutcome PrintPage(const std::function<bool(plat::PrinterSurface&)>& draw,
                       const std::function<void(plat::PrinterSurface&)>& prepare)
{
    JobState& job = Job();
    // Events handled during printing can start a second print, which is turned away here before it
    // touches the printer.
    if (job.PrintBusy)
        return PrintOutcome::Busy;
    job.PrintBusy = true;
    plat::SetHourglass(true);
    plat::PrinterSurface& printer = plat::Printer();
    // Runs before the set-up dialog, so its effects on the printer remain even if the user cancels
    // there.
    if (prepare)
        prepare(printer);

    MainWindowLink* main = MainWindow();
    bool setup = false;
    // Without a main window there is no dialog to show, and the call ends as SetupCancelled.
    if (main) {
        plat::CommonDialog& dlg = main->Dialog();
        dlg.Flags = PrintSetupFlags;
        setup = dlg.ShowPrinter();
    }
    if (!setup) {
        EndPrint(true);
        return PrintOutcome::SetupCancelled;
    }

    // Must be reset before drawing, or a Cancel from an earlier job would discard this one at its
    // first page break.
    job.PrintCancel = false;
    FrmCancel* dialog = plat::Load<FrmCancel>();
    dialog->Show();
    dialog->CmdCancel->setFocus();
    dialog->repaint();
    plat::DoEvents();

    bool ok = false;
    // An exception counts as a failed draw, so EndPrint still runs; otherwise PrintBusy would stay
    // set and later prints would return Busy.
    try {
        ok = draw(printer);
    } catch (...) {
        ok = false;
    }
    PrintOutcome outcome;
    if (!ok) {
        // After a Cancel at a page break the job is already discarded.
        printer.KillDoc();
        outcome = job.PrintCancel ? PrintOutcome::Discarded : PrintOutcome::Failed;
    } else if (job.PrintCancel) {
        printer.KillDoc();
        outcome = PrintOutcome::Discarded;
    } else {
        printer.EndDoc();
        outcome = printer.LastDocFailed() ? PrintOutcome::Failed : PrintOutcome::Printed;
    }
    EndPrint(true);
    return outcome;
}
