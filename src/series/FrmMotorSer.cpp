/*
 * Builds the motor series wizard screen and passes what the user does on it to Logic. OnLoad sets
 * the layout for the drive kind in the job state, lets Logic load its boxes and then shows them.
 * After that, the handlers for the boxes, options and arrows give the new index or number to Logic
 * and call ShowState, which copies the result back into the controls. The two typed inputs go the
 * other way: they are checked against the range shared through CurrentInputRange and collected
 * into Logic when OK or Back stores the choices.
 */
#include "series/FrmMotorSer.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/InputAcceptance.h"
#include "common/NumberText.h"
#include "frame/NumericBox.h"
#include "common/TextProcs.h"
#include "job/CapacitySource.h"
#include "job/JobState.h"
#include "job/RecentFiles.h"
#include "platform/OptionButton.h"
#include "platform/NamedControls.h"
#include "platform/Controls.h"
#include "platform/MsgBox.h"
#include "platform/Pointer.h"
#include "platform/Twips.h"
#include "platform/Validation.h"
#include "series/FrmInvSer.h"
#include "job/SeriesVars.h"
#include "frame/ScreenRegistry.h"
#include "sizing/CatalogMotor.h"
#include "frame/ScreenNames.h"
#include "frame/InputBoxes.h"

namespace {

using plat::MakeButton;
using plat::MakeLabel;
using plat::MakeFrame;

const QString AutomaticText = QStringLiteral("Automatic");
const QString OthersText = QStringLiteral("Others");
constexpr quint32 RequiredColour = 0x0080FFFF;
constexpr quint32 WindowColour = 0x80000005;

// Inverter layout; the servo system widens the series box and moves the capacity frame.
constexpr int SeriesFrameLeft = 510;
constexpr int SeriesFrameWidth = 3855;
constexpr int SeriesBoxWidth = 3495;
// Positions and sizes are in twips. The servo series frame ends at 510 + 6115 = 6625, past the
// capacity frame's normal left edge of 6450, so that frame moves to 7000; there it ends at 9895,
// still inside the content width of 10215.
constexpr int ServoSeriesFrameWidth = 6115;
constexpr int ServoSeriesBoxWidth = 5750;
constexpr int CapFrameLeft = 6450;
constexpr int ServoCapFrameLeft = 7000;
constexpr int FrameTop = 720;
constexpr int FrameHeight = 855;
constexpr int CapFrameWidth = 2895;

QComboBox* MakeCombo(const QString& name, QWidget* parent, int l, int t, int w)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(false);
    plat::Place(box, l, t, w, 330);
    return box;
}

// Shows a box's entries and choice; the entries are put in anew only when they changed, with
// the box's signals held, so no handler runs and nothing flickers.
void ShowBox(QComboBox* box, const ListBoxModel& m)
{
    const QSignalBlocker block(box);
    QStringList shown;
    for (int i = 0; i < box->count(); ++i)
        shown << box->itemText(i);
    if (shown != m.Items) {
        box->clear();
        for (int i = 0; i < m.Count(); ++i)
            box->addItem(m.Items[i], m.Data[i]);
    }
    // Set after the filling, because adding the first entry to an empty combo box makes that entry
    // current; an index of -1 leaves nothing chosen.
    box->setCurrentIndex(m.Index);
    box->setEnabled(m.Enabled);
}

} // namespace

