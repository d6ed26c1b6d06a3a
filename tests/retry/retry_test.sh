#!/usr/bin/env bash
# The test runner's retry rules over a project of its own: only a test that ended at once without
# output runs again, up to three runs in all; any other failure fails the run at once.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
runner="$here/../../scripts/ctest-run.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake -S "$here/fixture" -B "$work/build" >/dev/null
export RETRY_STATE="$work/state"

faults=0
# check TESTS EXIT RETRIED CLOSING RUNS...: runs the tests named by the pattern and compares the
# runner's exit (0 or 1 for any failure), its retried count, its closing line and each test's runs.
check() {
  local tests=$1 exit_wanted=$2 retried=$3 closing=$4
  shift 4
  rm -rf "$RETRY_STATE" && mkdir -p "$RETRY_STATE"
  local rc=0
  "$runner" "$work/build" -R "^($tests)\$" >"$work/out" 2>&1 || rc=1
  local problem=""
  [ "$rc" -eq "$exit_wanted" ] || problem+=" exit $rc;"
  grep -qx "retried: $retried" "$work/out" || problem+=" not 'retried: $retried';"
  [ "$(tail -n 1 "$work/out")" = "$closing" ] || problem+=" closing line '$(tail -n 1 "$work/out")';"
  local expected
  for expected in "$@"; do
    local name=${expected%=*} runs
    runs=$(cat "$RETRY_STATE/$name" 2>/dev/null || echo 0)
    [ "$runs" = "${expected#*=}" ] || problem+=" $name ran $runs times;"
  done
  if [ -n "$problem" ]; then
    echo "FAIL $tests:$problem"
    sed 's/^/    /' "$work/out"
    faults=$((faults + 1))
  else
    echo "ok   $tests"
  fi
}

check "steady|quiet_once" 0 1 "tests: 2 passed, 0 failed, 0 skipped" steady=1 quiet_once=2
check "steady|loud_once" 1 0 "tests: 1 passed, 1 failed, 0 skipped" steady=1 loud_once=1
check "quiet_always" 1 1 "tests: 0 passed, 1 failed, 0 skipped" quiet_always=3
check "quiet_once|loud_once" 1 0 "tests: 0 passed, 2 failed, 0 skipped" quiet_once=1 loud_once=1
check "quiet_crash" 1 0 "tests: 0 passed, 1 failed, 0 skipped" quiet_crash=1
check "steady|skipped" 0 0 "tests: 1 passed, 0 failed, 1 skipped" steady=1 skipped=1
check "quiet_slow" 1 0 "tests: 0 passed, 1 failed, 0 skipped" quiet_slow=1
check 'odd\."name" \\ ß\(1\)\+|skipped' 0 1 "tests: 1 passed, 0 failed, 1 skipped" 'odd."name" \ ß(1)+=2' skipped=1
[ "$faults" -eq 0 ]
