/*
 * Sets up, restores, checks and stores whichever machine screen is current; the shared procedures
 * find it through the job state's CurForm and do little or nothing when that is no machine screen.
 * LoadInputItems writes catalogue defaults and rebuilds RequiredMask, then RestoreMachineInput
 * puts the job's stored values and EnteredMask over them, so the two must run in that order. The
 * Wire functions attach range checks, focus hints and option handlers to controls that already
 * exist. ProceedFromMachineScreen compares the two masks before storing, while
 * ReturnFromMachineScreen stores without that test.
 */
#include "machine/MachineScreen.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

#include "common/InputAcceptance.h"
#include "common/NumberText.h"
#include "frame/NumericBox.h"
#include "common/TextProcs.h"
#include "job/JobState.h"
#include "platform/MsgBox.h"
#include "platform/Pointer.h"
#include "platform/Twips.h"
#include "frame/ScreenRegistry.h"
#include "sizing/CatalogInputItems.h"
#include "sizing/ChainSizes.h"
#include "frame/ScreenNames.h"
#include "frame/InputBoxes.h"

namespace {

// The text of a number as the boxes show it.
QString Text(float v)
{
    return NumText(v);
}

bool Bit(int32_t mask, int k)
{
    // Bit 31 is the sign bit of int32_t, so indexes stop at 30; anything outside reads as not set.
    return k >= 0 && k < 31 && (mask & (int32_t(1) << k)) != 0;
}

bool IsChain(const MachineScreen* s)
{
    // The chain screen has one list of chain sizes and no densities, so the material procedures
    // branch on this.
    return s->MachineKind() == MachineChain;
}

bool HasPulley(const MachineScreen* s)
{
    // The button's existence is the marker: a screen built without pulley controls leaves the
    // pointer null and counts as having no pulley option.
    return s->OptPulley[0] != nullptr;
}

void HideHint(MachineScreen* s)
{
    if (s && s->FrmInput1)
        s->FrmInput1->hide();
}

void ShowNecessaryItemMessage()
{
    plat::MsgBox(QStringLiteral("\rPlease input a necessary item"), plat::MsgIcon::Information,
                 plat::MsgButtons::Ok, QStringLiteral("Input error"));
}

// Step 4 of the stores: the material choices (or the chain size).
void StoreMaterials(MachineScreen* s)
{
    // Only the source in use is written: a density taken from the list leaves the stored typed
    // density as it was, and a typed density leaves the stored index.
    JobInputRec& in = Job().Input;
    if (IsChain(s)) {
        // currentIndex() is -1 for a list without a selection; RestoreMachineInput turns such an
        // index back into entry 0.
        if (s->CmbTrai[0])
            in.MaterialIndex[0] = static_cast<int16_t>(s->CmbTrai[0]->currentIndex());
        return;
    }
    // The usable count covers only materials whose list, density box and both options exist, so
    // the loop needs no null checks.
    const int m = UsableMaterialCount(s, in.MaterialCount);
    for (int j = 0; j < m; ++j) {
        // Options come in pairs: material 0 uses buttons 0 and 1, material 1 uses buttons 2 and 3,
        // the even one meaning the list.
        const bool fromList = s->OptCmb[2 * j]->isChecked();
        in.DensityFromList[j] = fromList;
        if (fromList)
            in.MaterialIndex[j] = static_cast<int16_t>(s->CmbTrai[j]->currentIndex());
        else
            in.Density[j] = BoxValue(s->TxtCmbTrai[j]);
    }
}

void StorePulley(MachineScreen* s)
{
    // A screen without the pulley option never lets pulleys of another job into this one.
    Job().Input.PulleyApply = HasPulley(s) && s->OptPulley[0]->isChecked();
}

} // namespace

int32_t ItemMaskBit(int k)
{
    // Returning 0 outside the range makes it harmless to OR the result into a mask.
    return k >= 0 && k < 31 ? int32_t(1) << k : 0;
}

