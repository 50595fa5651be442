#!/usr/bin/env bash
# The monkey's long form, by hand: INPUTS random inputs in all, in runs of
# CHUNK inputs, each run a fresh driver with the next seed, PARALLEL runs at
# a time. Further options go to the driver (--lie-rate 0.2 for a lying
# server). A run that fails keeps its answer and log in OUT; the rest go on.
# With --matches each run starts signed in, in the lobby, and the monkey now
# and then goes straight into a match, where the server's pushes are many
# (the lying server's long form: --matches ... -- --lie-rate 0.8).
#   tests/faults/long_monkey.sh [--matches] build/bin/quillcrest-drive OUT [INPUTS CHUNK PARALLEL FIRST_SEED] [-- OPTIONS]
set -uo pipefail
matches=
if [[ ${1:-} == --matches ]]; then matches=1; shift; fi
driver=$(realpath "$1") out=$2
shift 2
inputs=100000 chunk=5000 parallel=3 first_seed=1
for name in inputs chunk parallel first_seed; do
  if [[ $# -gt 0 && $1 != -- ]]; then printf -v "$name" '%s' "$1"; shift; fi
done
[[ ${1:-} == -- ]] && shift
options=("$@")
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
mkdir -p "$out"
runs=$(((inputs + chunk - 1) / chunk))
one() {
  local seed=$1
  local script start=()
  if [[ -n $matches ]]; then
    script=$(printf 'until-scene Lobby 30\nmonkey %d %d 600 matches\n' "$chunk" "$seed")
    start=(--new-account --nickname "Monkey$seed" --scene Lobby)
  else
    script=$(printf 'until-scene Home 30\nmonkey %d %d\n' "$chunk" "$seed")
  fi
  echo "$script" |
    "$driver" --size 320x180 --local-server --server-match-seconds 20 "${start[@]}" "${options[@]}" \
      > "$out/run-$seed.jsonl" 2> "$out/run-$seed.log"
  local code=$?
  if [[ $code -ne 0 ]] && ! grep -q '"ok":false' "$out/run-$seed.jsonl"; then
    echo "{\"ok\":false,\"seed\":$seed,\"error\":\"the driver ended with code $code\"}" >> "$out/run-$seed.jsonl"
  fi
  if ! grep -q '"ok":false' "$out/run-$seed.jsonl"; then rm -f "$out/run-$seed.log"; fi
}
for ((i = 0; i < runs; ++i)); do
  one $((first_seed + i)) &
  while [[ $(jobs -rp | wc -l) -ge $parallel ]]; do wait -n; done
done
wait
grep -h '"inputs"' "$out"/run-*.jsonl | python3 -c '
import json, sys
total = finds = 0
lies = {}
for line in sys.stdin:
    answer = json.loads(line)
    total += answer.get("inputs", 0)
    for kind, count in answer.get("lies", {}).items(): lies[kind] = lies.get(kind, 0) + count
    if not answer["ok"]:
        finds += 1
        print("find:", answer["error"])
print(f"{total} inputs, {finds} find(s)", f"lies {lies}" if lies else "")'
grep -l '"ok":false' "$out"/run-*.jsonl | while read -r run; do grep -q '"inputs"' "$run" || tail -1 "$run"; done
