#!/usr/bin/env bash
# Builds Quelvara for the browser into build-wasm/site/ (or $QUELVARA_WEB_BUILD_DIR)
# and serves that folder on this computer, printing the address to open.
#
#   scripts/web.sh            build and serve on port 8000 (or $QUELVARA_WEB_PORT)
#   scripts/web.sh --build    build only
#   scripts/web.sh --test     build and run the tests: the core's as WebAssembly under
#                             node, and the page's in headless Chromium
#
# The folder is static: any web server can serve it as it is.
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QUELVARA_WEB_BUILD_DIR:-$repo/build-wasm}"
port="${QUELVARA_WEB_PORT:-8000}"
mode="${1:-serve}"
case "$mode" in
  serve | --build | --test) ;;
  *) echo "usage: $0 [--build | --test]" >&2; exit 2 ;;
esac

"$repo/scripts/install-web-deps.sh"
# Debian's Emscripten runs its JavaScript tools on node with Debian's node
# modules; its cache comes prebuilt, so nothing is downloaded.
export NODE_PATH=/usr/share/nodejs
native_args=()
if [ "$mode" = --test ]; then
  # The page's computer choices are held against quelvara-lab's, built for
  # this computer in the desktop's build directory.
  native="${QUELVARA_BUILD_DIR:-$repo/build}"
  if [ ! -x "$native/lab/quelvara-lab" ]; then
    "$repo/scripts/install-deps.sh"
    cmake -S "$repo" -B "$native" >/dev/null
    cmake --build "$native" --target quelvara-lab -j"$(nproc)"
  fi
  native_args=(-DQUELVARA_NATIVE_LAB="$native/lab/quelvara-lab")
fi
# shellcheck disable=SC2086 # extra arguments are meant to split
emcmake cmake -S "$repo" -B "$build" ${QUELVARA_CMAKE_ARGS:-} "${native_args[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)"

case "$mode" in
  --build) echo "The page is in $build/site" ;;
  --test) ctest --test-dir "$build" --output-on-failure --timeout 600 ;;
  serve)
    echo "Quelvara in the browser: http://localhost:$port/  (Ctrl+C ends it)"
    exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$build/site"
    ;;
esac
