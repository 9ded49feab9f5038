// The print-progress dialog of the printable pages: "Print ..." with a Cancel button that
// stays alive while a page is drawn and asks for the print job to be discarded. While the page
// prints, the dialog keeps the activation and Cancel the focus.
#pragma once

#include "platform/Form.h"

class QLabel;
class QPushButton;
class QWindow;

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
    // While a page prints, the dialog stays the active window: another of the program's
    // windows that takes the activation gives it back.
    void KeepActivation(QWindow* now);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
