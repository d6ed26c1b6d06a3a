#!/usr/bin/env bash
# Runs the whole suite under the private Wine prefix and leaves no process behind.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/wine-env.sh
zt_prepare
# One server for the whole run, its system processes started here with no test's output attached:
# a server that ends between two tests makes the next one fail to connect.
wineserver -w
wineserver -p
wine cmd /c exit </dev/null >/dev/null 2>&1
# The desktop process too: the first window of the run (a fatal message box) would otherwise start
# it under the load of the suite, which was seen to take about 30 s.
wine rundll32.exe user32.dll,GetDesktopWindow </dev/null >/dev/null 2>&1
trap 'wineserver -k 2>/dev/null || true' EXIT
# Rarely a test process still fails to reach the server and ends at once with no output; only such
# a test runs again.
scripts/ctest-run.sh "${ZT_BUILD_DIR:-build}" -j "$(nproc)" "$@"
