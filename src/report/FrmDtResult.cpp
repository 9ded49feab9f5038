/*
 * Shows the selection details of the current job and prints them control by control. OnLoad takes
 * the texts from MakeDtResultContent, the table from FillInputTable and the picture from
 * MachinePicture. CmdPrint_Click passes PrintResultPage to PrintControlPage, which draws the
 * labels as they then stand. Printing serves window events between controls, so the user can still
 * click and type; Job().PrintBusy is what the handlers check to keep the page open and to refuse a
 * second print.
 */
#include "report/FrmDtResult.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "frame/ScreenNames.h"
#include "frame/ScreenRegistry.h"
#include "frame/WidgetLists.h"
#include "job/JobState.h"
#include "platform/Twips.h"
#include "platform/PageKit.h"
#include "report/ControlPagePrinter.h"
#include "report/DtResultContent.h"
#include "report/MachineTable.h"

using plat::PageLabel;

namespace {

// The font of the Japanese headings of the servo page.
const char* const CjkFontFamily = "IPAPGothic";
// The widest the required power may be, in twips.
constexpr int PowerFitWidth = 1065;

} // namespace

FrmDtResult::FrmDtResult()
{
    setObjectName(QString(ScreenName::FrmDtResult));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9);
    setFont(font);
    // The font is set before this so that child controls can inherit it, and the two buttons must
    // exist before their signals are connected.
    BuildPage();
    connect(CmdCancel, &QPushButton::clicked, this, [this] { CmdCancel_Click(); });
    connect(CmdPrint, &QPushButton::clicked, this, [this] { CmdPrint_Click(); });
    // The design size of the window, less its borders and title.
    resize(plat::ToPixelsX(10785 - 120), plat::ToPixelsY(8595 - 495));
}

void FrmDtResult::OnLoad()
{
    const JobState& job = Job();
    // A snapshot taken at load: later changes to the job don't reach the labels until the page is
    // loaded again.
    const DtResultContent c = MakeDtResultContent(job);
    setWindowTitle(c.Caption);

    // The caption, value and unit of the power row go together; hidden here, they are left off the
    // printed sheet too, as PrintLabelControl skips hidden labels.
    LblPower->setVisible(c.ShowPower);
    LblValue[14]->setVisible(c.ShowPower);
    LblUnit[14]->setVisible(c.ShowPower);
    for (size_t i = 0; i < 4; ++i)
        LblSpeed[i]->SetCaption(c.SpeedMarks[i]);

    for (size_t i = 0; i < 4; ++i) {
        LblModel[i]->SetCaption(c.Model[i]);
        LblResult[i]->SetCaption(c.Result[i]);
    }
    FrmResPic->SetLineVisible(FourthRowRule, c.FourthLine);
    FrmResPic->SetLineVisible(FourthRowColumn, c.FourthLine);

    for (size_t i = 0; i < 3; ++i)
        LblSub[i]->SetCaption(c.Sub[i]);
    if (c.CjkPatternHeading) {
        // Starts from a copy of the label's font, so only the family changes and the size and
        // styles stay.
        QFont f = LblSub[2]->font();
        f.setFamily(QLatin1String(CjkFontFamily));
        LblSub[2]->setFont(f);
    }

    LblValue[14]->SetCaption(c.Power);
    // Has to follow SetCaption, as the fit depends on the text the label holds.
    FitLabelFont(PowerFitWidth, LblValue[14]);

    if (c.MachineTable)
        FillMachineTable();

    for (size_t i = 0; i < 16; ++i) {
        LblDrvValue[i]->SetCaption(c.DrvValue[i]);
        LblDrvUnit[i]->SetCaption(c.DrvUnit[i]);
    }

    // The picture fills its frame, so it stands at the frame's corner.
    Image1->SetPicture(MachinePicture(job.Input.DriveKind, job.Input.MachineType));
    Image1->move(0, 0);
    Image1->show();
}

