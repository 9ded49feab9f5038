/*
 * Gives the wizard screens their common menus, content frame and units tip, and controls how
 * screens are shown, unloaded and ended. Screens are found by object name among the loaded forms,
 * while Job() carries the state they share: the current machine screen, the window state, the unit
 * system and UnloadByCode. That last flag decides whether an unload asks the exit question, so
 * code that closes screens itself raises it first. Menu handlers reach the main window through the
 * registered MainWindowLink and have to cope with its absence.
 */
#include "frame/ScreenFrame.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolTip>

#include <cmath>

#include "job/JobState.h"
#include "platform/MsgBox.h"
#include "platform/Pointer.h"
#include "platform/Twips.h"
#include "platform/Validation.h"
#include "frame/FrmVer.h"
#include "frame/ScreenNames.h"
#include "frame/ScreenRegistry.h"

namespace {

// Not owned here; it stays null until SetMainWindow is called.
MainWindowLink* mainWindow = nullptr;
std::function<void()> programEnd;

// The machine screen is absent because its name varies with the job; CloseJobScreens finds it
// through CurForm or CurFormName.
const QLatin1String JobScreens[] = {ScreenName::FrmResult, ScreenName::FrmInvSer, ScreenName::FrmDrvPtrn,
                                   ScreenName::FrmMotorSer, ScreenName::FrmFData, ScreenName::FrmMovePtrn};
// Windows without a units tip.
const QLatin1String NoTipForms[] = {ScreenName::FrmDtResult, ScreenName::FrmVer,       ScreenName::DlgSelCondition,
                                   ScreenName::FrmPrint,    ScreenName::FrmDtCalc,    ScreenName::FrmPulley,
                                   ScreenName::SplashScreen, ScreenName::FrmCancel,   ScreenName::FrmFData};

bool AskExit()
{
    return plat::MsgBox(QStringLiteral("OK to exit ?"), plat::MsgIcon::Question, plat::MsgButtons::YesNo,
                        QStringLiteral("Dravix")) == plat::MsgResult::Yes;
}

// Halves to even, as the classic integer conversion rounds.
int RoundHalfEven(double v)
{
    // Relies on the default floating-point rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(v));
}

} // namespace

MainWindowLink* MainWindow()
{
    return mainWindow;
}

void SetMainWindow(MainWindowLink* link)
{
    mainWindow = link;
}

QString& CurFormName()
{
    // Created on first use and returned by reference, so callers assign and clear the name through
    // the function.
    static QString name;
    return name;
}

