/*
 * Builds the pulley entry screen and moves its values between the boxes and the job state. OnLoad
 * fills the boxes from the job and rebuilds two bit masks, one for required boxes and one for
 * entered boxes; the box checks keep both up to date, and OK reads them to decide whether each
 * column is complete. Focus must enter a box before it is checked, because the focus handlers fill
 * the shared input range that the check reads. Nothing reaches the job's pulley fields until OK
 * has accepted both columns.
 */
#include "machine/FrmPulley.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

#include "common/InputAcceptance.h"
#include "common/NumberText.h"
#include "frame/NumericBox.h"
#include "job/JobState.h"
#include "machine/MachineScreen.h"
#include "platform/MsgBox.h"
#include "platform/OptionButton.h"
#include "platform/Twips.h"
#include "platform/Validation.h"
#include "frame/ScreenFrame.h"
#include "frame/ScreenNames.h"
#include "frame/InputBoxes.h"

namespace {

// Bits of the columns in the masks: every box, and the boxes a column requires.
constexpr int32_t ColumnBits[2] = {0x1F, 0x3E0};
// 0x15 sets bits 0, 2 and 4 (outside diameter, width, number); 0x2A0 is the same pattern five bits
// higher, for boxes 5, 7 and 9.
constexpr int32_t ColumnRequired[2] = {0x15, 0x2A0};

const char* const RowCaptions[5] = {
    " Outside diameter of pulley* [mm]", " Inside diameter of pulley     [mm]",
    " Width of pulley                    [mm]", " Mass of pulley                      [kg]",
    " Number of pulley "};
const char* const RowNames[5] = {"Outside diameter of pulley", "Inside diameter of pulley", "Width of pulley",
                                 "Mass of pulley", "number of pulley"};
// Indexed by row. Outside diameter and width must be above zero, and 0.00001 is the smallest step
// the five-decimal format can show; inside diameter and mass may be 0.
const float RowMin[5] = {0.00001f, 0, 0.00001f, 0, 1};
// The job stores a material as its index in this list, so a changed order would make saved jobs
// show another material.
const char* const Materials[4] = {"Iron : 7850", "Copper : 8960", "Aluminum :2700", "Polyacetal :1430"};

// The layout, in twips: the caption column, the two value columns and the rows (the
// material choice lies between the width and the mass). A column is as wide as its material
// list needs to show its longest entry whole ("Polyacetal :1430" with the list's arrow).
constexpr int CaptionLeft = 2160;
constexpr int CaptionWidth = 3480;
// The list option stands directly left of its column. The first column ends at 5880 + 1815 = 7695
// and the second column's options start at 8040 - 270 = 7770, so widening a box by more than 75
// twips makes them overlap.
constexpr int ColumnLeft[2] = {5880, 8040};
constexpr int BoxWidth = 1815;
constexpr int BoxHeight = 315;
constexpr int OptionWidth = 270;
constexpr int RowTop[5] = {720, 1140, 1560, 2880, 3300};
constexpr int MaterialTop = 1980;

// In the default rounding mode ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The
// caller must pass a value that fits an int.
int RoundHalfEven(double v)
{
    return static_cast<int>(std::nearbyint(v));
}

// Our own drawing of a pulley: the face with its bore, and the side view with its width.
QPixmap PulleyPicture(QSize size)
{
    QPixmap pm(size);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const int w = size.width();
    const int h = size.height();
    // Limited by both directions: the face starts at 12 and ends at h/2 - 12 at the latest, and
    // the side view, starting at h/2 + 8 with the same height, ends by h - 16, which leaves room
    // for its letter.
    const int d = std::min(w - 16, h / 2 - 24);
    const QRectF face((w - d) / 2.0, 12, d, d);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(200, 200, 210));
    p.drawEllipse(face);
    p.setBrush(Qt::white);
    const double bore = d * 0.3;
    p.drawEllipse(QRectF(face.center().x() - bore / 2, face.center().y() - bore / 2, bore, bore));
    // The side view below: a rectangle as wide as the pulley, as high as its diameter.
    const double sideW = d * 0.35;
    const QRectF side((w - sideW) / 2.0, h / 2.0 + 8, sideW, d);
    p.setBrush(QColor(200, 200, 210));
    p.drawRect(side);
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawLine(QPointF(side.left() - 6, side.center().y()), QPointF(side.right() + 6, side.center().y()));
    p.setPen(QPen(Qt::darkBlue, 1));
    QFont f = p.font();
    f.setPointSize(8);
    p.setFont(f);
    p.drawText(QRectF(0, side.bottom() + 2, w, 16), Qt::AlignCenter, QStringLiteral("B"));
    p.drawText(QRectF(face.right() - 4, face.top(), 20, 16), Qt::AlignLeft, QStringLiteral("D"));
    p.drawText(QRectF(face.center().x() - 8, face.center().y() - 8, 16, 16), Qt::AlignCenter, QStringLiteral("d"));
    return pm;
}

} // namespace

