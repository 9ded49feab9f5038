/*
 * Picks the painter for the job's construction and drive from four constant tables, an inertia and
 * a torque table for each drive, and calls it. Both entry points go through Run, which reads the
 * job afresh on each call, checks MachineType before using it as an index, chooses the table by
 * drive and passes over an empty slot. The font size reference is handed on to the painter, and a
 * call that finds no painter leaves the drawing position as it was.
 */
#include "calcdetails/LoadFormulas.h"

#include "calcdetails/LoadPainters.h"
#include "job/Constructions.h"
#include "job/JobState.h"

namespace {

using Painter = void (*)(int16_t&);

// The painters by MachineType 0 to 11; nullptr where the drive does not serve the construction.
constexpr Painter ServoInertia[ConstructionCount] = {nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      DrawServoTableInertia,
                                      DrawServoFeedRollInertia,
                                      DrawServoMainAxisInertia,
                                      DrawServoBallScrewInertia,
                                      DrawServoRackInertia,
                                      DrawServoConveyorInertia,
                                      DrawServoChainInertia,
                                      DrawServoManualInertia};
// The position in the list is the MachineType, so a painter in the wrong slot would print another
// machine's formula without any error. Slots 2, 3, 8 and 10 are empty here; the servo table fills
// 8 and 10 but leaves 0 to 3 empty.
constexpr Painter InverterInertia[ConstructionCount] = {DrawInverterCarrierInertia,
                                         DrawInverterLiftInertia,
                                         nullptr,
                                         nullptr,
                                         DrawInverterTableInertia,
                                         DrawInverterFeedRollInertia,
                                         DrawInverterMainAxisInertia,
                                         DrawInverterBallScrewInertia,
                                         nullptr,
                                         DrawInverterConveyorInertia,
                                         nullptr,
                                         DrawInverterManualInertia};
constexpr Painter ServoTorque[ConstructionCount] = {nullptr,
                                     nullptr,
                                     nullptr,
                                     nullptr,
                                     DrawServoTableTorque,
                                     DrawServoFeedRollTorque,
                                     DrawServoMainAxisTorque,
                                     DrawServoBallScrewTorque,
                                     DrawServoRackTorque,
                                     DrawServoConveyorTorque,
                                     DrawServoChainTorque,
                                     DrawServoManualTorque};
constexpr Painter InverterTorque[ConstructionCount] = {DrawInverterCarrierTorque,
                                        DrawInverterLiftTorque,
                                        nullptr,
                                        nullptr,
                                        DrawInverterTableTorque,
                                        DrawInverterFeedRollTorque,
                                        DrawInverterMainAxisTorque,
                                        DrawInverterBallScrewTorque,
                                        nullptr,
                                        DrawInverterConveyorTorque,
                                        nullptr,
                                        DrawInverterManualTorque};

// The page of the inverter for DriveKind 1, the servo page for any other value; a MachineType
// outside 0 to 11 (a damaged job file) draws nothing.
void Run(const Painter (&servo)[ConstructionCount], const Painter (&inverter)[ConstructionCount], int16_t& fontSize)
{
    const JobInputRec& in = Job().Input;
    // This has to come before the lookup: the tables end at index 11, and a larger or negative
    // MachineType would read outside them.
    if (!IsConstruction(in.MachineType))
        return;
    // MachineType 8 gives DrawServoRackInertia on a servo job but nullptr on an inverter job,
    // hence the test before the call.
    const Painter p = in.DriveKind == DriveInverter ? inverter[in.MachineType] : servo[in.MachineType];
    if (p)
        p(fontSize);
}

} // namespace

// Run takes the servo table first. Both tables have the same type, so swapped arguments would
// still compile and print the other drive's formulas.
void DrawLoadInertiaPainter(int16_t& fontSize) { Run(ServoInertia, InverterInertia, fontSize); }

// The torque tables have their empty slots where the inertia tables have theirs, so a construction
// shows both sections or neither.
void DrawLoadTorquePainter(int16_t& fontSize) { Run(ServoTorque, InverterTorque, fontSize); }
