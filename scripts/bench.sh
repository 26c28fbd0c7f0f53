#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the benchmarks (release) and runs them; extra arguments go to Google Benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DMURVANTEL_TESTS=OFF >/dev/null
cmake --build build/bench --target murvantel_bench
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} exec ./build/bench/bench/murvantel_bench "$@"
