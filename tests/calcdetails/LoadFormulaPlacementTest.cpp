// Where the painters put their lines vertically, for the places their rhythm departs from "one
// line fed, then one line gap": on the recording surface a line fed is 247.5 twips (1.1 x 225
// at 9 points) and the line gap is 248, so a fed line plus a gap is 495.5 and whole twips
// round halves to even.
#include "PainterFixture.h"

#include <QRegularExpression>

using namespace painter_test;

namespace {

// The y of the first text drawn that starts with the given text (at that x, when given).
double YOf(const QStringList& log, const QString& start, double x = -1)
{
    static const QRegularExpression textRe(QStringLiteral("^text (\\S+) (\\S+) \"(.*)\" "));
    for (const QString& entry : log) {
        const auto m = textRe.match(entry);
        if (m.hasMatch() && m.captured(3).startsWith(start) && (x < 0 || m.captured(1).toDouble() == x))
            return m.captured(2).toDouble();
    }
    ADD_FAILURE() << "no text " << start.toStdString();
    return -1;
}

} // namespace

class LoadFormulaPlacement : public PainterTest {};

TEST_F(LoadFormulaPlacement, ServoRatioLineTwoFedLinesBelowTheValueWithoutAGap)
{
    SetJob(2, 9, 1);
    DrawInertia();
    // The formula at 1000 + 248; its value a fed line and a gap lower; JL / JM two fed lines lower.
    EXPECT_EQ(YOf(surface.Log, "JL = [ "), 1248);
    EXPECT_EQ(YOf(surface.Log, "   = 2.50E-1"), 1744);
    EXPECT_EQ(YOf(surface.Log, "   = 2.50  ("), 1744 + 495);

    Job().Input.SiUnits = false;
    DrawInertia();
    EXPECT_EQ(YOf(surface.Log, "GD"), 2240);
    EXPECT_EQ(YOf(surface.Log, "   = 2.50  ("), 2240 + 495);
}

TEST_F(LoadFormulaPlacement, SecondFormulaLinesTwoGapsBelowTheFirst)
{
    SetJob(2, 6, 1); // servo main axis drive
    DrawInertia();
    EXPECT_EQ(YOf(surface.Log, " + JGL + J1 "), 1248 + 2 * 248);
    SetJob(1, 5, 1); // inverter feed roll
    DrawInertia();
    EXPECT_EQ(YOf(surface.Log, " + ", 900), 1248 + 2 * 248);
    SetJob(1, 6, 1); // inverter main axis drive
    DrawInertia();
    EXPECT_EQ(YOf(surface.Log, "   + J2 } x (1/R)"), 1248 + 2 * 248);
}

TEST_F(LoadFormulaPlacement, LiftPullDownHeadingBelowTheLiftUpValue)
{
    SetJob(1, 1, 2);
    DrawInertia();
    // SI: the JL1 value line, one fed line, then the heading one gap lower.
    const double value = YOf(surface.Log, "   = 5.00E-1");
    EXPECT_EQ(YOf(surface.Log, "(2) At pull-down ( JL2 ) "), value + 496);
    // MKS: two fed lines before the GD²1 line (plus its gap), the heading one gap after it.
    Job().Input.SiUnits = false;
    DrawInertia();
    const double gd = YOf(surface.Log, "GD");
    EXPECT_EQ(gd, value + 743);
    EXPECT_EQ(YOf(surface.Log, "(2) At pull-down ( JL2 ) "), gd + 248);
}

TEST_F(LoadFormulaPlacement, TableMassNoteAndClosingLineWithoutGaps)
{
    SetJob(2, 4, 1);
    DrawTorque();
    const double value = YOf(surface.Log, "   = 9.81E+1");
    const double note = YOf(surface.Log, "Note. Wg = W1 + W2");
    EXPECT_EQ(note, value + 495);
    EXPECT_EQ(YOf(surface.Log, "(Table )"), note + 248);
    EXPECT_EQ(YOf(surface.Log, "W1 = "), note + 2 * 248);
    const double palette = YOf(surface.Log, "(Work palette)");
    EXPECT_EQ(palette, note + 4 * 248);
    EXPECT_EQ(YOf(surface.Log, "W2 = n x W"), palette + 248);
    // TL over TR two fed lines below "W2 = n x W", at the current y.
    EXPECT_EQ(YOf(surface.Log, " x 100 = "), palette + 248 + 495);
}

TEST_F(LoadFormulaPlacement, InverterManualCaseValueFollowsItsHeadingWithoutAFedLine)
{
    SetJob(1, 11, 1);
    Job().Input.InputOption = 2;
    DrawTorque();
    const double heading = YOf(surface.Log, "(1) At lift-up ( TL1 )");
    EXPECT_EQ(heading, 1248);
    EXPECT_EQ(YOf(surface.Log, " TL1 = "), heading + 248);
    // The servo page feeds a line between them.
    SetJob(2, 11, 2);
    DrawTorque();
    EXPECT_EQ(YOf(surface.Log, " TL1 = "), 1248 + 496);
}
