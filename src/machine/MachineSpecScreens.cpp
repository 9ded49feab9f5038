/*
 * Builds and runs the machine-specification screens from table records: a MachineScreenSpec gives
 * the items, gear item, input ways, materials, pulley option and row order. The constructor
 * creates the controls once, and ArrangeForDrive later shows, places and tab-orders them for the
 * job's drive. OnLoad makes the screen current, then arranges it, loads the catalogue defaults and
 * finally puts stored input over them; the shared procedures rely on that order. OK and Back hand
 * the spec's gear item to the shared store procedures. The registration at the end ties each
 * screen class to its name.
 */
#include "machine/MachineSpecScreens.h"

#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

#include "common/NumberText.h"
#include "job/JobState.h"
#include "job/RecentFiles.h"
#include "platform/OptionButton.h"
#include "platform/Twips.h"
#include "platform/Validation.h"
#include "frame/ScreenNames.h"
#include "frame/ScreenRegistry.h"
#include "sizing/CatalogImage.h"

namespace {

// The layout, in twips.
constexpr int ContentWidth = 10680;
// The lowest control, the pulley option frame, ends at 6360 + 560 = 6920, just inside this height.
constexpr int ContentHeight = 6940;
constexpr int LeftX = 240;
// The left column ends at 240 + 4320 = 4560, exactly where the item captions begin, so widening it
// would run into them.
constexpr int LeftWidth = 4320;
constexpr int PictureTop = 480;
constexpr int PictureHeight = 2520;
// The picture ends at 480 + 2520 = 3000, which leaves a gap of 100.
constexpr int LowerTop = 3100;          // below the picture: materials, "Moved distance", Image2
constexpr int ItemLabelX = 4560;
// Captions end at 4560 + 3140 = 7700, 60 short of the boxes; the boxes end at 8960, 60 short of
// the units.
constexpr int ItemLabelWidth = 3140;
constexpr int ItemBoxX = 7760;
constexpr int ItemBoxWidth = 1200;
constexpr int ItemUnitX = 9020;
constexpr int ItemUnitWidth = 1620;
constexpr int RowTop = 480;
// Boxes are 345 high, so neighbouring rows are 35 apart.
constexpr int RowStep = 380;
constexpr int BoxHeight = 345;
constexpr int LabelHeight = 250;
constexpr int LabelDrop = 60;           // a caption sits this much below its box's top
// The pair with its slash takes 600 + 60 + 600 = 1260, a little more than a normal box, and ends
// exactly at ItemUnitX (7760 + 1260 = 9020).
constexpr int GearBoxWidth = 600;       // numerator and denominator of the gear ratio
constexpr int GearSlashWidth = 60;
// Inside the "Moved distance" frame.
constexpr int WayOptionX = 120;
constexpr int WayLabelX = 380;
constexpr int WayLabelWidth = 1960;
// These places are relative to the frame, not to the screen. The box ends at 3600 and the unit
// starts at 3660.
constexpr int WayBoxX = 2400;
constexpr int WayUnitX = 3660;
constexpr int WayRowTop = 300;
// Three rows fit the frame: the third starts at 300 + 840 = 1140 and ends at 1485, within the
// frame's height of 1640.
constexpr int WayRowStep = 420;

int ItemTop(int row)
{
    // Row 0 is at 480 and row 3 at 1620. Row 11 ends at 5005, just above the hint frame at 5080; a
    // row 12 would overlap it.
    return RowTop + row * RowStep;
}

QFont ArialFont(double points)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    return f;
}

// The slash drawn between the two gear-ratio boxes.
class SlashLine : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(palette().color(QPalette::WindowText), 1.5));
        // The line rises from lower left to upper right, with 2 pixels left free at both ends so
        // the pen isn't cut off.
        p.drawLine(QPointF(width() * 0.25, height() - 2.0), QPointF(width() * 0.75, 2.0));
    }
};

