#!/usr/bin/env bash
# Installs what is missing, builds a Debug build with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test.
#
#   scripts/test.sh [--release]
#
#   --release  the same suite in an optimised build without sanitizers instead (RelWithDebInfo,
#              in build/release unless BUILD_DIR says otherwise)
set -euo pipefail
cd "$(dirname "$0")/.."

RELEASE=0
case "${1:-}" in
--release) RELEASE=1 ;;
"") ;;
*) echo "usage: scripts/test.sh [--release]" >&2; exit 2 ;;
esac

bash scripts/install-deps.sh

# No include may go up a layer; checked before spending time on the build, after the check has
# shown that it refuses trees that break its rules.
python3 scripts/check-layering.py --self-test
python3 scripts/check-layering.py
# A library includes another library's headers only where it declares that library among its
# dependencies (directly or through one it declares); checked after its self-test.
python3 scripts/check-library-deps.py --self-test
python3 scripts/check-library-deps.py
# No result code of the framework, the application core, the host's sdk or the modules may be
# dropped without saying why; checked the same way, after the check has shown what it refuses.
python3 scripts/check-results.py --self-test
python3 scripts/check-results.py
# Every class whole in one library: its header and every member body defined outside it.
python3 scripts/check-class-libraries.py --self-test
python3 scripts/check-class-libraries.py
# Every host id and slot named in the host, the framework and its host code is in the catalogue,
# every catalogue interface has a name of its own, and no code calls an interface by its id.
python3 tools/check-hostsim-ids.py
# Implementation kinds by name, and a concrete implementation reached only through its model's downcast.
python3 scripts/check-host-kinds.py --self-test
python3 scripts/check-host-kinds.py
# A module of another library is reached through its contract, never by casting its handle to the
# concrete module class.
python3 scripts/check-module-casts.py --self-test
python3 scripts/check-module-casts.py
python3 scripts/check-module-app.py --self-test
python3 tools/use-module-app.py --self-test
python3 scripts/check-module-app.py
# Every result code is spelled by its one name, beside its text block.
python3 scripts/check-result-codes.py --self-test
python3 tools/name-result-codes.py --self-test
python3 scripts/check-result-codes.py
# Every text id the code shows (a look-up's argument, a control's or window's text id, a table of
# texts) has its text in a resource the text handler loads; checked after the self-test.
python3 scripts/check-text-ids.py --self-test
python3 scripts/check-text-ids.py
# Settings and state live in the session or their owner, not in file-statics behind static
# setters; checked after the check has shown that it refuses each named pattern.
python3 scripts/check-session-state.py --self-test
python3 scripts/check-session-state.py
# Every module message is spelled by its one name (MessageIds, from the module lists): no number
# and no second constant where a message id stands; checked after the check and the rewrite tool
# have shown what they refuse and what they turn into the names.
python3 scripts/check-message-ids.py --self-test
python3 tools/name-message-ids.py --self-test
python3 scripts/check-message-ids.py
# The plug-in's own ids are named once, in their tables: no file-local copy of one.
python3 tools/name-plugin-ids.py --self-test
python3 tools/name-plugin-ids.py --check
# The views are data (data/views/): the generator refuses a widget row without its name, and the
# rewrite tool turns a local copy of a view's widget id into its name.
python3 tools/views_gen.py --self-test
python3 tools/name-view-ids.py --self-test
python3 tools/name-view-ids.py --check

JOBS=${JOBS:-$(nproc)}
# Warnings are errors in the sanitized build: it stays free of them under both compilers.
if [ "$RELEASE" = 1 ]; then
    BUILD_DIR=${BUILD_DIR:-build/release}
    cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVESK_SANITIZE=OFF -DVESK_TESTS=ON
else
    BUILD_DIR=${BUILD_DIR:-build/test}
    cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVESK_SANITIZE=ON -DVESK_TESTS=ON -DVESK_WERROR=ON
fi
cmake --build "$BUILD_DIR" -j "$JOBS"

# The sanitizer runtimes of g++ 12 and clang 14 take a dynamic TLS block that happens to start
# 16 bytes into a page for an old glibc layout and hand the leak checker a bogus range, which
# crashes it at exit now and then; the leak check itself is unchanged without that interception.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# A failure is summed up once more at the end, where a long log's tail shows it.
RUN_START=$(date +%s)
run_ctest() {
    local rc=0
    ctest --test-dir "$BUILD_DIR" -j "$JOBS" --output-on-failure --timeout 600 "$@" || rc=$?
    if [ "$rc" != 0 ]; then
        echo "=== failed test cases ==="
        python3 scripts/test-failures.py "$BUILD_DIR/test-results" --since "$RUN_START"
        exit "$rc"
    fi
}
run_ctest

# The sanitizer's allocator keeps freed blocks out of use for a while, and so hides code that
# takes an object made at a freed address for the one freed there, which an optimised build hands
# out again at once. The host and framework tests, where receivers come and go during deliveries,
# run once more with freed blocks reused at once (about half a CPU-minute).
if [ "$RELEASE" = 0 ]; then
    ASAN_OPTIONS="$ASAN_OPTIONS:quarantine_size_mb=0:thread_local_quarantine_size_kb=0" \
        run_ctest -R '^(ix|host)_'
fi
