#!/usr/bin/env bash
# Runs one journey: a driver script whose first line may be
#   # options: --scene Gallery --size 1280x720
# Fails when any command fails or an unexpected error is logged. Shots go to
# the folder in QC_SHOTS (default: a temporary one).
set -euo pipefail
driver=$(realpath "$1") script=$(realpath "$2")
options=$(sed -n "1s/^# options://p" "$script" | sed "s|@here|$(dirname "$script")|g")
# "--local-server" in the options starts a server of our own on a free port,
# with a data folder of its own, for the length of the journey; a word
# "server:--option=value" goes to that server's command line.
server_args=()
driver_options=""
for word in $options; do
  if [[ $word == server:* ]]; then server_args+=("${word#server:}"); else driver_options="$driver_options $word"; fi
done
options=$driver_options
if [[ " $options " == *" --local-server "* ]]; then
  options=${options//--local-server/}
  server_data=$(mktemp -d)
  trap 'kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; rm -rf "$server_data"' EXIT
  for _ in 1 2 3 4 5; do
    port=$((20000 + RANDOM % 30000))
    "${QC_SERVER:?QC_SERVER names the server binary}" --port "$port" --data "$server_data" "${server_args[@]}" 2>>"$server_data/server.log" &
    server_pid=$!
    sleep 0.5
    if kill -0 "$server_pid" 2>/dev/null; then break; fi
  done
  options="$options --server 127.0.0.1:$port"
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
