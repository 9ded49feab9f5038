// The sections each job gets, in their order, with the printer's page breaks: a table over the
// failure code, the kind of motion, the regenerative check and the braking check.
#include "CalcTestSupport.h"

#include "calcdetails/CalcSections.h"

using namespace calctest;

namespace {

// The page as a row of tokens: "RB" the result block, "pulley" the pulley lines, "chart" the
// pattern chart's picture, "|" a printer page break, and each heading as its numeral and a tag.
QString Sequence(const QStringList& log)
{
    static const std::vector<std::pair<const char*, const char*>> tags = {
        {"Load inertia", "JL"},     {"Load torque", "TL"},       {"Acceleration", "ACC"},
        {"Effective torque", "Trms"}, {"Regenerative energy", "Em"}, {"Regenerative electric", "P"},
        {"Required power", "PW"},   {"Effective current", "Irms"}, {"braking resistor", "BR"}};
    static const QStringList numerals = {"I", "II", "III", "IV", "V", "VI"};
    QStringList tokens;
    for (const QString& line : log) {
        if (line == QStringLiteral("newpage")) {
            tokens << QStringLiteral("|");
        } else if (line.startsWith(QStringLiteral("picture 500 ")) && line.contains(QStringLiteral(" 6300 "))) {
            tokens << QStringLiteral("chart");
        } else {
            LoggedText t;
            if (!ParseText(line, &t))
                continue;
            if (t.text == QStringLiteral("\u00B7Selection result"))
                tokens << QStringLiteral("RB");
            else if (t.text == QStringLiteral("<Load inertia of pulley>"))
                tokens << QStringLiteral("pulley");
            else if (t.size == 11 && t.x == 700 && numerals.contains(t.text.section(QLatin1Char(' '), 0, 0))) {
                QString tag = QStringLiteral("?");
                for (const auto& [key, value] : tags)
                    if (t.text.contains(QLatin1String(key)))
                        tag = QLatin1String(value);
                tokens << t.text.section(QLatin1Char(' '), 0, 0) + QLatin1Char(':') + tag;
            }
        }
    }
    return tokens.join(QLatin1Char(' '));
}

struct Case {
    int16_t drive;
    int16_t machine;
    int16_t selErr;
    int16_t move;
    int16_t regen;
    int16_t brake;
    // The printed page; on the screen the same without the breaks.
    const char* printed;
};

const Case Cases[] = {
    // Servo ball screw feeder, horizontal pattern, regenerative power check.
    {2, 7, 0, 1, 0, 0, "RB I:JL pulley II:TL | III:ACC chart IV:Trms | V:P"},
    {2, 7, 1, 1, 0, 0, "RB I:JL pulley"},
    {2, 7, 2, 1, 0, 0, "RB I:JL pulley II:TL"},
    {2, 7, 3, 1, 0, 0, "RB I:JL pulley II:TL | III:ACC chart"},
    {2, 7, 4, 1, 0, 0, "RB I:JL pulley II:TL | III:ACC chart"},
    {2, 7, 5, 1, 0, 0, "RB I:JL pulley II:TL | III:ACC chart IV:Trms"},
    {2, 7, 6, 1, 0, 0, "RB I:JL pulley II:TL | III:ACC chart IV:Trms | V:P"},
    {2, 7, 7, 1, 0, 0, "RB"},
    // The regenerative check decides section V.
    {2, 7, 0, 2, 1, 0, "RB I:JL pulley II:TL | III:ACC chart IV:Trms | V:Em"},
    {2, 7, 0, 3, 2, 0, "RB I:JL pulley II:TL | III:ACC chart IV:Trms | V:Em"},
    {2, 7, 0, 1, 3, 0, "RB I:JL pulley II:TL | III:ACC chart IV:Trms | V:Em"},
    {2, 7, 0, 1, 4, 0, "RB I:JL pulley II:TL | III:ACC chart IV:Trms | V:P"},
    {2, 7, 6, 1, -1, 0, "RB I:JL pulley II:TL | III:ACC chart IV:Trms | V:P"},
    // Servo continuous running: no pattern sections; no sheet for a section that is not drawn.
    {2, 7, 0, 0, 1, 0, "RB I:JL pulley II:TL | III:Trms"},
    {2, 7, 2, 0, 0, 0, "RB I:JL pulley II:TL"},
    {2, 7, 3, 0, 0, 0, "RB I:JL pulley II:TL"},
    {2, 7, 5, 0, 0, 0, "RB I:JL pulley II:TL"},
    {2, 7, 6, 0, 0, 0, "RB I:JL pulley II:TL | III:Trms"},
    {2, 7, 7, 0, 0, 0, "RB"},
    // Servo manual calculation: no listing, no pulley lines.
    {2, 11, 0, 1, 0, 0, "RB I:JL II:TL | III:ACC chart IV:Trms | V:P"},
    // Inverter carrier car, pattern, braking checked.
    {1, 0, 0, 1, 0, 2, "RB I:JL pulley II:TL III:PW | IV:ACC chart V:Irms | VI:BR"},
    {1, 0, 1, 1, 0, 2, "I:JL pulley II:TL III:PW"},
    {1, 0, 2, 1, 0, 2, "I:JL pulley II:TL III:PW"},
    {1, 0, 3, 1, 0, 2, "I:JL pulley II:TL III:PW"},
    {1, 0, 4, 1, 0, 2, "I:JL pulley II:TL III:PW"},
    {1, 0, 5, 1, 0, 2, "RB I:JL pulley II:TL III:PW | IV:ACC chart"},
    {1, 0, 6, 1, 0, 2, "RB I:JL pulley II:TL III:PW | IV:ACC chart V:Irms"},
    {1, 0, 7, 1, 0, 1, "RB I:JL pulley II:TL III:PW | IV:ACC chart V:Irms | VI:BR"},
    {1, 0, 8, 1, 0, 2, "RB I:JL pulley II:TL III:PW | IV:ACC chart V:Irms | VI:BR"},
    {1, 0, 9, 1, 0, 2, "RB I:JL pulley II:TL III:PW | IV:ACC chart V:Irms | VI:BR"},
    {1, 0, 10, 1, 0, 2, "I:JL pulley II:TL III:PW"},
    {1, 0, 11, 1, 0, 2, "I:JL pulley II:TL III:PW"},
    {1, 0, 12, 1, 0, 2, "I:JL pulley II:TL III:PW"},
    {1, 0, 13, 1, 0, 2, "RB I:JL pulley II:TL III:PW | IV:ACC chart"},
    {1, 0, 14, 1, 0, 2, ""},
    // No braking check made: the page ends with the effective current.
    {1, 0, 0, 1, 0, 0, "RB I:JL pulley II:TL III:PW | IV:ACC chart V:Irms"},
    {1, 0, 0, 3, 0, 1, "RB I:JL pulley II:TL III:PW | IV:ACC chart V:Irms | VI:BR"},
    // Inverter continuous running ends with the required power, on one sheet.
    {1, 0, 0, 0, 0, 2, "RB I:JL pulley II:TL III:PW"},
    {1, 0, 6, 0, 0, 2, "RB I:JL pulley II:TL III:PW"},
    // Fan and pump: the required power alone.
    {1, 2, 0, 0, 0, 0, "RB I:PW"},
    {1, 3, 2, 0, 0, 0, "I:PW"},
    {1, 2, 14, 0, 0, 0, ""},
    // Manual calculation on the inverter.
    {1, 11, 0, 1, 0, 1, "RB I:JL II:TL III:PW | IV:ACC chart V:Irms | VI:BR"},
};

class SectionSequenceTest : public CalcTest {
protected:
    void SetUp() override
    {
        CalcTest::SetUp();
        // One record, so the listing finds its catalogue; the jobs here have no items.
        WriteInputItems(temp.path(), 1, 0, {{"Weight", "kg", "W", 1}});
    }

