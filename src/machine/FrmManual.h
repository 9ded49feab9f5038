// The machine screen of the manual calculation: instead of a machine, the user gives the
// load figures directly, the load inertia JL, the load torque (one value for horizontal
// motion, or the torques at lift-up, pull-down and stop for vertical or inclined motion) and
// the motor speeds N1 to N4. Its OK copies them into the result values and the speed-profile
// cells that the load calculations and the speed profile screen take them from, then goes on
// as every machine screen does.
#pragma once

#include <cstdint>

#include "machine/MachineScreen.h"

class QButtonGroup;
class QFrame;
class QLabel;

class FrmManual : public MachineScreen {
    Q_OBJECT
public:
    FrmManual();
    ~FrmManual() override;

    int MachineKind() const override { return 11; }

    // "Load torque", heading the single load-torque box of "Horizontal".
    QLabel* LblT;
    // The frame of "Vertical / Inclination" with the three torques.
    QFrame* FraVertical;
    // "Revolving speed" ("Speed" with the inverter), heading the frame of N1 to N4.
    QLabel* LblS;
    QFrame* FraSpeed;
    QLabel* LblAttention1;
    QLabel* LblAttention2;

    // The required bits of the load-torque input that is not chosen.
    int32_t ParkedRequiredMask = 0;

    void OnOptTraiSelected(int i) override;
    void CmdOk_Click();
    void CmdCancel_Click();

protected:
    void OnLoad() override;

private:
    void SelectHorizontal();
    void SelectVertical();

    QButtonGroup* torqueGroup_;
};
