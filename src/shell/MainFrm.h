// The main window: the twelve construction pictures, the drive options and the unit system.
// Its OK checks the catalogue files and opens the construction's machine screen. It also owns
// the program's one common dialog and the timer of the units tip.
#pragma once

#include <array>

#include "platform/CommonDialog.h"
#include "platform/Timer.h"
#include "frame/ScreenFrame.h"

namespace plat {
class OptionButton;
}
class PictureOption;
class QGroupBox;
class QPushButton;

class MainFrm : public WizardForm, public MainWindowLink {
    Q_OBJECT
public:
    MainFrm();
    ~MainFrm() override;

    std::array<PictureOption*, 12> OptImg;
    QGroupBox* FrmDrv;
    plat::OptionButton* Optinv;
    plat::OptionButton* Optsrv;
    QPushButton* CmdOk;
    QPushButton* CmdCancel;
    QPushButton* CmdEnd;
    plat::Timer Timer;
    plat::CommonDialog CmnDlg;

    // The drive chosen here (DriveInverter, DriveServo, -1 none) and the picture under the
    // mouse (-1 none).
    int Drive() const { return drive_; }
    int Hover() const { return hover_; }

    void OptImg_Click(int k);
    void OptImg_DblClick(int k);
    void OptImg_MouseMove(int k);
    void Optinv_Click();
    void Optsrv_Click();
    void CtrlD();
    void CmdOk_Click();
    void CmdCancel_Click();
    void NewFile_Click() override;
    void OldFile_Click() override;
    void Si_Click() override;
    void Mks_Click() override;

    // MainWindowLink
    plat::Form* MainForm() override { return this; }
    void ResetChoices() override;
    plat::CommonDialog& Dialog() override { return CmnDlg; }
    void SetMainCaption(const QString& caption) override;
    void RestorePictureColor(int machineType) override;
    void CloseJobScreens() override;
    QObject* MachineScreenFor(int machineType) override;
    RecentMenuTarget* MainMenu() override { return this; }
    RecentMenuTarget* ResultMenu() override;
    void SetResultCaption(const QString& caption) override;
    void ShowOpenedJob(const QString& machineTitle) override;

    // The catalogue files that OK requires, in the order it checks them.
    static const std::array<const char*, 11>& CatalogueFiles();

protected:
    void OnLoad() override;
    void Frm1_MouseMove() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Selects picture k (code or user), the others are cleared.
    void SelectPicture(int k);
    void SelectDrive(plat::OptionButton* option);
    // The pictures of the constructions that allow only one drive, enabled by whether they
    // allow this one.
    void EnablePicturesFor(int drive);

    int drive_ = -1;
    int hover_ = -1;
};
