// The load inertia (section I) and load torque (section II) painters of the calculation-details
// page, one per construction and drive. Each takes the body font size, draws on the page's
// drawing target from its current position with the job's stored results, and keeps no state.
#pragma once

#include <cstdint>

void DrawServoTableInertia(int16_t& fontSize);
void DrawServoFeedRollInertia(int16_t& fontSize);
void DrawServoMainAxisInertia(int16_t& fontSize);
void DrawServoBallScrewInertia(int16_t& fontSize);
void DrawServoRackInertia(int16_t& fontSize);
void DrawServoConveyorInertia(int16_t& fontSize);
void DrawServoChainInertia(int16_t& fontSize);
void DrawServoManualInertia(int16_t& fontSize);

void DrawInverterCarrierInertia(int16_t& fontSize);
void DrawInverterLiftInertia(int16_t& fontSize);
void DrawInverterTableInertia(int16_t& fontSize);
void DrawInverterFeedRollInertia(int16_t& fontSize);
void DrawInverterMainAxisInertia(int16_t& fontSize);
void DrawInverterBallScrewInertia(int16_t& fontSize);
void DrawInverterConveyorInertia(int16_t& fontSize);
void DrawInverterManualInertia(int16_t& fontSize);

void DrawServoTableTorque(int16_t& fontSize);
void DrawServoFeedRollTorque(int16_t& fontSize);
void DrawServoMainAxisTorque(int16_t& fontSize);
void DrawServoBallScrewTorque(int16_t& fontSize);
void DrawServoRackTorque(int16_t& fontSize);
void DrawServoConveyorTorque(int16_t& fontSize);
void DrawServoChainTorque(int16_t& fontSize);
void DrawServoManualTorque(int16_t& fontSize);

void DrawInverterCarrierTorque(int16_t& fontSize);
void DrawInverterLiftTorque(int16_t& fontSize);
void DrawInverterTableTorque(int16_t& fontSize);
void DrawInverterFeedRollTorque(int16_t& fontSize);
void DrawInverterMainAxisTorque(int16_t& fontSize);
void DrawInverterBallScrewTorque(int16_t& fontSize);
void DrawInverterConveyorTorque(int16_t& fontSize);
void DrawInverterManualTorque(int16_t& fontSize);
