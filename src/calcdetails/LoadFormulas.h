// The entry to the load formula sections of the calculation-details page: the painter of the
// job's construction and drive for section I (load inertia) and section II (load torque).
#pragma once

#include <cstdint>

// Draws the job's load inertia painter (nothing for a construction the drive does not serve).
void DrawLoadInertiaPainter(int16_t& fontSize);
// Draws the job's load torque painter (nothing for a construction the drive does not serve).
void DrawLoadTorquePainter(int16_t& fontSize);
