#!/usr/bin/env bash
# Installs the Debian packages Quelvara needs, for one of three uses:
#   scripts/install-deps.sh game      building and running the game and the lab
#   scripts/install-deps.sh package   the same, and making the Debian package
#   scripts/install-deps.sh [all]     everything: also the tests, benchmarks,
#                                     fuzzers and the image-set generator
#   scripts/install-deps.sh --list USE  prints the packages of a use, installs nothing
# Safe to run again: packages already present are left alone and nothing is
# downloaded when all of them are installed.
set -euo pipefail
list_only=no
if [ "${1:-}" = --list ]; then
  list_only=yes
  shift
fi
use="${1:-all}"

game_packages=(
  # build
  cmake g++ make pkg-config
  # window, widgets, image files (with Qt's window-system plugins and OpenGL headers)
  qt6-base-dev qt6-base-dev-tools libgl-dev
  # the catalogues of the game's texts (lrelease, lupdate) and Qt's own texts
  # in the game's language
  qt6-l10n-tools qt6-translations-l10n
  # pictures and plots in SVG for the lab
  qt6-svg-dev
  # event sounds through the desktop's sound server
  libcanberra-dev libcanberra-pulse
  # a font for the window's text
  fonts-dejavu-core
  # the icon's renderings, made while building
  librsvg2-bin
)
package_packages=(
  # the package's library dependencies and the files it strips
  dpkg-dev file
)
developer_packages=(
  # unit tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # the browser's table of the catalogues, written by Python, held against lrelease's
  python3
  # the moment benchmark's comparison with OpenCV (benchmarks only)
  libopencv-dev
  # a real X display for the GUI tests and for playing without a screen
  xvfb xauth x11-utils
  # a sound server, recorder and meter for the sound test
  pulseaudio pulseaudio-utils sox
  # the screen reader test: the accessibility bus in a D-Bus session of its
  # own, read through pyatspi (tests only)
  at-spi2-core dbus-daemon python3-pyatspi
  # fonts: the image-set generator draws letters and emoji with these
  fonts-liberation2 fonts-noto-color-emoji
  # the Debian package's checks
  desktop-file-utils appstream lintian man-db
  # the game on Wayland: Qt's Wayland platform, a headless compositor
  qt6-wayland weston
  # the fuzzers: clang with libFuzzer and its sanitizer runtimes
  clang libclang-rt-14-dev
  # a Turkish locale, whose decimal comma the number tests write under
  locales
)

case "$use" in
  game) packages=("${game_packages[@]}") ;;
  package) packages=("${game_packages[@]}" "${package_packages[@]}") ;;
  all) packages=("${game_packages[@]}" "${package_packages[@]}" "${developer_packages[@]}") ;;
  *) echo "usage: $0 [--list] [game|package|all]" >&2; exit 2 ;;
esac

if [ "$list_only" = yes ]; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests write numbers under a Turkish locale, as a Turkish desktop has it.
if [ "$use" = all ] && ! locale -a 2>/dev/null | grep -qix 'tr_TR.utf-\?8'; then
  echo "Making the locale tr_TR.UTF-8 for the tests" >&2
  "${sudo_cmd[@]}" localedef -i tr_TR -f UTF-8 tr_TR.UTF-8
fi
