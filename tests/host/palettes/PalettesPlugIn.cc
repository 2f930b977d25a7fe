// The test plug-in of the palette tests: four palettes of two modules' kinds in three tab groups,
// the components palette with a flyout menu and an image button in the palette set, and the
// palette-set file read and written through the framework. The tests load it into the headless
// host and drive it through the exported functions below; the palettes report what they saw.
#include <cstdio>
#include <string>

#include "base/core/misc/ZTHookSlotAccess.h"
#include "host/core/InPaletteUtils.h"
#include "host/ui/dialogs/InPaletteUIUtils.h"
#include "host/ui/dialogs/IxDialogImpl.h"
#include "host/ui/dialogs/IxPalleteImpl.h"
#include "base/core/list/MCDataBas2.h"
#include "ix/core/IxViewConfig.h"
#include "ix/window/IxListBox.h"
#include "ix/core/IxContextMenu.h"
#include "ix/core/IxControlConfig.h"
#include "ix/core/IxPaletteConfig.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/core/IxPaletteSetFile.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxPallete.h"
#include "ix/window/IxPalleteUtils.h"
#include "ix/window/IxStaticText.h"
#include "ix/window/IxWindowManager.h"
#include "host/ui/registry/InPlugInRegistry.h"
#include "ix/core/IxPlugin.h"
#include "tests/host/TestPlugInBoot.h"
#include "tests/host/palettes/PalettesIds.h"

