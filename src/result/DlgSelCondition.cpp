/*
 * Builds the three factor rows, checks them and carries the job on to the result screen. Focusing
 * a box writes the allowed range into the shared CurrentInputRange() and shows it in the message
 * frame; OK repeats that for each box before checking it. OnLoad must run before the dialog is
 * shown, since it notes the window to centre over and restores stored factors. CmdOk_Click stores
 * the factors before loading the result, which calculates with them.
 */
#include "result/DlgSelCondition.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "common/InputAcceptance.h"
#include "common/NumberText.h"
#include "frame/NumericBox.h"
#include "job/JobState.h"
#include "platform/NamedControls.h"
#include "platform/Pointer.h"
#include "platform/Twips.h"
#include "frame/ScreenNames.h"
#include "frame/ScreenRegistry.h"
#include "frame/ScreenFrame.h"

namespace {

using plat::MakeButton;
using plat::MakeFrame;
using plat::MakeLabel;

// The layout constants are in twips and become pixels when the controls are placed.
constexpr int ContentWidth = 4800;
constexpr int ContentHeight = 3480;
// The rows start at 720, 1200 and 1680; the last box ends at 2010, just above the message frame at
// 2160. A fourth row or a larger step would run into that frame.
constexpr int RowTop = 720;
constexpr int RowStep = 480;
constexpr int CaptionLeft = 360;
constexpr int CaptionWidth = 1440;
constexpr int BoxLeft = 1860;
constexpr int BoxWidth = 1095;

// Zero must stay outside the range, because the selection divides by the factors.
constexpr float FactorMin = 0.1f;
constexpr float FactorMax = 1000.0f;
// Two decimals: the defaults 0.9 and 10 stand as typed, and so do factors such as 0.85.
const QString FactorFormat = QStringLiteral("0.##");

// Shown until the job has stored factors of its own. They are in row order: JL, TL, Trms.
const char* const DesignTexts[3] = {"10", "0.9", "0.9"};

} // namespace

