#pragma once

// Load calculation of the servo system: load inertia JL and load torque TL
// referred to the motor shaft, for every construction the servo system drives.
//
// Every procedure takes the job state and the working values of the
// calculation run explicitly. They read the machine data, the material choice,
// the operation pattern and the pulley inertias, and write only the calculation
// variables and the JobResultRec fields of their construction.
//
// The caller starts the run with BeginCalculationRun (zeroed working values,
// CalcPtrn filled); nothing of the motor catalogue is needed here.
//
// Result: true when the load was computed; false when an input the formulas
// divide by is zero, and the caller must not run the selection:
//  - a mechanical efficiency of 0 (every torque formula but the table's divides
//    by it): TL is "not computed", ResultValue(1) = -1 and CalcTL 0; with the
//    vertical and inclined formulas TL1 to TL3 are 0 in the working values and
//    in LiftTorque, LowerTorque and HoldTorque. The inertia is still computed.
//  - a conversion length (diameter, lead) or gear ratio of 0 when the profile
//    speeds are line speeds: the speeds cannot be converted; CalcSpeedN,
//    SpeedN1..SpeedN4 and CalcNmax are 0, the torques and inertia stand.

struct JobState;
struct CalcVars;

bool CalcServoLoad(JobState& job, CalcVars& cv);

// The procedures CalcServoLoad dispatches to by MachineType (4 to 11).
bool CalcTableLoad(JobState& job, CalcVars& cv);
bool CalcFeedRollLoad(JobState& job, CalcVars& cv);
bool CalcMainAxisLoad(JobState& job, CalcVars& cv);
bool CalcBallScrewLoad(JobState& job, CalcVars& cv);
bool CalcRackLoad(JobState& job, CalcVars& cv);
bool CalcConveyorLoad(JobState& job, CalcVars& cv);
bool CalcChainLoad(JobState& job, CalcVars& cv);
bool CalcManualLoad(JobState& job, CalcVars& cv);
