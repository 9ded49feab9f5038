/*
 * Builds and runs the speed profile screen: twelve time cells and four speed cells, a unit choice
 * and, for the servo system, readouts of speed, distance and angle. The Profile object holds the
 * texts, states and readouts, and ShowProfile copies them to the controls after a load, a cell
 * check or a change of unit. The constructor makes and connects the controls, then OnLoad fills
 * Profile from the catalogue block of the chosen series. Typed text goes back through CheckCell,
 * whose answer decides whether the cell is accepted. OK needs the whole profile to pass its check,
 * while Back stores it unchecked.
 */
#include "pattern/FrmDrvPtrn.h"

#include <QButtonGroup>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QToolTip>

#include "common/NumberText.h"
#include "frame/InputColors.h"
#include "frame/NumericBox.h"
#include "frame/ScreenNames.h"
#include "frame/ScreenRegistry.h"
#include "job/JobState.h"
#include "job/RecentFiles.h"
#include "job/SeriesVars.h"
#include "pattern/PatternPictures.h"
#include "pattern/PatternWidgets.h"
#include "pattern/WrapOption.h"
#include "platform/MsgBox.h"
#include "platform/NamedControls.h"
#include "platform/Pointer.h"
#include "platform/Twips.h"
#include "platform/Validation.h"
#include "sizing/CatalogDrvPtrn.h"

using patternui::MakeCell;
using patternui::MakeText;
using patternui::SetArial;
using patternui::SetCellText;

namespace {

constexpr quint32 AttentionColor = 0x000000FF;

// The cells' places in the data frame: times at x 360, speeds at x 1560.
constexpr int CellTop[16] = {705, 1200, 1680, 2160, 2640, 3120, 1200, 2160,
                             3600, 4080, 4560, 5040, 5520, 6000, 4080, 5040};
// Indexed by speed, not by cell: speed 1 belongs to cell 7, whose box starts at 2160, 300 below
// its label at 1860.
constexpr int SpeedLabelTop[4] = {780, 1860, 3780, 4740};

// The other twelve cells are times. The caption code in the constructor and the cell list in
// OnLoad name the same four numbers and must change together with this.
bool IsSpeedCell(int i)
{
    return i == 6 || i == 7 || i == 14 || i == 15;
}

void ShowMessage(const QString& text, const QString& title)
{
    plat::MsgBox(text, plat::MsgIcon::Information, plat::MsgButtons::Ok, title);
}

// The block of the series chosen on the drive series screen; -1 when there is none.
int ChosenBlock()
{
    // The selection is checked against the list before it is used as an index, so both no
    // selection and a number past the end give -1.
    const SeriesVars& s = Series();
    const int k = s.SelEntryNo;
    if (k < 0 || k >= int(s.EntrySeries.size()))
        return -1;
    return DrvPtrnBlockNo(Job().Input.DriveKind, s.InvSeriesCount, s.EntrySeries[size_t(k)][0]);
}

} // namespace