// Text that doesn't parse as a number also gives -1. The pulley boxes take no minus sign, so -1
// can't be confused with an entry, while a typed 0 stays a real value; OnLoad turns a stored -1
// back into an empty box.
float PulleyBoxValue(const QString& text)
{
    float v = 0;
    if (text.trimmed().isEmpty() || !ParseSingle(text, &v))
        return -1;
    return v;
}

FrmPulley::FrmPulley()
{
    setObjectName(QString(ScreenName::FrmPulley));
    setWindowTitle(QStringLiteral("Pulley specification"));

    Frm1 = new QFrame(Client());
    Frm1->setObjectName(QStringLiteral("Frm1"));
    Frm1->setFrameShape(QFrame::NoFrame);
    QWidget* f = Frm1;

    Image1 = new QLabel(f);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFrameShape(QFrame::Box);
    plat::Place(Image1, 120, 720, 1815, 2895);
    // The label's size is read only after Place has set it, and the picture is two pixels smaller
    // so that it fits inside the frame line.
    Image1->setPixmap(PulleyPicture(Image1->size() - QSize(2, 2)));

    LblPulley = new QLabel(QStringLiteral("Pulley"), f);
    LblPulley->setObjectName(QStringLiteral("LblPulley"));
    QFont bold = LblPulley->font();
    bold.setBold(true);
    LblPulley->setFont(bold);
    plat::Place(LblPulley, CaptionLeft, 300, CaptionWidth, 300);
    for (int j = 0; j < 2; ++j) {
        LblColumn[j] = new QLabel(j == 0 ? QStringLiteral("J1") : QStringLiteral("J2"), f);
        LblColumn[j]->setObjectName(QStringLiteral("LblColumn%1").arg(j));
        LblColumn[j]->setFont(bold);
        LblColumn[j]->setAlignment(Qt::AlignCenter);
        plat::Place(LblColumn[j], ColumnLeft[j], 300, BoxWidth, 300);
    }

    for (int r = 0; r < 5; ++r) {
        LblRow[r] = new QLabel(QString::fromLatin1(RowCaptions[r]), f);
        LblRow[r]->setObjectName(QStringLiteral("LblRow%1").arg(r));
        plat::Place(LblRow[r], CaptionLeft, RowTop[r] + 30, CaptionWidth, 255);
    }
    LblMaterial = new QLabel(QStringLiteral("\n  Matrial of pulley              [kg/m^3]"), f);
    LblMaterial->setObjectName(QStringLiteral("LblMaterial"));
    LblMaterial->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    plat::Place(LblMaterial, CaptionLeft, MaterialTop - 60, CaptionWidth, 600);

    // Box 7, for example, is column 7 / 5 = 1 and row 7 % 5 = 2, the width of J2. The mask bits
    // and PulleyData use the same numbering.
    for (int i = 0; i < BoxCount; ++i) {
        const int j = i / 5;
        const int r = i % 5;
        auto* box = new QLineEdit(f);
        box->setObjectName(QStringLiteral("TxtTrai%1").arg(i));
        plat::Place(box, ColumnLeft[j], RowTop[r], BoxWidth, BoxHeight);
        TxtTrai[i] = box;
        auto* numeric = new NumericBox(box);
        numeric->SetOnFocusIn([this, i] { TxtTrai_GotFocus(i); });
        numeric->SetCheck([this, i] { return CheckPulleyItem(i); });
        // The hint disappears only when the check passes; after a refusal it stays, so the user
        // still sees the permitted range.
        numeric->SetOnValidated([this](bool ok) {
            if (ok)
                FrmInput1->hide();
        });
        // After the box's key filter: sees Enter first.
        box->installEventFilter(this);
    }

    for (int j = 0; j < 2; ++j) {
        const int left = ColumnLeft[j] - OptionWidth;
        // All four options share one parent, so each column needs a group of its own; otherwise
        // choosing a material for J2 would deselect the choice made for J1.
        materialGroup_[j] = new QButtonGroup(this);
        for (int k = 0; k < 2; ++k) {
            const int n = 2 * j + k;
            auto* option = new plat::OptionButton(k == 0 ? QString() : QStringLiteral("Others"), f);
            option->setObjectName(QStringLiteral("OptCmb%1").arg(n));
            materialGroup_[j]->addButton(option, n);
            OptCmb[n] = option;
            // The clicked signal comes from the user's action and not from setChecked, so options
            // set by code in OnLoad or the click handlers don't move the focus.
            connect(option, &QAbstractButton::clicked, this, [this, n] { OptCmb_Click(n); });
        }
        plat::Place(OptCmb[2 * j], left, MaterialTop + 30, OptionWidth, 255);
        CmbTrai[j] = new QComboBox(f);
        CmbTrai[j]->setObjectName(QStringLiteral("CmbTrai%1").arg(j));
        plat::Place(CmbTrai[j], ColumnLeft[j], MaterialTop, BoxWidth, BoxHeight);
        // The activated signal isn't sent by setCurrentIndex, so filling or resetting the list by
        // code doesn't switch the option back to the list.
        connect(CmbTrai[j], &QComboBox::activated, this, [this, j] { CmbTrai_Click(j); });

        // "Others" ends at ColumnLeft - 270 + 855 = ColumnLeft + 585, just before the density box
        // that starts at ColumnLeft + 600.
        plat::Place(OptCmb[2 * j + 1], left, MaterialTop + 435, 855, 255);
        TxtCmbTrai[j] = new QLineEdit(f);
        TxtCmbTrai[j]->setObjectName(QStringLiteral("TxtCmbTrai%1").arg(j));
        plat::Place(TxtCmbTrai[j], ColumnLeft[j] + 600, MaterialTop + 405, BoxWidth - 600, BoxHeight);
        auto* numeric = new NumericBox(TxtCmbTrai[j]);
        numeric->SetOnFocusIn([this, j] { TxtCmbTrai_GotFocus(j); });
        numeric->SetCheck([this, j] { return CheckPulleyDensity(j); });
        numeric->SetOnValidated([this](bool ok) {
            if (ok)
                FrmInput1->hide();
        });
        TxtCmbTrai[j]->installEventFilter(this);
    }

    LblNote = new QLabel(QStringLiteral("*This numerical value is not reflected in the total gear ratio. "), f);
    LblNote->setObjectName(QStringLiteral("LblNote"));
    QPalette red = LblNote->palette();
    red.setColor(QPalette::WindowText, plat::VbColor(0x000000FF));
    LblNote->setPalette(red);
    plat::Place(LblNote, CaptionLeft, 3780, 6975, 255);

    FrmInput1 = new QFrame(f);
    FrmInput1->setObjectName(QStringLiteral("FrmInput1"));
    FrmInput1->setFrameShape(QFrame::Box);
    plat::Place(FrmInput1, 120, 4200, 7080, 615);
    LblInputMsg = new QLabel(FrmInput1);
    LblInputMsg->setObjectName(QStringLiteral("LblInputMsg"));
    plat::Place(LblInputMsg, 120, 180, 5580, 255);
    CmdInit = new QPushButton(QStringLiteral("Initialization"), FrmInput1);
    CmdInit->setObjectName(QStringLiteral("CmdInit"));
    plat::Place(CmdInit, 5760, 105, 1215, 405);
    FrmInput1->hide();

    CmdOk = new QPushButton(QStringLiteral("OK"), f);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CmdOk->setAutoDefault(true);
    plat::Place(CmdOk, 7440, 4260, 1215, 495);
    CmdCancel = new QPushButton(QStringLiteral("Back"), f);
    CmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    CmdCancel->setAutoDefault(true);
    plat::Place(CmdCancel, 8760, 4260, 1215, 495);
    // Initialization and Back leave the box being left unchecked.
    plat::SetCausesValidation(CmdInit, false);
    plat::SetCausesValidation(CmdCancel, false);
    connect(CmdInit, &QPushButton::clicked, this, [this] { CmdInit_Click(); });
    connect(CmdOk, &QPushButton::clicked, this, [this] { CmdOk_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { CmdCancel_Click(); });

    // Tab order: the J1 column top to bottom, then J2, then the buttons.
    QWidget* previous = nullptr;
    // Links each widget to the one before it, so the order of the calls below is the tab order;
    // the first call only remembers its widget.
    auto chain = [&previous](QWidget* w) {
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    };
    for (int j = 0; j < 2; ++j) {
        for (int r = 0; r < 3; ++r)
            chain(TxtTrai[5 * j + r]);
        chain(OptCmb[2 * j]);
        chain(CmbTrai[j]);
        chain(OptCmb[2 * j + 1]);
        chain(TxtCmbTrai[j]);
        for (int r = 3; r < 5; ++r)
            chain(TxtTrai[5 * j + r]);
    }
    chain(CmdOk);
    chain(CmdCancel);

    Frm1->resize(plat::ToPixelsX(9990), plat::ToPixelsY(4920));
    resize(plat::ToPixelsX(10350), plat::ToPixelsY(5520));
}

FrmPulley::~FrmPulley() = default;

// The steps depend on each other: the boxes are filled first, then the entered mask drops the
// boxes that stayed empty, and only then is the required mask derived, since it depends on whether
// a mass was entered.
void FrmPulley::OnLoad()
{
    JobState& job = Job();
    const JobInputRec& in = job.Input;
    PulleyRequiredMask = 0;
    PulleyEnteredMask = 0;
    PulleyInitPending = false;
    for (int j = 0; j < 2; ++j) {
        for (const char* m : Materials)
            CmbTrai[j]->addItem(QString::fromLatin1(m));
        CmbTrai[j]->setCurrentIndex(0);
        OptCmb[2 * j]->setChecked(true);
    }
    // Without stored pulleys the screen stays as prepared above: empty boxes, first material, list
    // option chosen and both masks zero.
    if (!(job.InputDoneFlags & DonePulleyCustomer))
        return;

    for (int j = 0; j < 2; ++j) {
        if (!in.PulleyUsed[j])
            continue;
        for (int r = 0; r < 5; ++r) {
            const float v = in.PulleyData[5 * j + r];
            if (v != -1.0f)
                TxtTrai[5 * j + r]->setText(NumText(v));
        }
    }
    for (int j = 0; j < 2; ++j) {
        if (!in.PulleyUsed[j])
            continue;
        if (in.PulleyDensityOther[j] == 0.0f) {
            // A stored index outside the list (a damaged job file) keeps the first entry.
            const float m = in.PulleyMaterial[j];
            // The finite and size tests come before the rounding because converting a NaN or a
            // huge float to int is undefined. A stored 2 selects the third entry; a stored 7
            // passes these tests but fails the count test below.
            const int index = std::isfinite(m) && std::fabs(m) < 100 ? RoundHalfEven(m) : -1;
            if (index >= 0 && index < CmbTrai[j]->count())
                CmbTrai[j]->setCurrentIndex(index);
        } else if (in.PulleyDensity[j] != -1.0f && std::isfinite(in.PulleyDensity[j])) {
            TxtCmbTrai[j]->setText(NumText(in.PulleyDensity[j]));
            OptCmb[2 * j + 1]->setChecked(true);
        }
    }
    PulleyEnteredMask = in.PulleyInMask;
    // A value that isn't finite shows as an empty box: not entered, whatever the file says.
    for (int i = 0; i < BoxCount; ++i)
        if (TxtTrai[i]->text().isEmpty())
            PulleyEnteredMask &= ~(1 << i);
    if (in.PulleyUsed[0])
        PulleyRequiredMask |= ColumnRequired[0];
    if (in.PulleyUsed[1])
        PulleyRequiredMask |= ColumnRequired[1];
    for (int j = 0; j < 2; ++j) {
        const int width = 5 * j + 2;
        const int mass = 5 * j + 3;
        // Repeats for loaded data what CheckPulleyItem does on entry: a given mass makes the width
        // optional. For J1 the mask goes from 0x15 to 0x19, that is from boxes 0, 2, 4 to boxes 0,
        // 3, 4.
        if ((PulleyEnteredMask & (1 << mass)) && (PulleyRequiredMask & ColumnRequired[j]))
            PulleyRequiredMask = (PulleyRequiredMask & ~(1 << width)) | (1 << mass);
    }
}

void FrmPulley::OnResize()
{
    // Centred a little above the middle of the window; never pushed out at the top or left.
    const double frameW = plat::ToTwipsX(Frm1->width());
    const double frameH = plat::ToTwipsY(Frm1->height());
    // With a window height of 5520 and a frame height of 4920 this gives 300 - 130 = 170 twips. In
    // a smaller window the result can be negative, which the max below turns into 0.
    const int top = RoundHalfEven((Height() - frameH) / 2) - 130;
    const int left = RoundHalfEven((Width() - frameW) / 2);
    Frm1->move(plat::ToPixelsX(std::max(0, left)), plat::ToPixelsY(std::max(0, top)));
    Job().WindowMaximized = WindowState() != plat::FormState::Normal;
}

void FrmPulley::OnUnload(bool& cancel)
{
    (void)cancel;
    // The close box returns to the machine screen; OK and Back have shown it already, and
    // the program ending unloads it next.
    if (!Job().UnloadByCode)
        ShowCurForm();
}

// Option 0 is "apply" and option 1 is "Not apply". Nothing happens when there is no current
// machine screen or it has no such option.
void FrmPulley::ChoosePulleyOption(bool apply)
{
    if (MachineScreen* screen = CurMachineScreen())
        if (QRadioButton* option = screen->OptPulley[apply ? 0 : 1])
            MachineScreen::SetOptionByCode(option);
}

// Does nothing when CurForm isn't a form, isn't loaded or is already visible, so several ways out
// of this screen can call it without showing the form twice.
void FrmPulley::ShowCurForm()
{
    if (auto* form = qobject_cast<plat::Form*>(Job().CurForm); form && form->Loaded() && !form->isVisible())
        form->Show();
}

// Sets the shared range that the key filter and PulleyInputValidate work with, so it has to run
// before the box is checked. It also records the column, which tells Initialization what to clear.
void FrmPulley::TxtTrai_GotFocus(int i)
{
    PulleyColumn = static_cast<int16_t>(i / 5);
    const int r = i % 5;
    InputRange& range = CurrentInputRange();
    range.InputFormat = QStringLiteral("0.#####");
    // The number of pulleys is a whole number, so its row accepts no decimal point.
    range.AllowPoint = r != 4;
    range.AllowMinus = false;
    range.InputMin = RowMin[r];
    range.InputMax = 99999;
    LblInputMsg->setText(QStringLiteral("Input range of ") + QString::fromLatin1(RowNames[r]) + QStringLiteral(" : ") +
                         NumText(range.InputMin) + QStringLiteral(" - ") + NumText(range.InputMax));
    FrmInput1->show();
}

void FrmPulley::TxtCmbTrai_GotFocus(int j)
{
    InputRange& range = CurrentInputRange();
    range.InputMin = 0;
    range.InputMax = 100000;
    range.InputFormat = QStringLiteral("0.#####");
    range.AllowPoint = true;
    range.AllowMinus = false;
    LblInputMsg->setText(QStringLiteral("Input range of material of pulley : ") + NumText(range.InputMin) +
                         QStringLiteral(" - ") + NumText(range.InputMax));
    FrmInput1->show();
    PulleyColumn = static_cast<int16_t>(j);
}

bool FrmPulley::eventFilter(QObject* watched, QEvent* event)
{
    int item = -1;
    int density = -1;
    for (int i = 0; i < BoxCount; ++i)
        if (watched == TxtTrai[i])
            item = i;
    for (int j = 0; j < 2; ++j)
        if (watched == TxtCmbTrai[j])
            density = j;
    // Events of other watched objects go to the base class untouched.
    if (item < 0 && density < 0)
        return plat::Form::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        // Enter checks the box and leaves the focus and the hint where they are.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (item >= 0)
                CheckPulleyItem(item);
            else
                CheckPulleyDensity(density);
            // Enter is consumed here, so the filters installed earlier and the box itself don't
            // see it and the box isn't checked a second time.
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonRelease && density >= 0 &&
               static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // Clicking into the density box also chooses "Others". The event still goes on below, so
        // the box places its cursor as usual.
        TxtCmbTrai_Click(density);
    }
    return plat::Form::eventFilter(watched, event);
}

