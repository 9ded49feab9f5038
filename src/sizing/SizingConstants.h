// The constants of the sizing formulas, in one place: pi as the formulas write it, the two
// gravities and the densities of the list materials.
#pragma once

#include <array>

// pi and 2 pi as the formulas write them (3.14159 and 6.28318, not the full double), so that
// every computed value and every value the calculation-details page draws agree.
inline constexpr double SizingPi = 3.14159;
inline constexpr double SizingTwoPi = 6.28318;

// Two gravities, kept apart on purpose; each formula names the one it uses.
// - StandardGravity: the standard value. The result screen converts torques to kgf·m with it
//   (N·m / 9.80665), an "Others" motor's MKS inputs are converted back with it, and most of
//   the inverter's load formulas use it.
// - RoundedGravity: the rounded value. The calculation-details page converts torques to kgf·m
//   with it, and every servo formula, the inverter's inclined carrier car and lift and its
//   feed roll use it. So one job can show 1.01E-1 kgf·m on the result screen and 1.00E-1 on
//   the calculation-details page.
inline constexpr double StandardGravity = 9.80665;
inline constexpr double RoundedGravity = 9.81;

// Densities [kg/m³] of the materials the material lists offer, by list index: iron, copper,
// aluminum, polyacetal.
inline constexpr std::array<double, 4> MaterialDensities = {7850.0, 8960.0, 2700.0, 1430.0};

// The density of list material `index`; 0 for an index outside the list.
constexpr double MaterialDensity(int index)
{
    return index >= 0 && index < static_cast<int>(MaterialDensities.size()) ? MaterialDensities[index] : 0.0;
}

// rho x pi of iron (7850 x 3.14159), for the parts that have no material choice (pinion,
// sprocket, screw), as the servo formulas write it.
inline constexpr double IronRhoPi = 24661.4815;
static_assert(IronRhoPi - MaterialDensities[0] * SizingPi < 1e-6 && MaterialDensities[0] * SizingPi - IronRhoPi < 1e-6,
              "IronRhoPi is the iron density times pi");
