#!/usr/bin/env bash
# Installs everything the developers use, builds Quelvara with every test,
# benchmark and tool, and runs every test. The tests open real windows:
# without a display they run on a virtual one (Xvfb).
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QUELVARA_BUILD_DIR:-$repo/build}"

# The tests need no installed game; without one, they can also check what
# happens where no image set is found.
QUELVARA_SKIP_INSTALL=1 "$repo/scripts/build.sh" all

# The tests share one display and read back what it shows, so they run one
# after another.
run_tests=(ctest --test-dir "$build" --output-on-failure --timeout 600)
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  xvfb-run -a -s "-screen 0 1280x1024x24" "${run_tests[@]}"
else
  "${run_tests[@]}"
fi
