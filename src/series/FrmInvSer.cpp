/*
 * Shows the drive series screen for an inverter or a servo system and hands the user's choices to
 * Logic, which holds the state. The constructor builds the controls for both drives; OnLoad then
 * fits them to the job's drive and loads Logic. The handlers for voltage, phase, capacity, control
 * method and resistor call Logic, then ShowState copies its state to the controls and ReportError
 * shows a pending file error. OK and Back both store the choices in the job before another screen
 * is loaded.
 */
#include "series/FrmInvSer.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>

#include <cmath>

#include "job/JobState.h"
#include "job/RecentFiles.h"
#include "platform/NamedControls.h"
#include "platform/OptionButton.h"
#include "platform/MsgBox.h"
#include "platform/Pointer.h"
#include "platform/Twips.h"
#include "platform/Validation.h"
#include "job/SeriesVars.h"
#include "frame/ScreenRegistry.h"
#include "sizing/CatalogFiles.h"
#include "frame/ScreenNames.h"

namespace {

using plat::MakeButton;
using plat::MakeFrame;

// Makes an option button at a place relative to its parent, in twips; the height is the same for
// all of them.
QRadioButton* MakeOption(const QString& name, const QString& caption, QWidget* parent, int l, int t, int w)
{
    auto* option = new plat::OptionButton(caption, parent);
    option->setObjectName(name);
    plat::Place(option, l, t, w, 285);
    return option;
}

// Makes an empty combo box; its rows come later from Logic through ShowCombo.
QComboBox* MakeCombo(const QString& name, QWidget* parent, int l, int t, int w)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    plat::Place(box, l, t, w, 315);
    return box;
}

// Shared by the series box and both lists, so that a series looks the same in the box and in the
// list below it.
QFont ListFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(11.25);
    return font;
}

// Layout of the content frame, in twips.
constexpr int ContentWidth = 10425;
constexpr int ContentHeight = 7275;
// 2985 for the left edge of the series frame plus 150 for the box inside it.
constexpr int SeriesLeft = 3135;     // the series box and the series list
// The box ends at 720 + 360 + 375 = 1455; the list starts 15 twips higher, so that their edges
// overlap.
constexpr int ListTop = 1440;
// The series list ends at 3135 + 2655 = 5790, and again 15 twips of overlap are taken off.
constexpr int EntryListLeft = 5775;  // the entry list, beside the series list

} // namespace

// ---- FrmInvSer ----------------------------------------------------------------------------

