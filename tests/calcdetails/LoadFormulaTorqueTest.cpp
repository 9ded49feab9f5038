// Section II: every load torque painter of both drives, in SI and MKS units, in its one-formula
// and its case forms, each lift-up and pull-down formula in its motoring and its load-driven
// form, read as rows of text in their order.
#include "PainterFixture.h"

using namespace painter_test;

namespace {

// One row of the tables below: the job to set up and the text it must draw. The rows are filled by
// position, so a field added or moved here shifts the values in both tables.
struct TorqueCase {
    // Appears only in the trace of a failed comparison; nothing is selected by it.
    const char* name;
    // 2 in each servo row, 1 in each inverter row.
    int16_t drive;
    // A number used in both tables means the same machine there, such as 7 for the ball screw and
    // 9 for the conveyor; 0 and 1 occur only with the inverter, 8 and 10 only with the servo.
    int16_t machine;
    // 0 continuous, 1 horizontal, 2 vertical, 3 inclined.
    int16_t motion;
    // The index depends on drive and machine together: the ball screw has its counterweight in
    // item 11 on the servo but in item 10 on the inverter, the conveyor in 8 and 6.
    int wcItem;       // a counterweight of 100 in this item (-1: all machine items 0)
    // Other than 0 only in the manual calculation rows. There it is set against the motion, so a
    // painter that followed the wrong one of the two would draw the other form and fail.
    int16_t option;   // InputOption
    // Compared as a whole list, so a missing, extra or swapped row fails the case, and so does a
    // single differing space.
    QStringList rows; // "mks:" rows in MKS units only
};

// With all machine items 0 the lift-up test holds at its equality edge (motoring TL1) and so
// does the servo pull-down test (load-driven TL2); a counterweight of 100 turns both.
constexpr int AllZero = -1;

// The two spellings differ only in the space before the colon. Ball screw, rack-and-pinion, chain
// and conveyor use this one; table, feed roll, main axis and manual calculation use the other, so
// they can't be merged.
const QString Rated = "TL/TR x 100 = 4.50E+1% ( TR: rated torque of motor)";
const QString RatedSpaced = "TL/TR x 100 = 4.50E+1% ( TR : rated torque of motor)";

// 98.1 N·m / 9.81 = 10 kgf·m, written 1.00E+1 with three significant digits.
const QStringList TlValue = {"   = 9.81E+1 [N·m]", "mks:Tl = TL/9.81 = 1.00E+1 [kgf·m]"};
// 1.50 / 9.81 = 0.1529, rounded to 1.53E-1; the 1.50 itself is written without an exponent.
const QStringList Tl1Value = {"   = 1.50 [N·m]", "mks:Tl1 = TL1/9.81 = 1.53E-1 [kgf·m]"};
// The negative sign must survive in both units: -2.50 / 9.81 = -0.2548, rounded to -2.55E-1.
const QStringList Tl2Value = {"   = -2.50 [N·m]", "mks:Tl2 = TL2/9.81 = -2.55E-1 [kgf·m]"};
const QStringList Tl3Value = {"   = 3.50 [N·m]", "mks:Tl3 = TL3/9.81 = 3.57E-1 [kgf·m]"};

// One formula with its value, then the closing line (none on the inverter page).
QStringList One(const QString& formula, const QString& closing = QString())
{
    // The sum is a new list, so the shared TlValue stays unchanged for the other rows.
    QStringList rows = QStringList{formula} + TlValue;
    // An empty closing must add nothing, since an empty string would count as one more expected
    // row. The servo table also passes none, because its mass note stands between the value and
    // the closing line.
    if (!closing.isEmpty())
        rows << closing;
    return rows;
}

// The servo page's three cases; tl2Values in the order the painter draws them.
QStringList Three(const QString& tl1, const QString& tl2, const QString& tl3, const QStringList& tl2Values = Tl2Value)
{
    // Four entries for each case and the closing line make 13 rows in MKS units and 10 in SI. The
    // headings of TL2 and TL3 end in a space, that of TL1 doesn't; the spaces are part of the
    // compared text.
    return QStringList{"(1) At lift-up ( TL1 )", tl1} + Tl1Value + QStringList{"(2) At pull-down ( TL2 ) ", tl2} +
           tl2Values + QStringList{"(3) At stop ( TL3 ) ", tl3} + Tl3Value + QStringList{Rated};
}

// The inverter page's two cases.
QStringList Two(const QString& tl1, const QString& tl2)
{
    // Two cases of four entries make 8 rows in MKS units and 6 in SI; there is no stop case and no
    // rated torque line.
    return QStringList{"(1) At lift-up ( TL1 )", tl1} + Tl1Value + QStringList{"(2) At pull-down ( TL2 ) ", tl2} + Tl2Value;
}

// The stop formula reads the same for vertical and inclined motion and whichever of TL1 and TL2 is
// motoring, so one text serves all these rows.
const QString BallTl3 = "TL3 = - |[ ( W - Wc ) x 9.81 + F/2πη x ( BP/10^3 ) + k x Fao/2π x ( BP/10^3 )] x GL |";
// Used by the chain rows too; the double spaces inside are part of the expected text.
const QString RackTl3 = "TL3 = - |[ ( W - Wc ) x 9.81/η x ( D/2 x 1/10^3 )  + ( F x  R/10^3 )] x GL |";
const QString ConvTl3 = "TL3 = - | ( W - Wc ) x 9.81/η x ( D/2 x 1/10^3 ) x GL |";
// The rack-and-pinion draws its TL2 kgf·m line above the N·m line.
const QStringList RackTl2Value = {"mks:Tl2 = TL2/9.81 = -2.55E-1 [kgf·m]", "   = -2.50 [N·m]"};
// Follows the value rows of the table machine on both drives; on the servo the rated torque line
// comes after it.
const QStringList TableNote = {"Note. Wg = W1 + W2", "(Table )", "W1 = πρ x ( D/2 x 1/10^3 ) ^2 x L/10^3",
                               "(Work palette)", "W2 = n x W"};

// The table is built from the strings and lists above when the program starts, in the order they
// are written, so they must stay above it. In each row with several formulas one of TL1 and TL2
// has η as a divisor (motoring) and the other as a factor (load-driven).
const TorqueCase ServoCases[] = {
    {"ball screw, horizontal", 2, 7, 1, AllZero, 0,
     One("TL = [ μW x  9.81 + F/2πη x ( BP/10^3 ) + k x Fao/2π x ( BP/10^3 )] x GL", Rated)},
    {"ball screw, continuous: one formula", 2, 7, 0, 11, 0,
     One("TL = [ μW x  9.81 + F/2πη x ( BP/10^3 ) + k x Fao/2π x ( BP/10^3 )] x GL", Rated)},
    {"ball screw, vertical, motoring TL1, load-driven TL2", 2, 7, 2, AllZero, 0,
     Three("TL1 = { [( μ + 1 )W - Wc] x 9.81 + F/2πη x ( BP/10^3 ) + k x Fao/2π x ( BP/10^3 )} x GL",
           "TL2 = { [( μ - 1 )W + Wc] x 9.81 - F/2π x ( BP/10^3 ) x η + k x Fao/2π x ( BP/10^3 )} x GL", BallTl3)},
    {"ball screw, inclined, load-driven TL1, motoring TL2", 2, 7, 3, 11, 0,
     Three("TL1 = { [( sinθ + μcosθ )W - Wc] x 9.81 + F/2π x ( BP/10^3 ) x η + k x Fao/2π x ( BP/10^3 )} x GL",
           "TL2 = { [( μcosθ - sinθ )W + Wc] x 9.81 - F/2πη x ( BP/10^3 ) + k x Fao/2π x ( BP/10^3 )} x GL", BallTl3)},

    {"rack-and-pinion, horizontal", 2, 8, 1, AllZero, 0,
     One("TL = [ μW x 9.81/η x ( D/2 x 1/10^3 )  + ( F x  R/10^3 )] x GL", Rated)},
    {"rack-and-pinion, vertical, motoring TL1, load-driven TL2", 2, 8, 2, AllZero, 0,
     Three("TL1 = { [( μ + 1 )W - Wc] x 9.81/η x ( D/2 x 1/10^3 ) + ( F x  R/10^3 )} x GL",
           "TL2 = {[( μ - 1 )W + Wc] x 9.81 x ( D/2 x 1/10^3 ) x η - ( F x  R/10^3 )} x GL", RackTl3, RackTl2Value)},
    {"rack-and-pinion, vertical, load-driven TL1, motoring TL2", 2, 8, 2, 10, 0,
     Three("TL1 = {[( μ + 1 )W - Wc] x 9.81 x ( D/2 x 1/10^3 ) x η + ( F x  R/10^3 )} x GL",
           "TL2 = { [( μ - 1 )W + Wc] x 9.81/η x ( D/2 x 1/10^3 ) - ( F x  R/10^3 )} x GL", RackTl3, RackTl2Value)},
    {"rack-and-pinion, inclined, load-driven TL1, motoring TL2", 2, 8, 3, 10, 0,
     Three("TL1 = {[( sinθ + μcosθ )W - Wc] x 9.81 x ( D/2 x 1/10^3 ) x η + ( F x  R/10^3 )} x GL",
           "TL2 = { [( μcosθ - sinθ )W + Wc] x 9.81/η x ( D/2 x 1/10^3 )  - ( F x  R/10^3 )} x GL", RackTl3,
           RackTl2Value)},

    {"chain, horizontal", 2, 10, 1, AllZero, 0,
     One("TL = [ μW x 9.81/η x ( D/2 x 1/10^3 )  + ( F x  R/10^3 )] x GL", Rated)},
    {"chain, vertical, motoring TL1, load-driven TL2", 2, 10, 2, AllZero, 0,
     Three("TL1 = { [( μ + 1 )W - Wc] x 9.81/η x ( D/2 x 1/10^3 )  + ( F x  R/10^3 )} x GL",
           "TL2 = {[( μ - 1 )W + Wc] x 9.81 x ( D/2 x 1/10^3 ) x η - ( F x  R/10^3 )} x GL", RackTl3)},
    {"chain, inclined, load-driven TL1, motoring TL2", 2, 10, 3, 10, 0,
     Three("TL1 = {[( sinθ + μcosθ )W - Wc] x 9.81 x ( D/2 x 1/10^3 ) x η + ( F x  R/10^3 )} x GL",
           "TL2 = { [( μcosθ - sinθ )W + Wc] x 9.81/η x ( D/2 x 1/10^3 )  - ( F x  R/10^3 )} x GL", RackTl3)},
    {"chain, vertical, motoring TL2", 2, 10, 2, 10, 0,
     Three("TL1 = {[( μ + 1 )W - Wc] x 9.81 x ( D/2 x 1/10^3 ) x η + ( F x  R/10^3 )} x GL",
           "TL2 = { [( μ - 1 )W + Wc] x 9.81/η x ( D/2 x 1/10^3 )  - ( F x  R/10^3 )} x GL", RackTl3)},

    {"conveyor, horizontal", 2, 9, 1, AllZero, 0, One("TL = μW x 9.81/η x ( D/2 x 1/10^3 ) x GL", Rated)},
    {"conveyor, vertical, motoring TL1, load-driven TL2", 2, 9, 2, AllZero, 0,
     Three("TL1 = [( μ + 1 )W - Wc] x 9.81/η x ( D/2 x 1/10^3 ) x GL",
           "TL2 = [( μ - 1 )W + Wc] x 9.81 x ( D/2 x 1/10^3 ) x η x GL", ConvTl3)},
    {"conveyor, vertical, load-driven TL1, motoring TL2", 2, 9, 2, 8, 0,
     Three("TL1 = [( μ + 1 )W - Wc] x 9.81 x ( D/2 x 1/10^3 ) x η x GL",
           "TL2 = [( μ - 1 )W + Wc] x 9.81/η x ( D/2 x 1/10^3 ) x GL", ConvTl3)},
    // The load-driven inclined TL1 text has no "(" after its "[".
    {"conveyor, inclined, load-driven TL1, motoring TL2", 2, 9, 3, 8, 0,
     Three("TL1 = [ sinθ + μcosθ )W - Wc] x 9.81 x ( D/2 x 1/10^3 ) x η x GL",
           "TL2 = [( μcosθ - sinθ )W + Wc] x 9.81/η x ( D/2 x 1/10^3 ) x GL", ConvTl3)},
    {"conveyor, inclined, motoring TL1, load-driven TL2", 2, 9, 3, AllZero, 0,
     Three("TL1 = [( sinθ + μcosθ )W - Wc] x 9.81/η x ( D/2 x 1/10^3 ) x GL",
           "TL2 = [( μcosθ - sinθ )W + Wc] x 9.81 x ( D/2 x 1/10^3 ) x η x GL", ConvTl3)},

    {"table, vertical: one formula and the mass note", 2, 4, 2, AllZero, 0,
     One("TL = [ μWg x 9.81 x  ( R1 x  1/10^3 ) + ( F x  R2/10^3 )] x GL") + TableNote + QStringList{RatedSpaced}},
    {"feed roll, inclined: one formula", 2, 5, 3, AllZero, 0,
     One("TL = [ μW x 9.81 + F /η x ( D/2 x 1/10^3 ) + ( D/2 x 1/10^3 ) x P x 0.1/η ] x GL", RatedSpaced)},
    {"main axis drive", 2, 6, 1, AllZero, 0, One("TL = T/η x ( D1/2 x 1/10^3 ) x GL", RatedSpaced)},
    // The servo manual calculation goes by the motion, not by its screen's option.
    {"manual calculation, vertical: three typed torques", 2, 11, 2, AllZero, 1,
     {"(1) At lift-up ( TL1 )", " TL1 = 1.50 [N·m]", "mks:Tl1 = TL1/9.81 = 1.53E-1 [kgf·m]",
      "(2) At pull-down ( TL2 ) ", " TL2 = -2.50 [N·m]", "mks:Tl2 = TL2/9.81 = -2.55E-1 [kgf·m]", "(3) At stop ( TL3 ) ",
      " TL3 = 3.50 [N·m]", "mks:Tl3 = TL3/9.81 = 3.57E-1 [kgf·m]", RatedSpaced}},
    {"manual calculation, inclined: one torque", 2, 11, 3, AllZero, 2,
     {" TL = 9.81E+1 [N·m]", "mks:Tl = TL/9.81 = 1.00E+1 [kgf·m]", RatedSpaced}},
};

// The two forms of a formula can differ in spacing as well as in the place of η: the carrier car's
// TL2 has "μcosθ)(" when load-driven and "μcosθ )(" when motoring. The texts are therefore written
// out in full rather than put together from shared pieces.
const TorqueCase InverterCases[] = {
    {"carrier car, horizontal: the speed legend", 1, 0, 1, AllZero, 0,
     One("TL = V/2πN x ( W + W0 ) x 9.81 x μ /η<+700>V :πD/10^3 x N x 1/R")},
    {"carrier car, inclined, motoring TL1, load-driven TL2", 1, 0, 3, AllZero, 0,
     Two("TL1 = [( sinθ + μcosθ )( W + W0 ) - Wc ] x 9.81/η x ( D/2 x 1/10^3 ) x (1/R)",
         "TL2 = - [( sinθ - μcosθ)( W + W0 ) - Wc ] x 9.81 x η x ( D/2 x 1/10^3 ) x (1/R)")},
    {"carrier car, inclined, load-driven TL1, motoring TL2", 1, 0, 3, 7, 0,
     Two("TL1 = [( sinθ + μcosθ )( W + W0 ) - Wc ] x 9.81 x η x ( D/2 x 1/10^3 ) x (1/R)",
         "TL2 = - [( sinθ - μcosθ )( W + W0 ) - Wc ] x 9.81/η x ( D/2 x 1/10^3 ) x (1/R)")},

    {"lift, vertical, motoring TL1, load-driven TL2", 1, 1, 2, AllZero, 0,
     Two("TL1 = V/2πN x [( W1 + W0 ) x μ - Wc ] x 9.81 /η<+700>V :πD/10^3 x N x 1/R",
         "TL2 = - V/2πN x [( W2 + W0 ) x μ - Wc ] x 9.81 x η")},
    {"lift, continuous, load-driven TL1, motoring TL2", 1, 1, 0, 3, 0,
     Two("TL1 = V/2πN x [( W1 + W0 ) x μ - Wc ] x 9.81 x η<+700>V :πD/10^3 x N x 1/R",
         "TL2 = - V/2πN x [( W2 + W0 ) x μ - Wc ] x 9.81 /η")},
    {"lift, inclined, motoring TL1, load-driven TL2", 1, 1, 3, AllZero, 0,
     Two("TL1 = [( sinθ + μcosθ)( W1 + W0 ) - Wc ] x 9.81/η x ( D/2 x 1/10^3 ) x (1/R)",
         "TL2 = - [( sinθ - μcosθ)( W2 + W0 ) - Wc ] x 9.81 x η x ( D/2 x 1/10^3 ) x (1/R)")},
    {"lift, inclined, load-driven TL1, motoring TL2", 1, 1, 3, 3, 0,
     Two("TL1 = [( sinθ + μcosθ )( W1 + W0 ) - Wc ] x 9.81 x η x ( D/2 x 1/10^3 ) x (1/R)",
         "TL2 = - [( sinθ - μcosθ )( W2 + W0 ) - Wc ] x 9.81/η x ( D/2 x 1/10^3 ) x (1/R)")},

    {"table, inclined: one formula and the mass note", 1, 4, 3, AllZero, 0,
     One("TL = [ μWg x 9.81 x ( R1 x 1/10^3 ) + ( F x R2/10^3 )] x (1/R)") + TableNote},
    {"feed roll", 1, 5, 1, AllZero, 0,
     One("TL = [ μW x 9.81 + F /η x ( D/2 x 1/10^3 ) + ( D/2 x 1/10^3 ) x P x 0.1/η ] x (1/R)")},
    {"main axis drive", 1, 6, 3, AllZero, 0, One("TL = T/η x ( D1/2 x 1/10^3 ) x (1/R)")},

    {"ball screw, vertical: one formula", 1, 7, 2, AllZero, 0,
     One("TL = [ μ x ( W + W0) + F ] x 9.81/2πη x BP/10^3 x (1/R)")},
    {"ball screw, inclined, motoring TL1, load-driven TL2", 1, 7, 3, AllZero, 0,
     Two("TL1 = [( sinθ + μcosθ)( W + W0 ) - Wc + F ] x 9.81/2πη x BP/10^3 x (1/R)",
         "TL2 = { - [( sinθ - μcosθ )( W + W0 ) - Wc ] - F } x 9.81 x η/2π x BP/10^3 x (1/R)")},
    {"ball screw, inclined, load-driven TL1, motoring TL2", 1, 7, 3, 10, 0,
     Two("TL1 = [( sinθ + μcosθ)( W + W0 ) - Wc + F ] x 9.81 x η/2π x BP/10^3 x (1/R)",
         "TL2 = { - [( sinθ - μcosθ )( W + W0 ) - Wc ] - F } x 9.81/2πη x BP/10^3 x (1/R)")},

    {"conveyor, continuous: one formula", 1, 9, 0, AllZero, 0, One("TL = μW x 9.81/η x ( D/2 x 1/10^3 ) x (1/R)")},
    {"conveyor, inclined, motoring TL1, load-driven TL2", 1, 9, 3, AllZero, 0,
     Two("TL1 = [( sinθ + μcosθ )W - Wc ] x 9.81/η x ( D/2 x 1/10^3 ) x (1/R)",
         "TL2 = - [( sinθ - μcosθ )W - Wc ] x 9.81 x η x ( D/2 x 1/10^3 ) x (1/R)")},
    {"conveyor, inclined, load-driven TL1, motoring TL2", 1, 9, 3, 6, 0,
     Two("TL1 = [( sinθ + μcosθ ) W - Wc ] x 9.81 x η x ( D/2 x 1/10^3 ) x (1/R)",
         "TL2 = - [( sinθ - μcosθ ) W - Wc ] x 9.81/η x ( D/2 x 1/10^3 ) x (1/R)")},

    // The inverter manual calculation goes by its screen's option, not by the motion.
    {"manual calculation, vertical / inclination option", 1, 11, 1, AllZero, 2,
     {"(1) At lift-up ( TL1 )", " TL1 = 1.50 [N·m]", "mks:Tl1 = TL1/9.81 = 1.53E-1 [kgf·m]",
      "(2) At pull-down ( TL2 ) ", " TL2 = -2.50 [N·m]", "mks:Tl2 = TL2/9.81 = -2.55E-1 [kgf·m]", "(3) At stop ( TL3 ) ",
      " TL3 = 3.50 [N·m]", "mks:Tl3 = TL3/9.81 = 3.57E-1 [kgf·m]"}},
    {"manual calculation, horizontal option", 1, 11, 2, AllZero, 1,
     {" TL = 9.81E+1 [N·m]", "mks:Tl = TL/9.81 = 1.00E+1 [kgf·m]"}},
};

} // namespace

