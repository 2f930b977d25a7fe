"""What the table-driven generators share: the command line of a one-table generator, writing an
output only when it changed, reading the model's attribute-id table, and the parameter lists of
the operations they write."""

import argparse
import os


def write_if_changed(path, text):
    """Writes text to path through a temporary file, and leaves an unchanged file alone, so that
    the build does not recompile what did not change."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    try:
        with open(path, encoding='utf-8') as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(path + '.tmp', 'w', encoding='utf-8') as f:
        f.write(text)
    os.replace(path + '.tmp', path)


def table_arguments(doc):
    """The command line of a generator of one table: --table, --out and --list (print the paths it
    writes, writing nothing); doc's first line is its description."""
    parser = argparse.ArgumentParser(description=doc.split('\n')[0])
    parser.add_argument('--table', required=True)
    parser.add_argument('--out', required=True)
    parser.add_argument('--list', action='store_true')
    return parser.parse_args()


def read_model_ids(path):
    """{(owner, id): (kind, element)} of the model's id table."""
    ids, owner = {}, None
    with open(path, encoding='utf-8') as f:
        for raw in f:
            text = raw.rstrip('\n')
            if not text.strip() or text.lstrip().startswith('#'):
                continue
            fields = text.partition(' : ')[0].split()
            if not text[0].isspace():
                owner = fields[1]
            elif fields and fields[0].isdigit():
                ids[(owner, int(fields[0]))] = (fields[1], fields[2])
    return ids


def sig(params):
    """The declaration of [(type, name)]: "type name, ..." (a type ends in its space or &)."""
    return ', '.join('%s%s' % (t, n) for t, n in params)


def names(params):
    """The names of [(type, name)] as a call passes them on."""
    return ', '.join(n for _, n in params)
