#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Murvantel (release) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DMURVANTEL_TESTS=OFF -DMURVANTEL_BENCH=OFF \
    -DMURVANTEL_FUZZ=OFF >/dev/null
cmake --build build/release --target murvantel
exec ./build/release/murvantel