FrmDrvPtrn::FrmDrvPtrn() : WizardForm(QString(ScreenName::FrmDrvPtrn))
{
    QWidget* f = Frm1;

    // The picture of the profile on the tool-tip colour, with the names of the four speeds.
    PicPtrn = new QFrame(f);
    PicPtrn->setObjectName(QStringLiteral("PicPtrn"));
    PicPtrn->setFrameShape(QFrame::Box);
    // A child widget does not paint its own background by default in Qt, so the tool-tip colour
    // set below would not show without this.
    PicPtrn->setAutoFillBackground(true);
    QPalette tip = PicPtrn->palette();
    tip.setColor(QPalette::Window, QToolTip::palette().color(QPalette::ToolTipBase));
    PicPtrn->setPalette(tip);
    plat::Place(PicPtrn, 360, 0, 3855, 6615);
    ImgPtrn = MakeText(QStringLiteral("ImgPtrn"), QString(), PicPtrn, 60, 480, 3765, 5340);
    // The picture is drawn to the label's size in pixels, so the label must have its size first.
    ImgPtrn->setPixmap(QPixmap::fromImage(DrawProfilePicture(ImgPtrn->size())));
    const int speedLeft[4] = {1200, 2040, 1200, 2040};
    const int speedTop[4] = {720, 1560, 5280, 4440};
    for (int k = 0; k < 4; ++k) {
        LblSpeed[size_t(k)] = MakeText(QStringLiteral("LblSpeed%1").arg(k), QStringLiteral("V%1").arg(k + 1), PicPtrn,
                                       speedLeft[k], speedTop[k], 480, 300, 11.25);
        LblSpeed[size_t(k)]->setAlignment(Qt::AlignCenter);
    }

    // The cells.
    FrmData = plat::MakeFrame(QStringLiteral("FrmData"), QString(), f, 4560, 0, 3015, 6615);
    LblH = MakeText(QStringLiteral("LblH"), QStringLiteral("Time[s]"), FrmData, 240, 240, 1080, 300, 11.25);
    LblH->setAlignment(Qt::AlignCenter);
    LblS = MakeText(QStringLiteral("LblS"), QStringLiteral("Speed [mm/s]"), FrmData, 1320, 240, 1560, 300, 11.25);
    LblS->setAlignment(Qt::AlignCenter);
    for (int y : {585, 630}) {
        auto* rule = new QFrame(FrmData);
        rule->setFrameShape(QFrame::HLine);
        rule->setFrameShadow(QFrame::Plain);
        plat::Place(rule, 240, y, 2280, 15);
    }
    for (int i = 0; i < 16; ++i) {
        const bool speed = IsSpeedCell(i);
        TxtTrai[size_t(i)] = MakeCell(QStringLiteral("TxtTrai%1").arg(i), QString(), FrmData, speed ? 1560 : 360,
                                      CellTop[i]);
        if (speed) {
            // Cells 6, 7, 14 and 15 become speeds 0 to 3, captioned V1 to V4.
            const int k = i == 6 ? 0 : i == 7 ? 1 : i == 14 ? 2 : 3;
            LblTrai[size_t(i)] = MakeText(QStringLiteral("LblTrai%1").arg(i), QStringLiteral("V%1").arg(k + 1), FrmData,
                                          1920, SpeedLabelTop[k], 600, 285, 11.25);
            // The caption sits on its label's top edge: the box below covers the label's foot.
            LblTrai[size_t(i)]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        } else {
            // The time captions run on past the speed cells: cells 0 to 5 are 1 to 6, and cells 8
            // to 13 are 7 to 12. Captions of two digits start further left and are wider, but both
            // kinds end at 360, where the boxes begin (90 + 270 and 15 + 345).
            const int n = i < 8 ? i + 1 : i - 1;
            LblTrai[size_t(i)] = MakeText(QStringLiteral("LblTrai%1").arg(i), QStringLiteral("%1.").arg(n), FrmData,
                                          n >= 10 ? 15 : 90, CellTop[i] + 45, n >= 10 ? 345 : 270, 285, 11.25);
        }
    }

    FraUnit = plat::MakeFrame(QStringLiteral("FraUnit"), QStringLiteral("Unit of speed"), f, 7920, 1080, 2055, 1275);
    OptUnit[0] = new WrapOption(QStringLiteral("Frequency  [Hz]"), FraUnit);
    OptUnit[1] = new WrapOption(QStringLiteral("Revolutions per minute  [r/min]"), FraUnit);
    for (int i = 0; i < 2; ++i) {
        OptUnit[size_t(i)]->setObjectName(QStringLiteral("OptUnit%1").arg(i));
        plat::Place(OptUnit[size_t(i)], 120, i == 0 ? 300 : 660, 1860, i == 0 ? 330 : 540);
        // The clicked signal comes from the user's click and not from setChecked, so the default
        // choice below and the one made in ShowProfile do not call OptUnit_Click.
        connect(OptUnit[size_t(i)], &QRadioButton::clicked, this, [this, i] { OptUnit_Click(i); });
    }
    auto* unit = new QButtonGroup(this);
    unit->addButton(OptUnit[0], 0);
    unit->addButton(OptUnit[1], 1);
    OptUnit[0]->setChecked(true);

    // The servo readouts.
    Fra1 = new QFrame(f);
    Fra1->setObjectName(QStringLiteral("Fra1"));
    plat::Place(Fra1, 7620, 2520, 3135, 3555);
    const QString titles[3] = {QStringLiteral("·Revolving speed"), QStringLiteral("·Moved distance"),
                               QStringLiteral("·Movement angle")};
    const QString units[6] = {QStringLiteral(" [r/min] (At CCW-rotation)"), QStringLiteral("[mm] (At CCW-rotation)"),
                              QStringLiteral("[°] (At CCW-rotation)"),       QStringLiteral("[r/min] (At CW-rotation)"),
                              QStringLiteral("[mm] (At CW-rotation)"),       QStringLiteral("[°] (At CW-rotation)")};
    const int titleTop[3] = {240, 1260, 2280};
    // Readouts 0 to 2 are for CCW rotation and 3 to 5 for CW, so k and k + 3 stand under the same
    // title. ShowProfile fills them in this order.
    const int dataTop[6] = {540, 1560, 2580, 900, 1920, 2940};
    for (int k = 0; k < 3; ++k)
        Lbl1[size_t(k)] = MakeText(QStringLiteral("Lbl1%1").arg(k), titles[k], Fra1, 300, titleTop[k], 2700, 285);
    for (int k = 0; k < 6; ++k) {
        LblDrvDat[size_t(k)] = MakeText(QStringLiteral("LblDrvDat%1").arg(k), QStringLiteral("0"), Fra1, 0, dataTop[k],
                                        1000, 285);
        LblDrvDat[size_t(k)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        LblUnit[size_t(k)] = MakeText(QStringLiteral("LblUnit%1").arg(k), units[k], Fra1, 1020, dataTop[k], 2115, 285);
    }

    LblAttention1 = MakeText(QStringLiteral("LblAttention1"), QStringLiteral("Attention"), f, 7920, 0, 1500, 255);
    QFont underlined = LblAttention1->font();
    underlined.setUnderline(true);
    LblAttention1->setFont(underlined);
    SetForeColor(LblAttention1, AttentionColor);
    LblAttention2 = MakeText(QStringLiteral("LblAttention2"),
                             QStringLiteral("If all yellow items are not input, \nit does not advance it to the following "
                                            "screen. "),
                             f, 7920, 240, 2655, 720);
    LblAttention2->setWordWrap(true);
    LblAttention2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetForeColor(LblAttention2, AttentionColor);

    FrmInput1 = plat::MakeFrame(QStringLiteral("FrmInput1"), QString(), f, 360, 6600, 7215, 855);
    LblInputMsg = MakeText(QStringLiteral("LblInputMsg"), QStringLiteral("labl"), FrmInput1, 120, 240, 6975, 420, 11.25);
    LblInputMsg->setAlignment(Qt::AlignCenter);
    FrmInput1->hide();

    CmdOk = plat::MakeButton(QStringLiteral("CmdOk"), QStringLiteral("OK"), f, 7920, 6840, 855, 495);
    CmdOk->setIcon(QPixmap::fromImage(DrawOkMark(QSize(16, 16))));
    CmdCancel = plat::MakeButton(QStringLiteral("CmdCancel"), QStringLiteral("Back"), f, 8880, 6840, 855, 495);
    CmdEnd = plat::MakeButton(QStringLiteral("CmdEnd"), QStringLiteral("Exit"), f, 9840, 6840, 855, 495);
    connect(CmdOk, &QPushButton::clicked, this, [this] { CmdOk_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { CmdCancel_Click(); });
    UseExitButton(CmdEnd);
    plat::SetCausesValidation(CmdEnd, false);

    for (int i = 0; i < 16; ++i) {
        NumericBox* cell = new NumericBox(TxtTrai[size_t(i)]);
        cells_[size_t(i)] = cell;
        cell->SetOnFocusIn([this, i] { TxtTrai_GotFocus(i); });
        cell->SetCheck([this, i] { return CheckCell(i); });
        // The input message is hidden only when the check accepts the text; after a refusal it
        // stays to tell the user what the cell takes.
        plat::SetValidateHandler(TxtTrai[size_t(i)], [this, i] {
            const bool ok = cells_[size_t(i)]->RunCheck();
            if (ok)
                FrmInput1->hide();
            return ok;
        });
        // Installed after the box's own filter, so it sees the focus events first.
        TxtTrai[size_t(i)]->installEventFilter(this);
    }
    // Tab order: the cells by number, then the unit and the buttons.
    QWidget* previous = TxtTrai[0];
    // Going by number does not follow the height on the screen: after time cell 5 come speeds 6
    // and 7 further up, then times 8 to 13 and speeds 14 and 15.
    for (int n = 1; n < 16; ++n) {
        setTabOrder(previous, TxtTrai[size_t(n)]);
        previous = TxtTrai[size_t(n)];
    }
    for (QWidget* w : {static_cast<QWidget*>(OptUnit[0]), static_cast<QWidget*>(OptUnit[1]),
                       static_cast<QWidget*>(CmdOk), static_cast<QWidget*>(CmdCancel), static_cast<QWidget*>(CmdEnd)}) {
        setTabOrder(previous, w);
        previous = w;
    }

    // The controls reach from the top of the frame to the input message's bottom at 7455; the
    // frame is centred in the window.
    SetContentSize(10905, 7455);
    resize(plat::ToPixelsX(10785), plat::ToPixelsY(8310));
}

FrmDrvPtrn::~FrmDrvPtrn() = default;

bool FrmDrvPtrn::Servo() const
{
    return Job().Input.DriveKind == DriveServo;
}

// The captions are set for the drive before the profile is read. If reading or loading fails, the
// user gets a message and the method ends with loaded_ not set, the cells not filled and the
// recent files menu not loaded.
void FrmDrvPtrn::OnLoad()
{
    setWindowTitle(QStringLiteral("Korvane Dravix - Speed profile - ") + Job().JobTitle);
    if (Servo()) {
        OptUnit[0]->setText(QStringLiteral("Speed [mm/s]"));
    } else {
        OptUnit[0]->setText(QStringLiteral("Frequency[Hz]"));
        const QString names[4] = {QStringLiteral("N1"), QStringLiteral("N2"), QStringLiteral("N3"), QStringLiteral("N4")};
        const int cells[4] = {6, 7, 14, 15};
        for (int k = 0; k < 4; ++k) {
            LblSpeed[size_t(k)]->setText(names[k]);
            LblTrai[size_t(cells[k])]->setText(names[k]);
        }
        // ShowProfile returns before it writes the readouts for this drive, so they would stay at
        // 0 if the frame were shown.
        Fra1->hide();
    }
    DrvPtrnBlock block;
    QString error;
    bool read = false;
    {
        // The inner block ends the hourglass before a message box can open.
        const plat::HourglassScope hourglass;
        read = ReadDrvPtrnBlock(ChosenBlock(), &block);
        // The flag is used twice: it first tells whether the block was read, then whether Profile
        // took it. Each failure brings its own error text.
        if (read)
            read = Profile.Load(block, Servo() ? GetMaxMotorSpeed(Job().Input) : 0.0f, &error);
        else
            error = SpeedProfile::UnreadableBlockMessage();
    }
    if (!read) {
        ShowMessage(error, QStringLiteral("File error"));
        return;
    }
    loaded_ = true;
    ShowProfile();
    LoadRecentMenu(this);
}

void FrmDrvPtrn::ShowProfile()
{
    for (int i = 0; i < 16; ++i) {
        const ProfileCell& c = Profile.Cells[size_t(i)];
        QLineEdit* box = TxtTrai[size_t(i)];
        // A box whose text is already right is left alone, so its cursor and selection are not
        // disturbed.
        if (box->text() != c.Text)
            SetCellText(box, c.Text);
        box->setEnabled(c.Enabled);
        SetBackColor(box, c.Yellow ? RequiredColor : WindowBackColor);
        SetForeColor(LblTrai[size_t(i)], c.LabelRequired ? ButtonTextColor : OptionalCaptionColor);
    }
    LblS->setText(Profile.SpeedHeading());
    // Any unit other than 0 counts as the second option, which keeps the index within 0 and 1.
    if (!OptUnit[size_t(Profile.ProfileUnit != 0)]->isChecked())
        OptUnit[size_t(Profile.ProfileUnit != 0)]->setChecked(true);
    if (!Servo())
        return;
    const ServoReadouts& r = Profile.Readouts;
    const float values[6] = {r.Speed[0], r.Distance[0], r.Angle[0], r.Speed[1], r.Distance[1], r.Angle[1]};
    for (int k = 0; k < 6; ++k)
        LblDrvDat[size_t(k)]->setText(FormatSciNumber(values[k]));
}

// ---- The cells -------------------------------------------------------------------------

bool FrmDrvPtrn::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
        for (int i = 0; i < 16; ++i) {
            if (watched != TxtTrai[size_t(i)])
                continue;
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            const bool window = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
            if (type == QEvent::FocusOut) {
                awayCell_ = window ? i : -1;
            } else {
                returning_ = window && awayCell_ == i;
                awayCell_ = -1;
            }
            break;
        }
    }
    // The event is only observed here and still goes on to the base class.
    return WizardForm::eventFilter(watched, event);
}

