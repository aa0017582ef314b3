#!/usr/bin/env bash
# Installs what is missing and builds Quelvara into build/ (or $QUELVARA_BUILD_DIR):
#   scripts/build.sh game   the game, the lab and what their package holds
#   scripts/build.sh [all]  also every test, benchmark and the image-set generator
# The game is installed under build/install, so that it finds its image set
# from any working directory; QUELVARA_SKIP_INSTALL=1 builds without installing.
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QUELVARA_BUILD_DIR:-$repo/build}"
what="${1:-all}"

case "$what" in
  game | all) ;;
  *) echo "usage: $0 [game|all]" >&2; exit 2 ;;
esac

"$repo/scripts/install-deps.sh" "$what"
# The preset of the same name (CMakePresets.json) says what is built; given
# every time, it lets one build folder serve both.
# shellcheck disable=SC2086 # extra arguments are meant to split
cmake -S "$repo" -B "$build" --preset "$what" -DCMAKE_INSTALL_PREFIX="$build/install" \
  ${QUELVARA_CMAKE_ARGS:-} >/dev/null
cmake --build "$build" -j"$(nproc)"
if [ "${QUELVARA_SKIP_INSTALL:-0}" != 1 ]; then
  cmake --install "$build" >/dev/null
fi
