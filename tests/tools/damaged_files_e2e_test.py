#!/usr/bin/env python3
"""Damaged files in the unattended run, end to end: the host program with the plug-in, the stand-in
server and the demo database with the main job's rows.

- The flyer's stored layout file damaged on the file server: the PDF job fails naming the file and
  saying that the file server's file is damaged, and the copy leaves the local cache; once the file
  server's file is mended, the job queued again publishes. Then the local cache's copy damaged: the
  job fails saying so, the copy leaves the cache, and the job queued again fetches the file anew
  and publishes.
- The asset's high-resolution JPEG cut to half its bytes on the file server: the PDF, PostScript
  and update-and-save jobs fail naming the asset and its file; no PDF or PostScript file is
  written and no new version of the flyer is stored.

One host per case works its queue; the demo database and the file store are made once.
"""
import argparse
import glob
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time

ROWS = {"pdf": 8801101, "pages": 8801102, "ps": 8801103, "save": 8801104, "unknown": 8801105}
FLYER_FILE = 88030301
FLYER_DOCUMENT = 88030101
ASSET = 16100001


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


def run(command, env):
    r = subprocess.run(command, capture_output=True, text=True, timeout=120, env=env)
    if r.returncode != 0:
        raise RuntimeError(f"{command[0]} ended with {r.returncode}: {r.stdout}{r.stderr}")


class Case:
    """A copy of the demo server folder, the stand-in on it, the main job's rows of the given jobs
    and one automation host working them."""

    def __init__(self, build, base, folder, env, jobs):
        self.build, self.folder, self.env = build, folder, env
        self.server = os.path.join(folder, "server")
        shutil.copytree(os.path.join(base, "server"), self.server)
        self.db = os.path.join(self.server, "demo.db")
        self.store = os.path.join(self.server, "store")
        self.appdata = os.path.join(folder, "appdata")
        self.host = None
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
        run([build.make_db, "--main-job", folder, self.db, f"http://127.0.0.1:{port}", env["VESK_DEMO_DATA"]], env)
        keep = [ROWS[j] for j in jobs]
        with sqlite3.connect(self.db) as db:
            db.execute(f"DELETE FROM aqu WHERE aqukeyi BETWEEN 8801101 AND 8801105 AND aqukeyi NOT IN "
                       f"({','.join(str(k) for k in keep)})")
            db.row_factory = sqlite3.Row
            # The rows as set up, to queue a job again after it ran.
            self.rows = {dict(r)["aqukeyi"]: dict(r) for r in db.execute("SELECT * FROM aqu WHERE aqukeyi IN "
                                                                         f"({','.join(str(k) for k in keep)})")}

    def start_host(self):
        env = dict(self.env, HOME=os.path.join(self.appdata, "home"), XDG_DATA_HOME=os.path.join(self.appdata, "local"),
                   XDG_CONFIG_HOME=os.path.join(self.appdata, "config"), VESK_SOAP_PLAIN_CREDENTIALS="1",
                   VESK_AUTH_SERVICE_NAMESPACE="http://services.vesk/xsd",
                   VESK_LIBRARY_PATH=f"{self.build.oci}:{self.build.ctlib}")
        self.host_out = open(os.path.join(self.folder, "host.out"), "w")
        self.host = subprocess.Popen(
            [self.build.host, "--plugin", self.build.plugin, "--profile", os.path.join(self.folder, "profile"),
             "--host-profile", os.path.join(self.folder, "host-profile"), "--automation", "--locale", "5",
             "--app-folder", os.path.join(self.appdata, "host-app"), "--quit-after", "200"],
            stdout=self.host_out, stderr=subprocess.STDOUT, env=env)

    def close(self):
        if self.host:
            if self.host.poll() is None:
                self.host.terminate()
                try:
                    self.host.wait(timeout=60)
                except subprocess.TimeoutExpired:
                    self.host.kill()
                    self.host.wait()
            self.host_out.close()
        if self.standin.poll() is None:
            self.standin.terminate()
            self.standin.wait(timeout=30)
        self.standin_out.close()

    def queue(self, key):
        """The job's row as it was set up, due again now."""
        row = dict(self.rows[key], aquspes=0, aquerrc=None, aquwrkc=None, aqunxtd="2020-01-01 09:00:00")
        with sqlite3.connect(self.db, timeout=5) as db:
            db.execute("DELETE FROM aqu WHERE aqukeyi = ?", (key,))
            db.execute(f"INSERT INTO aqu ({','.join(row)}) VALUES ({','.join('?' * len(row))})", list(row.values()))

    def answered(self, keys, seconds=120):
        """Waits until each job's row is gone (done) or holds an error; {key: error or None}."""
        deadline = time.monotonic() + seconds
        while True:
            with sqlite3.connect(f"file:{self.db}?mode=ro", uri=True, timeout=5) as db:
                found = {k: e for k, e in db.execute(
                    f"SELECT aqukeyi, aquerrc FROM aqu WHERE aqukeyi IN ({','.join(str(k) for k in keys)})")}
            if all(found.get(k, "") is not None for k in keys) or time.monotonic() > deadline or \
                    self.host.poll() is not None:
                return {k: found.get(k) for k in keys}
            time.sleep(0.2)

    # --- what is stored ---
    def flyer_row(self):
        with sqlite3.connect(f"file:{self.db}?mode=ro", uri=True, timeout=5) as db:
            return db.execute("SELECT dvfvnrs, COALESCE(dvfbenc, '') FROM dvf WHERE dvfkeyi = ?",
                              (FLYER_FILE,)).fetchone()

    def stored_versions(self):
        return sorted(os.listdir(os.path.join(self.store, "doc", str(FLYER_FILE))))

    def cached(self, name):
        """The host's cached copies whose file name starts with name (the file server's own are named v1, v2)."""
        return [p for p in glob.glob(os.path.join(self.folder, "**", name + "*"), recursive=True)
                if os.path.isfile(p) and not p.startswith(self.server + os.sep)]

    def written(self):
        return [p for sub in ("pdf", "pdf-pages", "ps", "pdf-unknown-style")
                for p in glob.glob(os.path.join(self.folder, sub, "**", "*.*"), recursive=True)]

    def log(self):
        text = ""
        for path in sorted(glob.glob(os.path.join(self.appdata, "local", "**", "ZI6_Automat_*.log"), recursive=True)):
            with open(path, "rb") as f:
                text += f.read().decode("utf-8", errors="replace")
        return text


