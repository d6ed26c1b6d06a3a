#!/usr/bin/env bash
# clang-format over every C and C++ source of the project: "check" fails on a difference, "fix" rewrites.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.h' '*.hpp' '*.c' '*.cpp')
[ ${#files[@]} -eq 0 ] && exit 0
case "${1:-check}" in
  fix) clang-format -i "${files[@]}" ;;
  check) clang-format --dry-run -Werror "${files[@]}" ;;
  *) echo "usage: $0 check|fix" >&2; exit 2 ;;
esac
