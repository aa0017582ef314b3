#!/usr/bin/env bash
# What a screen reader finds in the running game, read through AT-SPI as
# Orca reads it: the game started on a display of its own, in a D-Bus session
# of its own with the accessibility bus, and the names read back and one
# control pressed by screen-reader-names.py. Expects QUELVARA_GAME and
# QUELVARA_SOURCE_DIR in the environment (CTest sets them).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

if [ -z "${QUELVARA_SCREEN_READER_DISPLAY:-}" ]; then
  export QUELVARA_SCREEN_READER_DISPLAY=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@"
fi

work="$(mktemp -d)"
game=""
cleanup() {
  if [ -n "$game" ]; then kill "$game" 2>/dev/null || true; wait "$game" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# Qt speaks AT-SPI when asked to; the session's accessibility bus starts
# when the game first asks for it.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export XDG_CONFIG_HOME="$work/config"
mkdir "$work/elsewhere"
(cd "$work/elsewhere" && exec "$QUELVARA_GAME" "$QUELVARA_SOURCE_DIR/data/images") >"$work/game.log" 2>&1 &
game=$!

# The system's Python, where the Debian package puts pyatspi.
/usr/bin/python3 "$here/screen-reader-names.py" || { cat "$work/game.log" >&2; exit 1; }
