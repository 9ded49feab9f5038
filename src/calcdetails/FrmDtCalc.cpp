/*
 * Shows the calculation-details page in a scrollable picture and prints the same page on request.
 * Both ways run DrawCalcPage; what differs is the shared page state, which names the surface to
 * draw on, tells whether it is the printer and holds the page-break callback. Loading points that
 * state at the picture, and printing redirects it for the length of one print and then puts it
 * back. The job's PrintBusy flag blocks a second print and leaving the screen meanwhile.
 */
#include "calcdetails/FrmDtCalc.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

#include "calcdetails/CalcPage.h"
#include "calcdetails/CalcPictures.h"
#include "calcdetails/CalcSections.h"
#include "calcdetails/PagedSurface.h"
#include "job/JobState.h"
#include "platform/MsgBox.h"
#include "platform/NamedControls.h"
#include "platform/PageKit.h"
#include "platform/PictureBox.h"
#include "platform/Printer.h"
#include "platform/Twips.h"
#include "frame/PrintProtocol.h"
#include "frame/ScreenFrame.h"
#include "frame/ScreenNames.h"
#include "frame/ScreenRegistry.h"

namespace {

// The page's first 500 twips stay out of view on the left (in pixels, as the page always had it).
constexpr double HiddenLeft = 500.0 / 15.0;
// The surface is this tall before the drawing, so nothing of a long page is clipped.
constexpr double DrawingHeight = 40000;

// The drawing state while the page prints, put back whatever happens. The page draws on the
// printer through a paged surface, which carries a line that runs past a sheet's bottom over
// to the next sheet.
class PrinterTargetScope {
public:
    // Redirects the shared page state to the paged printer surface; the screen's surface is only
    // remembered for the way back.
    PrinterTargetScope(plat::PrinterSurface& printer, plat::Surface* screen)
        : screen_(screen), paged_(printer, LogoPicture())
    {
        CalcPageState& page = CalcPage();
        page.DrawTarget = &paged_;
        page.OnPrinter = true;
        // The callback refers to this object and to the printer, so it may be called only while
        // the scope lives. The paged surface is told of a new sheet only after the break
        // succeeded; a false result stops the drawing.
        page.PrinterPageBreak = [this, &printer] {
            if (!PrintPageBreak(printer))
                return false;
            paged_.PageStarted();
            return true;
        };
    }
    // Runs on every way out of the print, exceptions included, so the page state keeps neither a
    // pointer to the paged surface nor the callback into this object.
    ~PrinterTargetScope()
    {
        CalcPageState& page = CalcPage();
        page.DrawTarget = screen_;
        page.OnPrinter = false;
        page.PrinterPageBreak = {};
    }
    // A copy would leave the page state pointing into the first object, so copying is ruled out.
    PrinterTargetScope(const PrinterTargetScope&) = delete;
    PrinterTargetScope& operator=(const PrinterTargetScope&) = delete;

private:
    plat::Surface* screen_;
    PagedSurface paged_;
};

} // namespace

