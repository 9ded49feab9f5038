#include "calcdetails/CalcDetailsScreens.h"
#include "frame/StandInScreens.h"
#include "machine/MachineRegistry.h"
#include "pattern/PatternScreens.h"
#include "platform/Application.h"
#include "platform/Form.h"
#include "report/ReportScreens.h"
#include "result/ResultScreens.h"
#include "series/SeriesRegistry.h"
#include "shell/FrmSplash.h"

int main(int argc, char** argv)
{
    plat::Application app(argc, argv);
    app.setApplicationName(QStringLiteral("Dravix"));
    // Stand-ins first, so that every screen name opens something; the real screens replace them.
    RegisterStandInScreens();
    RegisterMachineScreens();
    RegisterSeriesScreens();
    RegisterPatternScreens();
    RegisterResultScreens();
    RegisterCalcDetailsScreens();
    RegisterReportScreens();
    plat::Load<frmSplash>()->Show();
    return app.exec();
}
