#!/usr/bin/env python3
"""Refuses an #include that goes up a layer.

Every library sits in one layer; its sources may include headers of their own layer and of
the layers below, never of a layer above. The platform layer (the operating-system layer and
the stand-in programs and client libraries) includes nothing but the platform layer. Tests,
fuzz targets and tools may include anything; benchmarks anything but the tests.

The module layer is ordered in floors (MODULE_FLOORS): a module library includes the modules of
the floors below its own, never one of its own floor or above; every module folder lies in a
floor. A module whose sub-folders are ordered (MODULE_SUBFOLDERS) is held to the subject rule
among its sub-folders, its own folder (the module's object) reaching every one of them.

Inside a library whose subject folders are ordered (SUBJECTS), a file of one subject includes
files of its own subject, of the subjects before it and of the library's own folder, never of
a subject after it; a file in the library's own folder includes no subject. A subject whose own
sub-folders are ordered (NESTED) is held to the same rule among its sub-folders.

The headless host (platform/hostsim) is a program of its own: nothing outside it includes its
folders other than sdk/, and of the system only host/, ix/ and interchange/ include sdk/ (tests
drive the host through their driver and may include it whole).

Usage: scripts/check-layering.py [repository root]; exit status 1 lists every offending line.
       scripts/check-layering.py --self-test: runs the check on small trees that break each rule.
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import treecheck  # noqa: E402

# Lowest layer first. A path belongs to the longest prefix that matches it.
LAYERS = [
    "platform",
    "platform/hostsim",  # the headless host: itself and the platform layer, nothing of the system
    "base/core",
    "base/io",
    "base/geometry",
    "base/net",
    "db",
    "datamodel",
    "managers/sql",
    "managers/impl",
    "managers/values",
    "managers/session",
    "managers/config",
    "managers/search",
    "managers/registry",
    "managers/proxies",
    "managers/objects",
    "managers/selectors",
    # Remote services serve the data layer: the domain managers call web services and the
    # file server.
    "services",
    "managers/domain",
    # The framework (its subject order below: handles of host objects, then the records that may
    # carry them, then the rest).
    "ix",
    "host",
    # The interchange values and record kinds: plain data, below every host library.
    "host/values",
    # The host libraries, ordered by what calls what.
    "host/core",
    "host/ui",
    "host/document",
    # The driver interfaces of the interchange formats, below every format.
    "interchange",
    # The XPress-style model, its import over the drivers, the aic XML format over the drivers.
    "interchange/xp",
    "interchange/xpimport",
    "interchange/aic",
    # The ztxp format reads and builds the XPress-style model below it.
    "interchange/ztxp",
    "tables",
    "app",
    # The module libraries in floors, lowest first (MODULE_FLOORS below): a module includes the
    # modules of the floors under its own, never one of its own floor or above.
    "modules",
    # The plug-in's library and module, over every library.
    "plugin",
]
# The floors of the module layer, lowest first: each module library (its folder; a module's UI
# is the sibling library <role>ui, in a floor of its own above the module's) sits in one floor.
# The order follows what the modules call: a module calls the lower floors directly, the higher
# ones only through their contracts in app/contracts. The application's own modules (the
# document choosers) and the document chooser palette lie low, as the feature modules build
# their choosers on them.
MODULE_FLOORS = [
    # On the application core and the common UI only.
    ["modules/checks", "modules/context", "modules/logos"],
    ["app/modules", "modules/docpalette", "modules/settings", "modules/tables", "modules/templates",
     "modules/textlimits"],
    # Template documents under the pictures, the raster and the proof corrections.
    ["modules/corrections", "modules/linkui", "modules/pictures", "modules/raster"],
    # Components are made of templates and pictures.
    ["modules/components", "modules/mobile", "modules/templateui"],
    ["modules/compcmds", "modules/fields", "modules/picturesui"],
    # The documents module runs the component commands, the fields' feature points, the tables
    # and the raster at an update.
    ["modules/automation", "modules/batch", "modules/documents", "modules/fieldsui", "modules/jobs",
     "modules/sections"],
    ["modules/automationui", "modules/debug", "modules/elementdata", "modules/export"],
    ["modules/browser"],
    ["modules/compui", "modules/elementthumbs"],
    ["modules/elementlists", "modules/mobileui"],
    ["modules/checklog"],
]
MODULES = "modules"
_modules_at = LAYERS.index(MODULES)
LAYERS[_modules_at + 1:_modules_at + 1] = [folder for floor in MODULE_FLOORS for folder in floor]
RANK = {prefix: rank for rank, prefix in enumerate(LAYERS)}
for _floor_rank, _floor in enumerate(MODULE_FLOORS):
    for _folder in _floor:
        RANK[_folder] = len(LAYERS) + _floor_rank
RANK["plugin"] = len(LAYERS) + len(MODULE_FLOORS)
FLOOR = {folder: rank for rank, floor in enumerate(MODULE_FLOORS, 1) for folder in floor}

# Libraries whose subject folders have an order, lowest first. Where two subjects need each
# other, the shared piece moves down (into a lower subject or `common`).
SUBJECTS = {
    # Objects and error codes lowest, strings over them, containers of both, the byte streams,
    # then the values with the tagged reader and writer they read and write themselves through,
    # the miscellany over the values, the list models last.
    "base/core": ["object", "string", "container", "stream", "value", "misc", "list"],
    "managers/domain": [
        "common",
        "components",
        "elements",
        "documents",
        "catalogues",
        "checks",
        "dunka",
        "image",
        "logo",
        "raster",
        "rights",
        "templates",
        "job",
        "lifecycle",
    ],
    "host/values": ["scheme", "records", "graphics", "text", "layout"],
    "ix": ["objects", "storage", "core", "window", "utils"],
    # What both the observers and the commands use sits low: the receiver loop and the pending box
    # copy in `common`, the undo invalidation in `inval`. The observers deliver, the commands post.
    "host/document": [
        "common",
        "inval",
        "storage",
        "startup",
        "marks",
        "documents",
        "tables",
        "observers",
        "commands",
    ],
    # Controls are built of the custom controls and primitives; dialogs hold controls and answer
    # actions; drag and drop works on dialogs.
    "host/ui": [
        "common",
        "registry",
        "custom",
        "primitives",
        "imagelist",
        "imageview",
        "listbox",
        "tree",
        "controls",
        "draw",
        "snapshots",
        "selection",
        "observers",
        "tools",
        "actions",
        "menus",
        "dialogs",
        "dragdrop",
    ],
    "app": ["contracts", "core", "ui"],
    # The component areas lowest; temporary documents, then the section documents that open them.
    "modules/sections": ["strike", "zereder", "tempdoc", "sections"],
    # The headless host's sub-libraries, lowest first.
    "platform/hostsim": ["sdk", "runtime", "cmd", "model", "io", "ui", "app"],
    "interchange/ztxp": ["drivers", "frame", "story", "colors", "boxes", "objects"],
    # A story holds anchored tables and layout objects, and a cell and a page item hold stories:
    # the story elements reach the others only through the makers their readers and writers set.
    "interchange/aic": ["story", "table", "text", "layobj", "objects"],
    # The XPress-style records and values first; a colour's implementation sits with the colour
    # data it wraps.
    "interchange/xp": [
        "records",
        "texts",
        "attributes",
        "styles",
        "presets",
        "story",
        "tables",
        "boxes",
        "names",
        "objects",
    ],
    "tables": [
        "data",
        "matrix",
        "builder",
        "format",
        "creator",
        "document",
        "tabtext",
    ],
}

# Subject folders whose own sub-folders have an order, lowest first, checked the same way among
# the files of that subject: a sub-folder includes its own, those before it and the subject's own
# folder, never one after it.
NESTED = {
    # The headless host's model (one library): the declarations the subjects call across in
    # `common`, swatches with the colours they hold, styles over graphic attributes, a story's text
    # and the tables anchored in it, the documents that hold them all on top.
    "platform/hostsim/model": ["common", "graphics", "styles", "text", "tables", "documents"],
    # The document utilities: in `common` the declarations the roles call across (the utility
    # classes whose bodies lie in several roles, the plug-in's document data); the pages under the
    # documents' own utilities, the styles under the text, the stories and the layout objects that
    # read both, the output on top.
    "host/document/documents": ["common", "pages", "docutils", "styles", "text", "story", "layobj", "output"],
}

# Modules whose sub-folders have an order, lowest first: a sub-folder includes its own, those
# before it and the module's own folder (the module's object and what it holds), never one after
# it. The module's own folder reaches every sub-folder.
MODULE_SUBFOLDERS = {
    "modules/documents": ["catchwords", "sync"],
    # The list models and the tree sources under the dialogs, the browser that opens them, the
    # assignment palette that shows the browser's images.
    "modules/picturesui": ["models", "dialogs", "browser", "assign", "palettes"],
    # The raster's model, the list models and field configuration, the editing state of a raster
    # element or page, the commands that read and write them, the palettes, the grids, the
    # editor's rule pages, and the editor dialogs on top.
    "modules/raster": ["model", "lists", "editing", "commands", "palettes", "grids", "rkp", "editors"],
}

# Folders outside the layers: (folder, folders it must not include).
OUTSIDE = {
    "tests": (),
    "fuzz": (),
    "tools": (),
    "bench": ("tests",),
}

# Folders that hold no sources of their own (build trees, data files).
IGNORED = {"build", "data", "scripts", "cmake", ".git", ".ci", "doc", "docs"}

# The headless host, its one folder the system may include, and the layers that may include it.
HOSTSIM = "platform/hostsim"
HOSTSIM_SDK = "platform/hostsim/sdk"
HOSTSIM_SDK_USERS = ("host", "ix", "interchange")
# The host libraries are layers of their own below host/.
HOSTSIM_SDK_USERS += ("host/core", "host/ui", "host/document")

# The host libraries, which the modules reach only through the framework's facades (ix/); of host/
# the modules include the plain interchange values and records (host/values) alone.
HOST_LIBRARIES = ("host/core", "host/ui", "host/document")

# Deliberate exceptions: (including file, included path). Keep this list short and say why.
ALLOWED = set()

SOURCE_SUFFIXES = (".h", ".hpp", ".hh", ".c", ".cc", ".cpp", ".cxx", ".inc", ".ipp")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def layer_of(path):
    """The layer prefix of a repository path, or None."""
    best = None
    for prefix in LAYERS:
        if path == prefix or path.startswith(prefix + "/"):
            if best is None or len(prefix) > len(best):
                best = prefix
    return best


def subject_of(layer, path):
    """The subject folder of a path inside a library with ordered subjects: its rank, or -1 for
    the library's own folder, or None for a folder the order does not name."""
    rest = path[len(layer) + 1:].split("/")
    if len(rest) == 1:
        return -1, ""
    order = SUBJECTS[layer]
    return (order.index(rest[0]) if rest[0] in order else None), rest[0]


