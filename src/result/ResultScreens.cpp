/*
 * Gives the registry a loader for each screen name; the casts make both lambdas return the common
 * base pointer.
 */
#include "result/ResultScreens.h"

#include "result/DlgSelCondition.h"
#include "result/FrmResult.h"
#include "frame/ScreenNames.h"
#include "frame/ScreenRegistry.h"

void RegisterResultScreens()
{
    RegisterScreen(ScreenName::FrmResult, [] { return static_cast<plat::Form*>(plat::Load<FrmResult>()); });
    RegisterScreen(ScreenName::DlgSelCondition,
                   [] { return static_cast<plat::Form*>(plat::Load<DlgSelCondition>()); });
}