// Each part of a row is optional, and an absent one leaves its label untouched. Row r goes to
// element r of the label arrays, so the table may not have more rows than they have elements.
void FrmDtResult::FillMachineTable()
{
    const InputTable table = FillInputTable(Job());
    // Adding 0.5 before the cut rounds to the nearest twip: 1064.6 becomes 1065, not 1064.
    const int unitLimit = int(plat::TwipsRect(LblSize).width() + 0.5);
    for (size_t r = 0; r < table.Rows.size(); ++r) {
        const InputTableRow& row = table.Rows[r];
        if (row.Item)
            LblItem[r]->SetCaption(*row.Item);
        if (row.Unit) {
            PageLabel* unit = LblUnit[r];
            // Caption first, then the fit, so that the width is judged on the new text.
            unit->SetCaption(row.UnitSymbol ? MakeSymbolCaption(*row.Unit, unit) : *row.Unit);
            if (row.FitUnit)
                FitLabelFont(unitLimit, unit);
        }
        if (row.Symbol)
            LblSymbol[r]->SetCaption(row.SymbolCaption ? MakeSymbolCaption(*row.Symbol, LblSymbol[r]) : *row.Symbol);
        if (row.Value)
            LblValue[r]->SetCaption(*row.Value);
    }
}

void FrmDtResult::OnResize()
{
    // The scrolling helper may not be there yet when a resize arrives, for instance from the
    // constructor's own resize call.
    if (scrolled_)
        scrolled_->Resize();
}

void FrmDtResult::CmdCancel_Click()
{
    // The page stays while it prints.
    if (Job().PrintBusy)
        return;
    plat::Unload(this);
}

void FrmDtResult::OnQueryUnload(bool& cancel)
{
    // Holds the page against closings that bypass the Cancel button. A closing by the program
    // itself goes through even during a print.
    if (Job().PrintBusy && !Job().UnloadByCode)
        cancel = true;
}

void FrmDtResult::OnUnload(bool&)
{
    // Leaving the page shows the result screen again, unless the program is closing screens.
    if (Job().UnloadByCode)
        return;
    // LoadScreen may return null; the page then closes without showing another screen.
    if (plat::Form* result = LoadScreen(QString(ScreenName::FrmResult)))
        result->Show();
}

void FrmDtResult::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Escape takes the button's path, so it is ignored during a print as well.
        CmdCancel_Click();
        return;
    }
    plat::Form::keyPressEvent(event);
}

void FrmDtResult::CmdPrint_Click()
{
    // A second click can arrive through the events served between controls; without this test it
    // would start a print inside the running one.
    if (Job().PrintBusy)
        return;
    report::PrintControlPage([this](plat::Surface& target) { PrintResultPage(target); });
}

// The order here is the order of drawing, with the lines first and the pictures last. Hidden
// labels and lines need no test, because their printers skip them.
void FrmDtResult::PrintResultPage(plat::Surface& target)
{
    using report::PrintLabelControl;
    for (int k = 0; k < FrmResPic->LineCount(); ++k)
        report::PrintLineControl(FrmResPic->Line(k), target);
    PrintLabelControl(*LblDrvItem, target);
    for (size_t i = 0; i < 16; ++i) {
        PrintLabelControl(*LblDrvUnit[i], target);
        PrintLabelControl(*LblDrvValue[i], target);
        PrintLabelControl(*Lbldummy[i], target);
    }
    for (PageLabel* l : LblItem)
        PrintLabelControl(*l, target);
    for (size_t i = 0; i < 4; ++i) {
        PrintLabelControl(*LblModel[i], target);
        PrintLabelControl(*LblResult[i], target);
    }
    for (PageLabel* l : {LblMPic, LblPaternPic, LblPower, LblSpecItem, LblSpeedItem, LblSpeedUnitItem, LblTimeItem,
                         LblTimUnitItem, LblItemSymbol, LblUnitItem13, LblValueItem})
        PrintLabelControl(*l, target);
    for (PageLabel* l : LblSub)
        PrintLabelControl(*l, target);
    // Runs to index 14 to take in the required power row, which is hidden on the servo page and
    // then not drawn.
    for (size_t i = 0; i < 15; ++i) {
        PrintLabelControl(*LblUnit[i], target);
        PrintLabelControl(*LblValue[i], target);
    }
    for (PageLabel* l : LblItemNum)
        if (l)
            PrintLabelControl(*l, target);
    for (PageLabel* l : LblSymbol)
        PrintLabelControl(*l, target);
    // Pictures are drawn even when their controls are hidden; only an empty one is skipped.
    report::PrintPictureControl(*Image1, target);
    report::PrintPictureControl(*Image2, target);
}
