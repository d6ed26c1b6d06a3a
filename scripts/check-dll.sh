#!/usr/bin/env bash
# The DLL imports only Windows system libraries, its export table is exactly what include/ declares,
# and stripped it stays small enough to hand out.
# Usage: check-dll.sh DLL INCLUDE_DIR
set -euo pipefail
export LC_ALL=C
dll=$1
include=$2
dump=$(x86_64-w64-mingw32-objdump -p "$dll")
# A stripped DLL above this has taken in something heavy (a library linked whole, say).
max_stripped_bytes=2500000

system='^(kernel32|advapi32|user32|shell32|msvcrt|ntdll|api-ms-win-[a-z0-9-]+)\.dll$'
foreign=$(awk '/DLL Name:/ {print tolower($3)}' <<<"$dump" | grep -Ev "$system" || true)
[ -z "$foreign" ] || { echo "imports a library that Windows does not ship: $foreign"; exit 1; }

exported=$(awk '/^\[Ordinal\/Name Pointer\] Table/ {on = 1; next} on && !NF {on = 0} on {print $NF}' <<<"$dump" | sort)
declared=$(cat "$include"/zuotai_tt_mbcs/*.h | tr -s ' \n' ' ' | grep -oE 'KEX_EXPORT [^;(]*\(' |
  sed -E 's/.*[ *]([A-Za-z_][A-Za-z0-9_]*) *\($/\1/' | sort -u)
undeclared=$(comm -23 <(echo "$exported") <(echo "$declared"))
missing=$(comm -13 <(echo "$exported") <(echo "$declared"))
[ -z "$undeclared" ] || { echo "exported but not declared:" $undeclared; exit 1; }
[ -z "$missing" ] || { echo "declared but not exported:" $missing; exit 1; }

stripped=$(mktemp)
trap 'rm -f "$stripped"' EXIT
x86_64-w64-mingw32-strip -o "$stripped" "$dll"
size=$(stat -c %s "$stripped")
[ "$size" -le "$max_stripped_bytes" ] ||
  { echo "stripped, the DLL takes $size bytes, more than $max_stripped_bytes"; exit 1; }
echo "$(wc -w <<<"$exported") exports, all declared; imports only system libraries; $size bytes stripped"