FrmInvSer::FrmInvSer() : WizardForm(QString(ScreenName::FrmInvSer))
{
    // The controls are children of this frame or of frames inside it. Qt deletes them with their
    // parent, so the destructor does not.
    QWidget* f = Frm1;
    LblSer = new QLabel(QStringLiteral("Inverter series"), f);
    LblSer->setObjectName(QStringLiteral("LblSer"));
    QFont heading = LblSer->font();
    heading.setPointSize(14);
    heading.setBold(true);
    LblSer->setFont(heading);
    plat::Place(LblSer, 240, 120, 7000, 480);

    FrmPow = MakeFrame(QStringLiteral("FrmPow"), QStringLiteral("Power supply specification"), f, 120, 720, 2775, 4455);
    FrmVolt = MakeFrame(QStringLiteral("FrmVolt"), QStringLiteral("Voltage (&V)"), FrmPow, 60, 300, 2655, 1335);
    OptVolt[0] = MakeOption(QStringLiteral("OptVolt0"), QStringLiteral("100V series"), FrmVolt, 240, 300, 2055);
    OptVolt[1] = MakeOption(QStringLiteral("OptVolt1"), QStringLiteral("200V series"), FrmVolt, 240, 630, 2055);
    OptVolt[2] = MakeOption(QStringLiteral("OptVolt2"), QStringLiteral("400V series"), FrmVolt, 240, 960, 2055);
    FrmSou = MakeFrame(QStringLiteral("FrmSou"), QStringLiteral("Number of phases(&P)"), FrmPow, 60, 1740, 2655, 1095);
    OptSou[0] = MakeOption(QStringLiteral("OptSou0"), QStringLiteral("Single phase"), FrmSou, 240, 330, 2055);
    OptSou[1] = MakeOption(QStringLiteral("OptSou1"), QStringLiteral("3-phase"), FrmSou, 240, 660, 2055);
    FrmHz = MakeFrame(QStringLiteral("FrmHz"), QString(), FrmPow, 60, 2940, 2655, 1335);
    Label1 = new QLabel(QStringLiteral("Power suppry frequency(&C)"), FrmHz);
    Label1->setObjectName(QStringLiteral("Label1"));
    plat::Place(Label1, 90, 90, 2520, 255);
    OptFreq[0] = MakeOption(QStringLiteral("OptFreq0"), QStringLiteral("50Hz"), FrmHz, 240, 480, 2055);
    OptFreq[1] = MakeOption(QStringLiteral("OptFreq1"), QStringLiteral("60Hz"), FrmHz, 240, 840, 2055);
    Label1->setBuddy(OptFreq[0]); // "&C" is the frame's access key, as the other frames' captions
    // setChecked does not emit clicked, the signal the handlers are connected to, so setting a
    // default or showing the state runs no handler.
    OptSou[1]->setChecked(true);
    OptFreq[0]->setChecked(true);

    FrmInvSe = MakeFrame(QStringLiteral("FrmInvSe"), QStringLiteral("Inverter series"), f, 2985, 720, 2955, 855);
    CmbInvSer = new SeriesBox(FrmInvSe);
    CmbInvSer->setObjectName(QStringLiteral("CmbInvSer"));
    CmbInvSer->setFont(ListFont());
    plat::Place(CmbInvSer, 150, 360, 2655, 375);

    FrmCap = MakeFrame(QStringLiteral("FrmCap"), QStringLiteral("Capacity"), f, 2985, 1800, 2955, 855);
    CmbCap = MakeCombo(QStringLiteral("CmbCap"), FrmCap, 150, 360, 2655);
    // Lies exactly over the real box, so that ShowCombo can cover that box while it is refilled.
    CmbCapDummy = MakeCombo(QStringLiteral("CmbCapDummy"), FrmCap, 150, 360, 2655);
    CmbCapDummy->hide();
    FrmCtr = MakeFrame(QStringLiteral("FrmCtr"), QStringLiteral("Control method"), f, 2985, 2880, 2955, 855);
    CmbCtr = MakeCombo(QStringLiteral("CmbCtr"), FrmCtr, 150, 360, 2655);
    FrmBraRes = MakeFrame(QStringLiteral("FrmBraRes"), QStringLiteral("Braking resisror"), f, 2985, 3960, 2955, 855);
    CmbBraRes = MakeCombo(QStringLiteral("CmbBraRes"), FrmBraRes, 150, 360, 2655);
    CmbBraResDummy = MakeCombo(QStringLiteral("CmbBraResDummy"), FrmBraRes, 150, 360, 2655);
    CmbBraResDummy->hide();

    // Both lists are children of the content frame and not of the series frame, which would clip
    // them. Being created after the frames, they lie above them when shown.
    List1 = new QListWidget(f);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(ListFont());
    // Without tracking, Qt reports mouse moves only while a button is held, and hovering over a
    // row would go unnoticed.
    List1->setMouseTracking(true);
    List1->setUniformItemSizes(true);
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    plat::Place(List1, SeriesLeft, ListTop, 2655, 270);
    List1->hide();
    List2 = new QListWidget(f);
    List2->setObjectName(QStringLiteral("List2"));
    List2->setFont(ListFont());
    List2->setMouseTracking(true);
    // A click on an entry must not take the focus from the series list, whose validation handler
    // below closes the lists when the focus leaves.
    List2->setFocusPolicy(Qt::NoFocus);
    List2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    plat::Place(List2, EntryListLeft, ListTop, 2415, 295);
    List2->hide();

    CmdOK = MakeButton(QStringLiteral("CmdOK"), QStringLiteral("OK"), f, 5880, 6480);
    CmdOK->setDefault(true);
    CmdOK->setEnabled(false);
    CmdCancel = MakeButton(QStringLiteral("CmdCancel"), QStringLiteral("Back"), f, 7320, 6480);
    CmdEnd = MakeButton(QStringLiteral("CmdEnd"), QStringLiteral("Exit"), f, 8760, 6480);
    UseExitButton(CmdEnd);

    for (int i = 0; i < 3; ++i)
        connect(OptVolt[i], &QAbstractButton::clicked, this, [this, i] { OptVolt_Click(i); });
    for (int i = 0; i < 2; ++i) {
        // The phase options have no clicked connection: they act on receiving the focus, which the
        // form watches for through its event filter.
        OptSou[i]->installEventFilter(this);
        connect(OptFreq[i], &QAbstractButton::clicked, this, [this, i] { OptFreq_Click(i); });
    }
    // activated comes from a user's choice and not from setCurrentIndex, so ShowCombo cannot set
    // off these handlers.
    connect(CmbCap, qOverload<int>(&QComboBox::activated), this, [this](int i) { CmbCap_Click(i); });
    connect(CmbCtr, qOverload<int>(&QComboBox::activated), this, [this](int i) { CmbCtr_Click(i); });
    connect(CmbBraRes, qOverload<int>(&QComboBox::activated), this, [this](int i) { CmbBraRes_Click(i); });
    CmbInvSer->onToggle = [this] { ToggleDropDown(); };
    // Mouse events of a list widget arrive at its viewport and key events at the list itself, so
    // the series list needs both filters. The entry list takes no focus and needs just the first.
    List1->viewport()->installEventFilter(this);
    List1->installEventFilter(this);
    List2->viewport()->installEventFilter(this);
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { List1_Click(List1->row(item)); });
    connect(List2, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { List2_Click(List2->row(item)); });
    // Leaving the series list for another control that takes validation keeps the focus
    // and only closes the lists; the click that tried to leave does nothing.
    plat::SetValidateHandler(List1, [this] {
        if (!DropDownOpen())
            return true;
        HideLists();
        return false;
    });
    connect(CmdOK, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { CmdCancel_Click(); });

    for (int key : {Qt::Key_V, Qt::Key_P, Qt::Key_C}) {
        auto* sc = new QShortcut(QKeySequence(Qt::CTRL | key), this);
        connect(sc, &QShortcut::activated, this, [this, key] { Shortcut(key); });
    }

    SetContentSize(ContentWidth, ContentHeight);
    // Tall enough that the centred content, buttons included, lies wholly inside the window.
    resize(plat::ToPixelsX(10785 - 120), plat::ToPixelsY(8700));
    // Registers the address of a member, so it must be withdrawn before the form is gone; the
    // destructor does that.
    SetLoadedDriveSeriesBoxes(&Logic);
    built_ = true;
}

