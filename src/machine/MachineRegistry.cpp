#include "machine/MachineRegistry.h"

void RegisterMachineScreens()
{
}
