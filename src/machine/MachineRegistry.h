// Registers the machine-specification, manual calculation and pulley screens under their
// names, replacing the stand-ins of the shell.
#pragma once

void RegisterMachineScreens();