FrmInvSer::~FrmInvSer()
{
    if (appFilter_)
        qApp->removeEventFilter(this);
    // Withdraws the registration only if it is still this form's own; a form built later may have
    // put its Logic there.
    if (LoadedDriveSeriesBoxes() == &Logic)
        SetLoadedDriveSeriesBoxes(nullptr);
}

// The layout is fitted first, then Logic is loaded, and only then is its state shown. The
// constructor's layout is the inverter's, so the servo branch does all the moving.
void FrmInvSer::OnLoad()
{
    const JobState& job = Job();
    const bool servo = job.Input.DriveKind == DriveServo;
    if (servo) {
        // The frame has to grow with its box, which it would otherwise clip: 150 + 4200 = 4350
        // fits into 4500.
        FrmInvSe->resize(plat::ToPixelsX(4500), FrmInvSe->height());
        CmbInvSer->resize(plat::ToPixelsX(4200), CmbInvSer->height());
        List1->resize(plat::ToPixelsX(4200), List1->height());
        // The widened series list ends at 3135 + 4200 = 7335, so the entry list moves to 7320,
        // with the same overlap of 15.
        plat::Place(List2, 7320, ListTop, 2970, 295);
        // The series frame now ends at 2985 + 4500 = 7485, which leaves room for the resistor
        // frame beside it.
        plat::Place(FrmBraRes, 7600, 720, 2655, 855);
        CmbBraRes->resize(plat::ToPixelsX(2355), CmbBraRes->height());
        CmbBraResDummy->resize(CmbBraRes->size());
        LblSer->setText(QStringLiteral("Servo system series"));
        FrmInvSe->setTitle(QStringLiteral("Amplifier series"));
        OptVolt[1]->setText(QStringLiteral("200V voltage"));
        setWindowTitle(QStringLiteral("Korvane Dravix - Servo system series - ") + job.JobTitle);
        FrmHz->hide();
        FrmCtr->hide();
        // With the frequency frame hidden the supply frame can shrink: the phase frame ends at
        // 1440 + 855 = 2295, inside 2535.
        plat::Place(FrmPow, 120, 720, 2775, 2535);
        plat::Place(FrmVolt, 60, 300, 2655, 855);
        plat::Place(FrmSou, 60, 1440, 2655, 855);
        OptVolt[1]->move(OptVolt[1]->x(), plat::ToPixelsY(360));
        OptSou[1]->move(OptSou[1]->x(), plat::ToPixelsY(360));
        // Hidden and disabled, so that Shortcut passes over them. ShowState enables just index 1
        // for a servo system and does not bring them back.
        for (QRadioButton* o : {OptSou[0], OptVolt[0], OptVolt[2]}) {
            o->hide();
            o->setEnabled(false);
        }
    } else {
        setWindowTitle(QStringLiteral("Korvane Dravix - Inverter series - ") + job.JobTitle);
    }
    // The fan and the pump take no control method and no braking resistor.
    const bool fanOrPump = job.Input.MachineType == MachineFan || job.Input.MachineType == MachinePump;
    // The frames are disabled rather than the boxes, because ShowCombo sets the enabled state of
    // each box; in Qt a child cannot become enabled while its parent is disabled.
    if (fanOrPump) {
        FrmCtr->setEnabled(false);
        FrmBraRes->setEnabled(false);
    }
    {
        // The block ends the hourglass before ReportError can open a message box.
        plat::HourglassScope hourglass;
        Logic.Load();
    }
    ShowState();
    ReportError();
    LoadRecentMenu(this);
}

