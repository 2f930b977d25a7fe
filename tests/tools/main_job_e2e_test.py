#!/usr/bin/env python3
"""The main job end to end: the script runs the automation in the host program on the built tree.

One run of scripts/main-job.sh with --build-dir into a fresh folder, then its outputs read with the
print shop's tools: the PDF files where the job settings and their patterns put them, their page
counts, boxes and fonts (qpdf, pdfinfo, pdffonts), the PostScript file's pages, the queue after the
run, the layout file stored back as the next version, the automation log's lines, and the failed
job's row, and the script's table of the jobs with its exit code. The first page is rendered
(pdftoppm) beside the output for a person to look at. Then two runs in which the stand-in server
or the host program is killed once the automation runs: the script stops at once, names the
process and where its output is, and exits non-zero.
"""
import argparse
import glob
import os
import re
import sqlite3
import subprocess
import sys
import tempfile
import time

# A4 in points, and the style's 3 mm bleed.
A4 = (595.276, 841.89)
BLEED = 3 * 72 / 25.4
# The automation's keys of the main job's rows (tools/demodb/MainJobSetup.cpp): whole document,
# page by page, PostScript, update and save, unknown style.
ROWS = {"pdf": 8801101, "pages": 8801102, "ps": 8801103, "save": 8801104, "unknown": 8801105}
# The main job's winter flyer (data/demo/D1_main_job.sql): document, variant file.
FLYER_DOCUMENT = 88030101
FLYER_FILE = 88030301
# The asset on the flyer's page 2 (data/demo/documents/main_job_flyer.txt): the red kettle.
FLYER_IMAGE = 16100001


def tool(*command):
    r = subprocess.run(command, capture_output=True, text=True, timeout=60)
    return r.returncode, r.stdout + r.stderr


def boxes(path):
    """Every page's boxes as pdfinfo gives them: {page: {"MediaBox": (x0, y0, x1, y1), ...}}."""
    _, text = tool("pdfinfo", "-box", "-f", "1", "-l", "9999", path)
    pages = {}
    for m in re.finditer(r"Page\s+(\d+)\s+(\w+Box):\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)", text):
        pages.setdefault(int(m.group(1)), {})[m.group(2)] = tuple(float(m.group(i)) for i in range(3, 7))
    return pages


def near(a, b, tolerance=0.6):
    return all(abs(x - y) <= tolerance for x, y in zip(a, b))


def file_name(text):
    """A pattern value as the output file names carry it: a blank becomes '_'."""
    return text.replace(" ", "_")


def automation_texts(script):
    """The automation's texts of its job cycle (block 16 of the text resources) by text id."""
    import xml.etree.ElementTree as ET
    root = os.path.dirname(os.path.dirname(os.path.abspath(script)))
    tree = ET.parse(os.path.join(root, "data", "text", "30015-veskng-notices.xml"))
    return {int(t.get("id")): t.findtext("en") for b in tree.iter("block") if b.get("id") == "16"
            for t in b.iter("text")}


def document_families(script):
    """The font families the main job's document sets, as PDF font names (no blanks)."""
    root = os.path.dirname(os.path.dirname(os.path.abspath(script)))
    families = set()
    with open(os.path.join(root, "data", "demo", "documents", "main_job_flyer.txt")) as f:
        for line in f:
            words = line.split("#")[0].split()
            if len(words) >= 3 and words[0] == "text":
                families.add(words[2].replace("_", ""))
    return families


def saved_marks(script):
    """The marks of the flyer's description: ([(kind and field, the text saved under it)],
    [(kom, pro, kav, version) of each component mark])."""
    root = os.path.dirname(os.path.dirname(os.path.abspath(script)))
    placeholders, components, text = [], [], None
    with open(os.path.join(root, "data", "demo", "documents", "main_job_flyer.txt")) as f:
        for line in f:
            words = line.split("#")[0].split()
            if len(words) >= 4 and words[0] == "text":
                text = " ".join(words[3:])
            elif len(words) == 3 and words[0] == "placeholder":
                placeholders.append((words[1] + words[2], text))
            elif len(words) == 5 and words[0] == "component-mark":
                components.append(tuple(int(w) for w in words[1:]))
    return placeholders, components


