// The result screen, the last step of the wizard. Its load runs the sizing of the job (the
// load calculation and, while the job needs it, the selection of the drive), explains a
// failure in a message box before the window appears and in red lines on the screen, and
// shows the selected types and the key values in SI or MKS units. From it the engineer opens
// the calculation details, the details of the result, and the customer data for printing or
// saving; those pages show it again without a new load, so nothing is recalculated. Back
// returns to the screen before it and unloads the result.
#pragma once

#include <array>

#include "result/ResultDisplay.h"
#include "frame/ScreenFrame.h"
#include "sizing/CalcVars.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace plat {
class PictureBox;
}

class FrmResult : public WizardForm {
    Q_OBJECT
public:
    FrmResult();
    ~FrmResult() override;

    QGroupBox* Frame3;
    std::array<QLabel*, 4> LblModel;
    // (0)-(3) the selected types, (4)-(9) the value rows 0-5.
    std::array<QLineEdit*, 10> TxtResult;
    QLabel* LblErr;
    QGroupBox* Frame2;
    std::array<QLabel*, 6> lblCalc;
    // The unit of each value row, drawn inside the right end of its value box.
    std::array<plat::PictureBox*, 6> Pic;
    QPushButton* CmdCalcDtail;
    QPushButton* CmdDtail;
    QPushButton* CmdPrint;
    QPushButton* CmdSave;
    QPushButton* CmdCancel;
    QPushButton* CmdEnd;

    // The working values of the calculation, alive as long as the screen.
    CalcVars Calc;

    // Fills the screen from the job's result record in the job's unit system.
    void ShowSelectionResult();
    // Draws the units of the value rows (0-4 inverter, 0-5 servo system).
    void DrawUnitCaptions();
    // Draws the text in the picture box, sized to it, with the box's right edge at x (twips).
    void DrawUnitText(plat::PictureBox* box, const QString& text, int x);

    void CmdCalcDtail_Click();
    void CmdDtail_Click();
    void CmdPrint_Click();
    void CmdSave_Click();
    void CmdCancel_Click();

protected:
    void OnLoad() override;
    void OnActivate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows the page (hourglass meanwhile) and hides the result screen.
    void OpenPage(const QString& name);
    // The right edge of the unit pictures: inside the right end of the value boxes.
    int UnitRight() const;

    ResultDisplay shown_;
    bool shownSi_ = true;
};
