// The larger catalogues of the benchmark: the record files hold the sample's records that
// many times, and a job on the sample's series selects exactly what it selects on the sample.
#include <gtest/gtest.h>

#include "support/SampleSelectionJobs.h"
#include "sizing/CalcVars.h"
#include "sizing/CalculationRun.h"
#include "sizing/CatalogFiles.h"
#include "tool/CatalogueScale.h"
#include "tool/CatalogueSource.h"

#include <QTemporaryDir>

namespace {

// A failed parse is recorded as a non-fatal failure, and the content is still returned: the ASSERT
// macros return without a value, so they can't stand in a function that returns one.
CatalogueContent Sample()
{
    CatalogueContent c;
    QString error;
    EXPECT_TRUE(ParseCatalogueSources(SampleSourceDir(), &c, &error)) << error.toStdString();
    return c;
}

TEST(CatalogueScale, CopiesUnderNamesOfTheirOwnBeforeTheSample)
{
    const CatalogueContent sample = Sample();
    CatalogueContent scaled = sample;
    QString error;
    ASSERT_TRUE(ScaleCatalogue(3, &scaled, &error)) << error.toStdString();

    // The factor counts the sample itself. With factor 3, records 0 to n - 1 are the " #2" copies,
    // n to 2n - 1 the " #3" copies, and 2n to 3n - 1 the sample.
    const size_t n = sample.MotSer.size();
    ASSERT_EQ(scaled.MotSer.size(), 3 * n);
    EXPECT_EQ(scaled.SrvMtSr.size(), 3 * sample.SrvMtSr.size());
    EXPECT_EQ(scaled.ResTorqu.size(), 3 * sample.ResTorqu.size());
    EXPECT_EQ(scaled.OtherCap.size(), 3 * sample.OtherCap.size());
    EXPECT_EQ(scaled.MotSer[0].MotorSer.Text(), sample.MotSer[0].MotorSer.Text() + QStringLiteral(" #2"));
    EXPECT_EQ(scaled.MotSer[n].MotorSer.Text(), sample.MotSer[0].MotorSer.Text() + QStringLiteral(" #3"));
    EXPECT_EQ(scaled.MotSer[n].PoleData[1].TorqueAt50, sample.MotSer[0].PoleData[1].TorqueAt50);
    EXPECT_EQ(scaled.SrvMtSr[0].AmpList[0], sample.SrvMtSr[0].AmpList[0]);
    EXPECT_EQ(scaled.ResTorqu[0].InvSer.Text(), sample.ResTorqu[0].InvSer.Text() + QStringLiteral(" #2"));
    // The sample's own records come last, unchanged.
    for (size_t k = 0; k < n; ++k)
        EXPECT_EQ(scaled.MotSer[2 * n + k].MotorSer, sample.MotSer[k].MotorSer);
    EXPECT_EQ(scaled.SerApply.Header.InvSerName, sample.SerApply.Header.InvSerName);

    // Factor 1 is the smallest one accepted and adds no copies; 0 is refused.
    CatalogueContent same = sample;
    ASSERT_TRUE(ScaleCatalogue(1, &same, &error));
    EXPECT_EQ(same.MotSer.size(), n);
    EXPECT_FALSE(ScaleCatalogue(0, &same, &error));
}

// One calculation run of a sample job on the catalogue of `dir`.
JobResultRec RunOn(const QString& dir, bool servo)
{
    // The folder is set before the series lookup and the run, and set again after them, so that it
    // doesn't stay on a temporary folder once the run is over.
    SetCatalogDir(dir);
    JobState job = servo ? samplejobs::BallScrewJob() : samplejobs::CarrierCarJob();
    SeriesVars series;
    QStringList driveBox, motorBox;
    if (servo) {
        EXPECT_TRUE(samplejobs::ServoSeries(QStringLiteral("Tern"), QStringLiteral("TNL"), &series, &motorBox));
    } else {
        int16_t index = 0;
        // The inverter lookup also gives the index of the series, which the job's input must carry
        // before the run.
        EXPECT_TRUE(samplejobs::InverterSeries(QStringLiteral("Heron"), QStringLiteral("Plus"), 0, &index, &series,
                                               &driveBox));
        job.Input.SeriesIndex = index;
    }
    CalcVars cv;
    RunCalculation(job, cv, {series, driveBox, motorBox});
    SetCatalogDir(QString());
    return job.Result;
}

TEST(CatalogueScale, SelectionsChooseAsOnTheSample)
{
    QTemporaryDir one, ten;
    ASSERT_TRUE(one.isValid() && ten.isValid());
    QString error;
    CatalogueContent c = Sample();
    ASSERT_TRUE(WriteCatalogueFiles(c, one.path(), &error)) << error.toStdString();
    // The content is scaled in place, so the unscaled files have to be written before this step.
    ASSERT_TRUE(ScaleCatalogue(10, &c, &error)) << error.toStdString();
    ASSERT_TRUE(WriteCatalogueFiles(c, ten.path(), &error)) << error.toStdString();

    for (bool servo : {false, true}) {
        const JobResultRec a = RunOn(one.path(), servo);
        const JobResultRec b = RunOn(ten.path(), servo);
        // Two runs that fail in the same way would also give equal bytes, so the first run must
        // have succeeded and named a motor.
        EXPECT_EQ(a.SelErr, 0) << servo;
        EXPECT_FALSE(a.MotorType.Text().isEmpty()) << servo;
        EXPECT_EQ(a.ToBytes(), b.ToBytes()) << servo;
    }
}

} // namespace
