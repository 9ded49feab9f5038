// The start-up picture: shown without a border in the middle of the screen for three seconds
// or until the left mouse button is pressed; then the main window appears.
#pragma once

#include "platform/Form.h"
#include "platform/Timer.h"

class QLabel;

class frmSplash : public plat::Form {
    Q_OBJECT
public:
    frmSplash();

    QLabel* PicOpening;
    plat::Timer Timer1;
    plat::Timer Timer2;

    void Timer1_Timer();
    void Timer2_Timer();

protected:
    void OnLoad() override;
};
