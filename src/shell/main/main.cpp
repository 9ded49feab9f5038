#include "machine/MachineRegistry.h"
#include "platform/Application.h"
#include "platform/Form.h"
#include "result/ResultScreens.h"
#include "series/SeriesRegistry.h"
#include "shell/FrmSplash.h"
#include "shell/MachineScreens.h"

int main(int argc, char** argv)
{
    plat::Application app(argc, argv);
    app.setApplicationName(QStringLiteral("Dravix"));
    // Stand-ins first, so that every screen name opens something; the real screens replace them.
    RegisterPlaceholderMachineScreens();
    RegisterStandInScreens();
    RegisterMachineScreens();
    RegisterSeriesScreens();
    RegisterResultScreens();
    plat::Load<frmSplash>()->Show();
    return app.exec();
}