InputItemRec ReadSlotRecord(int k)
{
    // Drive kind and machine type pick the record along with the slot, so both must be set in the
    // job before a screen is loaded.
    const JobState& job = Job();
    InputItemRec rec;
    ReadInputItem(job.Input.DriveKind, job.Input.MachineType, static_cast<int16_t>(k), &rec);
    return rec;
}

bool MachineScreen::codeSetsOption_ = false;

float BoxValue(const QLineEdit* box)
{
    // An empty box and a text that doesn't parse both give 0, so a caller that must tell "empty"
    // from "zero" has to look at the text itself.
    float v = 0;
    if (!box || !ParseSingle(box->text(), &v))
        return 0;
    return v;
}

QLineEdit* NewItemBox(QWidget* parent, int maxLength, const QString& name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The limit is just a property here; MachineScreen::eventFilter enforces it, so it takes
    // effect once the box has been passed to AddEnterCheck.
    if (maxLength > 0)
        box->setProperty("TypedMaxLength", maxLength);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(12);
    box->setFont(font);
    return box;
}

void SetBoxText(QLineEdit* box, const QString& text)
{
    box->setText(text);
    if (!box->hasFocus())
        box->setCursorPosition(0);
}

MachineScreen::MachineScreen(const QString& name) : WizardForm(name) {}

MachineScreen::~MachineScreen() = default;

void MachineScreen::SetOptionByCode(QRadioButton* option)
{
    // A button that is already on would emit no toggled signal, so there is nothing to guard.
    if (!option || option->isChecked())
        return;
    // setChecked emits toggled before it returns, so the handlers see the flag while it is true.
    // The old value is put back instead of false, which keeps the flag up for an outer call if
    // calls nest.
    const bool saved = codeSetsOption_;
    codeSetsOption_ = true;
    option->setChecked(true);
    codeSetsOption_ = saved;
}

void MachineScreen::SelectOptTrai(int i)
{
    // Choosing the option that is already on does nothing, so its logic isn't repeated each time a
    // box of the same input way gets the focus.
    if (i < 0 || i >= int(OptTrai.size()) || !OptTrai[i] || OptTrai[i]->isChecked())
        return;
    // The flag keeps the toggled handler from running the option logic, and the direct call below
    // then runs it exactly once.
    SetOptionByCode(OptTrai[i]);
    OnOptTraiSelected(i);
}

void MachineScreen::AddEnterCheck(QLineEdit* box, std::function<bool()> check)
{
    enterChecks_.push_back({box, std::move(check)});
    // Installed after the box's NumericBox, so it sees Enter first.
    box->installEventFilter(this);
}

bool MachineScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* box = qobject_cast<QLineEdit*>(watched);
        // A box without the property gives 0, which means no limit.
        const int limit = box ? box->property("TypedMaxLength").toInt() : 0;
        const std::optional<int16_t> code = ClassicKeyAscii(*key);
        // Selected text will be replaced by the typed character, so it doesn't count. With a limit
        // of 7, a full box with 2 characters selected counts as 5 and accepts the key. Codes below
        // 32, such as Backspace, pass.
        if (limit > 0 && code && *code >= 32 && box->text().size() - box->selectedText().size() >= limit)
            return true;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            for (const EnterCheck& c : enterChecks_)
                if (c.box == watched) {
                    // The result is ignored because the focus stays in the box either way.
                    // Returning true ends the key's handling, so the box's NumericBox doesn't act
                    // on the same Enter.
                    c.check();
                    return true;
                }
        }
    }
    return WizardForm::eventFilter(watched, event);
}

void MachineScreen::WireItemBox(int k, std::function<void()> beforeFocus)
{
    QLineEdit* box = TxtTrai[k];
    auto* nb = new NumericBox(box);
    // An empty std::function throws when called, hence the test. The callback comes before the
    // range hint so that the input way is already chosen when the hint is made.
    nb->SetOnFocusIn([k, beforeFocus] {
        if (beforeFocus)
            beforeFocus();
        ShowItemRange(k);
    });
    // Leaving the box and pressing Enter run the same check, but only leaving goes through
    // SetOnValidated, which is why Enter keeps the hint visible.
    nb->SetCheck([this, k] { return ValidateInputItem(this, k); });
    nb->SetOnValidated([this](bool ok) {
        if (ok)
            HideHint(this);
    });
    AddEnterCheck(box, [this, k] { return ValidateInputItem(this, k); });
}

