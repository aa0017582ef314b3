#!/usr/bin/env bash
# Installs what is missing and builds Quelvara into build/ (or $QUELVARA_BUILD_DIR).
# The game is installed under build/install, so that it finds its image set
# from any working directory; QUELVARA_SKIP_INSTALL=1 builds without installing.
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QUELVARA_BUILD_DIR:-$repo/build}"

"$repo/scripts/install-deps.sh"
# shellcheck disable=SC2086 # extra arguments are meant to split
cmake -S "$repo" -B "$build" -DCMAKE_INSTALL_PREFIX="$build/install" ${QUELVARA_CMAKE_ARGS:-} >/dev/null
cmake --build "$build" -j"$(nproc)"
if [ "${QUELVARA_SKIP_INSTALL:-0}" != 1 ]; then
  cmake --install "$build" >/dev/null
fi
