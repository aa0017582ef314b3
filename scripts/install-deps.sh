#!/usr/bin/env bash
# Installs every Debian package Quelvara needs to build, run, test and benchmark.
# Safe to run again: packages already present are left alone and nothing is
# downloaded when all of them are installed.
set -euo pipefail

packages=(
  # build
  cmake g++ make pkg-config
  # window, widgets, image files, Qt Test
  qt6-base-dev qt6-base-dev-tools libgl-dev
  # the catalogues of the game's texts (lrelease, lupdate) and Qt's own texts
  # in the game's language
  qt6-l10n-tools qt6-translations-l10n
  # pictures and plots in SVG for the lab
  qt6-svg-dev
  # event sounds through the desktop's sound server
  libcanberra-dev libcanberra-pulse
  # unit tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # the moment benchmark's comparison with OpenCV (benchmarks only)
  libopencv-dev
  # a real X display for the GUI tests and for playing without a screen
  xvfb xauth x11-utils
  # a sound server, recorder and meter for the sound test
  pulseaudio pulseaudio-utils sox
  # fonts: the image-set generator draws letters and emoji with these
  fonts-liberation2 fonts-noto-color-emoji fonts-dejavu-core
  # the icon's renderings; the Debian package and its checks
  librsvg2-bin dpkg-dev file desktop-file-utils appstream lintian man-db
  # the game on Wayland: Qt's Wayland platform, a headless compositor
  qt6-wayland weston
  # the fuzzers: clang with libFuzzer and its sanitizer runtimes
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}" >&2
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
