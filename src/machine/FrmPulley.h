// The pulley screen "Pulley specification": up to two extra rotating parts of the drive
// train, the pulleys J1 (motor side) and J2 (load side), whose moments of inertia the load
// calculation adds to the load inertia. Each column takes the outside and inside diameter,
// the width, the material (a list or a typed density), the mass and the number of pulleys.
//
// How a machine screen with a pulley opens it (its "Pulley" button, or a click on its
// "apply" option):
//   before: the machine screen is CurForm (a MachineScreen with its OptPulley options);
//             plat::Form* pulley = LoadScreen("FrmPulley");  // loads it; restores the job's pulleys
//             if (pulley) { ApplyWindowState(pulley); pulley->Show(); <hide the machine screen>; }
//   after:  nothing. The pulley screen is not modal; every way out of it shows CurForm
//           again: its OK has stored the pulley columns in the job state and
//           chosen "apply" or "Not apply" on CurForm, its Back has chosen the option without
//           storing anything, its close box has left the option as it was. The options are
//           chosen by code (MachineScreen::SetOptionByCode), so "apply" opens no second
//           pulley screen.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

#include "platform/Form.h"

class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class FrmPulley : public plat::Form {
    Q_OBJECT
public:
    FrmPulley();
    ~FrmPulley() override;

    // Box i = 5 x column + row: 0 outside diameter, 1 inside diameter, 2 width, 3 mass,
    // 4 number of pulleys.
    static constexpr int BoxCount = 10;

    QFrame* Frm1;
    QLabel* Image1;
    QLabel* LblPulley;
    std::array<QLabel*, 2> LblColumn{};       // "J1", "J2"
    std::array<QLabel*, 5> LblRow{};          // the row captions
    QLabel* LblMaterial;
    std::array<QLineEdit*, BoxCount> TxtTrai{};
    std::array<QRadioButton*, 4> OptCmb{};    // 2j: the list, 2j + 1: "Others"
    std::array<QComboBox*, 2> CmbTrai{};
    std::array<QLineEdit*, 2> TxtCmbTrai{};
    QLabel* LblNote;
    QFrame* FrmInput1;
    QLabel* LblInputMsg;
    QPushButton* CmdInit;
    QPushButton* CmdOk;
    QPushButton* CmdCancel;

    // The form-level state (bit i = box i).
    int32_t PulleyRequiredMask = 0;
    int32_t PulleyEnteredMask = 0;
    int16_t PulleyColumn = 0;
    bool PulleyInitPending = false;

    // The checks of one box; true when it may be left.
    bool PulleyInputValidate(QLineEdit* box, int index, int32_t inputEndFlg);
    bool CheckPulleyItem(int i);
    bool CheckPulleyDensity(int j);

    void CmdInit_Click();
    void CmdOk_Click();
    void CmdCancel_Click();

protected:
    void OnLoad() override;
    void OnResize() override;
    void OnUnload(bool& cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TxtTrai_GotFocus(int i);
    void TxtCmbTrai_GotFocus(int j);
    void TxtCmbTrai_Click(int j);
    void CmbTrai_Click(int j);
    void OptCmb_Click(int n);
    // Marks column j active: its outside diameter, width and number become required.
    void ActivateColumn(int j);
    // Chooses "apply" or "Not apply" on the machine screen, by code.
    void ChoosePulleyOption(bool apply);
    void ShowCurForm();

    std::array<QButtonGroup*, 2> materialGroup_{};
};

// The value of a pulley box's text, -1 when its trimmed text is empty.
float PulleyBoxValue(const QString& text);
