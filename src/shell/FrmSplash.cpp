#include "shell/FrmSplash.h"

#include <QLabel>
#include <QMenuBar>
#include <QPixmap>

#include "platform/Pointer.h"
#include "platform/Twips.h"
#include "shell/MainFrm.h"
#include "shell/ShellPictures.h"
#include "frame/ScreenNames.h"

frmSplash::frmSplash()
{
    setObjectName(QString(ScreenName::SplashScreen));
    // No border, no caption bar, not in the task bar.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    menuBar()->hide();
    PicOpening = new QLabel(Client());
    PicOpening->setObjectName(QStringLiteral("PicOpening"));
    plat::Place(PicOpening, 0, 0, 8025, 6000);
    PicOpening->setPixmap(QPixmap::fromImage(StartupPicture(PicOpening->size())));

    Timer1.SetInterval(3000);
    Timer1.SetHandler([this] { Timer1_Timer(); });
    Timer2.SetInterval(100);
    Timer2.SetHandler([this] { Timer2_Timer(); });
}

void frmSplash::OnLoad()
{
    // The form takes the size of its picture.
    plat::Place(Client(), 0, 0, 8025, 6000);
    setFixedSize(PicOpening->size());
    // A press made before the picture appeared does not count.
    plat::IsLeftButtonDown();
    plat::ClearLeftButtonPress();
    Timer1.SetEnabled(true);
    Timer2.SetEnabled(true);
    plat::Load<MainFrm>();
}

void frmSplash::Timer2_Timer()
{
    if (!plat::IsLeftButtonDown())
        return;
    Timer1.SetEnabled(false);
    Timer2.SetEnabled(false);
    plat::FormOf<MainFrm>()->Show();
    plat::Unload(this);
}

void frmSplash::Timer1_Timer()
{
    plat::FormOf<MainFrm>()->Show();
    Timer1.SetEnabled(false);
    Timer2.SetEnabled(false);
    plat::Unload(this);
}
