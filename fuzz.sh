#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer,
# in build-fuzz/) with their seed corpora, and runs each target for a while.
#
#   ./fuzz.sh [SECONDS] [TARGET...]
#
# SECONDS per target (default 180); the targets named, or all of them. Four run at a time
# (FUZZ_JOBS changes that). Each target's corpus grows in build-fuzz/fuzz/corpus/<target>
# from run to run; an input that crashes, fails a check, leaks, runs out of memory or hangs
# is kept in build-fuzz/fuzz/crashes/<target>/ and the script ends with a non-zero status.
# Then the kill test kills FUZZ_KILLS (default 500) job file saves at random moments
# (FUZZ_KILLS=0 skips it); a save that leaves neither file whole also fails the script.
set -euo pipefail
cd "$(dirname "$0")"
./tools/setup.sh

seconds=180
if [ $# -gt 0 ] && [[ "$1" =~ ^[0-9]+$ ]]; then
    seconds=$1
    shift
fi
jobs=${FUZZ_JOBS:-4}
kills=${FUZZ_KILLS:-500}

build=build-fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
      -DDRAVIX_FUZZ=ON -DDRAVIX_TESTS=OFF >/dev/null
cmake --build "$build" -j 6 --target dravix_fuzz

out=$build/fuzz
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

declare -A maxlen
names=()
while read -r name len; do
    maxlen[$name]=$len
    names+=("$name")
done < "$out/targets.txt"
if [ $# -gt 0 ]; then
    for t in "$@"; do
        [ -n "${maxlen[$t]+x}" ] || { echo "fuzz.sh: no target $t (targets: ${names[*]})" >&2; exit 2; }
    done
    names=("$@")
fi

run_one() {
    local t=$1
    mkdir -p "$out/corpus/$t" "$out/crashes/$t" "$out/logs"
    local status=0
    "$out/fuzz-$t" -max_total_time="$seconds" -max_len="${maxlen[$t]}" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$out/crashes/$t/" \
        "$out/corpus/$t" "$out/seeds/$t" >"$out/logs/$t.log" 2>&1 || status=$?
    echo "$status" >"$out/logs/$t.status"
}

echo "Fuzzing ${#names[@]} targets for ${seconds} s each, $jobs at a time"
for t in "${names[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
        wait -n || true
    done
    run_one "$t" &
done
wait

failed=0
printf '\n%-10s %10s %8s %8s  %s\n' target runs exec/s cov result
for t in "${names[@]}"; do
    log=$out/logs/$t.log
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
    status=$(cat "$out/logs/$t.status")
    if [ "$status" = 0 ]; then
        result="nothing found"
    else
        result="FOUND (status $status): see $out/crashes/$t/ and $log"
        failed=1
    fi
    printf '%-10s %10s %8s %8s  %s\n' "$t" "${runs:-?}" "${rate:-?}" "${cov:-?}" "$result"
done
if [ "$kills" != 0 ]; then
    mkdir -p "$out/logs"
    echo
    echo "Kill test: $kills saves killed at random moments"
    if ! "$out/dravix-save-kill" "$kills" 2>"$out/logs/savekill.log"; then
        head -5 "$out/logs/savekill.log"
        echo "FOUND: see $out/logs/savekill.log"
        failed=1
    fi
fi
if [ "$failed" != 0 ]; then
    for t in "${names[@]}"; do
        [ "$(cat "$out/logs/$t.status")" = 0 ] && continue
        echo
        echo "---- $t: $(ls "$out/crashes/$t" | tr '\n' ' ')"
        grep -E 'ERROR|check failed|SUMMARY|runtime error' "$out/logs/$t.log" | head -5
    done
    exit 1
fi
