#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a release build and checks it as a distribution would: lintian --pedantic, and the
# desktop entry and the metainfo inside the package. Fails on any error, warning, info or pedantic hint.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
build=${PAKET_BUILD:-build/release}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMURVANTEL_TESTS=OFF -DMURVANTEL_BENCH=OFF \
    -DMURVANTEL_FUZZ=OFF >/dev/null
cmake --build "$build"
rm -f "$build"/murvantel_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
paket=$(ls "$build"/murvantel_*.deb)
echo "== $paket"
lintian --pedantic --fail-on error,warning,info,pedantic "$paket" 2>&1 | grep -v 'running with root privileges' || true
lintian --pedantic --fail-on error,warning,info,pedantic "$paket" >/dev/null 2>&1

inhalt=$(mktemp -d)
trap 'rm -rf "$inhalt"' EXIT
dpkg-deb -x "$paket" "$inhalt"
desktop-file-validate "$inhalt"/usr/share/applications/*.desktop
meldungen=$(appstreamcli validate --pedantic --no-net "$inhalt"/usr/share/metainfo/*.metainfo.xml 2>&1) || {
    echo "$meldungen"; exit 1; }
if grep -E '^[EWIP]: ' <<<"$meldungen"; then exit 1; fi
# The packaged program answers on its command line.
"$inhalt"/usr/bin/murvantel --version
echo "package clean: lintian, desktop entry and metainfo"