DlgSelCondition::DlgSelCondition()
{
    setObjectName(ScreenName::DlgSelCondition);
    setWindowTitle(QStringLiteral("Selection condition"));
    // A fixed dialog: a title and a close box, no minimise or maximise, no size of its own choosing.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    QWidget* f = Client();

    Label1 = MakeLabel(QStringLiteral("Label1"), QStringLiteral("It selects it by the undermentioned condition."), f,
                       240, 240, ContentWidth - 480, 285);
    const QString captions[3] = {QStringLiteral("JL < JM x"), QStringLiteral("TL < TR x"), QStringLiteral("Trms < TR x")};
    for (int i = 0; i < 3; ++i) {
        const int top = RowTop + i * RowStep;
        LblTrai[i] = MakeLabel(QStringLiteral("LblTrai%1").arg(i), captions[i], f, CaptionLeft, top + 30, CaptionWidth, 285);
        // This position is provisional; PlaceEqualSigns sets the final one. The background is
        // transparent because the sign overlaps the caption and would otherwise blot out part of
        // it.
        Label2[i] = MakeLabel(QStringLiteral("Label2%1").arg(i), QStringLiteral("="), f, CaptionLeft, top + 30, 150, 285);
        Label2[i]->setAttribute(Qt::WA_TranslucentBackground);
        TxtTrai[i] = new QLineEdit(QString::fromLatin1(DesignTexts[i]), f);
        TxtTrai[i]->setObjectName(QStringLiteral("TxtTrai%1").arg(i));
        TxtTrai[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        plat::Place(TxtTrai[i], BoxLeft, top, BoxWidth, 330);
        trai_[i] = new NumericBox(TxtTrai[i]);
        trai_[i]->SetOnFocusIn([this, i] { TxtTrai_GotFocus(i); });
    }
    LblUnit[0] = MakeLabel(QStringLiteral("LblUnit0"), QStringLiteral("times"), f, BoxLeft + BoxWidth + 120, RowTop + 30,
                           720, 285);
    LblUnit[1] = MakeLabel(QStringLiteral("LblUnit1"), QStringLiteral("times"), f, BoxLeft + BoxWidth + 120,
                           RowTop + 2 * RowStep + 30, 720, 285);
    // Has to follow the loop, as it measures the captions and positions of the finished labels.
    PlaceEqualSigns();

    FrmInput1 = MakeFrame(QStringLiteral("FrmInput1"), QString(), f, 240, 2160, ContentWidth - 480, 495);
    LblInputMsg = MakeLabel(QStringLiteral("LblInputMsg"), QString(), FrmInput1, 120, 120, ContentWidth - 720, 285);
    // Hidden until a box first takes the focus and there is a range to show.
    FrmInput1->hide();

    CmdOk = MakeButton(QStringLiteral("CmdOk"), QStringLiteral("OK"), f, (ContentWidth - 1215) / 2, 2820);
    CmdOk->setDefault(true);
    connect(CmdOk, &QPushButton::clicked, this, [this] { CmdOk_Click(); });

    setFixedSize(plat::ToPixelsX(ContentWidth), plat::ToPixelsY(ContentHeight));
}

DlgSelCondition::~DlgSelCondition() = default;

// Finds the "<" by measuring the text before it in the label's own font, so the sign stays in
// place when the font changes. Each caption must therefore contain a "<". With the label at x 24,
// 20 pixels of text before the sign, and widths of 10 for "<" and 8 for "=", the result is 24 + 20
// + 1 = 45.
void DlgSelCondition::PlaceEqualSigns()
{
    for (int i = 0; i < 3; ++i) {
        const QString caption = LblTrai[i]->text();
        const QFontMetrics fm(LblTrai[i]->font());
        const int lt = static_cast<int>(caption.indexOf(QLatin1Char('<')));
        const int x = LblTrai[i]->x() + fm.horizontalAdvance(caption.left(lt)) +
                      (fm.horizontalAdvance(QLatin1Char('<')) - fm.horizontalAdvance(QLatin1Char('='))) / 2;
        Label2[i]->setFont(LblTrai[i]->font());
        Label2[i]->resize(fm.horizontalAdvance(QLatin1Char('=')) + 2, LblTrai[i]->height());
        // Just under the "<": its upper bar meets the foot of the sign.
        Label2[i]->move(x, LblTrai[i]->y() + fm.xHeight() * 2 / 3);
        Label2[i]->raise();
    }
}

void DlgSelCondition::OnLoad()
{
    // Taken while the dialog is still unshown; once it is up, the active window would be the
    // dialog itself.
    owner_ = QApplication::activeWindow();
    const JobState& job = Job();
    if (job.InputDoneFlags & DoneSelCondition)
        for (int i = 0; i < 3; ++i)
            TxtTrai[i]->setText(NumText(job.Input.SelFactor[i]));
}

void DlgSelCondition::showEvent(QShowEvent* event)
{
    // A spontaneous event comes from the window system, for example on restoring a minimised
    // window, and must not move a dialog the user has placed elsewhere.
    plat::Form::showEvent(event);
    if (event->spontaneous() || !owner_ || owner_ == this || !owner_->isVisible())
        return;
    // Frame sizes count the title bar and borders, as move() does. An owner centred at (800, 450)
    // and a frame of 320 x 260 give (640, 320).
    const QRect frame = frameGeometry();
    const QPoint centre = owner_->frameGeometry().center();
    move(centre.x() - frame.width() / 2, centre.y() - frame.height() / 2);
}

void DlgSelCondition::TxtTrai_GotFocus(int index)
{
    InputRange& range = CurrentInputRange();
    range.InputMax = FactorMax;
    range.InputMin = FactorMin;
    range.AllowMinus = false;
    // The factors take a decimal point in every box.
    range.AllowPoint = true;
    range.InputFormat = FactorFormat;
    LblInputMsg->setText(QStringLiteral("Input range : ") + NumText(range.InputMin) + QStringLiteral(" - ") +
                         NumText(range.InputMax));
    FrmInput1->show();
    range.InputIndex = static_cast<int16_t>(index);
}

bool DlgSelCondition::CheckFactor(int index)
{
    // The range is shared, so it may still be that of another box; it has to be set before the
    // check runs.
    TxtTrai_GotFocus(index);
    return trai_[index]->RunCheck();
}

void DlgSelCondition::CmdOk_Click()
{
    JobState& job = Job();
    plat::Form* result = nullptr;
    {
        // The block ends the hourglass before any window is shown or unloaded, and also on the
        // early return after a refused factor.
        const plat::HourglassScope hourglass;
        // Every factor is checked, not only the one that had the focus: a factor restored from a
        // job file may lie outside the range, and the selection divides by each of them.
        for (int i = 0; i < 3; ++i)
            if (!CheckFactor(i))
                return;
        for (int i = 0; i < 3; ++i) {
            float v = 0;
            ParseSingle(TxtTrai[i]->text(), &v);
            job.Input.SelFactor[i] = v;
        }
        result = LoadScreen(ScreenName::FrmResult);
    }
    // Without a result screen the dialog and the wizard screens behind it stay open.
    if (!result)
        return;
    ApplyWindowState(result);
    UnloadWithoutQuestion({ScreenName::FrmInvSer, ScreenName::FrmMotorSer, ScreenName::FrmDrvPtrn, ScreenName::FrmMovePtrn});
    // From here on only the locals result and job are used, no member of the dialog.
    UnloadWithoutQuestion(this);
    result->Show();
    // Marks the selection condition done and, by the kind of movement pattern, exactly one of the
    // two input screens that can lead here. OnLoad reads the first flag to decide whether to
    // restore the factors.
    job.InputDoneFlags |= DoneSelCondition | (job.Input.MovePtrnKind != 0 ? DoneSpeedProfile : DoneOperationPattern);
}
