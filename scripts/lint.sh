#!/usr/bin/env bash
# clang-tidy over the library's sources (or the sources given, as paths from the checkout), with
# the compile commands of the MinGW build.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files --cached --others --exclude-standard -- 'src/*.cpp')
fi
[ ${#files[@]} -eq 0 ] && exit 0
target=(--extra-arg=--target=x86_64-w64-mingw32)
# The cross compiler's C++ and Windows headers, but clang's own intrinsics in place of GCC's.
for inc in $(echo | x86_64-w64-mingw32-g++-posix -xc++ -E -v - 2>&1 | sed -n '/^#include </,/^End/p' |
  grep '^ ' | grep -Ev '/[0-9]+-posix/include(-fixed)?$'); do
  target+=("--extra-arg=-isystem$inc")
done
# Counts of warnings in system headers, which the checks leave out, are only noise.
printf '%s\n' "${files[@]}" | xargs -P "$(nproc)" -n 4 clang-tidy-16 --quiet -p "${ZT_BUILD_DIR:-build}" "${target[@]}" 2>&1 |
  sed '/warnings\? generated\.$/d'
echo "clang-tidy: ${#files[@]} sources checked"
