// Section I of the servo page: the load inertia JL referred to the motor shaft, its stored
// value, the GD² line in MKS units and the ratio to the motor inertia.
#include "calcdetails/LoadPainters.h"

#include "calcdetails/LoadFormulaKit.h"
#include "common/NumberText.h"
#include "job/JobState.h"

using namespace loadf;

namespace {

// Horizontal operation moves the mass alone; every other motion its counterweight with it.
bool Horizontal() { return Job().Input.MovePtrnKind == 1; }
QString MassNumerator() { return Horizontal() ? QStringLiteral("W") : QStringLiteral("( W + Wc ) "); }

// Everything after the formula: the value, the GD² line, two lines, then JL over JM.
void ServoInertiaTail(const QString& valuePrefix, int16_t size)
{
    const JobResultRec& r = Job().Result;
    InertiaValueLine(valuePrefix, r.ResultValue[0], size);
    Gd2Line(QStringLiteral(" = 4 x JL = "), r.ResultValue[0], size);
    Feed(2);
    DrawLine({Frac(QString(), QStringLiteral("JL"), QStringLiteral("JM"))}, size, 0);
    ContinueText(QStringLiteral("   = ") + FormatSciNumber(r.ResultValue[3]) + QStringLiteral("  (  JM : Motor inertia ) "),
                 size);
}

void DrawServoInertia(const FormulaPieces& formula, int16_t size)
{
    DrawLine(formula, size);
    Feed(1);
    ServoInertiaTail(QStringLiteral("   = "), size);
}

} // namespace

void DrawServoBallScrewInertia(int16_t& fontSize)
{
    DrawServoInertia({Frac("JL = [ ", "πρ", "32"), PerMille(" x ", "BL"), PerMille(" x  ( ", "BD"), Idx(" ) ", "4"),
                      Txt(Horizontal() ? " + W x ( " : " + ( W + Wc ) x ( "), Frac("", "1", "2π"), PerMille(" x ", "BP"),
                      Idx(" ) ", "2"), Idx(" + J2 ] x GL", "2"), Txt(" + JGL + J1 ")},
                     fontSize);
}

void DrawServoRackInertia(int16_t& fontSize)
{
    DrawServoInertia({Frac("JL = [ ", "π x 7850", "32"), PerMille(" x ", "L"), PerMille(" x ( ", "D"), Idx(" ) ", "4"),
                      Frac(" + ", MassNumerator(), "4"), PerMille(" x ( ", "D"), Idx(" ) ", "2"), Idx(" + J2 ] x  GL", "2"),
                      Txt(" + JGL + J1 ")},
                     fontSize);
}

void DrawServoConveyorInertia(int16_t& fontSize)
{
    DrawServoInertia({Frac("JL = [ ", "πρ", "32"), PerMille(" x ", "L"), PerMille(" x ( ", "D"), Idx(" )", "4"), Txt(" x n "),
                      Frac("+ ", MassNumerator(), "4"), PerMille(" x ( ", "D"), Idx(" ) ", "2"), Idx(" + J2 ] x  GL", "2"),
                      Txt(" + JGL + J1")},
                     fontSize);
}

void DrawServoChainInertia(int16_t& fontSize)
{
    DrawServoInertia({Frac("JL = {[ ", "π x 7850", "32"), PerMille(" x ", "L"), PerMille(" x ( ", "D"), Idx(" ) ", "4"),
                      Txt(" ] x n "), Frac(" + ", MassNumerator(), "4"), PerMille(" x ( ", "D"), Idx(" ) ", "2"),
                      Idx("+ J2 } x GL", "2"), Txt(" + JGL + J1")},
                     fontSize);
}

void DrawServoTableInertia(int16_t& fontSize)
{
    DrawServoInertia({Frac("JL = [ ", "πρ", "32"), PerMille(" x ", "L"), PerMille(" x ( ", "D"), Idx(" ) ", "4"),
                      Frac(" + W x ( ", "D", "2"), PerMille(" x ", "1"), Idx(" ) ", "2"), Idx(" x n + J2 ] x GL", "2"),
                      Txt(" + JGL + J1 ")},
                     fontSize);
}

void DrawServoFeedRollInertia(int16_t& fontSize)
{
    DrawServoInertia({Frac("JL = [ ", "πρ", "32"), PerMille(" x ", "L"), PerMille(" x ( ", "D"), Idx(" ) ", "4"), Txt(" x  n"),
                      Frac(" + ", "W", "4"), PerMille(" x ( ", "D"), Idx(" ) ", "2"), Idx(" + J2 ] x  GL", "2"),
                      Txt(" + JGL + J1 ")},
                     fontSize);
}

void DrawServoMainAxisInertia(int16_t& fontSize)
{
    DrawLine({Frac("JL = { ", "πρ1", "32"), PerMille(" x ", "L1"), PerMille(" x  [( ", "D1"), Idx(" ) ", "4"),
              PerMille(" - ( ", "D2"), Idx(" ) ", "4"), Frac(" ] + ", "πρ2", "32"), PerMille(" x ", "L2"), PerMille(" x ( ", "D3"),
              Idx(" ) ", "4"), Idx(" + J2 } x  GL", "2")},
             fontSize);
    // The second line follows two line gaps below the first, with no line fed between.
    NewLineText(QStringLiteral(" + JGL + J1 "), fontSize, 2);
    Feed(1);
    ServoInertiaTail(QStringLiteral("   = "), fontSize);
}

void DrawServoManualInertia(int16_t& fontSize)
{
    // The inertia was typed on the manual calculation screen: no formula.
    ServoInertiaTail(QStringLiteral(" JL  = "), fontSize);
}