void FrmPulley::TxtCmbTrai_Click(int j)
{
    OptCmb[2 * j + 1]->setChecked(true);
}

void FrmPulley::CmbTrai_Click(int j)
{
    OptCmb[2 * j]->setChecked(true);
    PulleyColumn = static_cast<int16_t>(j);
}

void FrmPulley::OptCmb_Click(int n)
{
    // Even numbers are the list options and odd ones "Others": n = 3 leads to the density box of
    // column (3 - 1) / 2 = 1, n = 2 to the list of column 1.
    if (n % 2 == 1)
        TxtCmbTrai[(n - 1) / 2]->setFocus();
    else
        CmbTrai[n / 2]->setFocus();
}

// An empty box may be left unless its bit is set in inputEndFlg. Other text is checked against the
// range set by the last focus handler; a refusal shows the message and selects the text for
// retyping.
bool FrmPulley::PulleyInputValidate(QLineEdit* box, int index, int32_t inputEndFlg)
{
    if (box->text().isEmpty() && !(inputEndFlg & (1 << index)))
        return true;
    const InputRange& range = CurrentInputRange();
    const RangeCheck r = CheckInputRange(box->text(), range);
    // Done before acceptance is looked at, so a number outside the range is also rewritten in the
    // checked form before the message appears.
    if (r.IsNumber)
        box->setText(r.Text);
    if (r.Accepted)
        return true;
    ShowInputRangeMessage(range);
    SelectAllText(box);
    return false;
}

