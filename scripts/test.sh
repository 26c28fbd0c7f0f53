#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer,
# builds the program with clang too, builds and checks the Debian package, and runs the whole test suite under the offscreen platform. Exits non-zero on
# any failure or sanitizer report.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMURVANTEL_SANITIZE=ON >/dev/null
cmake --build build/test

# A release build with clang, as a packager may make it, with the fuzz programs and their instrumented core.
CC=clang CXX=clang++ cmake -S . -B build/clang -G Ninja -DCMAKE_BUILD_TYPE=Release -DMURVANTEL_TESTS=OFF \
    -DMURVANTEL_BENCH=OFF >/dev/null
cmake --build build/clang --target murvantel $(cd fuzz && ls fuzz_*.cpp | sed 's/\.cpp$//')
build/clang/murvantel --version

# The Debian package, checked as a distribution would.
./scripts/paket.sh

cd build/test
ctest --output-on-failure --timeout 600 -j "$(nproc)"
