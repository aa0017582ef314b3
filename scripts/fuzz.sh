#!/usr/bin/env bash
# Builds the fuzzers with clang into build-fuzz/ (or $QUELVARA_FUZZ_BUILD_DIR)
# and runs each for SECONDS (60 when not given), one after the other, from the
# committed seed corpus in fuzz/corpus/. The inputs they find worth keeping
# grow build-fuzz/corpus/; an input that crashes is kept in build-fuzz/findings/
# and the script fails.
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
seconds="${1:-60}"
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QUELVARA_FUZZ_BUILD_DIR:-$repo/build-fuzz}"

"$repo/scripts/install-deps.sh"
cmake -S "$repo" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUELVARA_FUZZ=ON -DQUELVARA_BUILD_TESTS=OFF -DQUELVARA_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target quelvara_fuzz_bmp quelvara_fuzz_moments

# Leaks count as findings, except what the system libraries under Qt keep.
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1}"
export LSAN_OPTIONS="suppressions=$repo/tests/sanitizer/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
mkdir -p "$build/findings"
for name in bmp moments; do
  echo "=== fuzzing $name for $seconds s ==="
  mkdir -p "$build/corpus/$name"
  # A few bytes of run-length codes can claim an image at the pixel limit
  # (2^24), about 100 MB while decoded: slow, but within libFuzzer's default
  # memory limit of 2 GB. Such inputs are reported as slow, not as findings.
  "$build/fuzz/quelvara_fuzz_$name" -max_total_time="$seconds" -timeout=60 -print_final_stats=1 \
    -artifact_prefix="$build/findings/$name-" "$build/corpus/$name" "$repo/fuzz/corpus/$name" 2>&1 |
    sed '/^libpng error: /d' # libpng's own line for each damaged PNG it is given
done
