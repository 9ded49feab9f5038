// The registry of all screens, by name (frame/ScreenNames.h). The main window, the job file
// reader and every screen open another screen through it, so that no screen layer needs
// another's header: each screen registers how it is loaded under its own name. Also the
// per-construction values of the main window's OK, as rows of the table of constructions
// (job/Constructions.h), which new code reads directly.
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

// The per-construction values of the main window's OK, from the table of constructions.
struct MachineTableRow {
    const char* screen;          // the machine screen's name
    int itemCount[2];            // ItemCount for the inverter / the servo system
    int materialCount[2];        // MaterialCount for the inverter / the servo system
    int curOption;               // preset of CurOption
};
// The row of MachineType 0-11.
const MachineTableRow& MachineTableFor(int machineType);

// The machine screen's name for the construction (0-11), e.g. "FrmInvMotor1"; empty outside.
QString MachineScreenName(int machineType);