void MachineScreen::WireGearBoxes(int gearItem)
{
    // Box 0 is the numerator and box 1 the denominator. Both pass the same gearItem, since
    // together they make up one item.
    for (int i = 0; i < 2; ++i) {
        QLineEdit* box = TxtGDTrai[i];
        auto* nb = new NumericBox(box);
        nb->SetOnFocusIn([i] { ShowGearRatioRange(i); });
        nb->SetCheck([this, i, gearItem] { return ValidateGearRatio(this, i, gearItem); });
        nb->SetOnValidated([this](bool ok) {
            if (ok)
                HideHint(this);
        });
        AddEnterCheck(box, [this, i, gearItem] { return ValidateGearRatio(this, i, gearItem); });
    }
}

void MachineScreen::WireMaterial(int j)
{
    // The list, the density box and both option buttons of material j must exist before this call;
    // they are used without null checks.
    QLineEdit* box = TxtCmbTrai[j];
    auto* nb = new NumericBox(box);
    nb->SetOnFocusIn([j] { ShowDensityRange(j); });
    nb->SetCheck([this, j] { return ValidateDensity(this, j); });
    nb->SetOnValidated([this](bool ok) {
        if (ok)
            HideHint(this);
    });
    AddEnterCheck(box, [this, j] { return ValidateDensity(this, j); });
    // Choosing an entry takes the density from the list.
    connect(CmbTrai[j], &QComboBox::activated, this, [this, j](int) { SetOptionByCode(OptCmb[2 * j]); });
    // Clicking into the density box chooses "Others" and leaves the focus there.
    box->setProperty("densityIndex", j);
    // The density box is the filter's parent and deletes it. It returns false for every event, so
    // the click still reaches the box and places the cursor.
    struct ClickFilter : QObject {
        MachineScreen* screen;
        int j;
        ClickFilter(MachineScreen* s, int jj, QObject* parent) : QObject(parent), screen(s), j(jj) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::MouseButtonPress) {
                MachineScreen::SetOptionByCode(screen->OptCmb[2 * j + 1]);
                Job().EventLock = false;
            }
            return false;
        }
    };
    box->installEventFilter(new ClickFilter(this, j, box));
    // An option chosen by the user moves the focus to what it takes the density from.
    for (int n = 2 * j; n <= 2 * j + 1; ++n)
        connect(OptCmb[n], &QRadioButton::toggled, this, [this, j](bool on) {
            // Both buttons of a pair report a change; the one switching off arrives with `on`
            // false and is skipped, so the focus moves once.
            if (!on || codeSetsOption_)
                return;
            if (OptCmb[2 * j + 1]->isChecked())
                TxtCmbTrai[j]->setFocus(Qt::OtherFocusReason);
            else
                CmbTrai[j]->setFocus(Qt::OtherFocusReason);
        });
}

void MachineScreen::WirePulley()
{
    // The button opens the pulley screen every time. "Apply" does so only when the user selects
    // it; restoring a job that has pulleys sets the option by code and stays here.
    connect(CmdPulley, &QPushButton::clicked, this, [this] { OpenPulleyScreen(); });
    connect(OptPulley[0], &QRadioButton::toggled, this, [this](bool on) {
        if (on && !codeSetsOption_)
            OpenPulleyScreen();
    });
}

void MachineScreen::OpenPulleyScreen()
{
    plat::Form* pulley = LoadScreen(QString(ScreenName::FrmPulley));
    if (!pulley)
        return;
    // Not modal: the pulley screen shows this screen again on every way out of it.
    ApplyWindowState(pulley);
    // The new screen is shown before this one is hidden, so a window stays visible during the
    // change.
    pulley->Show();
    Hide();
}

MachineScreen* CurMachineScreen()
{
    // The cast gives nullptr both for no current form and for a form of another class, so callers
    // need just one test.
    return qobject_cast<MachineScreen*>(Job().CurForm);
}

