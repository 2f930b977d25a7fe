#!/usr/bin/env bash
# Installs what is missing, builds a Debug build with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

# No include may go up a layer; checked before spending time on the build, after the check has
# shown that it refuses trees that break its rules.
python3 scripts/check-layering.py --self-test
python3 scripts/check-layering.py
# Every host id and slot named in the host, the framework and its host code is in the catalogue.
python3 tools/check-hostsim-ids.py
# The plug-in's own ids are named once, in their tables: no file-local copy of one.
python3 tools/name-plugin-ids.py --self-test
python3 tools/name-plugin-ids.py --check

BUILD_DIR=${BUILD_DIR:-build/test}
JOBS=${JOBS:-$(nproc)}

cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVESK_SANITIZE=ON -DVESK_TESTS=ON
cmake --build "$BUILD_DIR" -j "$JOBS"

# The sanitizer runtimes of g++ 12 and clang 14 take a dynamic TLS block that happens to start
# 16 bytes into a page for an old glibc layout and hand the leak checker a bogus range, which
# crashes it at exit now and then; the leak check itself is unchanged without that interception.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$BUILD_DIR" -j "$JOBS" --output-on-failure --timeout 600
