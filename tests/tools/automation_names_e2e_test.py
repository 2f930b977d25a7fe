#!/usr/bin/env python3
"""Names from outside in the unattended run end to end: one host program with the plug-in.

One demo database with the main job's set-up behind one stand-in server and one automation host.
The winter flyer's project is renamed to a text that holds CR LF and a line of the log's own form,
an escape sequence and DEL; the autumn flyer's project to euro signs alone. The host works PDF
jobs: the winter flyer whole (the project's name as folder and file name), with a pattern in
Cyrillic letters and a check mark, page by page with a pattern that has no page part (and
itself holds a forged log line), into a target that is a folder, and the autumn flyer whole.
Read afterwards: the output folders, the queue rows and the automation log, byte by byte.
"""
import argparse
import glob
import os
import re
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

# The main job's rows on the winter flyer (tools/demodb/MainJobSetup.cpp), which this test replaces
# by its own; their document and project variant are read from the first of them.
MAIN_JOB_ROWS = (8801101, 8801105)
FIRST_SETTING = 8803001
FIRST_JOB = 8803101
HOST = "DemoAutomat"
# The autumn flyer of the demo documents (data/demo/documents/autumn_flyer.txt).
AUTUMN_DVA, AUTUMN_KAV = 63, 110
STYLE = "Demo print"
FORGED_LINE = "03.01.2027 15:36:22  Create PDF file: /etc/forged.pdf"
WINTER = f"Winter\r\n{FORGED_LINE}\r\nflyer \x1b[31m\x7f"
EURO = "\u20ac\u20ac\u20ac"
SAME_PAGES = "$(Catalog)\r\n03.01.2027 15:36:23  Create PDF file: /etc/forged-pages.pdf\r\n_pages"
UTF8_PATTERN = "\u0417\u0438\u043c\u0430 \u2713"
RUN_SECONDS = 150


def windows(path):
    """A local path as the plug-in shows it: the root is drive C:, backslashes."""
    return "C:" + path.replace("/", "\\")


def local(path):
    return path[2:].replace("\\", "/") if path.startswith("C:") else path


def cleaned(name):
    """A project name as a folder name: controls dropped, separators and wild cards "_"."""
    name = "".join(c for c in name if not (ord(c) < 32 or 0x7F <= ord(c) <= 0x9F))
    return re.sub(r'[/\\:*?"$|]', "_", name)


