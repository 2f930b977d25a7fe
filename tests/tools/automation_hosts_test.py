#!/usr/bin/env python3
"""Two automation hosts on one queue, end to end: the host program with the plug-in, the stand-in
server and the demo database with the main job's rows, as scripts/main-job.sh sets them up.

- Two hosts of one name (one profile): the second is refused at its start with the name, the
  queue's server and the first one's process id; the first runs every job once.
- Two hosts of two names: they share the queue and every job runs once, on one of them.
- A host killed in a job, then a host of its name started: the new one is not refused (the lock
  went with the dead process) and marks the row the dead one held as crashed, as the start does.
- The flyer's stored layout file lost from the file store, and a job whose setting is gone queued
  last: no job publishes the template or stores it back, every flyer job's row names the document
  and the missing file, and the job without a setting says only that, not what the job before it
  said.

After each run: the queue's rows, the file's lock and version, the files written and the logs.
"""
import argparse
import base64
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

# The main job's rows (tools/demodb/MainJobSetup.cpp): whole document, page by page, PostScript,
# update and save, unknown style.
ROWS = {"pdf": 8801101, "pages": 8801102, "ps": 8801103, "save": 8801104, "unknown": 8801105}
FLYER_FILE = 88030301
# A queue row of this test's own whose job setting does not exist.
GONE_SETTING_ROW = 8801106
NAME = "DemoAutomat"
REFUSED = re.compile(r" The Automat (\S+) is already working the queue of (\S+) in process (\d+) on this computer; "
                     r"it is not started twice\r\n")
CRASHED = " Automat crashed or was quit by the WatchDog"


