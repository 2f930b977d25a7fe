#!/usr/bin/env python3
"""Automation hosts that die, are stopped or lose the file server, end to end: the host program
with the plug-in, the stand-in server and the demo database with the main job's rows (the set-up
of automation_hosts_test.py). The save job goes first, so that a host is stopped while it holds
the flyer open and locked.

- dead-here: a host SIGKILLed in the save job and never started again; a host of another name on
  the same computer sees from the dead one's name lock that it is gone, marks its row crashed as
  its restart would, releases the flyer's lock and runs every other job.
- dead-elsewhere: the same with the live host on another computer (a lock folder of its own):
  while the dead one's claim is younger than ClaimTimeout it counts as live, a save job on the
  flyer fails naming it and waits (one with a single try gives up, naming it); once the claim is
  older, the row is marked crashed, the lock released and the waiting save job runs.
- outage: the file server drops the save's upload; the job's text names the server and the file,
  the lock is released, and the job runs again and stores the flyer.
- sigterm: a host stopped with SIGTERM in the save job quits with 0 and hands the job back with
  the flyer unlocked; the next host runs it.
"""
import argparse
import glob
import os
import re
import shutil
import sqlite3
import sys
import tempfile
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from automation_hosts_test import CRASHED, FLYER_FILE, NAME, ROWS, Run  # noqa: E402

SAVE = ROWS["save"]
# Two more save jobs of the flyer (their texts keep them from being taken as doubles of it).
ONE_TRY, MANY_TRIES = 8801107, 8801108
OTHER = NAME + "B"


def rows(run, sql, args=()):
    db = sqlite3.connect(f"file:{run.db}?mode=ro", uri=True, timeout=5)
    try:
        return db.execute(sql, args).fetchall()
    finally:
        db.close()


def flyer(run):
    """The flyer's lock holder and version."""
    return rows(run, "SELECT COALESCE(dvfbenc, ''), dvfvnrs FROM dvf WHERE dvfkeyi = ?", (FLYER_FILE,))[0]


def row(run, key):
    found = rows(run, "SELECT aquspes, COALESCE(aquwrkc, ''), COALESCE(aquerrc, ''), aqutrys FROM aqu "
                 "WHERE aqukeyi = ?", (key,))
    return found[0] if found else None


def claimed(run):
    """Rows waiting while a worker holds them."""
    return rows(run, "SELECT aqukeyi, aquwrkc FROM aqu WHERE aquspes = 0 AND LENGTH(COALESCE(aquwrkc, '')) > 0")


def save_first(run, extra=()):
    """The save job before the others; extra: (key, tries) of further save jobs after it."""
    db = sqlite3.connect(run.db, timeout=5)
    db.execute("UPDATE aqu SET aqupris = 2 WHERE aqukeyi = ?", (SAVE,))
    for key, tries in extra:
        db.execute("INSERT INTO aqu (aquwrkc, aqunxtd, aquerrc, aqutf1c, aqutf2c, aqutf3c, aqukeyi, aqujsekeyi, "
                   "aqujobs, aqutrys, aquspes, aqulf1i, aqulf2i, aqulf3i, aqulf4i, aqulf5i, aqulf6i, aquflgi, "
                   "aqupris, aquwtci) SELECT aquwrkc, aqunxtd, aquerrc, aqutf1c, ?, aqutf3c, ?, aqujsekeyi, aqujobs, "
                   "?, aquspes, aqulf1i, aqulf2i, aqulf3i, aqulf4i, aqulf5i, aqulf6i, aquflgi, 1, aquwtci FROM aqu "
                   "WHERE aqukeyi = ?", (str(key), key, tries, SAVE))
    db.commit()
    db.close()