void FrmPulley::ActivateColumn(int j)
{
    // A column that is already active must be left alone. Once a mass has replaced the width, the
    // mask is 0x19; adding 0x15 again would give 0x1D and demand the width after all.
    if (PulleyRequiredMask & ColumnBits[j])
        return;
    PulleyRequiredMask |= ColumnRequired[j];
    for (int r : {0, 2, 4})
        SetBackColor(TxtTrai[5 * j + r], RequiredColor);
}

// Called both when the focus leaves a box and on Enter. An accepted value activates the column,
// which is how one entry makes the column's other required boxes necessary.
bool FrmPulley::CheckPulleyItem(int i)
{
    QLineEdit* box = TxtTrai[i];
    // After Initialization the first empty box to be checked passes whatever its required bit
    // says, and that uses up the flag.
    if (box->text().isEmpty() && PulleyInitPending) {
        PulleyInitPending = false;
        return true;
    }
    if (!PulleyInputValidate(box, i, PulleyRequiredMask))
        return false;
    if (box->text().isEmpty())
        return true;
    // Must come before the box's own colour is reset: activation paints rows 0, 2 and 4 as
    // required, which can include the box just filled.
    ActivateColumn(i / 5);
    SetBackColor(box, WindowBackColor);
    // Boxes 3 and 8 are the masses and i - 1 is the width of the same column. The mass takes over
    // the width's required bit, so either of the two is enough; for J2 the mask goes from 0x2A0 to
    // 0x320.
    if (i == 3 || i == 8) {
        SetBackColor(TxtTrai[i - 1], WindowBackColor);
        PulleyRequiredMask = (PulleyRequiredMask & ~(1 << (i - 1))) | (1 << i);
    }
    PulleyEnteredMask |= 1 << i;
    return true;
}

