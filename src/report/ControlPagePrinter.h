// Printing a page of controls: the page is not drawn for the printer but its controls are
// printed one by one, each at its place on the page frame, so the sheet shows the page frame
// whatever part of it is scrolled into view. One sheet, no page break.
//
// A page's printer (the details-of-result page, the report page) prints its controls in its
// own order with the control printers below and is run through PrintControlPage. Each
// control printer serves the waiting window events after its control, visible or not, so
// the print-progress dialog's Cancel is handled while the page prints.
#pragma once

#include <QString>
#include <functional>

#include "frame/PrintProtocol.h"

class QLabel;
class QPlainTextEdit;
class QWidget;

namespace plat {
class PageImage;
class Surface;
struct PageLine;
} // namespace plat

namespace report {

using plat::PageImage;
using plat::PageLine;

// A visible line from (X1, Y1) to (X2, Y2) in the target's colour; its width is the border
// width in dots, three times that on the printer. Then yields.
void PrintLineControl(const PageLine& line, plat::Surface& target);

// A visible label's caption as one line of text at the label's left edge and top (its
// alignment, width and word wrap are not used), in the label's font. Then yields.
void PrintLabelControl(const QLabel& label, plat::Surface& target);

// A visible multi-line box's text in the box's font, one printed line per CR LF pair (a lone
// CR or LF does not break; nothing wraps or is clipped), each line starting 100 twips right
// of the box's left edge, the first at its top. Then yields.
void PrintTextLines(const QWidget& box, const QString& text, plat::Surface& target);
// The same for a plain-text box, whose line breaks stand for CR LF pairs.
void PrintTextLines(const QPlainTextEdit& box, plat::Surface& target);

// The image control's picture stretched to the control's size at its place on the page,
// whether or not the control is visible; an empty picture draws nothing.
void PrintPictureControl(const PageImage& image, plat::Surface& target);

// Prints a page of controls through the print protocol (PrintPage): after the printer set-up
// `printControls` prints the page's controls on the printer in the page's order; then the
// job is discarded when Cancel was pressed meanwhile, and sent to the printer otherwise. An
// error raised inside `printControls` discards the job.
PrintOutcome PrintControlPage(const std::function<void(plat::Surface&)>& printControls);

} // namespace report
