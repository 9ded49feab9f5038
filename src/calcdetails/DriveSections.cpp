// The closing sections of the two pages: on the servo page the effective torque and the
// regenerative energy or power, on the inverter page the required power, the effective current
// and the braking resistor.
#include "calcdetails/CalcSections.h"
#include "calcdetails/FormulaLine.h"
#include "calcdetails/SectionDrawing.h"
#include "job/JobState.h"

using namespace calcdraw;

namespace {

// These strings are file-local constants because several formula tables share them, so every
// section prints the same dots, the same eta and the same joule unit with its two leading blanks.
const QString Dots3 = QStringLiteral("\u00B7\u00B7\u00B7");
const QString Eta = QStringLiteral("\u03B7");
const QString J = QStringLiteral("  [J]");

// "Name = " over the stored value with its unit, as separate pieces.
FormulaLine ValueLine(const QString& prefix, float value, const QString& unit, double x = 900, double k = 2)
{
    // Only the prefix is placed by x and k; the number and the unit follow wherever the piece
    // before them ended, so a longer number pushes the unit to the right instead of running into
    // it. With the defaults the row starts at 900 twips, two line gaps below the current one.
    return {x, k, {Txt(prefix), Txt(Sci(value)), Txt(unit)}};
}

} // namespace

// Writes how Trms is obtained, then its stored value, then its share of the rated torque. The font
// size arrives by reference but is only copied, so the caller's value stays as it was.
void DrawServoEffectiveTorque(int16_t& fontSize)
{
    const JobState& job = Job();
    const JobResultRec& r = job.Result;
    const int16_t size = fontSize;
    // Kind 0 has no torque pattern to average, so the effective torque is simply the load torque.
    // Any other kind gets the root over the squared torques weighted with their times.
    if (job.Input.MovePtrnKind != 0) {
        // The last argument, 3, is the index of the term after which the denominator starts.
        // Counting from 0, term 3 is " x t2 )", so "t6 + t12" stands below the dots and what
        // follows them, not at the left end of the bar.
        const RootFraction trms{QStringLiteral("Trms = "),
                                {{QStringLiteral("( T1"), QStringLiteral("2")},
                                 {QStringLiteral(" x t1 ) + "), QString()},
                                 {QStringLiteral("( T2"), QStringLiteral("2")},
                                 {QStringLiteral(" x t2 )"), QString()},
                                 {QStringLiteral("+ ") + Dots3, QString()},
                                 {QStringLiteral("+ { T12"), QStringLiteral("2")},
                                 {QStringLiteral(" x  [ t12 -( t7 +") + Dots3 + QStringLiteral("+ t11 )]}"), QString()}},
                                QStringLiteral("t6 + t12"),
                                3};
        // DrawRootFraction takes an absolute place and has no k, so the two line gaps that a table
        // row would ask for are added here.
        DrawRootFraction(trms, size, 900, CurY() + 2 * Gap());
    } else {
        // The legend has k = 0, which keeps it on the row of the formula, further right at 4700.
        DrawFormulaLines({{900, 2, {Txt(QStringLiteral("Trms = TL"))}},
                   {4700, 0, {Txt(QStringLiteral("TL : Load torque") + NmUnit)}}},
                  size);
    }
    // The fraction shows where the percentage comes from, but the printed percentage is the stored
    // ResultValue[5] and is not divided out here. The closing feed of three lines makes room for
    // the section that follows.
    DrawFormulaLines({ValueLine(QStringLiteral("     = "), r.EffTorque, NmUnit),
               {900, 2, {Frac(QString(), QStringLiteral("Trms"), QStringLiteral("TR")),
                         Frac(QStringLiteral(" x 100 = "), Sci(r.EffTorque), Sci(r.RatedTorque)),
                         Txt(QStringLiteral(" x 100 = ")), Txt(Sci(r.ResultValue[5])),
                         Txt(QStringLiteral("%  (TR : Rated torque of motor)")), LineFeed(3)}}},
              size);
}

