// The calculation-details page of a long servo job (a ball screw feeder with an operation
// pattern, calculated and selected on the sample catalogue): the whole page drawn on the
// recording surface, on the page's picture box as the screen shows it, and printed into a PDF
// file. The page reads only the input-item catalogue, whatever its size, so it runs on the
// first catalogue only.
#include "BenchCatalogues.h"

#include "calcdetails/CalcPage.h"
#include "calcdetails/CalcSections.h"
#include "calcdetails/PagedSurface.h"
#include "calcdetails/CalcPictures.h"
#include "job/Constructions.h"
#include "platform/PictureBox.h"
#include "platform/Printer.h"
#include "platform/RecordingSurface.h"
#include "platform/Twips.h"
#include "sizing/CalcVars.h"
#include "sizing/CalculationRun.h"
#include "sizing/CatalogFiles.h"
#include "support/SampleSelectionJobs.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

// The job, calculated and selected; false when the catalogue does not serve it.
bool PrepareJob(const QString& dir)
{
    SetCatalogDir(dir);
    JobState job = samplejobs::BallScrewJob();
    SeriesVars series;
    QStringList motorBox;
    if (!samplejobs::ServoSeries(QStringLiteral("Tern"), QStringLiteral("TNL"), &series, &motorBox))
        return false;
    const ConstructionRow& row = ConstructionOf(job.Input.MachineType);
    job.Input.ItemCount = row.ItemCount[DriveColumn(DriveServo)];
    job.Input.MaterialCount = row.MaterialCount[DriveColumn(DriveServo)];
    job.GearItemIndex = 100;
    CalcVars cv;
    RunCalculation(job, cv, {series, {}, motorBox});
    if (job.Result.SelErr != 0)
        return false;
    Job() = job;
    return true;
}

// Draws the whole page on the target; false when the drawing failed.
bool DrawOn(plat::Surface& target, bool printer, const std::function<void()>& before)
{
    CalcPageState& page = CalcPage();
    page.DrawTarget = &target;
    page.OnPrinter = printer;
    before();
    const PageEnd end = DrawCalcPage();
    return end == PageEnd::Finished;
}

void PageBenchmark(benchmark::State& state, const QString& dir, int target)
{
    if (!PrepareJob(dir)) {
        state.SkipWithError("the job was not selected on this catalogue");
        return;
    }
    plat::RecordingSurface recording;
    plat::PictureBox box;
    box.resize(plat::ToPixelsX(12000), plat::ToPixelsY(40000));
    QTemporaryDir temp;
    const QString pdf = QDir(temp.path()).filePath(QStringLiteral("page.pdf"));
    plat::PrinterSurface printer;
    printer.Device().setOutputFormat(QPrinter::PdfFormat);
    printer.Device().setOutputFileName(pdf);

    bool ok = true;
    for (auto _ : state) {
        switch (target) {
        case 0:
            ok = DrawOn(recording, false, [&] {
                recording.Log.clear();
                recording.Cls();
            });
            break;
        case 1:
            ok = DrawOn(box, false, [&] { box.Cls(); });
            break;
        default: {
            PagedSurface paged(printer, LogoPicture());
            CalcPage().PrinterPageBreak = [&] {
                printer.NewPage();
                paged.PageStarted();
                return true;
            };
            ok = DrawOn(paged, true, [] {}) && (printer.EndDoc(), !printer.LastDocFailed());
            break;
        }
        }
    }
    CalcPage() = CalcPageState{};
    SetCatalogDir(QString());
    if (!ok)
        state.SkipWithError("the page was not drawn to its end");
}

const bool registered = AddBenchFamily([](const BenchCatalogue& cat) {
    static bool once = false;
    if (once)
        return;
    once = true;
    const char* names[] = {"CalcPageRecording/", "CalcPageScreen/", "CalcPagePdf/"};
    for (int target = 0; target < 3; ++target)
        benchmark::RegisterBenchmark((names[target] + cat.Label).c_str(),
                                     [dir = cat.Dir, target](benchmark::State& s) { PageBenchmark(s, dir, target); })
            ->Unit(benchmark::kMillisecond);
});

} // namespace