int UsableItemCount(const MachineScreen* screen, int itemCount)
{
    // Counting stops at the first missing box, so boxes must be filled from index 0 without gaps.
    // A job that claims 12 items on a screen with 9 boxes gives 9.
    int n = 0;
    while (screen && n < itemCount && n < MaxMachineItems && screen->TxtTrai[n])
        ++n;
    return n;
}

int UsableMaterialCount(const MachineScreen* screen, int materialCount)
{
    if (!screen)
        return 0;
    // The chain screen has at most one usable list, and it needs neither a density box nor
    // options.
    if (IsChain(screen))
        return screen->CmbTrai[0] && materialCount > 0 ? 1 : 0;
    int m = 0;
    while (m < materialCount && m < MaxMaterials && screen->CmbTrai[m] && screen->TxtCmbTrai[m] &&
           screen->OptCmb[2 * m] && screen->OptCmb[2 * m + 1])
        ++m;
    return m;
}

void ShowMachineTitle()
{
    MachineScreen* s = CurMachineScreen();
    if (!s || !s->Lbltrair)
        return;
    const JobState& job = Job();
    const int type = job.Input.MachineType;
    // The construction test comes before the array access, so a type outside the known
    // constructions gives an empty name instead of a bad index.
    const QString name = IsConstruction(type) ? job.MachineName[type] : QString();
    s->Lbltrair->setText(name + (job.Input.DriveKind == DriveInverter ? QStringLiteral(" ( Inverter )")
                                                           : QStringLiteral(" ( Servo system )")));
}

void ArrangeItemsForDrive()
{
    if (MachineScreen* s = CurMachineScreen())
        s->ArrangeForDrive();
}

void LoadInputItems(int itemCount, int materialCount)
{
    MachineScreen* s = CurMachineScreen();
    JobState& job = Job();
    // The masks are cleared even when there is no machine screen, so bits of an earlier screen
    // can't linger.
    job.EnteredMask = 0;
    job.RequiredMask = 0;
    if (!s)
        return;
    const int n = UsableItemCount(s, itemCount);
    for (int k = 0; k < n; ++k) {
        const InputItemRec rec = ReadSlotRecord(k);
        s->TxtTrai[k]->setText(Text(rec.DefaultValue));
        if (s->LblTrai[k])
            s->LblTrai[k]->setText(rec.ItemName.Text() + QLatin1Char(':'));
        if (s->LblUnit[k]) {
            // The catalogue writes "-" for an item without a unit; the label then stays blank.
            const QString unit = rec.UnitText.Text();
            s->LblUnit[k]->setText(unit.compare(QLatin1String("-"), Qt::CaseInsensitive) == 0 ? QString() : unit);
        }
        // Required items get the required colour and a mask bit. If items 0, 2 and 5 are required,
        // RequiredMask becomes 1 + 4 + 32 = 37.
        if (rec.Required != 0) {
            SetForeColor(s->LblTrai[k], ButtonTextColor);
            SetBackColor(s->TxtTrai[k], RequiredColor);
            job.RequiredMask |= ItemMaskBit(k);
        } else {
            SetForeColor(s->LblTrai[k], OptionalCaptionColor);
        }
    }
    const int m = UsableMaterialCount(s, materialCount);
    for (int j = 0; j < m; ++j) {
        // Material slots follow the items, counted from the itemCount passed in and not from the
        // clamped n: with 9 items, material 0 reads slot 9 and material 1 slot 10.
        const InputItemRec rec = ReadSlotRecord(itemCount + j);
        if (!IsChain(s) && s->TxtCmbTrai[j])
            s->TxtCmbTrai[j]->setText(Text(rec.DefaultValue));
        if (s->LblCmbUnit[j]) {
            const QString unit = rec.UnitText.Text();
            s->LblCmbUnit[j]->setText(unit.compare(QLatin1String("-"), Qt::CaseInsensitive) == 0 ? QString() : unit);
        }
    }
    // The lists are filled before the preset option is selected, so the option's logic finds all
    // values and entries in place.
    FillMaterialLists();
    SelectPresetOption();
}