WizardForm::WizardForm(const QString& name)
{
    // LoadedForm compares this object name, so a screen with a different one could not be found,
    // shown again or unloaded by name.
    setObjectName(name);

    Frm1 = new QFrame(Client());
    Frm1->setObjectName(QStringLiteral("Frm1"));
    Frm1->setFrameShape(QFrame::NoFrame);
    // Without tracking, Qt reports moves only while a button is held, and eventFilter would miss
    // plain hovering.
    Frm1->setMouseTracking(true);
    Frm1->installEventFilter(this);

    FrmHelp = new QFrame(Client());
    FrmHelp->setObjectName(QStringLiteral("FrmHelp"));
    FrmHelp->setFrameShape(QFrame::NoFrame);
    // The tip's colours are the tip roles of the tip palette (its window role is the window's
    // grey), on the frame and on its label.
    FrmHelp->setPalette(QToolTip::palette());
    FrmHelp->setBackgroundRole(QPalette::ToolTipBase);
    FrmHelp->setAutoFillBackground(true);
    plat::Place(FrmHelp, 1080, 0, 975, 255);
    LblHelp = new QLabel(FrmHelp);
    LblHelp->setObjectName(QStringLiteral("LblHelp"));
    LblHelp->setPalette(QToolTip::palette());
    LblHelp->setBackgroundRole(QPalette::ToolTipBase);
    LblHelp->setForegroundRole(QPalette::ToolTipText);
    LblHelp->setAutoFillBackground(true);
    plat::Place(LblHelp, 15, 15, 945, 225);
    // UpdateUnitHelp shows the tip when the mouse enters its zone.
    FrmHelp->hide();

    File = menuBar()->addMenu(QStringLiteral("File(&F)"));
    NewFile = File->addAction(QStringLiteral("New(&N)"), this, [this] { NewFile_Click(); });
    OldFile = File->addAction(QStringLiteral("Open file(&O)"), this, [this] { OldFile_Click(); });
    nasi = File->addSeparator();
    End = File->addAction(QStringLiteral("Exit Dravix(&X)"), this, [this] { End_Click(); });
    // Entry 0 is the separator above the recent files. It and the four items stay hidden until
    // ShowRecentItem reveals them.
    mnuRecentFile[0] = File->addSeparator();
    mnuRecentFile[0]->setVisible(false);
    for (int k = 1; k <= 4; ++k) {
        mnuRecentFile[k] = File->addAction(QStringLiteral("RecentFile%1").arg(k), this, [this, k] { mnuRecentFile_Click(k); });
        mnuRecentFile[k]->setVisible(false);
    }

    Init = menuBar()->addMenu(QStringLiteral("Initialization(&I)"));
    // The marks are set just before the menu opens, so they match the unit system even if it
    // changed since the last time.
    connect(Init, &QMenu::aboutToShow, this, [this] { Init_Click(); });
    Si = Init->addAction(QStringLiteral("SI units(&S)"), this, [this] { Si_Click(); });
    Mks = Init->addAction(QStringLiteral("MKS units(&M)"), this, [this] { Mks_Click(); });
    Si->setCheckable(true);
    Mks->setCheckable(true);
    // The unit system is chosen on the main window only.
    Si->setEnabled(false);
    Mks->setEnabled(false);

    Ver = menuBar()->addAction(QStringLiteral("About(&V)"));
    connect(Ver, &QAction::triggered, this, [this] { Ver_Click(); });
}

WizardForm::~WizardForm()
{
    // CurForm never points at a screen that is gone; the screen's name stays in CurFormName.
    if (Job().CurForm == this)
        Job().CurForm = nullptr;
}

void WizardForm::SetContentSize(int width, int height)
{
    Frm1->resize(plat::ToPixelsX(width), plat::ToPixelsY(height));
}

void WizardForm::UseExitButton(QPushButton* button)
{
    connect(button, &QPushButton::clicked, this, [this] { CmdEnd_Click(); });
}

void WizardForm::ShowRecentItem(int index, const QString& caption)
{
    // Index 0 is the separator, which is made visible but takes no caption; anything outside 0 to
    // 4 is ignored.
    if (index < 0 || index > 4)
        return;
    if (index > 0)
        mnuRecentFile[index]->setText(caption);
    mnuRecentFile[index]->setVisible(true);
}

void WizardForm::NewFile_Click()
{
    Job().JobTitle = QStringLiteral("FILE1");
    if (MainWindowLink* main = MainWindow()) {
        main->SetMainCaption(QStringLiteral("Korvane Dravix - ") + Job().JobTitle);
        main->MainForm()->Show();
    }
    ResetMainFrm();
    // Comes last because it may unload the very screen whose menu was clicked.
    CloseJobScreens();
}

void WizardForm::OldFile_Click()
{
    MainWindowLink* main = MainWindow();
    if (!main)
        return;
    // A refused file leaves the open job and its screens as they were: the message is all.
    if (OpenJobFile(*main) == JobFileNoScreen) {
        CloseJobScreens();
        ResetMainFrm();
        main->MainForm()->Show();
    }
}

void WizardForm::mnuRecentFile_Click(int k)
{
    JobState& job = Job();
    // Menu items count from 1 and the stored paths from 0, so item 1 opens RecentPath[0].
    job.RecentOpenPath = job.RecentPath[k - 1];
    // Raised only around the call, so that a later Open from the menu is not taken for a recent
    // file.
    job.RecentOpen = true;
    OldFile_Click();
    Job().RecentOpen = false;
}

void WizardForm::End_Click()
{
    // Leaves without a question, unlike the Exit button, which goes through CmdEnd_Click.
    ExitProgram();
}

void WizardForm::CmdEnd_Click()
{
    if (AskExit())
        ExitProgram();
}