def described_looks(script):
    """The face and size of each placeholder's text in the flyer's description, as the stored
    looks print them: [(kind and field, "<family>:<size>")]."""
    root = os.path.dirname(os.path.dirname(os.path.abspath(script)))
    looks, run = [], None
    with open(os.path.join(root, "data", "demo", "documents", "main_job_flyer.txt")) as f:
        for line in f:
            words = line.split("#")[0].split()
            if len(words) >= 4 and words[0] == "text":
                run = f"{words[2]}:{words[1]}"
            elif len(words) == 3 and words[0] == "placeholder":
                looks.append((words[1] + words[2], run))
    return looks


def stored_looks(build, path):
    """How a stored document sets each placeholder's text: [(kind and field, ["<family>:<size>", ...
    one a stretch set alike])], or the failure's text."""
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0:intercept_tls_get_addr=0")
    r = subprocess.run([os.path.join(build, "tools", "demodocs", "vesk_make_demodocs"), "--looks", path],
                       capture_output=True, text=True, timeout=60, env=env)
    if r.returncode != 0:
        return f"exit {r.returncode}: {r.stderr}"
    return [(words[0], [w.rsplit(":", 1)[0] for w in words[1:]])
            for words in (line.split(" ") for line in r.stdout.splitlines())]


def drawn_texts(path, page):
    """The texts a PDF page draws, each with its font's base name (the subset tag cut) and its size
    in points as the content stream sets them: [(font, size, text)]."""
    with tempfile.TemporaryDirectory(prefix="vesk-qdf-") as folder:
        flat = os.path.join(folder, "page.pdf")
        rc, text = tool("qpdf", "--qdf", "--object-streams=disable", "--decode-level=generalized", path,
                        "--pages", path, str(page), "--", flat)
        if rc not in (0, 3):
            return f"qpdf: {text}"
        with open(flat, "rb") as f:
            data = f.read().decode("latin-1")
    objects = {int(m.group(1)): m.group(2) for m in re.finditer(r"(?ms)^(\d+) 0 obj\n(.*?)^endobj", data)}
    # The font resources by name, each named by its base font.
    fonts = {}
    for body in objects.values():
        for fonts_dict in re.findall(r"/Font\s*<<(.*?)>>", body, re.S):
            for name, number in re.findall(r"/(\S+?)\s+(\d+) 0 R", fonts_dict):
                base = re.search(r"/BaseFont\s*/(\S+)", objects.get(int(number), ""))
                if base:
                    fonts[name] = base.group(1).split("+")[-1]
    drawn = []
    for body in objects.values():
        if "stream\n" in body and " Tf" in body:
            drawn += set_texts(body, fonts)
    return drawn


def printed_texts(path):
    """The texts a PostScript file sets, as drawn_texts gives them for a PDF page."""
    with open(path, "rb") as f:
        data = f.read().decode("latin-1")
    # Each font is defined with its name before the key the pages set it by.
    fonts = {}
    for m in re.finditer(r"/FontName\s*/(\S+) def.*?/(\S+) currentdict end definefont", data, re.S):
        fonts[m.group(2)] = m.group(1).split("+")[-1]
    return set_texts(data, fonts)


def set_texts(body, fonts):
    """The texts of a content stream or page description with the font (by the key's name in
    fonts) and the size in points they are set in: [(font, size, text)]."""
    drawn = []
    token = re.compile(r"([-\d.]+) ([-\d.]+) ([-\d.]+) ([-\d.]+) [-\d.]+ [-\d.]+ Tm"
                       r"|/(\S+) ([-\d.]+) Tf"
                       r"|\(((?:\\.|[^\\)])*)\)\s*Tj"
                       r"|\[((?:\\.|[^\\\]])*)\]\s*TJ")
    scale, font, size = 1.0, None, 0.0
    for m in token.finditer(body):
        if m.group(1) is not None:
            scale = (float(m.group(3)) ** 2 + float(m.group(4)) ** 2) ** 0.5
        elif m.group(5) is not None:
            font, size = fonts.get(m.group(5), m.group(5)), float(m.group(6))
        else:
            text = m.group(7) if m.group(7) is not None else "".join(re.findall(r"\(((?:\\.|[^\\)])*)\)",
                                                                                 m.group(8)))
            drawn.append((font, round(size * scale, 2), re.sub(r"\\(.)", r"\1", text)))
    return drawn


