#pragma once

// Registers the manual calculation screen ("FrmManual") and the pulley
// screen ("FrmPulley") in the screen registry, so that the machine table
// and the machine screens can open them by name through LoadScreen().
void RegisterManualPulleyScreens();
