// Section I: every load inertia painter of both drives, in SI and MKS units, with each mass
// term the kind of motion chooses, read as rows of text in their order.
#include "PainterFixture.h"


using namespace painter_test;

namespace {

// One job and the rows its inertia section must give. The three numbers go to SetJob as they are,
// and the name only labels a failure.
struct InertiaCase {
    const char* name;
    int16_t drive;
    int16_t machine;
    int16_t motion;
    QStringList rows; // "mks:" rows in MKS units only
};

// The rows that follow the formula on most servo pages. The fixture's JL of 0.25 reads 2.50E-1,
// and GD² is 4 x 0.25 = 1.00. These lists and the formulas below must stay above the case tables,
// because objects of one file are constructed in the order they are defined.
const QStringList ServoTail = {"   = 2.50E-1[kg·m²]", "mks:GD^2 = 4 x JL = 1.00 [kgf·m²]",
                               "JL/JM   = 2.50  (  JM : Motor inertia ) "};
// The inverter page has no JL/JM row.
const QStringList InverterTail = {"   = 2.50E-1[kg·m²]", "mks:GD^2 = 4 x JL = 1.00 [kgf·m²]"};

// Horizontal motion carries the load W alone. Rows are compared exactly, so double and trailing
// blanks in these texts count.
const QString BallScrewW =
    "JL = [ πρ/32 x BL/10^3 x  ( BD/10^3 ) ^4 + W x ( 1/2π x BP/10^3 ) ^2 + J2 ] x GL^2 + JGL + J1 ";
// Continuous and vertical motion add the counterweight Wc to the moved mass.
const QString BallScrewWc =
    "JL = [ πρ/32 x BL/10^3 x  ( BD/10^3 ) ^4 + ( W + Wc ) x ( 1/2π x BP/10^3 ) ^2 + J2 ] x GL^2 + JGL + J1 ";
// 7850 is written out where the ball screw formula has ρ. W/4 x D^2 is the mass at the radius, W x
// (D/2)^2.
const QString RackW = "JL = [ π x 7850/32 x L/10^3 x ( D/10^3 ) ^4 + W/4 x ( D/10^3 ) ^2 + J2 ] x  GL^2 + JGL + J1 ";
const QString RackWc =
    "JL = [ π x 7850/32 x L/10^3 x ( D/10^3 ) ^4 + ( W + Wc ) /4 x ( D/10^3 ) ^2 + J2 ] x  GL^2 + JGL + J1 ";
// Here n multiplies the roll term, not the mass W, and the text ends without a blank.
const QString ConveyorW = "JL = [ πρ/32 x L/10^3 x ( D/10^3 )^4 x n + W/4 x ( D/10^3 ) ^2 + J2 ] x  GL^2 + JGL + J1";
const QString ConveyorWc =
    "JL = [ πρ/32 x L/10^3 x ( D/10^3 )^4 x n + ( W + Wc ) /4 x ( D/10^3 ) ^2 + J2 ] x  GL^2 + JGL + J1";
const QString ChainW = "JL = {[ π x 7850/32 x L/10^3 x ( D/10^3 ) ^4 ] x n  + W/4 x ( D/10^3 ) ^2+ J2 } x GL^2 + JGL + J1";
const QString ChainWc =
    "JL = {[ π x 7850/32 x L/10^3 x ( D/10^3 ) ^4 ] x n  + ( W + Wc ) /4 x ( D/10^3 ) ^2+ J2 } x GL^2 + JGL + J1";
// Here n multiplies the mass term instead of the cylinder term.
const QString ServoTable =
    "JL = [ πρ/32 x L/10^3 x ( D/10^3 ) ^4 + W x ( D/2 x 1/10^3 ) ^2 x n + J2 ] x GL^2 + JGL + J1 ";
// The same terms as ConveyorW with other spacing, so the two texts cannot be shared.
const QString ServoFeedRoll = "JL = [ πρ/32 x L/10^3 x ( D/10^3 ) ^4 x  n + W/4 x ( D/10^3 ) ^2 + J2 ] x  GL^2 + JGL + J1 ";
// The first part is a hollow cylinder, hence D1^4 less D2^4. The text stops at GL^2 because " +
// JGL + J1 " is drawn as a row of its own, which the case adds.
const QString ServoMainAxis = "JL = { πρ1/32 x L1/10^3 x  [( D1/10^3 ) ^4 - ( D2/10^3 ) ^4 ] + πρ2/32 x L2/10^3 x "
                              "( D3/10^3 ) ^4 + J2 } x  GL^2";

// Constructions that take Wc appear both with and without it, so a wrong choice of mass term shows
// as a wrong first row.
const InertiaCase ServoCases[] = {
    {"ball screw, horizontal", 2, 7, 1, QStringList{BallScrewW} + ServoTail},
    {"ball screw, continuous", 2, 7, 0, QStringList{BallScrewWc} + ServoTail},
    {"ball screw, vertical", 2, 7, 2, QStringList{BallScrewWc} + ServoTail},
    {"rack-and-pinion, horizontal", 2, 8, 1, QStringList{RackW} + ServoTail},
    {"rack-and-pinion, inclined", 2, 8, 3, QStringList{RackWc} + ServoTail},
    {"conveyor, horizontal", 2, 9, 1, QStringList{ConveyorW} + ServoTail},
    {"conveyor, vertical", 2, 9, 2, QStringList{ConveyorWc} + ServoTail},
    {"chain, horizontal", 2, 10, 1, QStringList{ChainW} + ServoTail},
    {"chain, continuous", 2, 10, 0, QStringList{ChainWc} + ServoTail},
    {"table, vertical: always W", 2, 4, 2, QStringList{ServoTable} + ServoTail},
    {"feed roll, inclined: always W", 2, 5, 3, QStringList{ServoFeedRoll} + ServoTail},
    {"main axis drive: a second line", 2, 6, 1, QStringList{ServoMainAxis, " + JGL + J1 "} + ServoTail},
    {"manual calculation: no formula", 2, 11, 2,
     {" JL  = 2.50E-1[kg·m²]", "mks:GD^2 = 4 x JL = 1.00 [kgf·m²]", "JL/JM   = 2.50  (  JM : Motor inertia ) "}},
    // A drive kind other than 1 is the servo system.
    {"drive kind 0 takes the servo page", 0, 4, 1, QStringList{ServoTable} + ServoTail},
};

// The gear ratio is written (1/R) here where the servo formulas have GL. The lift cannot use
// InverterTail: it draws two inertias, JL1 = 0.5 with GD² = 2.00 and JL2 = 0.25 with GD² = 1.00,
// and only the first formula carries the speed legend.
const InertiaCase InverterCases[] = {
    {"carrier car: the speed legend", 1, 0, 1,
     QStringList{"JL = (V/2πN ) ^2 x ( W + W0 ) + J2 x (1/R)^2 + J1<+700>V :πD/10^3 x N x (1/R)"} + InverterTail},
    {"lift: two inertias", 1, 1, 2,
     {"(1) At lift-up ( JL1 )",
      "JL1 = (V/2πN ) ^2 x ( W1 + W0 + Wc ) + J2 x (1/R)^2 + J1<+700>V :πD/10^3 x N x (1/R)", "   = 5.00E-1[kg·m²]",
      "mks:GD^21 = 4 x JL1 = 2.00 [kgf·m²]", "(2) At pull-down ( JL2 ) ",
      "JL2 = (V/2πN ) ^2 x ( W2 + W0 + Wc ) + J2 x (1/R)^2 + J1", "   = 2.50E-1[kg·m²]",
      "mks:GD^22 = 4 x JL2 = 1.00 [kgf·m²]"}},
    {"table", 1, 4, 1,
     QStringList{"JL = [ πρ/32 x L/10^3 x ( D/10^3 ) ^4 + W x ( D/2 x 1/10^3 ) ^2 x n + J2 ] x (1/R)^2 + JGL + J1"} +
         InverterTail},
    {"feed roll: the roll term twice, a second line", 1, 5, 1,
     QStringList{"JL = [ πρ/32 x L/10^3 x ( D/10^3 ) ^4 + πρ/32 x L/10^3 x ( D/10^3 ) ^4",
                 " + W/4 x ( D/10^3 ) ^2 + J2 ] x (1/R)^2 + JGL + J1"} +
         InverterTail},
    {"main axis drive: a second line", 1, 6, 1,
     QStringList{"JL = { πρ1/32 x L1/10^3 x [( D1/10^3 ) ^4 - ( D2/10^3 ) ^4 ] + πρ2/32 x L2/10^3 x ( D3/10^3 ) ^4",
                 "   + J2 } x (1/R)^2 + JGL + J1"} +
         InverterTail},
    {"ball screw, vertical: ( W + W0 ) and no JGL", 1, 7, 2,
     QStringList{"JL = [ πρ/32 x BL/10^3 x ( BD/10^3 ) ^4 + ( W + W0 ) x (  1/2π x BP/10^3 ) ^2 + J2 ] x (1/R)^2 + J1"} +
         InverterTail},
    {"conveyor", 1, 9, 3, QStringList{"JL = [ W/4 x ( D/10^3 ) ^2 + J2 ] x (1/R)^2 + J1"} + InverterTail},
    {"manual calculation: no formula", 1, 11, 1, {" JL = 2.50E-1[kg·m²]", "mks:GD^2 = 4 x JL = 1.00 [kgf·m²]"}},
};

} // namespace

