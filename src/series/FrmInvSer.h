// The drive series screen: supply voltage, phases and frequency, the inverter or servo
// amplifier series with its entry (a two-level drop-down of two lists), the capacity, the
// control method and the braking resistor. The rules behind every list live in
// DriveSeriesLogic; the screen forwards the user's actions to it and shows its state.
#pragma once

#include <QComboBox>
#include <array>

#include "series/SeriesAvailability.h"
#include "frame/ScreenFrame.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

// The series box: it never opens a list of its own; a click or the drop-down key asks the
// screen to open or close the two-level list instead.
class SeriesBox : public QComboBox {
    Q_OBJECT
public:
    explicit SeriesBox(QWidget* parent = nullptr);
    std::function<void()> onToggle;
    void showPopup() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class FrmInvSer : public WizardForm {
    Q_OBJECT
public:
    FrmInvSer();
    ~FrmInvSer() override;

    DriveSeriesLogic Logic;

    QLabel* LblSer;
    QGroupBox* FrmPow;
    QGroupBox* FrmVolt;
    std::array<QRadioButton*, 3> OptVolt;
    QGroupBox* FrmSou;
    std::array<QRadioButton*, 2> OptSou;
    QGroupBox* FrmHz;
    QLabel* Label1;
    std::array<QRadioButton*, 2> OptFreq;
    QGroupBox* FrmInvSe;
    SeriesBox* CmbInvSer;
    QGroupBox* FrmCap;
    QComboBox* CmbCap;
    QComboBox* CmbCapDummy;
    QGroupBox* FrmCtr;
    QComboBox* CmbCtr;
    QGroupBox* FrmBraRes;
    QComboBox* CmbBraRes;
    QComboBox* CmbBraResDummy;
    QListWidget* List1;
    QListWidget* List2;
    QPushButton* CmdOK;
    QPushButton* CmdCancel;
    QPushButton* CmdEnd;

    // Opens the two-level list when it is closed, closes it when it is open.
    void ToggleDropDown();
    bool DropDownOpen() const;
    void HideLists();
    // The user's actions, as the controls' events run them.
    void OptVolt_Click(int i);
    void OptSou_GotFocus(int i);
    void OptFreq_Click(int i);
    void List1_MouseMove(const QPoint& pos);
    void List1_Click(int row);
    void List2_Click(int row);
    void CmbCap_Click(int index);
    void CmbCtr_Click(int index);
    void CmbBraRes_Click(int index);
    void CmdOK_Click();
    void CmdCancel_Click();
    // Shows the logic's state in the controls.
    void ShowState();

protected:
    void OnLoad() override;
    void OnQueryUnload(bool& cancel) override;
    void OnResize() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Enter presses OK while it is the default button, Esc presses Back while that is the
    // cancel button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowCombo(QComboBox* box, const ListBoxModel& model, QComboBox* dummy);
    void ShowEntryList();
    void ReportError();
    void Shortcut(int key);
    int HoverRow_ = -1;
    bool showing_ = false;
    bool appFilter_ = false;
    bool built_ = false; // every control exists
    // OK is the default button until the series list is first opened; once the list has
    // closed, Back is the cancel button and OK stays without the default role.
    bool okDefault_ = true;
    bool backCancel_ = false;
    void ListClosed();
};
