#!/usr/bin/env bash
# Builds Dravix with its benchmark (optimised), writes catalogues ten and a hundred times the
# sample's records with the catalogue tool, and runs the benchmark on the sample and on both.
# Options after the script name go to the benchmark (for example --benchmark_filter=Servo).
set -euo pipefail
cd "$(dirname "$0")"
./tools/setup.sh

build=build-bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDRAVIX_TESTS=OFF >/dev/null
cmake --build "$build" -j 6 --target dravix-bench dravix-catalogue dravix_catalogue_files

tool="$build/catalogue/dravix-catalogue"
args=(--catalogue=x1:"$build/bin")
for n in 10 100; do
    "$tool" catalogue/sources "$build/catalogues/x$n" --scale "$n"
    args+=(--catalogue=x$n:"$build/catalogues/x$n")
done
"$build/bench/dravix-bench" "${args[@]}" "$@"