def with_setting(profile, key, value):
    """The profile with one more automation setting."""
    ini = os.path.join(profile, "CS", "VeskCS.ini")
    with open(ini, newline="") as f:
        text = f.read()
    name = re.search(r"\r\nName=[^\r]*\r\n", text)
    text = text[:name.end()] + f"{key}={value}\r\n" + text[name.end():]
    with open(ini, "w", newline="") as f:
        f.write(text)
    return profile


def in_the_save(run, host):
    """The host has the flyer open in the save job."""
    log = run.log(host)
    at = log.find(f" Start Job {SAVE}\r\n")
    return at >= 0 and " Update document\r\n" in log[at:]


def kill_in_the_save(run, check, host):
    ok = check(run.wait(lambda: in_the_save(run, host), 90), "the first host never had the flyer open to save")
    check(flyer(run)[0] != "", "the save job did not lock the flyer")
    host["process"].kill()
    host["process"].wait()
    return ok


def check_outputs(run, check):
    found = lambda sub: glob.glob(os.path.join(run.out, sub, "**", "*.*"), recursive=True)
    check(len(found("pdf")) == 1 and len(found("pdf-pages")) == 4 and len(found("ps")) == 1,
          f"files written: {found('pdf')}, {found('pdf-pages')}, {found('ps')}")


def dead_here(build, root, folder, check):
    run = Run(build, root, folder)
    try:
        save_first(run)
        dead = run.start("dead", os.path.join(folder, "profile"))
        if not kill_in_the_save(run, check, dead):
            return
        live = run.start("live", run.profile(OTHER))
        check(run.wait(lambda: run.open_rows() == 0 and flyer(run)[0] == ""),
              f"open rows {run.open_rows()}, the flyer locked by {flyer(run)[0]!r}")
        log = run.log(live)
        check(run.stop(live) == 0, "the live host did not quit cleanly")
        check(row(run, SAVE)[:3] == (1, NAME, CRASHED), f"the dead host's row: {row(run, SAVE)}")
        check(f" The Automat {NAME} is dead (its process {dead['process'].pid} on this computer has ended): "
              "its jobs in work are marked as crashed\r\n" in log, f"the live host's log:\n{log[-3000:]}")
        check(f" Document of the dead Automat {NAME} unlocked: variant file {FLYER_FILE} " in log,
              "the live host did not say it released the flyer")
        check("The document is locked" not in log, "a job of the live host met the dead one's lock")
        check(claimed(run) == [], f"rows still held: {claimed(run)}")
        check(flyer(run) == ("", 1), f"the flyer: {flyer(run)}")
        check_outputs(run, check)
    finally:
        run.close()


def dead_elsewhere(build, root, folder, check):
    run = Run(build, root, folder)
    try:
        save_first(run, [(ONE_TRY, 1), (MANY_TRIES, 99)])
        timeout = 12
        dead = run.start("dead", with_setting(os.path.join(folder, "profile"), "ClaimTimeout", timeout))
        if not kill_in_the_save(run, check, dead):
            return
        # Another computer: the dead one's name lock is not in its lock folder.
        run.env = dict(run.env, VESK_LOCK_DIR=os.path.join(folder, "locks-elsewhere"))
        live = run.start("live", with_setting(run.profile(OTHER), "ClaimTimeout", timeout))
        check(run.wait(lambda: run.open_rows() == 0 and flyer(run)[0] == "", 120),
              f"open rows {run.open_rows()}, the flyer locked by {flyer(run)[0]!r}")
        log = run.log(live)
        check(run.stop(live) == 0, "the live host did not quit cleanly")
        check(row(run, SAVE)[:3] == (1, NAME, CRASHED), f"the dead host's row: {row(run, SAVE)}")
        check(f" The Automat {NAME} is dead (no claim of it was renewed for {timeout} seconds): its jobs in work "
              "are marked as crashed\r\n" in log, f"the live host's log:\n{log[-3000:]}")
        held = (f"The document is locked. (variant file {FLYER_FILE}, locked by AUTOMAT for the Automat {NAME} at "
                f"work on job {SAVE})")
        gave_up = row(run, ONE_TRY)
        check(gave_up is not None and gave_up[0] == 1 and gave_up[2] == held and gave_up[3] == 0,
              f"the save job with one try: {gave_up}")
        check(f" Error: {held}\r\n" in log, "the live host's log does not name the holder")
        check(row(run, MANY_TRIES) is None, f"the waiting save job: {row(run, MANY_TRIES)}")
        check(claimed(run) == [], f"rows still held: {claimed(run)}")
        check(flyer(run) == ("", 2), f"the flyer: {flyer(run)}")
        check_outputs(run, check)
    finally:
        run.close()


