// dravix-bench [--catalogue=LABEL:DIR ...] [Google Benchmark options]
//
// Runs every benchmark family on each catalogue folder given (in the order given; without
// one, on the program folder's sample catalogue as "x1"), beside a plain read of all the
// catalogue files' bytes, and ends with a summary: per catalogue, the time of each benchmark
// and its ratio to the plain read.
#include "BenchCatalogues.h"

#include "platform/Application.h"
#include "sizing/CatalogFiles.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <map>
#include <vector>

namespace {

std::vector<BenchFamily>& Families()
{
    static std::vector<BenchFamily> families;
    return families;
}

void RegisterPlainRead(const BenchCatalogue& cat)
{
    benchmark::RegisterBenchmark(("PlainRead/" + cat.Label).c_str(), [dir = cat.Dir](benchmark::State& state) {
        SetCatalogDir(dir);
        qint64 bytes = 0;
        for (auto _ : state) {
            for (const QString& name : CatalogFileNames()) {
                QByteArray data;
                ReadCatalogFile(name, &data);
                bytes += data.size();
                benchmark::DoNotOptimize(data.constData());
            }
        }
        state.SetBytesProcessed(bytes);
        SetCatalogDir(QString());
    })->Unit(benchmark::kMillisecond);
}

// The console output, and each benchmark's time per iteration kept for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.error_occurred)
                continue;
            const std::string name = r.benchmark_name();
            const size_t slash = name.rfind('/');
            if (slash == std::string::npos)
                continue;
            const std::string what = name.substr(0, slash), label = name.substr(slash + 1);
            if (!times_.count(label))
                labels_.push_back(label);
            // Milliseconds per iteration, whatever the benchmark's unit.
            times_[label].push_back({what, r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit) * 1e3});
        }
    }

    void PrintSummary() const
    {
        std::printf("\nPer catalogue: time per run, and its ratio to the plain read of all files\n");
        for (const std::string& label : labels_) {
            double plain = 0;
            for (const auto& [what, ms] : times_.at(label))
                if (what == "PlainRead")
                    plain = ms;
            std::printf("  %-5s plain read %9.3f ms\n", label.c_str(), plain);
            for (const auto& [what, ms] : times_.at(label)) {
                if (what == "PlainRead")
                    continue;
                std::printf("        %-22s %9.3f ms  %6.2f x the plain read\n", what.c_str(), ms,
                            plain > 0 ? ms / plain : 0.0);
            }
        }
    }

private:
    std::vector<std::string> labels_;
    std::map<std::string, std::vector<std::pair<std::string, double>>> times_;
};

} // namespace

bool AddBenchFamily(BenchFamily family)
{
    Families().push_back(std::move(family));
    return true;
}

int main(int argc, char** argv)
{
    // The page benchmarks draw with the program's fonts on widgets that are never shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    plat::Application app(argc, argv);
    std::vector<BenchCatalogue> catalogues;
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const std::string flag = "--catalogue=";
        if (arg.rfind(flag, 0) != 0) {
            rest.push_back(argv[i]);
            continue;
        }
        const std::string value = arg.substr(flag.size());
        const size_t colon = value.find(':');
        if (colon == std::string::npos || colon == 0) {
            std::fprintf(stderr, "dravix-bench: %s: expected --catalogue=LABEL:DIR\n", arg.c_str());
            return 2;
        }
        catalogues.push_back({value.substr(0, colon), QString::fromLocal8Bit(value.substr(colon + 1).c_str())});
    }
    if (catalogues.empty())
        catalogues.push_back({"x1", QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../bin"))});
    for (const BenchCatalogue& cat : catalogues) {
        if (!QDir(cat.Dir).exists()) {
            std::fprintf(stderr, "dravix-bench: no catalogue folder %s\n", cat.Dir.toLocal8Bit().constData());
            return 2;
        }
    }

    for (const BenchCatalogue& cat : catalogues) {
        RegisterPlainRead(cat);
        for (const BenchFamily& family : Families())
            family(cat);
    }
    int n = int(rest.size());
    benchmark::Initialize(&n, rest.data());
    if (benchmark::ReportUnrecognizedArguments(n, rest.data()))
        return 2;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintSummary();
    benchmark::Shutdown();
    return 0;
}
