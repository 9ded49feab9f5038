#include "frame/FrmCancel.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWindow>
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
    // A click on another of the program's windows (the page being printed) activates that
    // window; while the print runs the dialog takes the activation back.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* now) { KeepActivation(now); });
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

void FrmCancel::KeepActivation(QWindow* now)
{
    // Only from another window of the program: a switch to another program is left alone, and
    // a modal box shown meanwhile keeps its place.
    if (!Job().PrintBusy || !isVisible() || !now || now == windowHandle() || QApplication::activeModalWidget())
        return;
    if (now->type() == Qt::Popup || now->type() == Qt::ToolTip)
        return;
    QTimer::singleShot(0, this, [this] {
        if (!Job().PrintBusy || !isVisible() || isActiveWindow() || QApplication::activeModalWidget())
            return;
        raise();
        activateWindow();
        CmdCancel->setFocus(Qt::ActiveWindowFocusReason);
    });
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