QLabel* NewLabel(const QString& text, QWidget* parent, const char* name = nullptr)
{
    auto* l = new QLabel(text, parent);
    if (name)
        l->setObjectName(QLatin1String(name));
    return l;
}

void SetRed(QLabel* l)
{
    // The colour value has red in its lowest byte, so 0x000000FF is pure red. A changed copy of
    // the palette is set, which leaves the label's other colours alone.
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, plat::VbColor(0x000000FF));
    l->setPalette(pal);
}

// A small drawing of the drive train (motor, reducer and shaft) for the screens' second picture.
QImage DriveTrainPicture(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // All places are fractions of the size, so the parts stay joined at any scale: the first box
    // ends at 0.08 + 0.34 = 0.42, where the second starts, and that one ends at 0.62, where the
    // shaft starts.
    const double w = size.width(), h = size.height();
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    p.setBrush(QColor(200, 215, 235));
    p.drawRect(QRectF(w * 0.08, h * 0.3, w * 0.34, h * 0.4));
    p.setBrush(QColor(230, 230, 230));
    p.drawRect(QRectF(w * 0.42, h * 0.36, w * 0.2, h * 0.28));
    p.drawLine(QPointF(w * 0.62, h * 0.5), QPointF(w * 0.92, h * 0.5));
    // Without a fill the circle doesn't cover the shaft drawn just before it.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(w * 0.8, h * 0.5), h * 0.22, h * 0.22);
    return image;
}

} // namespace

const MachineScreenSpec* MachineScreenSpecOf(const QString& name)
{
    // A screen is found by the name its construction carries; a name that no spec's construction
    // uses gives nullptr, which the caller must expect.
    for (const MachineScreenSpec& s : MachineScreenSpecs())
        if (name == ConstructionOf(s.machineType).Screen)
            return &s;
    return nullptr;
}

