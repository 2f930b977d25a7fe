"""The index every generator writes beside its output: one line per class, interface or
registration entry it generates, with the data file and line it comes from and the generated
files that hold it. tools/where reads these indexes.

The file is <output folder>/where-<part>.tsv, tab-separated, one row per name:

    name  data file  line  generated header  generated source  kind

The data file is relative to the source root; the generated files are relative to the folder
of the index (empty when there is none); kind says what the name is (class, interface, proxy,
manager, row, key, struct, registration, maker).
"""

import os

SOURCE_ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PREFIX = 'where-'
SUFFIX = '.tsv'
HEADER = '# name\tdata file\tline\tgenerated header\tgenerated source\tkind'
COLUMNS = ('name', 'data', 'line', 'header', 'source', 'kind')


def index_path(out_dir, part):
    return os.path.join(out_dir, PREFIX + part + SUFFIX)


def data_path(path):
    """A data file as the index names it: relative to the source root when below it."""
    full = os.path.abspath(path)
    rel = os.path.relpath(full, SOURCE_ROOT)
    return full if rel.startswith('..') else rel.replace(os.sep, '/')


def split_where(where):
    """'<file>:<line>' as the generators report places, into (file, line)."""
    name, _, line = where.rpartition(':')
    return name, int(line)


def index_text(rows):
    """rows: (name, data file, line, header, source, kind); sorted by name, then data place."""
    lines = [HEADER]
    for row in sorted(set(rows), key=lambda r: (r[0], r[1], r[2], r[5])):
        fields = [str(v) if v is not None else '' for v in row]
        for f in fields:
            if '\t' in f or '\n' in f:
                raise ValueError('an index field holds a tab or a line break: %r' % f)
        lines.append('\t'.join(fields))
    return '\n'.join(lines) + '\n'


def write_index(out_dir, part, rows):
    path = index_path(out_dir, part)
    text = index_text(rows)
    try:
        with open(path, encoding='utf-8') as f:
            if f.read() == text:
                return path
    except FileNotFoundError:
        pass
    os.makedirs(out_dir, exist_ok=True)
    with open(path + '.tmp', 'w', encoding='utf-8') as f:
        f.write(text)
    os.replace(path + '.tmp', path)
    return path


def read_index(path):
    """The rows of one index as dicts; generated paths made absolute."""
    folder = os.path.dirname(os.path.abspath(path))
    rows = []
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip('\n')
            if not line or line.startswith('#'):
                continue
            fields = line.split('\t')
            if len(fields) != len(COLUMNS):
                raise ValueError('%s:%d: expected %d fields' % (path, number, len(COLUMNS)))
            row = dict(zip(COLUMNS, fields))
            row['line'] = int(row['line']) if row['line'] else 0
            for key in ('header', 'source'):
                if row[key]:
                    row[key] = os.path.normpath(os.path.join(folder, row[key]))
            row['index'] = path
            rows.append(row)
    return rows
