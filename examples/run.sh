#!/usr/bin/env bash
# Runs the example under the build's private Wine prefix (ZT_BUILD_DIR names the build folder, as
# for the tests) and leaves no process behind.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/wine-env.sh
zt_prepare
# One server for the run, as the test script keeps one: a server that is still ending from the
# preparation would refuse the program.
wineserver -w
wineserver -p
trap 'wineserver -k 2>/dev/null || true' EXIT
wine "$build/bin/readVoltages.exe"
