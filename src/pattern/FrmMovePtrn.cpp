/*
 * Lays the screen out in twips once, in the constructor; OnLoad then fits it to the job: the
 * directions the machine allows, the starting speed and, last, the stored choice. Focus and clicks
 * keep the pattern options, the directions and the two boxes in agreement. The checked buttons and
 * the box texts are the choice itself, while speed_ adds the unit and the number kept for the
 * other unit. Choice() gathers these into one value, which OK and Back store in the job before
 * this screen is left.
 */
#include "pattern/FrmMovePtrn.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include "common/NumberText.h"
#include "frame/InputBoxes.h"
#include "frame/NumericBox.h"
#include "frame/ScreenNames.h"
#include "frame/ScreenRegistry.h"
#include "job/JobState.h"
#include "job/RecentFiles.h"
#include "pattern/PatternPictures.h"
#include "pattern/PatternWidgets.h"
#include "pattern/WrapOption.h"
#include "platform/NamedControls.h"
#include "platform/Pointer.h"
#include "platform/Twips.h"
#include "platform/Validation.h"

using patternui::MakeCell;
using patternui::MakeText;
using patternui::SetArial;
using patternui::SetCellText;

namespace {

QGroupBox* MakeBox(const QString& name, const QString& caption, QWidget* parent, int l, int t, int w, int h)
{
    QGroupBox* frame = plat::MakeFrame(name, caption, parent, l, t, w, h);
    return frame;
}

QRadioButton* MakeOption(const QString& name, const QString& caption, QWidget* parent, int l, int t, int w, int h,
                         double points = 0)
{
    auto* option = new WrapOption(caption, parent);
    option->setObjectName(name);
    // A size of 0 leaves the option's font untouched.
    if (points > 0)
        SetArial(option, points);
    plat::Place(option, l, t, w, h);
    return option;
}

} // namespace

