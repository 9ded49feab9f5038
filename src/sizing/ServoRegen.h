// The regenerative check of the servo selection: the average regenerative power of the
// operation pattern, the decision for one amplifier of the catalogue (powers compared, or
// the energy balance) and the energy balance itself with its five energies.
#pragma once

#include <QString>

#include <optional>

struct CalcVars;
struct JobState;
struct ServoMotorRec;

// P [W], the average regenerative power of the pattern; 0 for the inverter and without a
// pattern; nothing when it lies beyond a Single's range.
std::optional<float> CalcRegenPower(const JobState& job, const CalcVars& cv);
// 0 when T >= 0, else 0.105 |T| |Ne - Ns| / 2 [W].
double CalcRampRegenPower(float ne, float ns, float t);
// 0 when T >= 0, else |T| 0.105 N [W].
double CalcConstRegenPower(float n, float t);

// Energies of the balance [J].
double CalcKineticEnergy(const CalcVars& cv, float ns, float ne);
double CalcLoadEnergy(float tl, float ns, float ne, float t);
double CalcCopperLoss(float r, float i, float tr, float t, float time);
double CalcCapacitorEnergy(float c);

// The energy balance of the pattern with rated torque tr, winding resistance r, current at
// rated torque i, capacitance c and resistor power w: stores RegenEm1 to RegenEm5 and is true
// when Em2 + Em3 + Em4 + Em5 is at least Em1. Without a pattern true, nothing stored. `kind` 1
// counts no resistor power (Em5 = 0). Nothing (and nothing stored) when an energy lies beyond
// a Single's range.
std::optional<bool> CheckRegenEnergy(JobState& job, const CalcVars& cv, float tr, float r, float i, float c, float w,
                      int kind);

enum class RegenDecision {
    SelectedBuiltIn, // result 0: no braking resistor needed, or the energy balance holds
    SelectedResistor, // result 1: the series' braking resistor takes the power
    Failed,          // result 8: the selection ends
    Undecided,       // the amplifier scan goes on
    NotComputed      // an energy of the balance does not fit a Single: the selection is not possible
};

// The decision for the amplifier pair of motor record m and amplifier record a with the
// job's resistor choice and regenerative power p. Writes BrakeResType, BuiltInResW, ExtResW,
// RegenKind and, through the energy balance, RegenEm1 to RegenEm5.
RegenDecision DecideRegen(JobState& job, const CalcVars& cv, const ServoMotorRec& m, const ServoMotorRec& a,
                          float p);