class LoadFormulaTorque : public PainterTest {
protected:
    // Sets the job up from one row, draws it and compares, once for each unit system. It sets all
    // it varies anew on each pass, so the rows don't depend on their order in the table.
    void Check(const TorqueCase& c)
    {
        for (bool si : {true, false}) {
            // All rows fail at the same EXPECT line, so only this trace tells which row and which
            // units were wrong.
            SCOPED_TRACE(QStringLiteral("%1, %2").arg(c.name, si ? "SI" : "MKS").toStdString());
            // Comes first so that the assignments below have the last word over whatever it sets.
            SetJob(c.drive, c.machine, c.motion);
            // Clears a counterweight left by an earlier row, which may have used another item.
            Job().Input.MachineData = {};
            // Keeps -1 from being used as an index. With W = 0 and Wc = 100 the servo lift-up
            // bracket ( μ + 1 )W - Wc is -100, so the load drives; with both 0 it is 0, which
            // still counts as motoring.
            if (c.wcItem >= 0)
                Job().Input.MachineData[c.wcItem] = 100;
            Job().Input.InputOption = c.option;
            Job().Input.SiUnits = si;
            // The same flag must set the job's units and filter the expected rows. EXPECT rather
            // than ASSERT lets the other units still be tried after a mismatch.
            EXPECT_EQ(DrawTorque(), ForUnits(c.rows, si));
        }
    }
};

