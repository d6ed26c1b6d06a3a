#!/usr/bin/env bash
# Runs each fuzzer for a bounded time over its corpus: run.sh BUILD_FOLDER SECONDS_EACH.
# The inputs a run adds go to a corpus in the build folder, so the one checked in here changes
# only by hand; an input that breaks a property is kept there as crash-*, and the run fails.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
seconds=$2
# A single input that takes longer than this is a fault too.
input_timeout=10

failed=()
for name in json list utf explanation; do
  work=$build/runs/$name
  mkdir -p "$work/corpus"
  log=$work/log.txt
  if "$build/${name}_fuzzer" -max_total_time="$seconds" -timeout="$input_timeout" \
      -artifact_prefix="$work/" "$work/corpus" "$here/corpus/$name" >"$log" 2>&1; then
    echo "$name: $(grep -E '^Done [0-9]+ runs' "$log")"
  else
    echo "$name: FAILED, see $log"
    grep -E 'property failed|ERROR:|SUMMARY:|Test unit written' "$log" || tail -n 20 "$log"
    failed+=("$name")
  fi
done
[ ${#failed[@]} -eq 0 ]
