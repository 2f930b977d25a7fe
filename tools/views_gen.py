#!/usr/bin/env python3
"""Writes the plug-in's view resources and the names of their widget ids from data/views/.

    tools/views_gen.py --out DIR [--ids PlugInIds.table] FILE.views...
    tools/views_gen.py --self-test

A file NAME.views is the text that NAMEViewResources() returns, in the host's view-resource form,
with two additions read here and left out of that text: lines starting with '#' are comments, and
every view and widget row carries a name after its id:

    view 20056 EditCropRect
    dialog 0xAD338 class 0xAD0F0 frame 0 0 340 200 text "Edit crop rectangles"
      popup 710010 Formats frame 15 15 325 35
      button 0x602 - frame 245 165 325 185 text "OK"

The first row of a view (the window, not indented) is the window's own and carries no name. A
widget whose id is the framework's (below 0x1000) or one of the plug-in's widget ids of
PlugInIds.table has its name there: its row carries '-'. Every other widget is the view's own and
carries a name unique in its view. A file of rows 'join OTHER' only returns the texts of those
files, one after the other. The output is DIR/ViewResourceData.cpp (the functions) and, per
view, DIR/include/data/views/<View>.h: namespace view_<view_name> { kView, k<Name> per own widget }.
"""

import argparse
import os
import re
import sys
import tempfile

IDENT = re.compile(r"[A-Z][A-Za-z0-9]*$")
VIEW_ROW = re.compile(r"view (\d+)(?: (\S+))?$")
WIDGET_ROW = re.compile(r"^(\s+)(\w+) (\S+)(?: (\S+))?(.*)$")


class ViewError(Exception):
    pass


def read_table_widgets(path):
    """The widget ids PlugInIds.table names."""
    ids = set()
    if path:
        with open(path, encoding="utf-8") as table:
            for text in table:
                fields = text.split("#", 1)[0].split()
                if len(fields) >= 3 and fields[0] == "widget":
                    ids.add(int(fields[1], 16))
    return ids


def snake(name):
    return re.sub(r"(?<=[a-z0-9])(?=[A-Z])|(?<=[A-Z])(?=[A-Z][a-z])", "_", name).lower()


def parse(path, table_widgets):
    """(function base, text lines, [(view id, view name, [(widget name, id text)])])."""
    base = os.path.basename(path)[: -len(".views")]
    if not re.match(r"[A-Za-z]\w*$", base):
        raise ViewError(f"{path}: the file name must be the name of its function's stem")
    lines, views, joins = [], [], []
    current = None
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            text = raw.rstrip("\n")
            where = f"{path}:{number}"
            if not text.strip() or text.lstrip().startswith("#"):
                continue
            if text.startswith("join "):
                other = text[len("join "):].strip()
                if views or lines or not re.match(r"[A-Za-z]\w*$", other):
                    raise ViewError(f"{where}: a join file holds only 'join OTHER' rows")
                joins.append(other)
                continue
            if joins:
                raise ViewError(f"{where}: a join file holds only 'join OTHER' rows")
            if text.startswith("view "):
                m = VIEW_ROW.match(text)
                if not m or not m.group(2) or not IDENT.match(m.group(2)):
                    raise ViewError(f"{where}: a view row is 'view ID Name'")
                current = (int(m.group(1)), m.group(2), [], set())
                views.append(current)
                lines.append(f"view {m.group(1)}")
                continue
            if current is None:
                raise ViewError(f"{where}: a row before the first view")
            if not text[0].isspace():
                lines.append(text)
                continue
            m = WIDGET_ROW.match(text)
            if not m or m.group(4) is None:
                raise ViewError(f"{where}: a widget row is 'KIND ID Name ...' or 'KIND ID - ...'")
            indent, kind, ident, name, rest = m.groups()
            try:
                number_id = int(ident, 0)
            except ValueError:
                raise ViewError(f"{where}: '{ident}' is not a widget id")
            named_elsewhere = number_id < 0x1000 or number_id in table_widgets
            if named_elsewhere and name != "-":
                raise ViewError(f"{where}: widget {ident} is named elsewhere; its row carries '-'")
            if not named_elsewhere:
                if name == "-" or not IDENT.match(name):
                    raise ViewError(f"{where}: widget {ident} is the view's own and needs a name")
                if name in current[3]:
                    raise ViewError(f"{where}: {name} names two widgets of view {current[0]}")
                if name == "View":
                    raise ViewError(f"{where}: View names the view's own id")
                current[3].add(name)
                current[2].append((name, ident))
            lines.append(f"{indent}{kind} {ident}{rest}")
    if joins:
        return base, joins, None
    return base, lines, [(v[0], v[1], v[2]) for v in views]


def c_string(line):
    return '"' + line.replace("\\", "\\\\").replace('"', '\\"').replace("\t", "\\t") + '\\n"'


def render(files):
    """{relative output path: text}."""
    out = {}
    source = ["// Generated at build time by tools/views_gen.py from data/views/; do not edit.", ""]
    seen_views, seen_names = {}, {}
    texts = {base: lines for _, base, lines, views in files if views is not None}
    for index, (path, base, lines, views) in enumerate(files):
        if views is None:
            joined = []
            for other in lines:
                if other not in texts:
                    raise ViewError(f"{path}: it joins {other}, which is no file of views")
                joined += texts[other]
            files[index] = (path, base, joined, [])
    for path, base, lines, views in files:
        source.append(f"const char *{base}ViewResources();")
        source.append(f"const char *{base}ViewResources() {{")
        source.append("    return")
        for line in lines:
            source.append("        " + c_string(line))
        if not lines:
            source.append('        ""')
        source[-1] += ";"
        source.append("}")
        source.append("")
        for view_id, name, widgets in views:
            if name in seen_names:
                raise ViewError(f"{path}: view {name} is also in {seen_names[name]}")
            if view_id in seen_views:
                raise ViewError(f"{path}: view {view_id} is also in {seen_views[view_id]}")
            seen_names[name] = seen_views[view_id] = path
            header = [
                f"// Generated at build time by tools/views_gen.py from data/views/{os.path.basename(path)}; do not edit.",
                "#pragma once", "", "#include <cstdint>", "", f"namespace view_{snake(name)} {{", "",
                f"inline constexpr int32_t kView = {view_id};"]
            header += [f"inline constexpr int32_t k{widget} = {ident};" for widget, ident in widgets]
            header += ["", f"}} // namespace view_{snake(name)}", ""]
            out[f"include/data/views/{name}.h"] = "\n".join(header)
    out["ViewResourceData.cpp"] = "\n".join(source)
    return out