// Nothing here reads the job: the checked options and the zeros in the boxes are only defaults,
// which OnLoad and Restore replace.
FrmMovePtrn::FrmMovePtrn() : WizardForm(QString(ScreenName::FrmMovePtrn))
{
    QWidget* f = Frm1;

    // The running speed of continuous running: its frame carries the option on its top edge.
    Fra2[0] = MakeBox(QStringLiteral("Fra20"), QString(), f, 2580, 720, 4995, 975);
    OptPtrn[0] = MakeOption(QStringLiteral("OptPtrn0"), QStringLiteral("Continuous running (No pattern)"), f, 3300, 600,
                            3975, 495, 11.25);
    // The option spans 600 to 1095 down and the frame's top edge lies at 720, so without a filled
    // background the frame's line would run through the caption.
    OptPtrn[0]->setAutoFillBackground(true);
    LblTrai[1] = MakeText(QStringLiteral("LblTrai1"), QStringLiteral("Frequency :"), Fra2[0], 120, 420, 2730, 300, 11.25);
    LblTrai[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TxtTrai[1] = MakeCell(QStringLiteral("TxtTrai1"), QStringLiteral("0"), Fra2[0], 2910, 360);
    LblUnit[1] = MakeText(QStringLiteral("LblUnit1"), QStringLiteral("Hz"), Fra2[0], 3960, 420, 900, 300, 11.25);

    Fra2[1] = MakeBox(QStringLiteral("Fra21"), QStringLiteral("Unit of speed"), f, 7920, 540, 2055, 1275);
    SetArial(Fra2[1], 11.25);
    OptUnit[0] = MakeOption(QStringLiteral("OptUnit0"), QStringLiteral("Frequency (Hz)"), Fra2[1], 120, 300, 1860, 330);
    OptUnit[1] = MakeOption(QStringLiteral("OptUnit1"), QStringLiteral("Revolutions per minute [r/min]"), Fra2[1], 120,
                            660, 1860, 540);
    for (QRadioButton* o : OptUnit)
        SetArial(o, 9);
    OptUnit[0]->setChecked(true);

    OptPtrn[1] = MakeOption(QStringLiteral("OptPtrn1"), QStringLiteral("There is a speed profile. "), f, 3300, 1800,
                            2775, 495, 11.25);
    OptPtrn[1]->setAutoFillBackground(true);
    OptPtrn[1]->setChecked(true);

    Fra1 = MakeBox(QStringLiteral("Fra1"), QString(), f, 1080, 1920, 8775, 3975);
    // Of overlapping siblings the one made later lies on top, so Fra1, made after OptPtrn[1],
    // would cover the option on its edge unless it is put behind.
    Fra1->lower();
    Fra2[0]->lower();
    const QString directions[4] = {QString(), QStringLiteral("Horizontal operation"), QStringLiteral("Vertical operation"),
                                   QStringLiteral("Operation on the inclined plane")};
    const int left[4] = {0, 600, 3360, 6120};
    const int top[4] = {0, 420, 600, 480};
    // The index of a direction is also the number stored as the job's pattern kind. Slot 0 stays
    // empty because kind 0 stands for continuous running.
    for (int i = 1; i <= 3; ++i)
        OptMovePtrn[size_t(i)] = MakeOption(QStringLiteral("OptMovePtrn%1").arg(i), directions[i], Fra1, left[i], top[i],
                                            i == 3 ? 2520 : 2400, i == 3 ? 540 : 300);
    OptMovePtrn[1]->setChecked(true);

    // The pictures below horizontal, inclined and vertical operation.
    const struct {
        MotionPicture kind;
        int l, t, w, h;
    } pictures[3] = {{MotionPicture::Horizontal, 480, 1560, 2400, 1440},
                     {MotionPicture::Inclined, 5760, 1200, 2400, 1560},
                     {MotionPicture::Vertical, 3120, 1200, 1800, 1800}};
    for (int k = 0; k < 3; ++k) {
        ImgPtrn[size_t(k)] = MakeText(QStringLiteral("ImgPtrn%1").arg(k), QString(), Fra1, pictures[k].l, pictures[k].t,
                                      pictures[k].w, pictures[k].h);
        // The picture is drawn to the label's pixel size, so the label must have been placed
        // first.
        const QSize size = ImgPtrn[size_t(k)]->size();
        ImgPtrn[size_t(k)]->setPixmap(QPixmap::fromImage(DrawMotionPicture(pictures[k].kind, size)));
    }

    LblTrai[0] = MakeText(QStringLiteral("LblTrai0"), QStringLiteral("Inclination angle :"), Fra1, 4560, 3195, 2550, 300);
    LblTrai[0]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TxtTrai[0] = MakeCell(QStringLiteral("TxtTrai0"), QStringLiteral("0"), Fra1, 7170, 3120);
    LblUnit[0] = MakeText(QStringLiteral("LblUnit0"), QStringLiteral("°"), Fra1, 8220, 3135, 300, 300);

    FrmInput1 = MakeBox(QStringLiteral("FrmInput1"), QString(), f, 960, 6600, 6495, 855);
    LblInputMsg = MakeText(QStringLiteral("LblInputMsg"), QStringLiteral("labl"), FrmInput1, 120, 240, 6255, 420, 11.25);
    LblInputMsg->setAlignment(Qt::AlignCenter);
    FrmInput1->hide();

    CmdOk = plat::MakeButton(QStringLiteral("CmdOk"), QStringLiteral("OK"), f, 7920, 6840, 855, 495);
    CmdCancel = plat::MakeButton(QStringLiteral("CmdCancel"), QStringLiteral("Back"), f, 8880, 6840, 855, 495);
    CmdEnd = plat::MakeButton(QStringLiteral("CmdEnd"), QStringLiteral("Exit"), f, 9840, 6840, 855, 495);
    connect(CmdOk, &QPushButton::clicked, this, [this] { CmdOk_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { CmdCancel_Click(); });
    UseExitButton(CmdEnd);
    // Exit is exempt from validation, so a wrong number in a box does not stand in the way of
    // leaving.
    plat::SetCausesValidation(CmdEnd, false);

    // Box 0 is the angle and box 1 the speed. The lambdas take the index by value because they
    // outlive the loop.
    for (int box = 0; box < 2; ++box) {
        trai_[size_t(box)] = new NumericBox(TxtTrai[size_t(box)]);
        trai_[size_t(box)]->SetOnFocusIn([this, box] { TxtTrai_GotFocus(box); });
        trai_[size_t(box)]->SetCheck([this, box] { return CheckBox(box); });
        // Leaving the box with a valid value hides the hint; Enter keeps it shown.
        plat::SetValidateHandler(TxtTrai[size_t(box)], [this, box] {
            const bool ok = trai_[size_t(box)]->RunCheck();
            if (ok)
                FrmInput1->hide();
            return ok;
        });
    }
    // Each set of options is a group of its own: the options of a frame inside the content
    // frame are not the content frame's.
    auto* pattern = new QButtonGroup(this);
    auto* unit = new QButtonGroup(this);
    auto* direction = new QButtonGroup(this);
    // Within a group, checking one button clears the others. The handlers rely on this: they only
    // ever check a button and never clear one.
    for (int i = 0; i < 2; ++i) {
        pattern->addButton(OptPtrn[size_t(i)], i);
        unit->addButton(OptUnit[size_t(i)], i);
    }
    for (int i = 1; i <= 3; ++i)
        direction->addButton(OptMovePtrn[size_t(i)], i);
    for (int i = 0; i < 2; ++i) {
        // The clicked signal comes from the user's action and not from setChecked, so OnLoad,
        // Restore and the focus handlers can set options without running these click handlers.
        connect(OptPtrn[size_t(i)], &QRadioButton::clicked, this, [this, i] { OptPtrn_Click(i); });
        connect(OptUnit[size_t(i)], &QRadioButton::clicked, this, [this, i] { OptUnit_Click(i); });
    }
    for (int i = 1; i <= 3; ++i) {
        connect(OptMovePtrn[size_t(i)], &QRadioButton::clicked, this, [this, i] { OptMovePtrn_Click(i); });
        OptMovePtrn[size_t(i)]->installEventFilter(this);
    }

    // The speed box follows its own option and the angle box follows the inclined plane, so
    // tabbing passes from a choice to its number.
    QWidget* order[] = {OptPtrn[0], TxtTrai[1], OptUnit[0], OptUnit[1], OptPtrn[1], OptMovePtrn[1], OptMovePtrn[2],
                        OptMovePtrn[3], TxtTrai[0], CmdOk, CmdCancel, CmdEnd};
    for (size_t n = 1; n < std::size(order); ++n)
        setTabOrder(order[n - 1], order[n]);

    // The controls (540 to 7455 down, the input message included) with as much room below as
    // above; the frame is centred in the window.
    SetContentSize(10905, 7995);
    resize(plat::ToPixelsX(10785), plat::ToPixelsY(8310));
}

FrmMovePtrn::~FrmMovePtrn() = default;

bool FrmMovePtrn::Inverter() const
{
    // A drive kind other than DriveServo counts as inverter, even an unknown one.
    return Job().Input.DriveKind != DriveServo;
}

void FrmMovePtrn::OnLoad()
{
    const JobState& job = Job();
    setWindowTitle(QStringLiteral("Korvane Dravix - Operation pattern - ") + job.JobTitle);
    // Must come before Restore, which checks the stored direction against these options.
    options_ = MoveOptionsFor(job.Input.DriveKind, job.Input.MachineType, job.Input.InputOption);
    for (int i = 1; i <= 3; ++i)
        OptMovePtrn[size_t(i)]->setEnabled(options_.Enabled[size_t(i)]);
    LblTrai[0]->setEnabled(options_.AngleEnabled);
    TxtTrai[0]->setEnabled(options_.AngleEnabled);
    // Replaces the constructor's horizontal default; a lift, for example, opens on vertical
    // operation.
    OptMovePtrn[size_t(options_.Chosen)]->setChecked(true);
    speed_ = ContinuousSpeed::AtLoad(Inverter());
    if (Inverter()) {
        SetCellText(TxtTrai[1], NumText(speed_.SpeedHz));
    } else {
        // Only the speed and its unit disappear on the servo system. The continuous running option
        // is a child of the content frame, not of Fra2[0], and stays available.
        Fra2[0]->hide();
        Fra2[1]->hide();
    }
    // Runs after the defaults are in place, since Restore overwrites only what it can use and
    // leaves the rest as set above.
    if (job.InputDoneFlags & DoneOperationPattern)
        Restore();
    // The screen opens on its first tab stop, the frame of the two pattern options, which is
    // its chosen option: not on the speed box that follows, whose focus would choose
    // continuous running.
    (OptPtrn[0]->isChecked() ? OptPtrn[0] : OptPtrn[1])->setFocus(Qt::OtherFocusReason);
    LoadRecentMenu(this);
}

void FrmMovePtrn::Restore()
{
    const JobInputRec& in = Job().Input;
    // A result of -1 matches neither branch below, so the direction chosen in OnLoad stays. That
    // happens, for example, when the stored direction is vertical but the machine is now a table.
    const int16_t kind = RestoredKind(in.MovePtrnKind, options_, in.MachineType);
    if (kind == 0)
        OptPtrn[0]->setChecked(true);
    else if (kind > 0)
        OptMovePtrn[size_t(kind)]->setChecked(true);
    // This tests the stored kind and not the restored one, so the angle comes back even if its
    // direction is no longer allowed. After continuous running the box keeps its 0.
    if (in.MovePtrnKind >= 1 && in.MovePtrnKind <= 3 && in.MachineType != MachineManualCalc)
        SetCellText(TxtTrai[0], NumText(in.InclineAngle));
    if (!Inverter())
        return;
    // A unit outside the two (a damaged job file) reads as Hz.
    speed_.UnitSel = in.ContSpeedUnit == 1 ? 1 : 0;
    OptUnit[size_t(speed_.UnitSel)]->setChecked(true);
    // Only the shown unit's number is in the job; the other one keeps its load value. With 1800
    // r/min stored, a switch to Hz shows 50.
    SetCellText(TxtTrai[1], NumText(in.ContSpeed));
    // Checking the unit button from code does not run OptUnit_Click, so the captions are refreshed
    // here.
    ShowSpeedCaptions();
}

void FrmMovePtrn::ShowSpeedCaptions()
{
    LblTrai[1]->setText(SpeedCaption(speed_.UnitSel));
    LblUnit[1]->setText(SpeedUnitText(speed_.UnitSel));
}

// Focus reaching a direction, by key or by mouse, means a speed profile is wanted. The event is
// only observed and goes on to the base class.
bool FrmMovePtrn::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        for (int i = 1; i <= 3; ++i)
            if (watched == OptMovePtrn[size_t(i)])
                OptPtrn[1]->setChecked(true);
    }
    return WizardForm::eventFilter(watched, event);
}

