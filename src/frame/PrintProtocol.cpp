/*
 * Runs one print job at a time from the printer set-up to the closing of the document, with Job()
 * holding the shared state. PrintPage claims PrintBusy, shows the cancel dialog and hands the
 * printer to the caller's draw function, which calls back into PrintPageBreak between pages.
 * PrintCancel links the two: it is tested at each page break and again after the drawing, and it
 * decides between a discarded and a failed job.
 */
#include "frame/PrintProtocol.h"

#include <QPushButton>

#include "frame/FrmCancel.h"
#include "frame/ScreenFrame.h"
#include "frame/ScreenNames.h"
#include "job/JobState.h"
#include "platform/CommonDialog.h"
#include "platform/Events.h"
#include "platform/Pointer.h"
#include "platform/Printer.h"

namespace {

constexpr int PrintSetupFlags = 64; // the print set-up form of the printer dialog

// Step 5 of the protocol, on every way out.
void EndPrint(bool hourglass)
{
    // Looked up by name because on a cancelled set-up the dialog was never loaded.
    if (plat::Form* dialog = LoadedForm(ScreenName::FrmCancel))
        plat::Unload(dialog);
    Job().PrintBusy = false;
    if (hourglass)
        plat::SetHourglass(false);
}

} // namespace

bool PrintPageBreak(plat::PrinterSurface& printer)
{
    // Pending window events run first, so a Cancel click waiting in the queue counts at this break
    // and not at the next.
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
    // The drawing yields to window events, so a second print can be requested while one runs. It
    // returns here before touching the running job's flags or dialog.
    if (job.PrintBusy)
        return PrintOutcome::Busy;
    job.PrintBusy = true;
    plat::SetHourglass(true);
    plat::PrinterSurface& printer = plat::Printer();
    if (prepare)
        prepare(printer);

    MainWindowLink* main = MainWindow();
    // Stays false without a main window, so that case also ends as SetupCancelled.
    bool setup = false;
    if (main) {
        plat::CommonDialog& dlg = main->Dialog();
        dlg.Flags = PrintSetupFlags;
        setup = dlg.ShowPrinter();
    }
    if (!setup) {
        EndPrint(true);
        return PrintOutcome::SetupCancelled;
    }

    // Cleared before the dialog appears, or a Cancel left from an earlier print would discard this
    // one.
    job.PrintCancel = false;
    FrmCancel* dialog = plat::Load<FrmCancel>();
    dialog->Show();
    dialog->CmdCancel->setFocus();
    dialog->repaint();
    plat::DoEvents();

    bool ok = false;
    try {
        ok = draw(printer);
    } catch (...) {
        ok = false;
    }
    PrintOutcome outcome;
    if (!ok) {
        // After a Cancel at a page break the job is already discarded.
        printer.KillDoc();
        // A false answer from draw has two causes: with PrintCancel set it is the user's Cancel,
        // otherwise an error or a caught exception.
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
