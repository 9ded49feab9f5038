// The variants of the sections that the two whole pages do not show: the listing's values and
// units, the decisive torque formulas, the chart's speed texts and its printed marks, the terms
// of the regenerative power, the energy balance without a resistor, continuous running, the
// flow formula, the header of each kind of motion, and the job values a page can't draw.
#include "GoldenJobs.h"

#include "calcdetails/CalcSections.h"

using namespace calctest;

namespace {

// Draws single sections, the page header or the whole page from a job state filled by hand, and
// checks the texts, heights and lines that the recording surface logs. Most tests run a table of
// cases: set the job fields, call Restart, draw one section, then read the log through Drawn or
// Texts. The job and the page state are shared by the cases of a test and outlive a Restart, so a
// case must set each field its expectation depends on. The last two tests run DrawCalcPage and
// check its PageEnd result and, for bad values, the error text.
class SectionVariantsTest : public CalcTest {
protected:
    // The texts of the log, with a line break wherever a new line starts.
    QString Drawn() const { return Joined(surface.Log); }
    // Clears the log and puts the position back at x 0, y 1000, the start that the absolute
    // heights in the tests count from. Job() and CalcPage() are not touched, so a switch to the
    // printer or a formula code set earlier still holds afterwards.
    void Restart()
    {
        surface.Log.clear();
        surface.CurrentX = 0;
        surface.CurrentY = 1000;
    }
};

// Draws the listing first with one item and one material, where the source of the material's text
// varies, then with seven items and a continuous speed, where the place and unit of the speed row
// matter.
TEST_F(SectionVariantsTest, ListingShowsMaterialsChainSizesAndTheContinuousSpeedRow)
{
    // With fromList set, the index picks the text from the construction's list; without it the
    // typed density is shown and the index plays no part. Index 7 yields an empty value, yet the
    // row still appears with its bullet and its sign.
    struct {
        int16_t machine;
        bool fromList;
        int16_t index;
        const char* value;
    } cases[] = {
        {MachineTable, true, 0, "Iron : 7850"},
        {MachineTable, true, 2, "Aluminum :2700"},
        {MachineTable, false, 0, "2500.5"},   // "Others": the typed density
        {MachineChain, true, 6, "#100"},      // the chain's list is its chain size
        {MachineTable, true, 7, ""},          // an index beyond the list shows nothing
    };
    for (const auto& c : cases) {
        // The catalogue is written for one drive and construction, so the same pair must go into
        // DriveKind and MachineType below. The chain runs as a servo job, the table as an inverter
        // job.
        const int16_t drive = c.machine == MachineChain ? 2 : 1;
        WriteInputItems(temp.path(), drive, c.machine, {{"Diameter", "[mm]", "D", 1}, {"Material", "-", "\u03C1", 2}});
        // This field lies outside Job().Input, so the reset of the input record below leaves it in
        // place.
        Job().GearItemIndex = 100; // no gear-ratio item
        JobInputRec& in = Job().Input;
        in = JobInputRec{};
        in.DriveKind = drive;
        in.MachineType = c.machine;
        in.MovePtrnKind = 1;
        in.ItemCount = 1;
        in.MaterialCount = 1;
        in.MachineData[0] = 120;
        in.MaterialIndex[0] = c.index;
        in.DensityFromList[0] = c.fromList;
        in.Density[0] = 2500.5f;
        Restart();
        int16_t size = 9;
        DrawInputListing(size);
        const std::vector<LoggedText> t = Texts(surface.Log);
        // "[mm]" stays as written; "-" gives no unit at all.
        EXPECT_TRUE(Drawn().startsWith(QStringLiteral("\u00B7Diameter"))) << Drawn().toStdString();
        EXPECT_TRUE(Drawn().contains(QStringLiteral("120[mm]  :D\n"))) << Drawn().toStdString();
        // The material row is the last one drawn, hence the check at the end of the text. For an
        // empty value the expected end is just the bullet followed by "  :ρ".
        EXPECT_TRUE(Drawn().endsWith(QStringLiteral("\u00B7") + QString::fromUtf8(c.value) + QStringLiteral("  :\u03C1")))
            << c.value << " / " << Drawn().toStdString();
        // Two rows are drawn, but the listing still moves the position down by six line gaps: 1000
        // + 6 x 248 = 2488.
        EXPECT_EQ(surface.CurrentY, 1000 + 6 * 248);
    }

    // Seven items, no material list, inverter continuous running: the speed row is the first
    // row of the right column.
    std::vector<Item> seven;
    for (int k = 0; k < 7; ++k)
        seven.push_back({"Item", "kg", "W", k + 1});
    WriteInputItems(temp.path(), 1, MachineTable, seven);
    JobInputRec& in = Job().Input;
    in = JobInputRec{};
    in.DriveKind = 1;
    in.MachineType = MachineTable;
    in.ItemCount = 7;
    in.MovePtrnKind = 0;
    in.ContSpeed = 1450;
    // The unit changes the label and the unit text but not the number: 1450 is shown as typed both
    // times, as [r/min] for 1 and as [Hz] for 0.
    for (int16_t unit : {1, 0}) {
        in.ContSpeedUnit = unit;
        Restart();
        int16_t size = 9;
        DrawInputListing(size);
        const std::vector<LoggedText> t = Texts(surface.Log);
        // The right column starts at x 5700, so the first text found there is the label of its
        // first row. It stands one line gap below the start, 1000 + 248 = 1248.
        auto row = std::find_if(t.begin(), t.end(), [](const LoggedText& x) { return x.x == 5700; });
        ASSERT_NE(row, t.end());
        EXPECT_EQ(row->y, 1248);
        EXPECT_EQ(row->text, unit ? QStringLiteral("\u00B7Revolutions per minute") : QStringLiteral("\u00B7Frequency"));
        EXPECT_TRUE(Drawn().endsWith(QStringLiteral("1450") + (unit ? QStringLiteral("[r/min]") : QStringLiteral("[Hz]")) +
                                     QStringLiteral("  :N")));
        // The last text drawn is on the same row, 4200 twips right of the column's start, at x
        // 9900.
        EXPECT_EQ(t.back().x, 5700 + 4200);
    }
}

// Checks that AccelFormula and DecelFormula each pick their own formula text, independent of the
// torque values, and that the lift's section is one line shorter.
TEST_F(SectionVariantsTest, TorqueFormulaIsTheOneOfTheDecisiveSegment)
{
    // The expected texts leave out fraction bars, because a bar is logged as a line and not as a
    // text. So N1 over 60 reads "N160" and TL over η reads "TLη".
    struct {
        int16_t accel;
        int16_t decel;
        const char* ta;
        const char* td;
    } cases[] = {
        {0, 2, "TA = TL + ( JM + JL/η ) x 2π x N160 x t1", "TD = TL - ( JM + JL/η ) x 2π x ( N1 - N2 ) 60 x t3"},
        {3, 1, "TA = TLη + ( JM + JL/η ) x 2π x N160 x t1", "TD = TL x η2 - ( JM + JL x η ) x 2π x ( N1 - N2 ) 60 x t3"},
        {4, 5, "TA = TL + ( JM + JL x η ) x 2π x N160 x t1", "TD = TL - ( JM - JL x η ) x 2π x ( N1 - N2 ) 60 x t3"},
        {7, 0, "", ""}, // a code outside the sets: the value line only
    };
    Job().Result.AccelTorque = 3;
    Job().Result.DecelTorque = -2;
    Job().Result.MaxTorque = 9;
    for (const auto& c : cases) {
        Job().Result.AccelFormula = c.accel;
        Job().Result.DecelFormula = c.decel;
        Restart();
        int16_t size = 9;
        DrawAccelDecelTorque(size);
        // The formula's pieces on the formula line (the numerator, the label, the denominator
        // stand on three heights; joined in drawing order).
        QString ta, td;
        // Heights separate the two formulas: with the start at 1000, the pieces of TA lie between
        // 1550 and 1950 and those of TD between 3300 and 3700. The limit at x 6900 keeps out texts
        // further right. A change of the start height or of the lines above the formulas moves
        // these windows.
        for (const LoggedText& t : Texts(surface.Log)) {
            if (t.x < 6900 && t.y > 1550 && t.y < 1950)
                ta += t.text;
            if (t.x < 6900 && t.y > 3300 && t.y < 3700)
                td += t.text;
        }
        EXPECT_EQ(ta, QString::fromUtf8(c.ta)) << c.accel;
        EXPECT_EQ(td, QString::fromUtf8(c.td)) << c.decel;
        EXPECT_TRUE(Drawn().contains(QStringLiteral("   = 3.00  [N\u00B7m] < 9.00  [N\u00B7m]  (=TM (Maximum torque) )")));
    }

    // The lift leaves one formula line less before "b ) Decelerating torque".
    auto decelHeadingY = [this] {
        for (const LoggedText& t : Texts(surface.Log))
            if (t.text == QStringLiteral("b ) Decelerating torque"))
                return t.y;
        return -1.0;
    };
    // The formula codes of the last case, 7 and 0, are still set for both drawings, so the
    // construction is the one thing that differs between them.
    Job().Input.MachineType = MachineTable;
    Restart();
    int16_t size = 9;
    DrawAccelDecelTorque(size);
    const double other = decelHeadingY();
    Job().Input.MachineType = MachineLift;
    Restart();
    DrawAccelDecelTorque(size);
    // The tolerance accepts 247 to 248 twips, which covers the nominal gap of 248 as well as a
    // logged step of 247.5.
    EXPECT_NEAR(other - decelHeadingY(), 247.5, 0.5);
}

TEST_F(SectionVariantsTest, ChartSpeedsInTheEnteredUnitWithTheOtherInParentheses)
{
    // The typed cell is shown as entered, while calculated speeds have three significant digits
    // and an exponent. For the inverter in r/min, the frequency comes from the cell and the pole
    // count: 1500 x 4 / 120 = 50, shown as "5.00E+1".
    struct {
        int16_t drive;
        int16_t unit;
        const char* first;
    } cases[] = {
        {1, 0, "N1 : 50(1.50E+3)"},            // inverter, Hz: the cell, then N1
        {1, 1, "N1 : 5.00E+1(1500)"},          // inverter, r/min: the frequency, then the cell
        {2, 0, "V1(N1): 200(1.20E+3)"},        // servo, mm/s: the cell, then N1
        {2, 1, "V1(N1): 2.00E+2(1.20E+3)"},    // servo, r/min: V1, then N1
    };
    for (const auto& c : cases) {
        JobState& job = Job();
        job.Input.DriveKind = c.drive;
        job.Input.SpeedUnit = c.unit;
        job.Input.MotorPoles = 4;
        // -1 marks a cell as empty. Filling the whole pattern first leaves t3 and t7 empty, and
        // the checks below expect them to read 0. Cell 0 is t1 and cell 6 holds the entered speed.
        job.Input.DrvPtrnVal.fill(-1);
        job.Input.DrvPtrnVal[0] = 0.5f;
        job.Input.DrvPtrnVal[6] = c.drive == 1 ? (c.unit ? 1500.0f : 50.0f) : (c.unit ? 1200.0f : 200.0f);
        job.Result.SpeedN1 = c.drive == 1 ? 1500 : 1200;
        job.Result.SpeedV1 = 200;
        Restart();
        int16_t size = 9;
        DrawPatternChart(size);
        EXPECT_TRUE(Drawn().contains(QString::fromUtf8(c.first))) << c.first << "\n" << Drawn().toStdString();
        // No line break stands between t1 and t7, because they are drawn on the same line; the
        // break comes after t7.
        EXPECT_TRUE(Drawn().contains(QStringLiteral("t1 : 0.5t7 : 0\n"))) << "an empty cell reads 0";
        EXPECT_TRUE(Drawn().contains(QStringLiteral("t3 : 0")));
        // The next section starts 5300 twips and two line gaps below the chart's start.
        EXPECT_EQ(surface.CurrentY, 1000 + 5300 + 2 * 248);
    }
}

TEST_F(SectionVariantsTest, PrintedChartMarksStandOneLineLower)
{
    Job().Input.DriveKind = 2;
    // Collects heights in drawing order: the texts at x 1000, and the torque title, which stands
    // at x 700 and is told from others there by its first word.
    auto marks = [this] {
        std::vector<double> y;
        for (const LoggedText& t : Texts(surface.Log))
            if (t.x == 1000 || (t.x == 700 && t.text.startsWith(QStringLiteral("Torque"))))
                y.push_back(t.y);
        return y;
    };
    int16_t size = 9;
    Restart();
    DrawPatternChart(size);
    const std::vector<double> screen = marks();
    Restart();
    // The screen drawing has to come first, since this switches the page to the printer and the
    // test does not switch it back.
    PrintOnSurface();
    DrawPatternChart(size);
    const std::vector<double> paper = marks();
    // The sizes are asserted, not just expected, because the loop below indexes both vectors.
    ASSERT_EQ(screen.size(), 6u); // the speed title, four marks, the torque title
    ASSERT_EQ(paper.size(), screen.size());
    EXPECT_EQ(paper[0], screen[0]) << "the speed title itself";
    for (size_t i = 1; i < screen.size(); ++i)
        EXPECT_NEAR(paper[i] - screen[i], 247.5, 0.5) << i;
}

TEST_F(SectionVariantsTest, RegenerativePowerTermsFollowTheUsedTimes)
{
    // Motion 1 has terms for t3 and t9, with t5 and t11 added when used. Motions 2 and 3 start
    // from t2, t3, t8 and t9; a used t5 adds t4 and t5, a used t11 adds t10 and t11. The P numbers
    // run on without gaps, so t11 is P3 in the first case and P4 in the third. The legend texts
    // are beginnings to match, one for each term plus the closing note on the unit.
    struct {
        int16_t move;
        float t5;
        float t11;
        const char* numerator;
        std::vector<const char*> legend;
    } cases[] = {
        {1, 0, 0.2f, "P1 x t3 + P2 x t9+ P3 x t11",
         {"P1 : 0.105 x T3 x N1 x (1/2) [W]", "P2 : 0.105 x T9 x N3 x (1/2)[W]", "P3 : 0.105 x T11 x N4 x (1/2)[W]",
          "* The unit of N at the speed is [r/min]. "}},
        {1, 0.2f, 0, "P1 x t3 + P2 x t5 + P3 x t9",
         {"P1 : 0.105 x T3", "P2 : 0.105 x T5 x N2", "P3 : 0.105 x T9 x N3", "* The unit of N at the speed is [r/min]. "}},
        {1, -1, -1, "P1 x t3 + P2 x t5 + P3 x t9+ P4 x t11", // an empty cell counts as used
         {"P1 : ", "P2 : 0.105 x T5", "P3 : 0.105 x T9", "P4 : 0.105 x T11 x N4", "* The unit"}},
        {2, 0, 0, "P1 x t2 + P2 x t3 + P3 x t8 + P4 x t9",
         {"P1 : 0.105 x T2 x N1[W](Regenerative electric power at constant speed)", "P2: 0.105 x T3 x N1 x (1/2)[W]",
          "P3 : 0.105 x T8 x N3[W]", "P4 : 0.105 x T9 x N3 x (1/2)[W]", "* The unit of N at the speed is r/min. "}},
        {3, 0.2f, 0.2f, "P1 x t2 + P2 x t3 + P3 x t4 + P4 x t5 + P5 x t8 + P6 x t9 + P7 x t10 + P8 x t11",
         {"P1 : ", "P2: ", "P3 : 0.105 x T4 x N2", "P4 : 0.105 x T5", "P5 : 0.105 x T8", "P6 : 0.105 x T9",
          "P7 : 0.105 x T10 x N4", "P8 : 0.105 x T11 x N4", "* The unit"}},
        {2, 0, 0.2f, "P1 x t2 + P2 x t3 + P3 x t8 + P4 x t9 + P5 x t10 + P6 x t11",
         {"P1 : ", "P2: ", "P3 : 0.105 x T8", "P4 : 0.105 x T9", "P5 : 0.105 x T10", "P6 : 0.105 x T11", "* The unit"}},
    };
    for (const auto& c : cases) {
        JobState& job = Job();
        job.Input.MovePtrnKind = c.move;
        // Cells 4 and 12 of the pattern are t5 and t11, the two times that decide which terms
        // appear.
        job.Input.DrvPtrnVal[4] = c.t5;
        job.Input.DrvPtrnVal[12] = c.t11;
        job.Result.ResultValue[2] = 35;
        Restart();
        int16_t size = 9;
        DrawServoRegenPower(size);
        const std::vector<LoggedText> t = Texts(surface.Log);
        // The blank and the "x" matter: the legend's first row begins with "P1 :" and must not be
        // taken for the numerator.
        const auto numerator = std::find_if(t.begin(), t.end(), [](const LoggedText& x) { return x.text.startsWith("P1 x"); });
        ASSERT_NE(numerator, t.end());
        EXPECT_EQ(numerator->text, QString::fromUtf8(c.numerator));
        std::vector<QString> legend;
        for (const LoggedText& x : t)
            if (x.x == 4900)
                legend.push_back(x.text);
        ASSERT_EQ(legend.size(), c.legend.size()) << c.numerator;
        for (size_t i = 0; i < legend.size(); ++i)
            EXPECT_TRUE(legend[i].startsWith(QString::fromUtf8(c.legend[i]))) << legend[i].toStdString();
        // The legend starts on the line of the value.
        const auto value = std::find_if(t.begin(), t.end(), [](const LoggedText& x) { return x.text == "  = "; });
        ASSERT_NE(value, t.end());
        // The second search can be dereferenced without a check, since the legend's size was
        // asserted above and no case expects an empty legend.
        EXPECT_EQ(value->y, std::find_if(t.begin(), t.end(), [](const LoggedText& x) { return x.x == 4900; })->y);
    }

    // Without a braking resistor the built-in resistance is compared.
    Job().Result.BuiltInResW = 20;
    // Differs from the built-in 20 W, so the text shows which of the two was compared. A resistor
    // name of blanks counts as none and gives 2.00E+1; a real name below gives 8.00E+1.
    Job().Result.ExtResW = 80;
    Job().Result.BrakeResType = QStringLiteral("   ");
    Restart();
    int16_t size = 9;
    DrawServoRegenPower(size);
    EXPECT_TRUE(Drawn().contains(QStringLiteral("\nRated power of built-in resistance :2.00E+1 [W]\n"
                                                "Regenerative electric power      :3.50E+1 [W]")));
    Job().Result.BrakeResType = QStringLiteral("BR-1");
    Restart();
    DrawServoRegenPower(size);
    EXPECT_TRUE(Drawn().contains(QStringLiteral("\nRegenerative resistance capacity at  resistance connecting :8.00E+1 [W]\n")));
}

TEST_F(SectionVariantsTest, EnergyBalanceWithoutResistorAddsThreeTerms)
{
    JobResultRec& r = Job().Result;
    r.RegenEm1 = 4;
    r.RegenEm2 = 1;
    r.RegenEm3 = 0.5f;
    r.RegenEm4 = 2;
    r.RegenEm5 = 10;
    // Kind 1 sums Em2 to Em4: 1 + 0.5 + 2 = 3.50. Kind 2 adds Em5 = 10 and gives 13.5, shown as
    // "1.35E+1". Em1 = 4 is in neither sum.
    for (int16_t kind : {1, 2}) {
        Restart();
        int16_t size = 9;
        // The call gets a copy, because kind is compared again afterwards and must still hold the
        // case's value.
        int16_t k = kind;
        DrawServoRegenEnergy(size, k);
        const QString drawn = Drawn();
        EXPECT_EQ(drawn.contains(QStringLiteral("Em5")), kind == 2);
        if (kind == 1)
            EXPECT_TRUE(drawn.contains(QStringLiteral("amplifier :3.50 [J]( Em2 + Em3 + Em4 )")));
        else
            EXPECT_TRUE(drawn.contains(QStringLiteral("e) Rated power of built-in resistance\n"
                                                      "Em5 = W x ( t6 + t12 )  (W : Cont.(*) resistor capacity of built-in resistance)")) &&
                        drawn.contains(QStringLiteral("amplifier :1.35E+1 [J]( Em2 + Em3 + Em4 + Em5 )")));
    }
}

// Covers the branches that replace the usual formulas: effective torque equal to the load torque
// in continuous running, and the required power by construction, from flow for fan and pump and
// from torque for the others.
TEST_F(SectionVariantsTest, ContinuousRunningTorqueAndTheFlowAndManualPowerFormulas)
{
    Job().Input.MovePtrnKind = 0;
    Job().Result.EffTorque = 1.5f;
    Job().Result.RatedTorque = 3;
    Job().Result.ResultValue[5] = 50;
    Restart();
    int16_t size = 9;
    DrawServoEffectiveTorque(size);
    const std::vector<LoggedText> t = Texts(surface.Log);
    ASSERT_GE(t.size(), 2u);
    EXPECT_EQ(t[0].text, QStringLiteral("Trms = TL"));
    EXPECT_EQ(t[1].text, QStringLiteral("TL : Load torque[N\u00B7m]"));
    EXPECT_EQ(t[1].x, 4700);
    EXPECT_EQ(t[1].y, t[0].y);
    EXPECT_EQ(surface.Log.filter(QStringLiteral("line ")).size(), 2) << "the ratio's two bars, no root";

    // Fraction bars are missing here too: "H6.12" is the end of a numerator followed by the start
    // of its denominator. The manual calculation differs from the conveyor by having no factor S.
    struct {
        int16_t machine;
        const char* formula;
    } power[] = {
        {MachineFan, "P = Q x H6.12 x g x 100η x S"},
        {MachinePump, "P = Q x H6.12 x g x 100η x S"},
        {MachineManualCalc, "P = TL9.55 x N"},
        {MachineConveyor, "P = TL9.55 x N x S"},
    };
    for (const auto& c : power) {
        Job().Input.MachineType = c.machine;
        Restart();
        DrawInverterRequiredPower(size);
        QString formula;
        const std::vector<LoggedText> texts = Texts(surface.Log);
        // The last three texts form the value line, "   = 0 [kW]", and are left out of the
        // formula. Writing i + 3 < size() instead of subtracting keeps the unsigned size from
        // wrapping when there are fewer than three texts.
        for (size_t i = 0; i + 3 < texts.size(); ++i)
            formula += texts[i].text;
        EXPECT_EQ(formula, QString::fromUtf8(c.formula));
        EXPECT_TRUE(Drawn().endsWith(QStringLiteral("\n   = 0 [kW]")));
    }
}

TEST_F(SectionVariantsTest, HeaderNamesTheConstructionAndTheMotion)
{
    // The servo names the motion for 0 to 3, and an unknown code such as 9 leaves the
    // construction's name alone. For the inverter carrier car the motion is added for inclination
    // but not for code 1.
    struct {
        int16_t drive;
        int16_t machine;
        int16_t move;
        const char* title;
    } cases[] = {
        {2, MachineConveyor, 1, "Convair( Horizontal )"},
        {2, MachineTable, 0, "Table( Continuous )"},
        {2, MachineRackPinion, 2, "Rack-and-pinion( Vertical )"},
        {2, MachineChain, 3, "Chain( Inclination )"},
        {2, MachineChain, 9, "Chain"},
        {1, MachineCarrierCar, 3, "Carrier car( Inclination )"},
        {1, MachineCarrierCar, 1, "Carrier car"},
    };
    for (const auto& c : cases) {
        Job().Input.DriveKind = c.drive;
        Job().Input.MachineType = c.machine;
        Job().Input.MovePtrnKind = c.move;
        // Clearing the log is enough here: the position is not reset, yet each title is expected
        // at 700, 200, so the header sets its own place.
        surface.Log.clear();
        DrawPageHeader();
        ASSERT_EQ(surface.Log.size(), 2);
        const QString title = QString::fromUtf8(c.title);
        EXPECT_EQ(surface.Log[0], QStringLiteral("text 700 200 \"%1\" Arial 11").arg(title));
        // The underline is as long as the title, at 121 twips a character on the recording surface
        // for 11 points. "Chain" has 5 characters, so its line ends at 700 + 605 = 1305.
        EXPECT_EQ(surface.Log[1], QStringLiteral("line 700 502.5 %1 502.5").arg(700 + title.size() * 121));
    }

    // On paper: the logo, the title in bold italic underlined at 16 points, the name at 1000.
    surface.Log.clear();
    // The job is still that of the last case, an inverter carrier car with motion 1, which is why
    // the name below has no motion after it.
    PrintOnSurface();
    DrawPageHeader();
    ASSERT_EQ(surface.Log.size(), 4);
    EXPECT_EQ(surface.Log[0], QStringLiteral("picture 0 0 2025 645"));
    EXPECT_EQ(surface.Log[1], QStringLiteral("text 4000 300 \"Result of Dravix\" Arial 16 bold italic underline"));
    EXPECT_EQ(surface.Log[2], QStringLiteral("text 700 1000 \"Carrier car\" Arial 11"));
}

// The manual calculation has no input listing on either drive: its page does not even read the
// catalogue (there is none here), and the result block follows the header's line directly.
TEST_F(SectionVariantsTest, ManualCalculationHasNoListing)
{
    for (int16_t drive : {DriveInverter, DriveServo}) {
        Job() = JobState{};
        Job().Input.DriveKind = drive;
        Job().Input.MachineType = MachineManualCalc;
        // Nine items without a catalogue would make a listing fail, so a finished page shows that
        // none was attempted.
        Job().Input.ItemCount = 9;
        Job().Input.MovePtrnKind = 1;
        surface.Log.clear();
        surface.CurrentX = surface.CurrentY = 0;
        ASSERT_EQ(DrawCalcPage(), PageEnd::Finished) << drive << " " << CalcPageError().toStdString();
        const std::vector<LoggedText> t = Texts(surface.Log);
        ASSERT_GE(t.size(), 2u);
        EXPECT_EQ(t[1].text, QStringLiteral("\u00B7Selection result")) << drive;
        EXPECT_EQ(t[1].y, 750) << "one line gap below the header's line (502.5)";
    }
}

TEST_F(SectionVariantsTest, ValuesThePageCannotUseEndTheDrawingWithAReason)
{
    // One record for the servo table makes the unspoiled job below drawable, so each failure comes
    // from the one field its case changes.
    WriteInputItems(temp.path(), 2, MachineTable, {{"Diameter", "mm", "D", 1}});
    // The reason is a word that the error text must contain. Five items fail for another cause
    // than 17: the count itself is accepted, but the catalogue holds one record, so the error
    // names the file.
    struct {
        const char* what;
        std::function<void(JobState&)> spoil;
        const char* reason;
    } cases[] = {
        {"construction", [](JobState& j) { j.Input.MachineType = 12; }, "construction"},
        {"construction", [](JobState& j) { j.Input.MachineType = -1; }, "construction"},
        {"item count", [](JobState& j) { j.Input.ItemCount = 17; }, "item count"},
        {"item count", [](JobState& j) { j.Input.ItemCount = -2; }, "item count"},
        {"material count", [](JobState& j) { j.Input.MaterialCount = 3; }, "material count"},
        {"catalogue", [](JobState& j) { j.Input.ItemCount = 5; }, "MoInpRes.ldd"}, // records beyond the file
    };
    for (const auto& c : cases) {
        Job() = JobState{};
        Job().Input.DriveKind = 2;
        Job().Input.MachineType = MachineTable;
        Job().Input.ItemCount = 1;
        c.spoil(Job());
        surface.Log.clear();
        EXPECT_EQ(DrawCalcPage(), PageEnd::Failed) << c.what;
        EXPECT_TRUE(CalcPageError().contains(QLatin1String(c.reason))) << CalcPageError().toStdString();
        // The page must stop before the result block, so that no results are shown for a job it
        // can't draw.
        EXPECT_TRUE(surface.Log.filter(QStringLiteral("Selection result")).isEmpty());
    }
    // A chart that would start beyond the 16-bit places of the page.
    Job() = JobState{};
    // The section would end 5300 + 2 x 248 = 5796 twips below this start, at 27467 + 5796 = 33263,
    // past the 16-bit maximum of 32767. Called directly, the chart throws CalcDrawError, whereas
    // DrawCalcPage above reports a failure through its return value.
    surface.CurrentY = 32767 - 5300;
    int16_t size = 9;
    EXPECT_THROW(DrawPatternChart(size), CalcDrawError);
}

} // namespace