class LoadFormulaInertia : public PainterTest {
protected:
    // Draws the same job once in each unit system against one list of rows. A mismatch in SI does
    // not stop the MKS pass, and the trace tells which of the two failed.
    void Check(const InertiaCase& c)
    {
        for (bool si : {true, false}) {
            SCOPED_TRACE(QStringLiteral("%1, %2").arg(c.name, si ? "SI" : "MKS").toStdString());
            SetJob(c.drive, c.machine, c.motion);
            Job().Input.SiUnits = si;
            EXPECT_EQ(DrawInertia(), ForUnits(c.rows, si));
        }
    }
};

TEST_F(LoadFormulaInertia, ServoPainters)
{
    for (const InertiaCase& c : ServoCases)
        Check(c);
}

TEST_F(LoadFormulaInertia, InverterPainters)
{
    for (const InertiaCase& c : InverterCases)
        Check(c);
}

TEST_F(LoadFormulaInertia, ConstructionsTheDriveDoesNotServeDrawNothing)
{
    // Machines 0 and 1 belong to the inverter only, 8 and 10 to the servo only, and 2 and 3 to
    // neither. -1, 12 and 200 lie outside the known constructions and must be ignored like the
    // others, without a heading or an error.
    const struct {
        int16_t drive, machine;
    } none[] = {{2, 0}, {2, 1}, {2, 2}, {2, 3}, {1, 2}, {1, 3}, {1, 8}, {1, 10}, {1, -1}, {2, 12}, {1, 200}};
    for (const auto& n : none) {
        SCOPED_TRACE(testing::Message() << "drive " << n.drive << ", machine " << n.machine);
        SetJob(n.drive, n.machine, 1);
        EXPECT_EQ(DrawInertia(), QStringList());
        EXPECT_EQ(DrawTorque(), QStringList());
    }
}