def outage(build, root, folder, check):
    run = Run(build, root, folder)
    try:
        save_first(run)
        # The file server goes away under the save's upload: every try of it finds the connection gone.
        request = urllib.request.Request(run.server + "/__control", data=b"vfs fault cmd=Put status=503 drop count=4",
                                         method="POST")
        with urllib.request.urlopen(request, timeout=10) as answer:
            check(answer.status == 200, f"the stand-in refused the fault: {answer.status}")
        host = run.start("outage", os.path.join(folder, "profile"))
        check(run.wait(lambda: run.open_rows() == 0), f"open rows {run.open_rows()}: {row(run, SAVE)}")
        log = run.log(host)
        check(run.stop(host) == 0, "the host did not quit cleanly")
        errors = re.findall(r" Error: ([^\r]*)\r\n", log)
        check(len(errors) == 2, f"the errors logged: {errors}")
        failed = errors[0] if errors else ""
        check(run.server in failed and f"k{FLYER_FILE}v2" in failed,
              f"the save's failure names neither the server nor the file: {failed!r}")
        check(row(run, SAVE) is None, f"the save job's row: {row(run, SAVE)}")
        check(claimed(run) == [], f"rows still held: {claimed(run)}")
        check(flyer(run)[0] == "" and flyer(run)[1] > 1, f"the flyer: {flyer(run)}")
    finally:
        run.close()


def sigterm(build, root, folder, check):
    run = Run(build, root, folder)
    try:
        save_first(run)
        first = run.start("first", os.path.join(folder, "profile"))
        if not check(run.wait(lambda: in_the_save(run, first), 90), "the host never had the flyer open to save"):
            return
        code = run.stop(first)
        log = run.log(first)
        check(code == 0, f"the stopped host's exit code: {code}")
        stopped = f"The Automat {NAME} was stopped during the job; the job waits for another try"
        check(row(run, SAVE) == (0, "", stopped, 3), f"the save job's row: {row(run, SAVE)}")
        check(f" Job {SAVE} handed back to the queue: {stopped}\r\n" in log, f"the log:\n{log[-3000:]}")
        check(flyer(run) == ("", 1), f"the flyer after the stop: {flyer(run)}")
        again = run.start("again", os.path.join(folder, "profile"))
        check(run.wait(lambda: run.open_rows() == 0), f"open rows {run.open_rows()}: {row(run, SAVE)}")
        log = run.log(again)
        check(run.stop(again) == 0, "the second host did not quit cleanly")
        check(CRASHED not in log, "the second host found a crashed job")
        check(row(run, SAVE) is None and flyer(run) == ("", 2), f"the save job: {row(run, SAVE)}, {flyer(run)}")
        check(claimed(run) == [], f"rows still held: {claimed(run)}")
    finally:
        run.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--root", required=True)
    parser.add_argument("--keep", help="a folder to keep the runs in, for a look")
    cases = {"dead-here": dead_here, "dead-elsewhere": dead_elsewhere, "outage": outage, "sigterm": sigterm}
    parser.add_argument("--case", choices=list(cases), action="append")
    args = parser.parse_args()
    failures = []
    with tempfile.TemporaryDirectory(prefix="vesk-automation-dead-hosts-") as temp:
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