def cut_to_half(path):
    with open(path, "rb") as f:
        whole = f.read()
    with open(path, "wb") as f:
        f.write(whole[:len(whole) // 2])
    return whole


def damaged_layout_file(build, base, folder, env, check):
    case = Case(build, base, folder, env, ["pdf"])
    try:
        key = ROWS["pdf"]
        stored = os.path.join(case.store, "doc", str(FLYER_FILE), "v1")
        whole = cut_to_half(stored)
        copy = f"k{FLYER_FILE}v1"
        named = f"{copy}.dku (version 1) of document {FLYER_DOCUMENT}"
        case.start_host()

        error = case.answered([key])[key]
        check(error and "The file server's file is damaged" in error and named in error,
              f"the damaged stored file: the job says {error!r}")
        check(case.cached(copy) == [], f"the damaged copy stays in the cache: {case.cached(copy)}")
        check(case.written() == [], f"published from a damaged file: {case.written()}")

        # The file server's file mended: the next run fetches it and publishes.
        with open(stored, "wb") as f:
            f.write(whole)
        case.queue(key)
        error = case.answered([key])[key]
        check(error is None, f"after the file server's file was mended the job says {error!r}")
        check(len(case.written()) == 1, f"after the mend the job wrote {case.written()}")
        cached = case.cached(copy)
        check(len(cached) == 1, f"the cache holds {cached} after the mend")

        # The local cache's copy damaged: the job says so and the copy goes; the next run fetches anew.
        for path in cached + case.written():
            if path in cached:
                cut_to_half(path)
            else:
                os.remove(path)
        case.queue(key)
        error = case.answered([key])[key]
        check(error and "The copy in the local cache is damaged" in error and named in error,
              f"the damaged cached copy: the job says {error!r}")
        check(case.cached(copy) == [], f"the damaged cached copy stays in the cache: {case.cached(copy)}")
        check(case.written() == [], f"published from a damaged cached copy: {case.written()}")
        case.queue(key)
        error = case.answered([key])[key]
        check(error is None, f"after the damaged cached copy went the job says {error!r}")
        check(len(case.written()) == 1, f"after the damaged cached copy went the job wrote {case.written()}")
        check(case.flyer_row() == (1, ""), f"the flyer's file: {case.flyer_row()}")
        check(case.stored_versions() == ["v1"], f"the file server holds {case.stored_versions()}")
    finally:
        case.close()


def truncated_image(build, base, folder, env, check):
    jobs = ["pdf", "ps", "save"]
    case = Case(build, base, folder, env, jobs)
    try:
        cut_to_half(os.path.join(case.store, "hires", str(ASSET), "v2"))
        case.start_host()
        errors = case.answered([ROWS[j] for j in jobs])
        log = case.log()
        named = lambda text: f"Asset {ASSET} (Red kettle)" in text and f"hires{ASSET}v2.jpg" in text and \
            "is damaged: Premature end of JPEG file" in text
        for job in jobs:
            error = errors[ROWS[job]] or ""
            check(error and f" Error: {error}\r\n" in log, f"job {job} did not fail: {error!r}")
            # The save job places the asset in the open's update, whose failure closes the document:
            # its row carries that failure, not a missing document.
            check(named(error), f"job {job} does not name the damaged asset: {error!r}")
        save = log[log.find(f" Start Job {ROWS['save']}\r\n"):]
        check(named(save), f"the save job's log does not name the damaged asset:\n{save[-3000:]}")
        check(case.written() == [], f"published with a damaged image: {case.written()}")
        check(case.flyer_row() == (1, ""), f"the flyer's file after the save job: {case.flyer_row()}")
        check(case.stored_versions() == ["v1"], f"stored back with a damaged image: {case.stored_versions()}")
    finally:
        case.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--data", required=True, help="data/demo of the checkout")
    parser.add_argument("--keep", help="a folder to keep the runs in, for a look")
    parser.add_argument("--case", choices=["layout-file", "image"], action="append")
    args = parser.parse_args()
    build = Build(os.path.abspath(args.build))
    cases = {"layout-file": damaged_layout_file, "image": truncated_image}
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0:abort_on_error=0:intercept_tls_get_addr=0",
               VESK_DEMO_DATA=os.path.abspath(args.data),
               VESK_CIPHER_KEY="DamagedFilesEndToEndKey0123456789abcdefgh")
    failures = []
    top = args.keep or tempfile.mkdtemp(prefix="vesk-damaged-files-")
    try:
        base = os.path.join(top, "base")
        shutil.rmtree(base, ignore_errors=True)
        os.makedirs(os.path.join(base, "server"))
        run([build.make_db, os.path.join(base, "server", "demo.db"), build.schema, args.data], env)
        run([build.make_docs, os.path.join(base, "server", "store"), os.path.join(args.data, "documents"),
             os.path.join(base, "server", "documents.stamp")], env)
        for name in args.case or list(cases):
            case_failures = []

            def check(condition, text, case_failures=case_failures):
                if not condition:
                    case_failures.append(text)
                return condition

            folder = os.path.join(top, name)
            shutil.rmtree(folder, ignore_errors=True)
            try:
                cases[name](build, base, folder, env, check)
            except Exception as e:  # a set-up step that failed
                case_failures.append(f"{type(e).__name__}: {e}")
            if case_failures:
                host_out = os.path.join(folder, "host.out")
                if os.path.exists(host_out):
                    with open(host_out, errors="replace") as f:
                        print(f"--- {host_out} (end)\n" + f.read()[-3000:])
            failures += [f"{name}: {text}" for text in case_failures]
            print(f"{name}: {'FAIL' if case_failures else 'ok'}")
    finally:
        if not args.keep:
            shutil.rmtree(top, ignore_errors=True)
    for text in failures:
        print("FAIL:", text)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
