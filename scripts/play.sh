#!/usr/bin/env bash
# Installs what building and running the game needs, builds the game and the
# lab (no tests), installs them under build/install and starts the game.
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QUELVARA_BUILD_DIR:-$repo/build}"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<'TXT'
Quelvara is a desktop game and needs a display, and none was found (DISPLAY is not set).
Start it from a desktop session, or try it on a virtual display (Debian package xvfb):
    xvfb-run -a -s "-screen 0 1280x1024x24" scripts/play.sh
TXT
  exit 1
fi

"$repo/scripts/build.sh" game
exec "$build/install/bin/quelvara"