FrmMotorSer::FrmMotorSer() : WizardForm(QString(ScreenName::FrmMotorSer))
{
    QWidget* f = Frm1;
    Label1 = MakeLabel(QStringLiteral("Label1"), QStringLiteral("Motor series"), f, 510, 120, 4500, 420);
    QFont heading = Label1->font();
    heading.setPointSize(14);
    heading.setBold(true);
    Label1->setFont(heading);

    FrmMtrSer = MakeFrame(QStringLiteral("FrmMtrSer"), QStringLiteral("Motor series"), f, SeriesFrameLeft, FrameTop,
                          SeriesFrameWidth, FrameHeight);
    CmbMotorSer = MakeCombo(QStringLiteral("CmbMotorSer"), FrmMtrSer, 180, 330, SeriesBoxWidth);
    CmbMotorSerDummy = MakeCombo(QStringLiteral("CmbMotorSerDummy"), FrmMtrSer, 180, 330, SeriesBoxWidth);
    CmbMotorSerDummy->hide();

    FrmPole = MakeFrame(QStringLiteral("FrmPole"), QStringLiteral("Number of poles"), f, 4560, FrameTop, 1695,
                        FrameHeight);
    TxtPole = new QLineEdit(FrmPole);
    TxtPole->setObjectName(QStringLiteral("TxtPole"));
    TxtPole->setReadOnly(true);
    TxtPole->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    plat::Place(TxtPole, 240, 330, 615, 330);
    // eventFilter passes the focus on to UpDown1, which does not exist yet at this point; its test
    // of built_ covers the gap.
    TxtPole->installEventFilter(this);
    UpDown1 = new plat::UpDown(FrmPole);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    plat::Place(UpDown1, 855, 330, 255, 330);
    UpDown1->SetRange(2, 8);
    UpDown1->SetIncrement(2);
    UpDown1->SetBuddy(TxtPole);
    UpDown1->SetValue(4);
    UpDown1->setFocusPolicy(Qt::StrongFocus);
    // Attached after the starting value is set, so that the 4 cannot run TxtPole_Change, whose
    // ShowState would use controls that are not made yet.
    UpDown1->SetChangeHandler([this] { TxtPole_Change(); });
    LblPole = MakeLabel(QStringLiteral("LblPole"), QStringLiteral("P"), FrmPole, 1200, 375, 300, 255);

    FrmCap = MakeFrame(QStringLiteral("FrmCap"), QStringLiteral("Capacity of motor"), f, CapFrameLeft, FrameTop,
                       CapFrameWidth, FrameHeight);
    CmbCap = MakeCombo(QStringLiteral("CmbCap"), FrmCap, 180, 330, 2535);
    CmbCapDummy = MakeCombo(QStringLiteral("CmbCapDummy"), FrmCap, 180, 330, 2535);
    CmbCapDummy->hide();

    FrmPow = MakeFrame(QStringLiteral("FrmPow"), QStringLiteral("Power supply specification"), f, 510, 1800, 5745,
                       735);
    const QString supplies[2] = {QStringLiteral("3-phase 200V"), QStringLiteral("3-phase 400V")};
    for (int i = 0; i < 2; ++i) {
        OptSouPow[i] = new plat::OptionButton(supplies[i], FrmPow);
        OptSouPow[i]->setObjectName(QStringLiteral("OptSouPow%1").arg(i));
        plat::Place(OptSouPow[i], 300 + i * 2460, 330, 2100, 285);
        // The clicked signal comes from the user's press and not from setChecked, so ShowState can
        // mark an option without starting this handler.
        connect(OptSouPow[i], &QRadioButton::clicked, this, [this, i] {
            if (i != Logic.SupplyIndex) // a click on the chosen option changes nothing
                OptSouPow_Click(i);
        });
    }

    FraOther = MakeFrame(QStringLiteral("FraOther"), OthersText, f, 510, 2760, 6975, 1695);
    const QString trai[3] = {QStringLiteral("Moment of inertia :"), QStringLiteral("Rated torque :"),
                             QStringLiteral("Capacity of motor :")};
    for (int i = 0; i < 3; ++i) {
        LblTrai[i] = MakeLabel(QStringLiteral("LblTrai%1").arg(i), trai[i], FraOther, 180, 375 + i * 420, 2400, 285);
        LblTrai[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int i = 0; i < 2; ++i) {
        TxtTrai[i] = new QLineEdit(QStringLiteral("0"), FraOther);
        TxtTrai[i]->setObjectName(QStringLiteral("TxtTrai%1").arg(i));
        TxtTrai[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        TxtTrai[i]->setMaxLength(7);
        plat::Place(TxtTrai[i], 2700, 330 + i * 420, 1335, 330);
        // The starting 0 does not count as an entry, so the box begins in the colour for a
        // required input.
        SetBoxColour(TxtTrai[i], false);
        trai_[i] = new NumericBox(TxtTrai[i]);
        trai_[i]->SetOnFocusIn([this, i] { TxtTrai_GotFocus(i); });
        trai_[i]->SetCheck([this, i] { return ValidateOtherInput(i); });
        // Leaving the box with a valid value hides the hint; Enter runs the same check and keeps
        // it shown, and a move to a control that does not validate (Exit) leaves it as it is.
        plat::SetValidateHandler(TxtTrai[i], [this, i] {
            const bool ok = trai_[i]->RunCheck();
            if (ok)
                FrmInput1->hide();
            return ok;
        });
        LblUnit[i] = MakeLabel(QStringLiteral("LblUnit%1").arg(i), QString(), FraOther, 4140, 375 + i * 420, 1200, 285);
    }
    // Third row of the frame: 330 + 2 * 420 = 1170, level with the third label.
    CmbOtherCap = MakeCombo(QStringLiteral("CmbOtherCap"), FraOther, 2700, 1170, 1335);
    FraOther->hide();

    FrmInput1 = MakeFrame(QStringLiteral("FrmInput1"), QString(), f, 510, 4560, 6975, 495);
    LblInputMsg = MakeLabel(QStringLiteral("LblInputMsg"), QString(), FrmInput1, 120, 120, 6735, 285);
    FrmInput1->hide();

    CmdOk = MakeButton(QStringLiteral("CmdOk"), QStringLiteral("OK"), f, 5970, 5400);
    CmdOk->setEnabled(false);
    CmdCancel = MakeButton(QStringLiteral("CmdCancel"), QStringLiteral("Back"), f, 7305, 5400);
    CmdEnd = MakeButton(QStringLiteral("CmdEnd"), QStringLiteral("Exit"), f, 8640, 5400);
    connect(CmdOk, &QPushButton::clicked, this, [this] { CmdOk_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { CmdCancel_Click(); });
    UseExitButton(CmdEnd);

    // The activated signal is sent when the user chooses an entry, even the same one again, and
    // not when setCurrentIndex changes the box.
    connect(CmbMotorSer, &QComboBox::activated, this, [this] { CmbMotorSer_Click(); });
    connect(CmbCap, &QComboBox::activated, this, [this] { CmbCap_Click(); });
    connect(CmbOtherCap, &QComboBox::activated, this, [this] { CmbOtherCap_Click(); });

    SetContentSize(10215, 6060);
    resize(plat::ToPixelsX(10785), plat::ToPixelsY(7620));
    // Must stay last: from here on eventFilter may use the controls.
    built_ = true;
}

FrmMotorSer::~FrmMotorSer() = default;

bool FrmMotorSer::Servo() const
{
    return Job().Input.DriveKind == DriveServo;
}

int FrmMotorSer::ShownPoles() const
{
    return UpDown1->Value();
}

bool FrmMotorSer::eventFilter(QObject* watched, QEvent* event)
{
    if (built_ && watched == TxtPole && event->type() == QEvent::FocusIn) {
        // The count changes only through the arrows.
        UpDown1->setFocus();
        return false;
    }
    return WizardForm::eventFilter(watched, event);
}

// ---- Set-up and showing the state --------------------------------------------------------

void FrmMotorSer::OnLoad()
{
    LayOut();
    setWindowTitle(QStringLiteral("Korvane Dravix - Motor series - ") + Job().JobTitle);
    ShowUnitCaptions();
    {
        // The inner block ends the hourglass as soon as the loading is done. ShowState has to
        // follow it, as it only copies what Logic holds.
        const plat::HourglassScope hourglass;
        Logic.Load(DriveCapacityEntries());
    }
    // Only this call puts the texts into their boxes. Later calls leave them alone, since a value
    // still being typed is not in Logic yet and would be replaced by the older one.
    ShowState(true);
    LoadRecentMenu(this);
}

void FrmMotorSer::LayOut()
{
    // The constructor has already placed everything for the inverter. The servo layout hides the
    // poles, the supply and the own-motor inputs, and ShowState must not bring them back.
    if (!Servo())
        return;
    plat::Place(FrmMtrSer, SeriesFrameLeft, FrameTop, ServoSeriesFrameWidth, FrameHeight);
    plat::Place(FrmCap, ServoCapFrameLeft, FrameTop, CapFrameWidth, FrameHeight);
    plat::Place(CmbMotorSer, 180, 330, ServoSeriesBoxWidth, 330);
    plat::Place(CmbMotorSerDummy, 180, 330, ServoSeriesBoxWidth, 330);
    FrmPole->hide();
    FrmPow->hide();
    FraOther->hide();
}

void FrmMotorSer::ShowState(bool texts)
{
    const MotorSeriesLogic& m = Logic;
    ShowBox(CmbMotorSer, m.CmbMotorSer);
    ShowBox(CmbCap, m.CmbCap);
    ShowBox(CmbOtherCap, m.CmbOtherCap);
    CmdOk->setEnabled(m.OkEnabled);
    // The controls below are hidden for the servo system; going on would let setVisible show
    // FraOther again whenever OthersShown is set.
    if (Servo())
        return;
    // The disabled copy box lies over the capacity box while "Others" is chosen.
    CmbCapDummy->clear();
    CmbCapDummy->addItem(m.CapCopyText);
    CmbCapDummy->setEnabled(!m.CapCopyShown);
    CmbCapDummy->setVisible(m.CapCopyShown);
    if (m.CapCopyShown)
        CmbCapDummy->raise();
    UpDown1->SetValue(m.Poles);
    for (int i = 0; i < 2; ++i) {
        OptSouPow[i]->setEnabled(m.SupplyEnabled[i]);
        if (i == m.SupplyIndex)
            OptSouPow[i]->setChecked(true);
    }
    FraOther->setVisible(m.OthersShown);
    // The hint has a frame of its own, so hiding FraOther does not hide it.
    if (!m.OthersShown)
        FrmInput1->hide();
    for (int i = 0; i < 2; ++i) {
        if (texts)
            TxtTrai[i]->setText(m.OtherText[i]);
        // One bit stands for each input: a mask of 2 gives 0 for the first box, which gets the
        // required colour, and 1 for the second, which is shown as entered.
        SetBoxColour(TxtTrai[i], (m.OtherEnteredMask >> i) & 1);
    }
}

void FrmMotorSer::ShowUnitCaptions()
{
    // TxtTrai_GotFocus chooses its limits by the same setting, so captions and limits must be
    // changed together. The torque keeps its caption in both systems and changes only its unit.
    if (Job().Input.SiUnits) {
        LblTrai[0]->setText(QStringLiteral("Moment of inertia :"));
        LblUnit[0]->setText(QStringLiteral("kg·m²"));
        LblUnit[1]->setText(QStringLiteral("N·m"));
    } else {
        LblTrai[0]->setText(QStringLiteral("Motor inertia :"));
        LblUnit[0]->setText(QStringLiteral("kgf·m²"));
        LblUnit[1]->setText(QStringLiteral("kgf·m"));
    }
}

// ---- Handlers --------------------------------------------------------------------------

void FrmMotorSer::CmbMotorSer_Click()
{
    const plat::HourglassScope hourglass;
    Logic.CmbMotorSer_Click(CmbMotorSer->currentIndex());
    ShowState();
}

void FrmMotorSer::CmbCap_Click()
{
    const plat::HourglassScope hourglass;
    Logic.CmbCap_Click(CmbCap->currentIndex());
    ShowState();
}

void FrmMotorSer::OptSouPow_Click(int index)
{
    const plat::HourglassScope hourglass;
    Logic.OptSouPow_Click(index);
    ShowState();
}

void FrmMotorSer::TxtPole_Change()
{
    const plat::HourglassScope hourglass;
    Logic.TxtPole_Change(UpDown1->Value());
    ShowState();
}

void FrmMotorSer::CmbOtherCap_Click()
{
    Logic.CmbOtherCap_Click(CmbOtherCap->currentIndex());
    ShowState();
}

void FrmMotorSer::TxtTrai_GotFocus(int index)
{
    const bool si = Job().Input.SiUnits;
    // This is a reference to one range that the input boxes share, so it is filled anew when a box
    // gets the focus or is checked while another box's range is set.
    InputRange& range = CurrentInputRange();
    QString what;
    if (index == 0) {
        // The decimals in the format match the lower limit: five places for 0.00001 in SI units,
        // four for 0.0001 otherwise.
        range.InputMin = si ? 0.00001f : 0.0001f;
        range.InputMax = si ? 99.99999f : 99.9999f;
        range.InputFormat = si ? QStringLiteral("0.#####") : QStringLiteral("0.####");
        what = si ? QStringLiteral("Input range of moment of inertia") : QStringLiteral("Input range of motor inertia");
    } else {
        range.InputMin = 0.01f;
        range.InputMax = 9999.99f;
        range.InputFormat = QStringLiteral("0.##");
        what = QStringLiteral("Input range of rated torque");
    }
    range.AllowMinus = range.InputMin < 0;
    range.AllowPoint = true;
    // Marks the box the range belongs to; ValidateOtherInput compares it with its own index before
    // using the limits.
    range.InputIndex = static_cast<int16_t>(index);
    LblInputMsg->setText(what + QStringLiteral(" : ") + NumText(range.InputMin) + QStringLiteral(" - ") +
                         NumText(range.InputMax));
    FrmInput1->show();
}

bool FrmMotorSer::ValidateOtherInput(int index)
{
    // The range is the box's own, also when the check runs while another box set it last.
    if (CurrentInputRange().InputIndex != index || !TxtTrai[index]->hasFocus())
        TxtTrai_GotFocus(index);
    // A refused text is selected for retyping. Logic is not told of it, so the value it accepted
    // last and the box's colour remain.
    if (!ValidateInputRange(TxtTrai[index])) {
        SelectAllText(TxtTrai[index]);
        return false;
    }
    SetBoxColour(TxtTrai[index], true);
    Logic.OtherInputAccepted(index, TxtTrai[index]->text());
    return true;
}

void FrmMotorSer::SetBoxColour(QLineEdit* box, bool entered)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Base, plat::VbColor(entered ? WindowColour : RequiredColour));
    box->setPalette(p);
}

// ---- OK and Back -----------------------------------------------------------------------

void FrmMotorSer::CmdOk_Click()
{
    // An incomplete own-motor entry ends here, before anything is stored or another screen is
    // loaded.
    if (!Logic.OthersComplete()) {
        plat::MsgBox(QStringLiteral("\rPlease input a necessary item"), plat::MsgIcon::Information, plat::MsgButtons::Ok,
                     QStringLiteral("Input error"));
        return;
    }
    const plat::HourglassScope hourglass;
    // The boxes hold the latest typed texts, so they are copied before StoreChoices runs. The next
    // screen is loaded only after that, when the choices are already stored.
    for (int i = 0; i < 2; ++i)
        Logic.OtherText[i] = TxtTrai[i]->text();
    Logic.StoreChoices();
    const int16_t machine = Job().Input.MachineType;
    const QString cur = CurFormName();
    // The current form name decides alone when there is one, and the machine type only when the
    // name is empty: with FrmInvMotor3 as the name, the result screen follows whatever the machine
    // type is.
    const bool fanOrPump = cur.isEmpty() ? (machine == MachineFan || machine == MachinePump)
                                         : (cur == ScreenName::FrmInvMotor3 || cur == ScreenName::FrmInvMotor4);
    plat::Form* next = nullptr;
    if (fanOrPump) {
        next = LoadScreen(QString(ScreenName::FrmResult));
    } else {
        next = LoadScreen(QString(ScreenName::FrmMovePtrn));
        // The second pattern screen is tried only when loading the first gave no screen.
        if (!next)
            next = LoadScreen(QString(ScreenName::FrmDrvPtrn));
    }
    if (next) {
        ApplyWindowState(next);
        next->Show();
        Hide();
    }
    // With no next screen to show, this one stays.
    Job().InputDoneFlags |= DoneMotorSeries;
}

void FrmMotorSer::CmdCancel_Click()
{
    plat::Form* drive = LoadScreen(QString(ScreenName::FrmInvSer));
    ApplyWindowState(drive);
    {
        const plat::HourglassScope hourglass;
        // Back stores the inputs as they stand, without the completeness test that OK makes, so a
        // half-filled own motor does not hold the user here.
        for (int i = 0; i < 2; ++i)
            Logic.OtherText[i] = TxtTrai[i]->text();
        Logic.StoreChoices();
    }
    if (drive)
        drive->Show();
    JobState& job = Job();
    job.InputDoneFlags |= DoneMotorSeries;
    UnloadWithoutQuestion(this);
}