MachineSpecScreen::MachineSpecScreen(const MachineScreenSpec& spec)
    : MachineScreen(QString(ConstructionOf(spec.machineType).Screen)), spec_(spec)
{
    setWindowTitle(QStringLiteral("Korvane Dravix software - Machine composition"));
    setFont(ArialFont(9));

    Lbltrair = NewLabel(QString(), Frm1, "Lbltrair");
    QFont title = ArialFont(12);
    title.setBold(true);
    Lbltrair->setFont(title);
    plat::Place(Lbltrair, LeftX, 80, 8000, 330);

    Image1 = NewLabel(QString(), Frm1, "Image1");
    // The label stretches whatever picture it gets to its own size, so the picture's proportions
    // are not kept.
    Image1->setScaledContents(true);
    Image1->setFrameShape(QFrame::Box);
    plat::Place(Image1, LeftX, PictureTop, LeftWidth, PictureHeight);
    if (spec_.machineType == MachinePump) {
        LblNote = NewLabel(QStringLiteral("Suction pump"), Frm1, "LblNote");
        plat::Place(LblNote, LeftX + LeftWidth - 1500, PictureTop + PictureHeight - 330, 1400, LabelHeight);
        LblNote->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    // The "Moved distance" frame has to exist first, because BuildItems and BuildMaterials use it
    // as the parent of their controls.
    if (spec_.ways != DiameterWays::None)
        BuildWays();
    BuildItems();
    BuildMaterials();

    if (spec_.image2) {
        Image2 = NewLabel(QString(), Frm1, "Image2");
        Image2->setScaledContents(true);
        Image2->setFrameShape(QFrame::Box);
        // With a "Moved distance" frame, which is 1640 high, the second picture goes below it.
        // Without one it starts at LowerTop, and the material groups move right to make room.
        if (spec_.ways != DiameterWays::None)
            plat::Place(Image2, LeftX, LowerTop + 1740, 1440, 700);
        else
            plat::Place(Image2, LeftX, LowerTop, 1440, 1080);
    }
    if (spec_.machineType == MachineTable) {
        Lbl1 = NewLabel(QStringLiteral("*Distance of location from center of table from \n"
                                       "   which load force is applied"),
                        Frm1, "Lbl1");
        SetRed(Lbl1);
        plat::Place(Lbl1, LeftX, LowerTop + 1100, LeftWidth, 480);
    }
    // A negative index means there is no counterweight item. The note gets no place here;
    // ArrangeForDrive puts it on the item's row.
    if (spec_.counterWeightItem >= 0) {
        LblCntWt = NewLabel(QStringLiteral("Vertical motion only"), Frm1, "LblCntWt");
        LblCntWt->setAttribute(Qt::WA_TranslucentBackground);
    }

    BuildBottom();

    SetContentSize(ContentWidth, ContentHeight);
    resize(plat::ToPixelsX(10785), plat::ToPixelsY(8310));
}

// Places the caption, box and unit of one item at the given top. The parent tells which set of
// columns applies, and the coordinates count from that parent, so it must be the one the controls
// were created with.
void MachineSpecScreen::PlaceItem(int k, int top, QWidget* parent)
{
    // In the frame the caption is narrower, the box and unit follow it.
    const bool inFrame = parent != Frm1;
    const int labelX = inFrame ? WayLabelX : ItemLabelX;
    const int labelW = inFrame ? WayLabelWidth : ItemLabelWidth;
    const int boxX = inFrame ? WayBoxX : ItemBoxX;
    const int unitX = inFrame ? WayUnitX : ItemUnitX;
    // 3660 + 560 = 4220 keeps the unit inside the 4320 wide frame.
    const int unitW = inFrame ? 560 : ItemUnitWidth;
    plat::Place(LblTrai[k], labelX, top + LabelDrop, labelW, LabelHeight);
    plat::Place(TxtTrai[k], boxX, top, ItemBoxWidth, BoxHeight);
    plat::Place(LblUnit[k], unitX, top + LabelDrop, unitW, LabelHeight);
    // The two ratio boxes and the slash share the place of the item's own box, which stays hidden
    // beneath them.
    if (k == spec_.gearItem && TxtGDTrai[0]) {
        plat::Place(TxtGDTrai[0], boxX, top, GearBoxWidth, BoxHeight);
        if (auto* slash = Frm1->findChild<QWidget*>(QStringLiteral("Line1")))
            plat::Place(slash, boxX + GearBoxWidth, top, GearSlashWidth, BoxHeight);
        plat::Place(TxtGDTrai[1], boxX + GearBoxWidth + GearSlashWidth, top, GearBoxWidth, BoxHeight);
    }
}

void MachineSpecScreen::BuildWays()
{
    Frm = new QGroupBox(QStringLiteral("Moved distance"), Frm1);
    Frm->setObjectName(QStringLiteral("Frm"));
    plat::Place(Frm, LeftX, LowerTop, LeftWidth, 1640);
    for (int i = 0; i < 2; ++i) {
        // No way is selected here; the first choice comes from SelectPresetOption or from the
        // user.
        OptTrai[i] = new plat::OptionButton(Frm);
        OptTrai[i]->setObjectName(QStringLiteral("OptTrai_%1").arg(i));
        // This runs the logic for the user's choice only. A choice made by code goes through
        // SelectOptTrai, which calls the logic itself.
        connect(OptTrai[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on && !codeSetsOption_)
                OnOptTraiSelected(i);
        });
    }
    // The added 50 roughly centres a 240 high button on a 345 high box. The second button stands
    // on row 1, beside item 1 of the pinion way or the chain-size list of the sprocket way.
    plat::Place(OptTrai[0], WayOptionX, WayRowTop + 50, 240, 240);
    plat::Place(OptTrai[1], WayOptionX, WayRowTop + WayRowStep + 50, 240, 240);
}

