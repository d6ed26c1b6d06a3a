#!/usr/bin/env bash
# Runs ctest once over a build folder. When every failure is of a test that returned an error code
# at once without any output (a process that never reached the Wine server), those tests run
# again, up to three runs in all; any other failure (output, a crash, a timeout) is not run again
# and fails the run. Prints how many tests ran again, then the counts of the suite.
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
  [ -f "$temporary/LastTest.log" ] || return 0
  awk -v limit="$kQuickEnd" '
    /^[0-9]+\/[0-9]+ Test: / { name = substr($0, index($0, ": ") + 2); printed = 0; reading = 0; next }
    /^Output:$/ { getline; reading = 1; next }
    reading && /<end of output>$/ { if ($0 != "<end of output>") printed = 1; reading = 0; next }
    reading && NF > 0 { printed = 1 }
    /^Test time = / { seconds = $4 + 0 }
    /^Test Failed/ { if (!printed && seconds < limit) print name }
  ' "$temporary/LastTest.log" | sort -u
}

# The failed tests of the last run that returned an error code: not a crash, a timeout or a skip.
code_failures() {
  sed -n 's/^[[:space:]]*[0-9][0-9]* - \(.*\) (Failed)$/\1/p' "$output" | sort -u
}

failures() {
  [ -f "$temporary/LastTestsFailed.log" ] || return 0
  sed 's/^[0-9]*://' "$temporary/LastTestsFailed.log" | sort -u
}

count() { grep -c . || true; }

rc=0
run "$@" || rc=$?
total=$(sed -n 's/.* tests failed out of \([0-9][0-9]*\)$/\1/p' "$output" | tail -n 1)
skipped=$(grep -c '(Skipped)$' "$output" || true)
declare -A retried=()
rerun=""
for ((round = 2; rc != 0 && round <= kRuns; ++round)); do
  again=$(comm -12 <(quiet_failures) <(code_failures))
  [ -n "$again" ] && [ "$again" = "$(failures)" ] || break
  pattern=""
  while IFS= read -r name; do
    retried[$name]=1
    pattern+="${pattern:+|}$(printf '%s' "$name" | sed 's/[][\.*^$+?(){}|/]/\\&/g')"
  done <<<"$again"
  echo "running again, having ended at once without output: $(tr '\n' ' ' <<<"$again")"
  rerun=$again
  rc=0
  # The last -R given to ctest is the one it applies.
  run "$@" -R "^($pattern)\$" || rc=$?
  skipped=$((skipped + $(grep -c '(Skipped)$' "$output" || true)))
done

echo "retried: ${#retried[@]}"
failed=0
if [ "$rc" -ne 0 ]; then
  failed=$(failures | count)
  # A run that stopped before its tests ran leaves no list: what it was to run counts as failed.
  [ "$failed" -gt 0 ] || failed=$(printf '%s' "$rerun" | count)
  echo "ctest ended with code $rc"
fi
echo "tests: $((${total:-0} - failed - skipped)) passed, $failed failed, $skipped skipped"
exit "$rc"
