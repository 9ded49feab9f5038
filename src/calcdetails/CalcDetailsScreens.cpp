#include "calcdetails/CalcDetailsScreens.h"

#include "calcdetails/FrmDtCalc.h"
#include "shell/MachineScreens.h"

void RegisterCalcDetailsScreens()
{
    RegisterScreen(QStringLiteral("FrmDtCalc"), [] { return static_cast<plat::Form*>(plat::Load<FrmDtCalc>()); });
}
