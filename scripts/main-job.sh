#!/usr/bin/env bash
# The main job, as an operator runs it: the automation works the demo database's queue unattended
# in the headless host program and leaves PDF and PostScript files and its log in one folder.
#
#   bash scripts/main-job.sh [--build-dir DIR] [OUTPUT-FOLDER]
#
# OUTPUT-FOLDER (default main-job-output in the checkout) is made afresh on every run. Without
# --build-dir the script installs what is missing (scripts/install-deps.sh) and builds only the
# programs it runs in build/main-job; with it, it uses that build as it is.
#
# The steps: a fresh demo database with the main job's rows and the demo document in the file
# store; the stand-in server on loopback; the host program with the plug-in in automation mode
# until the queue holds no row the automation can still take (at most RUN_SECONDS, default 120);
# the host quit by SIGTERM; the server stopped, also when a step failed. A failed step stops the
# script with its message and a non-zero exit.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)

BUILD_DIR=""
OUT=""
while [ $# -gt 0 ]; do
    case "$1" in
    --build-dir)
        [ $# -ge 2 ] || { echo "main-job: --build-dir needs a folder" >&2; exit 2; }
        BUILD_DIR=$2
        shift 2
        ;;
    --build-dir=*) BUILD_DIR=${1#--build-dir=}; shift ;;
    -h | --help) sed -n '2,15p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "main-job: unknown option $1" >&2; exit 2 ;;
    *)
        [ -z "$OUT" ] || { echo "main-job: one output folder only" >&2; exit 2; }
        OUT=$1
        shift
        ;;
    esac
done
OUT=${OUT:-$ROOT/main-job-output}
RUN_SECONDS=${RUN_SECONDS:-120}
JOBS=${JOBS:-2}

fail() {
    echo "main-job: $*" >&2
    exit 1
}
step() { echo "== $*"; }

# --- the programs ---
if [ -z "$BUILD_DIR" ]; then
    step "installing what is missing"
    bash "$ROOT/scripts/install-deps.sh" || fail "installing the packages failed"
    BUILD_DIR=$ROOT/build/main-job
    step "building in $BUILD_DIR"
    cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVESK_SANITIZE=OFF \
        -DVESK_TESTS=OFF >/dev/null || fail "configuring the build failed"
    cmake --build "$BUILD_DIR" -j "$JOBS" --target layout-host VeskZI6 platform_oci platform_ctlib vesk_standin \
        vesk_make_demodb vesk_make_demodocs vesk_demodb || fail "building the programs failed"
fi
[ -d "$BUILD_DIR" ] || fail "no build folder $BUILD_DIR"
BUILD_DIR=$(cd "$BUILD_DIR" && pwd)
# Where the build puts them.
need() {
    [ -e "$BUILD_DIR/$1" ] || fail "the build in $BUILD_DIR has no $1"
    echo "$BUILD_DIR/$1"
}
HOST=$(need platform/hostsim/app/layout-host)
PLUGIN=$(need plugin/VeskZI6.pln)
STANDIN=$(need platform/server/standin/vesk_standin)
MAKE_DB=$(need tools/demodb/vesk_make_demodb)
MAKE_DOCS=$(need tools/demodocs/vesk_make_demodocs)
OCI_DIR=$(dirname "$(need platform/oci/liboci.so)")
CTLIB_DIR=$(dirname "$(need platform/ctlib/libct.so)")
SCHEMA=$BUILD_DIR/datamodel/generated/schema.sql
[ -f "$SCHEMA" ] || fail "the build in $BUILD_DIR has no $SCHEMA"
command -v python3 >/dev/null || fail "python3 is missing (scripts/install-deps.sh installs it)"

# --- a fresh output folder ---
# Only a folder this script made (its mark inside) or an empty one is cleared.
if [ -e "$OUT" ]; then
    [ -d "$OUT" ] || fail "$OUT is not a folder"
    if [ ! -f "$OUT/.main-job-output" ] && [ -n "$(ls -A "$OUT")" ]; then
        fail "$OUT holds files this script did not make; name an empty or new folder"
    fi
    rm -rf "$OUT"
fi
mkdir -p "$OUT/server" || fail "cannot make $OUT"
OUT=$(cd "$OUT" && pwd)
touch "$OUT/.main-job-output"

# One key for this run: the server, the demo tool and the plug-in scramble with it.
VESK_CIPHER_KEY=$(head -c 64 /dev/urandom | base64 -w0 | tr -d '/+=' | head -c 42)
export VESK_CIPHER_KEY

STANDIN_PID=""
HOST_PID=""
cleanup() {
    if [ -n "$HOST_PID" ] && kill -0 "$HOST_PID" 2>/dev/null; then
        kill -TERM "$HOST_PID" 2>/dev/null || true
        wait "$HOST_PID" 2>/dev/null || true
    fi
    if [ -n "$STANDIN_PID" ] && kill -0 "$STANDIN_PID" 2>/dev/null; then
        kill -TERM "$STANDIN_PID" 2>/dev/null || true
        wait "$STANDIN_PID" 2>/dev/null || true
    fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Sanitizer builds: the image library's allocations at exit are not this run's concern.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=0:intercept_tls_get_addr=0}