void FrmDrvPtrn::TxtTrai_GotFocus(int i)
{
    // The cell kept the focus while the window was away: it did not get it anew, so the text
    // it had when the user entered it stays remembered.
    if (returning_) {
        returning_ = false;
        // The input range is set again on return, while the remembered text and the message stay
        // as they were.
        CurrentInputRange() = Profile.CellRange(i);
        return;
    }
    // The box's text goes into Profile first, so that FocusCell works with what the cell shows on
    // entry.
    Profile.Cells[size_t(i)].Text = TxtTrai[size_t(i)]->text();
    LblInputMsg->setText(Profile.FocusCell(i));
    FrmInput1->show();
}

bool FrmDrvPtrn::CheckCell(int i)
{
    const CellOutcome outcome = Profile.ValidateProfileCell(i, TxtTrai[size_t(i)]->text());
    // The controls are refreshed even after a refusal, because the check may have changed texts,
    // colours or readouts in Profile. The result goes back through RunCheck to the validate
    // handler.
    ShowProfile();
    return outcome == CellOutcome::Accepted;
}

void FrmDrvPtrn::OptUnit_Click(int index)
{
    // The speeds are not converted: each unit keeps its own texts.
    if (index == Profile.ProfileUnit)
        return;
    // Reached only on a real change of unit; clicking the option already chosen must not swap the
    // texts.
    Profile.UnitSwap(static_cast<int16_t>(index));
    ShowProfile();
}