// Logic records the name of an unreadable file instead of showing a message, and this method turns
// it into one.
void FrmInvSer::ReportError()
{
    if (Logic.Error.isEmpty())
        return;
    const QString file = CatalogPath(Logic.Error);
    // Cleared before the box opens, so that the same failure is shown once; the path has already
    // been copied.
    Logic.Error.clear();
    plat::MsgBox(file + QStringLiteral("\r\nThe file cannot be read. "), plat::MsgIcon::Critical, plat::MsgButtons::Ok,
                 QStringLiteral("File error"));
}

// Closes the lists and leaves cancel as it is, so the unloading is not held up here.
void FrmInvSer::OnQueryUnload(bool& cancel)
{
    (void)cancel;
    HideLists();
}

void FrmInvSer::OnResize()
{
    // isHidden tells whether the list itself was hidden, even while the form is not on the screen;
    // isVisible would be false then.
    const bool open = !List1->isHidden();
    List1->hide();
    List2->hide();
    if (open) {
        // The application-wide filter goes with the lists, and ListClosed runs only if the series
        // list was really open.
        if (appFilter_) {
            qApp->removeEventFilter(this);
            appFilter_ = false;
        }
        ListClosed();
    }
    WizardForm::OnResize();
}

// ---- Showing the logic's state -----------------------------------------------------------------

