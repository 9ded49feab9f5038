// Section II of the inverter page: the load torque formulas with their stored values and the
// kgf·m lines in MKS units. On the inclined plane (and for the lift always) the lift-up and
// pull-down torques are written apart, each formula in its motoring or load-driven form.
#include "calcdetails/LoadPainters.h"

#include "calcdetails/LoadFormulaKit.h"
#include "job/JobState.h"

using namespace loadf;

namespace {

// Picks between one formula and the lift-up/pull-down pair for the carrier, ball screw and
// conveyor. The lift writes the pair either way and uses this only to choose which formulas it
// shows.
bool Inclined() { return Job().Input.MovePtrnKind == 3; }

// The heading of case 0 or 1 and one line fed.
void StartCase(int caseIndex, int16_t size)
{
    CaseHeading(LiftCaseHeading(caseIndex), size);
    Feed(1);
}

// Explains the V over 2πN formulas. On the lift's page it is drawn under TL1 only, although TL2
// uses the same fraction.
void TorqueSpeedLegend(int16_t size) { SpeedLegend(" x N x 1/R", size); }

// The lift-up and pull-down formulas as the form asks: a fraction over η, or one text ending
// in " x η".
FormulaPieces OverEta(bool motoring, const QString& label, const QString& bracket, const QString& loadDrivenText)
{
    // label and bracket are used only in this branch, where η divides the bracket. The load-driven
    // text has to bring its own label and the same bracket, so a change to a formula must be made
    // in both arguments.
    if (motoring)
        return {Frac(label, bracket, "η")};
    return {Txt(loadDrivenText)};
}

} // namespace

void DrawInverterCarrierTorque(int16_t& fontSize)
{
    const JobInputRec& in = Job().Input;
    const JobResultRec& r = Job().Result;
    // Without an incline only the single torque in ResultValue[1] is shown, and the function ends
    // before the motoring test, which serves the pair alone.
    if (!Inclined()) {
        DrawLine({Frac("TL = ", "V", "2πN"), Frac(" x ", "( W + W0 ) x 9.81 x μ ", "η")}, fontSize);
        TorqueSpeedLegend(fontSize);
        TorqueValueBlock("TL", r.ResultValue[1], fontSize);
        return;
    }
    // The cast makes the addition run in double precision. One mass fills both slots of the call
    // below because TL1 and TL2 move the same W + W0.
    const double mass = static_cast<double>(Item(in, 0)) + Item(in, 1);
    const TorqueForms forms = InverterInclinedForms(in, mass, mass, Item(in, 4), Item(in, 7));

    StartCase(0, fontSize);
    // The chosen form changes only the printed text. The number below it is the stored result, so
    // nothing is recalculated here.
    DrawLine(OverEta(forms.LiftMotoring, "TL1 = ", "[( sinθ + μcosθ )( W + W0 ) - Wc ] x 9.81",
                     "TL1 = [( sinθ + μcosθ )( W + W0 ) - Wc ] x 9.81 x η") +
                 RadiusTail(),
             fontSize);
    TorqueValueBlock("TL1", r.LiftTorque, fontSize);
    Feed(1);

    StartCase(1, fontSize);
    // The minus sign is part of the label in the fraction form and is repeated inside the
    // load-driven text, so both forms print the same sign.
    DrawLine(OverEta(forms.LowerMotoring, "TL2 = - ", "[( sinθ - μcosθ )( W + W0 ) - Wc ] x 9.81",
                     "TL2 = - [( sinθ - μcosθ)( W + W0 ) - Wc ] x 9.81 x η") +
                 RadiusTail(),
             fontSize);
    TorqueValueBlock("TL2", r.LowerTorque, fontSize);
}

