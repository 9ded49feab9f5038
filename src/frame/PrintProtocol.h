// The print protocol that every printable page follows: the printer set-up, the "Print ..."
// dialog whose Cancel stays alive while the page is drawn (the drawing yields to window
// events), the discard of the job at the next page break after Cancel, and the clean-up
// whatever happens.
#pragma once

#include <functional>

namespace plat {
class PrinterSurface;
}

enum class PrintOutcome {
    Busy,          // a print was running already: nothing done
    SetupCancelled, // the printer set-up was cancelled
    Printed,       // the document went to the printer
    Discarded,     // Cancel was pressed: the job was discarded
    Failed,        // the drawing or the printer failed; the job was discarded
};

// A printable page's print. `draw` draws the page on the printer and answers false on an
// error; at each of its page breaks it calls PrintPageBreak and stops when that answers
// false. `prepare` runs before the printer set-up (the page sets the printer's font there).
PrintOutcome PrintPage(const std::function<bool(plat::PrinterSurface&)>& draw,
                       const std::function<void(plat::PrinterSurface&)>& prepare = {});

// A page break: false after Cancel (the job is then discarded), else a new page and true.
bool PrintPageBreak(plat::PrinterSurface& printer);
