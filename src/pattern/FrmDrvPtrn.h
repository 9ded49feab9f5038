// The speed profile screen: the sixteen cells of the times and speeds of the forward and the
// reverse part, as the drive series' block of the speed-profile cell catalogue defines them,
// in Hz (inverter) or mm/s (servo system) or in r/min; on the servo system with the motor
// speeds, moved distances and movement angles that the profile gives.
//
// The cells and their rules live in SpeedProfile; the screen forwards the user's actions and
// shows the model. OK checks and stores the profile and goes on to the result (inverter) or
// the selection-condition dialog (servo system); Back stores it and returns to the operation
// pattern screen.
#pragma once

#include <array>

#include "frame/ScreenFrame.h"
#include "pattern/SpeedProfile.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class NumericBox;

class FrmDrvPtrn : public WizardForm {
    Q_OBJECT
public:
    FrmDrvPtrn();
    ~FrmDrvPtrn() override;

    QFrame* PicPtrn;
    QLabel* ImgPtrn;
    std::array<QLabel*, 4> LblSpeed{};
    QGroupBox* FrmData;
    QLabel* LblH;
    QLabel* LblS;
    std::array<QLineEdit*, 16> TxtTrai{};
    std::array<QLabel*, 16> LblTrai{};
    QGroupBox* FraUnit;
    std::array<QRadioButton*, 2> OptUnit{};
    QFrame* Fra1;
    std::array<QLabel*, 3> Lbl1{};
    std::array<QLabel*, 6> LblDrvDat{};
    std::array<QLabel*, 6> LblUnit{};
    QLabel* LblAttention1;
    QLabel* LblAttention2;
    QGroupBox* FrmInput1;
    QLabel* LblInputMsg;
    QPushButton* CmdOk;
    QPushButton* CmdCancel;
    QPushButton* CmdEnd;

    // The cells and their rules.
    SpeedProfile Profile;
    // False when the load found the catalogue block unreadable (after its message).
    bool LoadSucceeded() const { return loaded_; }

    void CmdOk_Click();
    void CmdCancel_Click();

protected:
    void OnLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Servo() const;
    void TxtTrai_GotFocus(int i);
    bool CheckCell(int i);
    void OptUnit_Click(int index);
    // Shows the model: texts, colours, enabled cells, captions and the readouts.
    void ShowProfile();

    std::array<NumericBox*, 16> cells_{};
    bool loaded_ = false;
    // The cell that had the focus when the window was left (a message box, another window),
    // and whether the focus now coming in is only that cell's return.
    int awayCell_ = -1;
    bool returning_ = false;
};
