/*
 * Builds the report page as a sheet of ruled lines, labels and edit boxes in a scrolled viewport,
 * and sends the same controls to the printer. Fill writes the customer, title and product texts,
 * while the other rows and the comment belong to the user and travel between the boxes and the
 * job's Report record through OnLoad and StoreReportPage. Back and Print both store that part and
 * set DoneReportPage, the bit OnLoad needs before it reads the record. ReturnToCustomerData then
 * decides whether unloading leads back to the customer data screen, and Job().PrintBusy blocks
 * leaving while a print runs.
 */
#include "report/FrmPrint.h"

#include <QAction>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>

#include "common/TextProcs.h"
#include "frame/ScreenFrame.h"
#include "frame/ScreenNames.h"
#include "frame/ScreenRegistry.h"
#include "frame/WidgetLists.h"
#include "job/JobState.h"
#include "platform/CommonDialog.h"
#include "platform/MsgBox.h"
#include "platform/NamedControls.h"
#include "platform/Pointer.h"
#include "platform/Twips.h"
#include "platform/PageKit.h"
#include "report/ControlPagePrinter.h"
#include "report/MultiLineBox.h"
#include "report/ReportFill.h"

using plat::LabelAnchor;
using plat::PageLabel;

namespace {

constexpr int FontDialogFlags = 66051; // screen and printer fonts, Apply, existing fonts only
// These limits hold for loaded text as well as typing in the two row boxes, since QLineEdit cuts
// what setText gives it to the maximum length.
constexpr int OtherItemMaxLength = 16;
constexpr int OtherTypeMaxLength = 70;
constexpr int CommentMaxLength = 100;
// The font of the print images of the lower three other rows.
const QString GothicFont = QStringLiteral("ＭＳ Ｐゴシック");

// The ruling of the page: x1, y1, x2, y2, border width.
struct Rule {
    int x1, y1, x2, y2, width;
};
// Each entry is horizontal or vertical. Close pairs form double lines, such as y 5655 and 5685, or
// x 5580 and 5640. BuildPage places labels and boxes by the same coordinates, so moving a line
// here means moving its neighbours there.
constexpr Rule Rules[] = {
    // page border
    {390, 360, 11190, 360, 3}, {390, 15690, 11190, 15690, 3}, {390, 390, 390, 15690, 3}, {11190, 390, 11190, 15690, 3},
    // head blocks: customer block right edge, person block left edge, head bottom
    {3990, 360, 3990, 3240, 3}, {7590, 360, 7590, 3240, 3}, {390, 3240, 11190, 3240, 3},
    // middle block
    {4230, 360, 4230, 3225, 2}, {5310, 360, 5310, 1605, 1}, {4230, 1020, 7590, 1020, 1}, {4230, 1620, 7590, 1620, 1},
    // phone and FAX rows of the customer and of the person
    {390, 2520, 4005, 2520, 1}, {390, 2880, 4005, 2880, 1}, {1230, 2520, 1230, 3240, 1},
    {7590, 2520, 11190, 2520, 1}, {7590, 2880, 11190, 2880, 1}, {8475, 2520, 8475, 3240, 1},
    // under the title
    {390, 3900, 11190, 3900, 2},
    // result section
    {390, 5100, 11190, 5100, 3}, {390, 5655, 11190, 5655, 1}, {390, 5685, 11190, 5685, 1},
    {390, 6060, 5580, 6060, 1}, {390, 6420, 5580, 6420, 1}, {390, 6780, 5580, 6780, 1},
    {390, 7140, 11190, 7140, 1}, {2610, 5700, 2610, 8970, 1}, {5580, 5700, 5580, 7140, 1}, {5640, 5700, 5640, 7140, 1},
    // other rows
    {405, 7500, 11205, 7500, 1}, {405, 7860, 11205, 7860, 1}, {390, 8220, 11190, 8220, 1}, {390, 8580, 11190, 8580, 1},
    // comment section
    {420, 8955, 11160, 8955, 3}, {390, 9405, 11190, 9405, 1}, {390, 9435, 11190, 9435, 1},
};

// Sets all three flags, so a false argument clears a style the label already had, while family and
// size stay. Callers must therefore repeat the bold they gave the label at construction.
void SetFontStyle(QWidget* w, bool bold, bool italic, bool underline)
{
    QFont f = w->font();
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    w->setFont(f);
}

QFont ArialFont(double points, bool bold = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// A family the system can draw (directly or through a substitute such as Arial's).
bool FontExists(const QString& family)
{
    return !family.isEmpty() && (QFontDatabase::hasFamily(family) || !QFont::substitutes(family).isEmpty());
}

} // namespace

FrmPrint::FrmPrint()
{
    setObjectName(QString(ScreenName::FrmPrint));
    setWindowTitle(QStringLiteral("Print screen"));
    QWidget* c = Client();
    c->setFont(ArialFont(12));

    ChangFont = menuBar()->addAction(QStringLiteral("Font(&F)"));
    connect(ChangFont, &QAction::triggered, this, [this] { ChangFont_Click(); });

    // The viewport shows 7335 by 7000 of a page of 12000 by 16005, so the rest is reached only by
    // scrolling. The page must exist before BuildPage, which makes everything else its child.
    PicPrint = plat::MakeViewport(QStringLiteral("PicPrint"), c, 360, 240, 7335, 7000);
    FraPrint = new plat::PageFrame(QStringLiteral("FraPrint"), PicPrint, 12000, 16005);
    BuildPage();

    VScroll1 = new QScrollBar(Qt::Vertical, c);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setSingleStep(10);
    VScroll1->setPageStep(160);
    plat::Place(VScroll1, 7680, 240, 255, 6975);
    HScroll1 = new QScrollBar(Qt::Horizontal, c);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll1->setSingleStep(10);
    HScroll1->setPageStep(150);
    plat::Place(HScroll1, 360, 7200, 7335, 255);

    CmdCancel = plat::MakeButton(QStringLiteral("CmdCancel"), QStringLiteral("Back"), c, 8520, 6720, 855, 495);
    CmdPrint = plat::MakeButton(QStringLiteral("CmdPrint"), QStringLiteral("Print"), c, 9480, 6720, 855, 495);
    CmdCancel->setFont(ArialFont(9));
    CmdPrint->setFont(ArialFont(9));
    connect(CmdCancel, &QPushButton::clicked, this, [this] { CmdCancel_Click(); });
    connect(CmdPrint, &QPushButton::clicked, this, [this] { CmdPrint_Click(); });

    // Made last because it takes the finished viewport, page, bars and buttons. Until this line
    // scroller_ is null, which OnResize has to allow for.
    scroller_ = new plat::ScrolledPage(this, PicPrint, FraPrint, HScroll1, VScroll1, CmdPrint, CmdCancel);
    resize(plat::ToPixelsX(10785), plat::ToPixelsY(8595));
}

void FrmPrint::BuildPage()
{
    QWidget* p = FraPrint;
    for (const Rule& r : Rules)
        FraPrint->AddLine(r.x1, r.y1, r.x2, r.y2, r.width);

    const auto label = [p](const QString& name, LabelAnchor anchor, double x, double top, double points, bool bold,
                           const QString& caption = QString()) {
        return new PageLabel(name, p, anchor, x, top, points, bold, caption);
    };

    // The customer and person blocks and the middle block.
    struct At {
        int x, y;
    };
    // The index is that of ReportFill::Fdat, so the order is fixed. 0 to 6 lie in the customer
    // block on the left and 8 to 14 in the person block on the right, with 5, 6, 13 and 14 beside
    // the Tel and FAX captions. 7, 15 and 16 stand in the middle block.
    const At fdat[17] = {{510, 480},   {495, 825},   {495, 1185},  {495, 1545},  {750, 1920},  {1350, 2640},
                            {1350, 3000}, {5235, 2445}, {7710, 480},  {7710, 840},  {7710, 1200}, {7710, 1560},
                            {7950, 1920}, {8595, 2640}, {8595, 2985}, {5430, 600},  {5430, 1140}};
    for (int i = 0; i < 17; ++i)
        LblFdat[i] = label(QStringLiteral("LblFdat_%1").arg(i), LabelAnchor::Left, fdat[i].x, fdat[i].y, 11.25, true);
    LblFdat[7]->setFont(ArialFont(9.75));
    LblFdat[7]->SetFixedSize(645, 240, false);
    // 17 and 18 carry fixed captions and are made apart from the loop, because Fill writes only 0
    // to 16.
    LblFdat[17] = label(QStringLiteral("LblFdat_17"), LabelAnchor::Left, 4605, 1335, 9.75, false, QStringLiteral("day"));
    LblFdat[17]->SetFixedSize(315, 240, true);
    LblFdat[18] =
        label(QStringLiteral("LblFdat_18"), LabelAnchor::Left, 4395, 690, 9.75, false, QStringLiteral("number"));
    LblFdat[18]->SetFixedSize(645, 240, true);

    struct Fixed {
        LabelAnchor anchor;
        int x, y;
        double points;
        const char* text;
    };
    // The index order is not the reading order. Under the title the lines run 5, 0, 9, 10 at y
    // 4020, 4260, 4500 and 4740, so the sentence begun in 5 ends in 0.
    const Fixed lbl1[11] = {
        {LabelAnchor::Left, 1530, 4260, 11.25, " about the title. "},
        {LabelAnchor::Left, 810, 2640, 9.75, "Tel:"},
        {LabelAnchor::Left, 630, 3000, 9.75, "FAX :"},
        {LabelAnchor::Left, 0, 0, 9.75, ""},
        {LabelAnchor::Right, 5115, 465, 9.75, "Selection"},
        {LabelAnchor::Left, 1530, 4020, 11.25,
         "We will report the result to which capacity is selected by \"Dravix software\""},
        {LabelAnchor::Left, 4365, 1125, 9.75, "Selection"},
        {LabelAnchor::Left, 8010, 2640, 9.75, "Tel:"},
        {LabelAnchor::Left, 7830, 2985, 9.75, "FAX :"},
        {LabelAnchor::Left, 1530, 4500, 11.25, "* The calculation of this software is a measure."},
        {LabelAnchor::Left, 1740, 4740, 11.25,
         "Please report to the our company of  the nearest sales offices  when adopting it."},
    };
    for (int i = 0; i < 11; ++i)
        Lbl1[i] = label(QStringLiteral("Lbl1_%1").arg(i), lbl1[i].anchor, lbl1[i].x, lbl1[i].y, lbl1[i].points, false,
                        QString::fromUtf8(lbl1[i].text));
    Lbl1[3]->hide();

    LblTitle = label(QStringLiteral("LblTitle"), LabelAnchor::Center, 5685, 3420, 14.25, true);
    SetFontStyle(LblTitle, true, true, true);
    LblSub[0] = label(QStringLiteral("LblSub_0"), LabelAnchor::Left, 630, 5220, 15.75, true);
    LblSub[1] = label(QStringLiteral("LblSub_1"), LabelAnchor::Left, 705, 8985, 15.75, true, QStringLiteral("2. Comment"));
    for (PageLabel* l : LblSub)
        SetFontStyle(l, true, false, true);

    const int modelRight[4] = {2550, 2550, 2565, 2550};
    const int modelTop[4] = {5820, 6180, 6525, 6900};
    const int resultTop[4] = {5820, 6180, 6540, 6900};
    for (int i = 0; i < 4; ++i) {
        LblModel[i] = label(QStringLiteral("LblModel_%1").arg(i), LabelAnchor::Right, modelRight[i], modelTop[i], 9.75, false);
        LblResult[i] = label(QStringLiteral("LblResult_%1").arg(i), LabelAnchor::Left, 2730, resultTop[i], 11.25, true);
    }

    // Takes the right half of the result section, from the double line at x 5640 and beside the
    // four model rows. Fill decides whether it shows.
    TxtErr = new MultiLineBox(QStringLiteral("TxtErr"), p);
    TxtErr->setFont(ArialFont(9.75));
    plat::PlaceOnPage(TxtErr, 5640, 5700, 5460, 1455);

    // The other rows: the print images lie beneath the boxes and stay empty on screen.
    const int itemRight[5] = {2520, 2550, 2550, 2550, 2550};
    const int imageTop[5] = {7230, 7590, 7920, 8340, 8700};
    const int typeLeft[5] = {2715, 2730, 2730, 2730, 2730};
    const int typeTop[5] = {7230, 7575, 7920, 8340, 8700};
    // Made before the edit boxes, since Qt stacks later siblings above earlier ones and the boxes
    // must cover these labels.
    for (int i = 0; i < 5; ++i) {
        LblOtherItem[i] =
            label(QStringLiteral("LblOtherItem_%1").arg(i), LabelAnchor::Right, itemRight[i], imageTop[i], 9.75, false);
        LblOtherType[i] =
            label(QStringLiteral("LblOtherType_%1").arg(i), LabelAnchor::Left, typeLeft[i], typeTop[i], 11.25, true);
        // Changes the family only. The copied font keeps its size and weight, 9.75 for the item
        // and bold 11.25 for the type.
        if (i >= 2) {
            for (PageLabel* l : {LblOtherItem[i], LblOtherType[i]}) {
                QFont f = l->font();
                f.setFamily(GothicFont);
                l->setFont(f);
            }
        }
    }
    for (int i = 0; i < 5; ++i) {
        TxtOtherItem[i] = new QLineEdit(p);
        TxtOtherItem[i]->setObjectName(QStringLiteral("TxtOtherItem_%1").arg(i));
        TxtOtherItem[i]->setMaxLength(OtherItemMaxLength);
        TxtOtherItem[i]->setAlignment(Qt::AlignRight);
        TxtOtherItem[i]->setFont(ArialFont(9.75));
        // Rows are 360 apart but 375 high, so neighbours overlap by 15 and meet at the ruled line.
        // Row 0 runs from 7140 to 7515 and row 1 starts at 7500, where the first line between the
        // rows is drawn.
        plat::PlaceOnPage(TxtOtherItem[i], 390, 7140 + 360 * i, 2220, 375);
        TxtOtherType[i] = new QLineEdit(p);
        TxtOtherType[i]->setObjectName(QStringLiteral("TxtOtherType_%1").arg(i));
        TxtOtherType[i]->setMaxLength(OtherTypeMaxLength);
        TxtOtherType[i]->setFont(ArialFont(11.25, true));
        plat::PlaceOnPage(TxtOtherType[i], 2610, 7140 + 360 * i, 8505, 375);
    }
    // Tab goes along the rows.
    for (int i = 0; i < 5; ++i) {
        QWidget::setTabOrder(TxtOtherItem[i], TxtOtherType[i]);
        if (i < 4)
            QWidget::setTabOrder(TxtOtherType[i], TxtOtherItem[i + 1]);
    }

    TxtComment = new MultiLineBox(QStringLiteral("TxtComment"), p, CommentMaxLength);
    TxtComment->setFont(ArialFont(9.75));
    plat::PlaceOnPage(TxtComment, 390, 9510, 10695, 6135);
    // Continues the chain from the last row to the comment. It has to follow the creation of
    // TxtComment.
    QWidget::setTabOrder(TxtOtherType[4], TxtComment);
}

// ---- Load, store, fill --------------------------------------------------------------------

void FrmPrint::OnLoad()
{
    const JobState& job = Job();
    // Without this bit the record is not read, and the boxes and the comment font stay as
    // BuildPage made them.
    if (job.InputDoneFlags & DoneReportPage) {
        const ReportPageRec& rec = job.Report;
        for (int i = 0; i < 5; ++i) {
            TxtOtherItem[i]->setText(rec.PrintOtherItem[i].RText());
            TxtOtherType[i]->setText(rec.PrintOtherType[i].RText());
        }
        TxtComment->SetText(rec.PrintComment.RText());
        // A font the system does not know leaves the design font.
        const QString family = rec.CommentFontName.RText();
        if (FontExists(family)) {
            QFont f = TxtComment->font();
            f.setFamily(family);
            // QFont needs a size above zero, so a record holding 0 keeps the design size of 9.75
            // while its family, bold and italic still apply.
            if (rec.CommentFontSize > 0 && rec.CommentFontSize < 1000)
                f.setPointSizeF(rec.CommentFontSize);
            f.setBold(rec.CommentBold);
            f.setItalic(rec.CommentItalic);
            TxtComment->setFont(f);
        }
    }
    // Set again on each load, as CmdPrint_Click clears it after a print.
    ReturnToCustomerData = true;
}

// Copies the user part only. The caller must also set DoneReportPage, or the next OnLoad ignores
// what is stored here.
void FrmPrint::StoreReportPage()
{
    ReportPageRec& rec = Job().Report;
    for (int i = 0; i < 5; ++i) {
        rec.PrintOtherItem[i].Assign(TxtOtherItem[i]->text());
        rec.PrintOtherType[i].Assign(TxtOtherType[i]->text());
    }
    rec.PrintComment.Assign(TxtComment->Text());
    const QFont f = TxtComment->font();
    // This is the requested family name, not that of a substitute the system may draw with, so
    // OnLoad asks FontExists about the same name.
    rec.CommentFontName.Assign(f.family());
    rec.CommentFontSize = static_cast<float>(f.pointSizeF());
    rec.CommentBold = f.bold();
    rec.CommentItalic = f.italic();
}

// Writes only the parts of the page that come from the job, and leaves the other rows and the
// comment as the user has them.
void FrmPrint::Fill(const ReportFill& fill)
{
    for (int i = 0; i < 17; ++i) {
        LblFdat[i]->SetCaption(fill.Fdat[i]);
        // A value of zero or less means the label keeps its font. The caption is set first so that
        // the fitting works on the new text.
        if (fill.FdatFit[i] > 0)
            FitLabelFont(fill.FdatFit[i], LblFdat[i]);
    }
    for (int i = 0; i < 4; ++i) {
        LblModel[i]->SetCaption(fill.Model[i]);
        LblResult[i]->SetCaption(fill.Result[i]);
    }
    LblSub[0]->SetCaption(fill.Heading);
    LblTitle->SetCaption(fill.Title);
    // Visibility and text are separate optional values. One that is not set leaves that side of
    // the box as it was.
    if (fill.ErrVisible)
        TxtErr->setVisible(*fill.ErrVisible);
    if (fill.ErrText)
        TxtErr->SetText(*fill.ErrText);
}

// ---- Back, Font, Print --------------------------------------------------------------------

void FrmPrint::UnloadSelf()
{
    plat::Unload(this);
}

// Leaves ReturnToCustomerData true, so the unload brings up the customer data screen. The page has
// to be stored before the unload, because OnUnload stores nothing.
void FrmPrint::CmdCancel_Click()
{
    if (Job().PrintBusy)
        return;
    Job().InputDoneFlags = static_cast<int16_t>(Job().InputDoneFlags | DoneReportPage);
    StoreReportPage();
    UnloadSelf();
}

void FrmPrint::ChangFont_Click()
{
    MainWindowLink* main = MainWindow();
    if (!main)
        return;
    // The dialog belongs to the main window and is shared, so each field used here is set before
    // it is shown. It thus opens on the comment's present font.
    plat::CommonDialog& dlg = main->Dialog();
    dlg.CancelError = true;
    const QFont current = TxtComment->font();
    dlg.FontSize = current.pointSizeF();
    dlg.FontName = current.family();
    dlg.FontBold = current.bold();
    dlg.FontItalic = current.italic();
    dlg.Flags = FontDialogFlags;
    if (!dlg.ShowFont())
        return;
    // Starts from the present font, so an empty name or a size of zero from the dialog keeps the
    // old value. The record gets the new font only at the next StoreReportPage.
    QFont f = current;
    if (dlg.FontSize > 0)
        f.setPointSizeF(dlg.FontSize);
    if (!dlg.FontName.isEmpty())
        f.setFamily(dlg.FontName);
    f.setBold(dlg.FontBold);
    f.setItalic(dlg.FontItalic);
    TxtComment->setFont(f);
}

void FrmPrint::CmdPrint_Click()
{
    JobState& job = Job();
    // A comment that is empty after trimming needs a Yes to go on. Any other answer returns before
    // the job or the page has changed.
    if (TrimFixedText(TxtComment->Text()).isEmpty() &&
        plat::MsgBox(QStringLiteral("Is not there comment?"), plat::MsgIcon::Information, plat::MsgButtons::YesNo,
                     QStringLiteral("Print")) != plat::MsgResult::Yes)
        return;
    // Stored before printing starts, so the user's rows and comment are in the job even when the
    // print does not go through.
    job.InputDoneFlags = static_cast<int16_t>(job.InputDoneFlags | DoneReportPage);
    StoreReportPage();
    if (job.PrintBusy)
        return;

    // The page window stays disabled while its controls go to the printer.
    const PrintOutcome outcome = report::PrintControlPage([this](plat::Surface& target) {
        setEnabled(false);
        PrintReportPage(target);
    });
    // Runs for every outcome, so the page becomes usable again also when nothing was printed.
    // Outcomes other than Printed and Discarded keep it open for another try.
    setEnabled(true);
    if (outcome != PrintOutcome::Printed && outcome != PrintOutcome::Discarded)
        return;

    if (plat::Form* result = LoadScreen(QString(ScreenName::FrmResult))) {
        ApplyWindowState(result);
        result->Show();
    }
    // Must be cleared before the unload, otherwise OnUnload would open the customer data screen on
    // top of the result screen.
    ReturnToCustomerData = false;
    UnloadSelf();
}

// Prints control by control, the ruling first and the texts after it. A label added to the page
// appears on paper only if it is also listed here.
void FrmPrint::PrintReportPage(plat::Surface& target)
{
    for (int i = 0; i < FraPrint->LineCount(); ++i)
        report::PrintLineControl(FraPrint->Line(i), target);
    for (PageLabel* l : Lbl1)
        report::PrintLabelControl(*l, target);
    for (PageLabel* l : LblFdat)
        report::PrintLabelControl(*l, target);
    for (PageLabel* l : LblModel)
        report::PrintLabelControl(*l, target);
    for (int i = 0; i < 5; ++i) {
        // The edit boxes of the other rows are not printed themselves. Their text is copied at
        // this point into the labels beneath them, so the paper shows what the boxes hold now.
        LblOtherItem[i]->SetCaption(TxtOtherItem[i]->text());
        LblOtherType[i]->SetCaption(TxtOtherType[i]->text());
        report::PrintLabelControl(*LblOtherItem[i], target);
        report::PrintLabelControl(*LblOtherType[i], target);
    }
    for (PageLabel* l : LblResult)
        report::PrintLabelControl(*l, target);
    for (PageLabel* l : LblSub)
        report::PrintLabelControl(*l, target);
    report::PrintLabelControl(*LblTitle, target);
    report::PrintTextLines(*TxtErr, target);
    report::PrintTextLines(*TxtComment, target);
}

// ---- Window -------------------------------------------------------------------------------

void FrmPrint::OnQueryUnload(bool& cancel)
{
    // The page can't be closed while it prints.
    if (Job().PrintBusy)
        cancel = true;
}

void FrmPrint::OnUnload(bool& cancel)
{
    (void)cancel;
    // Nothing is opened after a finished print, where CmdPrint_Click has moved on to the result
    // screen, or when UnloadByCode marks an unload that must not lead to another screen.
    if (!ReturnToCustomerData || Job().UnloadByCode)
        return;
    if (plat::Form* data = LoadScreen(QString(ScreenName::FrmFData))) {
        ApplyWindowState(data);
        data->Show();
    }
}

void FrmPrint::OnResize()
{
    // A resize can arrive before the constructor has made the scroller.
    if (scroller_)
        scroller_->Resize();
}

void FrmPrint::keyPressEvent(QKeyEvent* event)
{
    // Plain Escape does the same as Back, storing included. With a modifier held it goes to the
    // base class like other keys.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        CmdCancel_Click();
        return;
    }
    plat::Form::keyPressEvent(event);
}