class Run:
    """One demo database, its file store and the stand-in server, with the main job's rows."""

    def __init__(self, build, root, folder):
        self.build, self.root, self.out = build, root, folder
        self.hosts = []
        os.makedirs(os.path.join(folder, "server"))
        self.env = dict(os.environ, VESK_CIPHER_KEY=base64.b64encode(os.urandom(48)).decode().strip("=")[:42]
                        .replace("/", "a").replace("+", "b"),
                        ASAN_OPTIONS="detect_leaks=0:abort_on_error=0:intercept_tls_get_addr=0",
                        # The hosts' name locks in a folder of this run: shared by both, whatever
                        # their home folders.
                        VESK_LOCK_DIR=os.path.join(folder, "locks"))
        self.db = os.path.join(folder, "server", "demo.db")
        store = os.path.join(folder, "server", "store")
        tool = lambda *p: os.path.join(build, *p)
        self.run([tool("tools", "demodb", "vesk_make_demodb"), self.db,
                  tool("datamodel", "generated", "schema.sql"), os.path.join(root, "data", "demo")])
        self.run([tool("tools", "demodocs", "vesk_make_demodocs"), store,
                  os.path.join(root, "data", "demo", "documents"), os.path.join(folder, "server", "stamp")])
        port_file = os.path.join(folder, "server", "standin.port")
        self.standin_out = open(os.path.join(folder, "server", "standin.out"), "w")
        self.standin = subprocess.Popen(
            [tool("platform", "server", "standin", "vesk_standin"), "--database", self.db, "--store", store,
             "--db-config", os.path.join(folder, "profile", "vesk-db-config.xml"), "--port", "0",
             "--port-file", port_file], stdout=self.standin_out, stderr=subprocess.STDOUT, env=self.env)
        port = ""
        for _ in range(300):
            if os.path.exists(port_file):
                port = open(port_file).read().strip()
                if port:
                    break
            if self.standin.poll() is not None:
                break
            time.sleep(0.1)
        if not port.isdigit():
            raise RuntimeError("the stand-in server wrote no port")
        self.server = f"http://127.0.0.1:{port}"
        self.run([tool("tools", "demodb", "vesk_make_demodb"), "--main-job", folder, self.db, self.server,
                  os.path.join(root, "data", "demo")])

    def run(self, command):
        r = subprocess.run(command, capture_output=True, text=True, timeout=120, env=self.env)
        if r.returncode != 0:
            raise RuntimeError(f"{command[0]}: {r.returncode}\n{r.stdout}{r.stderr}")

    def profile(self, name):
        """The main job's profile under another automaton name, with a cache folder of its own."""
        folder = os.path.join(self.out, f"profile-{name}")
        shutil.copytree(os.path.join(self.out, "profile"), folder)
        ini = os.path.join(folder, "CS", "VeskCS.ini")
        with open(ini, newline="") as f:
            text = f.read()
        text = text.replace(f"\r\nName={NAME}\r\n", f"\r\nName={name}\r\n")
        text = re.sub(r"CachePath=([^\r]*)\r\n", lambda m: f"CachePath={m.group(1)}-{name}\r\n", text)
        with open(ini, "w", newline="") as f:
            f.write(text)
        return folder

    def start(self, label, profile):
        """A host in automation mode with its own application-data folders."""
        data = os.path.join(self.out, f"appdata-{label}")
        for sub in ("home", "local", "config", "host-app"):
            os.makedirs(os.path.join(data, sub), exist_ok=True)
        env = dict(self.env, HOME=os.path.join(data, "home"), XDG_DATA_HOME=os.path.join(data, "local"),
                   XDG_CONFIG_HOME=os.path.join(data, "config"), VESK_SOAP_PLAIN_CREDENTIALS="1",
                   VESK_AUTH_SERVICE_NAMESPACE="http://services.vesk/xsd",
                   VESK_LIBRARY_PATH=os.path.join(self.build, "platform", "oci") + ":" +
                   os.path.join(self.build, "platform", "ctlib"))
        out = open(os.path.join(self.out, f"host-{label}.out"), "w")
        process = subprocess.Popen(
            [os.path.join(self.build, "platform", "hostsim", "app", "layout-host"), "--plugin",
             os.path.join(self.build, "plugin", "VeskZI6.pln"), "--profile", profile, "--host-profile",
             os.path.join(self.out, "host-profile"), "--automation", "--locale", "5", "--app-folder",
             os.path.join(data, "host-app"), "--quit-after", "150"], stdout=out, stderr=subprocess.STDOUT, env=env)
        host = {"label": label, "process": process, "data": data, "output": out}
        self.hosts.append(host)
        return host

    def log(self, host):
        text = ""
        for path in glob.glob(os.path.join(host["data"], "local", "**", "ZI6_Automat_*.log"), recursive=True):
            with open(path, "rb") as f:
                text += f.read().decode("utf-8", errors="replace")
        return text

    def open_rows(self):
        db = sqlite3.connect(f"file:{self.db}?mode=ro", uri=True, timeout=5)
        try:
            return db.execute("SELECT COUNT(*) FROM aqu WHERE aquspes = 0 AND aqujobs IN (11, 15, 21)").fetchone()[0]
        finally:
            db.close()

    def wait(self, done, seconds=100):
        """Until done() holds, every host died, or the time is up; whether done() held."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            try:
                if done():
                    return True
            except sqlite3.Error:
                pass
            if all(h["process"].poll() is not None for h in self.hosts):
                return done()
            time.sleep(0.3)
        return False

    def stop(self, host):
        """SIGTERM, and the exit code."""
        process = host["process"]
        if process.poll() is None:
            process.send_signal(signal.SIGTERM)
        try:
            return process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            process.kill()
            return process.wait()

    def close(self):
        for host in self.hosts:
            if host["process"].poll() is None:
                host["process"].kill()
                host["process"].wait()
            host["output"].close()
        if self.standin.poll() is None:
            self.standin.terminate()
            self.standin.wait(timeout=30)
        self.standin_out.close()


def starts(log, key):
    return log.count(f" Start Job {key}\r\n")


def runs_to_the_end(log, key):
    """The runs of the job that logged no error: a run that failed and was released for a later
    try may be followed by a run on the other host."""
    sections = re.split(r"\r\n(?=[^\r\n]{19}  Start Job \d+\r\n)", log)
    return sum(1 for part in sections if f" Start Job {key}\r\n" in part and " Error" not in part)


def created(logs):
    """Every file the logs say was written, with how often."""
    names = {}
    for log in logs:
        for m in re.finditer(r"(?: Create PDF file: | Postscript file \S+ copied to )([^\r]+)\r\n", log):
            names[m.group(1)] = names.get(m.group(1), 0) + 1
    return names


def check_queue_and_files(run, check, workers):
    """Every job once, none lost, no lock left: the rows, the flyer's file and the files written."""
    db = sqlite3.connect(f"file:{run.db}?mode=ro", uri=True, timeout=5)
    left = {key: (stopped, worker, error) for key, stopped, worker, error in db.execute(
        "SELECT aqukeyi, aquspes, COALESCE(aquwrkc, ''), COALESCE(aquerrc, '') FROM aqu "
        "WHERE aqukeyi BETWEEN 8801101 AND 8801105")}
    check(sorted(left) == [ROWS["unknown"]], f"rows left in the queue: {left}")
    stopped, worker, error = left.get(ROWS["unknown"], (None, None, ""))
    check(stopped == 1 and worker in workers and '"No such style"' in error,
          f"the unknown style's row: stopped {stopped}, worker {worker!r}, error {error!r}")
    benc, version = db.execute("SELECT COALESCE(dvfbenc, ''), dvfvnrs FROM dvf WHERE dvfkeyi = ?",
                               (FLYER_FILE,)).fetchone()
    check(benc == "", f"the flyer's file is still locked by {benc!r}")
    check(version == 2, f"the flyer's file is at version {version}: the save job stored {version - 1} times")
    db.close()
    found = lambda sub, ext: sorted(glob.glob(os.path.join(run.out, sub, "**", ext), recursive=True))
    check(len(found("pdf", "*.pdf")) == 1, f"whole-document PDF files: {found('pdf', '*.pdf')}")
    check(len(found("pdf-pages", "*.pdf")) == 4, f"page PDF files: {found('pdf-pages', '*.pdf')}")
    check(len(found("ps", "*.ps")) == 1, f"PostScript files: {found('ps', '*.ps')}")
    check(not found("pdf-unknown-style", "*.pdf"), "the unknown style wrote a PDF")


