// The customer data screen: whom the selection is for and who made it, the selection day
// and the input method, with the customers and persons in charge of the customer file to
// pick from and to register. Opened by the result screen's Print (OK fills and shows the
// report page) or Save (OK saves the job file); Back and closing return to the result.
#pragma once

#include <array>

#include "frame/ScreenFrame.h"
#include "job/JobFile.h"
#include "report/CustomerFile.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class FrmPrint;
class MultiLineBox;

namespace plat {
class DatePicker;
}

class FrmFData : public WizardForm, public CustomerDataSource {
    Q_OBJECT
public:
    FrmFData();

    // Lbl1(0) "Customer's ", Lbl1(1) "Person in charge's".
    std::array<QLabel*, 2> Lbl1;
    // The caption panels: (2) the customer's, (1) the person's, (0), (3)-(7) behind the
    // customer captions, (8)-(14) behind the person captions.
    std::array<QLabel*, 15> Label4;
    std::array<QLabel*, 13> Lbl2;
    QLabel* Label1;
    std::array<QLineEdit*, 7> TxtCtmr;
    MultiLineBox* TxtOther;
    std::array<QLineEdit*, 8> TxtCslr;
    plat::DatePicker* DTPkr;
    QGroupBox* FraCtmr;
    QListWidget* List1;
    QPushButton* CmdRgstr1;
    QPushButton* CmdDlt1;
    QGroupBox* FraCslr;
    QListWidget* List2;
    QPushButton* CmdRgstr2;
    QPushButton* CmdDlt2;
    QGroupBox* Frame2;
    std::array<QRadioButton*, 2> OptDataIn;
    QPushButton* CmdOk;
    QPushButton* CmdCancel;

    // CustomerDataSource: what a save copies into the records.
    QString CustomerText(int i) const override;
    QString OtherText() const override;
    QString PersonText(int j) const override;
    bool AllInputSelected() const override;
    QDate SelectionDate() const override;

    bool TempSelection() const { return tempSelection_; }
    void UpdateOkEnabled();

protected:
    void OnLoad() override;
    void OnUnload(bool& cancel) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OptDataIn_Click(int index);
    void TextChanged(bool customer, int i);
    void List_Click(CustomerKind kind);
    void CmdRgstr_Click(CustomerKind kind);
    void CmdDlt_Click(CustomerKind kind);
    void CmdOk_Click();
    void CmdCancel_Click();

    // Sets a box's text as code does; its change handler runs when the text changed.
    void SetBoxText(bool customer, int i, const QString& text);
    FrmPrint* FillReportPage();
    void ShowResultScreen();
    QListWidget* ListOf(CustomerKind kind) const;

    CustomerFile file_;
    bool tempSelection_ = false;
    bool fillingList_ = false;
    // The mouse went down on the entry already chosen: its click loads it again.
    bool pressOnChosen_ = false;
};
