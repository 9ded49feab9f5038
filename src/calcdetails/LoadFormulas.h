// Sections I and II of the calculation-details page: the load inertia and the load torque
// formulas of the job's machine construction, for its drive. Each entry calls the painter of
// the job's MachineType and DriveKind; a construction the drive does not serve draws nothing.
// The painters draw on CalcPage().DrawTarget at its current position, at the body font size.
#pragma once

#include <cstdint>

void DrawLoadInertiaPainter(int16_t& fontSize);
void DrawLoadTorquePainter(int16_t& fontSize);
