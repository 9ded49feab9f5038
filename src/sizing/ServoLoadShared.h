#pragma once

// What the servo load procedures share: constants, material densities, the
// choice of motion, the efficiency switch of the lift-up and pull-down torques,
// and the storing of torques, inertia and speeds.
//
// Arithmetic: inputs and stored values are float; every formula is evaluated in
// double and rounded to float where its value is stored.

#include "job/JobState.h"
#include "sizing/CalcVars.h"
#include "sizing/SizingConstants.h"

// Gravity of every servo formula (9.81, not 9.80665), pi and 2 pi as the
// sizing writes them, and rho x pi of iron (7850 x 3.14159) for the parts
// that have no material choice (pinion, sprocket, screw): sizing/SizingConstants.h.
inline constexpr double ServoGravity = RoundedGravity;
inline constexpr double ServoPi = SizingPi;
inline constexpr double ServoTwoPi = SizingTwoPi;
inline constexpr double ServoIronRhoPi = IronRhoPi;

// Density of material box j [kg/m3]: the list choice or the typed density.
double ServoDensity(const JobInputRec& in, int j);

// A machine data item as a double (items outside the array read as 0).
double ServoItem(const JobInputRec& in, int k);

// Reducer inertia item (in 1e-4 kg m2) as kg m2.
inline double ServoReducerInertia(double item) { return item * 1e-4; }

enum class ServoMotion { Horizontal, Vertical, Inclined };

// MovePtrnKind 2 vertical, 3 inclined; anything else (continuous running,
// horizontal operation) takes the horizontal formula.
ServoMotion ServoMotionOf(const JobInputRec& in);

// Mass terms of the lift-up and pull-down torques and the efficiency switch.
//   vertical: Up = (mu + 1) W - Wc, Down = (mu - 1) W + Wc,
//             A = (mu + 1) W,       B = (1 - mu) W
//   inclined: Up = (sin t + mu cos t) W - Wc, Down = (mu cos t - sin t) W + Wc,
//             A = (sin t + mu cos t) W,       B = (sin t - mu cos t) W
// A and B are rounded to float before they are compared with Wc; equality
// takes the first form (lift-up divided by eta, pull-down multiplied by eta).
// A or B beyond a Single's range: Computed false, and the torques that hang on
// the switch are not computed.
struct ServoLiftTerms {
    double Up = 0;               // [kg]
    double Down = 0;             // [kg]
    bool UpDividesEta = true;    // A >= Wc
    bool DownMultipliesEta = true;  // B >= Wc
    bool Computed = true;
};
ServoLiftTerms ServoLiftTermsOf(ServoMotion motion, const JobInputRec& in, double mu, double w,
                                double wc);

// term / eta or term x eta.
inline double ServoApplyEta(double term, double eta, bool divide)
{
    return divide ? term / eta : term * eta;
}

// Vertical and inclined result: TL1 to TL3 (each already times GL) to the
// working values and LiftTorque..HoldTorque with their signs; TL is the largest
// magnitude of the three stored values. `ok` false (the switch had no value),
// or a torque beyond a Single's range (a tiny efficiency read from a file):
// all stored as not computed, false.
bool ServoStoreLiftTorques(JobState& job, CalcVars& cv, bool ok, double tl1, double tl2, double tl3);

// Horizontal result: TL with its sign; beyond a Single's range not computed,
// false.
bool ServoStoreTorque(JobState& job, CalcVars& cv, double tl);

// The torque formulas divide by an efficiency of 0: TL is not computed
// (ResultValue(1) = -1, CalcTL 0); with the lift forms TL1 to TL3 are 0 in the
// working values and in LiftTorque..HoldTorque, so no earlier job's torques
// stand beside a TL that was not computed.
void ServoStoreTorqueNotComputed(JobState& job, CalcVars& cv, bool liftForms);

// JL to CalcJL and ResultValue(0); `ok` false or beyond a Single's range not
// computed (CalcJL 0, ResultValue(0) -1), false.
bool ServoStoreInertia(JobState& job, CalcVars& cv, double jl, bool ok = true);

// Last step of every load procedure: with an operation pattern CalcNmax =
// CalcMotorSpeeds(d), without one CalcNmax = 0 and no speeds are computed.
// Returns false when the speeds could not be computed (conversion length or
// gear ratio 0 with speeds given as line speeds).
bool ServoFinishSpeeds(JobState& job, CalcVars& cv, float d);