def ordered_subfolder(path, orders):
    """The ordered folder (a key of orders) a path lies in and its sub-folder there: (folder,
    rank, name), rank -1 for the folder's own files and None for a sub-folder the order does not
    name; None outside."""
    for folder, order in orders.items():
        if path.startswith(folder + "/"):
            rest = path[len(folder) + 1:].split("/")
            if len(rest) == 1:
                return folder, -1, ""
            return folder, (order.index(rest[0]) if rest[0] in order else None), rest[0]
    return None


def nested_of(path):
    return ordered_subfolder(path, NESTED)


def module_subfolder_of(path):
    return ordered_subfolder(path, MODULE_SUBFOLDERS)


def top_folder(path):
    return path.split("/", 1)[0]




def check_file(root, path, problems):
    top = top_folder(path)
    own = layer_of(path)
    if own is None and top not in OUTSIDE:
        problems.append(f"{path}: lies in no layer; add its folder to LAYERS or OUTSIDE in {sys.argv[0]}")
        return
    if own == MODULES:
        folder = "/".join(path.split("/")[:2])
        problems.append(f"{path}: lies in no floor of the modules; add {folder} to MODULE_FLOORS in {sys.argv[0]}")
        return
    own_subject = None
    if own in SUBJECTS:
        own_subject = subject_of(own, path)
        if own_subject[0] is None:
            problems.append(f"{path}: lies in no subject of {own}; add {own_subject[1]} to SUBJECTS in {sys.argv[0]}")
            return
    own_nested = nested_of(path)
    if own_nested is not None and own_nested[1] is None:
        problems.append(f"{path}: lies in no sub-folder of {own_nested[0]}; add {own_nested[2]} to NESTED in {sys.argv[0]}")
        return
    own_sub = module_subfolder_of(path)
    if own_sub is not None and own_sub[1] is None:
        problems.append(f"{path}: lies in no sub-folder of {own_sub[0]}; add {own_sub[2]} to MODULE_SUBFOLDERS in {sys.argv[0]}")
        return
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            target = treecheck.resolve_include(root, path, m.group(1))
            if (path, target) in ALLOWED:
                continue
            target_top = top_folder(target)
            where = f"{path}:{number}: includes {m.group(1)}"
            if own is None:
                if target_top in OUTSIDE[top]:
                    problems.append(f"{where} ({top}/ must not include {target_top}/)")
                continue
            if target_top in OUTSIDE:
                problems.append(f"{where} (system code must not include {target_top}/)")
                continue
            theirs = layer_of(target)
            if theirs is None:
                continue  # a system or third-party header, or not a repository path
            if theirs == HOSTSIM and own != HOSTSIM:
                if not target.startswith(HOSTSIM_SDK + "/"):
                    folder = "/".join(target.split("/")[:3])
                    problems.append(f"{where} ({folder} is the host's own; outside it only {HOSTSIM_SDK} is included)")
                elif own.split("/")[0] not in HOSTSIM_SDK_USERS:
                    problems.append(f"{where} (only host/, ix/ and interchange/ include {HOSTSIM_SDK})")
                continue
            if top == "modules" and theirs in HOST_LIBRARIES:
                problems.append(f"{where} (a module reaches {theirs} through a facade row of ix/)")
                continue
            if own == "platform" and theirs != "platform":
                problems.append(f"{where} (the platform layer includes only platform/)")
            elif RANK[theirs] > RANK[own]:
                problems.append(f"{where} ({theirs} lies above {own})")
            elif theirs != own and RANK[theirs] == RANK[own]:
                problems.append(f"{where} ({theirs} shares floor {FLOOR[own]} with {own})")
            elif theirs == own and own_sub is not None and own_sub[1] >= 0:
                their_sub = module_subfolder_of(target)
                if their_sub is not None and their_sub[0] == own_sub[0] and (their_sub[1] is None or their_sub[1] > own_sub[1]):
                    problems.append(f"{where} ({own_sub[0]}/{their_sub[2]} lies after {own_sub[2]} in the module's sub-folder order)")
            elif theirs == own and own_subject is not None:
                their_subject = subject_of(own, target)
                if their_subject[0] is None or their_subject[0] > own_subject[0]:
                    mine = own_subject[1] or "the library's own folder"
                    problems.append(f"{where} ({own}/{their_subject[1]} lies after {mine} in the subject order)")
                elif own_nested is not None:
                    their_nested = nested_of(target)
                    if their_nested is not None and their_nested[0] == own_nested[0]:
                        if their_nested[1] is None or their_nested[1] > own_nested[1]:
                            mine = own_nested[2] or "its own folder"
                            problems.append(f"{where} ({own_nested[0]}/{their_nested[2]} lies after {mine} "
                                            f"in the sub-folder order)")


