#!/usr/bin/env python3
"""Export paths of the unattended run end to end: two host programs with the plug-in on one machine.

One demo database with the main job's set-up (the demo tool's main-job mode) behind one stand-in
server, and two automation hosts started together, each with a profile and log of its own, sharing
the machine's temporary folder. The first works PDF jobs into one project folder: a whole document,
one whose file-name pattern gives a name of 300 characters, one after it into the same folder,
one whose output folder has a part of 10,000 characters, one whose name is the longest the file
system takes (255 bytes) and one of 63 four-byte characters (130 UTF-16 units, 256 bytes); and each host prints a flyer of four
pages as PostScript (the winter and the autumn flyer: the same file name) into an output folder
of its own. Read afterwards: the output
folder (nothing moved, renamed or replaced, the earlier files intact), the queue rows (the failed
ones locked with an error naming the path), the PostScript files, the temporary folder, the logs.
"""
import argparse
import glob
import os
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
FIRST_SETTING = 8802001
FIRST_JOB = 8802101
HOST_A, HOST_B = "DemoAutomat", "SecondAutomat"
# The autumn flyer of the demo documents (data/demo/documents/autumn_flyer.txt): its layout variant
# and project variant. Its pages are numbered 1 to 4 like the winter flyer's.
AUTUMN_DVA, AUTUMN_KAV = 63, 110
STYLE, PRESET = "Demo print", "Demo PostScript"
LONG_NAME = "n" * 300
LONG_PART = "f" * 10000
# With ".pdf": 255 bytes, the longest name the file system takes; and 256 bytes in 130 UTF-16 units.
LONGEST_NAME = "m" * 251
WIDE_NAME = "\U0001F600" * 63
RUN_SECONDS = 150


def windows(path):
    """A local path as the plug-in shows it: the root is drive C:, backslashes."""
    return "C:" + path.replace("/", "\\")


def file_name(text):
    return text.replace(" ", "_")


def tool(*command):
    r = subprocess.run(command, capture_output=True, text=True, timeout=60)
    return r.returncode, r.stdout + r.stderr