// Prints the four energies as formula plus stored value, adds a fifth when a braking resistor
// takes part, and ends with the two totals to compare. kind is only read: 2 stands for the
// built-in resistor, 3 for an external one, and other values leave the fifth energy out.
void DrawServoRegenEnergy(int16_t& fontSize, int16_t& kind)
{
    const JobResultRec& r = Job().Result;
    const int16_t size = fontSize;
    const QString pi = QStringLiteral("\u03C0");
    // Rows are relative to each other, so changing one k moves everything below it. The Em3 value
    // has k = 0 because its legend has already gone down 0 + 1 + 1 = 2 gaps, the usual distance
    // between formula and value. The capacitor legend starts with k = -3 to climb back beside Em4;
    // its five further rows bring it to -3 + 5 = 2 gaps below the Em4 value, where the next
    // heading continues.
    DrawFormulaLines(
        {{700, 2, {Txt(QStringLiteral("V ) Regenerative energy   * the pattern of the forward and reversal are considered."))}, 2},
         {800, 1, {Txt(QStringLiteral("a ) Kinetic energy of driving part"))}},
         {900, 2, {Frac(QStringLiteral("Em1 = "), QStringLiteral("1"), QStringLiteral("2")),
                   Frac(QStringLiteral(" x ( JM + JL ) x ( "), QStringLiteral("2") + pi + QStringLiteral("N"), QStringLiteral("60")),
                   Idx(QStringLiteral(" ) "), QStringLiteral("2"))}},
         ValueLine(QStringLiteral("    = "), r.RegenEm1, J),
         {800, 2, {Txt(QStringLiteral("b ) Consumption energy by load torque"))}},
         {900, 2, {Frac(QStringLiteral("Em2 = "), QStringLiteral("2") + pi, QStringLiteral("60")),
                   Frac(QStringLiteral(" x TL x N x td x "), QStringLiteral("1"), QStringLiteral("2"))}},
         {4900, 0, {Txt(QStringLiteral("td : Decelerating time[s]"))}},
         ValueLine(QStringLiteral("    = "), r.RegenEm2, J),
         {800, 2, {Txt(QStringLiteral(" c ) Consumption energy by motor winding register when decelerating"))}},
         {900, 2, {Frac(QStringLiteral("Em3 = 3 x ( "), QStringLiteral("TD x IR"), QStringLiteral("TR")),
                   Idx(QStringLiteral(" ) "), QStringLiteral("2")), Txt(QStringLiteral(" x R x td"))}},
         {4900, 0, {Txt(QStringLiteral("TD : Decelerating torque") + NmUnit)}},
         {4900, 1, {Txt(QStringLiteral("IR : Rated current of motor [A]"))}},
         {4900, 1, {Txt(QStringLiteral("R  : Fase winding registance (star connection)[\u03A9]"))}},
         ValueLine(QStringLiteral("    = "), r.RegenEm3, J, 900, 0),
         {800, 2, {Txt(QStringLiteral("d ) Accumulation energy of smoothing capacitor"))}},
         {900, 2, {Frac(QStringLiteral("Em4 = "), QStringLiteral("1"), QStringLiteral("2")),
                   Idx(QStringLiteral(" x C x V"), QStringLiteral("2"))}},
         ValueLine(QStringLiteral("    = "), r.RegenEm4, J),
         {4900, -3, {Txt(QStringLiteral("C : Capacitor of amplifier[\u03BCF]"))}},
         {4900, 1, {Idx(QStringLiteral("V"), QStringLiteral("2")), Idx(QStringLiteral(" :{370"), QStringLiteral("2")),
                    Txt(QStringLiteral(" - ( 200 x ")), RootTxt(QStringLiteral("2")), Idx(QStringLiteral(" ) "), QStringLiteral("2")),
                    Txt(QStringLiteral("} [V]"))}},
         {4900, 1, {Txt(QStringLiteral("370\u00B7\u00B7\u00B7\u00B7\u00B7\u00B7\u00B7\u00B7It is a level to which the transistor of the"))}},
         {4900, 1, {Txt(QStringLiteral("           external braking resistor is turned on. "))}},
         {4900, 1, {Txt(QStringLiteral("           All models are set in common."))}},
         {4900, 1, {Txt(QStringLiteral("200 x ")), RootTxt(QStringLiteral("2")), Txt(QStringLiteral("\u00B7\u00B7DC link voltage"))}}},
        size);

    // This one flag decides both whether the Em5 block is printed and whether Em5 enters the total
    // and its label, so the three cannot disagree.
    const bool withResistor = kind == 2 || kind == 3;
    if (withResistor) {
        const bool builtIn = kind == 2;
        // The heading has k = 0 because the feed in front of it already moves the row down; a feed
        // before the first drawn piece is carried out before the row's height is taken.
        DrawFormulaLines({{800, 0, {LineFeed(1), Txt(builtIn ? QStringLiteral("e) Rated power of built-in resistance")
                                                   : QStringLiteral("e ) Rated power of external braking resistance"))}},
                   {900, 2, {Txt(builtIn ? QStringLiteral("Em5 = W x ( t6 + t12 )  (W : Cont.(*) resistor capacity of built-in resistance)")
                                          : QStringLiteral("Em5 = W x ( t6 + t12 )  (W : Cont.(*) resistor capacity of external braking resistance)"))}},
                   {2900, 1, {Txt(QStringLiteral("*: Continuous operation duty"))}},
                   ValueLine(QStringLiteral("    = "), r.RegenEm5, J, 900, 1)},
                  size);
    }

    // The stored single-precision values are widened before they are added, so the sum is rounded
    // to single precision just once, when it is handed to Sci. Em1 stays out because it is the
    // energy that this consumption is compared with.
    double total = double(r.RegenEm3) + double(r.RegenEm2) + double(r.RegenEm4);
    if (withResistor)
        total += double(r.RegenEm5);
    // The colon of the second total is a row of its own with k = 0, placed at 4450 on the line of
    // its caption.
    DrawFormulaLines({{800, 2, {Txt(QStringLiteral("Consumption energy by motor and amplifier :")), Txt(Sci(float(total))),
                         Txt(withResistor ? QStringLiteral(" [J]( Em2 + Em3 + Em4 + Em5 )") : QStringLiteral(" [J]( Em2 + Em3 + Em4 )"))}},
               {800, 1, {Txt(QStringLiteral("Kinetic energy of driving part"))}},
               {4450, 0, {Txt(QStringLiteral(":")), Txt(Sci(r.RegenEm1)), Txt(QStringLiteral(" [J]( Em1 )"))}}},
              size);
}

