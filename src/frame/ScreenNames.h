// The names of the program's screens. A screen is registered, loaded, found among the loaded
// forms and unloaded by its name, so every place that names a screen uses these constants.
#pragma once

#include <QLatin1String>

#include "job/Constructions.h"

namespace ScreenName {

inline constexpr QLatin1String SplashScreen("frmSplash");
inline constexpr QLatin1String MainFrm("MainFrm");
inline constexpr QLatin1String FrmVer("FrmVer");
inline constexpr QLatin1String FrmCancel("FrmCancel");

// Machine specification: the screens of MachineType 0-11 as the table of constructions names
// them, and the pulley screen.
inline constexpr QLatin1String FrmInvMotor1 = ConstructionTable[0].Screen;
inline constexpr QLatin1String FrmInvMotor2 = ConstructionTable[1].Screen;
inline constexpr QLatin1String FrmInvMotor3 = ConstructionTable[2].Screen;
inline constexpr QLatin1String FrmInvMotor4 = ConstructionTable[3].Screen;
inline constexpr QLatin1String FrmSrvMotor1 = ConstructionTable[4].Screen;
inline constexpr QLatin1String FrmSrvMotor2 = ConstructionTable[5].Screen;
inline constexpr QLatin1String FrmSrvMotor3 = ConstructionTable[6].Screen;
inline constexpr QLatin1String FrmSrvMotor4 = ConstructionTable[7].Screen;
inline constexpr QLatin1String FrmSrvMotor5 = ConstructionTable[8].Screen;
inline constexpr QLatin1String FrmSrvMotor6 = ConstructionTable[9].Screen;
inline constexpr QLatin1String FrmSrvMotor7 = ConstructionTable[10].Screen;
inline constexpr QLatin1String FrmManual = ConstructionTable[11].Screen;
inline constexpr QLatin1String FrmPulley("FrmPulley");

// Drive series and motor series.
inline constexpr QLatin1String FrmInvSer("FrmInvSer");
inline constexpr QLatin1String FrmMotorSer("FrmMotorSer");

// Operation pattern and speed profile.
inline constexpr QLatin1String FrmMovePtrn("FrmMovePtrn");
inline constexpr QLatin1String FrmDrvPtrn("FrmDrvPtrn");

// Selection condition and result.
inline constexpr QLatin1String DlgSelCondition("DlgSelCondition");
inline constexpr QLatin1String FrmResult("FrmResult");

// The pages behind the result.
inline constexpr QLatin1String FrmDtCalc("FrmDtCalc");
inline constexpr QLatin1String FrmDtResult("FrmDtResult");
inline constexpr QLatin1String FrmFData("FrmFData");
inline constexpr QLatin1String FrmPrint("FrmPrint");

} // namespace ScreenName
