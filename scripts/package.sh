#!/usr/bin/env bash
# Installs what building the game and its package needs, builds the game and
# the lab (no tests) and makes their Debian package,
# quelvara_<version>_amd64.deb, in the build folder (build/, or
# $QUELVARA_BUILD_DIR). Install it with: sudo apt install ./build/quelvara_*.deb
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QUELVARA_BUILD_DIR:-$repo/build}"

"$repo/scripts/install-deps.sh" package
QUELVARA_SKIP_INSTALL=1 "$repo/scripts/build.sh" game
cpack --config "$build/CPackConfig.cmake" -B "$build" >/dev/null
rm -rf "$build/_CPack_Packages"
version="$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")"
echo "$build/quelvara_${version}_$(dpkg --print-architecture).deb"
