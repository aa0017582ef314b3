#!/usr/bin/env bash
# Installs the Debian packages the browser build needs, beside those of the
# desktop (install-deps.sh): Emscripten, which works offline with the
# system's clang and binaryen, node to run its tools and the tests, and
# Python for its file packager and the local web server.
# Safe to run again: nothing is downloaded when all of them are installed.
set -euo pipefail

packages=(
  emscripten binaryen nodejs python3
  # GoogleTest's sources, built for WebAssembly with the tests
  googletest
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