namespace {

// The numerator of the regenerative power and the legend of its terms, by the kind of motion
// and by which of the fifth times (t5, t11) are in use.
struct RegenPowerTerms {
    // The names P1, P2 and so on used here must be the ones that the legend explains; both are
    // built from the same two flags.
    QString numerator;
    // One entry for each printed row, in the order of the P numbers, with the note on the unit of
    // N as the last entry.
    std::vector<QString> legend;
};

// The P numbers are consecutive, so a term that is left out moves the later ones down. Horizontal
// with t5 unused and t11 used gives P1 x t3, P2 x t9 and P3 x t11, and the legend then explains P3
// with T11; with t5 in use the same t11 term is P4. A new term therefore has to be added to the
// numerator and to the legend under the same condition.
RegenPowerTerms PowerTerms(bool horizontal, bool f5, bool f11)
{
    const QString decel = QStringLiteral("[W](Regenerative electric power when decelerating)");
    const QString constant = QStringLiteral("[W](Regenerative electric power at constant speed)");
    RegenPowerTerms t;
    // Horizontal motion counts only the decelerating times t3, t5, t9 and t11, each with the
    // factor 1/2.
    if (horizontal) {
        t.numerator = QStringLiteral("P1 x t3 ");
        t.numerator += f5 ? QStringLiteral("+ P2 x t5 + P3 x t9") : QStringLiteral("+ P2 x t9");
        if (f11)
            t.numerator += f5 ? QStringLiteral("+ P4 x t11") : QStringLiteral("+ P3 x t11");
        t.legend.push_back(QStringLiteral("P1 : 0.105 x T3 x N1 x (1/2) ") + decel);
        if (f5) {
            t.legend.push_back(QStringLiteral("P2 : 0.105 x T5 x N2 x (1/2)") + decel);
            t.legend.push_back(QStringLiteral("P3 : 0.105 x T9 x N3 x (1/2)") + decel);
        } else {
            t.legend.push_back(QStringLiteral("P2 : 0.105 x T9 x N3 x (1/2)") + decel);
        }
        if (f11)
            t.legend.push_back((f5 ? QStringLiteral("P4") : QStringLiteral("P3")) + QStringLiteral(" : 0.105 x T11 x N4 x (1/2)") +
                               decel);
        t.legend.push_back(QStringLiteral("* The unit of N at the speed is [r/min]. "));
        return t;
    }
    // Otherwise the constant-speed times t2, t4, t8 and t10 count as well, in full, each followed
    // by its deceleration with the factor 1/2. With neither flag set this gives P1 x t2 + P2 x t3
    // + P3 x t8 + P4 x t9.
    t.numerator = QStringLiteral("P1 x t2 + P2 x t3");
    t.numerator += f5 ? QStringLiteral(" + P3 x t4 + P4 x t5 + P5 x t8 + P6 x t9") : QStringLiteral(" + P3 x t8 + P4 x t9");
    if (f11)
        t.numerator += f5 ? QStringLiteral(" + P7 x t10 + P8 x t11") : QStringLiteral(" + P5 x t10 + P6 x t11");
    t.legend.push_back(QStringLiteral("P1 : 0.105 x T2 x N1") + constant);
    t.legend.push_back(QStringLiteral("P2: 0.105 x T3 x N1 x (1/2)") + decel);
    if (f5) {
        t.legend.push_back(QStringLiteral("P3 : 0.105 x T4 x N2") + constant);
        t.legend.push_back(QStringLiteral("P4 : 0.105 x T5 x N2 x (1/2)") + decel);
        t.legend.push_back(QStringLiteral("P5 : 0.105 x T8 x N3") + constant);
        t.legend.push_back(QStringLiteral("P6 : 0.105 x T9 x N3 x (1/2)") + decel);
    } else {
        t.legend.push_back(QStringLiteral("P3 : 0.105 x T8 x N3") + constant);
        t.legend.push_back(QStringLiteral("P4 : 0.105 x T9 x N3 x (1/2)") + decel);
    }
    // The last pair takes the next free numbers: 7 and 8 after the six terms with t5, or 5 and 6
    // after the four without it. The numerator above makes the same choice.
    if (f11) {
        const QString a = f5 ? QStringLiteral("P7") : QStringLiteral("P5");
        const QString b = f5 ? QStringLiteral("P8") : QStringLiteral("P6");
        t.legend.push_back(a + QStringLiteral(" : 0.105 x T10 x N4") + constant);
        t.legend.push_back(b + QStringLiteral(" : 0.105 x T11 x N4 x (1/2)") + decel);
    }
    t.legend.push_back(QStringLiteral("* The unit of N at the speed is r/min. "));
    return t;
}

} // namespace

