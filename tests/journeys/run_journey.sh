#!/usr/bin/env bash
# Runs one journey: a driver script whose first line may be
#   # options: --scene Gallery --size 1280x720
# (--local-server there runs a server of the journey's own inside the driver).
# Fails when any command fails or an unexpected error is logged. Shots go to
# the folder in QC_SHOTS (default: a temporary one). A line
#   # skip: REASON
# skips the journey (exit 77), saying why, until what it waits for is mended.
set -euo pipefail
driver=$(realpath "$1") script=$(realpath "$2")
options=$(sed -n "1s/^# options://p" "$script" | sed "s|@here|$(dirname "$script")|g")
if reason=$(grep -m1 '^# skip:' "$script"); then
  echo "journey $(basename "$script") skipped: ${reason#\# skip: }"
  exit 77
fi
shots=${QC_SHOTS:-$(mktemp -d)}
mkdir -p "$shots"
cd "$shots"
# shellcheck disable=SC2086
"$driver" $options < "$script" > answers.jsonl
if grep -q '"ok":false' answers.jsonl; then
  grep '"ok":false' answers.jsonl >&2
  exit 1
fi
echo "journey $(basename "$script"): $(wc -l < answers.jsonl) commands passed"
