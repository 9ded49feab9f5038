#include "series/MotorSeriesRegistry.h"

#include "series/FrmMotorSer.h"
#include "shell/MachineScreens.h"

void RegisterMotorSeriesScreen()
{
    RegisterScreen(QStringLiteral("FrmMotorSer"), [] { return static_cast<plat::Form*>(plat::Load<FrmMotorSer>()); });
}

QStringList MotorCapacityEntries()
{
    if (auto* screen = dynamic_cast<FrmMotorSer*>(LoadScreen(QStringLiteral("FrmMotorSer"))))
        return screen->Logic.CmbCap.Items;
    return {};
}
