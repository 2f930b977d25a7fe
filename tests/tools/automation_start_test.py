#!/usr/bin/env python3
"""An automation that cannot start, end to end: the host program with the plug-in, the stand-in
server and the demo database with the main job's rows (the set-up of automation_hosts_test.py).

The host's database lies in a folder it may not write to (its file writable, the folder not: the
engine cannot make the files it keeps beside a database in use). The host does not idle for ever
with a job queue it cannot read: it ends by itself with a failure status; its log gives the
engine's reason, not an identifier that names no database; the queue and the database are as they
were.

Run as root (whom no folder's mode stops), the host runs as the user nobody, on a run folder
handed to that user.
"""
import argparse
import hashlib
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import automation_hosts_test as hosts  # noqa: E402

NOBODY = 65534
READONLY = "attempt to write a readonly database"
# What the host's exit codes mean: platform/hostsim/app/HostApp.h.
EXIT_WORK_FAILED = 5


def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--root", required=True)
    args = parser.parse_args()
    failures = []

    def check(condition, text):
        if not condition:
            failures.append(text)
        return condition

    with tempfile.TemporaryDirectory(prefix="vesk-automation-start-") as folder:
        run = hosts.Run(os.path.abspath(args.build), os.path.abspath(args.root), os.path.join(folder, "run"))
        try:
            # The demo database, copied whole beside the server's, in write-ahead mode and closed:
            # the next session must make its log and index files in the folder.
            shelf = os.path.join(run.out, "readonly")
            os.makedirs(shelf)
            database = os.path.join(shelf, "demo.db")
            source, target = sqlite3.connect(run.db), sqlite3.connect(database)
            source.backup(target)
            target.execute("PRAGMA journal_mode=WAL")
            target.close()
            source.close()
            config = os.path.join(run.out, "profile", "vesk-db-config.xml")
            with open(config) as f:
                text = f.read()
            check(f'driver="{run.db}"' in text, "the profile's database configuration names the demo database")
            with open(config, "w") as f:
                f.write(text.replace(f'driver="{run.db}"', f'driver="{database}"'))
            before = digest(database)

            as_root = os.geteuid() == 0
            popen = subprocess.Popen
            if as_root:
                def as_nobody(command, *rest, **options):
                    if command[0].endswith("layout-host"):
                        for top, dirs, files in os.walk(folder):
                            for name in [top] + [os.path.join(top, n) for n in dirs + files]:
                                os.lchown(name, NOBODY, NOBODY)
                        options.update(user=NOBODY, group=NOBODY, extra_groups=[])
                    return popen(command, *rest, **options)
                hosts.subprocess.Popen = as_nobody
                os.chmod(folder, 0o755)
            try:
                os.chmod(shelf, 0o555)
                started = time.monotonic()
                host = run.start("readonly", os.path.join(run.out, "profile"))
            finally:
                hosts.subprocess.Popen = popen
            try:
                code = host["process"].wait(timeout=60)
            except subprocess.TimeoutExpired:
                code = None
                check(False, "the host that cannot start is still running after 60 s")
                run.stop(host)
            check(code == EXIT_WORK_FAILED, f"the host that cannot start ended with {code}, "
                                            f"not {EXIT_WORK_FAILED}")
            log = run.log(host)
            check(READONLY in log and "ORA-12154" not in log,
                  f"the automation's log does not give the engine's reason:\n{log[-2000:]}")
            check(" Automatic start of the Automat XTension" in log and " Start processing new jobs" not in log,
                  f"the automation went on with its start:\n{log[-2000:]}")
            os.chmod(shelf, 0o755)
            check(digest(database) == before, "the database changed")
            check(sorted(os.listdir(shelf)) == ["demo.db"], f"the database's folder holds {os.listdir(shelf)}")
            print(f"the host ended in {time.monotonic() - started:.1f} s with {code}")
        finally:
            if os.path.isdir(os.path.join(run.out, "readonly")):
                os.chmod(os.path.join(run.out, "readonly"), 0o755)
            run.close()
        shutil.rmtree(os.path.join(folder, "run"), ignore_errors=True)

    for text in failures:
        print("FAIL:", text)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
