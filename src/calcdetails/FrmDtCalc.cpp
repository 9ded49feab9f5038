#include "calcdetails/FrmDtCalc.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "calcdetails/CalcPage.h"
#include "calcdetails/CalcPictures.h"
#include "calcdetails/CalcSections.h"
#include "calcdetails/PagedSurface.h"
#include "job/JobState.h"
#include "platform/MsgBox.h"
#include "platform/NamedControls.h"
#include "platform/PictureBox.h"
#include "platform/Printer.h"
#include "platform/Twips.h"
#include "frame/PrintProtocol.h"
#include "frame/ScreenFrame.h"
#include "frame/ScreenNames.h"
#include "frame/ScreenRegistry.h"

namespace {

// The page's first 500 twips stay scrolled out of view on the left (in pixels).
constexpr double HiddenLeft = 500.0 / 15.0;
// The surface is this tall before the drawing, so nothing of a long page is clipped.
constexpr double DrawingHeight = 40000;

int Whole(double v) { return int(std::nearbyint(v)); }

// The drawing state while the page prints, put back whatever happens. The page draws on the
// printer through a paged surface, which carries a line that runs past a sheet's bottom over
// to the next sheet.
class PrinterTargetScope {
public:
    PrinterTargetScope(plat::PrinterSurface& printer, plat::Surface* screen)
        : screen_(screen), paged_(printer, LogoPicture())
    {
        CalcPageState& page = CalcPage();
        page.DrawTarget = &paged_;
        page.OnPrinter = true;
        page.PrinterPageBreak = [this, &printer] {
            if (!PrintPageBreak(printer))
                return false;
            paged_.PageStarted();
            return true;
        };
    }
    ~PrinterTargetScope()
    {
        CalcPageState& page = CalcPage();
        page.DrawTarget = screen_;
        page.OnPrinter = false;
        page.PrinterPageBreak = {};
    }
    PrinterTargetScope(const PrinterTargetScope&) = delete;
    PrinterTargetScope& operator=(const PrinterTargetScope&) = delete;

private:
    plat::Surface* screen_;
    PagedSurface paged_;
};

} // namespace

FrmDtCalc::FrmDtCalc()
{
    setObjectName(ScreenName::FrmDtCalc);
    menuBar()->hide();
    QWidget* c = Client();
    const QColor tip = plat::VbColor(0x80000018);

    CmdPrint = plat::MakeButton(QStringLiteral("CmdPrint"), QStringLiteral("Print"), c, 8280, 6720, 855, 495);
    CmdCancel = plat::MakeButton(QStringLiteral("CmdCancel"), QStringLiteral("Back"), c, 9360, 6720, 855, 495);
    connect(CmdPrint, &QPushButton::clicked, this, [this] { CmdPrint_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { CmdCancel_Click(); });

    Picture1 = new QWidget(c);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAutoFillBackground(true);
    QPalette pal = Picture1->palette();
    pal.setColor(QPalette::Window, tip);
    Picture1->setPalette(pal);
    plat::Place(Picture1, 360, 240, 6945, 7035);

    PicCalc = new plat::PictureBox(Picture1);
    PicCalc->setObjectName(QStringLiteral("PicCalc"));
    PicCalc->SetBackColor(tip);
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
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { HScroll1_Change(); });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });
    // A scroll bar never keeps the focus: it goes to Back at once.
    for (QScrollBar* bar : {HScroll1, VScroll1}) {
        bar->setFocusPolicy(Qt::NoFocus);
        bar->installEventFilter(this);
    }
    // The wheel over the page scrolls it.
    Picture1->installEventFilter(this);
    PicCalc->installEventFilter(this);

    Move(0, 0, 10785, 8595);
}

FrmDtCalc::~FrmDtCalc()
{
    // The page's state never points at a surface that is gone.
    if (CalcPage().DrawTarget == PicCalc)
        CalcPage().DrawTarget = nullptr;
}

