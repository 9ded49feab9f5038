// The print-progress dialog of the printable pages: "Print ..." with a Cancel button that
// stays alive while a page is drawn and asks for the print job to be discarded.
#pragma once

#include "platform/Form.h"

class QLabel;
class QPushButton;

namespace plat {
class PrinterSurface;
}

class FrmCancel : public plat::Form {
    Q_OBJECT
public:
    FrmCancel();

    QLabel* Label1;
    QPushButton* CmdCancel;

    void CmdCancel_Click();
    // While a page prints, Cancel takes the focus back whenever it loses it.
    void CmdCancel_LostFocus();

protected:
    void OnLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
