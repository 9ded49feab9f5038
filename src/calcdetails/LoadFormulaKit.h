// What the load inertia and load torque painters of the calculation-details page share: the
// lines that repeat from construction to construction (value lines, GD² lines, kgf·m lines,
// case headings, the closing TL/TR line), and the tests that choose between the motoring
// form of a torque formula (η divides) and its load-driven form (" x η" multiplies).
//
// Every line is drawn on the page's drawing target at the painter's font size; a line that
// starts a row stands at x 900 (a case heading at 800), one line gap below the current y.
#pragma once

#include <QString>

#include <cstdint>

#include "calcdetails/FormulaLine.h"

struct JobInputRec;

namespace plat {
class Surface;
}

namespace loadf {

// The page's drawing target (a CalcDrawError when none is set) and line gap (CalcPage()).
plat::Surface& Target();
double Gap();

// The pieces of a line followed by more pieces.
FormulaPieces operator+(FormulaPieces first, const FormulaPieces& more);

// A formula line: the first piece at (900, current y + gaps x line gap), the rest after it.
void DrawLine(const FormulaPieces& pieces, int16_t size, int gaps = 1);

// FeedFormulaLine(n) on the target.
void Feed(int lines);

// A text at (900, current y + gaps x line gap).
void NewLineText(const QString& text, int16_t size, int gaps = 1);
// A text at the current position.
void ContinueText(const QString& text, int16_t size);

// The inverter page's speed legend beside a formula: "V :πD/10" with the index "3", 700 twips
// after the current position, then tail (" x N x (1/R)" beside an inertia, " x N x 1/R"
// beside a torque).
void SpeedLegend(const QString& tail, int16_t size);

// The inverter page's radius tail of a torque formula: x ( D over 2 x 1 over 10³ ) x (1/R).
FormulaPieces RadiusTail();

// The table's note on the mass Wg under its torque: two lines fed, "Note. Wg = W1 + W2" at the
// current y, then "(Table )", the W1 line, "(Work palette)" two gaps lower and "W2 = n x W".
void TableMassNote(int16_t size);

// A case heading ("(1) At lift-up ( TL1 )" ...) at (800, current y + line gap).
void CaseHeading(const QString& heading, int16_t size);
// The three case headings of the lift-up, pull-down and stop torques (the last two end in a
// blank), by case 0, 1 and 2.
QString LiftCaseHeading(int caseIndex);

// Inertia value line: prefix & FormatSciNumber(jl) & "[kg·m²]" (no blank before the bracket).
void InertiaValueLine(const QString& prefix, float jl, int16_t size);
// In MKS units only: one line fed, then "GD" with the index "2" at x 900 and, after it,
// tail & FormatSciNumber(4 x jl) & " [kgf·m²]"; a 4 x jl beyond the single range raises a
// CalcDrawError after "GD²" is drawn, which ends the page's drawing. tail is " = 4 x JL = " or, for the lift's two
// inertias, "1 = 4 x JL1 = " and "2 = 4 x JL2 = ".
void Gd2Line(const QString& tail, float jl, int16_t size);

// Torque value line: prefix & FormatSciNumber(v) & " [N·m]" ("   = " under a formula, " TL1 = "
// where the line names its symbol itself).
void TorqueValueLine(const QString& prefix, float v, int16_t size);
// kgf·m line: the fraction label over "9.81" (label "Tl1 = ", symbol "TL1"), then " = " &
// FormatSciNumber(v / 9.81) & " [kgf·m]".
void KgfTorqueLine(const QString& label, const QString& symbol, float v, int16_t size);
// The kgf·m line in MKS units only, one line fed before it.
void MksTorqueLine(const QString& label, const QString& symbol, float v, int16_t size);
// The value block under a torque formula: one line fed, the "   = " value line, then the MKS
// line. symbol "TL", "TL1" ..., whose label is "Tl = ", "Tl1 = " ...
void TorqueValueBlock(const QString& symbol, float v, int16_t size);
// The MKS label of a torque symbol: "TL1" gives "Tl1 = ".
QString KgfLabel(const QString& symbol);

// The servo closing line: two lines fed, TL over TR at the current y (no line gap), then
// " x 100 = " & FormatSciNumber(ResultValue(4)) & tail.
void RatedTorqueLine(const QString& tail, int16_t size);
inline const char* const RatedTail = "% ( TR: rated torque of motor)";
inline const char* const RatedTailSpaced = "% ( TR : rated torque of motor)";

// Which form the lift-up (TL1) and pull-down (TL2) torque formulas take.
struct TorqueForms {
    bool LiftMotoring = true;  // TL1: η divides
    bool LowerMotoring = true; // TL2: η divides
};

// Servo vertical and inclined motion: W x (μ + 1) or W x (sin θ + μ cos θ) at least Wc gives
// the motoring TL1; W x (1 − μ) or W x (sin θ − μ cos θ) at least Wc the load-driven TL2.
// The same switch as the sizing's, so the page prints the form the sizing took.
TorqueForms ServoForms(const JobInputRec& in, int itemW, int itemMu, int itemWc);

// Inverter inclined plane: P1 = (sin θ + μ cos θ) x mass1 at least Wc gives the motoring TL1,
// P2 = (sin θ − μ cos θ) x mass2 below Wc the motoring TL2; each product rounded to single
// precision, θ = angle x 3.14159 / 180 kept in single precision, as the sizing forms them.
TorqueForms InverterInclinedForms(const JobInputRec& in, double mass1, double mass2, float mu, float wc);

// A machine item as the sizing reads it (0 outside the array).
float Item(const JobInputRec& in, int k);

} // namespace loadf
