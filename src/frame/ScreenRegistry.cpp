#include "frame/ScreenRegistry.h"

#include <QHash>

namespace {

QHash<QString, ScreenLoader>& Loaders()
{
    static QHash<QString, ScreenLoader> loaders;
    return loaders;
}

// Counts that do not depend on the drive carry the same value twice.
const MachineTableRow Table[12] = {
    {"FrmInvMotor1", {8, 8}, {0, 0}, -1},   // carrier car
    {"FrmInvMotor2", {9, 9}, {0, 0}, -1},   // lift
    {"FrmInvMotor3", {4, 4}, {0, 0}, -1},   // fan
    {"FrmInvMotor4", {4, 4}, {0, 0}, -1},   // pump
    {"FrmSrvMotor1", {12, 11}, {1, 1}, -1}, // table
    {"FrmSrvMotor2", {10, 10}, {1, 1}, -1}, // feed roll
    {"FrmSrvMotor3", {10, 9}, {2, 2}, -1},  // main axis drive
    {"FrmSrvMotor4", {11, 12}, {1, 0}, -1}, // ball screw feeder
    {"FrmSrvMotor5", {11, 11}, {0, 0}, 0},  // rack-and-pinion
    {"FrmSrvMotor6", {7, 9}, {0, 1}, -1},   // conveyor
    {"FrmSrvMotor7", {11, 11}, {1, 1}, 0},  // chain
    {"FrmManual", {9, 9}, {0, 0}, 1},       // manual calculation
};

} // namespace

void RegisterScreen(const QString& name, ScreenLoader loader)
{
    Loaders().insert(name, std::move(loader));
}

bool IsScreenRegistered(const QString& name)
{
    return Loaders().contains(name);
}

plat::Form* LoadScreen(const QString& name)
{
    const auto it = Loaders().constFind(name);
    return it == Loaders().constEnd() ? nullptr : (*it)();
}

const MachineTableRow& MachineTableFor(int machineType)
{
    return Table[machineType < 0 || machineType > 11 ? 0 : machineType];
}

QString MachineScreenName(int machineType)
{
    if (machineType < 0 || machineType > 11)
        return {};
    return QString::fromLatin1(Table[machineType].screen);
}