def check_tree(root):
    problems = []
    count = 0
    for rel_folder, files in treecheck.walk_tree(root, IGNORED):
        for name in files:
            if name.endswith(SOURCE_SUFFIXES):
                count += 1
                check_file(root, f"{rel_folder}/{name}", problems)
    return problems, count


# Trees of (path, included paths) and the problems the check must report on them, by a piece of
# each message; an empty list: the tree passes.
SELF_TESTS = [
    ("a module including the host's values, the facades, and a host library",
     {"modules/sections/A.cpp": ["host/values/records/KomSlug.h", "ix/utils/IxSwatchColors.h",
                                 "host/document/documents/docutils/IxSwatchUtils.h"],
      "modules/elementdata/B.cpp": ["host/core/InLayoutUtils.h", "host/ui/dialogs/D.h"],
      "host/values/records/KomSlug.h": [], "ix/utils/IxSwatchColors.h": [],
      "host/document/documents/docutils/IxSwatchUtils.h": ["host/core/InLayoutUtils.h"],
      "host/core/InLayoutUtils.h": [], "host/ui/dialogs/D.h": []},
     ["modules/sections/A.cpp:3: includes host/document/documents/docutils/IxSwatchUtils.h (a module reaches host/document",
      "modules/elementdata/B.cpp:1: includes host/core/InLayoutUtils.h (a module reaches host/core",
      "modules/elementdata/B.cpp:2: includes host/ui/dialogs/D.h (a module reaches host/ui"]),
    ("sibling subjects along the order",
     {"managers/domain/lifecycle/A.cpp": ["managers/domain/elements/B.h", "managers/domain/Root.h"],
      "managers/domain/elements/B.h": ["managers/domain/common/C.h"],
      "managers/domain/common/C.h": [], "managers/domain/Root.h": []}, []),
    ("sibling subject against the order",
     {"managers/domain/elements/B.cpp": ["managers/domain/documents/D.h"],
      "managers/domain/documents/D.h": []}, ["managers/domain/documents lies after elements"]),
    ("library's own folder including a subject",
     {"managers/domain/Root.h": ["managers/domain/common/C.h"], "managers/domain/common/C.h": []},
     ["managers/domain/common lies after the library's own folder"]),
    ("subject the order does not name",
     {"managers/domain/stray/E.cpp": []}, ["lies in no subject of managers/domain"]),
    ("the host's sdk from host, ix and interchange",
     {"host/core/A.cpp": ["platform/hostsim/sdk/S.h"], "ix/core/B.cpp": ["platform/hostsim/sdk/S.h"],
      "interchange/aic/C.cpp": ["platform/hostsim/sdk/S.h"],
      "platform/hostsim/model/M.cpp": ["platform/hostsim/runtime/R.h", "platform/hostsim/sdk/S.h"],
      "tests/platform/hostsim/T.cpp": ["platform/hostsim/runtime/R.h"],
      "platform/hostsim/sdk/S.h": [], "platform/hostsim/runtime/R.h": []}, []),
    ("the host's sdk from a layer that may not use the host",
     {"base/core/A.cpp": ["platform/hostsim/sdk/S.h"], "platform/sys/P.cpp": ["platform/hostsim/sdk/S.h"],
      "platform/hostsim/sdk/S.h": []},
     ["base/core/A.cpp:1: includes platform/hostsim/sdk/S.h (only host/, ix/ and interchange/",
      "platform/sys/P.cpp:1: includes platform/hostsim/sdk/S.h (only host/, ix/ and interchange/"]),
    ("the host's own folders from the system",
     {"host/core/A.cpp": ["platform/hostsim/runtime/R.h"], "ix/core/B.cpp": ["platform/hostsim/model/M.h"],
      "platform/hostsim/runtime/R.h": [], "platform/hostsim/model/M.h": []},
     ["platform/hostsim/runtime is the host's own", "platform/hostsim/model is the host's own"]),
    ("include up a layer",
     {"managers/values/V.cpp": ["managers/objects/O.h"], "managers/objects/O.h": []},
     ["managers/objects lies above managers/values"]),
    ("the host's sub-libraries along their order",
     {"platform/hostsim/ui/U.cpp": ["platform/hostsim/io/F.h", "platform/hostsim/model/M.h",
                                    "platform/hostsim/cmd/C.h", "platform/hostsim/runtime/R.h"],
      "platform/hostsim/io/F.h": ["platform/hostsim/model/M.h"],
      "platform/hostsim/model/M.h": ["platform/hostsim/cmd/C.h", "platform/hostsim/sdk/S.h"],
      "platform/hostsim/cmd/C.h": ["platform/hostsim/runtime/R.h"],
      "platform/hostsim/runtime/R.h": ["platform/hostsim/sdk/S.h"], "platform/hostsim/sdk/S.h": []}, []),
    ("the host's model saving through its output, its sdk naming the runtime",
     {"platform/hostsim/model/M.cpp": ["platform/hostsim/io/F.h"], "platform/hostsim/io/F.h": [],
      "platform/hostsim/sdk/S.h": ["platform/hostsim/runtime/R.h"], "platform/hostsim/runtime/R.h": []},
     ["platform/hostsim/io lies after model", "platform/hostsim/runtime lies after sdk"]),
    ("a host folder the order does not name",
     {"platform/hostsim/stray/X.cpp": []}, ["lies in no subject of platform/hostsim"]),
    ("framework subjects along and against their order",
     {"ix/utils/U.cpp": ["ix/window/W.h", "ix/core/C.h"], "ix/window/W.h": ["ix/core/C.h"],
      "ix/core/C.h": ["ix/storage/S.h", "ix/objects/O.h"], "ix/storage/S.h": ["ix/objects/O.h"],
      "ix/objects/O.h": ["ix/core/C.h"], "ix/window/W.cpp": ["ix/utils/U.h"], "ix/utils/U.h": []},
     ["ix/core lies after objects", "ix/utils lies after window"]),
    ("document subjects: commands over observers over documents over the shared pieces",
     {"host/document/commands/C.cpp": ["host/document/observers/O.h", "host/document/common/L.h"],
      "host/document/observers/O.h": ["host/document/documents/D.h", "host/document/common/L.h"],
      "host/document/documents/D.h": ["host/document/common/L.h"], "host/document/common/L.h": [],
      "host/document/observers/O.cpp": ["host/document/commands/C.h"], "host/document/commands/C.h": [],
      "host/document/documents/D.cpp": ["host/document/observers/O.h"]},
     ["host/document/commands lies after observers", "host/document/observers lies after documents"]),
    ("user-interface subjects: dialogs over actions, actions under menus",
     {"host/ui/dialogs/D.cpp": ["host/ui/actions/A.h", "host/ui/controls/C.h", "host/ui/common/P.h"],
      "host/ui/menus/M.cpp": ["host/ui/actions/A.h"], "host/ui/actions/A.h": [], "host/ui/controls/C.h": [],
      "host/ui/common/P.h": [], "host/ui/actions/A.cpp": ["host/ui/menus/M.h", "host/ui/dialogs/D.h"],
      "host/ui/menus/M.h": [], "host/ui/dialogs/D.h": []},
     ["host/ui/menus lies after actions", "host/ui/dialogs lies after actions"]),
    ("aic subjects: a story reaches no table or layout object, a layout object every story",
     {"interchange/aic/objects/O.cpp": ["interchange/aic/layobj/L.h", "interchange/aic/story/S.h"],
      "interchange/aic/layobj/L.h": ["interchange/aic/table/T.h", "interchange/aic/story/S.h",
                                      "interchange/drivers/D.h"],
      "interchange/aic/text/X.cpp": ["interchange/aic/table/T.h"], "interchange/aic/table/T.h": ["interchange/aic/story/S.h"],
      "interchange/aic/story/S.h": ["interchange/drivers/D.h"], "interchange/drivers/D.h": [],
      "interchange/aic/story/S.cpp": ["interchange/aic/layobj/L.h", "interchange/aic/table/T.h"],
      "interchange/aic/table/T.cpp": ["interchange/aic/text/X.h"], "interchange/aic/text/X.h": []},
     ["interchange/aic/layobj lies after story", "interchange/aic/table lies after story",
      "interchange/aic/text lies after table"]),
    ("interchange sub-libraries: the drivers lowest, the formats apart",
     {"interchange/xpimport/I.cpp": ["interchange/xp/records/R.h", "interchange/drivers/D.h"],
      "interchange/ztxp/objects/Z.cpp": ["interchange/xpimport/I.h", "interchange/xp/records/R.h"],
      "interchange/xp/records/R.h": [], "interchange/drivers/D.h": [], "interchange/xpimport/I.h": [],
      "interchange/drivers/E.cpp": ["interchange/aic/story/S.h"], "interchange/aic/story/S.h": [],
      "interchange/xp/records/Q.cpp": ["interchange/xpimport/I.h"]},
     ["interchange/aic lies above interchange", "interchange/xpimport lies above interchange/xp"]),
    ("XPress-style subjects: attributes under styles, a stray folder",
     {"interchange/xp/styles/S.cpp": ["interchange/xp/attributes/A.h", "interchange/xp/records/R.h"],
      "interchange/xp/attributes/A.h": ["interchange/xp/records/R.h"], "interchange/xp/records/R.h": [],
      "interchange/xp/attributes/A.cpp": ["interchange/xp/styles/S.h"], "interchange/xp/styles/S.h": [],
      "interchange/xp/stray/X.cpp": []},
     ["interchange/xp/styles lies after attributes", "lies in no subject of interchange/xp"]),
    ("host model sub-folders: documents over tables over text over styles over graphics over common",
     {"platform/hostsim/model/documents/D.cpp": ["platform/hostsim/model/tables/T.h",
                                                  "platform/hostsim/model/text/X.h",
                                                  "platform/hostsim/model/common/L.h",
                                                  "platform/hostsim/cmd/C.h"],
      "platform/hostsim/model/tables/T.h": ["platform/hostsim/model/text/X.h",
                                             "platform/hostsim/model/styles/S.h"],
      "platform/hostsim/model/text/X.h": ["platform/hostsim/model/styles/S.h"],
      "platform/hostsim/model/styles/S.h": ["platform/hostsim/model/graphics/G.h"],
      "platform/hostsim/model/graphics/G.h": ["platform/hostsim/model/common/L.h"],
      "platform/hostsim/model/common/L.h": [], "platform/hostsim/cmd/C.h": []}, []),
    ("host model sub-folders both ways, against the order, a stray sub-folder",
     {"platform/hostsim/model/text/X.cpp": ["platform/hostsim/model/documents/D.h",
                                             "platform/hostsim/model/text/X.h"],
      "platform/hostsim/model/documents/D.h": ["platform/hostsim/model/text/X.h"],
      "platform/hostsim/model/text/X.h": [],
      "platform/hostsim/model/common/L.h": ["platform/hostsim/model/graphics/G.h"],
      "platform/hostsim/model/graphics/G.h": ["platform/hostsim/model/styles/S.h"],
      "platform/hostsim/model/styles/S.h": [],
      "platform/hostsim/model/stray/Y.cpp": []},
     ["platform/hostsim/model/documents lies after text in the sub-folder order",
      "platform/hostsim/model/graphics lies after common in the sub-folder order",
      "platform/hostsim/model/styles lies after graphics in the sub-folder order",
      "lies in no sub-folder of platform/hostsim/model"]),
    ("document utility sub-folders: along the order, against it, a stray sub-folder",
     {"host/document/documents/layobj/L.cpp": ["host/document/documents/styles/F.h",
                                               "host/document/documents/common/U.h",
                                               "host/document/documents/layobj/L.h"],
      "host/document/documents/styles/F.h": [], "host/document/documents/common/U.h": [],
      "host/document/documents/layobj/L.h": [],
      "host/document/documents/docutils/D.cpp": ["host/document/documents/pages/P.h",
                                                 "host/document/documents/story/S.h"],
      "host/document/documents/pages/P.h": [], "host/document/documents/story/S.h": [],
      "host/document/documents/common/C.cpp": ["host/document/documents/docutils/D.h"],
      "host/document/documents/docutils/D.h": [], "host/document/documents/stray/X.cpp": []},
     ["host/document/documents/story lies after docutils in the sub-folder order",
      "host/document/documents/docutils lies after common in the sub-folder order",
      "lies in no sub-folder of host/document/documents"]),
    ("module floors: a module over the floors below it, a UI library over its module",
     {"modules/documents/D.cpp": ["modules/fields/F.h", "modules/templates/T.h", "app/ui/U.h"],
      "modules/fields/F.h": ["modules/components/C.h"], "modules/components/C.h": ["modules/pictures/P.h"],
      "modules/picturesui/U.cpp": ["modules/pictures/P.h"], "modules/pictures/P.h": ["modules/templates/T.h"],
      "modules/templates/T.h": ["app/core/A.h"], "app/ui/U.h": [], "app/core/A.h": [],
      "plugin/Start.cpp": ["modules/checklog/L.h"], "modules/checklog/L.h": []}, []),
    ("module floors: upwards, within a floor, a module folder in no floor",
     {"modules/templates/T.cpp": ["modules/components/C.h", "modules/tables/B.h"],
      "modules/pictures/P.cpp": ["modules/picturesui/U.h"], "modules/components/C.h": [],
      "modules/tables/B.h": [], "modules/picturesui/U.h": [], "app/core/A.cpp": ["modules/checks/K.h"],
      "modules/checks/K.h": [], "modules/stray/S.cpp": []},
     ["modules/components lies above modules/templates", "modules/tables shares floor 2 with modules/templates",
      "modules/picturesui lies above modules/pictures", "modules/checks lies above app",
      "modules/stray/S.cpp: lies in no floor of the modules"]),
    ("module sub-folders: along the order, the module's own folder both ways",
     {"modules/raster/editors/D.cpp": ["modules/raster/rkp/R.h", "modules/raster/model/M.h", "modules/raster/ModRaster.h"],
      "modules/raster/rkp/R.h": ["modules/raster/editing/E.h"], "modules/raster/editing/E.h": ["modules/raster/lists/L.h"],
      "modules/raster/lists/L.h": [], "modules/raster/model/M.h": [],
      "modules/raster/ModRaster.h": [], "modules/raster/ModRaster.cpp": ["modules/raster/editors/D.h"],
      "modules/raster/editors/D.h": []}, []),
    ("module sub-folders: against the order, a sub-folder the order does not name",
     {"modules/raster/editing/E.cpp": ["modules/raster/rkp/R.h"], "modules/raster/rkp/R.h": [],
      "modules/picturesui/dialogs/D.cpp": ["modules/picturesui/browser/B.h"], "modules/picturesui/browser/B.h": [],
      "modules/raster/stray/S.cpp": []},
     ["modules/raster/rkp lies after editing in the module's sub-folder order",
      "modules/picturesui/browser lies after dialogs in the module's sub-folder order",
      "lies in no sub-folder of modules/raster"]),
    ("application subjects: the contracts lowest",
     {"app/ui/U.cpp": ["app/core/C.h", "app/contracts/K.h"], "app/core/C.h": ["app/contracts/K.h"],
      "app/contracts/K.h": ["app/core/C.h"]},
     ["app/core lies after contracts"]),
    ("base subjects: values over streams, the miscellany over values, strings over objects",
     {"base/core/list/L.cpp": ["base/core/misc/M.h", "base/core/container/C.h"],
      "base/core/misc/M.h": ["base/core/value/V.h", "base/core/stream/S.h", "base/core/string/T.h"],
      "base/core/value/V.h": ["base/core/stream/S.h", "base/core/container/C.h"],
      "base/core/stream/S.cpp": ["base/core/value/V.h", "base/core/object/O.h"],
      "base/core/container/C.h": ["base/core/string/T.h", "base/core/object/O.h"],
      "base/core/string/T.h": ["base/core/object/O.h"], "base/core/stream/S.h": [], "base/core/object/O.h": [],
      "base/core/object/O.cpp": ["base/core/string/T.h"], "base/core/string/T.cpp": ["base/core/container/C.h"],
      "base/core/value/V.cpp": ["base/core/misc/M.h"], "base/core/container/C.cpp": ["base/core/stream/S.h"]},
     ["base/core/string lies after object", "base/core/container lies after string",
      "base/core/misc lies after value", "base/core/stream lies after container",
      "base/core/value lies after stream"]),
]


def self_test():
    return treecheck.self_test("layering", SELF_TESTS, check_tree, content=lambda includes: "".join(f'#include "{target}"\n' for target in includes), noun="trees")


def main():
    return treecheck.run(__file__, check_tree, lambda n, count: f"layering: {n} include(s) against the layer order in {count} files", lambda count: f"layering: {count} files checked, no include goes up a layer", self_test)


if __name__ == "__main__":
    sys.exit(main())
