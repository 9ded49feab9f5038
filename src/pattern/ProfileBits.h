// The bit masks of the speed profile's cells and steps.
#pragma once

#include <cstdint>

namespace profilebits {

// Bit k of a cell mask; 0 outside 0 .. 31.
inline constexpr int32_t BitOf(int k)
{
    return k >= 0 && k < 32 ? static_cast<int32_t>(uint32_t(1) << k) : 0;
}
inline constexpr bool Bit(int32_t mask, int k)
{
    return (mask & BitOf(k)) != 0;
}

// The steps of AbsentStepMask.
inline constexpr int32_t AbsentFwd1 = 1; // the forward part (its first step)
inline constexpr int32_t AbsentFwd2 = 2; // the second forward step
inline constexpr int32_t AbsentRev1 = 4; // the reverse part (its first step)
inline constexpr int32_t AbsentRev2 = 8; // the second reverse step

// The cell bits counted as entered for a forward or reverse part that is not there.
inline constexpr int32_t ForwardCells = 0xFF;
inline constexpr int32_t ReverseCells = static_cast<int32_t>(0xFFFFFF00u);

// The inverter constructions whose pattern has no reverse part unless they run on the
// inclined plane: carrier car, feed roll, main axis drive, conveyor and chain.
inline constexpr bool WithoutReversePart(int machineType)
{
    return machineType == 0 || machineType == 5 || machineType == 6 || machineType == 9 || machineType == 10;
}

} // namespace profilebits