namespace {

using namespace palettesids;

constexpr const char kViews[] = "view 20201\n"
                                "panel 0xAD4E0 class 0xAD003 frame 0 0 200 300 text \"Components\"\n"
                                "  imagebutton 0xAD4F0 frame 10 10 30 30\n"
                                "view 20202\n"
                                "panel 0xAD4E1 class 0xAD003 frame 0 0 200 300 text \"Elements\"\n"
                                "view 20203\n"
                                "panel 0xAD4E2 class 0xAD003 frame 0 0 200 300 text \"Pictures\"\n"
                                "  statictext 0xAD4F2 frame 10 10 150 30\n"
                                "view 20204\n"
                                "panel 0xAD4E3 class 0xAD003 frame 0 0 200 300 text \"Debug\"\n";

std::string g_report;
// The sizes the palettes heard of, apart from the rest.
std::string g_sizes;

void Note(const std::string &line) {
    g_report += line;
    g_report += '\n';
}

std::string Hex(int32_t value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%X", static_cast<unsigned>(value));
    return buffer;
}

// A list model whose entries (its columns) the palette set may hide; it has no rows.
class EntryList : public MCDataBas2 {
public:
    explicit EntryList(int32_t listId) : MCDataBas2(listId) {}
    int32_t GetRowCount() override { return 0; }
    int32_t GetRowKey(int32_t) override { return -1; }
    int32_t GetRowIndex(int32_t) override { return -1; }
    ZTWString GetCellText(int32_t, int32_t) override { return ZTWString(); }
};

// The elements palette's list shows these two models; the set has a view configuration for 30.
EntryList g_entries(30);
EntryList g_otherEntries(31);

void FillEntries() {
    g_entries.RemoveAllColumns();
    g_otherEntries.RemoveAllColumns();
    // id, flags, palette id, feature key (-1 none)
    (void)g_entries.AddColumnWithTitle(1, 0, ZTWString(u"Name"), 50, 40, -1);
    (void)g_entries.AddColumnWithTitle(2, 0x10, ZTWString(u"Debug"), 50, 41, 99);
    (void)g_entries.AddColumnWithTitle(3, 0, ZTWString(u"Layout"), 50, 42, 7);
    (void)g_entries.AddColumnWithTitle(4, 0x10, ZTWString(u"Price"), 50, 43, -1);
    (void)g_otherEntries.AddColumnWithTitle(1, 0, ZTWString(u"Name"), 50, 40, 99);
}

class Palette : public IxPallete {
public:
    Palette(int32_t id, int32_t view, int32_t group, int32_t title, int32_t config, int32_t feature)
        : IxPallete(id, view, group, 2, title, config) {
        if (feature)
            (void)m_featureIds.Add(feature);
    }
    void CreateControls() override {
        if (GetWindowId() == kComponents) {
            auto *place = new IxImageButton(this, kPlaceButton, 5, 20);
            place->SetValue(7);
        }
        if (GetWindowId() == kPictures)
            (void)new IxStaticText(this, kCaption, kCaptionText);
        if (GetWindowId() == kElements) {
            FillEntries();
            auto *list = new IxListBox(this, kEntriesList);
            list->AddListData(&g_entries);
            list->AddListData(&g_otherEntries);
        }
    }
    // The elements palette may be sized between 100 by 100 and 400 by 600.
    void GetSizeLimits() override {
        if (GetWindowId() != kElements)
            return;
        m_minWidth = m_minHeight = 100;
        m_maxWidth = 400;
        m_maxHeight = 600;
    }
    void OnResize(int32_t width, int32_t height) override {
        g_sizes += Hex(GetWindowId()) + " " + std::to_string(width) + " " + std::to_string(height) + "\n";
    }
    void OnActivate() override { Note("activate " + Hex(GetWindowId())); }
    void OnDeactivate() override { Note("deactivate " + Hex(GetWindowId())); }
    int32_t BuildContextMenu(int32_t, IxContextMenu &menu) override {
        if (GetWindowId() != kComponents)
            return 0;
        (void)menu.AddItem(ZTWString(u"Refresh"), kRefresh, 1);
        (void)menu.AddItem(ZTWString(u"Delete"), kDelete, 0);
        (void)menu.AddItemWithFeature(ZTWString(u"Export"), kExport, 1, 99);
        (void)menu.AddItem(ZTWString(u"Info"), kInfo, 1);
        return 1;
    }
    void OnContextMenuItem(int32_t widgetId, int32_t itemId) override {
        Note("item " + std::to_string(widgetId) + " " + std::to_string(itemId));
    }
};

class PalettesPlugin : public IxPlugin {
public:
    PalettesPlugin() : IxPlugin(IxPlugin::PluginId, ZTWString(u"VESK CS"), ZTWString(u"CS")) {}
    int32_t CreatePalettes() override {
        // Two modules' palettes: components and elements share a tab group, the pictures palette
        // and the debug palette (whose feature no module enables) have one each.
        new Palette(kComponents, kComponentsView, 0, 1, 10, 7);
        new Palette(kElements, kElementsView, 0, 2, 11, 0);
        new Palette(kPictures, kPicturesView, 1, 3, 12, 0);
        new Palette(kDebug, kDebugView, 2, 4, 13, 99);
        new Palette(kNoView, 20299, 3, -1, -1, 0);
        new Palette(kAfterNoView, kElementsView, 3, -1, -1, 0);
        return 0;
    }
    void FillFeatureTable(IxPaletteSetConfig &config) override {
        (void)config.GetFeatures().Add(ZTWString(u"Layout"), 7);
    }
    int32_t GetText(int32_t textId, ZTWString &out) override {
        static const char16_t *const texts[] = {u"", u"&Components", u"Elements", u"Pictures", u"Debug", u"Place"};
        if (textId == kCaptionText)
            out = ZTWString(GetLanguage() == 2 ? u"Bildunterschrift" : u"Caption");
        else
            out = textId >= 0 && textId <= 5 ? ZTWString(texts[textId]) : ZTWString();
        return 0;
    }
};

TestPlugInBoot<PalettesPlugin> gBoot;

struct ViewResources {
    ViewResources() {
        InPlugInResources resources = InPlugInRegistry();
        resources.viewResource = [] { return kViews; };
        ZTHookSlotAccess::Fill(InPlugInResourcesSlot, resources);
    }
};

ViewResources gViews;

IxPallete *Find(int32_t id) {
    IxWindowManager *windows = IxWindowManager::Get();
    return windows ? static_cast<IxPallete *>(windows->FindWindow(id)) : nullptr;
}

} // namespace

