# Shared by the bench/*/callgrind.sh scripts (sourced, not run): the benchmark executable's path
# checked, valgrind checked, a scratch folder removed on exit, and
#   callgrind_count NAME FILTER   the instructions valgrind's callgrind counts for one run of the
#                                 benchmarks matching FILTER (NAME keeps the runs' files apart).
# Set before sourcing: root (the tree), bench (the executable), target (its build target name).
[[ -x "$bench" ]] || { echo "no $bench: configure with -DZORVIK_BENCH=ON and build $target" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 1; }
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
callgrind_count() {
    ZORVIK_HEADLESS=1 ZORVIK_ASSETS="$root/assets" valgrind --tool=callgrind --callgrind-out-file="$out/cg.$1" \
        "$bench" --benchmark_filter="$2" >/dev/null 2>"$out/log.$1"
    grep -o 'Collected : [0-9]*' "$out/log.$1" | grep -o '[0-9]*$'
}
