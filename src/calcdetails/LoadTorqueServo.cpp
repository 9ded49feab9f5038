// Section II of the servo page: the load torque formulas with their stored values, the kgf·m
// lines in MKS units and the ratio to the rated torque. Vertical and inclined motion write the
// lift-up, pull-down and stop torques, each lift-up and pull-down formula in its motoring or
// load-driven form.
#include "calcdetails/LoadPainters.h"

#include "calcdetails/LoadFormulaKit.h"
#include "job/JobState.h"

using namespace loadf;

namespace {

// Vertical (2) and inclined (3) motion write three cases; continuous running and horizontal
// operation one formula.
bool ThreeCases() { return Job().Input.MovePtrnKind == 2 || Job().Input.MovePtrnKind == 3; }
// Once ThreeCases() holds, false here means inclined. The two bracket helpers rely on that and
// would give the inclined text for any other pattern.
bool Vertical() { return Job().Input.MovePtrnKind == 2; }

// The heading of case 0, 1 or 2 and one line fed.
void StartCase(int caseIndex, int16_t size)
{
    CaseHeading(LiftCaseHeading(caseIndex), size);
    Feed(1);
}

// The numerators of the lift-up and pull-down mass terms, vertical or inclined.
QString LiftBracket() { return Vertical() ? "[( μ + 1 )W - Wc] x 9.81" : "[( sinθ + μcosθ )W - Wc] x 9.81"; }
// The signs are already turned, so TL2 carries no leading minus as it does on the inverter page.
// With μ = 0.1, W = 10 and Wc = 2 the vertical lift bracket gives 1.1 x 10 - 2 = 9 and this one
// -0.9 x 10 + 2 = -7, before the factor 9.81: a negative result means the load drives the motion.
QString LowerBracket() { return Vertical() ? "[( μ - 1 )W + Wc] x 9.81" : "[( μcosθ - sinθ )W + Wc] x 9.81"; }

// The rack-and-pinion and the chain: the same formulas, the same machine items. In the
// motoring form the chain puts a blank after ")" in vertical motion too; in MKS units the
// rack-and-pinion draws its TL2 kgf·m line above the N·m line.
void DrawRackChainTorque(bool chain, int16_t size)
{
    const JobResultRec& r = Job().Result;
    // The single formula needs no motoring test. This early exit has to draw the rated torque line
    // itself, since the one at the end is not reached.
    if (!ThreeCases()) {
        DrawLine({Frac("TL = [ ", "μW x 9.81", "η"), Frac(" x ( ", "D", "2"), PerMille(" x ", "1"), Txt(" ) "),
                  PerMille(" + ( F x  ", "R"), Txt(" )] x GL")},
                 size);
        TorqueValueBlock("TL", r.ResultValue[1], size);
        RatedTorqueLine(RatedTail, size);
        return;
    }
    // Takes item numbers, where the inverter's test takes the values. They depend on the machine:
    // the ball screw and the conveyor pass other numbers.
    const TorqueForms forms = ServoForms(Job().Input, 6, 5, 10);
    // Applies to the motoring form only; the load-driven form closes with " ) x η" for both
    // machines.
    const QString motoringClose = (Vertical() && !chain) ? " )" : " ) ";

    StartCase(0, size);
    // Motoring puts η under the bracket. Load-driven leaves the bracket as plain text and the η
    // follows the radius instead. Either way the "{" opened here is closed by the last piece of
    // the line.
    FormulaPieces lift = forms.LiftMotoring ? FormulaPieces{Frac("TL1 = { ", LiftBracket(), "η")} : FormulaPieces{Txt("TL1 = {" + LiftBracket())};
    DrawLine(lift + FormulaPieces{Frac(" x ( ", "D", "2"), PerMille(" x ", "1"), Txt(forms.LiftMotoring ? motoringClose : " ) x η"),
                           PerMille(" + ( F x  ", "R"), Txt(" )} x GL")},
             size);
    TorqueValueBlock("TL1", r.LiftTorque, size);
    Feed(1);

    StartCase(1, size);
    FormulaPieces lower =
        forms.LowerMotoring ? FormulaPieces{Frac("TL2 = { ", LowerBracket(), "η")} : FormulaPieces{Txt("TL2 = {" + LowerBracket())};
    // F is subtracted here, while the lift-up and stop formulas add it.
    DrawLine(lower + FormulaPieces{Frac(" x ( ", "D", "2"), PerMille(" x ", "1"), Txt(forms.LowerMotoring ? motoringClose : " ) x η"),
                            PerMille(" - ( F x  ", "R"), Txt(" )} x GL")},
             size);
    // Here the lines are fed by hand because TorqueValueBlock is not used. Both lines show the
    // same stored LowerTorque, and the N·m line starts with a bare "=" since the symbol already
    // stands above it.
    if (!chain && !Job().Input.SiUnits) {
        Feed(1);
        KgfTorqueLine("Tl2 = ", "TL2", r.LowerTorque, size);
        Feed(1);
        TorqueValueLine("   = ", r.LowerTorque, size);
    } else {
        TorqueValueBlock("TL2", r.LowerTorque, size);
    }
    Feed(1);

    StartCase(2, size);
    // The stop torque has one form, with η always below. The bars with the minus in front make the
    // written result zero or negative whatever the sign of W - Wc.
    DrawLine({Frac("TL3 = - |[ ", "( W - Wc ) x 9.81", "η"), Frac(" x ( ", "D", "2"), PerMille(" x ", "1"), Txt(" ) "),
              PerMille(" + ( F x  ", "R"), Txt(" )] x GL |")},
             size);
    TorqueValueBlock("TL3", r.HoldTorque, size);
    RatedTorqueLine(RatedTail, size);
}

} // namespace