def one_name(build, root, folder, check):
    run = Run(build, root, folder)
    try:
        first = run.start("first", os.path.join(folder, "profile"))
        # The second comes once the first has read the queue, as a second host started by mistake.
        run.wait(lambda: " Start processing new jobs\r\n" in run.log(first), 60)
        second = run.start("second", os.path.join(folder, "profile"))
        check(run.wait(lambda: REFUSED.search(run.log(second)), 60),
              f"the second host of one name was not refused:\n{run.log(second)[-3000:]}")
        check(run.wait(lambda: run.open_rows() == 0), "the queue still holds open rows")
        logs = [run.log(first), run.log(second)]
        codes = [run.stop(first), run.stop(second)]
        check(codes == [0, 0], f"the hosts' exit codes: {codes}")
        m = REFUSED.search(logs[1])
        check(m and m.group(1) == NAME and m.group(2).startswith(run.server) and
              m.group(3) == str(first["process"].pid), f"the refusal says {m and m.group(0)!r}")
        check(REFUSED.search(logs[0]) is None, "the first host was refused")
        check(" Start processing new jobs" not in logs[1] and CRASHED not in logs[0] + logs[1],
              f"the refused host went on with its start:\n{logs[1][-3000:]}")
        for job, key in ROWS.items():
            check(starts(logs[0], key) == 1 and starts(logs[1], key) == 0,
                  f"job {job} started {starts(logs[0], key)} and {starts(logs[1], key)} times")
        check("----- 4 jobs executed" in logs[0], "the first host's log has no '----- 4 jobs executed'")
        check_queue_and_files(run, check, {NAME})
    finally:
        run.close()


