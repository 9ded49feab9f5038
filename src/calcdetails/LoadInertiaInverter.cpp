// Section I of the inverter page: the load inertia JL referred to the motor shaft (the lift's
// JL1 and JL2), its stored value and the GD² line in MKS units.
#include "calcdetails/LoadPainters.h"

#include "calcdetails/LoadFormulaKit.h"
#include "job/JobState.h"

using namespace loadf;

namespace {

// Prints the stored inertia instead of evaluating the formula drawn above it. Changing a formula's
// pieces therefore never changes the number, and a change to how the inertia is computed has to be
// carried into the pieces by hand.
void InverterInertiaTail(const QString& valuePrefix, int16_t size)
{
    const float jl = Job().Result.ResultValue[0];
    InertiaValueLine(valuePrefix, jl, size);
    Gd2Line(QStringLiteral(" = 4 x JL = "), jl, size);
}

// For formulas that fit on one row. Those with a second row or a speed legend draw their rows
// themselves and then call InverterInertiaTail.
void DrawInverterInertia(const FormulaPieces& formula, int16_t size)
{
    DrawLine(formula, size);
    Feed(1);
    InverterInertiaTail(QStringLiteral("   = "), size);
}

void InertiaSpeedLegend(int16_t size) { SpeedLegend(QStringLiteral(" x N x (1/R)"), size); }

} // namespace

void DrawInverterCarrierInertia(int16_t& fontSize)
{
    DrawLine({Frac("JL = (", "V", "2πN"), Idx(" ) ", "2"), Idx(" x ( W + W0 ) + J2 x (1/R)", "2"), Txt(" + J1")}, fontSize);
    InertiaSpeedLegend(fontSize);
    Feed(1);
    InverterInertiaTail(QStringLiteral("   = "), fontSize);
}

void DrawInverterLiftInertia(int16_t& fontSize)
{
    // The lift has two inertias because the load is W1 going up and W2 going down, so it reads
    // LoadInertia1 and LoadInertia2 and bypasses InverterInertiaTail, which knows only
    // ResultValue[0].
    const JobResultRec& r = Job().Result;
    CaseHeading(QStringLiteral("(1) At lift-up ( JL1 )"), fontSize);
    Feed(1);
    DrawLine({Frac("JL1 = (", "V", "2πN"), Idx(" ) ", "2"), Idx(" x ( W1 + W0 + Wc ) + J2 x (1/R)", "2"), Txt(" + J1")},
             fontSize);
    InertiaSpeedLegend(fontSize);
    Feed(1);
    InertiaValueLine(QStringLiteral("   = "), r.LoadInertia1, fontSize);
    // This feed stands outside the unit test in Gd2Line, so it also moves the second case down on
    // an SI page.
    Feed(1);
    // The tail begins with the case number because it continues straight after the drawn "GD²"; a
    // JL1 of 0.25 ends the row with the value 1.
    Gd2Line(QStringLiteral("1 = 4 x JL1 = "), r.LoadInertia1, fontSize);

    CaseHeading(QStringLiteral("(2) At pull-down ( JL2 ) "), fontSize);
    Feed(1);
    DrawLine({Frac("JL2 = (", "V", "2πN"), Idx(" ) ", "2"), Idx(" x ( W2 + W0 + Wc ) + J2 x (1/R)", "2"), Txt(" + J1")},
             fontSize);
    Feed(1);
    InertiaValueLine(QStringLiteral("   = "), r.LoadInertia2, fontSize);
    Gd2Line(QStringLiteral("2 = 4 x JL2 = "), r.LoadInertia2, fontSize);
}

void DrawInverterTableInertia(int16_t& fontSize)
{
    // D / 2 x 1 / 10³ turns a diameter in mm into a radius in m: D = 400 gives 0.2, so W = 10 and
    // n = 4 add 10 x 0.04 x 4 = 1.6 inside the bracket.
    DrawInverterInertia({Frac("JL = [ ", "πρ", "32"), PerMille(" x ", "L"), PerMille(" x ( ", "D"), Idx(" ) ", "4"),
                         Frac(" + W x ( ", "D", "2"), PerMille(" x ", "1"), Idx(" ) ", "2"), Idx(" x n + J2 ] x (1/R)", "2"),
                         Txt(" + JGL + J1")},
                        fontSize);
}

void DrawInverterFeedRollInertia(int16_t& fontSize)
{
    // The roll term stands twice, with the same symbols.
    DrawLine({Frac("JL = [ ", "πρ", "32"), PerMille(" x ", "L"), PerMille(" x ( ", "D"), Idx(" ) ", "4"), Frac(" + ", "πρ", "32"),
              PerMille(" x ", "L"), PerMille(" x ( ", "D"), Idx(" ) ", "4")},
             fontSize);
    // Continues the bracket opened on the row above, two gaps down. W / 4 x D² equals W times the
    // radius squared, which is why no D / 2 appears here.
    DrawLine({Frac(" + ", "W", "4"), PerMille(" x ( ", "D"), Idx(" ) ", "2"), Idx(" + J2 ] x (1/R)", "2"), Txt(" + JGL + J1")},
             fontSize, 2);
    Feed(1);
    InverterInertiaTail(QStringLiteral("   = "), fontSize);
}

void DrawInverterMainAxisInertia(int16_t& fontSize)
{
    // The difference of fourth powers is that of a hollow cylinder, D1 outside and D2 inside; D2 =
    // 0 leaves a solid one. The brace opened here closes on the next row.
    DrawLine({Frac("JL = { ", "πρ1", "32"), PerMille(" x ", "L1"), PerMille(" x [( ", "D1"), Idx(" ) ", "4"), PerMille(" - ( ", "D2"),
              Idx(" ) ", "4"), Frac(" ] + ", "πρ2", "32"), PerMille(" x ", "L2"), PerMille(" x ( ", "D3"), Idx(" ) ", "4")},
             fontSize);
    DrawLine({Idx("   + J2 } x (1/R)", "2"), Txt(" + JGL + J1")}, fontSize, 2);
    Feed(1);
    InverterInertiaTail(QStringLiteral("   = "), fontSize);
}

void DrawInverterBallScrewInertia(int16_t& fontSize)
{
    // 1 / 2π x BP / 10³ is the travel in metres per radian of the screw: BP = 10 gives about
    // 0.00159, which is then squared and multiplied by the moved mass.
    DrawInverterInertia({Frac("JL = [ ", "πρ", "32"), PerMille(" x ", "BL"), PerMille(" x ( ", "BD"), Idx(" ) ", "4"),
                         Txt(" + ( W + W0 ) x (  "), Frac("", "1", "2π"), PerMille(" x ", "BP"), Idx(" ) ", "2"),
                         Idx(" + J2 ] x (1/R)", "2"), Txt(" + J1")},
                        fontSize);
}

void DrawInverterConveyorInertia(int16_t& fontSize)
{
    DrawInverterInertia({Frac("JL = [ ", "W", "4"), PerMille(" x ( ", "D"), Idx(" ) ", "2"), Idx(" + J2 ] x (1/R)", "2"),
                         Txt(" + J1")},
                        fontSize);
}

void DrawInverterManualInertia(int16_t& fontSize)
{
    // The inertia was typed on the manual calculation screen: no formula.
    InverterInertiaTail(QStringLiteral(" JL = "), fontSize);
}