void DrawInverterLiftTorque(int16_t& fontSize)
{
    const JobInputRec& in = Job().Input;
    const JobResultRec& r = Job().Result;
    // W1 belongs to the lift-up and W2 to the pull-down, each together with W0. That is why this
    // machine passes two different masses to the motoring test.
    const float w0 = Item(in, 0), w1 = Item(in, 1), w2 = Item(in, 2), wc = Item(in, 3);
    if (Inclined()) {
        const TorqueForms forms = InverterInclinedForms(in, static_cast<double>(w1) + w0, static_cast<double>(w2) + w0,
                                                        Item(in, 6), wc);
        StartCase(0, fontSize);
        DrawLine(OverEta(forms.LiftMotoring, "TL1 = ", "[( sinθ + μcosθ)( W1 + W0 ) - Wc ] x 9.81",
                         "TL1 = [( sinθ + μcosθ )( W1 + W0 ) - Wc ] x 9.81 x η") +
                     RadiusTail(),
                 fontSize);
        TorqueValueBlock("TL1", r.LiftTorque, fontSize);
        Feed(1);

        StartCase(1, fontSize);
        DrawLine(OverEta(forms.LowerMotoring, "TL2 = - ", "[( sinθ - μcosθ )( W2 + W0 ) - Wc ] x 9.81",
                         "TL2 = - [( sinθ - μcosθ)( W2 + W0 ) - Wc ] x 9.81 x η") +
                     RadiusTail(),
                 fontSize);
        TorqueValueBlock("TL2", r.LowerTorque, fontSize);
        return;
    }
    // Vertical operation and continuous running alike: the mass sums against the counterweight,
    // each difference formed in single precision.
    const float q1 = w1 + w0 - wc;
    // The pull-down test runs the other way: here a negative difference puts η under the bracket.
    // With w0 = 100, w1 = 300, w2 = 50 and wc = 500, q1 is -100, so TL1 is multiplied by η, and q2
    // is -350, so TL2 is divided by it. At exactly zero TL1 is divided and TL2 multiplied.
    const float q2 = w2 + w0 - wc;

    StartCase(0, fontSize);
    DrawLine({Frac("TL1 = ", "V", "2πN"), q1 >= 0 ? Frac(" x ", "[( W1 + W0 ) x μ - Wc ] x 9.81 ", "η")
                                                  : Txt(" x [( W1 + W0 ) x μ - Wc ] x 9.81 x η")},
             fontSize);
    TorqueSpeedLegend(fontSize);
    TorqueValueBlock("TL1", r.LiftTorque, fontSize);
    Feed(1);

    StartCase(1, fontSize);
    DrawLine({Frac("TL2 = - ", "V", "2πN"), q2 < 0 ? Frac(" x ", "[( W2 + W0 ) x μ - Wc ] x 9.81 ", "η")
                                                   : Txt(" x [( W2 + W0 ) x μ - Wc ] x 9.81 x η")},
             fontSize);
    TorqueValueBlock("TL2", r.LowerTorque, fontSize);
}

void DrawInverterTableTorque(int16_t& fontSize)
{
    // The pieces join from left to right into one formula. A bracket opened in one piece is closed
    // by a later one, so pieces can't be dropped or reordered singly.
    DrawLine({Txt("TL = [ μWg x 9.81"), PerMille(" x ( R1 x ", "1"), PerMille(" ) + ( F x ", "R2"), Txt(" )] x (1/R)")}, fontSize);
    TorqueValueBlock("TL", Job().Result.ResultValue[1], fontSize);
    TableMassNote(fontSize);
}

void DrawInverterFeedRollTorque(int16_t& fontSize)
{
    // The "[" of the first piece closes only in the last one, so the factor 1/R applies to both
    // the feed term and the P term.
    DrawLine({Frac("TL = [ ", "μW x 9.81 + F ", "η"), Frac(" x ( ", "D", "2"), PerMille(" x ", "1"), Frac(" ) + ( ", "D", "2"),
              PerMille(" x ", "1"), Frac(" ) x ", "P x 0.1", "η"), Txt(" ] x (1/R)")},
             fontSize);
    TorqueValueBlock("TL", Job().Result.ResultValue[1], fontSize);
}

void DrawInverterMainAxisTorque(int16_t& fontSize)
{
    DrawLine({Frac("TL = ", "T", "η"), Frac(" x ( ", "D1", "2"), PerMille(" x ", "1"), Txt(" ) x (1/R)")}, fontSize);
    TorqueValueBlock("TL", Job().Result.ResultValue[1], fontSize);
}

