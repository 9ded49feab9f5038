#pragma once

// Motor torque of each segment of the speed profile, the formula code that
// produced it, the twelve-segment table and the pick of the acceleration torque
// TA and the deceleration torque TD.
//
// Formula codes (stored as AccelFormula / DecelFormula), with
// K = 2 pi / (60 t), start speed Ns, end speed Ne:
//   0  TL >= 0, Ne >= Ns         T = TL + (JM + JL / eta) K (Ne - Ns)
//   1  TL >= 0, Ne < Ns, X <= 0  T = eta^2 TL - (JL eta + JM) K (Ns - Ne)
//   2  TL >= 0, Ne < Ns, X > 0   T = TL - (JM + JL / eta) K (Ns - Ne)
//   3  TL < 0, Ne >= Ns, Y > 0   T = (JM + JL / eta) K (Ne - Ns) + TL / eta
//   4  TL < 0, Ne >= Ns, Y <= 0  T = TL + (JM + JL eta) K (Ne - Ns)
//   5  TL < 0, Ne < Ns           T = TL - (JM - JL eta) K (Ns - Ne)
// X = TL eta - Ns JL K and Y = Ns JL K + TL / eta use the start speed, and each
// is rounded to float before it is compared with 0. Code 5 subtracts JL eta from
// JM: that difference is the formula, and the calculation-details page prints
// the same one.

#include <array>

struct JobState;
struct CalcVars;

inline constexpr int SegmentCount = 12;

// Torque T of a segment from `ns` to `ne` [r/min] in `t` [s] under load torque
// `tl` [N m] with efficiency `eta`, with JL = cv.CalcJL and JM = cv.CalcJM.
// t exactly 0: T = 0 and `code` is left as it was. Returns false (T = 0, code
// left) when eta is 0 and t is not: the formulas divide by eta, so the segment
// is not computed; likewise when T, or the test X or Y, lies beyond the range
// of a Single (a tiny eta or t, a huge inertia).
bool CalcSegmentTorque(const CalcVars& cv, float ne, float ns, float t, float tl, float eta,
                       float& torque, int& code);

// The twelve segments in SegTorque order: forward acceleration to N1, constant
// N1, change N1 to N2, constant N2, deceleration, stop; then the same six of the
// reverse half with N3, N4. Speeds N1..N4 from cv.CalcSpeedN, times from
// cv.CalcPtrn. Constant and stop segments carry code 0.
struct SegmentTorques {
    std::array<float, SegmentCount> Torque{};
    std::array<int, SegmentCount> Code{};
    bool Computed = true;  // false when a speed change could not be computed
};

// tlf: load torque of the forward half, tlr of the reverse half, tls at stop.
SegmentTorques CalcSegmentTorques(const CalcVars& cv, float tlf, float tlr, float tls, float eta);

// Load torques the segment table takes.
struct SegmentLoads {
    float TLf = 0;
    float TLr = 0;
    float TLs = 0;
};

// Inverter: lift, manual calculation with "Vertical / Inclination" or any
// machine on the inclined plane: TLf = CalcTL1, TLr = CalcTL2, TLs = CalcTL3 for
// the manual calculation and 0 otherwise; every other case TLf = TLr = CalcTL,
// TLs = 0.
SegmentLoads InverterSegmentLoads(const JobState& job, const CalcVars& cv);
// True when the inverter takes the lift-up / pull-down torques (the first case).
bool InverterUsesLiftTorques(const JobState& job);

// Servo: horizontal operation (MovePtrnKind 1) TLf = TLr = CalcTL, TLs = 0;
// vertical and inclined CalcTL1, CalcTL2, CalcTL3.
SegmentLoads ServoSegmentLoads(const JobState& job, const CalcVars& cv);

// TA and TD with the segments and codes that gave them. Magnitudes are compared
// as floats.
//   TA: segment 6 when |T6| >= |T0|, else segment 0.
//   TD: segment 2 when |T2| is strictly above |T4|, |T8|, |T10|; else 4 when
//       strictly above |T8|, |T10|; else 10 when |T10| >= |T8|; else 8.
struct AccelDecelPick {
    float TA = 0;
    float TD = 0;
    int AccelSegment = 0;
    int DecelSegment = 0;
    int AccelFormula = 0;
    int DecelFormula = 0;
    // The larger magnitude of TA and TD (|TD| when |TD| >= |TA|).
    float Peak = 0;
};
AccelDecelPick PickAccelDecel(const SegmentTorques& seg);

// The inverter's segment torques: loads by InverterSegmentLoads, table with
// eta = CalcEta, TA/TD pick; stores SegTorque(0..11), AccelTorque = TA and
// DecelTorque = TD with their signs, AccelFormula, DecelFormula,
// ResultValue(3) = TA and ResultValue(4) = TD. Afterwards, in the case that
// uses CalcTL for both halves, CalcTL1 = CalcTL2 = CalcTL and CalcTL3 = 0.
// Returns false when the segments could not be computed (efficiency 0, or a
// torque beyond the range of a Single): then
// SegTorque, AccelTorque, DecelTorque are 0, both codes 0, ResultValue(3) and
// (4) -1 (not computed), and the selection must fail.
bool CalcInverterSegmentTorques(JobState& job, CalcVars& cv, AccelDecelPick& pick);
