#!/usr/bin/env python3
"""The demo-database maker's main-job mode on a copy of the demo database.

It adds the job settings and queue rows of one unattended run on the autumn flyer, with the output
folders taken as given (a quote in the path stays a quote), writes the automaton's INI file and the
database configuration readable by their owner only, the credentials scrambled, and the host
profile's export style and print preset. A database it cannot write leaves no profile behind.
"""
import argparse
import math
import os
import shutil
import sqlite3
import stat
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--maker", required=True)
    parser.add_argument("--database", required=True)
    parser.add_argument("--data", required=True)
    args = parser.parse_args()
    failures = []

    def check(condition, text):
        if not condition:
            failures.append(text)

    def mode(path):
        return stat.S_IMODE(os.stat(path).st_mode)

    with tempfile.TemporaryDirectory(prefix="vesk-mainjob-") as folder:
        db = os.path.join(folder, "demo.db")
        shutil.copy(args.database, db)
        out = os.path.join(folder, "out 'quoted'")
        server = "http://127.0.0.1:4711"
        env = dict(os.environ, VESK_CIPHER_KEY="k" * 42)
        done = subprocess.run([args.maker, "--main-job", out, db, server, args.data], env=env,
                              stderr=subprocess.PIPE, timeout=120)
        check(done.returncode == 0, f"the main-job mode failed: {done.stderr.decode(errors='replace')}")

        with sqlite3.connect(db) as c:
            settings = c.execute("SELECT jsekeyi, jsetyps, jself2i, jsetf1c, jsetf2c, jsefnmc FROM jse "
                                 "WHERE jsekeyi BETWEEN 8801001 AND 8801099 ORDER BY jsekeyi").fetchall()
            jobs = c.execute("SELECT aqujsekeyi, aqujobs, aqutrys, aquspes, aqulf1i, aqulf2i, aquwrkc, "
                             "aqunxtd < datetime('now') FROM aqu WHERE aqukeyi BETWEEN 8801101 AND 8801199 "
                             "ORDER BY aqukeyi").fetchall()
            files = c.execute("SELECT cnfvalc FROM cnf WHERE cnfsecc = 'files' AND cnftagc = 'HostURL'").fetchall()
            automaton = c.execute("SELECT COUNT(*) FROM bnu WHERE bnunamc = 'AUTOMAT'").fetchone()[0]
        check(settings == [
            (8801001, 11, 0, "Demo print", out + "/pdf", "$(Catalog)"),
            (8801002, 11, 1, "Demo print", out + "/pdf-pages", "$(Catalog)_$(WPFrom)"),
            (8801003, 15, 0, "Demo PostScript", out + "/ps", None),
            (8801004, 21, 0, None, None, None),
            (8801005, 11, 0, "No such style", out + "/pdf-unknown-style", "$(Catalog)"),
        ], f"job settings: {settings}")
        # Empty texts are null, as the Oracle dialect keeps them: a worker of '' would match no automaton.
        with sqlite3.connect(db) as c:
            empty = c.execute("SELECT COUNT(*) FROM jse WHERE jsekeyi BETWEEN 8801001 AND 8801099 AND "
                              "(jsewrkc = '' OR jsetf1c = '' OR jsefnmc = '')").fetchone()[0]
        check(empty == 0, "an empty text was stored as ''")
        # One due row per setting on the main job's winter flyer (document variant 88030201, project
        # variant 88030011); the last one without retries.
        check(jobs == [(k, t, tries, 0, 88030201, 88030011, None, 1) for k, t, tries in
                       [(8801001, 11, 3), (8801002, 11, 3), (8801003, 15, 3), (8801004, 21, 3), (8801005, 11, 0)]],
              f"queue rows: {jobs}")
        check(files[-1:] == [(server + "/servlet/vfs",)], f"file store address: {files}")
        check(automaton == 1, "the demo database has no automaton account")

        profile = os.path.join(out, "profile")
        ini_path = os.path.join(profile, "CS", "VeskCS.ini")
        config_path = os.path.join(profile, "vesk-db-config.xml")
        for path, expected in [(ini_path, 0o600), (config_path, 0o600), (profile, 0o700),
                               (os.path.join(profile, "CS"), 0o700)]:
            check(os.path.exists(path) and mode(path) == expected,
                  f"{path}: mode {oct(mode(path)) if os.path.exists(path) else 'missing'}")
        for sub in ["pdf", "pdf-pages", "ps", "pdf-unknown-style", "appdata/local", "appdata/home", "appdata/config", "appdata/cache", "appdata/host-app"]:
            check(os.path.isdir(os.path.join(out, sub)), f"no folder {sub}")
        if os.path.exists(ini_path):
            raw = open(ini_path, "rb").read()
            check(b"\r\n" in raw and b"\n" not in raw.replace(b"\r\n", b""), "the INI's lines do not end in CR LF")
            ini = dict(line.split("=", 1) for line in raw.decode().split("\r\n") if "=" in line)
            for key, value in [("Name", "DemoAutomat"), ("AutoStart", "y"), ("JobType", "11,15,21"),
                               ("TimeInterval", "1"), ("SleepBetweenJobs", "0"), ("JobDelay", "0"),
                               ("PDFRootDir", out + "/pdf"), ("DefaultConfiguration", "demo")]:
                check(ini.get(key) == value, f"INI {key}: {ini.get(key)!r}")
            # The main job reads the queue in packages of the default size.
            check("JobsPerPackage" not in ini, f"INI JobsPerPackage: {ini.get('JobsPerPackage')!r}")
            check(ini.get("User", "AUTOMAT") not in ("", "AUTOMAT"), "the automaton's user is not scrambled")
            check(ini.get("Password", "") != "" and b"Automat-Pass8" not in raw, "the password is in the clear")
        if os.path.exists(config_path):
            source = ET.parse(config_path).getroot().find("datasource")
            access = source.find("db-access") if source is not None else None
            check(access is not None and access.get("type") == "ORACLE9" and access.get("driver") == db,
                  "the database configuration does not name the demo file through the Oracle client")
            service = source.find("service") if source is not None else None
            check(service is not None and service.get("url") == server + "/VeskWebServices/services",
                  "the database configuration lacks the services address")
            check(source is not None and source.find("vfs-access").get("name") == "files", "no file store entry")
        styles = open(os.path.join(out, "host-profile", "pdf-export-styles.tsv")).read().splitlines()
        fields = styles[0].split("\t") if styles else []
        check(len(fields) == 9 and fields[:2] == ["style", "Demo print"] and fields[6:] == ["00000", "18", "6"] and
              all(math.isclose(float(b), 3 * 72 / 25.4) for b in fields[2:6]), f"export style: {styles}")
        check(styles[1:] == ["current\tDemo print"], f"current style: {styles}")
        check(open(os.path.join(out, "host-profile", "print-presets.tsv")).read() == "preset\tDemo PostScript\n",
              "no print preset")

        # The benchmark's queue: that many whole-document PDF jobs, each with a copy of the first
        # setting of its own (rows that agree in every field are one job to the automation).
        bench_db = os.path.join(folder, "bench.db")
        shutil.copy(args.database, bench_db)
        bench = subprocess.run([args.maker, "--main-job", os.path.join(folder, "bench"), bench_db, server, args.data,
                                "4"], env=env, stderr=subprocess.PIPE, timeout=120)
        check(bench.returncode == 0, f"the benchmark's set-up failed: {bench.stderr.decode(errors='replace')}")
        with sqlite3.connect(bench_db) as c:
            kinds = c.execute("SELECT aqujsekeyi, aqujobs, aqutrys FROM aqu WHERE aqukeyi BETWEEN 8801101 AND 8801199 "
                              "ORDER BY aqukeyi").fetchall()
            bench_settings = c.execute("SELECT jsekeyi, jsebezc, jsetyps, jself2i, jsetf1c, jsefnmc FROM jse "
                                       "WHERE jsekeyi BETWEEN 8801001 AND 8801099 ORDER BY jsekeyi").fetchall()
        check(kinds == [(8801001 + i, 11, 3) for i in range(4)], f"benchmark queue: {kinds}")
        check(bench_settings == [(8801001 + i, f"Demo PDF {i + 1}", 11, 0, "Demo print", "$(Catalog)") for i in range(4)],
              f"benchmark settings: {bench_settings}")
        # One read of the queue takes all the benchmark's jobs.
        bench_ini = open(os.path.join(folder, "bench", "profile", "CS", "VeskCS.ini"), "rb").read().decode()
        bench_values = dict(line.split("=", 1) for line in bench_ini.split("\r\n") if "=" in line)
        check(bench_values.get("JobsPerPackage") == "4" and bench_values.get("TimeInterval") == "1",
              f"benchmark INI: {bench_values}")
        for bad in ["0", "many", "-2"]:
            refused = subprocess.run([args.maker, "--main-job", os.path.join(folder, "bad"), bench_db, server,
                                      args.data, bad], env=env, stderr=subprocess.PIPE, timeout=120)
            check(refused.returncode == 2, f"a job count {bad!r} was taken")

        # A database without the tables: the set-up fails and writes no profile.
        empty = os.path.join(folder, "empty.db")
        sqlite3.connect(empty).close()
        other = os.path.join(folder, "other")
        failed = subprocess.run([args.maker, "--main-job", other, empty, server, args.data], env=env,
                                stderr=subprocess.PIPE, timeout=120)
        check(failed.returncode != 0 and failed.stderr, "a database without tables was taken")
        check(not os.path.exists(os.path.join(other, "profile", "CS", "VeskCS.ini")),
              "a failed set-up wrote the INI file")

    for text in failures:
        print("FAIL:", text)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
