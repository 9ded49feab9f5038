/*
 * Registers one screen name with a loader that returns its form as plat::Form.
 */
#include "report/DetailsScreens.h"

#include "frame/ScreenNames.h"
#include "frame/ScreenRegistry.h"
#include "report/FrmDtResult.h"

void RegisterDetailsScreens()
{
    RegisterScreen(QString(ScreenName::FrmDtResult), [] { return static_cast<plat::Form*>(plat::Load<FrmDtResult>()); });
}
