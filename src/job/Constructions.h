// The twelve machine constructions and the two drive kinds: one table of what differs from
// construction to construction before its machine screen opens (its name, the machine
// screen's name, the drives it allows, the item and material counts per drive and the
// preset of CurOption). The job state, the screen registry, the machine screens, the main
// window and the catalogue tool all read it.
#pragma once

#include <QLatin1String>

#include <array>
#include <cstdint>

// DriveKind values.
enum DriveKinds : int16_t {
    DriveInverter = 1,
    DriveServo = 2
};

// The column of a per-drive value: 0 for the inverter, 1 for the servo system (any other
// value reads the inverter's column).
constexpr int DriveColumn(int driveKind)
{
    return driveKind == DriveServo ? 1 : 0;
}

constexpr bool IsDriveKind(int driveKind)
{
    return driveKind == DriveInverter || driveKind == DriveServo;
}

struct ConstructionRow {
    QLatin1String Name;                  // as the main window's tips and the screen titles show it
    QLatin1String Screen;                // the machine screen's name
    std::array<bool, 2> Drives;          // allowed: inverter, servo system
    // ItemCount and MaterialCount by DriveColumn. A drive the construction does not allow
    // repeats the other drive's counts.
    std::array<int16_t, 2> ItemCount;
    std::array<int16_t, 2> MaterialCount;
    int16_t CurOption;                   // preset of CurOption (-1: none)
};

inline constexpr int ConstructionCount = 12;

// By MachineType.
inline constexpr std::array<ConstructionRow, ConstructionCount> ConstructionTable = {{
    {QLatin1String("Carrier car"), QLatin1String("FrmInvMotor1"), {true, false}, {8, 8}, {0, 0}, -1},
    {QLatin1String("Lift"), QLatin1String("FrmInvMotor2"), {true, false}, {9, 9}, {0, 0}, -1},
    {QLatin1String("Fan"), QLatin1String("FrmInvMotor3"), {true, false}, {4, 4}, {0, 0}, -1},
    {QLatin1String("Pump"), QLatin1String("FrmInvMotor4"), {true, false}, {4, 4}, {0, 0}, -1},
    {QLatin1String("Table"), QLatin1String("FrmSrvMotor1"), {true, true}, {12, 11}, {1, 1}, -1},
    {QLatin1String("Feed roll"), QLatin1String("FrmSrvMotor2"), {true, true}, {10, 10}, {1, 1}, -1},
    {QLatin1String("Main axis drive"), QLatin1String("FrmSrvMotor3"), {true, true}, {10, 9}, {2, 2}, -1},
    {QLatin1String("Ball screw feeder"), QLatin1String("FrmSrvMotor4"), {true, true}, {11, 12}, {1, 0}, -1},
    {QLatin1String("Rack-and-pinion"), QLatin1String("FrmSrvMotor5"), {false, true}, {11, 11}, {0, 0}, 0},
    {QLatin1String("Convair"), QLatin1String("FrmSrvMotor6"), {true, true}, {7, 9}, {0, 1}, -1},
    {QLatin1String("Chain"), QLatin1String("FrmSrvMotor7"), {false, true}, {11, 11}, {1, 1}, 0},
    {QLatin1String("Manual calculation"), QLatin1String("FrmManual"), {true, true}, {9, 9}, {0, 0}, 1},
}};

constexpr bool IsConstruction(int machineType)
{
    return machineType >= 0 && machineType < ConstructionCount;
}

// The row of a construction; a MachineType outside 0-11 reads row 0.
constexpr const ConstructionRow& ConstructionOf(int machineType)
{
    return ConstructionTable[IsConstruction(machineType) ? machineType : 0];
}

// True when the construction can be driven by that drive kind; false for anything outside
// the table or the two kinds.
constexpr bool AllowsDrive(int machineType, int driveKind)
{
    return IsConstruction(machineType) && IsDriveKind(driveKind) &&
           ConstructionTable[machineType].Drives[DriveColumn(driveKind)];
}

// The only drive the construction allows; 0 when it allows both (or is outside the table).
constexpr int OnlyDrive(int machineType)
{
    if (!IsConstruction(machineType))
        return 0;
    const auto& d = ConstructionTable[machineType].Drives;
    return d[0] == d[1] ? 0 : d[0] ? DriveInverter : DriveServo;
}
