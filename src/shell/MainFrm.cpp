#include "shell/MainFrm.h"

#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

#include "common/TextProcs.h"
#include "job/Constructions.h"
#include "job/JobFile.h"
#include "job/JobState.h"
#include "job/RecentFiles.h"
#include "platform/NamedControls.h"
#include "platform/OptionButton.h"
#include "platform/Pointer.h"
#include "platform/Twips.h"
#include "frame/ScreenRegistry.h"
#include "frame/PictureOption.h"
#include "shell/ShellPictures.h"
#include "sizing/CatalogFiles.h"
#include "frame/ScreenNames.h"

namespace {

using plat::MakeButton;

const QColor PictureColor = plat::VbColor(0x00C0FFFF);
const QColor ChosenColor = Qt::white;

// The picture grid: four columns, three rows; row 3 holds 9, 8, 10, 11.
constexpr int GridX[4] = {960, 3240, 5520, 7800};
constexpr int GridY[3] = {480, 2280, 4080};
constexpr int GridOrder[3][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {9, 8, 10, 11}};
constexpr int PictureWidth = 2055;
constexpr int PictureHeight = 1575;

} // namespace

const std::array<const char*, 11>& MainFrm::CatalogueFiles()
{
    static const std::array<const char*, 11> files = {"MoInpRes.ldd", "SerApply.ldd", "SelSer.ldd", "SrvSelSer.ldd",
                                                      "CtrlWay.ldd",  "MotSer.ldd",   "DrvPtrn.ldd", "SrvMtSr.ldd",
                                                      "ResTorqu.ldd", "OtherCap.ldd", "Img.ldd"};
    return files;
}

MainFrm::MainFrm() : WizardForm(QString(ScreenName::MainFrm))
{
    QWidget* f = Frm1;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col) {
            const int k = GridOrder[row][col];
            auto* option = new PictureOption(f);
            option->setObjectName(QStringLiteral("OptImg%1").arg(k));
            option->setToolTip(Job().MachineName[k]);
            option->SetBackColor(PictureColor);
            plat::Place(option, GridX[col], GridY[row], PictureWidth, PictureHeight);
            option->SetPicture(ConstructionPicture(k, option->size() - QSize(8, 8)));
            connect(option, &QAbstractButton::clicked, this, [this, k] {
                SelectPicture(k);
                OptImg_Click(k);
            });
            option->onDoubleClick = [this, k] { OptImg_DblClick(k); };
            option->onMouseMove = [this, k] { OptImg_MouseMove(k); };
            option->onDisabledMouseMove = [this] { Frm1_MouseMove(); };
            OptImg[k] = option;
        }
    }

    FrmDrv = new QGroupBox(QStringLiteral("Drive(Ctrl+D)"), f);
    FrmDrv->setObjectName(QStringLiteral("FrmDrv"));
    plat::Place(FrmDrv, 960, 5880, 4575, 735);
    Optinv = new plat::OptionButton(QStringLiteral("Inverter"), FrmDrv);
    Optinv->setObjectName(QStringLiteral("Optinv"));
    plat::Place(Optinv, 360, 330, 1695, 285);
    Optsrv = new plat::OptionButton(QStringLiteral("Servo system"), FrmDrv);
    Optsrv->setObjectName(QStringLiteral("Optsrv"));
    plat::Place(Optsrv, 2280, 330, 2055, 285);
    connect(Optinv, &QAbstractButton::clicked, this, [this] {
        SelectDrive(Optinv);
        Optinv_Click();
    });
    connect(Optsrv, &QAbstractButton::clicked, this, [this] {
        SelectDrive(Optsrv);
        Optsrv_Click();
    });

    CmdOk = MakeButton(QStringLiteral("CmdOk"), QStringLiteral("OK"), f, 5970, 6000);
    CmdOk->setDefault(true);
    CmdOk->setEnabled(false);
    CmdCancel = MakeButton(QStringLiteral("CmdCancel"), QStringLiteral("Cancel"), f, 7305, 6000);
    CmdEnd = MakeButton(QStringLiteral("CmdEnd"), QStringLiteral("Exit"), f, 8640, 6000);
    connect(CmdOk, &QPushButton::clicked, this, [this] { CmdOk_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { CmdCancel_Click(); });
    UseExitButton(CmdEnd);

    // The unit system is chosen here.
    Si->setEnabled(true);
    Mks->setEnabled(true);
    LblHelp->setText(QStringLiteral("MKS units"));

    auto* ctrlD = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), this);
    ctrlD->setContext(Qt::WindowShortcut);
    connect(ctrlD, &QShortcut::activated, this, [this] { CtrlD(); });

    CmnDlg.FileName = QStringLiteral("*.kvr");
    CmnDlg.Filter = QStringLiteral("*.kvr|*.kvr");
    CmnDlg.CancelError = true;

    Timer.SetInterval(500);
    Timer.SetHandler([] { UpdateUnitHelp(); });

    // The pictures and the buttons (480 to 6615 down) with as much room below as above; the
    // frame is centred in the window.
    SetContentSize(10815, 7095);
    resize(plat::ToPixelsX(11295), plat::ToPixelsY(7620));
}