step "making the demo database and the demo document"
DB=$OUT/server/demo.db
STORE=$OUT/server/store
"$MAKE_DB" "$DB" "$SCHEMA" "$ROOT/data/demo" || fail "making the demo database failed"
"$MAKE_DOCS" "$STORE" "$ROOT/data/demo/documents" "$OUT/server/documents.stamp" ||
    fail "making the demo document failed"

step "starting the stand-in server"
"$STANDIN" --database "$DB" --store "$STORE" --db-config "$OUT/profile/vesk-db-config.xml" --port 0 \
    --port-file "$OUT/server/standin.port" >"$OUT/server/standin.out" 2>&1 &
STANDIN_PID=$!
for _ in $(seq 1 200); do
    [ -s "$OUT/server/standin.port" ] && break
    kill -0 "$STANDIN_PID" 2>/dev/null || fail "the stand-in server ended at its start: $(tail -n 5 "$OUT/server/standin.out")"
    sleep 0.1
done
PORT=$(tr -dc '0-9' <"$OUT/server/standin.port" 2>/dev/null || true)
[ -n "$PORT" ] || fail "the stand-in server wrote no port within 20 s"
SERVER=http://127.0.0.1:$PORT

step "adding the main job's rows and writing the profiles"
"$MAKE_DB" --main-job "$OUT" "$DB" "$SERVER" "$ROOT/data/demo" || fail "the main job's set-up failed"

# Rows the automation can still take: not stopped, of a type it works.
open_rows() {
    python3 - "$DB" <<'EOF'
import sqlite3, sys
db = sqlite3.connect(f"file:{sys.argv[1]}?mode=ro", uri=True, timeout=5)
print(db.execute("SELECT COUNT(*) FROM aqu WHERE aquspes = 0 AND aqujobs IN (11, 15, 21)").fetchone()[0])
EOF
}

step "running the automation (at most $RUN_SECONDS s)"
APPDATA=$OUT/appdata
HOME=$APPDATA/home XDG_DATA_HOME=$APPDATA/local XDG_CONFIG_HOME=$APPDATA/config \
    VESK_SOAP_PLAIN_CREDENTIALS=1 VESK_AUTH_SERVICE_NAMESPACE=http://services.vesk/xsd \
    VESK_LIBRARY_PATH=$OCI_DIR:$CTLIB_DIR \
    "$HOST" --plugin "$PLUGIN" --profile "$OUT/profile" --host-profile "$OUT/host-profile" --automation --locale 5 \
    --app-folder "$APPDATA/host-app" --quit-after $((RUN_SECONDS + 10)) >"$OUT/host.out" 2>"$OUT/host.err" &
HOST_PID=$!
deadline=$((SECONDS + RUN_SECONDS))
left=""
while :; do
    left=$(open_rows 2>/dev/null || echo "?")
    [ "$left" = 0 ] && break
    kill -0 "$HOST_PID" 2>/dev/null || break
    [ $SECONDS -lt $deadline ] || break
    sleep 0.5
done
host_rc=0
if kill -0 "$HOST_PID" 2>/dev/null; then
    kill -TERM "$HOST_PID"
    wait "$HOST_PID" || host_rc=$?
else
    wait "$HOST_PID" || host_rc=$?
    [ "$left" = 0 ] || fail "the host program ended early (exit code $host_rc): $(tail -n 5 "$OUT/host.err")"
fi
HOST_PID=""
[ "$host_rc" = 0 ] || fail "the host program did not quit cleanly (exit code $host_rc): $(tail -n 5 "$OUT/host.err")"
if [ "$left" != 0 ]; then
    # What is left, for a look: key, type, worker, tries and the last error.
    python3 - "$DB" <<'EOF' >&2 || true
import sqlite3, sys
db = sqlite3.connect(f"file:{sys.argv[1]}?mode=ro", uri=True, timeout=5)
for key, kind, worker, tries, error in db.execute(
        "SELECT aqukeyi, aqujobs, aquwrkc, aqutrys, aquerrc FROM aqu "
        "WHERE aquspes = 0 AND aqujobs IN (11, 15, 21) ORDER BY aqukeyi"):
    print(f"  row {key}: type {kind}, worker {worker or '-'}, tries {tries}, last error: {error or '-'}")
EOF
    fail "after $RUN_SECONDS s the queue still holds $left rows the automation can take"
fi

cleanup
STANDIN_PID=""

# --- what the run left ---
mapfile -t pdfs < <(find "$OUT/pdf" "$OUT/pdf-pages" -type f -name '*.pdf' | sort)
mapfile -t pss < <(find "$OUT/ps" -type f -name '*.ps' | sort)
mapfile -t logs < <(find "$APPDATA/local" -type f -name 'ZI6_Automat_*.log' | sort)
echo "PDF files:"
printf '  %s\n' "${pdfs[@]}"
echo "PostScript files:"
printf '  %s\n' "${pss[@]}"
echo "Automation log:"
printf '  %s\n' "${logs[@]}"
[ ${#logs[@]} -gt 0 ] || fail "the automation wrote no log"
[ ${#pdfs[@]} -gt 0 ] || fail "no PDF file was written"
[ ${#pss[@]} -gt 0 ] || fail "no PostScript file was written"
