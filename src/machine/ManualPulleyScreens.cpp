#include "machine/ManualPulleyScreens.h"

#include "machine/FrmManual.h"
#include "machine/FrmPulley.h"
#include "shell/MachineScreens.h"

void RegisterManualPulleyScreens()
{
    RegisterScreen(QStringLiteral("FrmManual"), [] { return static_cast<plat::Form*>(plat::Load<FrmManual>()); });
    RegisterScreen(QStringLiteral("FrmPulley"), [] { return static_cast<plat::Form*>(plat::Load<FrmPulley>()); });
}
