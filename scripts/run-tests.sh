#!/usr/bin/env bash
# Runs the whole suite under the private Wine prefix and leaves no process behind.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/wine-env.sh
zt_prepare
trap 'wineserver -k 2>/dev/null || true' EXIT
ctest --test-dir "${ZT_BUILD_DIR:-build}" --output-on-failure --no-tests=error -j "$(nproc)" "$@"
