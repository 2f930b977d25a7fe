#!/usr/bin/env python3
"""The demo-database maker builds beside its file and renames when complete.

A maker killed half way (here while it waits for its schema, read from a pipe that never
delivers) leaves the old file as it was and no half-made database under its name; the next
run clears its leftover and puts a complete database, with its asset store beside it, in place.
An empty text of the scripts is held as the server holds it, as NULL.
"""
import argparse
import os
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time


def tables(path):
    with sqlite3.connect(f"file:{path}?mode=ro", uri=True) as db:
        return {row[0] for row in db.execute("SELECT name FROM sqlite_master WHERE type = 'table'")}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--maker", required=True)
    parser.add_argument("--schema", required=True)
    parser.add_argument("--data", required=True)
    args = parser.parse_args()
    failures = []

    def check(condition, text):
        if not condition:
            failures.append(text)

    with tempfile.TemporaryDirectory(prefix="vesk-demodb-") as folder:
        target = os.path.join(folder, "demo.db")
        old = b"the previous database, whatever it holds"
        with open(target, "wb") as f:
            f.write(old)
        data = os.path.join(folder, "data")
        os.mkdir(data)
        shutil.copy(os.path.join(args.data, "accounts.tsv"), data)
        schema = os.path.join(folder, "schema.sql")
        os.mkfifo(schema)

        maker = subprocess.Popen([args.maker, target, schema, data], stderr=subprocess.PIPE)
        # The accounts are made before the schema is read: wait until the work is under way.
        deadline = time.monotonic() + 60
        start = sorted(os.listdir(folder))
        while time.monotonic() < deadline and maker.poll() is None:
            if sorted(os.listdir(folder)) != start or open(target, "rb").read() != old:
                break
            time.sleep(0.05)
        time.sleep(0.5)
        check(maker.poll() is None, "the maker ended before its schema arrived")
        maker.send_signal(signal.SIGKILL)
        maker.wait()

        with open(target, "rb") as f:
            check(f.read() == old, "a killed maker changed or removed the old file")
        check(not os.path.exists(target + "-wal"), "a killed maker left a log beside the old file")

        # A complete run replaces the file and clears what the killed one left.
        os.remove(schema)
        done = subprocess.run([args.maker, target, args.schema, args.data], stderr=subprocess.PIPE, timeout=600)
        check(done.returncode == 0, f"the maker failed: {done.stderr.decode(errors='replace')}")
        # Beside the database only its asset store, complete (no half-made folder).
        rest = sorted(name for name in os.listdir(folder) if name not in ("demo.db", "data"))
        check(rest == ["store"], f"files left beside the database: {rest}")
        check(os.path.isfile(os.path.join(folder, "store", "hires", "16100001", "v2")),
              "the asset store lacks the current file of the first demo image")
        if done.returncode == 0:
            made = tables(target)
            check("zt_users" in made and "bnu" in made, f"the new database lacks tables: {sorted(made)[:10]}")
            # Free locks are held as the server holds them, NULL, so that a claim can take them;
            # a script's '' (file 600) is one of them, a held lock (file 602) stays.
            with sqlite3.connect(f"file:{target}?mode=ro", uri=True) as db:
                locks = dict(db.execute("SELECT dvfkeyi, quote(dvfbenc) FROM dvf WHERE dvfkeyi IN (600, 602)"))
                empty = db.execute("SELECT (SELECT COUNT(*) FROM dvf WHERE dvfbenc = '') + "
                                   "(SELECT COUNT(*) FROM vgb WHERE vgbbenc = '')").fetchone()[0]
            check(locks == {600: "NULL", 602: "'EDITOR'"}, f"the demo files' locks: {locks}")
            check(empty == 0, f"{empty} free locks stored as an empty text")
            # Every other empty text too: the free workers and users that the look-ups find by
            # NULL, and the rest of the scripts' ''.
            with sqlite3.connect(f"file:{target}?mode=ro", uri=True) as db:
                left = []
                for (table,) in db.execute("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                           "name NOT LIKE 'zt%' AND name NOT LIKE 'sqlite%'"):
                    for _, column, kind, notnull, _, key in db.execute(f'PRAGMA table_info("{table}")'):
                        if notnull or key or not any(k in kind.upper() for k in ("CHAR", "TEXT", "CLOB")):
                            continue
                        if db.execute(f'SELECT COUNT(*) FROM "{table}" WHERE "{column}" = \'\'').fetchone()[0]:
                            left.append(f"{table}.{column}")
                free = db.execute("SELECT COUNT(*) FROM jse WHERE jsewrkc IS NULL").fetchone()[0]
            check(not left, f"empty texts stored as '': {left[:10]}")
            check(free > 0, "no job setting is free of a worker")

    for text in failures:
        print("FAIL:", text)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