def two_names(build, root, folder, check):
    run = Run(build, root, folder)
    try:
        other = NAME + "B"
        hosts = [run.start("a", os.path.join(folder, "profile")), run.start("b", run.profile(other))]
        check(run.wait(lambda: run.open_rows() == 0), "the queue still holds open rows")
        # Both started and read the queue: the one that finds it empty reads it as well.
        check(run.wait(lambda: all(" Start processing new jobs\r\n" in run.log(h) for h in hosts), 30),
              "a host never read the queue")
        logs = [run.log(h) for h in hosts]
        codes = [run.stop(h) for h in hosts]
        check(codes == [0, 0], f"the hosts' exit codes: {codes}")
        for log, name in zip(logs, (NAME, other)):
            check(f" Starting the Automat {name}\r\n" in log and not REFUSED.search(log),
                  f"the host of {name} did not start:\n{log[-3000:]}")
        for job, key in ROWS.items():
            counts = [starts(log, key) for log in logs]
            whole = [runs_to_the_end(log, key) for log in logs]
            if job == "unknown":
                check(sum(counts) == 1, f"job {job} started {counts} times")
            else:
                check(sum(whole) == 1, f"job {job} ran to its end {whole} times (started {counts} times)")
        names = created(logs)
        check(len(names) == 6 and set(names.values()) == {1}, f"the files the logs name: {names}")
        check_queue_and_files(run, check, {NAME, other})
    finally:
        run.close()


def after_a_crash(build, root, folder, check):
    run = Run(build, root, folder)
    try:
        dead = run.start("dead", os.path.join(folder, "profile"))
        held = re.compile(r" Start Job (\d+)\r\n")
        check(run.wait(lambda: held.search(run.log(dead)), 60), "the first host started no job")
        dead["process"].kill()
        dead["process"].wait()
        key = int(held.search(run.log(dead)).group(1))
        fresh = run.start("fresh", os.path.join(folder, "profile"))
        check(run.wait(lambda: run.open_rows() == 0), "the queue still holds open rows")
        log = run.log(fresh)
        check(run.stop(fresh) == 0, "the new host did not quit cleanly")
        check(not REFUSED.search(log) and f" Starting the Automat {NAME}\r\n" in log,
              f"the new host was refused after the first one died:\n{log[-3000:]}")
        db = sqlite3.connect(f"file:{run.db}?mode=ro", uri=True, timeout=5)
        row = db.execute("SELECT aquspes, aquwrkc, aquerrc FROM aqu WHERE aqukeyi = ?", (key,)).fetchone()
        db.close()
        check(row == (1, NAME, CRASHED), f"the dead host's row {key}: {row}")
        check(f" List of open jobs with error: {CRASHED}" in log, "the new host did not list the crashed job")
        check(starts(log, key) == 0, f"the crashed job {key} ran again")
    finally:
        run.close()


def lost_file(build, root, folder, check):
    run = Run(build, root, folder)
    try:
        os.remove(os.path.join(folder, "server", "store", "doc", str(FLYER_FILE), "v1"))
        db = sqlite3.connect(run.db, timeout=5)
        # A job whose setting is gone, after the others.
        db.execute("INSERT INTO aqu (aquwrkc, aqunxtd, aquerrc, aqutf1c, aqutf2c, aqutf3c, aqukeyi, aqujsekeyi, "
                   "aqujobs, aqutrys, aquspes, aqulf1i, aqulf2i, aqulf3i, aqulf4i, aqulf5i, aqulf6i, aquflgi, "
                   "aqupris, aquwtci) SELECT aquwrkc, '2020-01-01 09:00:00', aquerrc, aqutf1c, aqutf2c, aqutf3c, "
                   f"{GONE_SETTING_ROW}, 8801099, aqujobs, aqutrys, aquspes, aqulf1i, aqulf2i, aqulf3i, aqulf4i, "
                   "aqulf5i, aqulf6i, aquflgi, aqupris, aquwtci FROM aqu WHERE aqukeyi = ?", (ROWS["pdf"],))
        db.commit()
        db.close()
        host = run.start("lost", os.path.join(folder, "profile"))

        def answered():
            rows = sqlite3.connect(f"file:{run.db}?mode=ro", uri=True, timeout=5)
            try:
                return all(rows.execute("SELECT COUNT(*) FROM aqu WHERE aqukeyi = ? AND aquerrc IS NOT NULL",
                                        (key,)).fetchone()[0] == 1
                           for key in list(ROWS.values()) + [GONE_SETTING_ROW])
            finally:
                rows.close()

        check(run.wait(answered), "not every job failed with its error")
        log = run.log(host)
        check(run.stop(host) == 0, "the host did not quit cleanly")
        db = sqlite3.connect(f"file:{run.db}?mode=ro", uri=True, timeout=5)
        errors = dict(db.execute("SELECT aqukeyi, COALESCE(aquerrc, '') FROM aqu"))
        for job in ("pdf", "pages", "ps", "save"):
            error = errors.get(ROWS[job], "")
            check(f"k{FLYER_FILE}v1.dku (version 1) of document 88030101" in error and
                  f"variant file {FLYER_FILE}" in error, f"job {job}'s row does not name the lost file: {error!r}")
            check(f" Error: {error}\r\n" in log, f"the log does not say job {job}'s error")
        check(errors.get(GONE_SETTING_ROW) == "The automat job setting is not valid. The job cannot be done!",
              f"the job without a setting says {errors.get(GONE_SETTING_ROW)!r}")
        benc, version = db.execute("SELECT COALESCE(dvfbenc, ''), dvfvnrs FROM dvf WHERE dvfkeyi = ?",
                                   (FLYER_FILE,)).fetchone()
        db.close()
        check(benc == "" and version == 1, f"the flyer's file: lock {benc!r}, version {version}")
        stored = sorted(os.listdir(os.path.join(folder, "server", "store", "doc", str(FLYER_FILE))))
        check(stored == [], f"stored back for the lost file: {stored}")
        written = [p for sub in ("pdf", "pdf-pages", "ps", "pdf-unknown-style")
                   for p in glob.glob(os.path.join(folder, sub, "**", "*.*"), recursive=True)]
        check(written == [], f"published from the template: {written}")
        check("jobs executed" not in log, "the log counts executed jobs")
    finally:
        run.close()


