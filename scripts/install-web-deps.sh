#!/usr/bin/env bash
# Installs the Debian packages the browser build needs, beside those of the
# desktop (install-deps.sh): Emscripten, which works offline with the
# system's clang and binaryen, node to run its tools and the tests, Python
# for its file packager and the local web server, the page's font and the
# renderer of its icons, and for the page's tests Chromium with its driver
# and Selenium (no browser is downloaded).
# Safe to run again: nothing is downloaded when all of them are installed.
set -euo pipefail

packages=(
  emscripten binaryen nodejs python3
  # the font the page draws its texts in, and the icon's renderings
  fonts-liberation2 librsvg2-bin
  # GoogleTest's sources, built for WebAssembly with the tests
  googletest
  # the page in a real browser, headless
  chromium chromium-driver python3-selenium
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
