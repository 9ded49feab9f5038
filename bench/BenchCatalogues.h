// The catalogue folders the benchmarks run on, and the families of benchmarks that run on
// each of them.
//
// A family registers its benchmarks for one catalogue when asked; a file of this folder adds
// its family once, at start-up:
//
//     static const bool registered = AddBenchFamily([](const BenchCatalogue& cat) {
//         benchmark::RegisterBenchmark(("MyPage/" + cat.Label).c_str(), [dir = cat.Dir](benchmark::State& s) {
//             SetCatalogDir(dir);
//             for (auto _ : s) { ... }
//         })->Unit(benchmark::kMillisecond);
//     });
//
// Every benchmark is named "<what>/<catalogue label>"; the summary at the end sets each one
// beside the plain read of the same catalogue's files ("PlainRead/<label>").
#pragma once

#include <QString>

#include <functional>
#include <string>

struct BenchCatalogue {
    std::string Label; // "x1", "x10", "x100"
    QString Dir;       // the folder holding its eleven files
};

using BenchFamily = std::function<void(const BenchCatalogue&)>;

// Adds a family; the benchmark program asks it to register its benchmarks for every catalogue.
bool AddBenchFamily(BenchFamily family);
