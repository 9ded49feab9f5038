// What the speed profile means at the machine on the servo system: the motor speeds, the
// moved distances and the movement angles of the forward (CCW) and the reverse (CW) part,
// from the profile's cells, the machine data and the total gear ratio; and the maximum speed
// of the chosen servo motor, the upper limit of the speed cells in r/min.
//
// The readouts check nothing and never fail: an empty cell reads as 0, and a conversion that
// would divide by a zero lead, diameter or gear ratio (or give no finite number) reads as 0.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

struct JobInputRec;
struct ServoMotorRec;

// The value of a cell's text for the readouts and the profile checks: 0 for an empty text
// (a cell the catalogue does not use) and for anything that is not a number.
float CellNumber(const QString& text);

// R: GearData(0) in the ratio mode, else GearData(1) / GearData(2); 0 when that is no
// finite number (a zero denominator).
float TotalGearRatio(const JobInputRec& in);
// D [mm]: the driving diameter, or the screw lead of the ball screw feeder, by construction;
// 0 for the manual calculation and the constructions without one.
float DrivingDiameter(const JobInputRec& in);

// Motor speed [r/min] of a line speed V [mm/s], and the line speed of a motor speed N; the
// ball screw feeder (machineType 7) turns once per lead D, the others once per D x pi.
float SpeedToRpm(int16_t machineType, float d, float v, float r);
float RpmToSpeed(int16_t machineType, float d, float n, float r);

struct ServoReadouts {
    // [0] forward (CCW), [1] reverse (CW).
    std::array<float, 2> Speed{};    // revolving speed [r/min]
    std::array<float, 2> Distance{}; // moved distance [mm]
    std::array<float, 2> Angle{};    // movement angle [degrees]
};

// The six readouts for the cells' texts in speed unit `unit` (0 mm/s, 1 r/min).
ServoReadouts ComputeServoReadouts(const JobInputRec& in, const std::array<QString, 16>& cells, int16_t unit);

// The maximum speed of the motors of series `motorSeries` (exact, letter case included)
// that list amplifier `ampKey`: for capacity -1 ("Automatic") the largest of them, for any
// other capacity that of the first record with exactly that capacity; 0 when none matches.
float MaxMotorSpeed(const std::vector<ServoMotorRec>& records, const QString& motorSeries, const QString& ampKey,
                    float motorCapacity);
// The same for the job's motor series, amplifier and capacity over SrvMtSr.ldd; 0 when the
// file can't be read.
float GetMaxMotorSpeed(const JobInputRec& in);