void FrmInvSer::ShowCombo(QComboBox* box, const ListBoxModel& model, QComboBox* dummy)
{
    // Makes the box match the model. The rows are rebuilt only when they differ, so an unchanged
    // box does not flicker and needs no cover.
    QStringList now;
    for (int i = 0; i < box->count(); ++i)
        now.append(box->itemText(i));
    bool sameData = now == model.Items;
    // Equal texts mean equal row counts, so the index stays inside the model; the data must be
    // compared too, since the handlers work with it.
    for (int i = 0; sameData && i < box->count(); ++i)
        sameData = box->itemData(i).toInt() == model.Data[i];
    if (!sameData) {
        // The twin box shows the former text while the real box is refilled.
        if (dummy) {
            dummy->clear();
            dummy->addItem(box->currentText());
            dummy->setCurrentIndex(0);
            dummy->setEnabled(box->isEnabled());
            dummy->show();
            dummy->raise();
        }
        // clear and addItem change the current index, and the signals of that are held back. The
        // index is set from the model afterwards.
        box->blockSignals(true);
        box->clear();
        for (int i = 0; i < model.Count(); ++i)
            box->addItem(model.Items[i], model.Data[i]);
        box->blockSignals(false);
    }
    box->blockSignals(true);
    // Needed even when the rows are unchanged, as Logic may have moved the choice. An index of -1
    // leaves the box without one.
    box->setCurrentIndex(model.Index);
    box->blockSignals(false);
    box->setEnabled(model.Enabled);
    if (dummy)
        dummy->hide();
}

// Copies the whole state of Logic to the controls, so a handler need not know which boxes its call
// has changed.
void FrmInvSer::ShowState()
{
    showing_ = true;
    for (int i = 0; i < 3; ++i)
        OptVolt[i]->setEnabled(Logic.DriveKind == DriveServo ? i == 1 : Logic.VoltEnabled[i]);
    if (Logic.VoltChecked >= 0 && Logic.VoltChecked < 3) {
        OptVolt[Logic.VoltChecked]->setChecked(true);
    } else {
        for (auto* o : OptVolt)
            o->setChecked(false);
    }
    for (int i = 0; i < 2; ++i)
        OptSou[i]->setEnabled(Logic.DriveKind == DriveServo ? i == 1 : Logic.PhaseEnabled[i]);
    // The clamp keeps the array index inside 0 to 1.
    OptSou[std::clamp(Logic.PhaseChecked, 0, 1)]->setChecked(true);
    OptFreq[std::clamp(Logic.FreqChecked, 0, 1)]->setChecked(true);
    ShowCombo(CmbInvSer, Logic.CmbInvSer, nullptr);
    ShowCombo(CmbCap, Logic.CmbCap, CmbCapDummy);
    ShowCombo(CmbCtr, Logic.CmbCtr, nullptr);
    ShowCombo(CmbBraRes, Logic.CmbBraRes, CmbBraResDummy);
    // The rows keep the order of Logic.List1, because a click passes on the row number and not the
    // series.
    List1->clear();
    for (const ListRow& r : Logic.List1)
        List1->addItem(r.Text);
    CmdOK->setEnabled(Logic.OkEnabled);
    showing_ = false;
}

// ---- Supply options, capacity, control method, braking resistor -------------------------------

void FrmInvSer::OptVolt_Click(int i)
{
    // A click on the voltage already chosen starts no new computation, and for a servo system just
    // the mark is kept.
    if (Logic.DriveKind == DriveServo || Logic.VoltChecked == i) {
        Logic.VoltChecked = i;
        return;
    }
    plat::HourglassScope hourglass;
    Logic.OptVolt_Click(i);
    ShowState();
    ReportError();
}

void FrmInvSer::OptSou_GotFocus(int i)
{
    if (Logic.DriveKind == DriveServo)
        return;
    plat::HourglassScope hourglass;
    Logic.OptSou_GotFocus(i);
    ShowState();
    ReportError();
}

