// The names of the program's screens. A screen is registered, loaded, found among the loaded
// forms and unloaded by its name, so every place that names a screen uses these constants.
#pragma once

#include <QLatin1String>

namespace ScreenName {

inline constexpr QLatin1String SplashScreen("frmSplash");
inline constexpr QLatin1String MainFrm("MainFrm");
inline constexpr QLatin1String FrmVer("FrmVer");
inline constexpr QLatin1String FrmCancel("FrmCancel");

// Machine specification (MachineType 0-11 and the pulley screen).
inline constexpr QLatin1String FrmInvMotor1("FrmInvMotor1");
inline constexpr QLatin1String FrmInvMotor2("FrmInvMotor2");
inline constexpr QLatin1String FrmInvMotor3("FrmInvMotor3");
inline constexpr QLatin1String FrmInvMotor4("FrmInvMotor4");
inline constexpr QLatin1String FrmSrvMotor1("FrmSrvMotor1");
inline constexpr QLatin1String FrmSrvMotor2("FrmSrvMotor2");
inline constexpr QLatin1String FrmSrvMotor3("FrmSrvMotor3");
inline constexpr QLatin1String FrmSrvMotor4("FrmSrvMotor4");
inline constexpr QLatin1String FrmSrvMotor5("FrmSrvMotor5");
inline constexpr QLatin1String FrmSrvMotor6("FrmSrvMotor6");
inline constexpr QLatin1String FrmSrvMotor7("FrmSrvMotor7");
inline constexpr QLatin1String FrmManual("FrmManual");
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