def stored_marks(build, path):
    """A stored document's marks as the headless host reads them: ([(kind and field, text)],
    [((kom, pro, kav, version), text)], [(bld, image type, version, placed)]), or the failure's text."""
    if not os.path.isfile(path):
        return f"no {path}"
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0:intercept_tls_get_addr=0")
    r = subprocess.run([os.path.join(build, "tools", "demodocs", "vesk_make_demodocs"), "--marks", path],
                       capture_output=True, text=True, timeout=60, env=env)
    if r.returncode != 0:
        return f"exit {r.returncode}: {r.stderr}"
    placeholders, components, images = [], [], []
    for line in r.stdout.splitlines():
        words = line.split(" ")
        if words[0] == "image":
            images.append(tuple(int(w) for w in words[1:]))
        elif words[0] == "component":
            components.append((tuple(int(w) for w in words[1:5]), " ".join(words[5:])))
        else:
            placeholders.append((words[0], " ".join(words[1:])))
    return placeholders, components, images


def summary(stdout):
    """The script's table of the jobs: {key: (type, result, [files])}."""
    table, key = {}, None
    lines = stdout.split("Jobs:\n", 1)[-1].splitlines()[1:]
    for line in lines:
        m = re.match(r"  (\d+) .+?  +(\d+ [a-zA-Z ]+?)  +(\S.*)$", line)
        if m:
            key = int(m.group(1))
            table[key] = (m.group(2), m.group(3), [])
        elif line.startswith("    ") and key is not None:
            table[key][2].append(line.strip())
        else:
            break
    return table


