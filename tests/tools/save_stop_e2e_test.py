#!/usr/bin/env python3
"""The update-and-save job stopped at points of its save, end to end.

The host program with the plug-in works the main job's save row on the demo database through the
stand-in server. A pause point (VESK_PAUSE_AT, VESK_PAUSE_FILE) holds the host at a named point of
the save: after the rows are committed, after the new version's local copy is written, after the
file server took the file and before the row names it. There the host is stopped by SIGKILL, or
by SIGTERM and let go on to its quit. What is stored afterwards is read: the variant file's row
(dvfvnrs and its lock), the file server's versions, the local cache, the queue row and the
automation log. After every stop the row names a version the file server holds whole. Started
again, the host stores a new version's local copy that a stop left waiting before the stale lock
goes, and the job then ends with a version stored whole.

The demo database and document are made once; each case works on a copy.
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

SAVE_ROW = 8801104
FLYER_FILE = 88030301
# The automation user of the main job (tools/demodb/MainJobSetup.cpp).
AUTOMAT_USER = "automat"

# (name, pause point, signal, whether a waiting local copy of version 2 is left)
CASES = [
    ("rows saved, killed", "document-rows-saved", signal.SIGKILL, False),
    ("rows saved, terminated", "document-rows-saved", signal.SIGTERM, None),
    ("local copy written, killed", "document-file-saved", signal.SIGKILL, True),
    ("local copy written, terminated", "document-file-saved", signal.SIGTERM, None),
    ("file stored before its row, killed", "document-file-stored", signal.SIGKILL, True),
]


class Build:
    def __init__(self, build):
        need = lambda path: self._need(build, path)
        self.host = need("platform/hostsim/app/layout-host")
        self.plugin = need("plugin/VeskZI6.pln")
        self.standin = need("platform/server/standin/vesk_standin")
        self.make_db = need("tools/demodb/vesk_make_demodb")
        self.make_docs = need("tools/demodocs/vesk_make_demodocs")
        self.oci = os.path.dirname(need("platform/oci/liboci.so"))
        self.ctlib = os.path.dirname(need("platform/ctlib/libct.so"))
        self.schema = need("datamodel/generated/schema.sql")

    @staticmethod
    def _need(build, path):
        full = os.path.join(build, path)
        if not os.path.exists(full):
            raise SystemExit(f"the build has no {full}")
        return full


def run(command, **kw):
    r = subprocess.run(command, capture_output=True, text=True, timeout=120, **kw)
    if r.returncode != 0:
        raise RuntimeError(f"{command[0]} ended with {r.returncode}: {r.stdout}{r.stderr}")
    return r


class Case:
    """One run folder: a copy of the demo server folder, the stand-in on it, the main job's save row."""

    def __init__(self, build, base, folder, env):
        self.build, self.folder, self.env = build, folder, env
        self.server = os.path.join(folder, "server")
        shutil.copytree(os.path.join(base, "server"), self.server)
        self.db = os.path.join(self.server, "demo.db")
        self.store = os.path.join(self.server, "store")
        self.appdata = os.path.join(folder, "appdata")
        port_file = os.path.join(self.server, "standin.port")
        self.standin_out = open(os.path.join(self.server, "standin.out"), "w")
        self.standin = subprocess.Popen(
            [build.standin, "--database", self.db, "--store", self.store, "--db-config",
             os.path.join(folder, "profile", "vesk-db-config.xml"), "--port", "0", "--port-file", port_file],
            stdout=self.standin_out, stderr=subprocess.STDOUT, env=env)
        for _ in range(400):
            if os.path.exists(port_file) and open(port_file).read().strip():
                break
            if self.standin.poll() is not None:
                raise RuntimeError("the stand-in server ended at its start")
            time.sleep(0.05)
        port = "".join(c for c in open(port_file).read() if c.isdigit())
        run([build.make_db, "--main-job", folder, self.db, f"http://127.0.0.1:{port}", env["VESK_DEMO_DATA"]],
            env=env)
        # The save job alone: the export jobs have their own tests.
        with sqlite3.connect(self.db) as db:
            db.execute("DELETE FROM aqu WHERE aqukeyi BETWEEN 8801101 AND 8801105 AND aqukeyi != ?", (SAVE_ROW,))
        self.marker = os.path.join(folder, "pause")

    def close(self):
        if self.standin.poll() is None:
            self.standin.terminate()
            self.standin.wait(timeout=30)
        self.standin_out.close()

    def start_host(self, name, pause=None):
        env = dict(self.env, HOME=os.path.join(self.appdata, "home"), XDG_DATA_HOME=os.path.join(self.appdata, "local"),
                   XDG_CONFIG_HOME=os.path.join(self.appdata, "config"), VESK_SOAP_PLAIN_CREDENTIALS="1",
                   VESK_AUTH_SERVICE_NAMESPACE="http://services.vesk/xsd",
                   VESK_LIBRARY_PATH=f"{self.build.oci}:{self.build.ctlib}")
        env.pop("VESK_PAUSE_AT", None)
        if pause:
            env["VESK_PAUSE_AT"] = pause
            env["VESK_PAUSE_FILE"] = self.marker
        out = open(os.path.join(self.folder, f"{name}.out"), "w")
        err = open(os.path.join(self.folder, f"{name}.err"), "w")
        host = subprocess.Popen(
            [self.build.host, "--plugin", self.build.plugin, "--profile", os.path.join(self.folder, "profile"),
             "--host-profile", os.path.join(self.folder, "host-profile"), "--automation", "--locale", "5",
             "--app-folder", os.path.join(self.appdata, "host-app"), "--quit-after", "150"],
            stdout=out, stderr=err, env=env)
        host.files = (out, err)
        return host

    @staticmethod
    def end_host(host, sig=signal.SIGTERM):
        if host.poll() is None:
            host.send_signal(sig)
        rc = host.wait(timeout=120)
        for f in host.files:
            f.close()
        return rc

    def wait_pause(self, host, seconds=120):
        """True once the host holds at its pause point."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if os.path.exists(self.marker):
                return True
            if host.poll() is not None:
                return False
            time.sleep(0.05)
        return False

    def wait_settled(self, host, seconds=120):
        """Waits until the save row is gone (True) or the automation found no job it may take (False)."""
        before = self.log().count(" No suitable job is read from the queue")
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline and host.poll() is None:
            if self.queue_row() is None:
                return True
            if self.log().count(" No suitable job is read from the queue") > before:
                return self.queue_row() is None
            time.sleep(0.2)
        return self.queue_row() is None

    def restart_job(self):
        """What the operator does with a job the automation stopped: it is due again."""
        with sqlite3.connect(self.db, timeout=5) as db:
            db.execute("UPDATE aqu SET aquspes = 0, aquwrkc = NULL, aquerrc = NULL WHERE aqukeyi = ?", (SAVE_ROW,))

    # --- what is stored ---
    def row(self):
        with sqlite3.connect(f"file:{self.db}?mode=ro", uri=True, timeout=5) as db:
            return db.execute("SELECT dvfvnrs, COALESCE(dvfbenc, '') FROM dvf WHERE dvfkeyi = ?",
                              (FLYER_FILE,)).fetchone()

    def queue_row(self):
        with sqlite3.connect(f"file:{self.db}?mode=ro", uri=True, timeout=5) as db:
            return db.execute("SELECT aquspes, COALESCE(aquerrc, '') FROM aqu WHERE aqukeyi = ?",
                              (SAVE_ROW,)).fetchone()

    def stored(self):
        """The file server's versions of the flyer's file: {version: bytes}."""
        folder = os.path.join(self.store, "doc", str(FLYER_FILE))
        found = {}
        for path in glob.glob(os.path.join(folder, "v*")):
            name = os.path.basename(path)
            if name[1:].isdigit():
                with open(path, "rb") as f:
                    found[int(name[1:])] = f.read()
        return found

    def cached(self):
        """The local cache's copies of the flyer's file: {version: bytes}."""
        found = {}
        for path in glob.glob(os.path.join(self.appdata, "**", f"k{FLYER_FILE}v*"), recursive=True):
            name = os.path.basename(path).split(".")[0]
            version = name[len(f"k{FLYER_FILE}v"):]
            if version.isdigit() and os.path.isfile(path):
                with open(path, "rb") as f:
                    found[int(version)] = f.read()
        return found

    def log(self):
        text = ""
        for path in sorted(glob.glob(os.path.join(self.appdata, "local", "**", "ZI6_Automat_*.log"), recursive=True)):
            with open(path, "rb") as f:
                text += f.read().decode("utf-8", errors="replace")
        return text


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--data", required=True, help="data/demo of the checkout")
    parser.add_argument("--keep", help="a folder to keep the runs in, for a look")
    parser.add_argument("--case", action="append", help="only the cases of these names")
    args = parser.parse_args()
    build = Build(os.path.abspath(args.build))
    failures = []

    def check(condition, text):
        if not condition:
            failures.append(text)
        return condition

    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0:abort_on_error=0:intercept_tls_get_addr=0",
               VESK_DEMO_DATA=os.path.abspath(args.data),
               VESK_CIPHER_KEY="SaveStopEndToEndKey0123456789abcdefghijklm")
    env.pop("VESK_PAUSE_AT", None)
    top = args.keep or tempfile.mkdtemp(prefix="vesk-save-stop-")
    try:
        base = os.path.join(top, "base")
        os.makedirs(os.path.join(base, "server"), exist_ok=True)
        run([build.make_db, os.path.join(base, "server", "demo.db"), build.schema, args.data], env=env)
        run([build.make_docs, os.path.join(base, "server", "store"), os.path.join(args.data, "documents"),
             os.path.join(base, "server", "documents.stamp")], env=env)
        with open(os.path.join(base, "server", "store", "doc", str(FLYER_FILE), "v1"), "rb") as f:
            first = f.read()

        for index, (name, point, sig, waiting) in enumerate(CASES):
            if args.case and name not in args.case:
                continue
            case = Case(build, base, os.path.join(top, f"case{index}"), env)
            try:
                where = f"{name}:"
                host = case.start_host("stopped", pause=point)
                if not check(case.wait_pause(host), f"{where} the host never reached {point}"):
                    case.end_host(host, signal.SIGKILL)
                    continue
                if sig == signal.SIGKILL:
                    case.end_host(host, signal.SIGKILL)
                else:
                    # The stop comes while the save holds; let go, the host ends its step and quits.
                    host.send_signal(signal.SIGTERM)
                    os.remove(case.marker)
                    check(case.end_host(host) == 0, f"{where} the host did not quit cleanly on SIGTERM")

                version, holder = case.row()
                stored, cached = case.stored(), case.cached()
                # The row names a version the file server holds whole; never one it lacks.
                check(version in stored and len(stored[version]) > 0,
                      f"{where} the row names version {version}, the file server holds {sorted(stored)}")
                check(stored.get(1) == first, f"{where} the file server's version 1 changed")
                if version == 1:
                    check(sorted(stored) in ([1], [1, 2]), f"{where} the file server holds {sorted(stored)}")
                if waiting:
                    check(version == 1, f"{where} the row names version {version} before its file is stored")
                    check(2 in cached and cached[2] != first,
                          f"{where} no local copy of version 2 waits in the cache: {sorted(cached)}")
                    check(holder.lower() == AUTOMAT_USER, f"{where} the lock kept for the copy is {holder!r}")
                elif waiting is False:
                    check((version, sorted(stored)) == (1, [1]), f"{where} row {version}, stored {sorted(stored)}")
                    check(2 not in cached, f"{where} the cache holds a version 2 before any was written")
                if 1 in cached and version == 1:
                    check(cached[1] == first, f"{where} the cache's version 1 is not the file server's")
                check(case.queue_row() is not None, f"{where} the save job's queue row is gone after the stop")
                local = cached.get(2)
                # A new version's local copy left beside a row that still names the stored one.
                pending = version == 1 and local is not None
                check(waiting is None or pending == waiting, f"{where} a local copy waits: {pending}")
                stopped_at = version

                # Started again, the automation stops the job the stop left running; the waiting
                # copy and the lock kept for it stay.
                host = case.start_host("again")
                done = case.wait_settled(host)
                check(case.end_host(host) == 0, f"{where} the host started again did not quit cleanly")
                if not done:
                    spes, error = case.queue_row()
                    check(spes == 1 and "Automat crashed or was quit by the WatchDog" in error,
                          f"{where} the job left running is not stopped as crashed: {spes} {error!r}")
                    if pending:
                        check(case.row() == (1, holder) and case.cached().get(2) == local,
                              f"{where} the start dropped the waiting copy or its lock: {case.row()}")
                    case.restart_job()
                    host = case.start_host("restarted")
                    done = case.wait_settled(host)
                    check(case.end_host(host) == 0, f"{where} the host of the restarted job did not quit cleanly")
                log = case.log()
                check(done, f"{where} the save job is still queued: {case.queue_row()}\n{log[-3000:]}")
                # The next open stores a waiting copy before the stale lock goes; the job then
                # saves and stores a version of its own.
                version, holder = case.row()
                stored = case.stored()
                check(version in stored and len(stored[version]) > 0,
                      f"{where} at the end the row names {version}, stored {sorted(stored)}")
                # One version more for the job's run after the restart, and one for a waiting copy.
                check(version == stopped_at + (2 if pending else 1),
                      f"{where} at the end the row names version {version}, stored {sorted(stored)}")
                check(holder == "", f"{where} after the job the file is still locked by {holder!r}")
                line = "Local copy from previous crash stored as version 2"
                if pending:
                    check(line in log, f"{where} the log has no {line!r}:\n{log[-3000:]}")
                    check(local is not None and stored.get(2) == local,
                          f"{where} the file server's version 2 is not the local copy the stop left")
                    unlocked = log.find("Document from previous crash unlocked")
                    check(unlocked < 0 or log.find(line) < unlocked,
                          f"{where} the stale lock went before the waiting copy was stored")
                else:
                    check(line not in log, f"{where} the log says a copy was stored that was never saved")
            finally:
                case.close()
    finally:
        if not args.keep:
            shutil.rmtree(top, ignore_errors=True)
    for text in failures:
        print("FAIL:", text)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