MainFrm::~MainFrm()
{
    if (MainWindow() == this)
        SetMainWindow(nullptr);
}

void MainFrm::OnLoad()
{
    JobState& job = Job();
    SetMainWindow(this);
    job.JobTitle = QStringLiteral("FILE1");
    SetMainCaption(QStringLiteral("Korvane Dravix - ") + job.JobTitle);
    job.MachineName = DefaultMachineNames();
    Timer.SetEnabled(true);
    QDir::setCurrent(ProgramFolder());
    job.Input.SiUnits = true;
    Optinv->setChecked(false);
    job.Input.MachineType = -1;
    hover_ = -1;
    drive_ = -1;
    job.DialogDir = ProgramFolder() + QStringLiteral("/data");
    // The open and save dialogs start in the data folder; a program folder without one gets it
    // (where it can't be made, the dialogs start wherever the platform puts them).
    QDir().mkpath(job.DialogDir);
    CmnDlg.InitDir = job.DialogDir;
    job.RecentOpen = false;
    MarkUnitMenu(this);
    LoadRecentMenu(this);
}

void MainFrm::SetMainCaption(const QString& caption)
{
    setWindowTitle(caption);
}

void MainFrm::SelectPicture(int k)
{
    for (int i = 0; i < 12; ++i)
        OptImg[i]->setChecked(i == k);
}

void MainFrm::SelectDrive(plat::OptionButton* option)
{
    Optinv->setChecked(option == Optinv);
    Optsrv->setChecked(option == Optsrv);
}

void MainFrm::OptImg_Click(int k)
{
    JobState& job = Job();
    // A construction that allows one drive only chooses it.
    const int only = OnlyDrive(k);
    if (only == DriveServo) {
        Optinv->setEnabled(false);
        Optsrv->setEnabled(true);
        SelectDrive(Optsrv);
        Optsrv_Click();
        drive_ = DriveServo;
    } else if (only == DriveInverter) {
        Optinv->setEnabled(true);
        SelectDrive(Optinv);
        Optinv_Click();
        Optsrv->setEnabled(false);
        drive_ = DriveInverter;
    } else {
        Optinv->setEnabled(true);
        Optsrv->setEnabled(true);
    }
    if (IsConstruction(job.Input.MachineType))
        OptImg[job.Input.MachineType]->SetBackColor(PictureColor);
    OptImg[k]->SetBackColor(ChosenColor);
    job.Input.MachineType = static_cast<int16_t>(k);
    CmdOk->setEnabled(Optinv->isChecked() || Optsrv->isChecked());
}

void MainFrm::OptImg_DblClick(int)
{
    if (CmdOk->isEnabled())
        CmdOk_Click();
}

