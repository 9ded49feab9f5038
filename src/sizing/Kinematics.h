#pragma once

// Motion quantities every load calculation starts from: pulley inertias, motor
// speeds N1..N4, line speeds and travelled distances of the two halves of the
// speed profile, the unit conversions between them, and the shortest
// acceleration time.
//
// Arithmetic: arguments and stored values are float; every product and sum is
// formed in double and rounded to float where it is stored. pi is 3.14159.
//
// A conversion that would divide by zero (a conversion length, gear ratio or
// pole count of 0), or whose value lies beyond a Single's range (a tiny gear
// ratio read from a file), has no value: it returns std::nullopt, and the
// procedures that store speeds then store 0 and report "not computed" to their
// caller. A line speed or a distance without a value is stored as 0.

#include <optional>

#include "sizing/SizingConstants.h"

struct JobState;
struct CalcVars;

// pi as the sizing writes it.
inline constexpr double KinPi = SizingPi;

// PulleyJ1 (motor side) and PulleyJ2 (load side) [kg m2] from the pulley
// data; both 0 when the pulley option is not applied. Writes only those two.
// false when an inertia lies beyond a Single's range (then it is stored as 0,
// and the load inertia that adds it is not computed).
bool CalcPulleyInertia(JobState& job);

// True for the constructions whose load inertia adds PulleyJ1 and PulleyJ2: all
// but the fan, the pump and the manual calculation (whose inertia is typed).
bool LoadAddsPulleys(const JobState& job);

// The load inertia as not computed, after CalcPulleyInertia gave false: CalcJL
// 0 and ResultValue(0) -1, and the lift's LoadInertia1 and LoadInertia2 (which
// hold the pulleys) 0.
void MarkInertiaNotComputed(JobState& job, CalcVars& cv);

// N = f x 120 / MotorPoles [r/min]; nullopt when MotorPoles is 0 (or N lies
// beyond a Single).
std::optional<float> HzToMotorSpeed(const JobState& job, float f);

// f = N / 120 x MotorPoles [Hz].
std::optional<float> MotorSpeedToHz(const JobState& job, float n);

// Line speed V [mm/s] to motor speed [r/min] through the conversion length D
// [mm] and CalcGear: ball screw feeder V x 60 / D / i (D is the screw lead),
// every other machine V x 60 / (D x pi) / i. nullopt when D or CalcGear is 0.
std::optional<float> LineSpeedToMotorSpeed(const JobState& job, const CalcVars& cv, float v,
                                           float d);

// Motor speed N [r/min] to line speed [mm/s] with gear ratio i: ball screw
// feeder N / 60 x D x i, every other machine N / 60 x (D x pi) x i.
std::optional<float> MotorSpeedToLineSpeed(const JobState& job, float d, float n, float i);

// Line speed V = D x pi / 1000 x N x i [m/min].
std::optional<float> CalcLineSpeed(float d, float n, float i);

// Motor speeds N1..N4 into CalcSpeedN and SpeedN1..SpeedN4; returns the
// highest of them (ties resolve to the equal value). `d` is the conversion
// length of the servo line speeds (the inverter passes 0).
//   inverter, continuous running: ContSpeed (r/min, or Hz converted) for all four
//   inverter with a profile: V1..V4 as r/min, or Hz converted
//   servo: V1..V4 as r/min, or mm/s converted through d and CalcGear
// nullopt (and all eight speed values 0, cv.SpeedsFault the reason) when a
// speed could not be converted.
// The caller keeps the result in CalcNmax.
std::optional<float> CalcMotorSpeeds(JobState& job, CalcVars& cv, float d);

// Servo: MoveDistFwd, MoveDistRev [mm] and SpeedV1..SpeedV4 [mm/s] from the
// profile (speeds in mm/s as entered, or r/min converted through d and i);
// the manual calculation with speeds in r/min sets all six to 0.
void CalcTravelDistance(JobState& job, const CalcVars& cv, float d, float i);

// Inverter: MoveDistFwd, MoveDistRev [mm] from the line speeds
// CalcLineSpeed(d, Nk, i) [m/min] of CalcSpeedN (so CalcMotorSpeeds runs
// first); the manual calculation takes its typed N1..N4 items (MachineData 5..8)
// as those line speeds where the profile speed cell is non-zero, else 0.
void CalcInverterTravel(JobState& job, const CalcVars& cv, float d, float i);

// Distance of one half of the profile with speeds va, vb and times ta..te:
// va ta / 2 + va tb + |va + vb| / 2 tc + vb td + vb te / 2 (in double).
double HalfTravel(double va, double vb, double ta, double tb, double tc, double td, double te);

// Shortest acceleration time tA = (JM + JL) x 2 x pi x N1 / ((TM - TL) x 60) [s];
// nullopt when TM equals TL.
std::optional<float> CalcMinAccelTime(float jm, float jl, float tm, float tl, float n1);
