#!/usr/bin/env bash
# Instructions per UI frame of the lobby benchmark (see LeaderboardMenus.h), counted by valgrind's
# callgrind (repeatable, unlike wall-clock time on a busy machine): an idle frame and a frame after
# one label changed. Each is run at two lengths; the difference of their counts divided by the
# frames between them leaves out building the lobby.
# Usage: bench/ui/callgrind.sh [build dir with ZORVIK_BENCH=ON, default build/bench]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build/bench}"
bench="$build/bench/ui/ui_bench"
target=ui_bench
# shellcheck source=../callgrind-count.sh
source "$root/bench/callgrind-count.sh"
count() { callgrind_count "$1.$2" "$1/$2/"; }
per_frame() {
    local short long
    short=$(count "$1" "$2")
    long=$(count "$1" "$3")
    python3 -c "print(f'$4: {($long - $short) / ($3 - $2):,.0f} instructions a frame')"
}
per_frame BM_IdleFrames 100 1100 "idle frame"
per_frame BM_LabelFrames 100 300 "frame after one label changed"
