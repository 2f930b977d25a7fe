#!/usr/bin/env python3
"""The module generator: on a small tree of module.list files it writes the ids, a handle per
handle column, the maker slots and the factory rows in start-up order (across files, by place)
with the given module's id, the palette handles of the palette rows that carry them, and the
menu's submenus, items (by submenu and place, a row per mode) and lists of the menu rows; on bad
rows it writes nothing and names the fault with its line. On
the system's own tree it writes a row for every module start-up makes.

    modules_gen_test.py
"""
import os
import re
import subprocess
import sys
import tempfile

SOURCE_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GENERATOR = os.path.join(SOURCE_ROOT, 'tools', 'modules_gen.py')

# Two files whose modules interleave in the start-up order: the places decide, not the files.
APP_LIST = """\
library app
module 1013 ModConfig core 10 ModConfigPtr
fill 3013 ModConfigMakerSlot MakeModConfig app/core/ModConfig.h
module 1034 ModBoxUI ui 40 -
palette PalBox 55
palette PalPreview
fill 3034 ModBoxUIMakerSlot MakeModBoxUI app/core/ModBoxUI.h
module 1022 ModAutomat after 60 ModAutomatPtr
fill 3022 ModAutomatMakerSlot MakeModAutomat app/core/ModAutomat.h
"""
MODS_LIST = """\
library modules_a
palette PalList 1
module 1026 ModTable core 20 ModTablePtr
fill 3026 ModTableMakerSlot MakeModTable modules/a/ModTable.h
module 1027 ModTableUI ui 30 ModTableUIPtr given ModTable
fill 3027 ModTableUIMakerSlot MakeModTableUI modules/a/ModTableUI.h
module 1047 Helper made - HelperPtr
"""


# The palettes' window ids come from the id table's window rows.
IDS_TABLE = """\
window 0xAD51C PalBox
window 0xAD4C9 PalList
"""