// Prints the power formula with its legend beside it, then the resistor's capacity and the
// regenerative power below each other for comparison.
void DrawServoRegenPower(int16_t& fontSize)
{
    const JobState& job = Job();
    const JobResultRec& r = job.Result;
    const int16_t size = fontSize;
    // Only kind 1 is treated as horizontal; any other kind, 0 included, gets the terms with
    // constant speed. A pattern value of zero drops the terms that belong to it.
    const RegenPowerTerms terms =
        PowerTerms(job.Input.MovePtrnKind == 1, job.Input.DrvPtrnVal[4] != 0, job.Input.DrvPtrnVal[12] != 0);

    // The rows are collected in a vector because the number of legend rows varies, from 3 to 5 for
    // horizontal motion and from 5 to 9 otherwise. The extra 2 on the heading is its larger font
    // size.
    std::vector<FormulaLine> lines = {
        {700, 2, {Txt(QStringLiteral("V ) Regenerative electric power"))}, 2},
        {900, 2, {Frac(QStringLiteral("P = "), terms.numerator, QStringLiteral("t6 + t12"))}},
        ValueLine(QStringLiteral("  = "), r.ResultValue[2], QStringLiteral(" [W]")),
    };
    // The first legend row shares the line of the power value, and each further one goes down one
    // gap. The rows after the loop therefore start below the legend, whatever its length.
    for (size_t i = 0; i < terms.legend.size(); ++i)
        lines.push_back({4900, i == 0 ? 0.0 : 1.0, {Txt(terms.legend[i])}});
    // A resistor type in the result means that an external one was selected, so its capacity is
    // printed; an empty type falls back to the built-in resistor.
    if (!r.BrakeResType.Text().isEmpty())
        lines.push_back(ValueLine(QStringLiteral("Regenerative resistance capacity at  resistance connecting :"), r.ExtResW,
                                  QStringLiteral(" [W]"), 800, 1));
    else
        lines.push_back(ValueLine(QStringLiteral("Rated power of built-in resistance :"), r.BuiltInResW, QStringLiteral(" [W]"), 800, 1));
    // The value already shown under the formula is repeated here so that it stands directly below
    // the capacity it is compared with.
    lines.push_back(ValueLine(QStringLiteral("Regenerative electric power      :"), r.ResultValue[2], QStringLiteral(" [W]"), 800, 1));
    DrawFormulaLines(lines, size);
}

