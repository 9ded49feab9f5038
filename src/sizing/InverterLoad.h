#pragma once

// Load calculation of the inverter drive: load inertia JL, load torque TL
// (lifting and inclined motion also TL1 lift-up, TL2 pull-down, TL3 stop) and
// required power P, referred to the motor shaft, for every construction the
// inverter drives.
//
// Every procedure takes the job state and the working values of the run
// explicitly; it reads the machine items, the material choice, the operation
// pattern and the pulley inertias and writes the calculation variables and the
// result fields of its construction only.
//
// Result: true when the load was computed. false when an input the formulas
// divide by is zero, and the caller must not run the selection:
//  - a mechanical efficiency of 0 in a construction whose torques divide by it
//    (all but the table, whose efficiency only the segment torques see): TL is
//    not computed, ResultValue(1) = -1 and CalcTL 0, whichever form the
//    switches would take; where the lift-up and pull-down torques are
//    computed, they are 0 in the working values and in LiftTorque,
//    LowerTorque, HoldTorque. Fan and pump: P not computed, ResultValue(2) -1.
//  - a pole count of 0 with speeds in Hz: the speeds are 0, ResultValue(2) -1
//    (P needs the top speed), and for the carrier car and the lift, whose
//    formulas test the top speed, TL and JL are -1 as well.
//  - a result beyond a Single's range, which a tiny divisor read from a file
//    (an efficiency of 1e-38) gives as surely as a huge input: that value is
//    not computed as above (a torque as for an efficiency of 0, an inertia as
//    ResultValue(0) -1 and CalcJL 0, the lift's LoadInertia1 and 2 then 0,
//    the power as ResultValue(2) -1 and CalcPower 0).
// A diameter, lead or gear ratio of 0 divides nothing here: the load is 0.
// Nothing computed is stored as NaN or infinity, and no double out of a
// Single's range is narrowed.

#include "sizing/SizingConstants.h"

struct JobState;
struct CalcVars;

// Gravity of the inverter formulas (sizing/SizingConstants.h); the inclined
// formulas of the carrier car and the lift (and the feed roll) use 9.81.
inline constexpr double InvGravity = StandardGravity;
inline constexpr double InvGravity981 = RoundedGravity;
// 6.12 x 9.80665: the fan and pump power constant.
inline constexpr double InvFanPumpConst = 60.016698;

// CalcPulleyInertia, then the procedure of the MachineType. Fan and pump first
// set BrakeUnitType = BrakeResType = "-" and ResultValue(0..5) = -1. Types 8
// and 10 (servo only) and any unknown type: nothing, true.
bool CalcInverterLoad(JobState& job, CalcVars& cv);

bool CalcInvCarrierCarLoad(JobState& job, CalcVars& cv);  // MachineType 0
bool CalcInvLiftLoad(JobState& job, CalcVars& cv);        // 1
bool CalcInvFanPumpLoad(JobState& job, CalcVars& cv);     // 2, 3
bool CalcInvTableLoad(JobState& job, CalcVars& cv);       // 4
bool CalcInvFeedRollLoad(JobState& job, CalcVars& cv);    // 5
bool CalcInvMainAxisLoad(JobState& job, CalcVars& cv);    // 6
bool CalcInvBallScrewLoad(JobState& job, CalcVars& cv);   // 7
bool CalcInvConveyorLoad(JobState& job, CalcVars& cv);    // 9
bool CalcInvManualLoad(JobState& job, CalcVars& cv);      // 11