def run(folder, app_list, mods_list, mods_cmake='', ids_table=IDS_TABLE):
    for relative, text in (('app/core/module.list', app_list), ('modules/a/module.list', mods_list),
                           ('modules/a/CMakeLists.txt', mods_cmake), ('data/registry/PlugInIds.table', ids_table)):
        path = os.path.join(folder, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w', encoding='utf-8') as f:
            f.write(text)
    out = os.path.join(folder, 'out')
    result = subprocess.run([sys.executable, GENERATOR, '--root', folder, '--scan', 'app', 'modules', '--out', out],
                            capture_output=True, text=True)
    return result, out


def read(path):
    with open(path, encoding='utf-8') as f:
        return f.read()


def factory_rows(out):
    return [line.strip() for line in read(os.path.join(out, 'src', 'ModuleFactoryTable.cpp')).splitlines()
            if line.strip().startswith('{"')]


def check_good(failures):
    with tempfile.TemporaryDirectory() as folder:
        result, out = run(folder, APP_LIST, MODS_LIST)
        if result.returncode != 0:
            failures.append('good tree refused: %s' % result.stderr)
            return
        core = os.path.join(out, 'include', 'app', 'core')
        handles = sorted(name for name in os.listdir(core) if name.endswith('Ptr.h'))
        if handles != ['HelperPtr.h', 'ModAutomatPtr.h', 'ModConfigPtr.h', 'ModTablePtr.h', 'ModTableUIPtr.h']:
            failures.append('handles written: %s' % handles)
        handle = read(os.path.join(core, 'ModTableUIPtr.h'))
        for want in ('#include "app/contracts/IModTableUI.h"', 'class ModTableUIPtr : public ModulePtr<IModTableUI>',
                     'ModTableUIPtr() : ModulePtr<IModTableUI>(ModuleIds::kModTableUI) {}'):
            if want not in handle:
                failures.append('handle lacks %r' % want)
        ids = read(os.path.join(core, 'ModuleIds.h'))
        for want in ('kModConfig = 1013;', 'kHelper = 1047;', 'kModBoxUI = 1034;'):
            if want not in ids:
                failures.append('ids lack %r' % want)
        want_rows = [
            '{"ModConfig", 1013, ModuleList::Core, &ModConfigMakerSlot, nullptr, 0},',
            '{"ModTable", 1026, ModuleList::Core, &ModTableMakerSlot, nullptr, 0},',
            '{"ModTableUI", 1027, ModuleList::UserInterface, nullptr, &ModTableUIMakerSlot, 1026},',
            '{"ModBoxUI", 1034, ModuleList::UserInterface, &ModBoxUIMakerSlot, nullptr, 0},',
            '{"ModAutomat", 1022, ModuleList::After, &ModAutomatMakerSlot, nullptr, 0},',
        ]
        rows = factory_rows(out)
        if rows != want_rows:
            failures.append('rows: %s' % rows)
        slots = re.findall(r'^extern ZTHookSlot<(\w+)> (\w+);$', read(os.path.join(core, 'ModuleMakerSlots.h')),
                           re.MULTILINE)
        want_slots = [('ModuleMaker', 'ModConfigMakerSlot'), ('ModuleMaker', 'ModTableMakerSlot'),
                      ('GivenModuleMaker', 'ModTableUIMakerSlot'), ('ModuleMaker', 'ModBoxUIMakerSlot'),
                      ('ModuleMaker', 'ModAutomatMakerSlot')]
        if slots != want_slots:
            failures.append('maker slots: %s' % slots)
        handles = re.findall(r'^using (\w+) = PaletteHandle<(\w+), (\d+)>;$',
                             read(os.path.join(core, 'PaletteHandles.h')), re.MULTILINE)
        # A palette row without a number gives no handle; a handle is on the palette's window id.
        if sorted(handles) != [('PalBoxPtr', '0xAD51C', '55'), ('PalListPtr', '0xAD4C9', '1')]:
            failures.append('palette handles: %s' % handles)
        if 'Helper' in read(os.path.join(out, 'src', 'ModuleFactoryTable.cpp')):
            failures.append('a module made at run time got a maker slot')


def check_refused(failures):
    app_file, mods_file = 'app/core/module.list', 'modules/a/module.list'
    too_many = 'library modules_a\n' + ''.join(
        'module %d G%d core %d -\nfill %d G%dMakerSlot MakeG%d modules/a/G.h\n' % (1060 + i, i, 100 + i, 4000 + i, i, i)
        for i in range(9)) + ''.join(
        'module %d H%d ui %d - given G%d\nfill %d H%dMakerSlot MakeH%d modules/a/H.h\n' % (
            1070 + i, i, 200 + i, i, 4100 + i, i, i) for i in range(9))
    cases = [
        ('an id used twice', APP_LIST.replace('1034 ModBoxUI', '1013 ModBoxUI'), MODS_LIST,
         app_file + ':4: id 1013 is used already by ModConfig'),
        ('a class listed twice', APP_LIST + 'module 1040 ModConfig made - -\n', MODS_LIST,
         app_file + ':10: class ModConfig is listed already'),
        ('a handle used twice', APP_LIST.replace('ModAutomatPtr', 'ModTablePtr'), MODS_LIST,
         mods_file + ':3: handle ModTablePtr is used already'),
        ('an id out of range', APP_LIST, MODS_LIST.replace('1047', '47'),
         mods_file + ':7: id 47 lies outside 1000 to 1099'),
        ('a given module made later', APP_LIST, MODS_LIST.replace('given ModTable', 'given ModAutomat'),
         mods_file + ':5: ModAutomat is not made before ModTableUI'),
        ('a core module placed among the ui list', APP_LIST, MODS_LIST.replace('core 20', 'core 50'),
         mods_file + ':3: a core module at 50, after the ui module ModBoxUI'),
        ('a place used twice', APP_LIST, MODS_LIST.replace('core 20', 'core 10'),
         'start-up place 10 is used already by ModConfig'),
        ('an unknown list', APP_LIST.replace('ModBoxUI ui', 'ModBoxUI user'), MODS_LIST,
         app_file + ":4: list 'user' is none of core, ui, after, made"),
        ('too many modules handed to makers', APP_LIST, too_many,
         '9 modules are handed to makers; ModuleFactory keeps at most 8'),
        ('a row without its registration', APP_LIST + 'module 1040 Lonely\n', MODS_LIST,
         app_file + ':10: module Lonely lacks its registration'),
        ('a place that is no number', APP_LIST.replace('ui 40', 'ui forty'), MODS_LIST,
         app_file + ":4: start-up place 'forty' is no number"),
        ('a maker slot no row fills', APP_LIST.replace('fill 3034 ModBoxUIMakerSlot MakeModBoxUI app/core/ModBoxUI.h\n',
                                                       ''), MODS_LIST,
         app_file + ':4: no fill row fills the maker slot ModBoxUIMakerSlot'),
        ('a maker slot filled in another file',
         APP_LIST.replace('fill 3034 ModBoxUIMakerSlot MakeModBoxUI app/core/ModBoxUI.h\n', ''),
         MODS_LIST + 'fill 3034 ModBoxUIMakerSlot MakeModBoxUI modules/a/ModBoxUI.h\n',
         app_file + ":4: the maker slot ModBoxUIMakerSlot is filled in " + mods_file),
        ('a palette handle named twice', APP_LIST, MODS_LIST.replace('PalList', 'PalBox'),
         mods_file + ':2: palette PalBox is used already (' + app_file + ':5)'),
        ('two palette handles with one palette number', APP_LIST, MODS_LIST.replace('PalList 1', 'PalList 55'),
         mods_file + ':2: palette number 55 is used already (' + app_file + ':5)'),
        ('a palette handle of no number', APP_LIST.replace('PalBox 55', 'PalBox fifty'), MODS_LIST,
         app_file + ":5: expected 'palette NAME NUMBER' (the window id is the id table's)"),
        ('a palette handle with its window id written out', APP_LIST.replace('PalBox 55', 'PalBox 0xAD51C 55'),
         MODS_LIST, app_file + ":5: expected 'palette NAME NUMBER' (the window id is the id table's)"),
        ('a palette handle without a window row', APP_LIST, MODS_LIST.replace('PalList 1', 'PalLost 1'),
         mods_file + ':2: palette PalLost has no window row in data/registry/PlugInIds.table'),
        ('a module made at run time with a maker', APP_LIST,
         MODS_LIST + 'fill 3047 HelperMakerSlot MakeHelper modules/a/Helper.h\n',
         mods_file + ':7: Helper is made at run time, but'),
    ]
    cases = [case + ('',) for case in cases] + [
        ('a receiver no code makes', APP_LIST, MODS_LIST + 'receiver HelperMessages\n',
         mods_file + ':8: receiver HelperMessages of Helper is made by no code', ''),
        ('a receiver call for a module without receiver rows', APP_LIST, MODS_LIST,
         mods_file + ':3: the receivers of ModTable are generated, but it has no receiver row to make',
         '# The receivers.\nvesk_module_receivers(modules_a ModTable)\n'),
        ('a receiver another class makes that no call names', APP_LIST, MODS_LIST + 'receiver HelperMessages ptr\n'
         'receiver HelperIdle ptr by HelperHost\n',
         mods_file + ':9: receiver HelperIdle is made by HelperHost, but no vesk_module_receivers call names '
         'HelperHost', 'vesk_module_receivers(modules_a Helper)\n'),
        ('two palette handles on one window id', APP_LIST, MODS_LIST,
         'PlugInIds.table:2: window 0xAD51C named twice (first on line 1)', '',
         IDS_TABLE.replace('0xAD4C9 PalList', '0xAD51C PalList')),
    ]
    for label, app_list, mods_list, message, cmake, *table in cases:
        with tempfile.TemporaryDirectory() as folder:
            result, out = run(folder, app_list, mods_list, cmake, *table)
            if result.returncode == 0:
                failures.append('%s: accepted' % label)
            elif message not in result.stderr:
                failures.append('%s: said %r, not %r' % (label, result.stderr, message))
            if os.path.exists(out):
                failures.append('%s: wrote output' % label)


# The menu rows of ModTable, its contract and the menu receiver's items in the host's order.
MENU_ROWS = """\
menu renumber root 20 28 L&&D&&!B Renumber front
menu refresh assets 10 24 L&&(F||V)&&!R1 Refresh none placed D
menu overview root 10 33 L Overview any feature Mobile
menu keys assets 20 25/26 L Refresh front text-by Shown placed M run-by ToggleKeys
menu areas root 30 35 L Renumber front guard Shown args 1,nullptr
menu pdf root 35 46 L Export withfront
"""
# The application's own rows: its submenus, items the receiver runs, show/hide items, a separator
# and the lists of its providers.
MENU_APP_ROWS = """\
submenu assets root 23
submenu palettes root 2 placed !K
menu login root 5 - !B RunLogin receiver text-by LoginText
menu login root 5 - !(L&&A) RunLogin receiver text-by LoginText mode automat
separator rule root 40 mode both
toggle strikes palettes 10 100/99 1 Strike placed P feature Debug
toggle jobs palettes 20 102/101 L Jobs number JobsPaletteNumber feature-by JobsFeature
list Recent placed L
list Variant placed-by HasVariants enabled D
"""
MENU_CONTRACT = """\
class IModTable {
public:
    [[nodiscard]] virtual int32_t Renumber(const IxUIDRef &document) = 0;
    [[nodiscard]] virtual int32_t Refresh() = 0;
    [[nodiscard]] virtual int32_t Overview(const IxUIDRef &document) = 0;
    [[nodiscard]] virtual int32_t Export() = 0;
    virtual int32_t Shown() const = 0;
};
"""
MENU_RECEIVER = """\
class AppMenuEventReceiver {
    ZTWString LoginText() const;
    int32_t RunLogin(const IxUIDRef *front);
    int32_t JobsPaletteNumber(const Placing &p) const;
    int32_t JobsFeature(const Placing &p) const;
    int32_t HasVariants() const;
    IxPallete *StrikePalette() const;
    IxPallete *JobsPalette() const;
    void BuildRecentItems(int32_t placed);
    int32_t RunRecentAction(int32_t actionId);
    void BuildVariantItems(int32_t placed);
    void UpdateVariantItems(int32_t busy);
    int32_t RunVariantAction(int32_t actionId);
    IxMenu m_root;
    IxMenu m_assetsMenu;
    IxMenu m_palettesMenu;
    IxMenuItem m_login;
    IxMenuItem m_overview;
    IxMenuItem m_renumber;
    IxMenuItem m_areas;
    IxMenuItem m_pdf;
    IxMenuItem m_rule;
    IxMenuItem m_refresh;
    IxMenuItem m_keys;
    IxMenuItem m_strikes;
    IxMenuItem m_jobs;
};
"""
MENU_RUNS = """\
[[nodiscard]] int32_t ToggleKeys(IModTable &table, const IxUIDRef *front);
"""


MENU_FEATURES = """\
enum {
    kFeatureDebug = 1,
    kFeatureMobile = 113,
};
"""


def run_menus(folder, menu_rows, app_list=None, receiver=MENU_RECEIVER, app_rows=MENU_APP_ROWS):
    for relative, text in (('app/contracts/IModTable.h', MENU_CONTRACT),
                           ('app/core/ModVeskLayoutAppUI.h', MENU_FEATURES),
                           ('app/core/AppMenuEventReceiver.h', receiver),
                           ('app/core/AppMenuRuns.h', MENU_RUNS)):
        path = os.path.join(folder, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w', encoding='utf-8') as f:
            f.write(text)
    if app_list is None:
        app_list = APP_LIST.replace('palette PalPreview\n', 'palette PalPreview\n' + app_rows)
    mods_list = MODS_LIST.replace('module 1026 ModTable core 20 ModTablePtr\n',
                                  'module 1026 ModTable core 20 ModTablePtr\n' + menu_rows)
    return run(folder, app_list, mods_list)


def check_menu_entries(failures):
    with tempfile.TemporaryDirectory() as folder:
        result, out = run_menus(folder, MENU_ROWS)
        if result.returncode != 0:
            failures.append('menu rows refused: %s' % result.stderr)
            return
        source = read(os.path.join(out, 'src', 'AppMenuEntries.cpp'))
        # By submenu (root, then the submenus in their rows' order) and place there, not by the
        # rows' order; a key has a row per mode.
        entries = re.findall(r'^    \{&AppMenuEventReceiver::(m_\w+), &AppMenuEventReceiver::(m_\w+), Mode::(\w+),',
                             source, re.MULTILINE)
        want = [('m_login', 'm_root', 'Interactive'), ('m_login', 'm_root', 'Automat'),
                ('m_overview', 'm_root', 'Interactive'), ('m_renumber', 'm_root', 'Interactive'),
                ('m_areas', 'm_root', 'Interactive'), ('m_pdf', 'm_root', 'Interactive'),
                ('m_rule', 'm_root', 'Both'), ('m_refresh', 'm_assetsMenu', 'Interactive'),
                ('m_keys', 'm_assetsMenu', 'Interactive'), ('m_strikes', 'm_palettesMenu', 'Interactive'),
                ('m_jobs', 'm_palettesMenu', 'Interactive')]
        if entries != want:
            failures.append('menu entries: %s' % entries)
        for wanted in ('kMenuEntryCount = 11;', 'kSubmenuCount = 2;', 'kMenuListCount = 2;',
                       'return (c.loggedIn != 0) && (c.database != 0) && ! (c.busy != 0);',
                       'return (c.loggedIn != 0) && ( (c.front != 0) || (c.docTemplate != 0) ) && '
                       '! ((c.database && c.maySaveLocal) != 0);',
                       'return module && front ? module->Renumber(*front) : 0;',
                       'return module ? module->Refresh() : 0;',
                       'return module ? module->Overview(front ? *front : IxUIDRef()) : 0;',
                       '#include "app/core/ModTablePtr.h"',
                       # Only the refresh item waits for a database document; the others are always placed.
                       '        if (!((p.database != 0)))\n            return;\n'
                       '        Place(r.m_refresh, r.m_assetsMenu, 24);',
                       '        (void)p;\n        Place(r.m_renumber, r.m_root, 28);\n    }',
                       # The overview is governed by the palette set's mobile action.
                       'Govern(r.m_overview, kNoPalette, {kFeatureMobile});',
                       '#include "app/core/ModVeskLayoutAppUI.h"',
                       # The module's flag chooses the text; the item needs the module; a hand-written
                       # function runs it.
                       'if (!((static_cast<bool>(ModTablePtr()) != 0)))',
                       'Place(r.m_keys, r.m_assetsMenu, module && module->Shown() ? 26 : 25);',
                       'return module ? ToggleKeys(*module.Get(), front) : 0;',
                       '#include "app/core/AppMenuRuns.h"',
                       # A guard of the contract and arguments after the front document.
                       'return module && module->Shown() && front ? module->Renumber(*front, 1, nullptr) : 0;',
                       # Nothing passed, yet only with a front document.
                       'return module && front ? module->Export() : 0;',
                       # The receiver's own item: its text and its action are the receiver's members.
                       'const ZTWString text = r.LoginText();',
                       'return r.RunLogin(front);',
                       'return ! ( (c.loggedIn != 0) && (c.automatActive != 0) );',
                       'Mode::Automat, &Rows::Place_login_automat, &Rows::Enabled_login_automat',
                       # A separator is neither enabled nor run.
                       'r.m_rule.SetTexts(ZTWString(u":-"), ZTWString(u":-"), ZTWString());',
                       'Mode::Both, &Rows::Place_rule_both, nullptr, nullptr},',
                       # Submenus, under the edition's condition.
                       '        if (!(! (p.dunka != 0)))\n            return;\n'
                       '        PlaceMenu(r.m_palettesMenu, r.m_root, 2);',
                       'PlaceMenu(r.m_assetsMenu, r.m_root, 23);',
                       # A show/hide item: placed with its palette, governed by its number.
                       'if (!(((r.StrikePalette() != nullptr) != 0)))',
                       'PlaceToggle(r.m_strikes, r.m_palettesMenu, r.StrikePalette(), 100, 99);',
                       'Govern(r.m_strikes, PalStrikePtr::kPaletteNumber, {kFeatureDebug});',
                       'TogglePalette(r.StrikePalette());',
                       'Govern(r.m_jobs, r.JobsPaletteNumber(p), {r.JobsFeature(p)});',
                       '#include "app/core/PaletteHandles.h"',
                       # The lists' providers.
                       'r.BuildRecentItems((p.loggedIn != 0) ? 1 : 0);',
                       '{Mode::Interactive, &Rows::Build_Recent, nullptr, &AppMenuEventReceiver::RunRecentAction},',
                       'r.BuildVariantItems((r.HasVariants() != 0) ? 1 : 0);',
                       '        if ((c.database != 0))\n            r.UpdateVariantItems(c.busy);',
                       '{Mode::Interactive, &Rows::Build_Variant, &Rows::Update_Variant, '
                       '&AppMenuEventReceiver::RunVariantAction},'):
            if wanted not in source:
                failures.append('menu entries lack %r' % wanted)
    mods_file, app_file = 'modules/a/module.list', 'app/core/module.list'
    swapped = MENU_RECEIVER.replace('m_overview;\n    IxMenuItem m_renumber;', 'm_renumber;\n    IxMenuItem m_overview;')
    app_rows = MENU_APP_ROWS
    # (label, module rows, application rows, receiver, message)
    cases = [
        ('an action key listed twice', MENU_ROWS + 'menu renumber root 50 29 L Renumber front\n', app_rows,
         MENU_RECEIVER, mods_file + ':10: menu entry renumber is listed already (' + mods_file + ':4)'),
        ('a key of both modes beside its interactive row', MENU_ROWS,
         app_rows + 'menu login root 5 - 1 RunLogin receiver text-by LoginText mode both\n', MENU_RECEIVER,
         app_file + ':16: menu entry login is listed already (' + app_file + ':9)'),
        ('a place used twice in one submenu', MENU_ROWS.replace('root 10 33', 'root 20 33'), app_rows, MENU_RECEIVER,
         mods_file + ':6: place 20 of menu root is used already (' + mods_file + ':4)'),
        ('a handler the contract does not offer', MENU_ROWS.replace('Refresh none', 'Reload none'), app_rows,
         MENU_RECEIVER, mods_file + ':5: ModTable offers no handler Reload through its contract'),
        ('a handler of a module without a handle', MENU_ROWS, app_rows + 'menu box root 90 5 L Show none\n',
         MENU_RECEIVER, app_file + ':16: ModBoxUI offers no handler Show through its contract'),
        ('a letter the conditions do not know', MENU_ROWS.replace('L&&D&&!B', 'L&&Z'), app_rows, MENU_RECEIVER,
         mods_file + ":4: condition 'L&&Z' is not made of the letters"),
        ('an unknown submenu', MENU_ROWS.replace('assets 10', 'extras 10'), app_rows, MENU_RECEIVER,
         mods_file + ":5: menu 'extras' is none of root, assets, palettes"),
        ('an unknown placement', MENU_ROWS.replace('placed D', 'placed X'), app_rows, MENU_RECEIVER,
         mods_file + ":5: placed 'X' is not made of the letters D, K, L, M"),
        ('a palette letter on an item of no palette', MENU_ROWS.replace('placed D', 'placed P'), app_rows,
         MENU_RECEIVER, mods_file + ":5: placed 'P' is not made of the letters D, K, L, M"),
        ('a placement without its word', MENU_ROWS.replace('placed D', 'when D'), app_rows, MENU_RECEIVER,
         mods_file + ":5: option 'when' is none of placed, placed-by"),
        ('an option without its value', MENU_ROWS.replace('placed D', 'placed'), app_rows, MENU_RECEIVER,
         mods_file + ':5: a menu row takes 7 columns and OPTION VALUE pairs'),
        ('a feature the palette set does not know', MENU_ROWS.replace('feature Mobile', 'feature Shop'), app_rows,
         MENU_RECEIVER, mods_file + ':6: feature Shop is no kFeature of app/core/ModVeskLayoutAppUI.h'),
        ('an unknown call', MENU_ROWS.replace('Renumber front\n', 'Renumber selection\n'), app_rows, MENU_RECEIVER,
         mods_file + ":4: call 'selection' is none of front, any, none, withfront, receiver"),
        ('an unknown mode', MENU_ROWS, app_rows.replace('mode both', 'mode batch'), MENU_RECEIVER,
         app_file + ":11: mode 'batch' is none of interactive, automat, both"),
        ('a row of the automation mode placed by what only interactive work knows', MENU_ROWS,
         app_rows + 'separator rule2 root 45 mode automat\ntoggle debug root 50 1/2 1 Strike placed !K mode automat\n',
         MENU_RECEIVER, app_file + ":17: placed '!K': in automation mode only P, M are known, not K"),
        ('a condition the automation mode does not gather', MENU_ROWS,
         app_rows.replace('!(L&&A) RunLogin', '!(L&&B) RunLogin'), MENU_RECEIVER,
         app_file + ":10: condition '!(L&&B)': in automation mode only L, A are known, not B"),
        ('the automat\'s letter in interactive work', MENU_ROWS, app_rows.replace('root 5 - !B', 'root 5 - !A'),
         MENU_RECEIVER, app_file + ":9: condition '!A': A is known in automation mode only"),
        ('places against the order of the receiver\'s items', MENU_ROWS, app_rows, swapped,
         mods_file + ':4: renumber at place 20 comes before overview in app/core/AppMenuEventReceiver.h'),
        ('a row of no receiver item', MENU_ROWS, app_rows, MENU_RECEIVER.replace('    IxMenuItem m_refresh;\n', ''),
         mods_file + ':5: app/core/AppMenuEventReceiver.h has no item m_refresh'),
        ('a receiver item the receiver does not run', MENU_ROWS, app_rows.replace('!B RunLogin', '!B RunLogout'),
         MENU_RECEIVER, app_file + ':9: app/core/AppMenuEventReceiver.h has no member RunLogout'),
        ('a text the receiver does not give', MENU_ROWS,
         app_rows.replace('!B RunLogin receiver text-by LoginText', '!B RunLogin receiver text-by UserText'),
         MENU_RECEIVER, app_file + ':9: text-by UserText is no member of app/core/AppMenuEventReceiver.h'),
        ('a text the contract does not choose', MENU_ROWS.replace('text-by Shown', 'text-by Hidden'), app_rows,
         MENU_RECEIVER, mods_file + ':7: text-by Hidden is no operation of the contract of ModTable'),
        ('a chosen text without its two ids', MENU_ROWS.replace('25/26', '25'), app_rows, MENU_RECEIVER,
         mods_file + ":7: text '25' is no text id"),
        ('a show/hide item of one text', MENU_ROWS, app_rows.replace('100/99', '100'), MENU_RECEIVER,
         app_file + ":12: text '100' is no text id"),
        ('a run-by function nowhere declared', MENU_ROWS.replace('run-by ToggleKeys', 'run-by FlipKeys'), app_rows,
         MENU_RECEIVER, mods_file + ':7: run-by FlipKeys is not declared in app/core/AppMenuRuns.h'),
        ('a guard the contract does not offer', MENU_ROWS.replace('guard Shown', 'guard Ready'), app_rows,
         MENU_RECEIVER, mods_file + ':8: guard Ready is no operation of the contract of ModTable'),
        ('arguments that are no constants', MENU_ROWS.replace('args 1,nullptr', 'args 1,path'), app_rows,
         MENU_RECEIVER, mods_file + ":8: args '1,path': numbers or nullptr after the front document"),
        ('a guard on a receiver item', MENU_ROWS, app_rows.replace('text-by LoginText\n', 'text-by LoginText guard Ready\n', 1),
         MENU_RECEIVER, app_file + ":9: guard is for a module's item, not the receiver's"),
        ('a show/hide item of no palette', MENU_ROWS, app_rows.replace('1 Strike', '1 Stroke'), MENU_RECEIVER,
         app_file + ':12: app/core/AppMenuEventReceiver.h has no palette StrokePalette()'),
        ('a palette number the receiver does not give', MENU_ROWS,
         app_rows.replace('number JobsPaletteNumber', 'number JobsNumber'), MENU_RECEIVER,
         app_file + ':13: app/core/AppMenuEventReceiver.h has no member JobsNumber'),
        ('an action the receiver does not give', MENU_ROWS, app_rows.replace('feature-by JobsFeature', 'feature-by Jobs'),
         MENU_RECEIVER, app_file + ':13: app/core/AppMenuEventReceiver.h has no member Jobs'),
        ('a placing the receiver does not answer', MENU_ROWS, app_rows.replace('placed-by HasVariants', 'placed-by Has'),
         MENU_RECEIVER, app_file + ':15: app/core/AppMenuEventReceiver.h has no member Has'),
        ('a submenu under one listed after it', MENU_ROWS,
         app_rows.replace('submenu assets root 23', 'submenu assets palettes 23'), MENU_RECEIVER,
         app_file + ":7: parent 'palettes' is neither root nor a submenu listed before"),
        ('a submenu of no receiver menu', MENU_ROWS, app_rows + 'submenu extras root 9\n', MENU_RECEIVER,
         app_file + ':16: app/core/AppMenuEventReceiver.h has no menu m_extrasMenu'),
        ('a list no provider fills', MENU_ROWS, app_rows + 'list Favourites\n', MENU_RECEIVER,
         app_file + ':16: app/core/AppMenuEventReceiver.h has no provider member BuildFavouritesItems'),
        ('a list brought up to date by no provider', MENU_ROWS, app_rows.replace('list Recent placed L',
                                                                               'list Recent placed L enabled L'),
         MENU_RECEIVER, app_file + ':14: app/core/AppMenuEventReceiver.h has no provider member UpdateRecentItems'),
    ]
    for label, menu_rows, rows, receiver, message in cases:
        with tempfile.TemporaryDirectory() as folder:
            result, out = run_menus(folder, menu_rows, receiver=receiver, app_rows=rows)
            if result.returncode == 0:
                failures.append('%s: accepted' % label)
            elif message not in result.stderr:
                failures.append('%s: said %r, not %r' % (label, result.stderr, message))
            if os.path.exists(out):
                failures.append('%s: wrote output' % label)


def check_receiver_makers(failures):
    # A receiver a CMake call has generated (a commented-out call names nothing), and one another
    # class makes; a receiver the module's own code would make is refused.
    with tempfile.TemporaryDirectory() as folder:
        result, _ = run(folder, APP_LIST, MODS_LIST + 'receiver HelperMessages hand\n')
        if result.returncode == 0 or 'receiver HelperMessages marked hand' not in result.stderr:
            failures.append('a receiver made by hand: rc %d, said %r' % (result.returncode, result.stderr))
    for label, mods_list, cmake in (
            ('generated', MODS_LIST + 'receiver HelperMessages ptr\n',
             '# vesk_module_receivers(modules_a ModTable)\nvesk_module_receivers(modules_a Helper)\n'),
            ('made by another class', MODS_LIST + 'receiver HelperMessages ptr\nreceiver HelperIdle ptr by HelperHost\n',
             'vesk_module_receivers(modules_a Helper HelperHost)\n')):
        with tempfile.TemporaryDirectory() as folder:
            result, _ = run(folder, APP_LIST, mods_list, cmake)
            if result.returncode != 0:
                failures.append('a receiver %s refused: %s' % (label, result.stderr))


def check_own_tree(failures):
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, 'out')
        result = subprocess.run([sys.executable, GENERATOR, '--root', SOURCE_ROOT, '--scan', 'app', 'modules',
                                 '--out', out], capture_output=True, text=True)
        if result.returncode != 0:
            failures.append('own tree refused: %s' % result.stderr)
            return
        rows = factory_rows(out)
        # Start-up opens with the settings module (the login reads its configuration) and ends
        # with the automation, made after the user-interface list.
        if not rows or not rows[0].startswith('{"ModConfig",') or not rows[-1].startswith('{"ModAutomatOld",'):
            failures.append('own tree: start-up order %s' % rows)


def main():
    failures = []
    check_good(failures)
    check_refused(failures)
    check_menu_entries(failures)
    check_receiver_makers(failures)
    check_own_tree(failures)
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