void FrmDtCalc::OnLoad()
{
    JobState& job = Job();
    setWindowTitle(QStringLiteral("Korvane Dravix - Calculation details - ") + job.JobTitle);
    CalcPage().DrawTarget = PicCalc;
    CalcPage().OnPrinter = false;
    CalcPage().PrinterPageBreak = {};
    SetSurfaceHeight(DrawingHeight);
    job.PrintBusy = false;

    PicCalc->Cls();
    const PageEnd end = DrawCalcPage();
    SetSurfaceHeight(PicCalc->CurrentY + 2000);
    if (end == PageEnd::Failed)
        plat::MsgBox(QStringLiteral("The calculation details could not be drawn to the end.\r\r") + CalcPageError(),
                     plat::MsgIcon::Exclamation, plat::MsgButtons::Ok, QStringLiteral("Dravix"));
    OnResize();
}

void FrmDtCalc::SetSurfaceHeight(double twips)
{
    PicCalc->resize(PicCalc->width(), std::max(1, plat::ToPixelsY(twips)));
}

void FrmDtCalc::CmdCancel_Click()
{
    if (Job().PrintBusy)
        return;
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
    if (Job().UnloadByCode)
        return;
    if (plat::Form* result = LoadScreen(ScreenName::FrmResult))
        result->Show();
}

void FrmDtCalc::CmdPrint_Click()
{
    if (Job().PrintBusy)
        return;
    const PrintOutcome outcome = PrintPage(
        [this](plat::PrinterSurface& printer) {
            PrinterTargetScope scope(printer, PicCalc);
            return DrawCalcPage() == PageEnd::Finished;
        },
        [](plat::PrinterSurface& printer) {
            printer.SetFontName(QStringLiteral("Arial"));
            printer.SetFontBold(false);
            printer.SetFontItalic(false);
            printer.SetFontUnderline(false);
        });
    if (outcome == PrintOutcome::Failed)
        plat::MsgBox(QStringLiteral("Printer error"), plat::MsgIcon::Critical, plat::MsgButtons::Ok,
                     QStringLiteral("Printer error"));
}

void FrmDtCalc::OnResize()
{
    QWidget* c = Client();
    const int innerW = c->width();
    const int innerH = c->height();
    Picture1->resize(std::max(0, width() - 100), std::max(0, height() - 100));
    const int a = Whole(innerH - HScroll1->height() - 50);
    const int b = Whole(innerW - VScroll1->width() - 200);
    if (innerW - VScroll1->width() < 0 && innerH - HScroll1->height() < 0)
        return;
    HScroll1->hide();
    VScroll1->hide();
    if (a >= 1 && b >= 1)
        Picture1->setGeometry(20, 20, std::min(b, 700), a);
    if (b < 0)
        Picture1->resize(0, Picture1->height());
    const int w = Picture1->width();
    const int h = Picture1->height();
    CmdPrint->move(w + 72, h - 7);
    CmdCancel->move(w + 135, h - 7);
    PicCalc->move(Whole(-HiddenLeft), 0);
    HScroll1->setGeometry(20, h + 20, w, HScroll1->height());
    VScroll1->setGeometry(w + 20, 20, VScroll1->width(), h);
    const int hMax = Whole(PicCalc->width() - w - HiddenLeft);
    const int vMax = Whole(PicCalc->height() - h - HiddenLeft);
    HScroll1->setRange(0, std::max(0, hMax));
    VScroll1->setRange(0, std::max(0, vMax));
    if (h < PicCalc->height())
        VScroll1->show();
    if (PicCalc->width() - HiddenLeft > w)
        HScroll1->show();
}

void FrmDtCalc::HScroll1_Change() { PicCalc->move(Whole(-HScroll1->value() - HiddenLeft), PicCalc->y()); }

void FrmDtCalc::VScroll1_Change() { PicCalc->move(PicCalc->x(), -std::abs(VScroll1->value())); }

void FrmDtCalc::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        CmdCancel_Click();
        return;
    }
    plat::Form::keyPressEvent(event);
}

bool FrmDtCalc::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == HScroll1 || watched == VScroll1) && event->type() == QEvent::FocusIn) {
        CmdCancel->setFocus();
        return false;
    }
    if ((watched == Picture1 || watched == PicCalc) && event->type() == QEvent::Wheel && VScroll1->isVisible()) {
        QApplication::sendEvent(VScroll1, event);
        return true;
    }
    return plat::Form::eventFilter(watched, event);
}
