/*
 * Registers a factory that loads the motor series form as a plat::Form pointer.
 */
#include "series/MotorSeriesRegistry.h"

#include "frame/ScreenNames.h"
#include "frame/ScreenRegistry.h"
#include "series/FrmMotorSer.h"

void RegisterMotorSeriesScreen()
{
    RegisterScreen(ScreenName::FrmMotorSer, [] { return static_cast<plat::Form*>(plat::Load<FrmMotorSer>()); });
}