    void Prepare(const Case& c)
    {
        Job() = JobState{};
        JobInputRec& in = Job().Input;
        in.DriveKind = c.drive;
        in.MachineType = c.machine;
        in.MovePtrnKind = c.move;
        JobResultRec& r = Job().Result;
        r.SelErr = c.selErr;
        r.RegenKind = c.regen;
        r.BrakeKind = c.brake;
        r.AccelFormula = 0;
        r.DecelFormula = 2;
        surface.Log.clear();
        surface.CurrentX = surface.CurrentY = 0;
    }
};

TEST_F(SectionSequenceTest, SectionsAndPageBreaksFollowTheJob)
{
    for (const Case& c : Cases) {
        const QString printed = QString::fromLatin1(c.printed);
        const QString label = QStringLiteral("drive %1 machine %2 SelErr %3 motion %4 regen %5 brake %6")
                                  .arg(c.drive).arg(c.machine).arg(c.selErr).arg(c.move).arg(c.regen).arg(c.brake);
        Prepare(c);
        CalcPage().OnPrinter = false;
        CalcPage().PrinterPageBreak = {};
        EXPECT_EQ(DrawCalcPage(), PageEnd::Finished) << label.toStdString();
        QString screen = printed;
        screen.replace(QStringLiteral(" |"), QString());
        EXPECT_EQ(Sequence(surface.Log), screen) << label.toStdString() << " on the screen";

        Prepare(c);
        PrintOnSurface();
        EXPECT_EQ(DrawCalcPage(), PageEnd::Finished) << label.toStdString();
        EXPECT_EQ(Sequence(surface.Log), printed) << label.toStdString() << " on the printer";
    }
}

// Each page break is a cancel check: a cancel there ends the page at once.
TEST_F(SectionSequenceTest, CancelAtAPageBreakEndsThePage)
{
    const Case servo{2, 7, 0, 1, 0, 0, ""};
    const Case inverter{1, 0, 0, 1, 0, 2, ""};
    const struct {
        Case job;
        int cancelAt;
        const char* drawn;
    } cases[] = {
        {servo, 1, "RB I:JL pulley II:TL"},
        {servo, 2, "RB I:JL pulley II:TL | III:ACC chart IV:Trms"},
        {inverter, 1, "RB I:JL pulley II:TL III:PW"},
        {inverter, 2, "RB I:JL pulley II:TL III:PW | IV:ACC chart V:Irms"},
    };
    for (const auto& c : cases) {
        Prepare(c.job);
        breaks = 0;
        PrintOnSurface(c.cancelAt);
        EXPECT_EQ(DrawCalcPage(), PageEnd::Cancelled);
        EXPECT_EQ(Sequence(surface.Log), QString::fromLatin1(c.drawn)) << "drive " << c.job.drive << " cancel at " << c.cancelAt;
    }
}

// A new printed page starts 300 twips down with the logo at its top-left corner.
TEST_F(SectionSequenceTest, NewPrintedPageHasTheLogoAndStartsAt300)
{
    Prepare(Cases[0]);
    PrintOnSurface();
    ASSERT_EQ(DrawCalcPage(), PageEnd::Finished);
    const QStringList& log = surface.Log;
    const qsizetype brk = log.indexOf(QStringLiteral("newpage"));
    ASSERT_GE(brk, 0);
    EXPECT_EQ(log[brk + 1], QStringLiteral("picture 0 0 2025 645"));
    EXPECT_EQ(log[0], QStringLiteral("picture 0 0 2025 645")) << "the first page's logo";
    LoggedText heading;
    ASSERT_TRUE(ParseText(log[brk + 2], &heading));
    EXPECT_EQ(heading.text, QStringLiteral("III ) Acceleration and deceleration torque"));
    EXPECT_EQ(heading.y, 300 + 2 * 248);
}

} // namespace