void DrawInverterBallScrewTorque(int16_t& fontSize)
{
    const JobInputRec& in = Job().Input;
    const JobResultRec& r = Job().Result;
    // Shared by the single formula and both cases, so the three lines always end alike.
    const FormulaPieces leadTail = {PerMille(" x ", "BP"), Txt(" x (1/R)")};
    if (!Inclined()) {
        DrawLine(FormulaPieces{Frac("TL = ", "[ μ x ( W + W0) + F ] x 9.81", "2πη")} + leadTail, fontSize);
        TorqueValueBlock("TL", r.ResultValue[1], fontSize);
        return;
    }
    // 2π or 2πη stands under the whole force term; the force F takes no part in the test.
    const double mass = static_cast<double>(Item(in, 5)) + Item(in, 9);
    // The counterweight goes in last, as in the lift's call. It sits at a different item number on
    // each machine, so the numbers can't be copied from one painter to another.
    const TorqueForms forms = InverterInclinedForms(in, mass, mass, Item(in, 4), Item(in, 10));

    StartCase(0, fontSize);
    const QString lift = "[( sinθ + μcosθ)( W + W0 ) - Wc + F ] x 9.81";
    // Both forms are fractions here, so OverEta does not fit: η moves from beside 2π in the
    // denominator up into the numerator.
    DrawLine(FormulaPieces{forms.LiftMotoring ? Frac("TL1 = ", lift, "2πη") : Frac("TL1 = ", lift + " x η", "2π")} + leadTail,
             fontSize);
    TorqueValueBlock("TL1", r.LiftTorque, fontSize);
    Feed(1);

    StartCase(1, fontSize);
    // The minus stands inside the braces rather than in the label, because it turns the mass term
    // while F has its own sign.
    const QString lower = "{ - [( sinθ - μcosθ )( W + W0 ) - Wc ] - F } x 9.81";
    DrawLine(FormulaPieces{forms.LowerMotoring ? Frac("TL2 = ", lower, "2πη") : Frac("TL2 = ", lower + " x η", "2π")} + leadTail,
             fontSize);
    TorqueValueBlock("TL2", r.LowerTorque, fontSize);
}

void DrawInverterConveyorTorque(int16_t& fontSize)
{
    const JobInputRec& in = Job().Input;
    const JobResultRec& r = Job().Result;
    if (!Inclined()) {
        DrawLine(FormulaPieces{Frac("TL = ", "μW x 9.81", "η")} + RadiusTail(), fontSize);
        TorqueValueBlock("TL", r.ResultValue[1], fontSize);
        return;
    }
    // The conveyor has a single mass item with no W0 to add, and it serves both directions.
    const double mass = Item(in, 1);
    const TorqueForms forms = InverterInclinedForms(in, mass, mass, Item(in, 0), Item(in, 6));

    StartCase(0, fontSize);
    DrawLine(OverEta(forms.LiftMotoring, "TL1 = ", "[( sinθ + μcosθ )W - Wc ] x 9.81",
                     "TL1 = [( sinθ + μcosθ ) W - Wc ] x 9.81 x η") +
                 RadiusTail(),
             fontSize);
    TorqueValueBlock("TL1", r.LiftTorque, fontSize);
    Feed(1);

    StartCase(1, fontSize);
    DrawLine(OverEta(forms.LowerMotoring, "TL2 = - ", "[( sinθ - μcosθ ) W - Wc ] x 9.81",
                     "TL2 = - [( sinθ - μcosθ )W - Wc ] x 9.81 x η") +
                 RadiusTail(),
             fontSize);
    TorqueValueBlock("TL2", r.LowerTorque, fontSize);
}

void DrawInverterManualTorque(int16_t& fontSize)
{
    // The torques were entered on the manual calculation screen: each value line names its
    // symbol and follows its heading without a line fed between.
    const JobResultRec& r = Job().Result;
    // The entry option alone decides between three torques and one; the motion pattern is not
    // consulted.
    if (Job().Input.InputOption == 2) {
        // The order must follow the case headings and the symbol numbers: index 0 is headed as
        // case 0 and printed as TL1, index 2 as TL3.
        const float values[3] = {r.LiftTorque, r.LowerTorque, r.HoldTorque};
        for (int c = 0; c < 3; ++c) {
            const QString symbol = QStringLiteral("TL%1").arg(c + 1);
            CaseHeading(LiftCaseHeading(c), fontSize);
            TorqueValueLine(" " + symbol + " = ", values[c], fontSize);
            MksTorqueLine(KgfLabel(symbol), symbol, values[c], fontSize);
            // A line is fed between cases but not after the third, so the section ends right below
            // its last value.
            if (c < 2)
                Feed(1);
        }
    } else {
        TorqueValueLine(" TL = ", r.ResultValue[1], fontSize);
        MksTorqueLine("Tl = ", "TL", r.ResultValue[1], fontSize);
    }
}
