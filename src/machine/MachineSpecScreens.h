// The eleven machine-specification screens of the constructions 0 to 10: one piece of code,
// driven by a table that holds what differs from screen to screen (items with their design
// captions, the rows each drive shows, gear item, material lists, pulley, pictures and the
// two ways of giving the diameter on the rack-and-pinion and chain screens).
#pragma once

#include <array>
#include <vector>

#include "machine/MachineScreen.h"

class QLabel;

// How the driving wheel's diameter can be given.
enum class DiameterWays {
    None,
    Pinion,   // typed, or module x teeth
    Sprocket  // typed, or teeth x chain pitch / pi
};

// A place in a column of items that stays empty.
inline constexpr int EmptyRow = -1;

struct MachineItemDesign {
    const char* caption; // design caption (the catalogue's replaces it at load)
    const char* unit;
};

struct MachineScreenSpec {
    int machineType;              // 0-10 (its screen's name: the table of constructions)
    int gearItem;                 // NoGearItem when there is none
    std::vector<MachineItemDesign> items;
    // The items in the right-hand column, top to bottom, for the inverter and the servo
    // system (-1 for a place left empty); empty for a drive the construction does not allow. Items left out stand hidden (or in the "Moved distance" frame of the two diameter
    // screens).
    std::array<std::vector<int>, 2> rows;
    std::array<const char*, 2> materialCaptions; // FraCmb captions; nullptr = no list
    bool pulley;
    bool image2;
    int counterWeightItem;        // the item LblCntWt stands beside; -1 = none
    DiameterWays ways;
};

// The table of the eleven screens, by MachineType 0-10 (machine/MachineSpecTable.cpp).
const std::array<MachineScreenSpec, 11>& MachineScreenSpecs();
// The row of a screen by name; nullptr for a name not in the table.
const MachineScreenSpec* MachineScreenSpecOf(const QString& name);

class MachineSpecScreen : public MachineScreen {
    Q_OBJECT
public:
    explicit MachineSpecScreen(const MachineScreenSpec& spec);

    const MachineScreenSpec& Spec() const { return spec_; }
    int MachineKind() const override { return spec_.machineType; }
    void ArrangeForDrive() override;
    void OnOptTraiSelected(int i) override;

    QLabel* LblAttention1 = nullptr;
    QLabel* LblAttention2 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Lbl1 = nullptr;       // the table screen's note beside the load force radius
    QLabel* LblNote = nullptr;    // "Suction pump" on the pump's picture
    QLabel* LblCmbTrai0 = nullptr; // "Size of chain :" (chain screen)
    QGroupBox* Frm = nullptr;      // "Moved distance" (diameter screens)
    QGroupBox* Frame2 = nullptr;   // the pulley options

    // The required bits of the input way that is not chosen.
    int32_t ParkedRequiredMask = 0;
    // True while the load restores the stored inputs: the diameter is not computed then.
    bool RestoringInput = false;

protected:
    void OnLoad() override;

private:
    void BuildItems();
    void BuildWays();
    void BuildMaterials();
    void BuildBottom();
    void PlaceItem(int k, int top, QWidget* parent);

    void CmdOk_Click();
    void CmdCancel_Click();
    // The diameter computed from the other input way.
    void PinionItemChanged(int k);
    void SprocketItemChanged(int k);
    void ChainSize_Click();
    // Way 0 or 1 of the diameter screens: the item indices and their bits.
    std::vector<int> WayItems(int way) const;
    int32_t WayBits(int way) const;

    const MachineScreenSpec& spec_;
};

template <int MachineType>
class MachineSpecScreenOf : public MachineSpecScreen {
public:
    MachineSpecScreenOf() : MachineSpecScreen(MachineScreenSpecs()[MachineType]) {}
};

// One class per screen, with the screen's own name.
class FrmInvMotor1 : public MachineSpecScreenOf<0> {};
class FrmInvMotor2 : public MachineSpecScreenOf<1> {};
class FrmInvMotor3 : public MachineSpecScreenOf<2> {};
class FrmInvMotor4 : public MachineSpecScreenOf<3> {};
class FrmSrvMotor1 : public MachineSpecScreenOf<4> {};
class FrmSrvMotor2 : public MachineSpecScreenOf<5> {};
class FrmSrvMotor3 : public MachineSpecScreenOf<6> {};
class FrmSrvMotor4 : public MachineSpecScreenOf<7> {};
class FrmSrvMotor5 : public MachineSpecScreenOf<8> {};
class FrmSrvMotor6 : public MachineSpecScreenOf<9> {};
class FrmSrvMotor7 : public MachineSpecScreenOf<10> {};

// Registers the eleven screens under their names.
void RegisterMachineSpecScreens();
