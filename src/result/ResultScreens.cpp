#include "result/ResultScreens.h"

#include "result/DlgSelCondition.h"
#include "result/FrmResult.h"
#include "shell/MachineScreens.h"

void RegisterResultScreens()
{
    RegisterScreen(QStringLiteral("FrmResult"), [] { return static_cast<plat::Form*>(plat::Load<FrmResult>()); });
    RegisterScreen(QStringLiteral("DlgSelCondition"),
                   [] { return static_cast<plat::Form*>(plat::Load<DlgSelCondition>()); });
}
