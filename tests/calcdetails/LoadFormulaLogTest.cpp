// Sections I and II of four whole jobs, drawn by the page's own driver on the recording
// surface, against their reviewed drawing logs in golden/: a servo rack-and-pinion in vertical
// operation (MKS units, with pulleys), a servo main axis drive in continuous running, an
// inverter lift (MKS units, with pulleys) and an inverter table on the inclined plane. After a
// deliberate change, run with DRAVIX_WRITE_GOLDEN=1 and review the new logs line by line.
#include "CalcTestSupport.h"

#include <QFile>

#include "calcdetails/CalcSections.h"

using namespace calctest;

namespace {

// The log from the heading "I ) Load inertia" up to the next section's heading (or the end).
QStringList SectionsOneAndTwo(const QStringList& log)
{
    QStringList out;
    bool in = false;
    for (const QString& entry : log) {
        if (entry.contains(QStringLiteral("\"I ) Load inertia\"")))
            in = true;
        else if (in && entry.contains(QStringLiteral("\"III ) ")))
            break;
        if (in)
            out << entry;
    }
    return out;
}

void CompareWithLog(const QStringList& log, const char* name)
{
    const QString path = QStringLiteral(DRAVIX_CALC_GOLDEN_DIR "/") + QLatin1String(name);
    if (qEnvironmentVariableIsSet("DRAVIX_WRITE_GOLDEN")) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write((log.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        return;
    }
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << path.toStdString();
    QStringList expected = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
    if (!expected.isEmpty() && expected.back().isEmpty())
        expected.removeLast();
    for (qsizetype i = 0; i < std::min(expected.size(), log.size()); ++i)
        ASSERT_EQ(log[i], expected[i]) << name << " line " << i + 1;
    EXPECT_EQ(log.size(), expected.size()) << name;
}

} // namespace

class LoadFormulaLog : public CalcTest {
protected:
    void SetUp() override
    {
        CalcTest::SetUp();
        CalcPage().LoadInertiaPainter = DrawLoadInertiaPainter;
        CalcPage().LoadTorquePainter = DrawLoadTorquePainter;
    }

    // A job of one input item (the listing is not what these logs check).
    void StartJob(int16_t drive, int16_t machine, int16_t motion, bool si)
    {
        WriteInputItems(temp.path(), drive, machine, {{"Item", "mm", "D", 1}});
        JobInputRec& in = Job().Input;
        in.DriveKind = drive;
        in.MachineType = machine;
        in.MovePtrnKind = motion;
        in.SiUnits = si;
        in.ItemCount = 1;
        in.MaterialCount = 0;
        Job().GearItemIndex = 100;
        Job().Result.SelErr = 0;
    }

    void DrawAndCompare(const char* name)
    {
        ASSERT_EQ(DrawCalcPage(), PageEnd::Finished) << CalcPageError().toStdString();
        CompareWithLog(SectionsOneAndTwo(surface.Log), name);
    }
};

TEST_F(LoadFormulaLog, ServoRackAndPinionVerticalInMksWithPulleys)
{
    StartJob(DriveServo, MachineRackPinion, 2, false);
    // W x (μ + 1) = 55 above Wc: motoring TL1; W x (1 - μ) = 45 above Wc: load-driven TL2.
    Job().Input.MachineData = {40, 2, 20, 0, 0, 0.1f, 50, 0, 0, 0, 20};
    JobResultRec& r = Job().Result;
    r.ResultValue = {0.00125f, 5.2f, 0, 3.4f, 82, 0, 0, 0};
    r.LiftTorque = 5.2f;
    r.LowerTorque = -3.1f;
    r.HoldTorque = -1.9f;
    r.PulleyJ1 = 0.00012f;
    r.PulleyJ2 = 0.00034f;
    DrawAndCompare("LoadFormula-servo-rack-vertical-mks.log");
}

TEST_F(LoadFormulaLog, ServoMainAxisContinuousInSi)
{
    StartJob(DriveServo, MachineMainAxis, 0, true);
    JobResultRec& r = Job().Result;
    r.ResultValue = {0.0456f, 1.23f, 0, 12.5f, 38.6f, 0, 0, 0};
    DrawAndCompare("LoadFormula-servo-mainaxis-continuous-si.log");
}

TEST_F(LoadFormulaLog, InverterLiftVerticalInMksWithPulleys)
{
    StartJob(DriveInverter, MachineLift, 2, false);
    // W1 + W0 above Wc: motoring TL1; W2 + W0 = Wc: load-driven TL2.
    Job().Input.MachineData = {300, 500, 100, 400, 200, 20, 0.05f, 0.85f, 1};
    JobResultRec& r = Job().Result;
    r.ResultValue = {0.192f, 12.6f, 2.2f, 0, 0, 0, 0, 0};
    r.LoadInertia1 = 0.192f;
    r.LoadInertia2 = 0.144f;
    r.LiftTorque = 12.6f;
    r.LowerTorque = -4.4f;
    r.PulleyJ1 = 0.0021f;
    r.PulleyJ2 = 0.0035f;
    DrawAndCompare("LoadFormula-inverter-lift-vertical-mks.log");
}

TEST_F(LoadFormulaLog, InverterTableInclinedInSi)
{
    StartJob(DriveInverter, MachineTable, 3, true);
    Job().Input.InclineAngle = 15;
    JobResultRec& r = Job().Result;
    r.ResultValue = {0.0312f, 2.75f, 0.4f, 0, 0, 0, 0, 0};
    DrawAndCompare("LoadFormula-inverter-table-inclined-si.log");
}

TEST_F(LoadFormulaLog, AnInertiaWithoutGdSquaredEndsThePageWithItsReason)
{
    StartJob(DriveInverter, MachineLift, 2, false);
    Job().Result.LoadInertia1 = 1e38f;
    EXPECT_EQ(DrawCalcPage(), PageEnd::Failed);
    EXPECT_EQ(CalcPageError(), QString::fromUtf8("The load inertia is too large to be shown as GD²."));
    EXPECT_FALSE(surface.Log.join('\n').contains("II ) Load torque"));
}
