/*
 * Registers the machine specification screens, then the manual and pulley screens.
 */
#include "machine/MachineRegistry.h"

#include "machine/MachineSpecScreens.h"
#include "machine/ManualPulleyScreens.h"

void RegisterMachineScreens()
{
    RegisterMachineSpecScreens();
    RegisterManualPulleyScreens();
}
