/*
 * Gives the registry one loader for each screen name; a form is loaded when its loader is called,
 * not at registration.
 */
#include "machine/ManualPulleyScreens.h"

#include "machine/FrmManual.h"
#include "machine/FrmPulley.h"
#include "frame/ScreenRegistry.h"
#include "frame/ScreenNames.h"

void RegisterManualPulleyScreens()
{
    RegisterScreen(QString(ScreenName::FrmManual), [] { return static_cast<plat::Form*>(plat::Load<FrmManual>()); });
    RegisterScreen(QString(ScreenName::FrmPulley), [] { return static_cast<plat::Form*>(plat::Load<FrmPulley>()); });
}
