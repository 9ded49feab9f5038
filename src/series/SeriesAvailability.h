// What the drive series screen offers, as plain logic over the series catalogue: the series
// that serve the construction, their entries, the capacities, the control methods and the
// supply options, each narrowed by the choices made so far; and, for the servo system, the
// capacities and braking resistors of the chosen amplifier series from the servo motor
// catalogue.
//
// DriveSeriesLogic holds the state of the screen's boxes and lists (items, item data, the
// chosen item, enabled states). The screen forwards every user action to the handler of the
// same name and then shows the state; the selections read the capacity box through it, so
// they run without a window. Handlers run only for user actions (or where a choice made by
// code must act, the code calls the handler); choices made by code never leave a pending
// lock behind that would eat the user's next click.
//
// The availability engine lives in series/SeriesAvailability.cpp, the load, the handlers,
// the servo amplifier's lists and the storing and restoring in series/DriveSeriesLogic.cpp.
#pragma once

#include "common/ListBoxModel.h"
#include "job/Constructions.h"
#include "sizing/CatalogCtrlWay.h"
#include "sizing/CatalogSeries.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

// A row of the series list (data = series number) or of the entry list (data = entry k).
struct ListRow {
    QString Text;
    int Data = 0;
    bool Checked = false;
};

class DriveSeriesLogic {
public:
    DriveSeriesLogic();
    ~DriveSeriesLogic();

    // ---- The screen's values --------------------------------------------------------
    int16_t DriveKind = DriveInverter;
    bool FormLoading = false;
    int16_t VoltSel = 2;   // 1 = 100 V, 2 = 200 V, 3 = 400 V
    int16_t PhaseSel = 2;  // 1 = single phase, 2 = 3-phase
    int16_t FreqSel = 0;   // 0 = 50 Hz, 1 = 60 Hz

    int EntryCount = 0;
    QStringList SeriesNames;
    QStringList EntryNames;
    std::array<std::vector<float>, 4> GroupCapList;
    std::vector<int16_t> EntryCtrlOk;
    std::vector<int16_t> EntryCandidate;
    std::vector<int16_t> EntryAvail;
    std::vector<int16_t> CapRowAvail;
    int16_t CtrlMethodSel = -1;
    int CtrlWayRecLen = 0;
    int CtrlWayFirstRec = 0;
    bool Volt100Ok = false, Volt200Ok = false, Volt400Ok = false;
    bool SinglePhaseOk = false, ThreePhaseOk = false;

    int ShownSeries = -1;   // series whose entries the entry list holds
    int CheckedEntry = -1;  // entry last chosen in the entry list
    QString AmpSeriesId;    // servo: the amplifier identifier of the chosen series

    // ---- The controls' state --------------------------------------------------------
    std::array<bool, 3> VoltEnabled{true, true, true};
    std::array<bool, 2> PhaseEnabled{true, true};
    int VoltChecked = -1;   // option chosen: 0 100 V, 1 200 V, 2 400 V; -1 none
    int PhaseChecked = 1;   // 0 single phase, 1 3-phase
    int FreqChecked = 0;    // 0 50 Hz, 1 60 Hz
    bool OkEnabled = false;
    ListBoxModel CmbInvSer;   // the chosen series name as its only item
    ListBoxModel CmbCap;
    ListBoxModel CmbCtr;
    ListBoxModel CmbBraRes;
    std::vector<ListRow> List1; // available series
    int List1Index = -1;        // hovered / chosen row
    std::vector<ListRow> List2; // named entries of the hovered series
    // A catalogue file that could not be read during the last action; empty when none.
    QString Error;

    // ---- Loading and the handlers -----------------------------------------------------
    // The screen's load: catalogue, first availability pass or the stored choices
    // (InputDoneFlags bit 2). False when the series catalogue can't be read (Error says which).
    bool Load();
    void OptVolt_Click(int i);
    void OptSou_GotFocus(int i);
    void OptFreq_Click(int i);
    // A row of the series list clicked / an entry of the entry list clicked.
    void List1_Click(int row);
    void List2_Click(int row);
    void CmbCap_Click(int index);
    void CmbCtr_Click(int index);
    void CmbBraRes_Click(int index);
    // The named, available entries of series s, for the entry list (CheckedEntry checked).
    std::vector<ListRow> EntryRows(int s) const;
    // Fills the entry list for the series list's row; true when it holds an entry.
    bool ShowEntries(int row);
    // True when series s has an entry with a name (it is chosen through the entry list).
    bool HasNamedEntry(int s) const;

    // Writes the choices into the job state: OK (entry chosen) and Back (any state).
    void StoreChoices();
    void RestoreSeriesScreen();

    // ---- The availability engine ------------------------------------------------------
    void CandidateStep();
    void ComputeAvailability();
    void FillSeriesList();
    void FillCapacityBox();
    void FillControlMethods();
    void VoltagePart();
    void PhasePart();
    void ApplyControlMethod(int16_t method);
    // G(g): anything can be offered in supply group g under the current choices.
    bool GroupTest(int g) const;
    bool CheckVoltage100();
    bool CheckVoltage200();
    bool CheckVoltage400();
    bool CheckSinglePhase();
    bool CheckThreePhase();

    // ---- Servo ------------------------------------------------------------------------
    void ChooseServoSeries(int s, const QString& id);
    void ScanServoAmplifiers(const QString& id, bool collect);
    void FilterServoCapacities(const QString& resistor, const QString& id);
    void FilterServoResistors(float capacity, const QString& id);

private:
    static bool IsFanOrPump();
    bool LoadSeriesCatalogue();
    bool LoadCapacityGroups();
    bool LoadControlMethods();
    void SetSupplyGroup(int16_t group);
    void ClearMotorStep();
    void AfterEntryChosen();
    void ResetToDefaults();
    bool EntryValid(int k) const { return k >= 0 && k < EntryCount; }
    int SeriesOfEntry(int k) const;
    bool RowHasModel(int g, int j, int k) const;
    int CapacityRow(int g) const; // first row of g with the chosen capacity; -1 none
    bool ChosenCapacity(float* kw) const;
    bool MethodOffers(int16_t m, int series) const;

    std::vector<InvModelRec> rows_;  // every row of the four groups, group 0 first
    std::array<int, 4> groupStart_{};
    CtrlWayHeaderRec ctrlHeader_;
    std::vector<CtrlWayRec> ctrlRecs_;
};

// The logic of the loaded drive series screen; the screen is loaded hidden first when it is
// not loaded (its load restores the stored choices). nullptr when it can't be loaded.
DriveSeriesLogic* DriveSeriesBoxes();
// The logic of the loaded drive series screen, without loading it.
DriveSeriesLogic* LoadedDriveSeriesBoxes();
// Set by the screen while it is loaded.
void SetLoadedDriveSeriesBoxes(DriveSeriesLogic* logic);