void FillMaterialLists()
{
    MachineScreen* s = CurMachineScreen();
    if (!s)
        return;
    if (IsChain(s)) {
        if (QComboBox* list = s->CmbTrai[0]) {
            list->clear();
            // The job stores the position in this list, so the table's order gives stored indexes
            // their meaning; inserting or moving an entry would change what they select. The same
            // goes for MaterialEntries.
            for (const ChainSize& size : ChainSizeTable)
                list->addItem(QString::fromLatin1(size.Name));
            list->setCurrentIndex(0);
        }
        return;
    }
    const int m = UsableMaterialCount(s, Job().Input.MaterialCount);
    for (int j = 0; j < m; ++j) {
        QComboBox* list = s->CmbTrai[j];
        list->clear();
        for (const char* entry : MaterialEntries)
            list->addItem(QString::fromLatin1(entry));
        list->setCurrentIndex(0);
    }
}

void SelectPresetOption()
{
    MachineScreen* s = CurMachineScreen();
    // -1 means that no option is preset.
    const int option = Job().CurOption;
    if (s && option != -1)
        s->SelectOptTrai(option);
}

void RestoreMachineInput()
{
    MachineScreen* s = CurMachineScreen();
    JobState& job = Job();
    if (!s)
        return;
    JobInputRec& in = job.Input;
    // The stored mask replaces the cleared one. RequiredMask must already come from
    // LoadInputItems, because the colouring below combines the two.
    job.EnteredMask = in.MachineInMask;
    const int n = UsableItemCount(s, in.ItemCount);
    for (int k = 0; k < n; ++k) {
        SetBoxText(s->TxtTrai[k], Text(in.MachineData[k]));
        // A value that isn't finite shows as an empty box: not entered, whatever the file says.
        if (s->TxtTrai[k]->text().isEmpty())
            job.EnteredMask &= ~(int32_t(1) << k);
        // Only a box that is both required and entered loses the required colour; a required one
        // still missing keeps it.
        if (Bit(job.RequiredMask & job.EnteredMask, k))
            SetBackColor(s->TxtTrai[k], WindowBackColor);
    }
    // A stored index outside the list (a damaged job) shows the first entry.
    auto listIndex = [](int stored, const QComboBox* list) { return stored >= 0 && stored < list->count() ? stored : 0; };
    if (IsChain(s)) {
        if (s->CmbTrai[0] && in.MaterialCount > 0)
            s->CmbTrai[0]->setCurrentIndex(listIndex(in.MaterialIndex[0], s->CmbTrai[0]));
    } else {
        const int m = UsableMaterialCount(s, in.MaterialCount);
        for (int j = 0; j < m; ++j) {
            // The options are set by code, so restoring a material doesn't pull the focus into its
            // list or density box.
            if (in.DensityFromList[j]) {
                MachineScreen::SetOptionByCode(s->OptCmb[2 * j]);
                s->CmbTrai[j]->setCurrentIndex(listIndex(in.MaterialIndex[j], s->CmbTrai[j]));
            } else {
                s->TxtCmbTrai[j]->setText(Text(in.Density[j]));
                MachineScreen::SetOptionByCode(s->OptCmb[2 * j + 1]);
            }
        }
    }
    if (HasPulley(s)) {
        // "Apply" comes back only if the job also records the pulley input as done; otherwise the
        // screen falls back to "Not apply".
        if (in.PulleyApply && (job.InputDoneFlags & DonePulleyCustomer))
            MachineScreen::SetOptionByCode(s->OptPulley[0]);
        else
            MachineScreen::SetOptionByCode(s->OptPulley[1]);
    }
    job.EventLock = false;
    // CurOption has to be set first, as SelectPresetOption reads it. If that button is already on,
    // its logic doesn't run again.
    job.CurOption = in.InputOption;
    SelectPresetOption();
}

