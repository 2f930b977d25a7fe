#!/usr/bin/env python3
"""The main job's script stops at a bad start with its message and clears only its own folders,
and its table of the jobs tells a failed job from the demo's one expected failure.

A folder holding files the script did not make is refused and kept as it was, also before the
install and build of a run without a build folder; a build folder that is not there, or lacks the
programs, and an unknown option stop it before anything is made. With the built tools and a
stand-in for the host program that leaves the queue as a run with a failed job would (or with a
job still waiting), the table shows each job's result and files and the exit code names the job;
a file the log names after the job's end is no file of that job.
"""
import argparse
import os
import subprocess
import sys
import tempfile
import textwrap


# A host program's stand-in: from the profile's database configuration it finds the queue and
# leaves it as its mode says, writes an automation log naming the files, then waits for SIGTERM.
STUB_HOST = textwrap.dedent(r"""
    #!/usr/bin/env python3
    import os, re, signal, sqlite3, sys, time
    args = sys.argv[1:]
    profile = args[args.index("--profile") + 1]
    out = os.path.dirname(profile)
    with open(os.path.join(profile, "vesk-db-config.xml")) as f:
        db = sqlite3.connect(re.search(r'driver="([^"]+)"', f.read()).group(1))
    mode = os.environ["STUB_MODE"]
    done = [8801101, 8801102] + ([8801104] if mode == "failed" else [8801103])
    db.executemany("DELETE FROM aqu WHERE aqukeyi = ?", [(k,) for k in done])
    db.execute("UPDATE aqu SET aquspes = 1, aquerrc = 'Invalid output style: \"No such style\"' WHERE aqukeyi = 8801105")
    if mode == "failed":
        # A queue text with a line end from a name: still one row of the table.
        db.execute("UPDATE aqu SET aquspes = 1, aquerrc = 'The disk is full:' || char(13, 10) || 'F' "
                   "WHERE aqukeyi = 8801103")
    else:
        db.execute("UPDATE aqu SET aquerrc = 'The document is locked.', aqutrys = 2 WHERE aqukeyi = 8801104")
    db.commit()
    folder = os.path.join(os.environ["XDG_DATA_HOME"], "zentavia", "CS")
    os.makedirs(folder, exist_ok=True)
    windows = lambda path: path.replace("/", "\\")
    with open(os.path.join(folder, "ZI6_Automat_20270102_2200.log"), "w", newline="") as f:
        for key, line in ((8801101, "  Create PDF file: " + windows(out + "/pdf/Flyer/Flyer.pdf")),
                          (8801102, "  Create PDF file: " + windows(out + "/pdf-pages/Flyer/Flyer_1.pdf"))):
            f.write(f"02.01.2027 22:00:00  Start Job {key}\r\n02.01.2027 22:00:01{line}\r\n")
        # After the package's end a line of no job's: an older log's line that a name forged.
        f.write("02.01.2027 22:00:02  The jobs are done\r\n02.01.2027 22:00:03  Create PDF file: /etc/forged.pdf\r\n")
    for sub, name in (("pdf", "Flyer.pdf"), ("pdf-pages", "Flyer_1.pdf"), ("ps", "Flyer.ps")):
        os.makedirs(os.path.join(out, sub, "Flyer"), exist_ok=True)
        open(os.path.join(out, sub, "Flyer", name), "w").close()
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    while True:
        time.sleep(0.2)
""").lstrip()