def logs_of(appdata):
    found = glob.glob(os.path.join(appdata, "local", "**", "ZI6_Automat_*.log"), recursive=True)
    text = ""
    for path in found:
        with open(path, "rb") as f:
            text += f.read().decode("utf-8", errors="replace")
    return found, text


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

    with tempfile.TemporaryDirectory(prefix="vesk-export-paths-e2e-") as folder:
        out = os.path.abspath(args.keep) if args.keep else os.path.join(folder, "out")
        if args.keep and os.path.exists(out):
            shutil.rmtree(out)
        os.makedirs(os.path.join(out, "server"))
        env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0:abort_on_error=0:intercept_tls_get_addr=0")
        # One key for the run: the server, the demo tool and the plug-in scramble with it.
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
            one = lambda sql, *values: (db.execute(sql, values).fetchone() or (None,))[0]
            dva, kav, user = db.execute("SELECT aqulf1i, aqulf2i, aqutf1c FROM aqu WHERE aqukeyi = ?",
                                        (MAIN_JOB_ROWS[0],)).fetchone()
            project = one("SELECT katbezc FROM kat, kav WHERE kavkatkeyi = katkeyi AND kavkeyi = ?", kav)
            pdf = os.path.join(out, "pdf")
            project_folder = os.path.join(pdf, project)
            # A file an earlier run left in the project's folder.
            os.makedirs(project_folder)
            earlier = os.path.join(project_folder, "earlier.pdf")
            with open(earlier, "wb") as f:
                f.write(b"%PDF-1.4 of an earlier run")
            tmp = os.path.join(out, "tmp")
            os.makedirs(tmp)
            autumn = one("SELECT katbezc FROM kat, kav WHERE kavkatkeyi = katkeyi AND kavkeyi = ?", AUTUMN_KAV)
            rows = [
                # name, worker, type, folder, pattern, tries, priority, document variant, project variant
                ("whole", HOST_A, 11, pdf, "$(Catalog)", 3, 0, dva, kav),
                ("long name", HOST_A, 11, pdf, LONG_NAME, 0, 0, dva, kav),
                ("after", HOST_A, 11, pdf, "$(Catalog)_after", 3, 0, dva, kav),
                ("long folder", HOST_A, 11, os.path.join(out, "pdf", LONG_PART), "$(Catalog)", 0, 0, dva, kav),
                ("longest name", HOST_A, 11, pdf, LONGEST_NAME, 0, 0, dva, kav),
                ("wide name", HOST_A, 11, pdf, WIDE_NAME, 0, 0, dva, kav),
                # The two hosts' PostScript jobs come first, so that they print at the same time;
                # the default name is the pages' "WP1-4.ps" for both.
                ("ps a", HOST_A, 15, os.path.join(out, "ps-a"), "", 3, 5, dva, kav),
                ("ps b", HOST_B, 15, os.path.join(out, "ps-b"), "", 3, 5, AUTUMN_DVA, AUTUMN_KAV),
            ]
            keys = {}
            with db:
                db.execute("DELETE FROM aqu WHERE aqukeyi BETWEEN ? AND ?", MAIN_JOB_ROWS)
                for i, (name, worker, kind, target, pattern, tries, priority, document, variant) in enumerate(rows):
                    keys[name] = FIRST_JOB + i
                    db.execute("INSERT INTO jse (jsebezc, jsetf1c, jsetf2c, jsefnmc, jsewrkc, jsekeyi, jsetyps, "
                               "jself1i, jself2i, jself3i, jself4i, jsepris) VALUES (?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, 0)",
                               (f"Export paths {name}", STYLE if kind == 11 else PRESET, windows(target), pattern,
                                worker, FIRST_SETTING + i, kind))
                    db.execute("INSERT INTO aqu (aquwrkc, aqunxtd, aquerrc, aqutf1c, aqukeyi, aqujsekeyi, aqujobs, "
                               "aqutrys, aquspes, aqulf1i, aqulf2i, aqulf3i, aqulf4i, aqulf5i, aqulf6i, aquflgi, "
                               "aqupris, aquwtci) VALUES (NULL, '2020-01-01 08:00:00', NULL, ?, ?, ?, ?, ?, 0, ?, ?, "
                               "0, 0, 0, 0, 0, ?, 0)",
                               (user, keys[name], FIRST_SETTING + i, kind, tries, document, variant, priority))

            # The second host: the same installation under another automaton's name, with a log and a
            # file cache of its own; both share the machine's temporary folder.
            profile_b = os.path.join(out, "profile-b")
            shutil.copytree(os.path.join(out, "profile"), profile_b)
            ini = os.path.join(profile_b, "CS", "VeskCS.ini")
            with open(ini, "rb") as f:
                text = f.read()
            with open(ini, "wb") as f:
                cache = windows(os.path.join(out, "appdata", "cache")).encode()
                f.write(text.replace(f"Name={HOST_A}\r\n".encode(), f"Name={HOST_B}\r\n".encode())
                        .replace(b"CachePath=" + cache + b"\r\n", b"CachePath=" + cache.replace(b"appdata", b"appdata-b")
                                 + b"\r\n"))
            hosts = []
            for name, profile, appdata in ((HOST_A, os.path.join(out, "profile"), os.path.join(out, "appdata")),
                                           (HOST_B, profile_b, os.path.join(out, "appdata-b"))):
                for sub in ("home", "local", "config", "host-app", "cache"):
                    os.makedirs(os.path.join(appdata, sub), exist_ok=True)
                host_env = dict(env, HOME=os.path.join(appdata, "home"), XDG_DATA_HOME=os.path.join(appdata, "local"),
                                XDG_CONFIG_HOME=os.path.join(appdata, "config"), TMPDIR=tmp,
                                # The automatons' name locks, shared by both, outside the jobs'
                                # temporary folder that is to be left empty.
                                VESK_LOCK_DIR=os.path.join(out, "locks"),
                                VESK_SOAP_PLAIN_CREDENTIALS="1",
                                VESK_AUTH_SERVICE_NAMESPACE="http://services.vesk/xsd", VESK_LIBRARY_PATH=libraries)
                with open(os.path.join(out, f"{name}.out"), "w") as stdout, \
                        open(os.path.join(out, f"{name}.err"), "w") as stderr:
                    process = subprocess.Popen(
                        [host, "--plugin", plugin, "--profile", profile, "--host-profile",
                         os.path.join(out, "host-profile"), "--automation", "--locale", "5", "--app-folder",
                         os.path.join(appdata, "host-app"), "--quit-after", str(RUN_SECONDS + 10)],
                        stdout=stdout, stderr=stderr, env=host_env)
                processes.append(process)
                hosts.append((name, process, appdata))

            deadline = time.monotonic() + RUN_SECONDS
            while time.monotonic() < deadline:
                left = one("SELECT COUNT(*) FROM aqu WHERE aquspes = 0 AND aqukeyi BETWEEN ? AND ?", FIRST_JOB,
                           FIRST_JOB + len(rows) - 1)
                if left == 0 or any(p.poll() is not None for _, p, _ in hosts):
                    break
                time.sleep(0.5)
            for name, process, _ in hosts:
                if process.poll() is None:
                    process.send_signal(signal.SIGTERM)
                rc = process.wait(timeout=60)
                check(rc == 0, f"the host {name} ended with {rc}; see {name}.err")
        finally:
            for process in processes:
                if process.poll() is None:
                    process.terminate()
                    try:
                        process.wait(timeout=30)
                    except subprocess.TimeoutExpired:
                        process.kill()

        db = sqlite3.connect(f"file:{db_path}?mode=ro", uri=True)
        row = lambda key: db.execute("SELECT aquspes, aquerrc FROM aqu WHERE aqukeyi = ?", (key,)).fetchone()
        left = [key for (key,) in db.execute("SELECT aqukeyi FROM aqu WHERE aquspes = 0 AND aqukeyi BETWEEN ? AND ?",
                                              (FIRST_JOB, FIRST_JOB + len(rows) - 1))]
        check(not left, f"rows still open in the queue: {left}")
        _, log_a = logs_of(os.path.join(out, "appdata"))
        _, log_b = logs_of(os.path.join(out, "appdata-b"))
        check(log_a and log_b, "each host wrote its automation log")

        # The project's folder is still the folder, with the earlier run's file as it was, the whole
        # document's PDF, and the file of the job after the failed one: nothing moved aside.
        whole = os.path.join(project_folder, file_name(project) + ".pdf")
        after = os.path.join(project_folder, file_name(project) + "_after.pdf")
        longest = os.path.join(project_folder, LONGEST_NAME + ".pdf")
        check(os.path.isdir(project_folder), f"{project_folder} is no folder")
        names = sorted(os.listdir(project_folder)) if os.path.isdir(project_folder) else []
        check(names == sorted(["earlier.pdf", os.path.basename(whole), os.path.basename(after),
                               os.path.basename(longest)]),
              f"the project's folder holds {names}")
        check(sorted(os.listdir(pdf)) == [project], f"the output folder holds {sorted(os.listdir(pdf))}")
        if check(os.path.isfile(earlier), f"the earlier run's file {earlier} is gone"):
            with open(earlier, "rb") as f:
                check(f.read() == b"%PDF-1.4 of an earlier run", "the earlier run's file changed")
        for path in (whole, after, longest):
            if check(os.path.isfile(path), f"no {path}"):
                rc, text = tool("qpdf", "--show-npages", path)
                check(rc == 0 and text.strip() == "4", f"{path} has {text.strip()} pages, not 4")
        check(log_a.count(f" Create PDF file: {windows(whole)}\r\n") == 1,
              "the whole document's PDF was written once (the long folder's job did not write there)")
        check(row(keys["whole"]) is None and row(keys["after"]) is None and row(keys["longest name"]) is None,
              "the working PDF jobs are done")

        # The failed jobs are locked with the error naming the path they could not form.
        long_path = windows(os.path.join(project_folder, LONG_NAME + ".pdf"))
        locked, error = row(keys["long name"]) or (None, "")
        check(locked == 1 and error and long_path in error,
              f"the long name's row is locked with {error!r}, naming {long_path!r}")
        check(long_path in log_a, "the log names the path of the long name")
        # A name within 255 UTF-16 units but beyond 255 bytes is refused as the long one is: up
        # front, naming its path, never the late "Error by PDF creation.".
        # The row's text is narrow: the name's characters may come as one "?" a unit.
        wide_path = windows(os.path.join(project_folder, WIDE_NAME + ".pdf"))
        narrow_path = windows(os.path.join(project_folder, "?" * 126 + ".pdf"))
        locked, error = row(keys["wide name"]) or (None, "")
        check(locked == 1 and error and error.startswith("Invalid file or directory name.") and
              (wide_path in error or narrow_path in error),
              f"the wide name's row is locked with {error!r}, naming {wide_path!r}")
        locked, error = row(keys["long folder"]) or (None, "")
        # The row keeps the end of a text too long for it.
        check(locked == 1 and error and error.endswith('f' * 500 + '"'),
              f"the long folder's row is locked with {error[-200:]!r}")

        # Each host's PostScript file in its own output folder, printed into a temporary file of
        # its own (the logs name different files), and nothing left in the temporary folder.
        printed = {}
        for name, target, log, flyer, winter in (("ps a", "ps-a", log_a, project, True),
                                                 ("ps b", "ps-b", log_b, autumn, False)):
            files = glob.glob(os.path.join(out, target, "**", "*.ps"), recursive=True)
            if check(files == [os.path.join(out, target, flyer, "WP1-4.ps")], f"{target} holds {files}"):
                with open(files[0], errors="replace") as f:
                    text = f.read()
                check(text.startswith("%!PS") and "%%Pages: 4" in text, f"{files[0]} is not a flyer's four pages")
                # The winter flyer's cover sets its title; the autumn flyer's frames hold no text.
                check(("(Winter market)" in text or "Winter market" in text) == winter,
                      f"{files[0]} is not the {flyer}'s")
            check(row(keys[name]) is None, f"the job {name} is done")
            head = " Create Postscript file: "
            lines = [line[line.index(head) + len(head):] for line in log.split("\r\n") if head in line]
            check(len(lines) == 1, f"{name}: {lines}")
            printed[name] = lines[0] if lines else None
        check(printed["ps a"] and printed["ps b"] and printed["ps a"] != printed["ps b"],
              f"the two hosts printed into the same temporary file {printed}")
        names = [(p or "").rsplit("\\", 1)[-1] for p in printed.values()]
        check(len(set(names)) == 1, f"both jobs print a file of the same name: {names}")
        for path in printed.values():
            check(path and path.startswith(windows(tmp) + "\\"), f"{path} is not in the temporary folder")
        check(os.listdir(tmp) == [], f"the temporary folder still holds {os.listdir(tmp)}")

    for text in failures:
        print("FAIL:", text)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
