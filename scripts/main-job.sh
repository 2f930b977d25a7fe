#!/usr/bin/env bash
# The main job, as an operator runs it: the automation works the demo database's queue unattended
# in the headless host program and leaves PDF and PostScript files and its log in one folder.
#
#   bash scripts/main-job.sh [--build-dir DIR] [OUTPUT-FOLDER]
#
# OUTPUT-FOLDER (default main-job-output in the checkout) is made afresh on every run; a folder
# holding files this script did not make is refused before anything is installed or built.
# Without --build-dir the script installs what is missing (scripts/install-deps.sh) and builds
# only the programs it runs in build/main-job, with every core (JOBS=N to use fewer); with it, it
# uses that build as it is.
#
# The steps: a fresh demo database with the main job's rows and the demo document in the file
# store; the stand-in server on loopback; the host program with the plug-in in automation mode
# until the queue holds no row the automation can still take (at most RUN_SECONDS, default 120);
# the host quit by SIGTERM; the server stopped, also when a step failed. When the server or the
# host ends early the script says which and where its output is, and stops. At the end a table
# of the queued jobs: job, type, result ("done" or the queue's error text) and the files written.
# The demo's job with the unknown export style fails by design; any other failure, or a job left
# in the queue, ends the script with a non-zero exit that names the jobs.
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
    -h | --help) awk 'NR > 1 && !/^#/ { exit } NR > 1' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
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
JOBS=${JOBS:-$(nproc 2>/dev/null || echo 2)}

fail() {
    echo "main-job: $*" >&2
    exit 1
}
step() { echo "== $*"; }

# Refused before the long install and build: only a folder this script made (its mark inside) or
# an empty one is cleared later.
if [ -e "$OUT" ]; then
    [ -d "$OUT" ] || fail "$OUT is not a folder"
    if [ ! -f "$OUT/.main-job-output" ] && [ -n "$(ls -A "$OUT")" ]; then
        fail "$OUT holds files this script did not make; name an empty or new folder"
    fi
fi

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
    kill -0 "$STANDIN_PID" 2>/dev/null ||
        fail "the stand-in server ended at its start (its output: $OUT/server/standin.out): $(tail -n 5 "$OUT/server/standin.out")"
    sleep 0.1
done
PORT=$(tr -dc '0-9' <"$OUT/server/standin.port" 2>/dev/null || true)
[ -n "$PORT" ] || fail "the stand-in server wrote no port within 20 s"
SERVER=http://127.0.0.1:$PORT

step "adding the main job's rows and writing the profiles"
"$MAKE_DB" --main-job "$OUT" "$DB" "$SERVER" "$ROOT/data/demo" || fail "the main job's set-up failed"

# The jobs as queued, for the table at the end: their rows are gone once they are done.
QUEUED=$OUT/server/queued.tsv
python3 - "$DB" "$QUEUED" <<'EOF' || fail "cannot read the queue of $DB"
import sqlite3, sys
db = sqlite3.connect(f"file:{sys.argv[1]}?mode=ro", uri=True, timeout=5)
with open(sys.argv[2], "w") as f:
    # With the layout file's version before the run: a save job stores the next one.
    for key, kind, name, dva in db.execute(
            "SELECT aqukeyi, aqujobs, COALESCE(jsebezc, ''), aqulf1i FROM aqu "
            "LEFT OUTER JOIN jse ON jsekeyi = aqujsekeyi ORDER BY aqukeyi"):
        files = ",".join(f"{k}:{v}" for k, v in db.execute(
            "SELECT dvfkeyi, dvfvnrs FROM dvf WHERE dvfdvakeyi = ? ORDER BY dvfkeyi", (dva,)))
        # A name's controls shown escaped: one job, one row of the file and of the table.
        name = "".join(c if c >= " " and not "\x7f" <= c <= "\x9f" else f"\\x{ord(c):02X}" for c in name)
        f.write(f"{key}\t{kind}\t{name}\t{files}\n")
EOF

# Rows the automation can still take: not stopped, of a type it works.
open_rows() {
    python3 - "$DB" <<'EOF'
import sqlite3, sys
db = sqlite3.connect(f"file:{sys.argv[1]}?mode=ro", uri=True, timeout=5)
print(db.execute("SELECT COUNT(*) FROM aqu WHERE aquspes = 0 AND aqujobs IN (11, 15, 21)").fetchone()[0])
EOF
}

# How a process ended, from the code the shell's wait gave.
ended() {
    if [ "$1" -gt 128 ]; then
        echo "killed by signal $(($1 - 128))"
    else
        echo "exit code $1"
    fi
}

step "running the automation (at most $RUN_SECONDS s)"
APPDATA=$OUT/appdata
HOME=$APPDATA/home XDG_DATA_HOME=$APPDATA/local XDG_CONFIG_HOME=$APPDATA/config \
    VESK_SOAP_PLAIN_CREDENTIALS=1 VESK_AUTH_SERVICE_NAMESPACE=http://services.vesk/xsd \
    VESK_LIBRARY_PATH=$OCI_DIR:$CTLIB_DIR \
    "$HOST" --plugin "$PLUGIN" --profile "$OUT/profile" --host-profile "$OUT/host-profile" --automation --locale 5 \
    --app-folder "$APPDATA/host-app" --quit-after $((RUN_SECONDS + 10)) >"$OUT/host.out" 2>"$OUT/host.err" &
