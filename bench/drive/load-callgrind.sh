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
target=drive_bench
# shellcheck source=../callgrind-count.sh
source "$root/bench/callgrind-count.sh"
count() { callgrind_count "$1" "BM_CountedDrivingSceneLoads/$1/"; }
one=$(count 1)
six=$(count 6)
python3 - "$one" "$six" <<'PY'
import sys
one, six = int(sys.argv[1]), int(sys.argv[2])
print(f"instructions, first load and 1 more:  {one:,}")
print(f"instructions, first load and 6 more:  {six:,}")
print(f"instructions per load of the driving scene: {(six - one) / 5:,.0f}")
PY