def write(out_dir, outputs):
    for rel, text in outputs.items():
        target = os.path.join(out_dir, rel)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        # Leave an unchanged file alone so that nothing is rebuilt needlessly.
        if os.path.exists(target):
            with open(target, encoding="utf-8") as f:
                if f.read() == text:
                    continue
        with open(target, "w", encoding="utf-8") as f:
            f.write(text)


def generate(inputs, table_path):
    table = read_table_widgets(table_path)
    files = []
    for path in sorted(inputs, key=os.path.basename):
        base, lines, views = parse(path, table)
        files.append((path, base, lines, views))
    return render(files)


def parsed_views(path, table):
    """The views of a file, none for a join file."""
    return parse(path, table)[2] or []


def self_test():
    good = ("# comment\nview 20056 EditCropRect\n"
            'dialog 0xAD338 class 0xAD0F0 frame 0 0 340 200 text "Edit \\"crop\\""\n'
            "  popup 710010 Formats frame 15 15 325 35\n"
            "    radiobutton 710018 FixedSize frame 5 5 175 20\n"
            "  panel 0xAD005 - class 0xAD0F4 frame 0 0 0 0\n"
            '  button 0x602 - frame 245 165 325 185 text "OK"\n')
    bad = {
        "no view name": good.replace("EditCropRect", ""),
        "unnamed own widget": good.replace("Formats ", "- "),
        "name on a framework id": good.replace("0x602 -", "0x602 Ok"),
        "name on a table id": good.replace("0xAD005 -", "0xAD005 Editor"),
        "a name twice": good.replace("FixedSize", "Formats"),
        "a row before a view": "  popup 1 A frame 0 0 0 0\n" + good,
    }
    with tempfile.TemporaryDirectory() as tmp:
        table = os.path.join(tmp, "ids.table")
        with open(table, "w") as f:
            f.write("widget 0xAD005 EditorPanel\n")

        def run(text, name="Crop"):
            path = os.path.join(tmp, name + ".views")
            with open(path, "w") as f:
                f.write(text)
            return generate([path], table)

        out = run(good)
        source = out["ViewResourceData.cpp"]
        expected = ('"view 20056\\n"\n        "dialog 0xAD338 class 0xAD0F0 frame 0 0 340 200 text \\"Edit \\\\\\"crop\\\\\\"\\""'
                    '\\n"\n        "  popup 710010 frame 15 15 325 35\\n"')
        assert "const char *CropViewResources() {" in source, source
        assert '"  popup 710010 frame 15 15 325 35\\n"' in source, source
        assert '"  panel 0xAD005 class 0xAD0F4 frame 0 0 0 0\\n"' in source, source
        assert "comment" not in source, source
        assert expected.split("\n")[0] in source, source
        header = out["include/data/views/EditCropRect.h"]
        assert "namespace view_edit_crop_rect {" in header, header
        assert "kView = 20056;" in header and "kFormats = 710010;" in header and "kFixedSize = 710018;" in header
        assert "0x602" not in header and "0xAD005" not in header, header
        for label, text in bad.items():
            try:
                run(text)
            except ViewError:
                continue
            raise SystemExit(f"self-test: {label} was not refused")
        run(good)
        with open(os.path.join(tmp, "Both.views"), "w") as f:
            f.write("join Crop\njoin Crop\n")
        both = generate([os.path.join(tmp, "Crop.views"), os.path.join(tmp, "Both.views")], table)["ViewResourceData.cpp"]
        crop_body = source.split("const char *CropViewResources() {\n    return\n", 1)[1].split(";\n}", 1)[0]
        assert "const char *BothViewResources() {\n    return\n" + crop_body + "\n" + crop_body + ";" in both, both
        for label, text in {"a join after a view": good + "join Crop\n", "a view after a join": "join Crop\n" + good}.items():
            try:
                run(text, "Bad")
            except ViewError:
                continue
            raise SystemExit(f"self-test: {label} was not refused")
        with open(os.path.join(tmp, "Lost.views"), "w") as f:
            f.write("join Nowhere\n")
        try:
            generate([os.path.join(tmp, "Lost.views")], table)
        except ViewError:
            pass
        else:
            raise SystemExit("self-test: a join of no file was not refused")
        try:
            run(good, "Other") and generate([os.path.join(tmp, "Crop.views"), os.path.join(tmp, "Other.views")], table)
        except ViewError:
            pass
        else:
            raise SystemExit("self-test: a view in two files was not refused")
    print("views_gen self-test passed")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out")
    parser.add_argument("--ids")
    parser.add_argument("--self-test", action="store_true")
    parser.add_argument("inputs", nargs="*")
    args = parser.parse_args()
    if args.self_test:
        self_test()
        return 0
    if not args.out:
        parser.error("--out is needed")
    try:
        write(args.out, generate(args.inputs, args.ids))
    except ViewError as error:
        print(error, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