def killed_run(script, build, out, which):
    """The script killing `which` ("server" or "host") with SIGKILL once the automation runs: its
    exit code, output and error output. A script that missed the death would wait its 600 s."""
    env = dict(os.environ, RUN_SECONDS="600")
    process = subprocess.Popen(["bash", script, "--build-dir", build, out], stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, text=True, env=env)
    said = []
    for line in process.stdout:
        said.append(line)
        m = re.match(r"   the stand-in server is process (\d+), the host program process (\d+)$", line)
        if m:
            # The host past its start, so that the death falls into the run.
            for _ in range(100):
                if os.path.exists(os.path.join(out, "host.out")) and glob.glob(
                        os.path.join(out, "appdata", "local", "**", "ZI6_Automat_*.log"), recursive=True):
                    break
                time.sleep(0.1)
            os.kill(int(m.group(1) if which == "server" else m.group(2)), 9)
            break
    try:
        rest, errors = process.communicate(timeout=90)
    except subprocess.TimeoutExpired:
        process.kill()
        rest, errors = process.communicate()
        return None, "".join(said) + rest, errors
    return process.returncode, "".join(said) + rest, errors


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--script", required=True)
    parser.add_argument("--build", required=True)
    parser.add_argument("--keep", help="a folder to keep the output in, for a look")
    args = parser.parse_args()
    failures = []

    def check(condition, text):
        if not condition:
            failures.append(text)
        return condition

    with tempfile.TemporaryDirectory(prefix="vesk-main-job-e2e-") as folder:
        out = args.keep or os.path.join(folder, "out")
        env = dict(os.environ, RUN_SECONDS=os.environ.get("RUN_SECONDS", "90"))
        r = subprocess.run(["bash", args.script, "--build-dir", args.build, out], capture_output=True, text=True,
                           timeout=170, env=env)
        if not check(r.returncode == 0, f"the script ended with {r.returncode}:\n{r.stdout}\n{r.stderr}"):
            for name in ("host.err", "host.out"):
                path = os.path.join(out, name)
                if os.path.exists(path):
                    with open(path, errors="replace") as f:
                        print(f"--- {name} (end)\n" + f.read()[-4000:])
            for text in failures:
                print("FAIL:", text)
            return 1

        db = sqlite3.connect(f"file:{os.path.join(out, 'server', 'demo.db')}?mode=ro", uri=True)
        one = lambda sql, *values: (db.execute(sql, values).fetchone() or (None,))[0]

        # The names: the project folder and the patterns' values from the rows.
        project = one("SELECT katbezc FROM kat, kav WHERE kavkatkeyi = katkeyi AND kavkeyi = "
                      "(SELECT aqulf2i FROM aqu WHERE aqukeyi = ?)", ROWS["unknown"])
        check(project, "the flyer's project has a name")
        project = project or "?"
        whole = os.path.join(out, "pdf", project, file_name(project) + ".pdf")
        check(os.path.isfile(whole), f"no {whole}; the script said:\n{r.stdout}")
        # One file a page, named by the working page ($(WPFrom)) from the document's first to its last.
        first, last = db.execute("SELECT doksnei, doksnli FROM dok WHERE dokkeyi = ?", (FLYER_DOCUMENT,)).fetchone()
        pages = [os.path.join(out, "pdf-pages", project, f"{file_name(project)}_{page}.pdf")
                 for page in range(first, last + 1)]
        check(len(pages) == 4, f"the flyer has pages {first} to {last}")
        made = sorted(glob.glob(os.path.join(out, "pdf-pages", "**", "*.pdf"), recursive=True))
        check(made == sorted(pages), f"the page files are {made}, not {sorted(pages)}")
        ps = sorted(glob.glob(os.path.join(out, "ps", "**", "*.ps"), recursive=True))
        check(len(ps) == 1, f"one PostScript file, not {ps}")
        check(not glob.glob(os.path.join(out, "pdf-unknown-style", "**", "*.pdf"), recursive=True),
              "the job with the unknown style wrote a PDF")

        # Page counts, boxes and fonts.
        for path, count in [(whole, 4)] + [(p, 1) for p in pages]:
            if not os.path.isfile(path):
                continue
            rc, text = tool("qpdf", "--check", path)
            check(rc == 0, f"qpdf --check {path}: {text}")
            rc, text = tool("qpdf", "--show-npages", path)
            check(rc == 0 and text.strip() == str(count), f"{path} has {text.strip()} pages, not {count}")
            found = boxes(path)
            check(sorted(found) == list(range(1, count + 1)), f"pdfinfo -box {path} gives pages {sorted(found)}")
            for page, box in sorted(found.items()):
                bleed = (-BLEED, -BLEED, A4[0] + BLEED, A4[1] + BLEED)
                trim = box.get("TrimBox", ())
                # The boxes are in the media box's coordinates, whose origin may be the bleed's corner.
                origin = trim[:2] if trim else (0, 0)
                shifted = lambda b: tuple(v - origin[i % 2] for i, v in enumerate(b))
                check(trim and near(shifted(trim), (0, 0) + A4), f"{path} page {page}: TrimBox {trim}")
                check(near(shifted(box.get("BleedBox", ())), bleed), f"{path} page {page}: BleedBox {box}")
                check(near(shifted(box.get("MediaBox", ())), bleed), f"{path} page {page}: MediaBox {box}")
            # Every font of the file embedded; the whole document carries each family it sets.
            rc, text = tool("pdffonts", path)
            fonts = [line.split() for line in text.splitlines()[2:] if line.strip()]
            check(rc == 0 and all(len(f) >= 7 and f[-5] == "yes" for f in fonts),
                  f"{path}: a font is not embedded:\n{text}")
            if path == whole:
                names = {f[0].split("+")[-1] for f in fonts}
                wanted = document_families(args.script)
                check(wanted and names == wanted, f"{path} has the fonts {sorted(names)}, not {sorted(wanted)}")
        if os.path.isfile(whole):
            rc, text = tool("pdftoppm", "-f", "1", "-l", "1", "-r", "36", "-png", "-singlefile", whole,
                            os.path.join(out, "first-page"))
            check(rc == 0 and os.path.getsize(os.path.join(out, "first-page.png")) > 0, f"pdftoppm: {text}")
        # Page 2's image frame carries the asset its slug names, loaded by the job at the asset's size.
        asset = db.execute("SELECT bldbrei, bldhoei FROM bld WHERE bldkeyi = ?", (FLYER_IMAGE,)).fetchone()
        for path, page in [(whole, 2), (pages[1], 1)]:
            if os.path.isfile(path):
                _, text = tool("pdfimages", "-list", path)
                images = [line.split() for line in text.splitlines()[2:] if line.strip()]
                found = [(int(i[0]), int(i[3]), int(i[4])) for i in images if len(i) > 4 and i[2] == "image"]
                check(asset and found == [(page, asset[0], asset[1])],
                      f"{path}: the images are {found}, not the asset {asset} on page {page}")
        for path in ps:
            with open(path, errors="replace") as f:
                text = f.read()
            check("%%Pages: 4" in text, f"{path} does not hold %%Pages: 4")

        # The queue: the four jobs that worked are gone; the unknown style's row is locked with the
        # invalid setting's text and then the style's.
        left = {key for (key,) in db.execute("SELECT aqukeyi FROM aqu WHERE aqukeyi BETWEEN 8801101 AND 8801105")}
        check(left == {ROWS["unknown"]}, f"rows left in the queue: {sorted(left)}")
        locked, error = db.execute("SELECT aquspes, aquerrc FROM aqu WHERE aqukeyi = ?",
                                   (ROWS["unknown"],)).fetchone() or (None, None)
        check(locked == 1, f"the unknown style's row has aquspes {locked}")
        texts = automation_texts(args.script)
        wanted = f'{texts[9]} {texts[81]} "No such style"'
        check(error == wanted, f"the unknown style's row says {error!r}, not {wanted!r}")

        # The layout file stored back as the next version by the save job, which runs once: a job
        # that ran again would store a version more (each run saves the layout it brought up to
        # date, also when no row changed).
        runs = 0
        for path in glob.glob(os.path.join(out, "appdata", "local", "**", "ZI6_Automat_*.log"), recursive=True):
            with open(path, "rb") as f:
                runs += f.read().decode("utf-8", errors="replace").count(f" Start Job {ROWS['save']}\r\n")
        check(runs == 1, f"the save job started {runs} times, not once")
        version = one("SELECT dvfvnrs FROM dvf WHERE dvfkeyi = ?", FLYER_FILE)
        check(version == 1 + runs, f"dvfvnrs is {version}, not {1 + runs} after {runs} runs of the save job")
        for stored_version in range(2, 2 + runs):
            stored = os.path.join(out, "server", "store", "doc", str(FLYER_FILE), f"v{stored_version}")
            check(os.path.isfile(stored) and os.path.getsize(stored) > 0, f"the file server has no {stored}")
        # Opened in the host, the new version's placeholders show the database values: the project
        # variant's name on page 1 and, inside the orchard stall's component on page 2, the element's
        # name. The first version still has the texts it was saved with, those of its description.
        variant = one("SELECT kavbezc FROM kav, dok WHERE kavkeyi = dokkavkeyi AND dokkeyi = ?", FLYER_DOCUMENT)
        saved, components = saved_marks(args.script)
        described = check(len(saved) == 2 and len(components) == 1,
                          f"the flyer's description has the marks {saved} {components}")
        element = one("SELECT probezc FROM pro WHERE prokeyi = ?", components[0][1]) if described else None
        current = [("7C", variant), ("0C", element)]
        for version, wanted in ((1, saved), *((v, current) for v in range(2, 2 + runs))) if described else ():
            path = os.path.join(out, "server", "store", "doc", str(FLYER_FILE), f"v{version}")
            found = stored_marks(args.build, path)
            ok = isinstance(found, tuple) and found[0] == wanted
            # The component mark keeps its keys and still holds its placeholder's text.
            ok = ok and [keys for keys, _ in found[1]] == components and found[1][0][1].endswith(wanted[1][1])
            # Page 2's frame keeps the asset's slug and its picture: version 1 was stored with it, and
            # the save job, which loads no assets, stores it back as it was.
            ok = ok and [(image[0], image[3]) for image in found[2]] == [(FLYER_IMAGE, 1)]
            check(ok, f"version {version}'s marks are {found}, not {wanted} inside the component {components}")
        # The new text keeps the face and size the placeholder's text had: in each stored version as
        # the description sets it, in the whole PDF as the font and size its page draws it with.
        if described:
            looks = [(plh, [look]) for plh, look in described_looks(args.script)]
            for version in range(1, 2 + runs):
                path = os.path.join(out, "server", "store", "doc", str(FLYER_FILE), f"v{version}")
                found = stored_looks(args.build, path) if os.path.isfile(path) else f"no {path}"
                check(found == looks, f"version {version} sets its placeholders as {found}, not {looks}")
        if described and os.path.isfile(whole):
            for page, (_, value), (_, look) in zip((1, 2), current, described_looks(args.script)):
                family, size = look.split(":")
                wanted = (family.replace("_", ""), float(size))
                drawn = drawn_texts(whole, page)
                found = [(font, size) for font, size, text in drawn if text == value] \
                    if isinstance(drawn, list) else drawn
                check(found == [wanted], f"the PDF's page {page} draws {value!r} as {found}, not {[wanted]}: {drawn}")
                # The face the page draws it with is one pdffonts lists for the page, embedded.
                rc, text = tool("pdffonts", "-f", str(page), "-l", str(page), whole)
                embedded = {f[0].split("+")[-1] for f in (line.split() for line in text.splitlines()[2:])
                            if len(f) >= 7 and f[-5] == "yes"}
                check(rc == 0 and wanted[0] in embedded, f"pdffonts of page {page}: {sorted(embedded)}\n{text}")
                # The PostScript file sets it alike.
                for path in ps:
                    printed = [(font, size) for font, size, text in printed_texts(path) if text == value]
                    check(printed == [wanted], f"{path} sets {value!r} as {printed}, not {[wanted]}")
        # The component step of the document update keeps the orchard stall's component in step:
        # after the saving job it is still recorded placed in the flyer, at the version its mark
        # carries, and the stored version 2 still holds its mark (above).
        if described:
            placed = one("SELECT komplas || ',' || COALESCE(komdokkeyi, 0) || ',' || komvnrs FROM kom "
                         "WHERE komkeyi = ? AND komkavkeyi = ?", components[0][0], components[0][2])
            wanted = f"1,{FLYER_DOCUMENT},{components[0][3]}"
            check(placed == wanted, f"the orchard stall's component row says {placed!r}, not {wanted!r}")
        if described and os.path.isfile(whole):
            for page, (_, value), (_, old) in zip((1, 2), current, saved):
                _, text = tool("pdftotext", "-f", str(page), "-l", str(page), whole, "-")
                check(value and value in text and old not in text,
                      f"the PDF's page {page} does not show {value!r} in place of {old!r}:\n{text}")

        # The automation log.
        logs = glob.glob(os.path.join(out, "appdata", "local", "**", "ZI6_Automat_*.log"), recursive=True)
        check(len(logs) == 1, f"one automation log, not {logs}")
        if logs:
            with open(logs[0], "rb") as f:
                log = f.read().decode("utf-8", errors="replace")
            # The log names a file as the application keeps paths, in the Windows form.
            for path in [whole] + pages:
                logged = path.replace("/", "\\")
                check(f" Create PDF file: {logged}\r\n" in log, f"the log has no ' Create PDF file: {logged}'")
            check("  Used PDF setting: Demo print" in log, "the log has no '  Used PDF setting: Demo print'")
            check(" Create Postscript file: " in log, "the log has no ' Create Postscript file: '")
            check("----- 4 jobs executed" in log, "the log has no '----- 4 jobs executed'")
            # Each job that worked counts once; the failed one does not count.
            check("----- 5 jobs executed" not in log, "the log counts a fifth job")

        # The script's table: every queued job with its type, result and the files it wrote, in
        # the output folder's terms; the unknown style's failure shown with the queue's text.
        table = summary(r.stdout)
        rel = lambda path: os.path.relpath(path, out)
        wanted = {
            ROWS["pdf"]: ("11 PDF export", "done", [rel(whole)]),
            ROWS["pages"]: ("11 PDF export", "done", [rel(p) for p in pages]),
            ROWS["ps"]: ("15 PostScript export", "done", [rel(p) for p in ps]),
            ROWS["save"]: ("21 update and save", "done",
                           [f"layout file {FLYER_FILE} on the file server, version {1 + runs}"]),
            ROWS["unknown"]: ("11 PDF export", f"failed as expected: {error}", []),
        }
        check(table == wanted, f"the script's table is {table}, not {wanted}:\n{r.stdout}")
        check("did not work" not in r.stderr, f"the script says a job did not work: {r.stderr}")

        # A process that dies during the run stops the script at once with its name and output.
        for which, name, where in (("server", "the stand-in server", ["server/standin.out", "host.out"]),
                                   ("host", "the host program", ["host.out", "host.err"])):
            folder_of_run = os.path.join(folder, f"killed-{which}")
            code, said, errors = killed_run(args.script, args.build, folder_of_run, which)
            wanted = f"main-job: {name} ended during the run (killed by signal 9); its output is in "
            check(code == 1 and wanted in errors and all(os.path.join(folder_of_run, w) in errors for w in where),
                  f"with {name} killed the script ended with {code}:\n{said}\n{errors}")
            check("Jobs:" not in said, f"with {name} killed the script went on to its table:\n{said}")

    for text in failures:
        print("FAIL:", text)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
