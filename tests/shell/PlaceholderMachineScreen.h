// A plain stand-in for every machine-specification screen (title, Back, Exit), registered under
// the machine screens' names, for the tests of the main window and the job flow.
#pragma once

void RegisterPlaceholderMachineScreens();