void WizardForm::Ver_Click()
{
    plat::Load<FrmVer>()->ShowModal();
}

void WizardForm::Init_Click()
{
    MarkUnitMenu(this);
}

void WizardForm::OnResize()
{
    CenterContent(this);
}

bool WizardForm::eventFilter(QObject* watched, QEvent* event)
{
    // Only moves over the frame itself count, not those a control passes on to its parent.
    if (watched == Frm1 && event->type() == QEvent::MouseMove &&
        !Frm1->childAt(static_cast<QMouseEvent*>(event)->position().toPoint()))
        Frm1_MouseMove();
    // The event is passed on in either case, so watching the frame does not swallow its mouse
    // moves.
    return plat::Form::eventFilter(watched, event);
}

void WizardForm::OnUnload(bool& cancel)
{
    ConfirmExit(cancel);
}

plat::Form* LoadedForm(const QString& name)
{
    for (plat::Form* f : plat::Forms())
        if (f->objectName() == name)
            return f;
    return nullptr;
}

void UnloadForm(const QString& name)
{
    if (plat::Form* f = LoadedForm(name))
        plat::Unload(f);
}

namespace {
// UnloadByCode while the program unloads forms itself, then back to what it was.
class UnloadingByCode {
public:
    // The earlier value is kept so that scopes can nest: an inner one that found true leaves true
    // behind, and the outer unload still asks nothing. The destructor restores it on an early
    // return or exception too.
    UnloadingByCode() : was_(Job().UnloadByCode) { Job().UnloadByCode = true; }
    ~UnloadingByCode() { Job().UnloadByCode = was_; }
    UnloadingByCode(const UnloadingByCode&) = delete;
    UnloadingByCode& operator=(const UnloadingByCode&) = delete;

private:
    bool was_;
};
} // namespace

void UnloadWithoutQuestion(plat::Form* form)
{
    UnloadingByCode scope;
    plat::Unload(form);
}

void UnloadWithoutQuestion(std::initializer_list<QLatin1String> names)
{
    // One scope covers the whole list, so the flag does not drop between two forms. Names that are
    // not loaded are passed over.
    UnloadingByCode scope;
    for (QLatin1String name : names)
        UnloadForm(name);
}

plat::Form* ShowScreen(const QString& name)
{
    plat::Form* form = LoadScreen(name);
    if (form) {
        // Set before Show, so the form appears in the carried state at once.
        ApplyWindowState(form);
        form->Show();
    }
    return form;
}

void ConfirmExit(bool& cancel)
{
    // Unloads started by ExitProgram, CloseJobScreens or UnloadWithoutQuestion pass here without a
    // question. On Yes, ExitProgram raises the flag itself, so the other forms that come through
    // here do not ask again.
    if (Job().UnloadByCode)
        return;
    if (AskExit())
        ExitProgram();
    else
        cancel = true;
}

void CloseJobScreens()
{
    JobState& job = Job();
    job.UnloadByCode = true;
    if (!CurFormName().isEmpty() || job.CurForm) {
        // A null CurForm makes the cast give null as well, and the screen is then looked up by its
        // remembered name. Pointer and name are cleared together afterwards, so neither refers to
        // the closed job.
        if (auto* form = qobject_cast<plat::Form*>(job.CurForm))
            plat::Unload(form);
        else
            UnloadForm(CurFormName());
        job.CurForm = nullptr;
        CurFormName().clear();
    }
    for (QLatin1String name : JobScreens)
        UnloadForm(name);
    job.EnteredMask = 0;
    job.UnloadByCode = false;
}

void SetProgramEndAction(std::function<void()> action)
{
    programEnd = std::move(action);
}

void ExitProgram()
{
    JobState& job = Job();
    // A copy of the list, because forms are unloaded while the loop runs over it.
    const std::vector<plat::Form*> forms = plat::Forms();
    job.UnloadByCode = true;
    for (auto it = forms.rbegin(); it != forms.rend(); ++it)
        plat::Unload(*it);
    job.UnloadByCode = false;
    // With no action set, the Qt event loop is told to quit.
    if (programEnd)
        programEnd();
    else
        QCoreApplication::quit();
}