void DrawServoBallScrewTorque(int16_t& fontSize)
{
    const JobResultRec& r = Job().Result;
    if (!ThreeCases()) {
        DrawLine({Frac("TL = [ ", "μW x  9.81 + F", "2πη"), PerMille(" x ( ", "BP"), Txt(" ) + k x "), Frac("", "Fao", "2π"),
                  PerMille(" x ( ", "BP"), Txt(" )] x GL")},
                 fontSize);
        TorqueValueBlock("TL", r.ResultValue[1], fontSize);
        RatedTorqueLine(RatedTail, fontSize);
        return;
    }
    const TorqueForms forms = ServoForms(Job().Input, 5, 4, 11);
    // Closes the "{" of TL1 and TL2 alike. The Fao term lies outside the part that η acts on, so
    // it reads the same in both forms. TL3 ends in a bar and writes its own tail.
    const FormulaPieces forceTail = {Frac(" + k x ", "Fao", "2π"), PerMille(" x ( ", "BP"), Txt(" )} x GL")};

    StartCase(0, fontSize);
    // F shares the numerator with the mass term, so η acts on both. Load-driven keeps 2π alone
    // below and multiplies by η after the lead.
    DrawLine(FormulaPieces{Frac("TL1 = { ", LiftBracket() + " + F", forms.LiftMotoring ? "2πη" : "2π"), PerMille(" x ( ", "BP"),
                    Txt(forms.LiftMotoring ? " )" : " ) x η")} +
                 forceTail,
             fontSize);
    TorqueValueBlock("TL1", r.LiftTorque, fontSize);
    Feed(1);

    StartCase(1, fontSize);
    // Only F changes sign for the pull-down; the Fao term in the shared tail is still added.
    DrawLine(FormulaPieces{Frac("TL2 = { ", LowerBracket() + " - F", forms.LowerMotoring ? "2πη" : "2π"), PerMille(" x ( ", "BP"),
                    Txt(forms.LowerMotoring ? " )" : " ) x η")} +
                 forceTail,
             fontSize);
    TorqueValueBlock("TL2", r.LowerTorque, fontSize);
    Feed(1);

    StartCase(2, fontSize);
    DrawLine({Frac("TL3 = - |[ ", "( W - Wc ) x 9.81 + F", "2πη"), PerMille(" x ( ", "BP"), Frac(" ) + k x ", "Fao", "2π"),
              PerMille(" x ( ", "BP"), Txt(" )] x GL |")},
             fontSize);
    TorqueValueBlock("TL3", r.HoldTorque, fontSize);
    RatedTorqueLine(RatedTail, fontSize);
}

// false gives the rack-and-pinion its spacing in vertical motion and its own order of the TL2
// lines in MKS units.
void DrawServoRackTorque(int16_t& fontSize) { DrawRackChainTorque(false, fontSize); }

void DrawServoChainTorque(int16_t& fontSize) { DrawRackChainTorque(true, fontSize); }