void MainFrm::OptImg_MouseMove(int k)
{
    if (k == hover_)
        return;
    OptImg[k]->SetBackColor(ChosenColor);
    if (hover_ >= 0 && hover_ != Job().Input.MachineType)
        OptImg[hover_]->SetBackColor(PictureColor);
    hover_ = k;
}

void MainFrm::Frm1_MouseMove()
{
    if (hover_ >= 0 && hover_ != Job().Input.MachineType)
        OptImg[hover_]->SetBackColor(PictureColor);
    hover_ = -1;
}

void MainFrm::EnablePicturesFor(int drive)
{
    // Only the pictures of the other drive alone change; those of both drives stay enabled.
    for (int k = 0; k < ConstructionCount; ++k)
        if (OnlyDrive(k) != 0)
            OptImg[k]->setEnabled(AllowsDrive(k, drive));
}

void MainFrm::Optinv_Click()
{
    EnablePicturesFor(DriveInverter);
    drive_ = DriveInverter;
    CmdOk->setEnabled(Job().Input.MachineType != -1);
}

void MainFrm::Optsrv_Click()
{
    EnablePicturesFor(DriveServo);
    drive_ = DriveServo;
    CmdOk->setEnabled(Job().Input.MachineType != -1);
}

void MainFrm::CtrlD()
{
    // The other drive, unless the chosen construction allows the current one only.
    const int type = Job().Input.MachineType;
    if (Optinv->isChecked()) {
        if (OnlyDrive(type) != DriveInverter) {
            SelectDrive(Optsrv);
            Optsrv_Click();
        }
    } else if (OnlyDrive(type) != DriveServo) {
        SelectDrive(Optinv);
        Optinv_Click();
    }
}

void MainFrm::keyPressEvent(QKeyEvent* event)
{
    // OK is the default button: Enter on a control that does not take it itself.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        if (CmdOk->isEnabled())
            CmdOk_Click();
        return;
    }
    WizardForm::keyPressEvent(event);
}

void MainFrm::CmdOk_Click()
{
    JobState& job = Job();
    for (const char* name : CatalogueFiles())
        if (!CheckDataFile(CatalogPath(QLatin1String(name))))
            return;
    const int type = job.Input.MachineType;
    if (!IsConstruction(type) || !IsDriveKind(drive_))
        return;

    plat::HourglassScope hourglass;
    const ConstructionRow& row = ConstructionOf(type);
    const int d = DriveColumn(drive_);
    job.Input.ItemCount = row.ItemCount[d];
    job.Input.MaterialCount = row.MaterialCount[d];
    job.CurOption = row.CurOption;
    const QString screen = row.Screen;

    // Another construction or another drive starts the steps afresh; the same continue the job.
    auto unloadJobSteps = [&job] {
        job.UnloadByCode = true;
        if (auto* form = qobject_cast<plat::Form*>(job.CurForm))
            plat::Unload(form);
        else
            UnloadForm(CurFormName());
        UnloadForm(QString(ScreenName::FrmInvSer));
        UnloadForm(QString(ScreenName::FrmMotorSer));
        UnloadForm(QString(ScreenName::FrmDrvPtrn));
        job.UnloadByCode = false;
        ClearJobSteps(job);
    };
    if (screen == CurFormName()) {
        if (job.Input.DriveKind != drive_)
            unloadJobSteps();
    } else {
        if (!CurFormName().isEmpty())
            unloadJobSteps();
        job.Input.GearRatioMode = true;
    }

    job.Input.DriveKind = static_cast<int16_t>(drive_);
    plat::Form* form = LoadScreen(screen);
    if (!form)
        return;
    job.CurForm = form;
    CurFormName() = screen;
    ApplyWindowState(form);
    form->Show();
    Hide();
}