void ResetMainFrm()
{
    if (MainWindowLink* main = MainWindow())
        main->ResetChoices();
    ClearJobSteps();
}

void ApplyWindowState(plat::Form* form)
{
    if (form)
        form->SetWindowState(Job().WindowMaximized ? plat::FormState::Maximized : plat::FormState::Normal);
}

void CenterContent(WizardForm* form)
{
    if (!form)
        return;
    // The frame is a child of the content area, which lies below the menu bar and has no title
    // bar or border of the outer window above it: the frame is centred in that area, measured
    // as the area itself and not as the outer window (whose height counts the window manager's
    // title bar where there is one, and the menu bar).
    const double frameW = plat::ToTwipsX(form->Frm1->width());
    const double frameH = plat::ToTwipsY(form->Frm1->height());
    const double areaW = plat::ToTwipsX(form->Client()->width());
    const double areaH = plat::ToTwipsY(form->Client()->height());
    // With an area of 7000 twips and a frame of 4995, the half is 1002.5 and becomes 1002; with a
    // frame of 4997 it is 1001.5 and also becomes 1002. A frame larger than the area gets a
    // negative offset and is cut off equally on both sides.
    const int top = RoundHalfEven((areaH - frameH) / 2);
    const int left = RoundHalfEven((areaW - frameW) / 2);
    form->Frm1->move(plat::ToPixelsX(left), plat::ToPixelsY(top));
    // Read on each resize and applied by ApplyWindowState to the next screen; a state other than
    // Normal counts as maximised.
    Job().WindowMaximized = form->WindowState() != plat::FormState::Normal;
}

void MarkUnitMenu(WizardForm* form)
{
    if (!form)
        return;
    // Both marks come from one flag, so exactly one is set. This also undoes the toggle that Qt
    // makes when a checkable item is clicked.
    form->Si->setChecked(Job().Input.SiUnits);
    form->Mks->setChecked(!Job().Input.SiUnits);
}

bool SaveJobFile(const CustomerDataSource& boxes)
{
    MainWindowLink* main = MainWindow();
    // Without a main window nothing is written and the answer is false.
    return main && WriteJobFile(*main, boxes);
}

QString UnitHelpText(bool siUnits)
{
    return siUnits ? QStringLiteral("  SI units") : QStringLiteral("MKS units");
}

void UpdateUnitHelp()
{
    const QPoint mouse = plat::CursorPos();
    for (plat::Form* f : plat::Forms()) {
        bool skip = false;
        for (QLatin1String name : NoTipForms)
            skip = skip || f->objectName() == name;
        // Forms not built on WizardForm have no tip frame, so the cast filters them out.
        auto* form = dynamic_cast<WizardForm*>(f);
        if (skip || !form || !form->isVisible())
            continue;
        // The screen position in pixels becomes twips relative to the window's corner. With Left
        // 3000 and the mouse at 4500 twips, x is 1500, inside the wide window's zone of 1080 to
        // 2080; y has to lie between 200 and 600. A window narrower than 2420 uses 0 to 1000 and
        // 400 to 800 instead. The bounds themselves are outside.
        const double y = mouse.y() * plat::TwipsPerPixelY() - form->Top();
        const double x = mouse.x() * plat::TwipsPerPixelX() - form->Left();
        const bool narrow = form->Width() < 2420; // the menu bar wraps
        const double zoneTop = narrow ? 400 : 200;
        const double zoneLeft = narrow ? 0 : 1080;
        if (zoneTop < y && y < zoneTop + 400 && zoneLeft < x && x < zoneLeft + 1000) {
            form->LblHelp->setText(UnitHelpText(Job().Input.SiUnits));
            // Placed only when it appears, so the tip stays put while the mouse moves within the
            // zone; its text is refreshed on each run.
            if (!form->FrmHelp->isVisible()) {
                form->FrmHelp->move(plat::ToPixelsX(x), plat::ToPixelsY(100));
                form->FrmHelp->raise();
                form->FrmHelp->show();
            }
        } else {
            form->FrmHelp->hide();
        }
    }
}
