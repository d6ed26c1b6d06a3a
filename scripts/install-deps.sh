#!/usr/bin/env bash
# Installs the Debian packages that the build and the tests need, and only those that are missing.
# Usage: install-deps.sh [fuzz]
set -euo pipefail

packages=(cmake ninja-build g++-mingw-w64-x86-64-posix wine wine64 libboost1.81-dev googletest
  ccache clang-format clang-tidy-16 clang lld)
# "fuzz" adds the native compiler of the fuzzers and its sanitizer run-times.
[ "${1:-}" = fuzz ] && packages+=(clang-16 libclang-rt-16-dev)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "installing missing packages: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