extern "C" {

// What the palettes reported so far, each line ended by a newline; the report starts afresh.
const char *PalettesTestTakeReport() {
    static std::string taken;
    taken = std::move(g_report);
    g_report.clear();
    return taken.c_str();
}

const char *PalettesTestTakeSizes() {
    static std::string taken;
    taken = std::move(g_sizes);
    g_sizes.clear();
    return taken.c_str();
}

int32_t PalettesTestInitVersion() {
    return gBoot.plugin->InitVersion();
}

int32_t PalettesTestPrepareQuit() {
    return gBoot.plugin->PrepareQuit();
}

// The plug-in's interface language, as the host's language step sets it.
int32_t PalettesTestSetLanguage(int32_t language) {
    return gBoot.plugin->SetUILanguage(language);
}

// The palette's own show, hide and shown state.
void PalettesTestShow(int32_t id) {
    if (IxPallete *palette = Find(id))
        palette->ShowPanel();
}
void PalettesTestHide(int32_t id) {
    if (IxPallete *palette = Find(id))
        palette->HidePanel();
}
int32_t PalettesTestIsShown(int32_t id) {
    IxPallete *palette = Find(id);
    return palette ? palette->IsShown() : -1;
}

// The flyout menu as last built: "action:item" for each entry.
const char *PalettesTestFlyout(int32_t id) {
    static std::string text;
    text.clear();
    IxPallete *palette = Find(id);
    auto *impl = palette ? static_cast<IxPalleteImpl *>(palette->GetImpl()) : nullptr;
    if (!impl)
        return "none";
    for (int32_t i = 0; i < impl->GetActionIds().GetCount(); ++i)
        text += Hex(impl->GetActionIds().GetAt(i)) + ":" + std::to_string(impl->GetMenuItemIds().GetAt(i)) + " ";
    return text.c_str();
}

// The host reports the chosen entry's position, as a flyout action does.
void PalettesTestChooseEntry(int32_t id, int32_t index) {
    if (IxPallete *palette = Find(id); palette && palette->GetImpl())
        palette->GetImpl()->OnMenuIndex(0, index);
}

void PalettesTestSetTitle(int32_t id, const char16_t *title) {
    if (IxPallete *palette = Find(id))
        palette->SetTitle(ZTWString(title));
}

// The palette set as the plug-in holds it: "id:visible/available" of palettes and their actions.
const char *PalettesTestSet() {
    static std::string text;
    text.clear();
    const IxPaletteSetConfig &set = gBoot.plugin->GetPaletteSetConfig();
    for (int32_t p = 0; p < set.GetPalettes().GetCount(); ++p) {
        const IxPaletteConfig *palette = set.GetPalettes().Get(p);
        text += std::to_string(palette->GetId()) + ":" + std::to_string(palette->GetVisible()) + "/" +
                std::to_string(palette->GetAvailable()) + " ";
        for (int32_t c = 0; c < palette->GetControls().GetCount(); ++c) {
            const IxControlConfig *control = palette->GetControls().Get(c);
            text += std::to_string(control->GetId()) + ":" + std::to_string(control->GetVisible()) + "/" +
                    std::to_string(control->GetAvailable()) + " ";
        }
    }
    return text.c_str();
}

// Installs a workspace file from beside the plug-in's module into the host's workspace folder.
int32_t PalettesTestInstallWorkspace(const char16_t *name) {
    return IxPalleteUtils::InstallWorkspace(ZTWString(name));
}

// Applies the plug-in's palette set (or, with fresh non-zero, a fresh set) to the open palettes.
int32_t PalettesTestApplySet(int32_t fresh) {
    return InPaletteUIUtils::ApplyPaletteSet(fresh ? IxPaletteSetConfig() : gBoot.plugin->GetPaletteSetConfig());
}

// The set's elements palette gets a view configuration for the list viewId that hides the
// entry with that palette id; then the set is applied through the framework's facade.
int32_t PalettesTestApplySetWithListView(int32_t viewId, int32_t hiddenEntry) {
    IxPaletteSetConfig &set = gBoot.plugin->GetPaletteSetConfig();
    IxPaletteConfig *elements = set.FindPalette(11);
    if (!elements)
        return -1;
    auto *view = new IxViewConfig(ZTWString(u"List"), viewId, 1, 1);
    if (view->SetActionVisible(hiddenEntry, 0) != 0 || elements->AddView(view) != 0) {
        delete view;
        return -1;
    }
    return IxPalleteUtils::ApplyPaletteSet(set);
}

// The flags of an entry of the elements palette's list 30 or 31.
int32_t PalettesTestEntryFlags(int32_t listId, int32_t entry) {
    return (listId == 30 ? g_entries : g_otherEntries).GetColumnFlags(entry);
}

// 1 when the list 30 or 31 holds a layout change its next save would write.
int32_t PalettesTestLayoutChanged(int32_t listId) {
    return (listId == 30 ? g_entries : g_otherEntries).m_layoutChanged;
}

// With make non-zero, two palettes of one new group and one whose configuration the set hides are
// made first; then the host palettes are made through the framework's facade.
// The three late palettes only, as a module's late start makes them.
void PalettesTestMakeLate() {
    new Palette(kLateFirst, kElementsView, 5, 2, 14, 0);
    new Palette(kLateSecond, kPicturesView, 5, 3, 15, 0);
    new Palette(kLateHidden, kDebugView, 6, 4, 16, 0);
}

int32_t PalettesTestCreateLate(int32_t make) {
    IxPaletteSetConfig &set = gBoot.plugin->GetPaletteSetConfig();
    if (make) {
        PalettesTestMakeLate();
        if (set.SetPaletteVisible(16, 0) != 0)
            return -1;
    }
    return IxPalleteUtils::CreatePalettes(set);
}

} // extern "C"
