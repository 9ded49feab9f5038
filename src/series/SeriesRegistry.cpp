#include "series/SeriesRegistry.h"

#include "series/FrmInvSer.h"
#include "series/MotorSeriesRegistry.h"
#include "shell/MachineScreens.h"

void RegisterSeriesScreens()
{
    RegisterScreen(QStringLiteral("FrmInvSer"), [] { return static_cast<plat::Form*>(plat::Load<FrmInvSer>()); });
    RegisterMotorSeriesScreen();
}
