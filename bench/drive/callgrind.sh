#!/usr/bin/env bash
# Instructions per simulated second of the whole driving frame, counted by valgrind's callgrind
# (repeatable, unlike wall-clock time). Runs the drive benchmark's fixed-length runs of 600 and
# 3600 frames (10 s and 60 s at 60 frames per second) and divides the difference of their
# instruction counts by the 50 simulated seconds between them, so scene loading cancels out.
# Usage: bench/drive/callgrind.sh [build dir with ZORVIK_BENCH=ON, default build-bench]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build-bench}"
bench="$build/bench/drive/drive_bench"
[[ -x "$bench" ]] || { echo "no $bench: configure with -DZORVIK_BENCH=ON and build drive_bench" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 1; }
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
count() {
    ZORVIK_ASSETS="$root/assets" valgrind --tool=callgrind --callgrind-out-file="$out/cg.$1" \
        "$bench" --benchmark_filter="BM_DrivingFrames/$1/" >/dev/null 2>"$out/log.$1"
    grep -o 'Collected : [0-9]*' "$out/log.$1" | grep -o '[0-9]*$'
}
short=$(count 600)
long=$(count 3600)
python3 - "$short" "$long" <<'PY'
import sys
short, long = int(sys.argv[1]), int(sys.argv[2])
per_second = (long - short) / 50.0
print(f"instructions, 600 frames:  {short:,}")
print(f"instructions, 3600 frames: {long:,}")
print(f"instructions per simulated second: {per_second:,.0f}")
print(f"instructions per frame (60 fps):   {per_second / 60:,.0f}")
PY
