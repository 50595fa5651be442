#!/usr/bin/env bash
# The game's display goes away under it (its X server ends) while it sits
# signed in in the lobby: the game says so in one line and ends with its own
# non-zero code, never with a crash. Runs an X server and a local server of
# its own, on loopback; skipped (77) without Xvfb.
#   tests/faults/display_lost.sh GAME SERVER DRIVER
set -uo pipefail
game=$(realpath "$1") server=$(realpath "$2") driver=$(realpath "$3")
command -v Xvfb > /dev/null || { echo "no Xvfb: skipped"; exit 77; }
work=$(mktemp -d)
pids=()
finish() {
  for pid in "${pids[@]}"; do kill "$pid" 2> /dev/null; done
  wait 2> /dev/null
  rm -rf "$work"
}
trap finish EXIT
fail() { echo "display_lost: $*" >&2; [[ -f $work/game.log ]] && tail -5 "$work/game.log" >&2; exit 1; }
# Waits up to SECONDS for TEXT in FILE.
await() {
  for ((i = 0; i < $3 * 10; ++i)); do grep -q "$2" "$1" 2> /dev/null && return 0; sleep 0.1; done
  return 1
}

"$server" --port 0 --data "$work/server" 2> "$work/server.log" &
pids+=($!)
await "$work/server.log" "master on" 10 || fail "the local server did not start"
port=$(sed -n 's/.*master on [0-9.]*:\([0-9]*\),.*/\1/p' "$work/server.log")
echo "wait 0" | SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$driver" --server "127.0.0.1:$port" \
  --new-account --nickname Unseen --profile "$work/player" > /dev/null 2>&1 || fail "no account"

Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3> "$work/display" 2> /dev/null &
xvfb=$!
pids+=($xvfb)
await "$work/display" "[0-9]" 10 || fail "Xvfb did not start"
DISPLAY=":$(cat "$work/display")" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$game" --profile "$work/player" \
  --server "127.0.0.1:$port" 2> "$work/game.log" &
game_pid=$!
await "$work/game.log" "LobbyView" 60 || fail "the game did not reach the lobby"
sleep 1
kill "$xvfb"
wait "$game_pid"
code=$?
[[ $code -eq 3 ]] || fail "the game ended with code $code, not 3"
grep -q "the display went away" "$work/game.log" || fail "no line said why the game ended"
echo "display_lost: the game ended with code 3 and said why"
