#!/usr/bin/env bash
# Runs the benchmark under the build's private Wine prefix (ZT_BUILD_DIR names the build folder, as
# for the tests) and leaves no process behind.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/wine-env.sh
zt_prepare
wineserver -w
wineserver -p
trap 'wineserver -k 2>/dev/null || true' EXIT
wine "$build/bin/zt_bench.exe" "$@"
