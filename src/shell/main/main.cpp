#include "platform/Application.h"
#include "platform/Form.h"
#include "shell/FrmSplash.h"
#include "shell/MachineScreens.h"

int main(int argc, char** argv)
{
    plat::Application app(argc, argv);
    app.setApplicationName(QStringLiteral("Dravix"));
    RegisterPlaceholderMachineScreens();
    plat::Load<frmSplash>()->Show();
    return app.exec();
}
