// The braking check of the inverter selection: whether the inverter absorbs the energy the
// speed profile regenerates by itself, or which braking option of ResTorqu.ldd (braking
// unit and resistor) it needs. Writes BrakeTorque, BrakeTime, BrakeDuty, BrakeKind and the
// braking unit and resistor types and quantities.
#pragma once

#include <QString>

#include <optional>

struct CalcVars;
struct InverterSelection;
struct JobResultRec;

// The ResTorqu.ldd record of the drive series, entry, supply and capacity (DriveCapacity,
// or c when that is "Automatic") into sel.BrakeRec; false when there is none. When the file
// can't be read, false with sel.Reason set.
bool FindBrakeLimits(InverterSelection& sel, const QString& series, float c);

// tau: the most negative of 0 and SegTorque(0) to (11) [N m].
float CalcBrakeTorque(const JobResultRec& res);
// tDB: the time of the segments whose torque is below 0, the stops included [s]; nothing
// when it lies beyond a Single's range.
std::optional<float> CalcBrakeTime(const CalcVars& cv, const JobResultRec& res);
// tDB / (t6 + t12), 0 when t6 + t12 is 0; nothing when it lies beyond a Single's range.
std::optional<float> CalcBrakeDuty(const CalcVars& cv, float tdb);

enum class BrakeOutcome {
    Selected, // the candidate is the selection
    Failed,   // no option serves: the selection ends as a failure with the code held
    Ended     // the selection ends at once with the code held (12, or 14 with sel.Reason)
};

// The braking states of candidate c, after its torque and current checks: the inverter model
// first, then the inverter's own limits and the two options. `code` is the selection's code,
// which the states overwrite.
BrakeOutcome RunBrakingCheck(InverterSelection& sel, const QString& series, float c, int& code);