def pages(path):
    r = subprocess.run(["qpdf", "--show-npages", path], capture_output=True, text=True, timeout=60)
    return r.stdout.strip() if r.returncode == 0 else r.stderr.strip()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--data", required=True, help="the demo data folder (data/demo)")
    parser.add_argument("--keep", help="a folder to keep the run in, for a look")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    failures = []

    def check(condition, text):
        if not condition:
            failures.append(text)
        return condition

    def need(relative):
        path = os.path.join(build, relative)
        if not os.path.exists(path):
            print(f"FAIL: the build has no {relative}")
            sys.exit(1)
        return path

    host = need("platform/hostsim/app/layout-host")
    plugin = need("plugin/VeskZI6.pln")
    standin = need("platform/server/standin/vesk_standin")
    make_db = need("tools/demodb/vesk_make_demodb")
    make_docs = need("tools/demodocs/vesk_make_demodocs")
    schema = need("datamodel/generated/schema.sql")
    libraries = os.path.dirname(need("platform/oci/liboci.so")) + ":" + os.path.dirname(need("platform/ctlib/libct.so"))

    with tempfile.TemporaryDirectory(prefix="vesk-automation-names-e2e-") as folder:
        out = os.path.abspath(args.keep) if args.keep else os.path.join(folder, "out")
        if args.keep and os.path.exists(out):
            shutil.rmtree(out)
        os.makedirs(os.path.join(out, "server"))
        env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0:abort_on_error=0:intercept_tls_get_addr=0")
        env["VESK_CIPHER_KEY"] = "".join(c for c in os.urandom(48).hex() if c.isalnum())[:42]
        db_path = os.path.join(out, "server", "demo.db")
        store = os.path.join(out, "server", "store")
        for command in ([make_db, db_path, schema, args.data],
                        [make_docs, store, os.path.join(args.data, "documents"),
                         os.path.join(out, "server", "documents.stamp")]):
            r = subprocess.run(command, capture_output=True, text=True, timeout=120, env=env)
            if r.returncode != 0:
                print(f"FAIL: {command[0]} ended with {r.returncode}: {r.stderr}")
                return 1

        processes = []
        try:
            port_file = os.path.join(out, "server", "standin.port")
            with open(os.path.join(out, "server", "standin.out"), "w") as log:
                server = subprocess.Popen([standin, "--database", db_path, "--store", store, "--db-config",
                                           os.path.join(out, "profile", "vesk-db-config.xml"), "--port", "0",
                                           "--port-file", port_file], stdout=log, stderr=subprocess.STDOUT, env=env)
            processes.append(server)
            for _ in range(200):
                if os.path.exists(port_file) and os.path.getsize(port_file) > 0:
                    break
                if server.poll() is not None:
                    print("FAIL: the stand-in server ended at its start")
                    return 1
                time.sleep(0.1)
            with open(port_file) as f:
                port = "".join(c for c in f.read() if c.isdigit())
            if not port:
                print("FAIL: the stand-in server wrote no port")
                return 1
            r = subprocess.run([make_db, "--main-job", out, db_path, f"http://127.0.0.1:{port}", args.data],
                               capture_output=True, text=True, timeout=120, env=env)
            if r.returncode != 0:
                print(f"FAIL: the main job's set-up ended with {r.returncode}: {r.stderr}")
                return 1

            db = sqlite3.connect(db_path, timeout=10)
            dva, kav, user = db.execute("SELECT aqulf1i, aqulf2i, aqutf1c FROM aqu WHERE aqukeyi = ?",
                                        (MAIN_JOB_ROWS[0],)).fetchone()
            project_of = lambda variant: db.execute("SELECT kavkatkeyi FROM kav WHERE kavkeyi = ?",
                                                    (variant,)).fetchone()[0]
            # A target that is a folder: the export cannot write there and must say where.
            taken = os.path.join(out, "pdf-taken", cleaned(WINTER), "taken.pdf")
            os.makedirs(taken)
            rows = [
                # name, folder, pattern, one file per page, tries, document variant, project variant;
                # the jobs that are to fail have no second try
                ("project name", "pdf", "$(Catalog)", 0, 3, dva, kav),
                ("utf-8 pattern", "pdf-utf8", UTF8_PATTERN, 0, 3, dva, kav),
                ("same pages", "pdf-pages", SAME_PAGES, 1, 0, dva, kav),
                ("target is a folder", "pdf-taken", "taken", 0, 0, dva, kav),
                ("euro project", "pdf-euro", "$(Catalog)", 0, 3, AUTUMN_DVA, AUTUMN_KAV),
            ]
            keys = {}
            with db:
                db.execute("UPDATE kat SET katbezc = ? WHERE katkeyi = ?", (WINTER, project_of(kav)))
                db.execute("UPDATE kat SET katbezc = ? WHERE katkeyi = ?", (EURO, project_of(AUTUMN_KAV)))
                db.execute("DELETE FROM aqu WHERE aqukeyi BETWEEN ? AND ?", MAIN_JOB_ROWS)
                for i, (name, target, pattern, per_page, tries, document, variant) in enumerate(rows):
                    keys[name] = FIRST_JOB + i
                    db.execute("INSERT INTO jse (jsebezc, jsetf1c, jsetf2c, jsefnmc, jsewrkc, jsekeyi, jsetyps, "
                               "jself1i, jself2i, jself3i, jself4i, jsepris) "
                               "VALUES (?, ?, ?, ?, ?, ?, 11, 0, ?, 0, 0, 0)",
                               (f"Names {name}", STYLE, windows(os.path.join(out, target)), pattern, HOST,
                                FIRST_SETTING + i, per_page))
                    db.execute("INSERT INTO aqu (aquwrkc, aqunxtd, aquerrc, aqutf1c, aqukeyi, aqujsekeyi, aqujobs, "
                               "aqutrys, aquspes, aqulf1i, aqulf2i, aqulf3i, aqulf4i, aqulf5i, aqulf6i, aquflgi, "
                               "aqupris, aquwtci) VALUES (NULL, '2020-01-01 08:00:00', NULL, ?, ?, ?, 11, ?, 0, ?, ?, "
                               "0, 0, 0, 0, 0, 0, 0)",
                               (user, keys[name], FIRST_SETTING + i, tries, document, variant))

            appdata = os.path.join(out, "appdata")
            for sub in ("home", "local", "config", "host-app"):
                os.makedirs(os.path.join(appdata, sub), exist_ok=True)
            host_env = dict(env, HOME=os.path.join(appdata, "home"), XDG_DATA_HOME=os.path.join(appdata, "local"),
                            XDG_CONFIG_HOME=os.path.join(appdata, "config"), VESK_LOCK_DIR=os.path.join(out, "locks"),
                            VESK_SOAP_PLAIN_CREDENTIALS="1", VESK_AUTH_SERVICE_NAMESPACE="http://services.vesk/xsd",
                            VESK_LIBRARY_PATH=libraries)
            with open(os.path.join(out, "host.out"), "w") as stdout, open(os.path.join(out, "host.err"), "w") as stderr:
                process = subprocess.Popen(
                    [host, "--plugin", plugin, "--profile", os.path.join(out, "profile"), "--host-profile",
                     os.path.join(out, "host-profile"), "--automation", "--locale", "5", "--app-folder",
                     os.path.join(appdata, "host-app"), "--quit-after", str(RUN_SECONDS + 10)],
                    stdout=stdout, stderr=stderr, env=host_env)
            processes.append(process)
            deadline = time.monotonic() + RUN_SECONDS
            while time.monotonic() < deadline and process.poll() is None:
                left = db.execute("SELECT COUNT(*) FROM aqu WHERE aquspes = 0 AND aqukeyi BETWEEN ? AND ?",
                                  (FIRST_JOB, FIRST_JOB + len(rows) - 1)).fetchone()[0]
                if left == 0:
                    break
                time.sleep(0.5)
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
            rc = process.wait(timeout=60)
            check(rc == 0, f"the host ended with {rc}; see host.err")
        finally:
            for p in processes:
                if p.poll() is None:
                    p.terminate()
                    try:
                        p.wait(timeout=30)
                    except subprocess.TimeoutExpired:
                        p.kill()

        db = sqlite3.connect(f"file:{db_path}?mode=ro", uri=True)
        row = lambda key: db.execute("SELECT aquspes, aquerrc FROM aqu WHERE aqukeyi = ?", (key,)).fetchone()
        files = {}
        for target in ("pdf", "pdf-utf8", "pdf-pages", "pdf-euro"):
            found = []
            for base, _, names in os.walk(os.path.join(out, target)):
                found += [os.path.relpath(os.path.join(base, n), os.path.join(out, target)) for n in names]
            files[target] = sorted(found)
        logs = glob.glob(os.path.join(appdata, "local", "**", "ZI6_Automat_*.log"), recursive=True)
        raw = b"".join(open(p, "rb").read() for p in logs)
        check(logs and raw, "the host wrote its automation log")

        # The project's name: the folder and the file (the pattern's value, its blanks and points
        # made "_") lose its controls alike, and the job is done.
        folder_name = cleaned(WINTER)
        whole = os.path.join(folder_name, re.sub(r"[ .]", "_", folder_name) + ".pdf")
        check(files["pdf"] == [whole], f"pdf holds {files['pdf']}, not [{whole!r}]")
        check(row(keys["project name"]) is None, f"the project name's job: {row(keys['project name'])}")
        if files["pdf"] == [whole]:
            check(pages(os.path.join(out, "pdf", whole)) == "4", "the project name's PDF has not the 4 pages")

        # A name outside the log's old code page: the file and the log name it alike, in UTF-8.
        utf8 = os.path.join(folder_name, UTF8_PATTERN + ".pdf")
        check(files["pdf-utf8"] == [utf8], f"pdf-utf8 holds {files['pdf-utf8']}")
        check(row(keys["utf-8 pattern"]) is None, f"the UTF-8 pattern's job: {row(keys['utf-8 pattern'])}")
        check(f" Create PDF file: {windows(os.path.join(out, 'pdf-utf8', utf8))}\r\n".encode() in raw,
              "the log does not name the UTF-8 file as it is")

        # A page-by-page pattern without a page part writes nothing and names its pattern.
        locked, error = row(keys["same pages"]) or (None, "")
        check(files["pdf-pages"] == [], f"the same pages' job wrote {files['pdf-pages']}")
        check(locked == 1 and error and "several pages" in error and "$(Catalog)" in error and "_pages" in error,
              f"the same pages' row: {locked} {error!r}")

        # A failed export names the path it was to write.
        locked, error = row(keys["target is a folder"]) or (None, "")
        check(locked == 1 and error and windows(taken) in error, f"the folder target's row: {locked} {error!r}")
        check(os.path.isdir(taken) and os.listdir(taken) == [], "the folder at the target was changed")

        # A project named with euro signs alone: its folder and file keep them.
        euro = os.path.join(EURO, EURO + ".pdf")
        check(files["pdf-euro"] == [euro], f"pdf-euro holds {files['pdf-euro']}")
        check(row(keys["euro project"]) is None, f"the euro project's job: {row(keys['euro project'])}")

        # The log: one line per call, no control character of the names in it, no forged line, and
        # every file it says it created is there (the folder target's aside).
        text = raw.decode("utf-8", errors="strict")
        lines = text.lstrip("\ufeff").split("\r\n")
        check(lines[-1] == "", "the log does not end with CR LF")
        check(not any(c in line for line in lines for c in "\r\n\x1b\x7f"),
              "a line of the log holds CR, LF, ESC or DEL")
        check(not any(re.match(r".{19}  Create PDF file: /etc/forged", line) for line in lines),
              "the log holds a forged line")
        check("\\r\\n03.01.2027 15:36:23  Create PDF file: /etc/forged-pages.pdf\\r\\n_pages" in text,
              "the log does not show the pattern's line ends escaped")
        created = [m.group(1) for line in lines for m in [re.match(r".{19}  Create PDF file: (.+)$", line)] if m]
        check(len(created) == 4, f"the log names {len(created)} PDF files: {created}")
        for path in created:
            check(os.path.exists(local(path)), f"the log names {path}, which is not there")

    for text in failures:
        print("FAIL:", text)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