void MachineSpecScreen::BuildItems()
{
    // The control arrays hold MaxMachineItems (16) entries, so a spec must not list more items
    // than that.
    const int count = int(spec_.items.size());
    for (int k = 0; k < count; ++k) {
        // The first three items of a pinion screen, or the first two of a sprocket screen, belong
        // to the input ways and live in the frame.
        const bool inFrame = (spec_.ways == DiameterWays::Pinion && k <= 2) ||
                             (spec_.ways == DiameterWays::Sprocket && k <= 1);
        QWidget* parent = inFrame ? static_cast<QWidget*>(Frm) : Frm1;
        LblTrai[k] = NewLabel(QString::fromUtf8(spec_.items[k].caption), parent);
        LblTrai[k]->setObjectName(QStringLiteral("LblTrai_%1").arg(k));
        LblTrai[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        TxtTrai[k] = NewItemBox(parent, 7, QStringLiteral("TxtTrai_%1").arg(k));
        LblUnit[k] = NewLabel(QString::fromUtf8(spec_.items[k].unit), parent);
        LblUnit[k]->setObjectName(QStringLiteral("LblUnit_%1").arg(k));
        if (k == spec_.gearItem) {
            // The gear ratio is typed as numerator over denominator; the item's own box only
            // holds the ratio.
            TxtTrai[k]->hide();
            // A disabled box can't take the focus, so its text changes only through code.
            TxtTrai[k]->setEnabled(false);
            // The ratio boxes are always children of Frm1, so the gear item can't be one of the
            // frame's items.
            TxtGDTrai[0] = NewItemBox(Frm1, 4, QStringLiteral("TxtGDTrai_0"));
            auto* slash = new SlashLine(Frm1);
            slash->setObjectName(QStringLiteral("Line1"));
            TxtGDTrai[1] = NewItemBox(Frm1, 4, QStringLiteral("TxtGDTrai_1"));
            WireGearBoxes(k);
            // The ordinary wiring is skipped, since the ratio is checked through its two visible
            // boxes.
            continue;
        }
        // Entering a box selects the way it belongs to. For a pinion, item 0 means way 0 and items
        // 1 and 2 mean way 1; for a sprocket, the item number is the way number.
        std::function<void()> before;
        if (spec_.ways == DiameterWays::Pinion && k <= 2)
            before = [this, k] { SelectOptTrai(k == 0 ? 0 : 1); };
        else if (spec_.ways == DiameterWays::Sprocket && k <= 1)
            before = [this, k] { SelectOptTrai(k); };
        WireItemBox(k, before);
        // textChanged also fires for texts set by code, so the handler runs while defaults are
        // loaded and stored input is restored, not just while the user types.
        if (spec_.ways == DiameterWays::Pinion && (k == 1 || k == 2))
            connect(TxtTrai[k], &QLineEdit::textChanged, this, [this, k] { PinionItemChanged(k); });
        if (spec_.ways == DiameterWays::Sprocket && k == 1)
            connect(TxtTrai[k], &QLineEdit::textChanged, this, [this, k] { SprocketItemChanged(k); });
    }
    // The frame items have fixed places.
    if (spec_.ways == DiameterWays::Pinion) {
        // The three items stand at 300, 720 and 1140.
        for (int k = 0; k <= 2; ++k)
            PlaceItem(k, WayRowTop + k * WayRowStep, Frm);
    } else if (spec_.ways == DiameterWays::Sprocket) {
        // Item 1 goes to the third row, at 1140, because the chain-size list takes the second, at
        // 720.
        PlaceItem(0, WayRowTop, Frm);
        PlaceItem(1, WayRowTop + 2 * WayRowStep, Frm);
    }
}

void MachineSpecScreen::BuildMaterials()
{
    if (spec_.ways == DiameterWays::Sprocket) {
        // The chain-size list, in the "Moved distance" frame beside way 1.
        LblCmbTrai0 = NewLabel(QStringLiteral("Size of chain :"), Frm, "LblCmbTrai_0");
        LblCmbTrai0->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        plat::Place(LblCmbTrai0, WayLabelX, WayRowTop + WayRowStep + LabelDrop, WayLabelWidth, LabelHeight);
        CmbTrai[0] = new QComboBox(Frm);
        CmbTrai[0]->setObjectName(QStringLiteral("CmbTrai_0"));
        CmbTrai[0]->setFont(ArialFont(11.25));
        // The list is 375 high, 30 more than a box, so starting 15 higher centres it on its row.
        plat::Place(CmbTrai[0], WayBoxX, WayRowTop + WayRowStep - 15, 1300, 375);
        // LoadInputItems may write the slot's unit into this label; it stays hidden because a
        // chain size has no unit to show.
        LblCmbUnit[0] = NewLabel(QString(), Frm, "LblCmbUnit_0");
        LblCmbUnit[0]->hide();
        // activated comes from the user's choice alone, so setting the index from a stored job
        // doesn't run this.
        connect(CmbTrai[0], &QComboBox::activated, this, [this](int) { ChainSize_Click(); });
        return;
    }
    // Beside a second picture the groups start at 240 + 1560 = 1800, past the picture's right edge
    // at 1680, and are 4320 - 1620 = 2700 wide.
    const int left = spec_.image2 ? LeftX + 1560 : LeftX;
    const int width = spec_.image2 ? LeftWidth - 1620 : LeftWidth;
    for (int j = 0; j < MaxMaterials; ++j) {
        // A missing caption leaves this material's controls null. UsableMaterialCount stops at the
        // first such gap, so captions must fill the table from index 0.
        if (!spec_.materialCaptions[j])
            continue;
        FraCmb[j] = new QGroupBox(QString::fromLatin1(spec_.materialCaptions[j]), Frm1);
        FraCmb[j]->setObjectName(QStringLiteral("FraCmb_%1").arg(j));
        // Each group is 960 high, so a step of 1020 leaves 60 between them.
        plat::Place(FraCmb[j], left, LowerTop + j * 1020, width, 960);
        // Each pair of options has its own group box as parent, which lets the two materials be
        // chosen independently of each other.
        OptCmb[2 * j] = new plat::OptionButton(FraCmb[j]);
        OptCmb[2 * j]->setObjectName(QStringLiteral("OptCmb_%1").arg(2 * j));
        plat::Place(OptCmb[2 * j], 120, 280, 240, 240);
        CmbTrai[j] = new QComboBox(FraCmb[j]);
        CmbTrai[j]->setObjectName(QStringLiteral("CmbTrai_%1").arg(j));
        CmbTrai[j]->setFont(ArialFont(11.25));
        // In a 2700 wide group the list gets 2160; in the full 4320 it stops at 2200.
        plat::Place(CmbTrai[j], 420, 220, std::min(2200, width - 540), 360);
        OptCmb[2 * j + 1] = new plat::OptionButton(QStringLiteral("Others"), FraCmb[j]);
        OptCmb[2 * j + 1]->setObjectName(QStringLiteral("OptCmb_%1").arg(2 * j + 1));
        plat::Place(OptCmb[2 * j + 1], 120, 620, 900, 280);
        TxtCmbTrai[j] = NewItemBox(FraCmb[j], 7, QStringLiteral("TxtCmbTrai_%1").arg(j));
        plat::Place(TxtCmbTrai[j], 1020, 590, 860, BoxHeight);
        LblCmbUnit[j] = NewLabel(QStringLiteral("kg/m^3"), FraCmb[j]);
        LblCmbUnit[j]->setObjectName(QStringLiteral("LblCmbUnit_%1").arg(j));
        plat::Place(LblCmbUnit[j], 1920, 640, width - 1950, LabelHeight);
        // The list is the default source. It is selected before WireMaterial connects the
        // handlers, so building the screen doesn't move the focus.
        OptCmb[2 * j]->setChecked(true);
        WireMaterial(j);
    }
}

void MachineSpecScreen::BuildBottom()
{
    FrmInput1 = new QGroupBox(Frm1);
    FrmInput1->setObjectName(QStringLiteral("FrmInput1"));
    FrmInput1->setFont(ArialFont(11.25));
    plat::Place(FrmInput1, ItemLabelX, 5080, ContentWidth - ItemLabelX - 40, 480);
    LblInputMsg = NewLabel(QString(), FrmInput1, "LblInputMsg");
    LblInputMsg->setAlignment(Qt::AlignCenter);
    plat::Place(LblInputMsg, 60, 60, ContentWidth - ItemLabelX - 160, 380);
    FrmInput1->hide();

    LblAttention1 = NewLabel(QStringLiteral("Attention"), Frm1, "LblAttention1");
    QFont underlined = font();
    underlined.setUnderline(true);
    LblAttention1->setFont(underlined);
    SetRed(LblAttention1);
    plat::Place(LblAttention1, LeftX, 5660, 1200, LabelHeight);
    const QString note = QStringLiteral("If all yellow items are not input, it does not advance it to the following screen. ");
    LblAttention2 = NewLabel(spec_.machineType == MachineMainAxis
                                 ? QStringLiteral("If all yellow items are not input, it does not\nadvance it to the following screen. ")
                                 : note,
                             Frm1, "LblAttention2");
    SetRed(LblAttention2);
    plat::Place(LblAttention2, LeftX, 5900, 8000, 480);
    LblAttention2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    if (spec_.pulley) {
        CmdPulley = new QPushButton(QStringLiteral("Pulley"), Frm1);
        CmdPulley->setObjectName(QStringLiteral("CmdPulley"));
        plat::Place(CmdPulley, LeftX, 6440, 1100, 420);
        Frame2 = new QGroupBox(Frm1);
        Frame2->setObjectName(QStringLiteral("Frame2"));
        plat::Place(Frame2, LeftX + 1220, 6360, 2800, 560);
        // These buttons exist only when the spec has the pulley option; the shared procedures test
        // OptPulley[0] to find that out.
        OptPulley[0] = new plat::OptionButton(QStringLiteral("apply"), Frame2);
        OptPulley[0]->setObjectName(QStringLiteral("OptPulley_0"));
        plat::Place(OptPulley[0], 160, 160, 1100, 300);
        OptPulley[1] = new plat::OptionButton(QStringLiteral("Not apply"), Frame2);
        OptPulley[1]->setObjectName(QStringLiteral("OptPulley_1"));
        plat::Place(OptPulley[1], 1360, 160, 1360, 300);
        // "Not apply" is the default until a restore or the user decides otherwise.
        OptPulley[1]->setChecked(true);
        WirePulley();
    }

    CmdOk = new QPushButton(QStringLiteral("OK"), Frm1);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CmdCancel = new QPushButton(QStringLiteral("Back"), Frm1);
    CmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    CmdEnd = new QPushButton(QStringLiteral("Exit"), Frm1);
    CmdEnd->setObjectName(QStringLiteral("CmdEnd"));
    plat::Place(CmdOk, 6420, 6440, 1260, 420);
    plat::Place(CmdCancel, 7800, 6440, 1260, 420);
    plat::Place(CmdEnd, 9180, 6440, 1260, 420);
    // Enter can press an auto-default button of a dialog; switching that off leaves Enter to the
    // checks of the boxes.
    for (QPushButton* b : {CmdOk, CmdCancel, CmdEnd})
        b->setAutoDefault(false);
    // Exit doesn't trigger the check of the box being left, so a value out of range can't hold the
    // user on the screen. OK and Back keep the check.
    plat::SetCausesValidation(CmdEnd, false);
    connect(CmdOk, &QPushButton::clicked, this, [this] { CmdOk_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { CmdCancel_Click(); });
    UseExitButton(CmdEnd);
}

void MachineSpecScreen::ArrangeForDrive()
{
    int d = DriveColumn(Job().Input.DriveKind);
    // A drive the construction does not allow (only a job file can name one): the rows of the
    // drive it allows.
    if (!ConstructionOf(spec_.machineType).Drives[d])
        d = 1 - d;
    // Each entry is an item number and its position is the row. An item that isn't listed is
    // hidden, and EmptyRow leaves a gap.
    const std::vector<int>& rows = spec_.rows[d];
    const int count = int(spec_.items.size());
    const bool frameItems = spec_.ways != DiameterWays::None;
    for (int k = 0; k < count; ++k) {
        // Frame items got their fixed places in BuildItems and are shown for either drive.
        const bool inFrame = frameItems && TxtTrai[k]->parentWidget() == Frm;
        if (inFrame)
            continue;
        const bool shown = std::find(rows.begin(), rows.end(), k) != rows.end();
        LblTrai[k]->setVisible(shown);
        LblUnit[k]->setVisible(shown);
        // The gear item's own box stays hidden even when the item is shown; its two ratio boxes
        // stand in for it.
        TxtTrai[k]->setVisible(shown && k != spec_.gearItem);
        if (k == spec_.gearItem) {
            TxtGDTrai[0]->setVisible(shown);
            TxtGDTrai[1]->setVisible(shown);
        }
    }
    QWidget* previous = nullptr;
    // Every control is linked after the one passed before it, so the order of the calls below is
    // the tab order. A new control needs its call at the right place in this sequence.
    auto chain = [&previous](QWidget* w) {
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    };
    // The item column first, top to bottom: its first box takes the focus when the screen
    // opens, as on every machine screen. On the diameter screens the "Moved distance" frame
    // follows; a box there would choose its input way merely by receiving that first focus.
    for (size_t r = 0; r < rows.size(); ++r) {
        const int k = rows[r];
        // The row number still advances over a gap: with rows {0, EmptyRow, 3}, item 3 lands on
        // row 2, at 480 + 760 = 1240.
        if (k == EmptyRow)
            continue;
        PlaceItem(k, ItemTop(int(r)), Frm1);
        if (k == spec_.gearItem) {
            chain(TxtGDTrai[0]);
            chain(TxtGDTrai[1]);
        } else {
            chain(TxtTrai[k]);
        }
        // The note stands at the left end of the caption column, apart from the right-aligned
        // caption, so that the two never read as one text.
        if (k == spec_.counterWeightItem && LblCntWt)
            plat::Place(LblCntWt, ItemLabelX, ItemTop(int(r)) + LabelDrop, 1600, LabelHeight);
    }
    if (Frm) {
        chain(OptTrai[0]);
        chain(TxtTrai[0]);
        chain(OptTrai[1]);
        if (spec_.ways == DiameterWays::Pinion) {
            chain(TxtTrai[1]);
            chain(TxtTrai[2]);
        } else {
            chain(CmbTrai[0]);
            chain(TxtTrai[1]);
        }
    }
    if (LblCntWt) {
        // The note follows its item: if this drive doesn't use the counterweight, both are hidden.
        const bool shown = std::find(rows.begin(), rows.end(), spec_.counterWeightItem) != rows.end();
        LblCntWt->setVisible(shown);
    }
    // The material lists the drive uses.
    const int lists = ConstructionOf(spec_.machineType).MaterialCount[d];
    // A group beyond the drive's count is hidden and left out of the tab chain, though its
    // controls still exist.
    for (int j = 0; j < MaxMaterials; ++j)
        if (FraCmb[j]) {
            FraCmb[j]->setVisible(j < lists);
            if (j < lists) {
                chain(OptCmb[2 * j]);
                chain(CmbTrai[j]);
                chain(OptCmb[2 * j + 1]);
                chain(TxtCmbTrai[j]);
            }
        }
    if (CmdPulley) {
        chain(CmdPulley);
        chain(OptPulley[0]);
        chain(OptPulley[1]);
    }
    chain(CmdOk);
    chain(CmdCancel);
    chain(CmdEnd);
}

void MachineSpecScreen::OnLoad()
{
    JobState& job = Job();
    // This must come before the shared procedures below, as they find the screen through CurForm.
    job.CurForm = this;
    CurFormName() = objectName();
    setWindowTitle(QStringLiteral("Korvane Dravix - Machine construction - ") + job.JobTitle);

    // Picture data that can't be decoded gives a null image, and the label then keeps what it had.
    const QImage picture = QImage::fromData(ReadMachinePicture(PictureNumber(job.Input.DriveKind, job.Input.MachineType)));
    if (!picture.isNull())
        Image1->setPixmap(QPixmap::fromImage(picture));
    if (Image2)
        Image2->setPixmap(QPixmap::fromImage(DriveTrainPicture(QSize(Image2->width(), Image2->height()))));

    ShowMachineTitle();
    ArrangeItemsForDrive();
    // This resets both masks and writes the defaults, so it has to precede the gear set-up and the
    // restore.
    LoadInputItems(job.Input.ItemCount, job.Input.MaterialCount);
    job.GearItemIndex = static_cast<int16_t>(spec_.gearItem);
    const int g = spec_.gearItem;
    const bool hasGear = g != NoGearItem && TxtGDTrai[0];
    if (hasGear)
        InitGearRatioBoxes();
    // With no input step done yet, the catalogue defaults stay as they are.
    if (job.InputDoneFlags != 0) {
        // The flag is up only during the restore, whose writes into the boxes fire the textChanged
        // handlers.
        RestoringInput = true;
        RestoreMachineInput();
        RestoringInput = false;
        if (hasGear) {
            // This must follow RestoreMachineInput, which has just written MachineData into the
            // item's hidden box; the gear boxes take their values from GearData instead.
            TxtTrai[g]->setText(NumText(job.Input.GearData[0]));
            TxtGDTrai[0]->setText(NumText(job.Input.GearData[1]));
            TxtGDTrai[1]->setText(NumText(job.Input.GearData[2]));
            // A ratio that isn't finite shows as an empty box: the ratio is not entered.
            if (g < 31 && (TxtGDTrai[0]->text().isEmpty() || TxtGDTrai[1]->text().isEmpty()))
                job.EnteredMask &= ~(int32_t(1) << g);
            // The restore recoloured only the item's hidden box, so the visible denominator box is
            // handled here.
            if (g < 31 && (job.EnteredMask & job.RequiredMask & (int32_t(1) << g)))
                SetBackColor(TxtGDTrai[1], WindowBackColor);
        }
    }
    LoadRecentMenu(this);
}

void MachineSpecScreen::CmdOk_Click()
{
    // Without a gear ratio this passes NoGearItem (100), which no item index reaches, so every
    // item is stored from its own box.
    ProceedFromMachineScreen(spec_.gearItem);
}

void MachineSpecScreen::CmdCancel_Click()
{
    ReturnFromMachineScreen(spec_.gearItem);
}

namespace {

template <class T>
void Register(QLatin1String name)
{
    // Only the recipe is registered; the screen object is made when the registry calls the
    // function.
    RegisterScreen(QString(name), [] { return static_cast<plat::Form*>(plat::Load<T>()); });
}

} // namespace

void RegisterMachineSpecScreens()
{
    // The class and the name must agree on every line, because screens are asked for by name alone
    // and a mix-up would still compile.
    Register<FrmInvMotor1>(ScreenName::FrmInvMotor1);
    Register<FrmInvMotor2>(ScreenName::FrmInvMotor2);
    Register<FrmInvMotor3>(ScreenName::FrmInvMotor3);
    Register<FrmInvMotor4>(ScreenName::FrmInvMotor4);
    Register<FrmSrvMotor1>(ScreenName::FrmSrvMotor1);
    Register<FrmSrvMotor2>(ScreenName::FrmSrvMotor2);
    Register<FrmSrvMotor3>(ScreenName::FrmSrvMotor3);
    Register<FrmSrvMotor4>(ScreenName::FrmSrvMotor4);
    Register<FrmSrvMotor5>(ScreenName::FrmSrvMotor5);
    Register<FrmSrvMotor6>(ScreenName::FrmSrvMotor6);
    Register<FrmSrvMotor7>(ScreenName::FrmSrvMotor7);
}
