// The machine-specification screens' common ground: the controls that every machine screen
// names alike, and the shared procedures that set a screen up from the input-item catalogue,
// restore it from the job state, store it on OK and Back, and show the range hints.
//
// The procedures work on the current machine screen (the job state's CurForm), as the screens'
// handlers call them; each screen creates the controls its construction needs and leaves the
// others null, and the procedures touch only those the counts and the construction call for.
//
// Programmatic changes of a list, an option or a box never run the user's handlers (those are
// connected to user actions only), so the procedures need no event lock; where a choice made
// by code must run its option logic (SelectPresetOption, the restore of an input way), the code
// calls the screen's handler itself through OnOptTraiSelected.
#pragma once

#include <QColor>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "frame/InputColors.h"
#include "frame/ScreenFrame.h"
#include "sizing/CatalogInputItems.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class NumericBox;

// The gear item index of a screen without a gear ratio.
inline constexpr int NoGearItem = 100;

// The most items and materials a machine screen has.
inline constexpr int MaxMachineItems = 16;
inline constexpr int MaxMaterials = 2;

class MachineScreen : public WizardForm {
    Q_OBJECT
public:
    explicit MachineScreen(const QString& name);
    ~MachineScreen() override;

    // Construction name and drive.
    QLabel* Lbltrair = nullptr;
    // Items by index k: caption, value box, unit.
    std::array<QLabel*, MaxMachineItems> LblTrai{};
    std::array<QLineEdit*, MaxMachineItems> TxtTrai{};
    std::array<QLabel*, MaxMachineItems> LblUnit{};
    // Materials by index j: the list, the typed density with its unit, the frame; OptCmb(2j)
    // takes the density from the list, OptCmb(2j + 1) "Others" from the typed box. On the
    // chain screen CmbTrai(0) is the chain-size list.
    std::array<QComboBox*, MaxMaterials> CmbTrai{};
    std::array<QLineEdit*, MaxMaterials> TxtCmbTrai{};
    std::array<QLabel*, MaxMaterials> LblCmbUnit{};
    std::array<QRadioButton*, 2 * MaxMaterials> OptCmb{};
    std::array<QGroupBox*, MaxMaterials> FraCmb{};
    // "Vertical motion only", beside the counterweight item.
    QLabel* LblCntWt = nullptr;
    // The pulley option: (0) "apply", (1) "Not apply".
    std::array<QRadioButton*, 2> OptPulley{};
    QPushButton* CmdPulley = nullptr;
    // Variant options (input ways, manual calculation's load torque), by option number.
    std::array<QRadioButton*, 3> OptTrai{};
    // Numerator and denominator of the total gear ratio.
    std::array<QLineEdit*, 2> TxtGDTrai{};
    // The range hint.
    QGroupBox* FrmInput1 = nullptr;
    QLabel* LblInputMsg = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdEnd = nullptr;

    // The construction this screen stands for (MachineType).
    virtual int MachineKind() const = 0;
    // Shows, hides and moves the items by drive kind (ArrangeItemsForDrive).
    virtual void ArrangeForDrive() {}

    // The option logic of OptTrai(i), run when the option becomes selected (by the user, or
    // by SelectPresetOption / the restore through SelectOptTrai). Screens without options
    // ignore it.
    virtual void OnOptTraiSelected(int i) { (void)i; }
    // Selects OptTrai(i) by code; runs OnOptTraiSelected when the selection changes.
    void SelectOptTrai(int i);

    // Selects an option button by code without running its user handler.
    static void SetOptionByCode(QRadioButton* option);

protected:
    // Wires item box k into the input scheme: focus shows its range (ShowItemRange), typed
    // keys pass the key filter, Enter runs ValidateInputItem with the hint left shown, leaving
    // runs it as the box's Validate (a pass hides the hint). `beforeFocus` runs first on
    // focus-in (the input ways select themselves there).
    void WireItemBox(int k, std::function<void()> beforeFocus = {});
    // The gear-ratio boxes: ShowGearRatioRange on focus, ValidateGearRatio on Enter / leaving.
    void WireGearBoxes(int gearItem);
    // Density box j: ShowDensityRange on focus, ValidateInputRange on Enter / leaving; a click
    // into it chooses "Others"; the options and the list keep the choice in step.
    void WireMaterial(int j);
    // The pulley controls: the button and "apply" open the pulley screen.
    void WirePulley();

    // Opens the pulley screen and hides this one.
    void OpenPulleyScreen();

    // True while the user's handler of an option must not run (the option is set by code).
    static bool codeSetsOption_;

private:
    // Enter in a box runs its check without leaving it; the hint stays. A box with the
    // "TypedMaxLength" property takes no more typed characters than that.
    bool eventFilter(QObject* watched, QEvent* event) override;
    struct EnterCheck {
        QLineEdit* box;
        std::function<bool()> check;
    };
    std::vector<EnterCheck> enterChecks_;
    void AddEnterCheck(QLineEdit* box, std::function<bool()> check);

    int selectedOptTrai_ = -1;
};

// The current machine screen (CurForm as a machine screen), or nullptr.
MachineScreen* CurMachineScreen();

// The set-up, restore and store of the current machine screen.
void ShowMachineTitle();
// Shows, hides and moves items by drive (the screens' tables say where).
void ArrangeItemsForDrive();
void LoadInputItems(int itemCount, int materialCount);
void FillMaterialLists();
void SelectPresetOption();
void RestoreMachineInput();
void ProceedFromMachineScreen(int gearItem);
void ReturnFromMachineScreen(int gearItem);

// The range hints and the gear ratio of the current machine screen.
void ShowItemRange(int k);
void ShowDensityRange(int j);
void ShowGearRatioRange(int i);
bool ValidateGearRatio(MachineScreen* screen, int i, int gearItem);
void InitGearRatioBoxes();
// The range check of item box k with the bookkeeping: a pass gives the box the normal colour
// and sets bit k of EnteredMask; a refusal selects the box's text.
bool ValidateInputItem(MachineScreen* screen, int k);
// The range check of density box j; a refusal selects the box's text.
bool ValidateDensity(MachineScreen* screen, int j);
// Item and density boxes whose catalogue slot gives no usable range (a job without a drive)
// pass unchecked, so that such a screen never keeps the user from leaving it.

// The counts clamped to what the screen can hold, so a job with odd counts can't reach
// outside the control arrays or the records.
int UsableItemCount(const MachineScreen* screen, int itemCount);
int UsableMaterialCount(const MachineScreen* screen, int materialCount);

// The catalogue record of item slot k of the current job's screen (the items first, then the
// material lists); a record that can't be read reads as zeros.
InputItemRec ReadSlotRecord(int k);
// Bit k of the item masks (RequiredMask, EnteredMask); 0 for k outside 0-30.
int32_t ItemMaskBit(int k);

// The value of a box: its text as a single-precision number (0 when it is no number).
float BoxValue(const QLineEdit* box);

// A value box as every machine screen has it: right-aligned, Arial 12, taking at most
// `maxLength` typed characters (0: no limit). The limit is on typing only: texts the screen
// writes itself (a computed diameter) stay whole.
QLineEdit* NewItemBox(QWidget* parent, int maxLength, const QString& name);
// Writes a text into a box; a box without the focus shows the start of it, as after any
// box's text set by code, so that a long computed value shows its whole part.
void SetBoxText(QLineEdit* box, const QString& text);

// The material list entries, by MaterialIndex.
inline constexpr std::array<const char*, 4> MaterialEntries = {"Iron:7850", "Copper:8960",
                                                               "Aluminum:2700", "Polyacetal:1430"};