void MainFrm::CmdCancel_Click()
{
    JobState& job = Job();
    for (PictureOption* option : OptImg)
        option->setEnabled(true);
    SelectDrive(nullptr);
    Optinv->setEnabled(true);
    Optsrv->setEnabled(true);
    drive_ = -1;
    if (IsConstruction(job.Input.MachineType)) {
        OptImg[job.Input.MachineType]->setChecked(false);
        OptImg[job.Input.MachineType]->SetBackColor(PictureColor);
    }
    job.Input.MachineType = -1;
    CmdOk->setEnabled(false);
}

void MainFrm::ResetChoices()
{
    JobState& job = Job();
    for (PictureOption* option : OptImg)
        option->setEnabled(true);
    CmnDlg.FileName = QStringLiteral("*.kvr");
    SelectDrive(nullptr);
    Optinv->setEnabled(true);
    Optsrv->setEnabled(true);
    if (IsConstruction(job.Input.MachineType)) {
        OptImg[job.Input.MachineType]->setChecked(false);
        OptImg[job.Input.MachineType]->SetBackColor(PictureColor);
    }
    job.Input.MachineType = -1;
    CmdOk->setEnabled(false);
    if (isVisible())
        CmdCancel->setFocus();
}

void MainFrm::NewFile_Click()
{
    Job().JobTitle = QStringLiteral("FILE1");
    SetMainCaption(QStringLiteral("Korvane Dravix - ") + Job().JobTitle);
    CmdCancel_Click();
    ::CloseJobScreens();
    ClearJobSteps();
}

void MainFrm::OldFile_Click()
{
    // A refused file leaves the open job and its screens as they were: the message is all.
    const int result = OpenJobFile(*this);
    if (result == JobFileRead) {
        Hide();
    } else if (result == JobFileNoScreen) {
        ::CloseJobScreens();
        ResetMainFrm();
        Show();
    }
}

void MainFrm::Si_Click()
{
    JobState& job = Job();
    if (job.Input.SiUnits)
        return;
    Si->setChecked(true);
    Mks->setChecked(false);
    job.Input.SiUnits = true;
    LblHelp->setText(UnitHelpText(true));
}

void MainFrm::Mks_Click()
{
    JobState& job = Job();
    if (!job.Input.SiUnits)
        return;
    Mks->setChecked(true);
    Si->setChecked(false);
    job.Input.SiUnits = false;
    LblHelp->setText(UnitHelpText(false));
}

void MainFrm::RestorePictureColor(int machineType)
{
    if (IsConstruction(machineType))
        OptImg[machineType]->SetBackColor(PictureColor);
}

void MainFrm::CloseJobScreens()
{
    ::CloseJobScreens();
}

QObject* MainFrm::MachineScreenFor(int machineType)
{
    const QString name = MachineScreenName(machineType);
    plat::Form* form = name.isEmpty() ? nullptr : LoadScreen(name);
    if (form)
        CurFormName() = name;
    return form;
}

RecentMenuTarget* MainFrm::ResultMenu()
{
    return dynamic_cast<RecentMenuTarget*>(LoadedForm(QString(ScreenName::FrmResult)));
}

void MainFrm::SetResultCaption(const QString& caption)
{
    if (plat::Form* result = LoadedForm(QString(ScreenName::FrmResult)))
        result->setWindowTitle(caption);
}

void MainFrm::ShowOpenedJob(const QString& machineTitle)
{
    JobState& job = Job();
    if (job.Input.DriveKind == DriveInverter) {
        SelectDrive(Optinv);
        Optinv_Click();
    } else {
        SelectDrive(Optsrv);
        Optsrv_Click();
    }
    const int type = job.Input.MachineType;
    SelectPicture(type);
    OptImg_Click(type);
    OptImg[type]->SetBackColor(ChosenColor);

    auto* form = qobject_cast<plat::Form*>(job.CurForm);
    if (!form)
        return;
    if (auto* title = form->findChild<QLabel*>(QStringLiteral("Lbltrair")))
        title->setText(machineTitle);
    ApplyWindowState(form);
    form->Show();
}
