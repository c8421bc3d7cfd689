#!/usr/bin/env bash
# Instructions per simulated second of the whole driving frame, counted by valgrind's callgrind
# (repeatable, unlike wall-clock time). Runs the drive benchmark's fixed-length runs of 600 and
# 3600 frames (10 s and 60 s at 60 frames per second) and divides the difference of their
# instruction counts by the 50 simulated seconds between them, so scene loading cancels out.
# Usage: bench/drive/callgrind.sh [build dir with ZORVIK_BENCH=ON, default build/bench]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build/bench}"
bench="$build/bench/drive/drive_bench"
target=drive_bench
# shellcheck source=../callgrind-count.sh
source "$root/bench/callgrind-count.sh"
count() { callgrind_count "$1" "BM_DrivingFrames/$1/"; }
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
