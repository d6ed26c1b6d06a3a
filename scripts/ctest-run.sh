#!/usr/bin/env bash
# Runs ctest once over a build folder; a test that ended at once without any output (a process
# that never reached the Wine server) runs again, up to three times in all. Any other failure
# fails the run the first time. Prints how many tests ran again, then a closing count.
# Usage: ctest-run.sh BUILD_DIR [ctest arguments...]
set -euo pipefail
build=$1
shift

# A test process that could not start ends within this many seconds.
readonly kQuickEnd=5
readonly kRuns=3
temporary="$build/Testing/Temporary"
output=$(mktemp)
trap 'rm -f "$output"' EXIT

run() {
  rm -f "$temporary/LastTest.log" "$temporary/LastTestsFailed.log"
  local rc=0
  ctest --test-dir "$build" --output-on-failure --no-tests=error "$@" 2>&1 | tee "$output" || rc=$?
  return "$rc"
}

# The failed tests of the last run whose output was empty and that ended at once, a name a line.
quiet_failures() {
  awk -v limit="$kQuickEnd" '
    /^[0-9]+\/[0-9]+ Test: / { name = substr($0, index($0, ": ") + 2); printed = 0; reading = 0; next }
    /^Output:$/ { getline; reading = 1; next }
    reading && /<end of output>$/ { if ($0 != "<end of output>") printed = 1; reading = 0; next }
    reading && NF > 0 { printed = 1 }
    /^Test time = / { seconds = $4 + 0 }
    /^Test Failed/ { if (!printed && seconds < limit) print name }
  ' "$temporary/LastTest.log" 2>/dev/null | sort -u
}

failures() {
  sed 's/^[0-9]*://' "$temporary/LastTestsFailed.log" 2>/dev/null | sort -u
}

rc=0
run "$@" || rc=$?
total=$(sed -n 's/.* tests failed out of \([0-9][0-9]*\)$/\1/p' "$output" | tail -n 1)
skipped=$(grep -c '(Skipped)$' "$output" || true)
declare -A retried=()
for ((round = 2; rc != 0 && round <= kRuns; ++round)); do
  quiet=$(quiet_failures)
  [ -n "$quiet" ] && [ "$quiet" = "$(failures)" ] || break
  pattern=""
  while IFS= read -r name; do
    retried[$name]=1
    pattern+="${pattern:+|}$(printf '%s' "$name" | sed 's/[][\.*^$+?(){}|/]/\\&/g')"
  done <<<"$quiet"
  echo "running again, having ended at once without output: $(tr '\n' ' ' <<<"$quiet")"
  rc=0
  run -R "^($pattern)\$" || rc=$?
done

echo "retried: ${#retried[@]}"
if [ -n "$total" ]; then
  failed=0
  [ "$rc" -eq 0 ] || failed=$(failures | grep -c . || true)
  echo "tests: $((total - failed - skipped)) passed, $failed failed, $skipped skipped"
fi
exit "$rc"