TEST_F(LoadFormulaTorque, ServoPainters)
{
    for (const TorqueCase& c : ServoCases)
        Check(c);
}

TEST_F(LoadFormulaTorque, InverterPainters)
{
    for (const TorqueCase& c : InverterCases)
        Check(c);
}

// Checks the value rows only: the machine data isn't set here, so the formula rows are left out of
// the comparison.
TEST_F(LoadFormulaTorque, ValuesAsStoredWhateverTheForm)
{
    // The form follows the machine data; the value is the sizing's, sign and all. A TL1 of
    // 98.1 N·m is 10 kgf·m.
    SetJob(1, 1, 2);
    // MKS units, so that the kgf·m rows are drawn and can be checked against the N·m rows above
    // them.
    Job().Input.SiUnits = false;
    Job().Result.LiftTorque = 98.1f;
    // Zero is the edge case of the number format: it is written as a bare 0, with neither decimals
    // nor exponent.
    Job().Result.LowerTorque = 0;
    const QStringList rows = DrawTorque();
    // ASSERT, because the indexes up to 7 below would run past a shorter list. Two cases with
    // heading, formula, N·m and kgf·m give 8.
    ASSERT_EQ(rows.size(), 8);
    EXPECT_EQ(rows[2], "   = 9.81E+1 [N·m]");
    EXPECT_EQ(rows[3], "Tl1 = TL1/9.81 = 1.00E+1 [kgf·m]");
    // The pull-down case starts at row 4 with its heading and formula, which puts its two values
    // at 6 and 7.
    EXPECT_EQ(rows[6], "   = 0 [N·m]");
    EXPECT_EQ(rows[7], "Tl2 = TL2/9.81 = 0 [kgf·m]");
}
