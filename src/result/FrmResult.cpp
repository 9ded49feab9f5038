/*
 * Builds the result window from twip coordinates, runs the sizing when the screen loads and fills
 * the rows from a ResultDisplay. Loading goes from calculation to failure message to
 * ShowSelectionResult, which keeps the display in shown_ so that the unit pictures can be drawn
 * from it. Activation compares shownSi_ with the job's unit setting and refills the rows when they
 * differ. The page buttons hide the screen behind another page, while Back unloads it. Types and
 * values share TxtResult, where value row k sits at index k + 4.
 */
#include "result/FrmResult.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

#include "common/FormulaDrawing.h"
#include "job/JobState.h"
#include "job/RecentFiles.h"
#include "platform/MsgBox.h"
#include "platform/NamedControls.h"
#include "platform/PictureBox.h"
#include "platform/Pointer.h"
#include "platform/Twips.h"
#include "result/ResultRun.h"
#include "result/SelErrTexts.h"
#include "frame/ScreenNames.h"
#include "frame/ScreenRegistry.h"

namespace {

using plat::MakeButton;
using plat::MakeFrame;
using plat::MakeLabel;

// The layout in twips.
constexpr int FrameLeft = 240;
constexpr int FrameWidth = 9360;
constexpr int TypeFrameTop = 120;
constexpr int TypeFrameHeight = 3180;
constexpr int TypeRowTop = 330;
constexpr int TypeRowStep = 435;
constexpr int TypeBoxLeft = 3000;
constexpr int TypeBoxWidth = 6120;
constexpr int ErrLeft = 240;
// The last type box ends at 330 + 3 * 435 + 330 = 1965. The red lines start below it and have 3180
// - 2130 = 1050 twips down to the frame's edge.
constexpr int ErrTop = 2130;
// The type frame ends at 120 + 3180 = 3300, which leaves a gap of 120. A change of either frame's
// height has to be carried on by hand to the tops below it, ButtonTop included.
constexpr int ValueFrameTop = 3420;
constexpr int ValueFrameHeight = 2880;
constexpr int ValueRowTop = 330;
constexpr int ValueRowStep = 405;
constexpr int ValueBoxLeft = 3360;
constexpr int ValueBoxWidth = 2520;
constexpr int BoxHeight = 330;
constexpr int PicHeight = 270;
constexpr int ButtonTop = 6540;
constexpr int ContentWidth = 9840;
constexpr int ContentHeight = 7200;

// Colour in Visual Basic byte order, with red in the lowest byte.
constexpr quint32 ErrColour = 0x000000FF;

QLabel* CaptionLabel(const QString& name, const QString& text, QWidget* parent, int left, int top, int width)
{
    // 15 twips down and 300 high centres the caption on a result box, which is 330 high.
    QLabel* label = MakeLabel(name, text, parent, left, top + 15, width, 300);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLineEdit* ResultBox(const QString& name, QWidget* parent, int left, int top, int width)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setCursor(Qt::ArrowCursor);
    plat::Place(box, left, top, width, BoxHeight);
    return box;
}

} // namespace