// Shows the power formula that fits the machine type, then the stored result.
void DrawInverterRequiredPower(int16_t& fontSize)
{
    const int16_t type = Job().Input.MachineType;
    const int16_t size = fontSize;
    // Fans and pumps are written with flow and head, all other machines with torque and speed. The
    // factor S is part of each form except the one for manual calculation.
    if (type == MachineFan || type == MachinePump)
        DrawFormulaLine({900, 1, {Frac(QStringLiteral("P = "), QStringLiteral("Q x H"), QStringLiteral("6.12 x g")),
                           Frac(QStringLiteral(" x "), QStringLiteral("100"), Eta), Txt(QStringLiteral(" x S"))}},
                 size);
    else
        DrawFormulaLine({900, 1, {Frac(QStringLiteral("P = "), QStringLiteral("TL"), QStringLiteral("9.55")),
                           Txt(type == MachineManualCalc ? QStringLiteral(" x N") : QStringLiteral(" x N x S"))}},
                 size);
    // ResultValue[2] is printed in kW here, while DrawServoRegenPower prints the same slot in W:
    // its meaning depends on the kind of drive the job was calculated for.
    DrawFormulaLine({900, 1, {LineFeed(1), Txt(QStringLiteral("   = ")), Txt(Sci(Job().Result.ResultValue[2])), Txt(QStringLiteral(" [kW]"))}},
             size);
}

// Writes the root formula for the effective current, then the stored ratio and the note on how to
// read it.
void DrawInverterEffectiveCurrent(int16_t& fontSize)
{
    const int16_t size = fontSize;
    // Here the denominator is about as long as the numerator, so the last argument is -1 and both
    // start at the same place.
    const RootFraction irms{QStringLiteral("Irms = "),
                            {{QStringLiteral("( I1"), QStringLiteral("2")},
                             {QStringLiteral(" x t1 )+"), QString()},
                             {QStringLiteral("( I2"), QStringLiteral("2")},
                             {QStringLiteral(" x t2 )+ "), QString()},
                             {Dots3, QString()},
                             {QStringLiteral("+{ I12"), QStringLiteral("2")},
                             {QStringLiteral(" x [ t12 -( t7 +") + Dots3 + QStringLiteral("+ t11 )]}"), QString()}},
                            QStringLiteral("( K1 x t1 )+( K2 x t2 )+ ") + Dots3 + QStringLiteral(" +{ K12 x[ t12 -( t7 +") + Dots3 +
                                QStringLiteral("+ t11 )]}"),
                            -1};
    DrawRootFraction(irms, size, 900, CurY() + 3 * Gap());
    // The value carries no unit because it is a ratio to the rated current: 1 means exactly the
    // rated current, and from there on the note asks for cooling.
    DrawFormulaLines({{900, 2, {Txt(QStringLiteral("     = ")), Txt(Sci(Job().Result.EffCurrentRatio))}},
               {900, 2, {Txt(QStringLiteral("* It is a calculation of the ratio to the rated current ."))}},
               {900, 1, {Txt(QStringLiteral("It is necessary to cool the motor in case of one or more.")), LineFeed(3)}}},
              size);
}

// Prints three stored results, each under its own small heading.
void DrawInverterBraking(int16_t& fontSize)
{
    const JobResultRec& r = Job().Result;
    const int16_t size = fontSize;
    // Name, number and unit are joined into one text piece here, unlike in ValueLine. BrakeDuty is
    // stored as a fraction and scaled to percent for printing, so 0.05 appears as 5. The feeds
    // that end the value rows add to the k of the next heading, so both make up the gap between
    // the parts.
    DrawFormulaLines({{700, 2, {Txt(QStringLiteral("VI ) Selection of braking resistor"))}, 2},
               {800, 2, {Txt(QStringLiteral("a ) Braking torque"))}},
               {900, 2, {Txt(QStringLiteral("\u03C4 = ") + Sci(r.BrakeTorque) + NmUnit), LineFeed(2)}},
               {800, 1, {Txt(QStringLiteral("b ) Braking time"))}},
               {900, 2, {Txt(QStringLiteral("tDB = ") + Sci(r.BrakeTime) + QStringLiteral("[s]")), LineFeed(2)}},
               {800, 1, {Txt(QStringLiteral("c ) Duty cycle"))}},
               {900, 2, {Frac(QStringLiteral("%ED = "), QStringLiteral("tDB"), QStringLiteral("t6 + t12")), Txt(QStringLiteral(" x 100"))}},
               {900, 2, {Txt(QStringLiteral("     = ") + Sci(float(r.BrakeDuty * 100.0f)) + QStringLiteral(" [%]")), LineFeed(2)}}},
              size);
}
