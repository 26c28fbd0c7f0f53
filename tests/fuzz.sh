#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang (libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer) and runs each
# one for a bounded time, starting from its saved corpus; inputs that reach new code are merged back into
# fuzz/corpus/<target>, which the test command replays. A fault stops the run and leaves the input that caused it in
# build/fuzz/crashes. FUZZ_SECONDS sets the time per target (default 60); extra arguments name the targets to run.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh clang libclang-rt-14-dev
seconds=${FUZZ_SECONDS:-60}
build=${FUZZ_BUILD:-build/fuzz}
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMURVANTEL_SANITIZE=ON \
    -DMURVANTEL_TESTS=OFF -DMURVANTEL_BENCH=OFF >/dev/null
if [ $# -gt 0 ]; then targets=("$@"); else targets=($(cd fuzz && ls fuzz_*.cpp | sed 's/\.cpp$//')); fi
cmake --build "$build" --target "${targets[@]}"
mkdir -p "$build/crashes"
export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
for t in "${targets[@]}"; do
    echo "== $t: $seconds s"
    work="$build/work-$t"
    rm -rf "$work" && mkdir -p "$work" "fuzz/corpus/$t"
    "$build/fuzz/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
        -artifact_prefix="$build/crashes/$t-" "$work" "fuzz/corpus/$t"
    "$build/fuzz/$t" -merge=1 "fuzz/corpus/$t" "$work" 2>&1 | grep -E "MERGE-OUTER: [0-9]+ new files" || true
done
