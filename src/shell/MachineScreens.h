// The machine-specification screens, by name. The main window's OK and the job file reader
// open the screen of a construction through this registry, so the shell needs no screen's
// header: each screen registers how it is loaded under its own name.
#pragma once

#include <QString>
#include <functional>

namespace plat {
class Form;
}

// Loads the screen (hidden) when it is not loaded and returns it; an already loaded screen
// is returned as it is.
using ScreenLoader = std::function<plat::Form*()>;

// Registers (or replaces) the loader of the screen with this name.
void RegisterScreen(const QString& name, ScreenLoader loader);
bool IsScreenRegistered(const QString& name);
// The screen of that name, loaded through its loader; nullptr when none is registered.
plat::Form* LoadScreen(const QString& name);

// The per-construction values of the main window's OK.
struct MachineTableRow {
    const char* screen;          // the machine screen's name
    int itemCount[2];            // ItemCount for the inverter / the servo system
    int materialCount[2];        // MaterialCount for the inverter / the servo system
    int curOption;               // preset of CurOption
};
// The row of MachineType 0-11.
const MachineTableRow& MachineTableFor(int machineType);

// The machine screen's name for the construction (0-11), e.g. "FrmInvMotor1".
QString MachineScreenName(int machineType);

// Stands in for the machine screens until the real ones register themselves.
void RegisterPlaceholderMachineScreens();

// Stands in for the later wizard screens that are not built yet (the operation pattern, speed
// profile and result screens), so that the wizard can be walked from the main window to the
// result; the real screens replace them when they register themselves.
void RegisterStandInScreens();