TEST_F(LoadFormulaInertia, ValuesAsStoredWithTheirSign)
{
    // Nothing is recalculated: zero reads "0", a negative value keeps its sign, and GD² is four
    // times the stored JL.
    SetJob(2, 4, 1);
    Job().Input.SiUnits = false;
    Job().Result.ResultValue[0] = 0;
    Job().Result.ResultValue[3] = -1;
    // mid(1) leaves out the formula row, which the case tables already check.
    EXPECT_EQ(DrawInertia().mid(1), QStringList({"   = 0[kg·m²]", "GD^2 = 4 x JL = 0 [kgf·m²]",
                                                 "JL/JM   = -1.00  (  JM : Motor inertia ) "}));
    // The MKS choice made above still holds after SetJob, so the GD² row is expected again: 4 x
    // -0.0125 = -5.00E-2.
    SetJob(1, 9, 1);
    Job().Result.ResultValue[0] = -0.0125f;
    EXPECT_EQ(DrawInertia().mid(1), QStringList({"   = -1.25E-2[kg·m²]", "GD^2 = 4 x JL = -5.00E-2 [kgf·m²]"}));
}

TEST_F(LoadFormulaInertia, GdSquaredBeyondTheSingleRangeEndsTheDrawing)
{
    // The value line is drawn; the GD² line stops after "GD²" with an error for the page to report.
    SetJob(1, 1, 2);
    Job().Input.SiUnits = false;
    // 1e38 still fits a float, whose largest value is about 3.4e38, but four times it does not.
    // The lift takes JL1 from LoadInertia1, not from ResultValue[0].
    Job().Result.LoadInertia1 = 1e38f;
    EXPECT_THROW(DrawInertia(), CalcDrawError);
    // The exception leaves DrawInertia without a result, so the rows are read from what the
    // surface recorded up to then.
    const QStringList rows = ReadRows(surface.Log);
    // Heading, formula, value and the broken GD² row. It is an ASSERT because the lines below
    // index into the list.
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[2], "   = 1.00E+38[kg·m²]");
    EXPECT_EQ(rows[3], "GD^2");
}