// No ShowState is needed: the button already shows the choice, and Logic changes no box for it.
void FrmInvSer::OptFreq_Click(int i)
{
    Logic.OptFreq_Click(i);
}

// The index can be passed on unchanged because ShowCombo keeps the rows of the box and of the
// model the same.
void FrmInvSer::CmbCap_Click(int index)
{
    plat::HourglassScope hourglass;
    Logic.CmbCap_Click(index);
    ShowState();
    ReportError();
}

void FrmInvSer::CmbCtr_Click(int index)
{
    plat::HourglassScope hourglass;
    Logic.CmbCtr_Click(index);
    ShowState();
    ReportError();
}

void FrmInvSer::CmbBraRes_Click(int index)
{
    plat::HourglassScope hourglass;
    Logic.CmbBraRes_Click(index);
    ShowState();
    ReportError();
}

// Moves to the next choice of an option group from the keyboard. An open entry list is closed
// first.
void FrmInvSer::Shortcut(int key)
{
    if (!List2->isHidden())
        HideLists();
    if (key == Qt::Key_V) {
        const int now = Logic.VoltChecked < 0 ? 0 : Logic.VoltChecked;
        // Tries the other two voltages in turn and takes the first that can be used. From 1 these
        // are 2 and 0; from 2 they are 0 and 1. If neither can be used nothing changes.
        for (int step = 1; step <= 2; ++step) {
            const int next = (now + step) % 3;
            if (OptVolt[next]->isEnabled() && !OptVolt[next]->isHidden()) {
                OptVolt[next]->setChecked(true);
                // Called explicitly because setChecked emits no clicked. Logic.VoltChecked still
                // holds the old value here, so the handler does not take this for a repeated
                // click.
                OptVolt_Click(next);
                return;
            }
        }
    } else if (key == Qt::Key_P) {
        const int other = Logic.PhaseChecked == 0 ? 1 : 0;
        if (OptSou[other]->isEnabled() && !OptSou[other]->isHidden()) {
            OptSou[other]->setChecked(true);
            // An option that already has the focus gets no new focus event from setFocus, so the
            // handler is called directly.
            if (OptSou[other]->hasFocus())
                OptSou_GotFocus(other);
            else
                OptSou[other]->setFocus(Qt::ShortcutFocusReason);
        }
    } else if (key == Qt::Key_C) {
        const int other = Logic.FreqChecked == 0 ? 1 : 0;
        OptFreq[other]->setChecked(true);
        OptFreq_Click(other);
    }
}

// ---- OK and Back ---------------------------------------------------------------------------

void FrmInvSer::CmdOK_Click()
{
    if (!Logic.OkEnabled)
        return;
    plat::HourglassScope hourglass;
    HideLists();
    // The job must hold the new choices before the motor screen is loaded from it.
    Logic.StoreChoices();
    JobState& job = Job();
    job.NeedRecalc = true;
    // From now on Load restores the stored choices instead of starting with the defaults.
    job.InputDoneFlags |= DoneDriveSeries;
    // If the next screen cannot be loaded this one stays visible. Otherwise it is hidden and not
    // unloaded, so Logic and its registration live on.
    if (plat::Form* next = LoadScreen(QString(ScreenName::FrmMotorSer))) {
        ApplyWindowState(next);
        next->Show();
        Hide();
    }
}

// Going back keeps the choices too, even incomplete ones, since OkEnabled is not asked. Unlike OK
// it requests no recalculation.
void FrmInvSer::CmdCancel_Click()
{
    {
        plat::HourglassScope hourglass;
        HideLists();
        Logic.StoreChoices();
        Job().InputDoneFlags |= DoneDriveSeries;
        if (plat::Form* machine = LoadScreen(CurFormName())) {
            ApplyWindowState(machine);
            machine->Show();
        }
    }
    // Comes last and outside the block: the hourglass has ended by then, and no member is used
    // after the form has been unloaded.
    UnloadWithoutQuestion(this);
}
