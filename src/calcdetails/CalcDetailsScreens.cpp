/*
 * Gives the screen registry a function that loads the calculation page only when called.
 */
#include "calcdetails/CalcDetailsScreens.h"

#include "calcdetails/FrmDtCalc.h"
#include "frame/ScreenNames.h"
#include "frame/ScreenRegistry.h"

void RegisterCalcDetailsScreens()
{
    RegisterScreen(ScreenName::FrmDtCalc, [] { return static_cast<plat::Form*>(plat::Load<FrmDtCalc>()); });
}