bool FrmPulley::CheckPulleyDensity(int j)
{
    QLineEdit* box = TxtCmbTrai[j];
    if (box->text().isEmpty() && PulleyInitPending) {
        PulleyInitPending = false;
        return true;
    }
    // The zero mask means an empty density is accepted at any time. A density has no bit in either
    // mask, so OK doesn't ask for it, but typing one does activate the column.
    if (!PulleyInputValidate(box, j, 0))
        return false;
    if (box->text().isEmpty())
        return true;
    ActivateColumn(j);
    return true;
}

void FrmPulley::CmdInit_Click()
{
    // The focus moves first because the button pressed lies in the frame hidden next; hiding a
    // focused widget makes Qt hand the focus to another one, possibly a box that would show the
    // hint again.
    CmdCancel->setFocus();
    FrmInput1->hide();
    PulleyInitPending = true;
    // Clears only the column last worked in. With its required bits gone the column counts as
    // unused, so OK stores it that way unless something is entered again.
    const int j = PulleyColumn == 1 ? 1 : 0;
    PulleyRequiredMask &= ~ColumnBits[j];
    PulleyEnteredMask &= ~ColumnBits[j];
    for (int r = 0; r < 5; ++r) {
        TxtTrai[5 * j + r]->clear();
        SetBackColor(TxtTrai[5 * j + r], WindowBackColor);
    }
    TxtCmbTrai[j]->clear();
    SetBackColor(TxtCmbTrai[j], WindowBackColor);
    CmbTrai[j]->setCurrentIndex(0);
}

