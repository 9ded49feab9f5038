/*
 * Registers a loader for each of two screens, so that a form is loaded only when its loader is
 * called.
 */
#include "report/CustomerScreens.h"

#include "frame/ScreenNames.h"
#include "frame/ScreenRegistry.h"
#include "report/FrmFData.h"
#include "report/FrmPrint.h"

void RegisterCustomerScreens()
{
    RegisterScreen(QString(ScreenName::FrmFData), [] { return static_cast<plat::Form*>(plat::Load<FrmFData>()); });
    RegisterScreen(QString(ScreenName::FrmPrint), [] { return static_cast<plat::Form*>(plat::Load<FrmPrint>()); });
}