FrmResult::FrmResult() : WizardForm(ScreenName::FrmResult)
{
    setWindowTitle(QStringLiteral("Korvane Dravix software - selection result"));
    QWidget* f = Frm1;

    Frame3 = MakeFrame(QStringLiteral("Frame3"), QStringLiteral("Selection result"), f, FrameLeft, TypeFrameTop,
                       FrameWidth, TypeFrameHeight);
    // Starting captions only: ShowSelectionResult replaces them, and those of the value rows, with
    // the texts for the job's drive.
    const QString models[4] = {QStringLiteral("Inverter type :"), QStringLiteral("Braking unit type :"),
                               QStringLiteral("Braking resistor type :"), QStringLiteral("Nominal applied motor")};
    for (int i = 0; i < 4; ++i) {
        const int top = TypeRowTop + i * TypeRowStep;
        LblModel[i] = CaptionLabel(QStringLiteral("LblModel%1").arg(i), models[i], Frame3, 120, top, TypeBoxLeft - 240);
        TxtResult[i] = ResultBox(QStringLiteral("TxtResult%1").arg(i), Frame3, TypeBoxLeft, top, TypeBoxWidth);
        TxtResult[i]->setReadOnly(true);
    }
    LblErr = new QLabel(Frame3);
    LblErr->setObjectName(QStringLiteral("LblErr"));
    LblErr->setTextFormat(Qt::PlainText);
    QPalette red = LblErr->palette();
    // WindowText is the palette role a QLabel paints its text with.
    red.setColor(QPalette::WindowText, plat::VbColor(ErrColour));
    LblErr->setPalette(red);
    LblErr->move(plat::ToPixelsX(ErrLeft), plat::ToPixelsY(ErrTop));
    LblErr->adjustSize();

    Frame2 = MakeFrame(QStringLiteral("Frame2"), QStringLiteral("Result"), f, FrameLeft, ValueFrameTop, FrameWidth,
                       ValueFrameHeight);
    const QString values[6] = {QStringLiteral("Load inertia :"),  QStringLiteral("Load torque :"),
                               QStringLiteral("Regenerative electric power :"), QStringLiteral("JL/JM ration :"),
                               QStringLiteral("TL/TR ration :"), QStringLiteral("Trms/TR ration:")};
    for (int k = 0; k < 6; ++k) {
        const int top = ValueRowTop + k * ValueRowStep;
        lblCalc[k] = CaptionLabel(QStringLiteral("lblCalc%1").arg(k), values[k], Frame2, 120, top, ValueBoxLeft - 240);
        QLineEdit* box = ResultBox(QStringLiteral("TxtResult%1").arg(k + 4), Frame2, ValueBoxLeft, top, ValueBoxWidth);
        TxtResult[k + 4] = box;
        // Created after its box, so it stacks above it, and given the box's Base colour so that
        // the unit seems to be written in the box itself.
        Pic[k] = new plat::PictureBox(Frame2);
        Pic[k]->setObjectName(QStringLiteral("Pic%1").arg(k));
        Pic[k]->SetBackColor(box->palette().color(QPalette::Base));
        // A provisional width of 300. DrawUnitText later fits the width to the text but keeps the
        // vertical place and height set here.
        plat::Place(Pic[k], UnitRight() - 300, top + (BoxHeight - PicHeight) / 2, 300, PicHeight);
    }
    for (QLineEdit* box : TxtResult)
        box->installEventFilter(this);

    int left = FrameLeft;
    // Captures left by reference and moves it on after each button, so the order of the calls is
    // the order on screen: 240, then 240 + 1935 + 120 = 2295, then 3630 and so on.
    auto button = [&](const char* name, const char* caption, int width) {
        QPushButton* b = MakeButton(QString::fromLatin1(name), QString::fromLatin1(caption), f, left, ButtonTop, width);
        left += width + 120;
        return b;
    };
    CmdCalcDtail = button("CmdCalcDtail", "Calculation Details", 1935);
    CmdDtail = button("CmdDtail", "Details", 1215);
    CmdPrint = button("CmdPrint", "Print", 1215);
    CmdSave = button("CmdSave", "Save", 1215);
    CmdCancel = button("CmdCancel", "Back", 1215);
    CmdEnd = button("CmdEnd", "Exit", 1215);
    connect(CmdCalcDtail, &QPushButton::clicked, this, [this] { CmdCalcDtail_Click(); });
    connect(CmdDtail, &QPushButton::clicked, this, [this] { CmdDtail_Click(); });
    connect(CmdPrint, &QPushButton::clicked, this, [this] { CmdPrint_Click(); });
    connect(CmdSave, &QPushButton::clicked, this, [this] { CmdSave_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { CmdCancel_Click(); });
    UseExitButton(CmdEnd);

    SetContentSize(ContentWidth, ContentHeight);
    resize(plat::ToPixelsX(ContentWidth + 570), plat::ToPixelsY(ContentHeight + 1560));
}

FrmResult::~FrmResult() = default;

// In twips: 3360 + 2520 - 100 = 5780, which is 100 short of the box's own right end.
int FrmResult::UnitRight() const
{
    return static_cast<int>(std::nearbyint(ValueBoxLeft + ValueBoxWidth - 100.0));
}

// ---- Load ------------------------------------------------------------------------------

void FrmResult::OnLoad()
{
    JobState& job = Job();
    setWindowTitle(QStringLiteral("Korvane Dravix - Selection result - ") + job.JobTitle);
    // Has to come before ShowSelectionResult, which reads the job's result record.
    const CalcRunOutcome outcome = RunResultCalculation(Calc);
    // A run that did not recalculate gives no message, so a failure already stored in the job
    // shows neither the box nor the red lines again.
    const auto message = outcome.Recalculated ? SelErrMessageFor(outcome.DriveKind, outcome.SelErr,
                                                                 outcome.OverSpeedValues, outcome.Reason)
                                              : std::nullopt;
    if (message) {
        plat::MsgBox(message->BoxText, message->Icon, plat::MsgButtons::Ok, message->Title);
        LblErr->setText(plat::DisplayText(message->ScreenText));
        // The label was sized for an empty text in the constructor; without a new size the lines
        // would be cut off.
        LblErr->adjustSize();
    }
    ShowSelectionResult();
    LoadRecentMenu(this);
}

void FrmResult::OnActivate()
{
    // The values follow the unit system; nothing is recalculated for that.
    if (shownSi_ != Job().Input.SiUnits)
        ShowSelectionResult();
}

// ---- Display ---------------------------------------------------------------------------

void FrmResult::ShowSelectionResult()
{
    const JobState& job = Job();
    const bool inverter = job.Input.DriveKind == DriveInverter;
    shownSi_ = job.Input.SiUnits;
    // Kept as a member because DrawUnitCaptions takes the units from it afterwards.
    shown_ = MakeResultDisplay(job.Result, job.Input.DriveKind, shownSi_);
    const ResultDisplay& d = shown_;

    // The extra row of an inverter failure, with its unit.
    Pic[5]->Cls();
    lblCalc[5]->setText(d.ValueCaption[5]);
    TxtResult[9]->setText(d.ValueText[5]);
    lblCalc[5]->setVisible(d.Row5Visible);
    TxtResult[9]->setVisible(d.Row5Visible);
    // A failure can name a value without a unit, as the effective current does; its picture then
    // stays hidden.
    Pic[5]->setVisible(d.Row5Visible && !d.Unit[5].isEmpty());
    // The window is not on screen yet during the load, so isVisible would be false here.
    // isVisibleTo asks only whether the picture would show along with Frame2. The servo system's
    // row 5 is drawn by DrawUnitCaptions instead.
    if (inverter && Pic[5]->isVisibleTo(Frame2))
        DrawUnitText(Pic[5], d.Unit[5], UnitRight());

    for (int i = 0; i < 4; ++i) {
        LblModel[i]->setText(d.ModelCaption[i]);
        TxtResult[i]->setText(d.TypeText[i]);
    }
    TxtResult[3]->setVisible(d.MotorTypeVisible);
    for (int k = 0; k < 5; ++k) {
        lblCalc[k]->setText(d.ValueCaption[k]);
        TxtResult[k + 4]->setText(d.ValueText[k]);
    }
    DrawUnitCaptions();
}

void FrmResult::DrawUnitCaptions()
{
    // Row 5 of the inverter is left out because ShowSelectionResult has already drawn it, if the
    // failure calls for it.
    const int rows = Job().Input.DriveKind == DriveInverter ? 5 : 6;
    for (int k = 0; k < rows; ++k) {
        // Cleared first, or the unit of the other system would remain under the new one.
        Pic[k]->Cls();
        if (!shown_.Unit[k].isEmpty())
            DrawUnitText(Pic[k], shown_.Unit[k], UnitRight());
    }
}

void FrmResult::DrawUnitText(plat::PictureBox* box, const QString& text, int x)
{
    // The font must be set before TextWidth measures with it.
    box->SetFontName(QStringLiteral("Arial"));
    const QRect at = box->geometry();
    const int width = plat::ToPixelsX(box->TextWidth(text));
    box->resize(width, at.height());
    DrawFormulaText(text, std::nearbyint(box->FontSize()), *box, box->CurrentX, 50);
    // Moving left by the new width pins the right edge whatever the text. At 15 twips a pixel, x =
    // 5780 is pixel 385, so a unit 30 pixels wide starts at 355.
    box->move(plat::ToPixelsX(x) - width, at.y());
}

// ---- Buttons and boxes -----------------------------------------------------------------

void FrmResult::OpenPage(const QString& name)
{
    // The screen hides only once ShowScreen has returned a form; otherwise the user would be left
    // without a window.
    const plat::HourglassScope hourglass;
    if (ShowScreen(name))
        Hide();
}

void FrmResult::CmdCalcDtail_Click()
{
    OpenPage(ScreenName::FrmDtCalc);
}

void FrmResult::CmdDtail_Click()
{
    OpenPage(ScreenName::FrmDtResult);
}

void FrmResult::CmdPrint_Click()
{
    // Print and Save open the same page, so the flag that tells them apart is set before it opens.
    Job().FDataForPrint = true;
    OpenPage(ScreenName::FrmFData);
}

void FrmResult::CmdSave_Click()
{
    Job().FDataForPrint = false;
    OpenPage(ScreenName::FrmFData);
}

void FrmResult::CmdCancel_Click()
{
    JobState& job = Job();
    const JobInputRec& input = job.Input;
    plat::Form* previous = nullptr;
    {
        // The inner block ends the hourglass before the result is unloaded. Fans and pumps are
        // tested first, so they go back to FrmMotorSer whatever their MovePtrnKind.
        const plat::HourglassScope hourglass;
        if (input.MachineType == MachineFan || input.MachineType == MachinePump)
            previous = ShowScreen(ScreenName::FrmMotorSer);
        else if (input.MovePtrnKind != 0)
            previous = ShowScreen(ScreenName::FrmDrvPtrn);
        else
            previous = ShowScreen(ScreenName::FrmMovePtrn);
    }
    // Without a screen to return to, the result stays up.
    if (!previous)
        return;
    UnloadWithoutQuestion(this);
}

bool FrmResult::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        for (QLineEdit* box : TxtResult) {
            if (watched != box)
                continue;
            // No result box keeps the focus or a caret.
            CmdDtail->setFocus();
            // Qt takes the focus from a widget that is disabled, so this makes sure the box lets
            // go of it. Enabling it at once keeps the text from staying grey.
            box->setEnabled(false);
            box->setEnabled(true);
            // The event is not swallowed: the box still gets its normal handling.
            return false;
        }
    }
    return WizardForm::eventFilter(watched, event);
}
