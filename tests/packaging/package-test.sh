#!/usr/bin/env bash
# The Debian package, made from this build tree as scripts/package.sh makes it:
# its file list, its desktop entry, metadata, manual pages and lintian's
# verdict; then, unpacked into a temporary root, the game started from an
# unrelated working directory must show its board drawn from the unpacked
# image set, with the unpacked icon, and the unpacked quelvara-lab must work.
# Usage: package-test.sh BUILD_DIR. Expects QUELVARA_LAB,
# QUELVARA_BOARD_ON_SCREEN, QUELVARA_SOURCE_DIR and QUELVARA_APP_ID in the
# environment (CTest sets them).
set -euo pipefail
build="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "${BASH_SOURCE[0]}" "$@"
fi

work="$(mktemp -d)"
game=""
cleanup() {
  if [ -n "$game" ]; then kill "$game" 2>/dev/null || true; wait "$game" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The package.
cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log" >&2; fail "cpack could not make the package"; }
version="$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")"
deb="$work/out/quelvara_${version}_amd64.deb"
[ -f "$deb" ] || fail "no $(basename "$deb") among: $(ls "$work/out")"
echo "made $(basename "$deb")"

# Its files, exactly.
dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./|/|' | sort >"$work/files"
diff -u "$here/package-files.txt" "$work/files" || fail "the package's files differ from package-files.txt"
echo "files: $(wc -l <"$work/files"), as listed"

# Its dependencies: those of the programs' libraries, found by dpkg-shlibdeps,
# and Qt's window-system plugins.
depends="$(dpkg-deb --field "$deb" Depends)"
for needed in libc6 libqt6widgets6 libqt6gui6 libcanberra0 qt6-qpa-plugins; do
  [[ ", $depends," == *", $needed "* || ", $depends," == *", $needed,"* ]] \
    || fail "Depends lacks $needed: $depends"
done
echo "Depends: $depends"

# Lintian: no errors.
lintian --fail-on error --display-level ">=warning" "$deb" >"$work/lintian.log" 2>&1 \
  || { cat "$work/lintian.log" >&2; fail "lintian reports errors"; }
echo "lintian: $(grep -c '^W:' "$work/lintian.log" || true) warnings, no errors"

root="$work/root"
dpkg-deb -x "$deb" "$root"
share="$root/usr/share"
desktop-file-validate "$share/applications/$QUELVARA_APP_ID.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$share/metainfo/$QUELVARA_APP_ID.metainfo.xml" || fail "appstreamcli validate"

# The manual pages read without a warning.
for page in man6/quelvara.6.gz man1/quelvara-lab.1.gz; do
  text="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$share/man/$page" 2>"$work/man.log")"
  [ ! -s "$work/man.log" ] || { cat "$work/man.log" >&2; fail "$page: warnings"; }
  name="$(basename "$page" | cut -d. -f1)"
  grep -Eq "^ *$name +- " <<<"$text" || fail "$page: no NAME line for $name"
done
echo "manual pages read cleanly"

# The unpacked lab, from an unrelated working directory, finds the unpacked
# image set and draws and measures exactly as the lab of the build tree.
mkdir "$work/elsewhere" "$work/expected"
render=(render --object 13 --angle 215 --scale-step 25 -o sample.bmp)
(cd "$work/expected" && "$QUELVARA_LAB" "${render[@]}" --images "$QUELVARA_SOURCE_DIR/data/images")
(cd "$work/elsewhere" && env -u DISPLAY "$root/usr/bin/quelvara-lab" "${render[@]}") \
  || fail "the unpacked quelvara-lab render"
cmp "$work/expected/sample.bmp" "$work/elsewhere/sample.bmp" || fail "the unpacked lab draws another sample"
expected_moments="$(cd "$work/expected" && "$QUELVARA_LAB" moments sample.bmp)"
moments="$(cd "$work/elsewhere" && env -u DISPLAY "$root/usr/bin/quelvara-lab" moments sample.bmp)" \
  || fail "the unpacked quelvara-lab moments"
[ "$moments" = "$expected_moments" ] || fail "the unpacked lab measures otherwise: $moments"
echo "the unpacked quelvara-lab renders and measures as the build tree's"

# The unpacked game, from an unrelated working directory, on X11.
(cd "$work/elsewhere" && exec env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$root/usr/bin/quelvara") \
  >"$work/game.log" 2>&1 &
game=$!
shown=""
for _ in $(seq 120); do
  kill -0 "$game" 2>/dev/null || { cat "$work/game.log" >&2; fail "the game ended"; }
  if shown="$("$QUELVARA_BOARD_ON_SCREEN" --images "$share/quelvara/images" --grab --save "$work/screen.png")"; then
    break
  fi
  shown=""
  sleep 0.5
done
[ -n "$shown" ] || { cp "$work/screen.png" "$build/package-test-screen.png" 2>/dev/null || true
                     fail "no board on the screen (see $build/package-test-screen.png)"; }
echo "$shown"

# Its window carries the unpacked icon, at the sizes rendered.
window="$(xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Quelvara".*/\1/p' | head -n 1)"
[ -n "$window" ] || fail "no window named Quelvara"
icon="$(xprop -id "$window" _NET_WM_ICON)"
for size in 16 32 48 128; do
  grep -q "Icon ($size x $size)" <<<"$icon" || fail "the window's icon has no $size x $size rendering"
done
echo "the window carries the icon"
