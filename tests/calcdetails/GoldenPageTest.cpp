// The whole page of two jobs, as drawn on the screen, against its reviewed drawing log in
// golden/. After a deliberate change of the page, run the test with DRAVIX_WRITE_GOLDEN=1 to
// write the new logs, and review them line by line before they are committed.
#include "GoldenJobs.h"

#include <QFile>

#include "calcdetails/CalcSections.h"

using namespace calctest;

namespace {

QString GoldenPath(const char* name) { return QStringLiteral(DRAVIX_CALC_GOLDEN_DIR "/") + QLatin1String(name); }

void CompareWithGolden(const QStringList& log, const char* name)
{
    const QString path = GoldenPath(name);
    if (qEnvironmentVariableIsSet("DRAVIX_WRITE_GOLDEN")) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write((log.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        return;
    }
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << path.toStdString();
    QStringList golden = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
    if (!golden.isEmpty() && golden.back().isEmpty())
        golden.removeLast();
    for (qsizetype i = 0; i < std::min(golden.size(), log.size()); ++i)
        ASSERT_EQ(log[i], golden[i]) << name << " line " << i + 1;
    EXPECT_EQ(log.size(), golden.size()) << name;
}

class GoldenPageTest : public CalcTest {};

TEST_F(GoldenPageTest, ServoBallScrewOnAnInclineWithAnExternalResistor)
{
    FillServoJob(temp.path());
    ASSERT_EQ(DrawCalcPage(), PageEnd::Finished) << CalcPageError().toStdString();
    CompareWithGolden(surface.Log, "servo-page.log");
}

TEST_F(GoldenPageTest, InverterCarrierCarWithTheBrakingCheck)
{
    FillInverterJob(temp.path());
    ASSERT_EQ(DrawCalcPage(), PageEnd::Finished) << CalcPageError().toStdString();
    CompareWithGolden(surface.Log, "inverter-page.log");
}

// The page's own sections write torques in N·m, energies in J and powers in W on both unit
// systems: in MKS units only the load formula sections (markers here) would change.
TEST_F(GoldenPageTest, MksUnitsLeaveThePagesOwnSectionsAsTheyAre)
{
    if (qEnvironmentVariableIsSet("DRAVIX_WRITE_GOLDEN"))
        GTEST_SKIP();
    const struct {
        void (*fill)(const QString&);
        const char* golden;
    } jobs[] = {{FillServoJob, "servo-page.log"}, {FillInverterJob, "inverter-page.log"}};
    for (const auto& j : jobs) {
        Job() = JobState{};
        j.fill(temp.path());
        Job().Input.SiUnits = false;
        surface.Log.clear();
        surface.CurrentX = surface.CurrentY = 0;
        ASSERT_EQ(DrawCalcPage(), PageEnd::Finished) << CalcPageError().toStdString();
        CompareWithGolden(surface.Log, j.golden);
    }
}

} // namespace
