// The motor series screen's logic, over the motor catalogue filters (series/MotorFilters.h).
#pragma once

#include "common/ListBoxModel.h"
#include "series/MotorFilters.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

// The motor series screen as plain logic: the boxes, the pole count, the supply options, the
// "Others" inputs and the handlers of the user's actions. The screen forwards every action
// here and shows the state; the selections read the capacity box through it, so they run
// without a window. Job state and the program-wide series values are read and written as
// the screen does.
class MotorSeriesLogic {
public:
    ListBoxModel CmbMotorSer;
    ListBoxModel CmbCap;         // "Automatic" carries the item data -1, the capacities 0
    ListBoxModel CmbOtherCap;
    // The copy box over the capacity box while "Others" is chosen.
    bool CapCopyShown = false;
    QString CapCopyText;
    int Poles = 4;                                // the pole count shown
    std::array<bool, 2> SupplyEnabled{true, true}; // "3-phase 200V", "3-phase 400V"
    bool OthersShown = false;                     // the "Others" frame
    bool OkEnabled = false;
    std::array<QString, 2> OtherText{QStringLiteral("0"), QStringLiteral("0")};

    int16_t SupplyIndex = 0;
    bool OthersMode = false;
    int32_t OtherRequiredMask = 3;
    int32_t OtherEnteredMask = 0;
    int16_t OtherCapChosen = -1;
    int PrevPoles = 4;
    int CatalogPoles = 4;
    int OthersPoles = 4;

    QStringList DriveCaps;   // the drive series screen's capacity box
    QString AmpId;           // servo: the amplifier identifier
    NeighbourMap Neighbours; // servo
    QStringList SeriesMemory; // servo: the series box after the set-up

    // The set-up (with the stored choice restored when the motor series step is done); false
    // when a catalogue file could not be read, after the lists were filled once more.
    bool Load(const QStringList& driveCaps);

    void CmbMotorSer_Click(int index);
    void CmbCap_Click(int index);
    void OptSouPow_Click(int index);
    // The pole count shown became `poles` (an arrow of the up-down control).
    void TxtPole_Change(int poles);
    void CmbOtherCap_Click(int index);
    // An "Others" input passed its range check with this (rounded) text.
    void OtherInputAccepted(int index, const QString& text);

    // OK may go on: in "Others" mode both inputs and a capacity are needed.
    bool OthersComplete() const;
    // Writes the choice into the job state (OK after its check, Back without it).
    void StoreChoices();

private:
    bool Servo() const;
    bool SetUpInverter();
    bool SetUpServo();
    void RestoreInverter();
    void RestoreServo();
    InverterMotorQuery Query(int poles) const;
    void ApplyLists(const MotorSeriesLists& lists);
    bool FillMotorSeriesList();
    bool FillOthersCaps();
    bool FillServoCaps();
    bool RelistServo();
    void ChoosePoles(int poles);
};
