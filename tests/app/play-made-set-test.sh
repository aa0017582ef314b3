#!/usr/bin/env bash
# quelvara DIR plays a set made by quelvara-lab make-set, started from an
# unrelated working directory with no settings and no installed set: its
# board must come on the screen, drawn from that set. Expects QUELVARA_GAME,
# QUELVARA_LAB, QUELVARA_BOARD_ON_SCREEN and QUELVARA_SOURCE_DIR in the
# environment (CTest sets them).
set -euo pipefail

if [ -z "${QUELVARA_MADE_SET_DISPLAY:-}" ]; then
  export QUELVARA_MADE_SET_DISPLAY=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "${BASH_SOURCE[0]}" "$@"
fi

work="$(mktemp -d)"
game=""
cleanup() {
  if [ -n "$game" ]; then kill "$game" 2>/dev/null || true; wait "$game" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Pictures and letters, so that the game starts in picture mode (a set of
# letters alone starts in letter mode) and its board is the set's pictures'
# silhouettes: the shipped pictures, drawn anew by make-set.
mkdir "$work/pictures"
cp "$QUELVARA_SOURCE_DIR"/data/images/resim_*.bmp "$work/pictures/"
"$QUELVARA_LAB" make-set --pictures "$work/pictures" --letters "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭ" -o "$work/kiril" \
  >"$work/make-set.log" 2>&1 || { cat "$work/make-set.log" >&2; fail "make-set"; }

mkdir "$work/elsewhere"
(cd "$work/elsewhere" && exec env XDG_CONFIG_HOME="$work/config" "$QUELVARA_GAME" "$work/kiril") >"$work/game.log" 2>&1 &
game=$!
for _ in $(seq 60); do
  kill -0 "$game" 2>/dev/null || { cat "$work/game.log" >&2; fail "the game ended"; }
  if shown="$("$QUELVARA_BOARD_ON_SCREEN" --images "$work/kiril" --grab)"; then
    echo "$shown"
    exit 0
  fi
  sleep 0.5
done
fail "no board drawn from the made set on the screen"
