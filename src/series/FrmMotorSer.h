// The motor series screen: the wizard step after the drive series screen, on which the
// engineer picks the motor series and capacity that go with the chosen inverter or servo
// amplifier; for the inverter also the motor's supply and number of poles, or a motor of the
// user's own ("Others", given by its inertia, rated torque and capacity).
//
// The boxes and their rules live in MotorSeriesLogic (MotorFilters.h), to which the screen
// forwards every user action before it shows the new state. OK stores the choice in the job
// state and goes on to the operation pattern screen, or straight to the result screen for the
// fan and the pump; the screen stays loaded (hidden), because the selection reads its
// capacity box. Back stores the choice and returns to the drive series screen. Loaded with
// the motor series step done, the screen restores the stored choice.
#pragma once

#include <QStringList>

#include <array>
#include <cstdint>

#include "series/MotorSeriesLogic.h"
#include "frame/ScreenFrame.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class NumericBox;

namespace plat {
class UpDown;
}

class FrmMotorSer : public WizardForm {
    Q_OBJECT
public:
    FrmMotorSer();
    ~FrmMotorSer() override;

    // Null until the constructor has made them: events reach eventFilter while the first
    // controls are being made.
    QLabel* Label1 = nullptr;
    QGroupBox* FrmMtrSer = nullptr;
    QComboBox* CmbMotorSer = nullptr;
    QComboBox* CmbMotorSerDummy = nullptr;
    QGroupBox* FrmPole = nullptr;
    QLineEdit* TxtPole = nullptr;
    plat::UpDown* UpDown1 = nullptr;
    QLabel* LblPole = nullptr;
    QGroupBox* FrmCap = nullptr;
    QComboBox* CmbCap = nullptr;
    QComboBox* CmbCapDummy = nullptr;
    QGroupBox* FrmPow = nullptr;
    std::array<QRadioButton*, 2> OptSouPow{};
    QGroupBox* FraOther = nullptr;
    std::array<QLabel*, 3> LblTrai{};
    std::array<QLineEdit*, 2> TxtTrai{};
    std::array<QLabel*, 2> LblUnit{};
    QComboBox* CmbOtherCap = nullptr;
    QGroupBox* FrmInput1 = nullptr;
    QLabel* LblInputMsg = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdEnd = nullptr;

    // The boxes and values behind the controls.
    MotorSeriesLogic Logic;

    // The pole count shown.
    int ShownPoles() const;

    // The handlers, as the user's actions run them.
    void CmbMotorSer_Click();
    void CmbCap_Click();
    void OptSouPow_Click(int index);
    void TxtPole_Change();
    void CmbOtherCap_Click();
    void CmdOk_Click();
    void CmdCancel_Click();

protected:
    void OnLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Servo() const;
    void LayOut();
    void ShowUnitCaptions();
    // Shows the logic's state; `texts` also puts the "Others" inputs into their boxes.
    void ShowState(bool texts = false);
    void TxtTrai_GotFocus(int index);
    bool ValidateOtherInput(int index);
    void SetBoxColour(QLineEdit* box, bool entered);

    std::array<NumericBox*, 2> trai_{};
    bool built_ = false; // every control exists
};
