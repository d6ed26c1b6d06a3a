#!/usr/bin/env bash
# The private Wine prefix of the tests, below build/. Sourced for its variables, or run as
#   wine-env.sh prepare   make the prefix (once) and write the registry values
#   wine-env.sh stop      end the prefix's wineserver and every process in it
# ZT_BUILD_DIR names another build folder than build/, relative to the checkout or absolute.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
case "${ZT_BUILD_DIR:-build}" in
  /*) build="$ZT_BUILD_DIR" ;;
  *) build="$root/${ZT_BUILD_DIR:-build}" ;;
esac
export WINEPREFIX="$build/wine"
export WINEARCH=win64
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe="
unset DISPLAY
# Wine takes its ANSI code page from the locale: C.UTF-8 gives 1252, which the tests expect by default.
export LC_ALL=C.UTF-8
# The shared directory that the registry names; the tests install their stand-ins below it.
export ZT_SHARED_DIR="$build/shared"

zt_prepare() {
  mkdir -p "$ZT_SHARED_DIR/rawn"
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot -i >/dev/null 2>&1
    wineserver -w
  fi
  local dir
  dir=$(winepath -w "$ZT_SHARED_DIR")
  local key='HKLM\SOFTWARE\Vantorix\Common\Installer'
  wine reg add "$key" /v ZUSHAREDDIR64 /t REG_SZ /d "$dir" /f /reg:64 >/dev/null 2>&1
  wine reg add "$key" /v ZUSHAREDDIR /t REG_SZ /d "$dir" /f /reg:32 >/dev/null 2>&1
  # The translator library lives in the system folder, as on an installed system.
  if [ -f "$build/bin/zuxlator.dll" ]; then cp "$build/bin/zuxlator.dll" "$WINEPREFIX/drive_c/windows/system32/"; fi
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -euo pipefail
  case "${1:-}" in
    prepare) zt_prepare ;;
    stop) wineserver -k 2>/dev/null || true ;;
    *) echo "usage: $0 prepare|stop" >&2; exit 2 ;;
  esac
fi