// ---- The boxes -------------------------------------------------------------------------

void FrmMovePtrn::TxtTrai_GotFocus(int box)
{
    if (box == SpeedBox) {
        OptPtrn[0]->setChecked(true);
    } else {
        // An angle has a meaning only on the inclined plane, so entering its box chooses that
        // direction as well as the profile.
        OptMovePtrn[3]->setChecked(true);
        OptPtrn[1]->setChecked(true);
    }
    const InputRange range = MoveBoxRange(box, speed_.UnitSel);
    // The current range is shared state outside this class; each box sets its own before it is
    // used.
    CurrentInputRange() = range;
    LblInputMsg->setText(MoveBoxHint(LblTrai[size_t(box)]->text(), range));
    FrmInput1->show();
}

bool FrmMovePtrn::CheckBox(int box)
{
    // The box's own range, whichever box set the current range last.
    CurrentInputRange() = MoveBoxRange(box, speed_.UnitSel);
    // The call passes only the box, so the limits have to be in the current range by now.
    return ValidateInputRange(TxtTrai[size_t(box)]);
}

// ---- The options -----------------------------------------------------------------------

void FrmMovePtrn::OptPtrn_Click(int index)
{
    // Selecting the whole number lets typing replace it. On the servo system the box is hidden.
    if (index == 0 && Inverter())
        SelectAllText(TxtTrai[SpeedBox]);
}

