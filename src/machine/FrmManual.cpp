/*
 * Builds and runs the machine screen on which the load inertia, the load torque and four speeds
 * are typed in directly. One index k from 0 to 8 ties together an item's caption, box and unit
 * label, and its bit 1 << k in the job's EnteredMask and RequiredMask. The constructor lays the
 * items out and OnLoad prepares them for the current job. The torque option moves bits between
 * RequiredMask and ParkedRequiredMask, so that only the chosen torque input is required. OK copies
 * the figures into Job() once the required items are entered.
 */
#include "machine/FrmManual.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

#include "common/NumberText.h"
#include "job/JobState.h"
#include "job/RecentFiles.h"
#include "platform/NamedControls.h"
#include "platform/OptionButton.h"
#include "platform/Twips.h"
#include "platform/Validation.h"
#include "frame/ScreenFrame.h"
#include "frame/ScreenNames.h"

namespace {

using plat::MakeButton;

// The columns of an item row, in twips from the left of the row's container.
constexpr int CaptionLeft = 240;
constexpr int CaptionWidth = 3000;
constexpr int BoxLeft = 3360;
constexpr int BoxWidth = 1455;
constexpr int BoxHeight = 345;
constexpr int UnitLeft = 4920;
constexpr int UnitWidth = 2880;

// Bit k stands for item k: 4 + 8 + 16 = 0x1C. The two masks must not overlap, since each option
// parks the other's bits.
constexpr int32_t VerticalBits = 0x1C; // items 2 to 4
constexpr int32_t HorizontalBit = 0x2; // item 1

QLabel* MakeLabel(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

void MakeRed(QLabel* label)
{
    QPalette pal = label->palette();
    // This colour format keeps red in the lowest byte, so 0x000000FF is pure red.
    pal.setColor(QPalette::WindowText, plat::VbColor(0x000000FF));
    label->setPalette(pal);
}

// The value of a box's text as a Double, 0 when it is no number.
double BoxDouble(const QLineEdit* box)
{
    // The return value decides the result, so whatever a failed parse leaves in v is not used.
    double v = 0;
    return ParseNumber(box->text(), &v) ? v : 0.0;
}

} // namespace

FrmManual::FrmManual() : MachineScreen(QString(ScreenName::FrmManual))
{
    QWidget* f = Frm1;

    Lbltrair = MakeLabel(QStringLiteral("Lbltrair"), QString(), f);
    QFont title = Lbltrair->font();
    title.setPointSize(14);
    title.setBold(true);
    Lbltrair->setFont(title);
    plat::Place(Lbltrair, 360, 240, 8880, 420);

    QFont bold = font();
    bold.setBold(true);

    // Item k in its container at the row's top.
    auto makeItem = [this](int k, QWidget* parent, int top) {
        LblTrai[k] = MakeLabel(QStringLiteral("LblTrai%1").arg(k), QString(), parent);
        // The label is 255 twips high and the box 345, so an offset of (345 - 255) / 2 = 45
        // centres the caption on its box.
        plat::Place(LblTrai[k], CaptionLeft, top + 45, CaptionWidth, 255);
        // No typing limit: the load inertia's range reaches 1E+07.
        TxtTrai[k] = NewItemBox(parent, 0, QStringLiteral("TxtTrai%1").arg(k));
        plat::Place(TxtTrai[k], BoxLeft, top, BoxWidth, BoxHeight);
        LblUnit[k] = MakeLabel(QStringLiteral("LblUnit%1").arg(k), QString(), parent);
        plat::Place(LblUnit[k], UnitLeft, top + 45, UnitWidth, 255);
    };

    // The load inertia, at the top.
    auto* inertia = new QWidget(f);
    inertia->setObjectName(QStringLiteral("FraInertia"));
    plat::Place(inertia, 360, 780, 8880, 405);
    makeItem(0, inertia, 45);

    // The load torque: "Horizontal" with its one box, or the frame of "Vertical / Inclination".
    LblT = MakeLabel(QStringLiteral("LblT"), QStringLiteral("Load torque"), f);
    LblT->setFont(bold);
    plat::Place(LblT, 360, 1320, 3000, 255);
    auto* horizontal = new QWidget(f);
    horizontal->setObjectName(QStringLiteral("FraHorizontal"));
    plat::Place(horizontal, 360, 1620, 8880, 405);
    makeItem(1, horizontal, 45);
    // The option button takes this caption's place. The label itself must still exist, because
    // SelectHorizontal and SelectVertical enable and disable it by index.
    LblTrai[1]->setVisible(false);
    OptTrai[1] = new plat::OptionButton(QStringLiteral("Horizontal"), horizontal);
    OptTrai[1]->setObjectName(QStringLiteral("OptTrai1"));
    plat::Place(OptTrai[1], CaptionLeft, 75, CaptionWidth, 255);

    FraVertical = new QFrame(f);
    FraVertical->setObjectName(QStringLiteral("FraVertical"));
    FraVertical->setFrameShape(QFrame::Box);
    plat::Place(FraVertical, 360, 2100, 8880, 1590);
    OptTrai[2] = new plat::OptionButton(QStringLiteral("Vertical / Inclination"), FraVertical);
    OptTrai[2]->setObjectName(QStringLiteral("OptTrai2"));
    plat::Place(OptTrai[2], CaptionLeft, 105, 3000, 255);
    // Rows are 360 twips apart, 15 more than a box is high. The last, k = 4, starts at 420 + 2 x
    // 360 = 1140 and ends at 1485, inside the frame's 1590.
    for (int k = 2; k <= 4; ++k)
        makeItem(k, FraVertical, 420 + (k - 2) * 360);

    // The two options have different parent widgets, and Qt makes radio buttons exclusive by
    // themselves only among siblings. The group makes choosing one clear the other.
    torqueGroup_ = new QButtonGroup(this);
    torqueGroup_->addButton(OptTrai[1], 1);
    torqueGroup_->addButton(OptTrai[2], 2);
    // The option logic runs when the user chooses the other input; a choice made by code
    // runs it through SelectOptTrai.
    for (int n = 1; n <= 2; ++n)
        connect(OptTrai[n], &QAbstractButton::toggled, this, [this, n](bool on) {
            // A change of option toggles both buttons; only the one switched on may act. The flag
            // keeps a choice made by code from running the logic a second time.
            if (on && !codeSetsOption_)
                OnOptTraiSelected(n);
        });

    // The four motor speeds.
    LblS = MakeLabel(QStringLiteral("LblS"), QStringLiteral("Revolving speed"), f);
    LblS->setFont(bold);
    plat::Place(LblS, 360, 3810, 3000, 255);
    FraSpeed = new QFrame(f);
    FraSpeed->setObjectName(QStringLiteral("FraSpeed"));
    FraSpeed->setFrameShape(QFrame::Box);
    plat::Place(FraSpeed, 360, 4110, 8880, 1650);
    for (int k = 5; k <= 8; ++k)
        makeItem(k, FraSpeed, 165 + (k - 5) * 360);

    // Must follow the last makeItem call, since the boxes 0 to 8 have to exist by now.
    for (int k = 0; k <= 8; ++k)
        WireItemBox(k);

    FrmInput1 = new QGroupBox(f);
    FrmInput1->setObjectName(QStringLiteral("FrmInput1"));
    plat::Place(FrmInput1, 360, 5880, 5160, 555);
    LblInputMsg = MakeLabel(QStringLiteral("LblInputMsg"), QString(), FrmInput1);
    plat::Place(LblInputMsg, 120, 180, 4920, 255);
    FrmInput1->hide();

    LblAttention1 = MakeLabel(QStringLiteral("LblAttention1"), QStringLiteral("Attention"), f);
    LblAttention1->setFont(bold);
    MakeRed(LblAttention1);
    plat::Place(LblAttention1, 360, 6555, 1500, 255);
    LblAttention2 = MakeLabel(
        QStringLiteral("LblAttention2"),
        QStringLiteral("If all yellow items are not input, it does not advance it to the following screen. "), f);
    MakeRed(LblAttention2);
    plat::Place(LblAttention2, 360, 6840, 8880, 255);

    CmdOk = MakeButton(QStringLiteral("CmdOk"), QStringLiteral("OK"), f, 5640, 5910);
    CmdCancel = MakeButton(QStringLiteral("CmdCancel"), QStringLiteral("Back"), f, 6960, 5910);
    CmdEnd = MakeButton(QStringLiteral("CmdEnd"), QStringLiteral("Exit"), f, 8280, 5910);
    connect(CmdOk, &QPushButton::clicked, this, [this] { CmdOk_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { CmdCancel_Click(); });
    UseExitButton(CmdEnd);

    // Tab order: the items from top to bottom, the options before their boxes, then the buttons.
    QWidget* order[] = {TxtTrai[0], OptTrai[1], TxtTrai[1], OptTrai[2], TxtTrai[2], TxtTrai[3],
                        TxtTrai[4], TxtTrai[5], TxtTrai[6], TxtTrai[7], TxtTrai[8],
                        CmdOk,      CmdCancel,  CmdEnd};
    // Each call links one neighbouring pair, so the array's order becomes the whole tab chain.
    for (size_t n = 1; n < std::size(order); ++n)
        setTabOrder(order[n - 1], order[n]);

    // The frame is centred 360 twips below the middle of the window: room for that, the
    // menu bar and a title bar around it.
    SetContentSize(9600, 7200);
    // The height leaves 9120 - 7200 = 1920 twips spare. Sitting 360 below the middle uses up 2 x
    // 360 = 720 of them, and 1200 remain for the bars.
    resize(plat::ToPixelsX(10080), plat::ToPixelsY(9120));
}

FrmManual::~FrmManual() = default;

void FrmManual::OnLoad()
{
    JobState& job = Job();
    // This is the job's machine screen: the shared procedures reach it as CurForm.
    job.CurForm = this;
    CurFormName() = objectName();
    setWindowTitle(QStringLiteral("Korvane Dravix - Machine construction of manual calculation - ") + job.JobTitle);
    // Cleared before the items are loaded: bits left from an earlier load would be merged into the
    // new RequiredMask at the next option change.
    ParkedRequiredMask = 0;
    ShowMachineTitle();
    LoadInputItems(job.Input.ItemCount, job.Input.MaterialCount);
    if (job.Input.DriveKind == DriveInverter)
        LblS->setText(QStringLiteral("Speed"));
    job.GearItemIndex = NoGearItem;
    // The flags are 0 after ClearJobSteps, so a new job skips the restore.
    if (job.InputDoneFlags != 0)
        RestoreMachineInput();
    LoadRecentMenu(this);
}

void FrmManual::OnOptTraiSelected(int i)
{
    if (i == 1)
        SelectHorizontal();
    else if (i == 2)
        SelectVertical();
}

// Makes item 1 the required torque input. Captions and units of items 2 to 4 are disabled and
// their boxes lose the required colour, but what was typed in them stays.
void FrmManual::SelectHorizontal()
{
    JobState& job = Job();
    LblTrai[1]->setEnabled(true);
    LblUnit[1]->setEnabled(true);
    for (int k = 2; k <= 4; ++k) {
        SetBackColor(TxtTrai[k], WindowBackColor);
        LblTrai[k]->setEnabled(false);
        LblUnit[k]->setEnabled(false);
    }
    // Puts back what the other option parked, then parks the vertical bits. From RequiredMask
    // 0x1FF with nothing parked, 0x1C is parked and 0x1E3 stays required.
    job.RequiredMask |= ParkedRequiredMask;
    ParkedRequiredMask = job.RequiredMask & VerticalBits;
    // The parked bits were just taken from this mask, so the exclusive-or can only clear them.
    job.RequiredMask ^= ParkedRequiredMask;
    // Needs the mask as restored above: the box is left alone only when its item is both required
    // and entered.
    if (!(job.EnteredMask & job.RequiredMask & HorizontalBit))
        SetBackColor(TxtTrai[1], RequiredColor);
    job.CurOption = 1;
}

// The mirror of SelectHorizontal. Coming from RequiredMask 0x1E3 with 0x1C parked, the merge gives
// 0x1FF, then 0x2 is parked and 0x1FD remains.
void FrmManual::SelectVertical()
{
    JobState& job = Job();
    SetBackColor(TxtTrai[1], WindowBackColor);
    LblTrai[1]->setEnabled(false);
    LblUnit[1]->setEnabled(false);
    job.RequiredMask |= ParkedRequiredMask;
    ParkedRequiredMask = job.RequiredMask & HorizontalBit;
    job.RequiredMask ^= ParkedRequiredMask;
    for (int k = 2; k <= 4; ++k) {
        if (!(job.EnteredMask & job.RequiredMask & (1 << k)))
            SetBackColor(TxtTrai[k], RequiredColor);
        LblTrai[k]->setEnabled(true);
        LblUnit[k]->setEnabled(true);
    }
    job.CurOption = 2;
}

// The masks decide whether the figures are complete: with 0x1E3 required and 0x1E1 entered, item 1
// is lacking and nothing is copied. Entered bits outside RequiredMask do not matter, so the torque
// option not chosen cannot block OK.
void FrmManual::CmdOk_Click()
{
    JobState& job = Job();
    // The figures are copied only when the screen may go on: a refused OK stores nothing.
    if ((job.RequiredMask & job.EnteredMask) == job.RequiredMask) {
        JobResultRec& res = job.Result;
        // Scaled as a Double and rounded to Single once, at the end: 25000 in the box is stored as
        // 2.5.
        res.ResultValue[0] = static_cast<float>(BoxDouble(TxtTrai[0]) * 1e-4);
        if (OptTrai[1]->isChecked()) {
            res.ResultValue[1] = BoxValue(TxtTrai[1]);
        } else {
            res.LiftTorque = BoxValue(TxtTrai[2]);
            res.LowerTorque = BoxValue(TxtTrai[3]);
            res.HoldTorque = BoxValue(TxtTrai[4]);
            // The three torques keep their signs in their own fields, while this one takes the
            // largest magnitude: 12, -30 and 8 give 30.
            res.ResultValue[1] = std::max({std::fabs(res.LiftTorque), std::fabs(res.LowerTorque),
                                           std::fabs(res.HoldTorque)});
        }
        std::array<float, 16>& cells = job.Input.DrvPtrnVal;
        // Boxes 5 to 8 go to cells 6, 7, 14 and 15, so the box number cannot serve as the cell
        // index.
        cells[6] = BoxValue(TxtTrai[5]);
        cells[7] = BoxValue(TxtTrai[6]);
        cells[14] = BoxValue(TxtTrai[7]);
        cells[15] = BoxValue(TxtTrai[8]);
    }
    // Runs after a refused copy too, so it must not be taken as a sign that the results are new.
    ProceedFromMachineScreen(NoGearItem);
}

void FrmManual::CmdCancel_Click()
{
    // The boxes are not read here, so figures typed since the last accepted OK are not copied by
    // this step.
    ReturnFromMachineScreen(NoGearItem);
}
