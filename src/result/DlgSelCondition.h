// The selection-condition dialog of the servo system: the three factors of the servo
// selection (JL / JM, TL / TR and Trms / TR limits), shown modally by the operation pattern
// or speed profile screen's OK. Its OK stores the factors, loads the result screen (which
// calculates and selects), unloads the wizard screens behind it and shows the result; closing
// it with the close box stores nothing and returns to the screen that showed it.
#pragma once

#include <QPointer>

#include <array>

#include "platform/Form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class NumericBox;

class DlgSelCondition : public plat::Form {
    Q_OBJECT
public:
    DlgSelCondition();
    ~DlgSelCondition() override;

    QLabel* Label1;
    std::array<QLabel*, 3> LblTrai;
    std::array<QLineEdit*, 3> TxtTrai;
    // (0) beside the first factor, (1) beside the third; the second row has none.
    std::array<QLabel*, 2> LblUnit;
    // The "=" under each row's "<": the conditions read as less than or equal.
    std::array<QLabel*, 3> Label2;
    QPushButton* CmdOk;
    QGroupBox* FrmInput1;
    QLabel* LblInputMsg;

    void CmdOk_Click();

protected:
    void OnLoad() override;
    void showEvent(QShowEvent* event) override;

private:
    void TxtTrai_GotFocus(int index);
    // Sets the box's input range and checks it as leaving it does; a refusal keeps the focus
    // there with the text selected.
    bool CheckFactor(int index);
    void PlaceEqualSigns();

    std::array<NumericBox*, 3> trai_{};
    // The window that showed the dialog, over which it opens centred.
    QPointer<QWidget> owner_;
};
