#include "frame/FrmCancel.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include "job/JobState.h"
#include "platform/Application.h"
#include "platform/Twips.h"
#include "frame/ScreenFrame.h"
#include "frame/ScreenNames.h"



FrmCancel::FrmCancel()
{
    setObjectName(QString(ScreenName::FrmCancel));
    setWindowTitle(QStringLiteral("Dravix"));
    // A fixed dialog without a control box, not in the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    menuBar()->hide();
    QWidget* c = Client();
    Label1 = new QLabel(QStringLiteral("Print ..."), c);
    Label1->setAlignment(Qt::AlignCenter);
    plat::Place(Label1, 240, 240, 3000, 300);
    CmdCancel = new QPushButton(QStringLiteral("Cancel"), c);
    CmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    CmdCancel->setAutoDefault(true);
    plat::Place(CmdCancel, 1140, 720, 1215, 405);
    connect(CmdCancel, &QPushButton::clicked, this, [this] { CmdCancel_Click(); });
    CmdCancel->installEventFilter(this);
    plat::Place(c, 0, 0, 3480, 1365);
    setFixedSize(c->size());
}

void FrmCancel::OnLoad()
{
}

void FrmCancel::CmdCancel_Click()
{
    Job().PrintCancel = true;
    plat::Unload(this);
}

void FrmCancel::CmdCancel_LostFocus()
{
    if (Job().PrintBusy)
        QTimer::singleShot(0, CmdCancel, [button = CmdCancel] { button->setFocus(); });
}

bool FrmCancel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == CmdCancel && event->type() == QEvent::FocusOut)
        CmdCancel_LostFocus();
    return plat::Form::eventFilter(watched, event);
}

void FrmCancel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        CmdCancel_Click();
        return;
    }
    plat::Form::keyPressEvent(event);
}