// Builds the controls once; the page itself is drawn in OnLoad.
FrmDtCalc::FrmDtCalc()
{
    setObjectName(ScreenName::FrmDtCalc);
    menuBar()->hide();
    QWidget* c = Client();

    CmdPrint = plat::MakeButton(QStringLiteral("CmdPrint"), QStringLiteral("Print"), c, 8280, 6720, 855, 495);
    CmdCancel = plat::MakeButton(QStringLiteral("CmdCancel"), QStringLiteral("Back"), c, 9360, 6720, 855, 495);
    connect(CmdPrint, &QPushButton::clicked, this, [this] { CmdPrint_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { CmdCancel_Click(); });

    Picture1 = plat::MakeViewport(QStringLiteral("Picture1"), c, 360, 240, 6945, 7035);

    // The picture is a child of the viewport and much larger than it, so scrolling means moving
    // the picture behind a fixed window.
    PicCalc = new plat::PictureBox(Picture1);
    PicCalc->setObjectName(QStringLiteral("PicCalc"));
    PicCalc->SetBackColor(Picture1->palette().color(QPalette::Window));
    PicCalc->SetFontName(QStringLiteral("Arial"));
    PicCalc->SetFontSize(8.25);
    plat::Place(PicCalc, 0, 0, 12000, 35000);

    HScroll1 = new QScrollBar(Qt::Horizontal, c);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll1->setSingleStep(10);
    HScroll1->setPageStep(150);
    plat::Place(HScroll1, 360, 7320, 6975, 255);
    VScroll1 = new QScrollBar(Qt::Vertical, c);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setSingleStep(10);
    VScroll1->setPageStep(160);
    plat::Place(VScroll1, 7320, 240, 255, 6975);
    // The bars take no keyboard focus, so using them does not draw the keys away from the form.
    for (QScrollBar* bar : {HScroll1, VScroll1})
        bar->setFocusPolicy(Qt::NoFocus);
    // The hidden strip is passed in whole pixels: 500 / 15 = 33.3 becomes 33.
    scrolled_ = new plat::ScrolledPage(this, Picture1, PicCalc, HScroll1, VScroll1, CmdPrint, CmdCancel,
                                       int(HiddenLeft));

    Move(0, 0, 10785, 8595);
}

FrmDtCalc::~FrmDtCalc()
{
    // The page's state never points at a surface that is gone.
    if (CalcPage().DrawTarget == PicCalc)
        CalcPage().DrawTarget = nullptr;
}

// Prepares the page state first, then draws on a surface that is high enough, and cuts the surface
// to the used height last.
void FrmDtCalc::OnLoad()
{
    JobState& job = Job();
    setWindowTitle(QStringLiteral("Korvane Dravix - Calculation details - ") + job.JobTitle);
    CalcPage().DrawTarget = PicCalc;
    CalcPage().OnPrinter = false;
    CalcPage().PrinterPageBreak = {};
    // The final height is unknown until the page is drawn, so the surface starts at its greatest
    // height.
    SetSurfaceHeight(DrawingHeight);
    job.PrintBusy = false;

    PicCalc->Cls();
    const PageEnd end = DrawCalcPage();
    // CurrentY is where the drawing ended, also when it stopped early; a page ending at 30000
    // twips gets a surface of 32000.
    SetSurfaceHeight(PicCalc->CurrentY + 2000);
    if (end == PageEnd::Failed)
        plat::MsgBox(QStringLiteral("The calculation details could not be drawn to the end.\r\r") + CalcPageError(),
                     plat::MsgIcon::Exclamation, plat::MsgButtons::Ok, QStringLiteral("Dravix"));
    // The scrolling has to be set up again because the picture's height has just changed.
    OnResize();
}

void FrmDtCalc::SetSurfaceHeight(double twips)
{
    // Keeps the width and allows no less than one pixel, even for a zero or negative height.
    PicCalc->resize(PicCalc->width(), std::max(1, plat::ToPixelsY(twips)));
}

void FrmDtCalc::CmdCancel_Click()
{
    if (Job().PrintBusy)
        return;
    // The cancel form is unloaded only when this form really went; if the unloading was refused,
    // both stay.
    if (plat::Unload(this))
        UnloadForm(ScreenName::FrmCancel);
}

void FrmDtCalc::OnQueryUnload(bool& cancel)
{
    // A printing page stays until the print has ended.
    if (Job().PrintBusy)
        cancel = true;
}

void FrmDtCalc::OnUnload(bool& cancel)
{
    (void)cancel;
    // When the program itself closes the form, the result screen is not brought back; otherwise
    // leaving this page returns there.
    if (Job().UnloadByCode)
        return;
    if (plat::Form* result = LoadScreen(ScreenName::FrmResult))
        result->Show();
}

// Prints by drawing the page again on the printer instead of copying the picture.
void FrmDtCalc::CmdPrint_Click()
{
    if (Job().PrintBusy)
        return;
    const PrintOutcome outcome = PrintPage(
        [this](plat::PrinterSurface& printer) {
            // The scope ends with this callback, so the page state is back on the picture before
            // PrintPage returns and a message can appear.
            PrinterTargetScope scope(printer, PicCalc);
            // A cancelled and a failed drawing both count as not finished here.
            return DrawCalcPage() == PageEnd::Finished;
        },
        [](plat::PrinterSurface& printer) {
            printer.SetFontName(QStringLiteral("Arial"));
            printer.SetFontBold(false);
            printer.SetFontItalic(false);
            printer.SetFontUnderline(false);
        });
    // Only a failure is reported; the other outcomes end without a message.
    if (outcome == PrintOutcome::Failed)
        plat::MsgBox(QStringLiteral("Printer error"), plat::MsgIcon::Critical, plat::MsgButtons::Ok,
                     QStringLiteral("Printer error"));
}

void FrmDtCalc::OnResize() { scrolled_->Resize(); }

void FrmDtCalc::keyPressEvent(QKeyEvent* event)
{
    // Escape without modifiers does the same as the Back button, so it has no effect during a
    // print. Other keys go on to the base form.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        CmdCancel_Click();
        return;
    }
    plat::Form::keyPressEvent(event);
}