void ProceedFromMachineScreen(int gearItem)
{
    MachineScreen* s = CurMachineScreen();
    JobState& job = Job();
    if (!s)
        return;
    // A shown gear ratio box left empty (a ratio of a job file that isn't finite shows so)
    // would be stored as a ratio of 0.
    const bool gearEmpty = gearItem >= 0 && gearItem < MaxMachineItems && s->TxtGDTrai[0] && s->TxtGDTrai[1] &&
                           s->TxtGDTrai[0]->isVisibleTo(s) &&
                           (s->TxtGDTrai[0]->text().trimmed().isEmpty() || s->TxtGDTrai[1]->text().trimmed().isEmpty());
    // Every required bit must be present: with 37 required and 5 entered, the AND gives 5, so the
    // message appears and nothing is stored.
    if ((job.RequiredMask & job.EnteredMask) != job.RequiredMask || gearEmpty) {
        ShowNecessaryItemMessage();
        return;
    }
    plat::HourglassScope hourglass;
    // The drive series screen may not be there (yet); then the inputs are stored and this
    // screen stays.
    plat::Form* next = LoadScreen(QString(ScreenName::FrmInvSer));
    if (next) {
        ApplyWindowState(next);
        // For fans and pumps these two frames of the next screen are disabled; a frame that isn't
        // found is skipped.
        if (s->MachineKind() == MachineFan || s->MachineKind() == MachinePump) {
            for (const char* frame : {"FrmCtr", "FrmBraRes"})
                if (QWidget* w = next->findChild<QWidget*>(QLatin1String(frame)))
                    w->setEnabled(false);
        }
    }

    JobInputRec& in = job.Input;
    const int n = UsableItemCount(s, in.ItemCount);
    for (int k = 0; k < n; ++k) {
        // The gear item is stored from its two boxes: 30 and 2 give GearData {1, 30, 2}, the text
        // "30/2" and a MachineData value of 15.
        if (k == gearItem && s->TxtGDTrai[0] && s->TxtGDTrai[1]) {
            in.GearRatioMode = false;
            in.GearData[0] = 1;
            in.GearData[1] = BoxValue(s->TxtGDTrai[0]);
            in.GearData[2] = BoxValue(s->TxtGDTrai[1]);
            in.GearRatioText = s->TxtGDTrai[0]->text() + QLatin1Char('/') + s->TxtGDTrai[1]->text();
            // The gear-ratio check keeps the denominator at 0.01 or more; a zero would be no ratio.
            in.MachineData[k] = in.GearData[2] != 0 ? static_cast<float>(double(in.GearData[1]) / double(in.GearData[2])) : 0.0f;
        } else {
            in.MachineData[k] = BoxValue(s->TxtTrai[k]);
        }
    }
    StoreMaterials(s);
    StorePulley(s);
    in.InputOption = job.CurOption;
    if (next)
        next->Show();
    in.MachineInMask = job.EnteredMask;
    job.InputDoneFlags |= DoneMachine;
    // Unloading comes last because everything above still reads the screen's controls.
    if (next)
        UnloadWithoutQuestion(s);
}

void ReturnFromMachineScreen(int gearItem)
{
    // Going back makes no completeness test. Partial input is stored together with EnteredMask, so
    // a later restore knows which values were really entered.
    MachineScreen* s = CurMachineScreen();
    JobState& job = Job();
    if (!s)
        return;
    plat::HourglassScope hourglass;
    MainWindowLink* main = MainWindow();
    if (main)
        ApplyWindowState(main->MainForm());
    JobInputRec& in = job.Input;
    const int n = UsableItemCount(s, in.ItemCount);
    for (int k = 0; k < n; ++k) {
        if (k == gearItem && s->TxtGDTrai[0] && s->TxtGDTrai[1]) {
            in.GearRatioMode = false;
            in.GearData[0] = BoxValue(s->TxtTrai[k]);
            in.GearData[1] = BoxValue(s->TxtGDTrai[0]);
            in.GearData[2] = BoxValue(s->TxtGDTrai[1]);
        } else {
            in.MachineData[k] = BoxValue(s->TxtTrai[k]);
        }
    }
    StoreMaterials(s);
    StorePulley(s);
    in.MachineInMask = job.EnteredMask;
    in.InputOption = job.CurOption;
    if (main)
        main->MainForm()->Show();
    job.InputDoneFlags |= DoneMachine;
    // All reading from the screen's controls must be finished before it is unloaded.
    UnloadWithoutQuestion(s);
}