// ---- OK and Back -----------------------------------------------------------------------

void FrmDrvPtrn::CmdOk_Click()
{
    // If the profile does not pass, the screen stays open and nothing below runs.
    if (!Profile.CheckAndStore())
        return;
    JobState& job = Job();
    if (Servo()) {
        // The selection conditions come first; their OK goes on to the result.
        if (plat::Form* dialog = LoadScreen(ScreenName::DlgSelCondition))
            dialog->ShowModal();
        // The servo path ends here, so the done flag and the unloading below belong to the
        // inverter path only.
        return;
    }
    plat::Form* result = nullptr;
    {
        const plat::HourglassScope hourglass;
        result = LoadScreen(ScreenName::FrmResult);
        if (result) {
            ApplyWindowState(result);
            result->Show();
        }
    }
    // Without a result screen, the earlier screens stay loaded and the step is not marked as done.
    if (!result)
        return;
    job.InputDoneFlags |= DoneSpeedProfile;
    // The list includes this screen, so the unloading comes last, after the result is shown.
    UnloadWithoutQuestion({ScreenName::FrmMovePtrn, ScreenName::FrmDrvPtrn, ScreenName::FrmMotorSer, ScreenName::FrmInvSer});
}

void FrmDrvPtrn::CmdCancel_Click()
{
    plat::Form* pattern = nullptr;
    {
        const plat::HourglassScope hourglass;
        pattern = LoadScreen(ScreenName::FrmMovePtrn);
        // Leaving before the store means that a failed load changes nothing in the job and keeps
        // this screen open.
        if (!pattern)
            return;
        ApplyWindowState(pattern);
        // Unfinished or invalid entries are stored as they are, so the user can go back without
        // completing the cells.
        Profile.StoreWithoutCheck();
    }
    pattern->Show();
    JobState& job = Job();
    job.InputDoneFlags |= DoneSpeedProfile;
    // This must stay last, since the call unloads the very form whose method is running.
    UnloadWithoutQuestion(this);
}