def stub_build(build, folder):
    """A build folder of the real tools with the host program's stand-in; None without the tools."""
    stub = os.path.join(folder, "stub-build")
    parts = ["plugin/VeskZI6.pln", "platform/server/standin/vesk_standin", "tools/demodb/vesk_make_demodb",
             "tools/demodocs/vesk_make_demodocs", "platform/oci/liboci.so", "platform/ctlib/libct.so",
             "datamodel/generated/schema.sql"]
    if not all(os.path.exists(os.path.join(build, p)) for p in parts):
        return None
    for part in parts:
        os.makedirs(os.path.dirname(os.path.join(stub, part)), exist_ok=True)
        os.symlink(os.path.abspath(os.path.join(build, part)), os.path.join(stub, part))
    host = os.path.join(stub, "platform/hostsim/app/layout-host")
    os.makedirs(os.path.dirname(host))
    with open(host, "w") as f:
        f.write(STUB_HOST)
    os.chmod(host, 0o755)
    return stub


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--script", required=True)
    parser.add_argument("--build", required=True)
    parser.add_argument("--with-tools", action="store_true", help="the build holds the tools the script runs")
    args = parser.parse_args()
    failures = []

    def check(condition, text):
        if not condition:
            failures.append(text)

    def run(*arguments):
        return subprocess.run(["bash", args.script, *arguments], capture_output=True, text=True, timeout=60)

    with tempfile.TemporaryDirectory(prefix="vesk-main-job-script-") as folder:
        foreign = os.path.join(folder, "mine")
        os.mkdir(foreign)
        keep = os.path.join(foreign, "notes.txt")
        with open(keep, "w") as f:
            f.write("a user's notes")
        r = run("--build-dir", args.build, foreign)
        check(r.returncode == 1, f"a foreign folder: exit code {r.returncode}")
        check("holds files this script did not make" in r.stderr, f"a foreign folder: {r.stderr!r}")
        check(os.path.exists(keep) and sorted(os.listdir(foreign)) == ["notes.txt"],
              "the foreign folder was changed")

        plain = os.path.join(folder, "plain")
        os.mkdir(plain)
        cases = [
            (["--build-dir", os.path.join(folder, "none"), plain], 1, "no build folder"),
            (["--build-dir", folder, plain], 1, "has no platform/hostsim/app/layout-host"),
            (["--fast", plain], 2, "unknown option --fast"),
            (["--build-dir", args.build, plain, plain], 2, "one output folder only"),
        ]
        for arguments, code, said in cases:
            r = run(*arguments)
            check(r.returncode == code and said in r.stderr, f"{arguments}: {r.returncode} {r.stderr!r}")
        check(os.listdir(plain) == [], "a refused start made files")

        # Without a build folder the foreign folder is refused before the install and the build.
        r = subprocess.run(["bash", args.script, foreign], capture_output=True, text=True, timeout=60,
                           env=dict(os.environ, JOBS="1"))
        check(r.returncode == 1 and "holds files this script did not make" in r.stderr and
              "== installing" not in r.stdout and "== building" not in r.stdout,
              f"a foreign folder without a build folder: {r.returncode} {r.stdout!r} {r.stderr!r}")

        stub = stub_build(args.build, folder) if args.with_tools else None
        check(stub or not args.with_tools, f"the build {args.build} lacks the tools the script runs")
        # (mode, the job named as not working, its result in the table)
        cases = [("failed", "8801103 (Demo PostScript)", "The disk is full:\\x0D\\x0AF"),
                 ("waiting", "8801104 (Demo update and save)",
                  "still waiting (worker -, tries 2, last error: The document is locked.)")]
        for mode, named, result in cases if stub else []:
            out = os.path.join(folder, f"run-{mode}")
            r = subprocess.run(["bash", args.script, "--build-dir", stub, out], capture_output=True, text=True,
                               timeout=120, env=dict(os.environ, STUB_MODE=mode, RUN_SECONDS="3"))
            said = f"{mode}: {r.returncode}\n{r.stdout}\n{r.stderr}"
            check(r.returncode == 1 and f"main-job: these jobs did not work: {named}\n" in r.stderr, said)
            lines = r.stdout.split("Jobs:\n", 1)[-1].splitlines()
            row = lambda key: next((line for line in lines if line.startswith(f"  {key} ")), "")
            check(row(8801101).endswith("  done") and "    pdf/Flyer/Flyer.pdf" in lines[lines.index(row(8801101)) + 1]
                  if row(8801101) else False, f"{mode}: the PDF job's line and file:\n{r.stdout}")
            check(row(named.split()[0]).endswith("  " + result), f"{mode}: the failed job's line:\n{r.stdout}")
            check(row(8801105).endswith('  failed as expected: Invalid output style: "No such style"'),
                  f"{mode}: the unknown style's line:\n{r.stdout}")
            check("8801105" not in r.stderr, f"{mode}: the expected failure is named as one: {r.stderr}")
            check("forged" not in r.stdout, f"{mode}: the table lists a line of no job's:\n{r.stdout}")

    for text in failures:
        print("FAIL:", text)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