void FrmMovePtrn::OptMovePtrn_Click(int index)
{
    // Moving the focus also runs TxtTrai_GotFocus, which checks the profile option and shows the
    // angle's hint.
    if (index == 3)
        TxtTrai[AngleBox]->setFocus(Qt::OtherFocusReason);
}

// A click on the unit already chosen must change nothing: with 50 Hz shown, Switch would file the
// 50 as the r/min number and lose the 1500.
void FrmMovePtrn::OptUnit_Click(int index)
{
    // The speed is not converted: each unit keeps its own number.
    if (index == speed_.UnitSel)
        return;
    // Switch needs the old text, so it is read before the box is overwritten. The captions follow
    // because Switch also changes UnitSel.
    SetCellText(TxtTrai[SpeedBox], speed_.Switch(static_cast<int16_t>(index), TxtTrai[SpeedBox]->text()));
    ShowSpeedCaptions();
}

// ---- OK and Back -----------------------------------------------------------------------

MovePatternChoice FrmMovePtrn::Choice() const
{
    MovePatternChoice c;
    c.Unit = speed_.UnitSel;
    c.SpeedText = TxtTrai[SpeedBox]->text();
    c.AngleText = TxtTrai[AngleBox]->text();
    // With continuous running chosen, Kind keeps its initial value, even though a direction is
    // still checked in its own group.
    if (!OptPtrn[0]->isChecked()) {
        for (int i = 1; i <= 3; ++i) {
            if (OptMovePtrn[size_t(i)]->isChecked()) {
                c.Kind = static_cast<int16_t>(i);
                break;
            }
        }
    }
    return c;
}

