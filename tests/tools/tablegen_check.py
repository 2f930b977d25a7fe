"""What the table generators' tests share: a generator run on a table written into a temporary
folder, and the check that each bad table is refused with the line of its fault, writing nothing.
"""
import os
import subprocess
import sys
import tempfile

SOURCE_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def generator(name):
    return os.path.join(SOURCE_ROOT, 'tools', name)


def run(gen, table_name, table_text, out):
    """Writes the table as out/table_name and runs gen on it into out/gen."""
    table = os.path.join(out, table_name)
    with open(table, 'w', encoding='utf-8') as f:
        f.write(table_text)
    return subprocess.run([sys.executable, gen, '--table', table, '--out', os.path.join(out, 'gen')],
                          capture_output=True, text=True), table


def read(path):
    with open(path, encoding='utf-8') as f:
        return f.read()


def run_good(gen, table_name, table_text, tmp, written, failures):
    """Runs gen on the good table and checks that it wrote each of written (paths below its
    output folder); the output folder."""
    done, _ = run(gen, table_name, table_text, tmp)
    if done.returncode != 0:
        failures.append('the good table failed: ' + done.stderr)
    out = os.path.join(tmp, 'gen')
    for rel in written:
        if not os.path.isfile(os.path.join(out, rel)):
            failures.append('not written: ' + rel)
    return out


def check_refused(gen, table_name, bad, failures):
    """bad: (what is wrong, table, line named in the message)."""
    for what, table_text, line in bad:
        with tempfile.TemporaryDirectory() as tmp:
            done, _ = run(gen, table_name, table_text, tmp)
            if done.returncode == 0:
                failures.append('accepted %s' % what)
            elif ':%d:' % line not in done.stderr:
                failures.append('%s: the message does not name line %d: %s' % (what, line, done.stderr.strip()))
            if os.path.exists(os.path.join(tmp, 'gen')):
                failures.append('%s: files were written' % what)


def report(failures):
    for failure in failures:
        print('FAIL: ' + failure)
    return 1 if failures else 0
