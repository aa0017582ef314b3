#!/usr/bin/env bash
# The game on Wayland: started natively (Qt's Wayland platform) on a headless
# Weston, its window must show the board drawn from the image set, and it must
# name its desktop entry as its application id.
# Expects QUELVARA_GAME, QUELVARA_BOARD_ON_SCREEN, QUELVARA_SOURCE_DIR and
# QUELVARA_APP_ID in the environment (CTest sets them).
set -euo pipefail

images="$QUELVARA_SOURCE_DIR/data/images"
work="$(mktemp -d)"
chmod 700 "$work"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  for log in "$work"/*.log; do echo "--- $log" >&2; tail -n 20 "$log" >&2; done
  exit 1
}

export XDG_RUNTIME_DIR="$work"
socket=quelvara-test
weston --backend=headless-backend.so --use-pixman --debug --socket="$socket" \
       --width=1280 --height=1024 --idle-time=0 >"$work/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -S "$work/$socket" ] && break; sleep 0.1; done
[ -S "$work/$socket" ] || fail "Weston did not start"

# The game finds the image set in its working directory. WAYLAND_DEBUG
# records what it tells the compositor.
(cd "$images" && exec env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 \
   "$QUELVARA_GAME") >"$work/game-out.log" 2>"$work/game.log" &
game=$!
pids+=("$game")

shown=""
for _ in $(seq 120); do
  kill -0 "$game" 2>/dev/null || fail "the game ended"
  rm -f "$work"/wayland-screenshot-*.png
  (cd "$work" && WAYLAND_DISPLAY="$socket" weston-screenshooter) >>"$work/screenshooter.log" 2>&1 || true
  shot="$(ls "$work"/wayland-screenshot-*.png 2>/dev/null | head -n 1)"
  if [ -n "$shot" ] && shown="$("$QUELVARA_BOARD_ON_SCREEN" --images "$images" --screenshot "$shot")"; then
    break
  fi
  shown=""
  sleep 0.5
done
[ -n "$shown" ] || fail "no board on the Wayland screen"
echo "$shown"

grep -q "xdg_toplevel@[0-9]*\.set_app_id(\"$QUELVARA_APP_ID\")" "$work/game.log" \
  || fail "the window does not name its desktop entry $QUELVARA_APP_ID"
echo "application id $QUELVARA_APP_ID"
