// The calculation run of the result screen on each catalogue: the load calculation and the
// product selection of an inverter carrier car whose braking takes a resistor, and of a servo
// ball screw feeder. The series values and capacity boxes, the work of the series screens,
// are set up once before the runs are timed.
#include "BenchCatalogues.h"

#include "sizing/CalcVars.h"
#include "sizing/CalculationRun.h"
#include "sizing/CatalogFiles.h"
#include "support/SampleSelectionJobs.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct PreparedJob {
    JobState Job;
    SeriesVars Series;
    QStringList DriveBox;
    QStringList MotorBox;
    bool Ready = false;
};

std::shared_ptr<PreparedJob> Prepare(const QString& dir, bool servo)
{
    auto p = std::make_shared<PreparedJob>();
    SetCatalogDir(dir);
    if (servo) {
        p->Job = samplejobs::BallScrewJob();
        p->Ready = samplejobs::ServoSeries(QStringLiteral("Tern"), QStringLiteral("TNL"), &p->Series, &p->MotorBox);
    } else {
        p->Job = samplejobs::CarrierCarJob();
        int16_t index = 0;
        p->Ready = samplejobs::InverterSeries(QStringLiteral("Heron"), QStringLiteral("Plus"), 0, &index,
                                              &p->Series, &p->DriveBox);
        p->Job.Input.SeriesIndex = index;
    }
    SetCatalogDir(QString());
    return p;
}

void RunSelection(benchmark::State& state, const QString& dir, bool servo)
{
    const std::shared_ptr<PreparedJob> p = Prepare(dir, servo);
    if (!p->Ready) {
        state.SkipWithError("the catalogue does not hold the job's series");
        return;
    }
    SetCatalogDir(dir);
    int16_t selErr = 0;
    for (auto _ : state) {
        JobState job = p->Job;
        CalcVars cv;
        RunCalculation(job, cv, {p->Series, p->DriveBox, p->MotorBox});
        selErr = job.Result.SelErr;
        benchmark::DoNotOptimize(job.Result);
    }
    SetCatalogDir(QString());
    if (selErr != 0)
        state.SkipWithError("the job was not selected");
}

const bool registered = AddBenchFamily([](const BenchCatalogue& cat) {
    benchmark::RegisterBenchmark(("InverterCarrierCar/" + cat.Label).c_str(),
                                 [dir = cat.Dir](benchmark::State& s) { RunSelection(s, dir, false); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("ServoBallScrew/" + cat.Label).c_str(),
                                 [dir = cat.Dir](benchmark::State& s) { RunSelection(s, dir, true); })
        ->Unit(benchmark::kMillisecond);
});

} // namespace
