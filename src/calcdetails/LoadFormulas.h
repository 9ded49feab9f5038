// The load inertia and load torque sections of the calculation-details page: one entry each,
// which draws the painter of the job's construction and drive.
#pragma once

#include <cstdint>

void DrawLoadInertiaPainter(int16_t& fontSize);
void DrawLoadTorquePainter(int16_t& fontSize);