// Both columns are checked before anything is stored, so a refused OK leaves the job as it was and
// the screen open.
void FrmPulley::CmdOk_Click()
{
    JobState& job = Job();
    JobInputRec& in = job.Input;
    bool used[2] = {false, false};
    for (int j = 0; j < 2; ++j) {
        // A column without required bits was never activated or has been initialized; it is
        // skipped and needs no entries.
        if (!(PulleyRequiredMask & ColumnRequired[j]))
            continue;
        const int32_t required = PulleyRequiredMask & ColumnBits[j];
        // With a mass given, required is 0x19; if only boxes 0 and 4 are entered, the result is
        // 0x11 and the message appears.
        if ((required & PulleyEnteredMask) != required) {
            plat::MsgBox(QStringLiteral("Please input a necessary item"), plat::MsgIcon::Information,
                         plat::MsgButtons::Ok, QStringLiteral("Input error"));
            return;
        }
        used[j] = true;
    }

    for (int j = 0; j < 2; ++j) {
        in.PulleyUsed[j] = used[j];
        // An unused column only loses its used mark; its earlier dimensions and density stay in
        // the job.
        if (!used[j])
            continue;
        for (int r = 0; r < 5; ++r)
            in.PulleyData[5 * j + r] = PulleyBoxValue(TxtTrai[5 * j + r]->text());
        in.PulleyDensity[j] = PulleyBoxValue(TxtCmbTrai[j]->text());
    }
    for (int j = 0; j < 2; ++j) {
        in.PulleyMaterial[j] = static_cast<float>(CmbTrai[j]->currentIndex());
        // A typed density counts only if there is one and "Others" is chosen. "Others" with an
        // empty box gives 0, so the list material applies and OnLoad will show the list option
        // next time.
        in.PulleyDensityOther[j] = (in.PulleyDensity[j] == -1.0f || OptCmb[2 * j]->isChecked()) ? 0.0f : 1.0f;
    }
    if (used[0] || used[1]) {
        ChoosePulleyOption(true);
        job.InputDoneFlags = static_cast<int16_t>(job.InputDoneFlags | DonePulleyCustomer);
    } else {
        ChoosePulleyOption(false);
    }
    in.PulleyInMask = PulleyEnteredMask;
    in.PulleySpare = 0;

    // The machine screen takes over this window's state and is shown before this one unloads.
    if (auto* form = qobject_cast<plat::Form*>(job.CurForm)) {
        ApplyWindowState(form);
        ShowCurForm();
    }
    UnloadWithoutQuestion(this);
}

void FrmPulley::CmdCancel_Click()
{
    JobState& job = Job();
    const JobInputRec& in = job.Input;
    MachineScreen* screen = CurMachineScreen();
    // Back keeps a "Not apply" already chosen. Otherwise "apply" stands only if the job holds a
    // used pulley, so opening this screen through "apply" and leaving with Back on a job without
    // pulleys returns the choice to "Not apply".
    const bool notApply = screen && screen->OptPulley[1] && screen->OptPulley[1]->isChecked();
    ChoosePulleyOption(!notApply && (in.PulleyUsed[0] || in.PulleyUsed[1]));
    ShowCurForm();
    UnloadWithoutQuestion(this);
}
