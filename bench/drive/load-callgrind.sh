#!/usr/bin/env bash
# Instructions of one load of the driving scene in a running game (STG101 up to its first frame),
# counted by valgrind's callgrind: runs the drive benchmark's counted loads (1 and 6 after a first
# load that makes the process's generated assets) and divides the difference of their instruction
# counts by 5.
# Usage: bench/drive/load-callgrind.sh [build dir with ZORVIK_BENCH=ON, default build/bench]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build/bench}"
bench="$build/bench/drive/drive_bench"
[[ -x "$bench" ]] || { echo "no $bench: configure with -DZORVIK_BENCH=ON and build drive_bench" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 1; }
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
count() {
    ZORVIK_ASSETS="$root/assets" valgrind --tool=callgrind --callgrind-out-file="$out/cg.$1" \
        "$bench" --benchmark_filter="BM_CountedDrivingSceneLoads/$1/" >/dev/null 2>"$out/log.$1"
    grep -o 'Collected : [0-9]*' "$out/log.$1" | grep -o '[0-9]*$'
}
one=$(count 1)
six=$(count 6)
python3 - "$one" "$six" <<'PY'
import sys
one, six = int(sys.argv[1]), int(sys.argv[2])
print(f"instructions, first load and 1 more:  {one:,}")
print(f"instructions, first load and 6 more:  {six:,}")
print(f"instructions per load of the driving scene: {(six - one) / 5:,.0f}")
PY