void FrmMovePtrn::CmdOk_Click()
{
    const MovePatternChoice choice = Choice();
    // A box the choice goes on with may not be empty (a value of a job file that isn't finite
    // shows so): its range message, as when the box is left empty, and nothing is stored.
    int empty = -1;
    // Only boxes that matter are tested: the speed for continuous running on the inverter, the
    // angle for a profile if the machine enables it. An enabled angle box counts even with
    // horizontal operation chosen.
    if (choice.Kind == 0 && Inverter() && choice.SpeedText.trimmed().isEmpty())
        empty = SpeedBox;
    else if (choice.Kind != 0 && TxtTrai[AngleBox]->isEnabled() && choice.AngleText.trimmed().isEmpty())
        empty = AngleBox;
    if (empty >= 0) {
        CurrentInputRange() = MoveBoxRange(empty, speed_.UnitSel);
        ShowInputRangeMessage(CurrentInputRange());
        return;
    }
    // Stored before the next screen loads, because that screen works from the job.
    StoreMovePattern(choice);
    JobState& job = Job();
    if (choice.Kind != 0) {
        // The speed profile is set up for the pattern just stored; this screen stays loaded.
        plat::Form* profile = LoadScreen(ScreenName::FrmDrvPtrn);
        if (!profile)
            return;
        ApplyWindowState(profile);
        profile->Show();
        Hide();
        // The step counts as done only once the next screen is showing; a failed load returns
        // earlier and leaves this screen open.
        job.InputDoneFlags |= DoneOperationPattern;
        return;
    }
    if (Inverter()) {
        plat::Form* result = nullptr;
        {
            // The hourglass lasts to the end of this block, so it covers both loading and showing
            // the result.
            const plat::HourglassScope hourglass;
            result = LoadScreen(ScreenName::FrmResult);
            if (result) {
                ApplyWindowState(result);
                result->Show();
            }
        }
        if (!result)
            return;
        job.InputDoneFlags |= DoneOperationPattern;
        // This screen is in the list itself, so unloading comes last and nothing of it is used
        // afterwards.
        UnloadWithoutQuestion({ScreenName::FrmMovePtrn, ScreenName::FrmMotorSer, ScreenName::FrmInvSer});
        return;
    }
    // The servo system asks for its selection conditions first; their OK goes on.
    if (plat::Form* dialog = LoadScreen(ScreenName::DlgSelCondition))
        dialog->ShowModal();
}

void FrmMovePtrn::CmdCancel_Click()
{
    // Loaded before anything is stored, so a failure leaves both the job and this screen as they
    // were.
    plat::Form* motor = LoadScreen(ScreenName::FrmMotorSer);
    if (!motor)
        return;
    ApplyWindowState(motor);
    motor->Show();
    // Back makes no check for empty boxes, and it stores the angle for continuous running too.
    StoreMovePatternBack(Choice());
    JobState& job = Job();
    job.InputDoneFlags |= DoneOperationPattern;
    UnloadWithoutQuestion(this);
}
