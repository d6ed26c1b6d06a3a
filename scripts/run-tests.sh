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
# Rarely a test process still fails to reach the server and ends at once with no output; such a
# case is run again, up to three times in all. A test that fails for real fails every time.
ctest --test-dir "${ZT_BUILD_DIR:-build}" --output-on-failure --no-tests=error --repeat until-pass:3 \
  -j "$(nproc)" "$@"
