#!/usr/bin/env bash
# Measures what a clean CI run costs: configures, builds and tests the same Debug build with
# sanitizers as scripts/test.sh, in a fresh folder, and prints the user and system CPU minutes
# of the build and of the tests apart, with their wall times and system-time shares; then where
# the time went: the slowest translation units and links (CPU of each step, through
# scripts/cost-step.sh), the slowest CTest shards and the slowest test cases (the GoogleTest XML
# that every shard writes to <build dir>/test-results). The load average is printed at the start
# and the end: on a shared machine, compare only runs made under a similar load.
#
#   scripts/ci-cost.sh [-j N] [--two-cores] [--keep-ccache] [--build-only] [--build-dir DIR]
#
#   -j N           parallel jobs for the build and the tests (default: every core)
#   --two-cores    the run pinned to cores 0 and 1 (`taskset -c 0,1`, -j2) instead, for the
#                  wall time on a 2-core machine (slow)
#   --keep-ccache  let ccache serve objects; by default it is off, as on a fresh machine
#   --build-only   configure and build only, no tests
#   --build-dir    the folder to build in (default build/cost; removed first)
set -euo pipefail
cd "$(dirname "$0")/.."

JOBS=$(nproc)
TWO_CORES=0
KEEP_CCACHE=0
BUILD_ONLY=0
BUILD_DIR=build/cost
while [ $# -gt 0 ]; do
    case "$1" in
    -j) JOBS=$2; shift 2 ;;
    -j*) JOBS=${1#-j}; shift ;;
    --two-cores) TWO_CORES=1; shift ;;
    --keep-ccache) KEEP_CCACHE=1; shift ;;
    --build-only) BUILD_ONLY=1; shift ;;
    --build-dir) BUILD_DIR=$2; shift 2 ;;
    *) echo "unknown option: $1" >&2; exit 2 ;;
    esac
done

BUILD_DIR=$(realpath -m "$BUILD_DIR")

bash scripts/install-deps.sh
python3 scripts/check-layering.py
python3 scripts/check-class-libraries.py
python3 scripts/check-result-codes.py
python3 scripts/check-session-state.py
python3 scripts/check-results.py

[ "$KEEP_CCACHE" = 1 ] || export CCACHE_DISABLE=1
# The sanitizer runtimes of g++ 12 and clang 14 take a dynamic TLS block that happens to start
# 16 bytes into a page for an old glibc layout and hand the leak checker a bogus range, which
# crashes it at exit now and then; the leak check itself is unchanged without that interception.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

TIMES=$(mktemp -d)
trap 'rm -rf "$TIMES"' EXIT
STEP=$PWD/scripts/cost-step.sh
LOAD_START=$(cut -d' ' -f1-3 /proc/loadavg)
echo "Load average at the start: $LOAD_START"

# run_clean <label> <jobs> [prefix...]: a clean configure and build, then the tests, each
# under /usr/bin/time (which counts every process the step waited for). Every compile and link
# step goes through cost-step.sh, which logs its own CPU time to <build dir>/cost-steps.log (ccache,
# when kept, runs inside it); scripts/ci-cost-report.py reads the logs again at any time.
run_clean() {
    local label=$1 jobs=$2
    shift 2
    rm -rf "$BUILD_DIR"
    mkdir -p "$BUILD_DIR"
    local launcher="$STEP;$BUILD_DIR/cost-steps.log"
    [ "$KEEP_CCACHE" = 1 ] && command -v ccache >/dev/null && launcher="$launcher;ccache"
    /usr/bin/time -f '%e %U %S' -o "$TIMES/$label.build" "$@" bash -c '
        cmake -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVESK_SANITIZE=ON -DVESK_TESTS=ON -DVESK_WERROR=ON \
              "-DCMAKE_C_COMPILER_LAUNCHER=$3" "-DCMAKE_CXX_COMPILER_LAUNCHER=$3" \
              "-DCMAKE_C_LINKER_LAUNCHER=$3" "-DCMAKE_CXX_LINKER_LAUNCHER=$3" >/dev/null &&
        cmake --build "$1" -j "$2"' _ "$BUILD_DIR" "$jobs" "$launcher"
    [ "$BUILD_ONLY" = 1 ] && return 0
    local status=0
    rm -rf "$BUILD_DIR/test-results"
    # Both passes of scripts/test.sh: the whole suite, then the host and framework tests with freed
    # blocks reused at once.
    /usr/bin/time -f '%e %U %S' -o "$TIMES/$label.tests" "$@" bash -c '
        ctest --test-dir "$1" -j "$2" --output-on-failure --timeout 600 --output-junit "$1/ctest-junit.xml" || exit $?
        ASAN_OPTIONS="$ASAN_OPTIONS:quarantine_size_mb=0:thread_local_quarantine_size_kb=0" \
            ctest --test-dir "$1" -j "$2" --output-on-failure --timeout 600 -R "^(ix|host)_"' _ "$BUILD_DIR" "$jobs" ||
        status=$?
    return $status
}

# report <label> <step>: wall seconds and CPU minutes of one step.
report() {
    [ -f "$TIMES/$1.$2" ] || return 0
    read -r wall user sys < <(tail -1 "$TIMES/$1.$2")
    awk -v step="$2" -v w="$wall" -v u="$user" -v s="$sys" 'BEGIN {
        printf "%-6s wall %4dm%02ds   CPU %6.1f min (user %.1f + system %.1f, system %4.1f%%)\n",
               step, int(w / 60), int(w) % 60, (u + s) / 60, u / 60, s / 60, (u + s > 0 ? 100 * s / (u + s) : 0) }'
}

total() {
    for f in "$TIMES/$1.build" "$TIMES/$1.tests"; do [ -f "$f" ] && tail -1 "$f"; done | awk '{ w += $1; c += $2 + $3 } END {
        printf "total  wall %4dm%02ds   CPU %6.1f min\n", int(w / 60), int(w) % 60, c / 60 }'
}

status=0
if [ "$TWO_CORES" = 1 ]; then
    run_clean run 2 taskset -c 0,1 || status=$?
    echo
    echo "Load average at the start: $LOAD_START, at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
    echo "Clean run pinned to 2 cores (taskset -c 0,1, -j2; ccache $([ "$KEEP_CCACHE" = 1 ] && echo on || echo off)):"
else
    run_clean run "$JOBS" || status=$?
    echo
    echo "Load average at the start: $LOAD_START, at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
    echo "Clean run with -j$JOBS on $(nproc) cores (ccache $([ "$KEEP_CCACHE" = 1 ] && echo on || echo off)):"
fi
# The compiler matters as much as the load: clang's sanitized build costs a third of g++'s.
echo "Compiler: $(cat "$BUILD_DIR"/CMakeFiles/*/CMakeCXXCompiler.cmake 2>/dev/null |
    sed -n 's/^set(CMAKE_CXX_COMPILER\(_ID\|_VERSION\)\? "\(.*\)")$/\2/p' | tr '\n' ' ')"
report run build
report run tests
total run
python3 scripts/ci-cost-report.py --build-dir "$BUILD_DIR" --steps "$BUILD_DIR/cost-steps.log" \
    --junit "$BUILD_DIR/ctest-junit.xml"
exit $status
