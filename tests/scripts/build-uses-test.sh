#!/usr/bin/env bash
# The play and package commands install and build only what the game, the
# lab and their package need; the test command keeps installing and building
# everything. Checks the package lists of scripts/install-deps.sh and what a
# fresh build folder configured with the game's preset builds.
set -euo pipefail
repo="${QUELVARA_SOURCE_DIR:?}"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

list() { bash "$repo/scripts/install-deps.sh" --list "$1" | sort; }
game="$(list game)"
package="$(list package)"
all="$(list all)"

# Each use installs what the one before it does.
[ -z "$(comm -23 <(echo "$game") <(echo "$package"))" ] || fail "the package's list lacks some of the game's"
[ -z "$(comm -23 <(echo "$package") <(echo "$all"))" ] || fail "the full list lacks some of the package's"

# The developers' toolchain only where the tests need it.
for tool in clang libclang-rt-14-dev weston qt6-wayland libopencv-dev pulseaudio sox lintian appstream \
  libgtest-dev libbenchmark-dev xvfb fonts-noto-color-emoji; do
  grep -qx "$tool" <<<"$game" && fail "playing installs $tool"
  grep -qx "$tool" <<<"$package" && fail "packaging installs $tool"
  grep -qx "$tool" <<<"$all" || fail "the tests' list lacks $tool"
done
for needed in qt6-base-dev libcanberra-dev librsvg2-bin; do
  grep -qx "$needed" <<<"$game" || fail "playing lacks $needed"
done
for needed in dpkg-dev file; do
  grep -qx "$needed" <<<"$package" || fail "packaging lacks $needed"
done

# The game's preset builds the game, the lab and the package's files, and no
# test, benchmark, fuzzer or generator.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cmake -S "$repo" -B "$work" --preset game >"$work/configure.log" 2>&1 || { cat "$work/configure.log" >&2; fail "configure"; }
targets="$(cmake --build "$work" --target help | sed -n 's/^\.\.\. \([^ ]*\).*/\1/p')"
for target in quelvara quelvara-lab quelvara_desktop_files; do
  grep -qx "$target" <<<"$targets" || fail "the game's build lacks $target"
done
extra="$(grep -E '_tests$|_benchmarks$|^quelvara_fuzz|^quelvara-make-images$|^quelvara-board-on-screen$' <<<"$targets" || true)"
[ -z "$extra" ] || fail "the game's build holds $(echo $extra)"
echo "playing installs $(wc -l <<<"$game") packages, packaging $(wc -l <<<"$package"), testing $(wc -l <<<"$all");" \
  "the game's build has $(wc -l <<<"$targets") targets"
