#!/usr/bin/env bash
# Every public header compiles as strict C11: each on its own, twice (it includes what it needs and
# its guard holds), and all of them in one unit.
# Usage: check-c-headers.sh C_COMPILER INCLUDE_DIR
set -euo pipefail
export LC_ALL=C
cc=$1
include=$2
flags=(-std=c11 -Wall -Wextra -Werror -pedantic -Wstrict-prototypes -fsyntax-only -I"$include")
# ISO C forbids an empty unit, which a header of macros alone would leave.
not_empty='typedef int zt_unit_is_not_empty;'

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# compile UNIT HEADER...: one unit that includes the headers in the order given.
compile() {
  local unit=$work/$1.c
  shift
  { printf '#include "zuotai_tt_mbcs/%s"\n' "$@"; echo "$not_empty"; } >"$unit"
  "$cc" "${flags[@]}" "$unit"
}

headers=()
for path in "$include"/zuotai_tt_mbcs/*.h; do
  headers+=("$(basename "$path")")
done
failed=()
for header in "${headers[@]}"; do
  compile "${header%.h}" "$header" "$header" || failed+=("$header")
done
compile all "${headers[@]}" || failed+=("all together")
[ ${#failed[@]} -eq 0 ] || { echo "not valid C11:" "${failed[@]}"; exit 1; }
echo "${#headers[@]} headers compile as C11, each alone and all together"
