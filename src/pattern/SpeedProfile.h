// The speed profile as the speed profile screen holds it: sixteen cells of times and speeds
// (0-7 the forward part with the speeds in 6 and 7, 8-15 the reverse part with the speeds in
// 14 and 15), set up from the series' block of the speed-profile cell catalogue, restored from
// the job, switched between the two speed units, and checked cell by cell and as a whole.
//
// Plain logic over the cells' texts and colours: the screen shows what the model holds,
// hands it the text of a cell that is being checked, and moves the focus as told. Messages
// and questions go through plat::MsgBox.
#pragma once

#include "common/InputAcceptance.h"
#include "pattern/ServoReadouts.h"
#include "sizing/CatalogDrvPtrn.h"

#include <QString>

#include <array>
#include <cstdint>

// What one cell shows.
struct ProfileCell {
    QString Text;
    bool Enabled = true;
    bool Yellow = false;        // back colour: required and not yet entered
    bool LabelRequired = false; // caption label in the required colour, else grey
};

// The outcome of the cell check.
enum class CellOutcome {
    Accepted, // stored; the focus may leave
    Handled,  // a zero-cell rule acted; the value is not stored and the focus stays
    Rejected, // refused by a zero-cell rule (after its message or a No); the focus stays
    Refused   // not a number or outside the range (after the range message); the focus stays
};

// The results of ApplyZeroCellRules.
enum ZeroRuleResult : int { ZeroHandled = 0, ZeroAccept = 1, ZeroReject = 2 };

class SpeedProfile {
public:
    static constexpr int CellCount = 16;

    // ---- Set-up ------------------------------------------------------------------------
    // The whole load of the screen from the job state: the set-up from the series' block,
    // the servo manual calculation opening in r/min, the restore and its re-check when the
    // profile has been stored, the servo readouts. False, with the "File error" text in
    // *error, when the block's constraint mode text is too long or no number.
    bool Load(const DrvPtrnBlock& block, float srvMaxSpeed, QString* error);
    // The text of the "File error" message for a block that can't be read.
    static QString UnreadableBlockMessage();

    void SetUpProfileCells();
    void RestoreProfileCells();
    void RecheckRestoredCells();

    // ---- Unit switch and focus ---------------------------------------------------------
    // The unit option i clicked (the screen calls it only when the choice changes).
    void UnitSwap(int16_t unit);
    // The range of cell i for the speed unit in use.
    InputRange CellRange(int i) const;
    // Cell i got the focus: the current input range, the remembered text; returns the hint.
    QString FocusCell(int i);

    // ---- Checks ------------------------------------------------------------------------
    // The cell check of cell i holding `typed` (Enter, or the focus leaving it).
    CellOutcome ValidateProfileCell(int i, const QString& typed);
    // The zero-cell rules for value v of the focused cell.
    int ApplyZeroCellRules(float v);
    // The one-cycle check and the two constraint checks, on CellValue and the cells' texts;
    // each shows its own message when it refuses.
    bool CheckCycleTime() const;
    bool CheckSingleDecelTime() const;
    bool CheckSingleAccelDecelTime() const;

    // ---- OK and Back -------------------------------------------------------------------
    // OK's checks and stores: true when the profile is stored in the job and the screen goes
    // on (the step bit is the caller's); false after the message that refused it.
    bool CheckAndStore();
    // Back's stores, without any check.
    void StoreWithoutCheck();

    void UpdateServoReadouts();

    // ---- What the screen shows ---------------------------------------------------------
    bool Servo() const;
    // The caption of cell i: "1." to "12." for the times, "V1" to "V4" (servo) or "N1" to
    // "N4" (inverter) for the speeds.
    QString Caption(int i) const;
    // The heading of the speed column.
    QString SpeedHeading() const;
    std::array<QString, CellCount> Texts() const;

    std::array<ProfileCell, CellCount> Cells;
    int32_t CellReqMask = 0;
    int32_t CellInMask = 0;
    int32_t OtherBankInMask = 0;
    int16_t ProfileUnit = 0;
    int16_t ConstraintMode = 0;
    int32_t AbsentStepMask = 0;
    std::array<QString, 4> SpeedBank0;
    std::array<QString, 4> SpeedBank1;
    float SrvMaxSpeed = 0;
    QString FocusCellText;
    std::array<float, CellCount> CellValue{};
    ServoReadouts Readouts;
    DrvPtrnBlock Block;

private:
    QString speedHeading_;
    bool HoldsZero(int i) const;
    bool IsEmpty(int i) const { return Cells[size_t(i)].Text.isEmpty(); }
    void SetWindow(int i) { Cells[size_t(i)].Yellow = false; }
    void MarkAbsentSteps();
    const DrvPtrnRec& CellRecord(int i) const;
    int ZeroRulesPart(float v, int32_t bits, int first, const QString& question);
    int ZeroRulesSecondStep(int c, float v, int32_t partBit, int32_t stepBit, const std::array<int, 3>& cells,
                            const QString& partMessage, const QString& question);
    void StoreValues();
};

// The constraint mode of a block's first record: true with the mode for an empty text (0)
// or a number of at most two characters, false for a longer text or one that is no number.
bool ParseConstraintMode(const DrvPtrnRec& first, int16_t* mode);
