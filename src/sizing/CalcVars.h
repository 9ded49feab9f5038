#pragma once

// The working values of one calculation run of the result screen: the load
// calculation, the segment torques and the selection share them. They are
// single-precision values that live only as long as the run; what outlives it is
// what the procedures copy into the job's result record.
//
// One object per run: BeginCalculationRun zeroes every value and fills the
// profile cells, so nothing of an earlier run (or an earlier job) leaks in.

#include <array>
#include <string>

struct JobState;

// Profile cells as the calculation names them (cell k = CalcPtrn[k]):
//   t1..t5  cells 0..4   acceleration to N1, at N1, N1 to N2, at N2, to standstill [s]
//   t6      cell 5       one-cycle time of the forward half, stop included [s]
//   V1, V2  cells 6, 7   speeds of the forward half (unit by SpeedUnit)
//   t7..t11 cells 8..12  the same five times of the reverse half [s]
//   t12     cell 13      one-cycle time of the reverse half [s]
//   V3, V4  cells 14, 15 speeds of the reverse half
inline constexpr int ProfileCellCount = 16;

// Cell of profile time tk (k = 1..12); -1 for any other k.
constexpr int ProfileTimeCell(int k)
{
    if (k >= 1 && k <= 6)
        return k - 1;
    if (k >= 7 && k <= 12)
        return k + 1;
    return -1;
}

// Cell of profile speed Vk (k = 1..4); -1 for any other k.
constexpr int ProfileSpeedCell(int k)
{
    switch (k) {
    case 1: return 6;
    case 2: return 7;
    case 3: return 14;
    case 4: return 15;
    default: return -1;
    }
}

// Why the motor speeds could not be converted: a divisor of 0 (pole count,
// conversion length, gear ratio), or a speed beyond a Single's range (a tiny
// gear ratio read from a file).
enum class SpeedFault { None, ZeroDivisor, OutOfRange };

struct CalcVars {
    // Copy of the speed-profile cells DrvPtrnVal: an empty cell (-1) as 0, and
    // every cell 0 under continuous running except for the manual calculation.
    std::array<float, ProfileCellCount> CalcPtrn{};
    // t6 + t12: the cycle time of both halves together [s].
    float CalcCycleTime = 0;

    // Motor speeds N1..N4 [r/min] and the highest of them; SpeedsFault says
    // why the last CalcMotorSpeeds could not convert them.
    std::array<float, 4> CalcSpeedN{};
    float CalcNmax = 0;
    SpeedFault SpeedsFault = SpeedFault::None;

    // Total gear ratio of the machine (load speed per motor speed, 1/10 for a
    // reduction of ten) and its mechanical efficiency (a fraction).
    float CalcGear = 0;
    float CalcEta = 0;

    // Load inertia [kg m2] and load torques [N m] at the motor shaft: TL, and
    // for lifting and inclined motion TL1 lift-up, TL2 pull-down, TL3 stop.
    float CalcJL = 0;
    float CalcTL = 0;
    float CalcTL1 = 0;
    float CalcTL2 = 0;
    float CalcTL3 = 0;

    // Required power P [W] of the inverter drive.
    float CalcPower = 0;

    // Motor under test in the selection: inertia [kg m2] and rated torque [N m].
    float CalcJM = 0;
    float CalcTR = 0;

    // Servo selection: JL / SelFactor(0), |TL| / SelFactor(1), Trms / SelFactor(2).
    float CalcJLPerFactor = 0;
    float CalcTLPerFactor = 0;
    float CalcTrmsPerFactor = 0;

    // Servo selection: the four values of the revolving-speed message of the
    // last candidate that failed the speed check (amplifier series, motor
    // series, capacity text, maximum-speed text), as display texts.
    std::array<std::string, 4> OverSpeedValues{};

    // Profile time tk (k = 1..12) and profile speed Vk (k = 1..4); 0 for any
    // other k.
    float ProfileTime(int k) const
    {
        const int c = ProfileTimeCell(k);
        return c < 0 ? 0.0f : CalcPtrn[c];
    }
    float ProfileSpeed(int k) const
    {
        const int c = ProfileSpeedCell(k);
        return c < 0 ? 0.0f : CalcPtrn[c];
    }
};

// Start of a calculation run: every value zero, then CalcPtrn from the job's
// profile cells (an empty cell -1 as 0; all 0 without an operation pattern,
// MovePtrnKind 0, unless the construction is the manual calculation) and
// CalcCycleTime = t6 + t12 (0 when the sum lies beyond a Single; the run
// refuses such a profile before it computes).
void BeginCalculationRun(const JobState& job, CalcVars& cv);

// t6 + t12 in double, as the cycle time is formed before it is stored.
inline double CycleTimeOf(const CalcVars& cv)
{
    return static_cast<double>(cv.ProfileTime(6)) + static_cast<double>(cv.ProfileTime(12));
}