void DrawServoConveyorTorque(int16_t& fontSize)
{
    const JobResultRec& r = Job().Result;
    // Leaves its "(" open on purpose; the text each caller appends must begin with the closing
    // ")".
    const FormulaPieces radius = {Frac(" x ( ", "D", "2"), PerMille(" x ", "1")};
    if (!ThreeCases()) {
        DrawLine(FormulaPieces{Frac("TL = ", "μW x 9.81", "η")} + radius + FormulaPieces{Txt(" ) x GL")}, fontSize);
        TorqueValueBlock("TL", r.ResultValue[1], fontSize);
        RatedTorqueLine(RatedTail, fontSize);
        return;
    }
    const TorqueForms forms = ServoForms(Job().Input, 1, 0, 8);

    StartCase(0, fontSize);
    // The load-driven inclined text lacks the "(" after its "[", as it always has.
    const QString liftText = Vertical() ? "TL1 = [( μ + 1 )W - Wc] x 9.81" : "TL1 = [ sinθ + μcosθ )W - Wc] x 9.81";
    FormulaPieces lift = forms.LiftMotoring ? FormulaPieces{Frac("TL1 = ", LiftBracket(), "η")} : FormulaPieces{Txt(liftText)};
    DrawLine(lift + radius + FormulaPieces{Txt(forms.LiftMotoring ? " ) " : " ) x η "), Txt("x GL")}, fontSize);
    TorqueValueBlock("TL1", r.LiftTorque, fontSize);
    Feed(1);

    StartCase(1, fontSize);
    // The load-driven pull-down can reuse LowerBracket() as it is, whereas the lift-up above needs
    // its own text.
    FormulaPieces lower = forms.LowerMotoring ? FormulaPieces{Frac("TL2 = ", LowerBracket(), "η")} : FormulaPieces{Txt("TL2 = " + LowerBracket())};
    DrawLine(lower + radius + FormulaPieces{Txt(forms.LowerMotoring ? " ) " : " ) x η "), Txt("x GL")}, fontSize);
    TorqueValueBlock("TL2", r.LowerTorque, fontSize);
    Feed(1);

    StartCase(2, fontSize);
    // No form is chosen for the stop: η divides in every case, and the closing bar comes after GL
    // so that the whole product is inside.
    DrawLine(FormulaPieces{Frac("TL3 = - | ", "( W - Wc ) x 9.81", "η")} + radius + FormulaPieces{Txt(" ) "), Txt("x GL |")}, fontSize);
    TorqueValueBlock("TL3", r.HoldTorque, fontSize);
    RatedTorqueLine(RatedTail, fontSize);
}

void DrawServoTableTorque(int16_t& fontSize)
{
    // The table is not split by motion pattern, so one formula and ResultValue[1] serve every
    // setting.
    DrawLine({Txt("TL = [ μWg x 9.81"), PerMille(" x  ( R1 x  ", "1"), PerMille(" ) + ( F x  ", "R2"), Txt(" )] x GL")}, fontSize);
    TorqueValueBlock("TL", Job().Result.ResultValue[1], fontSize);
    TableMassNote(fontSize);
    // The machines with a single formula and the manual page use the spaced tail; those that can
    // write three cases use RatedTail.
    RatedTorqueLine(RatedTailSpaced, fontSize);
}

void DrawServoFeedRollTorque(int16_t& fontSize)
{
    // Two terms share the one "[": the feed force and the P term, each with its own D/2 and its
    // own η, and GL multiplies their sum.
    DrawLine({Frac("TL = [ ", "μW x 9.81 + F ", "η"), Frac(" x ( ", "D", "2"), PerMille(" x ", "1"), Frac(" ) + ( ", "D", "2"),
              PerMille(" x ", "1"), Frac(" ) x ", "P x 0.1", "η"), Txt(" ] x GL")},
             fontSize);
    TorqueValueBlock("TL", Job().Result.ResultValue[1], fontSize);
    RatedTorqueLine(RatedTailSpaced, fontSize);
}

void DrawServoMainAxisTorque(int16_t& fontSize)
{
    DrawLine({Frac("TL = ", "T", "η"), Frac(" x ( ", "D1", "2"), PerMille(" x ", "1"), Txt(" ) x GL")}, fontSize);
    TorqueValueBlock("TL", Job().Result.ResultValue[1], fontSize);
    RatedTorqueLine(RatedTailSpaced, fontSize);
}

void DrawServoManualTorque(int16_t& fontSize)
{
    // The torques were typed on the manual calculation screen: each value line names its symbol.
    const JobResultRec& r = Job().Result;
    // Only vertical motion lists the three torques; every other pattern, the inclined one
    // included, shows the single value.
    if (Vertical()) {
        const float values[3] = {r.LiftTorque, r.LowerTorque, r.HoldTorque};
        for (int c = 0; c < 3; ++c) {
            const QString symbol = QStringLiteral("TL%1").arg(c + 1);
            // Unlike the inverter's manual page, a line is fed under the heading before the value.
            StartCase(c, fontSize);
            TorqueValueLine(" " + symbol + " = ", values[c], fontSize);
            MksTorqueLine(KgfLabel(symbol), symbol, values[c], fontSize);
            if (c < 2)
                Feed(1);
        }
    } else {
        TorqueValueLine(" TL = ", r.ResultValue[1], fontSize);
        MksTorqueLine("Tl = ", "TL", r.ResultValue[1], fontSize);
    }
    // Stands after both branches, so the ratio is drawn once, below the last value.
    RatedTorqueLine(RatedTailSpaced, fontSize);
}
