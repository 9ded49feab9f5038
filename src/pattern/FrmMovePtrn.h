// The operation pattern screen: the wizard step after the motor series screen, on which the
// engineer says how the machine moves: continuous running (with its speed in Hz or r/min on
// the inverter drive) or a speed profile with the direction of the motion (horizontal,
// vertical, or on an inclined plane with its angle).
//
// OK stores the choice and goes on: to the speed profile screen with a profile, to the
// result screen for continuous running on the inverter drive, to the selection-condition
// dialog for continuous running on the servo system. Back stores the choice and returns to the
// motor series screen. Loaded with the step done, the screen restores the stored choice.
#pragma once

#include <array>

#include "frame/ScreenFrame.h"
#include "pattern/MovePattern.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class NumericBox;

class FrmMovePtrn : public WizardForm {
    Q_OBJECT
public:
    FrmMovePtrn();
    ~FrmMovePtrn() override;

    std::array<QRadioButton*, 2> OptPtrn{};
    std::array<QGroupBox*, 2> Fra2{};
    std::array<QLabel*, 2> LblTrai{};
    std::array<QLineEdit*, 2> TxtTrai{};
    std::array<QLabel*, 2> LblUnit{};
    std::array<QRadioButton*, 2> OptUnit{};
    QGroupBox* Fra1;
    // [1] horizontal, [2] vertical, [3] the inclined plane ([0] unused).
    std::array<QRadioButton*, 4> OptMovePtrn{};
    // [0] horizontal, [1] inclined, [2] vertical motion.
    std::array<QLabel*, 3> ImgPtrn{};
    QGroupBox* FrmInput1;
    QLabel* LblInputMsg;
    QPushButton* CmdOk;
    QPushButton* CmdCancel;
    QPushButton* CmdEnd;

    // The running speed kept for the unit not shown.
    const ContinuousSpeed& KeptSpeed() const { return speed_; }

    void CmdOk_Click();
    void CmdCancel_Click();

protected:
    void OnLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Inverter() const;
    void Restore();
    void TxtTrai_GotFocus(int box);
    bool CheckBox(int box);
    void OptPtrn_Click(int index);
    void OptMovePtrn_Click(int index);
    void OptUnit_Click(int index);
    void ShowSpeedCaptions();
    MovePatternChoice Choice() const;

    std::array<NumericBox*, 2> trai_{};
    MoveOptions options_;
    ContinuousSpeed speed_;
};
