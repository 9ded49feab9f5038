#!/usr/bin/env bash
# Builds Dravix with its tests (installing what is missing) and runs every test twice: once
# in a normal build and once under AddressSanitizer and UndefinedBehaviorSanitizer (clang);
# then runs every fuzz target for a few seconds (./fuzz.sh), where any input found fails the run.
set -euo pipefail
cd "$(dirname "$0")"
./tools/setup.sh
./tools/check-layers.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug
cmake --build build-test -j "$jobs"
ctest --test-dir build-test --output-on-failure -j "$jobs"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:exitcode=23"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# The sanitizer build uses clang: its UndefinedBehaviorSanitizer stops at a cast of a pointer
# that was never set (a member read before the constructor has made it), which GCC's lets pass.
if [ -f build-asan/CMakeCache.txt ] && ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++' build-asan/CMakeCache.txt; then
    rm -rf build-asan
fi
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDRAVIX_SANITIZE=ON -DCMAKE_CXX_COMPILER=clang++
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan --output-on-failure -j "$jobs"

# The kill test already ran in both builds above (a few dozen kills each, through ctest).
FUZZ_KILLS=0 ./fuzz.sh 5