HOST_PID=$!
echo "   the stand-in server is process $STANDIN_PID, the host program process $HOST_PID"
deadline=$((SECONDS + RUN_SECONDS))
left=""
while :; do
    left=$(open_rows 2>/dev/null || echo "?")
    [ "$left" = 0 ] && break
    # Either program gone: the run cannot end well, so it ends now, not at the deadline.
    if ! kill -0 "$STANDIN_PID" 2>/dev/null; then
        standin_rc=0
        wait "$STANDIN_PID" || standin_rc=$?
        STANDIN_PID=""
        fail "the stand-in server ended during the run ($(ended "$standin_rc")); its output is in" \
            "$OUT/server/standin.out, the host program's in $OUT/host.out and $OUT/host.err"
    fi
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
    if [ "$left" != 0 ]; then
        HOST_PID=""
        fail "the host program ended during the run ($(ended "$host_rc")); its output is in $OUT/host.out" \
            "and $OUT/host.err: $(tail -n 5 "$OUT/host.err")"
    fi
fi
HOST_PID=""
[ "$host_rc" = 0 ] || fail "the host program did not quit cleanly ($(ended "$host_rc")); its output is in" \
    "$OUT/host.out and $OUT/host.err: $(tail -n 5 "$OUT/host.err")"

cleanup
STANDIN_PID=""

# --- what the run left ---
mapfile -t logs < <(find "$APPDATA/local" -type f -name 'ZI6_Automat_*.log' | sort)
echo "Automation log:"
printf '  %s\n' "${logs[@]}"
[ ${#logs[@]} -gt 0 ] || fail "the automation wrote no log"

# The table of the queued jobs. A job is done when its row is gone; a row still there gives its
# error text, or says that it still waits. The files are those the log names between the job's
# start and its end (its error, or the end of its package); the log writes every line of one
# call as one line, so a name cannot make a line of its own. The demo's job with the unknown
# export style fails by design.
summary_rc=0
python3 - "$DB" "$QUEUED" "$OUT" "${logs[@]}" <<'EOF' || summary_rc=$?
import os, re, sqlite3, sys
db = sqlite3.connect(f"file:{sys.argv[1]}?mode=ro", uri=True, timeout=5)
out = sys.argv[3]
EXPECTED = "Demo unknown style"
TYPES = {11: "PDF export", 15: "PostScript export", 21: "update and save"}
files = {}
for path in sys.argv[4:]:
    with open(path, "rb") as f:
        key = None
        for line in f.read().decode("utf-8", errors="replace").splitlines():
            m = re.match(r".{19}  Start Job (\d+)$", line)
            if m:
                key = int(m.group(1))
                continue
            # A job's lines end with its error, the end of the package or the count of the run:
            # what follows is no job's.
            if re.match(r".{19}  Error: |.{19}  The jobs are done$|.{19} -----", line):
                key = None
                continue
            # The log names files in the Windows form the application keeps paths in.
            m = re.match(r".{19}  Create PDF file: (.+)$", line) or re.match(r".{19} Postscript file .+ copied to (.+)$",
                                                                             line)
            if m and key is not None:
                name = m.group(1).replace("\\", "/")
                name = os.path.relpath(name, out) if name.startswith(out + "/") else name
                files.setdefault(key, []).append(name)
# A queue text's controls shown escaped, as the log shows them: one job, one row of the table.
shown = lambda text: "".join(c if c >= " " and not "\x7f" <= c <= "\x9f" else f"\\x{ord(c):02X}" for c in text)
rows, failed = [], []
with open(sys.argv[2]) as f:
    for text in f:
        key, kind, name, before = text.rstrip("\n").split("\t")
        key, kind = int(key), int(kind)
        # A layout file the job stored on the file server as a new version.
        for item in filter(None, before.split(",")):
            dvf, version = (int(v) for v in item.split(":"))
            now = db.execute("SELECT dvfvnrs FROM dvf WHERE dvfkeyi = ?", (dvf,)).fetchone()
            if kind == 21 and now and now[0] > version:
                files.setdefault(key, []).append(f"layout file {dvf} on the file server, version {now[0]}")
        row = db.execute("SELECT aquspes, COALESCE(aquerrc, ''), COALESCE(aquwrkc, ''), aqutrys FROM aqu "
                         "WHERE aqukeyi = ?", (key,)).fetchone()
        if row is None:
            result = "done"
        elif row[0] == 1:
            result = shown(row[1]) or "stopped"
        else:
            error = f", last error: {shown(row[1])}" if row[1] else ""
            result = f"still waiting (worker {row[2] or '-'}, tries {row[3]}{error})"
        if result != "done":
            if name == EXPECTED and row[0] == 1:
                result = "failed as expected: " + result
            else:
                failed.append(f"{key} ({name})")
        rows.append((f"{key} {name}", f"{kind} {TYPES.get(kind, '')}".strip(), result, files.get(key, [])))
width = [max(len(r[i]) for r in rows + [("job", "type")]) for i in (0, 1)]
print("Jobs:")
print(f"  {'job':<{width[0]}}  {'type':<{width[1]}}  result, files written")
for job, kind, result, written in rows:
    print(f"  {job:<{width[0]}}  {kind:<{width[1]}}  {result}")
    for name in written:
        print(f"  {'':<{width[0]}}  {'':<{width[1]}}    {name}")
if failed:
    print("main-job: these jobs did not work: " + ", ".join(failed), file=sys.stderr)
    sys.exit(1)
EOF
[ "$summary_rc" = 0 ] || exit 1
[ "$left" = 0 ] || fail "after $RUN_SECONDS s the queue still holds $left rows the automation can take"
mapfile -t pdfs < <(find "$OUT/pdf" "$OUT/pdf-pages" -type f -name '*.pdf' | sort)
mapfile -t pss < <(find "$OUT/ps" -type f -name '*.ps' | sort)
[ ${#pdfs[@]} -gt 0 ] || fail "no PDF file was written"
[ ${#pss[@]} -gt 0 ] || fail "no PostScript file was written"