def no_user(build, root, folder, check):
    """An automatic start with no user to log in as and no stored sign-on user: the host quits by
    itself with a failure status, and the log names the empty setting; no job is started."""
    run = Run(build, root, folder)
    try:
        profile = run.profile("nouser")
        ini = os.path.join(profile, "CS", "VeskCS.ini")
        with open(ini, newline="") as f:
            text = f.read()
        start = text.index("[Automat Settings]")
        end = text.find("\r\n[", start)
        end = len(text) if end < 0 else end
        section = re.sub(r"\r\nUser=[^\r]*", "\r\nUser=", text[start:end])
        check(section != text[start:end], "the profile names no automation user to empty")
        with open(ini, "w", newline="") as f:
            f.write(text[:start] + section + text[end:])
        host = run.start("nouser", profile)
        check(run.wait(lambda: host["process"].poll() is not None, 60), "the host without a user did not quit")
        code = run.stop(host)
        log = run.log(host)
        check(code != 0, f"the host without a user quit with {code}")
        check(" No user to log in with: the setting User of the Automat Settings is empty and no stored single "
              "sign-on user logged in\r\n" in log, f"the log does not name the empty setting:\n{log[-3000:]}")
        check(" Start Job " not in log, "a job was started without a login")
    finally:
        run.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--root", required=True)
    parser.add_argument("--keep", help="a folder to keep the runs in, for a look")
    parser.add_argument("--case", choices=["one-name", "two-names", "crash", "lost-file", "no-user"], action="append")
    args = parser.parse_args()
    cases = {"one-name": one_name, "two-names": two_names, "crash": after_a_crash, "lost-file": lost_file,
             "no-user": no_user}
    failures = []
    with tempfile.TemporaryDirectory(prefix="vesk-automation-hosts-") as temp:
        base = args.keep or temp
        for name in args.case or list(cases):
            case_failures = []

            def check(condition, text, case_failures=case_failures):
                if not condition:
                    case_failures.append(text)
                return condition

            folder = os.path.join(base, name)
            shutil.rmtree(folder, ignore_errors=True)
            try:
                cases[name](os.path.abspath(args.build), os.path.abspath(args.root), folder, check)
            except Exception as e:  # a set-up step that failed
                case_failures.append(f"{type(e).__name__}: {e}")
            if case_failures:
                for path in sorted(glob.glob(os.path.join(folder, "host-*.out"))):
                    with open(path, errors="replace") as f:
                        print(f"--- {path} (end)\n" + f.read()[-3000:])
            failures += [f"{name}: {text}" for text in case_failures]
            print(f"{name}: {'FAIL' if case_failures else 'ok'}")
    for text in failures:
        print("FAIL:", text)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
