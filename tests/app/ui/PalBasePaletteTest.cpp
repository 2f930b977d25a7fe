// Palettes on the headless host with the demo editor logged in: the lists' menu items follow the
// filters, the current perspective and the model's view; the palette's own menu needs a
// perspective and a configurable entry; clearing filters clears every column; resizing lays the
// palette out by its entry; the perspective is stored uncompressed without features and read back,
// and its XML never loads a DTD, an entity or a schema from outside the text.
#include "app/ui/PalBasePalette.h"

#include "app/core/ModVeskLayoutAppUI.h"
#include "app/ui/PalBasePanel.h"
#include "app/ui/PalettePerspectiveDialogs.h"
#include "base/core/list/MCDataBas2.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/core/value/ZTWStringWR.h"
#include "datamodel/uicData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxContextMenu.h"
#include "ix/core/IxContextMenuItem.h"
#include "ix/core/IxPaletteConfig.h"
#include "ix/core/IxViewConfig.h"
#include "ix/window/IxListBox.h"
#include "managers/proxies/ClientUicMgr.h"
#include "tests/app/SettingsContextStandIns.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace pal_base_palette_test {

using demosession::W;

constexpr int32_t kWidget = 0xAD4E8;
constexpr int32_t kResource = 20290;
constexpr int32_t kConfigId = 82;
constexpr int32_t kList = 0xAD4F8;
// The high word is 262 and the low word 250, together 17170682. SetUp stores the text "Components"
// under this same value.
constexpr int32_t kTitle = (262 << 16) | 250;
constexpr int32_t kViewId = 30;
constexpr int32_t kPerspective = 7300601;
// A key without a row in the database, used for the failure cases.
constexpr int32_t kMissingPerspective = 7399998;

// The resource number and the panel id are written out as text and must agree with kResource and
// kWidget, or the host finds no panel for the palette.
constexpr const char kViews[] = "view 20290\n"
                                "panel 0xAD4E8 class 0xAD003 frame 0 0 200 300 text \"Components\"\n";

// Global because the alert hook is a free function without access to the fixture. SetUp empties
// the list before each test.
std::vector<std::string> g_alerts;
int32_t RecordAlert(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t) {
    g_alerts.push_back(testsupport::Narrow(text));
    return IxAlertOk;
}

// Two columns and no rows; it notes when its filter exceptions go.
class Model : public MCDataBas2 {
public:
    // The view id handed to the base comes back as m_listId in the recorded dialog calls: 30 for
    // kViewId, -1 for a model without a view.
    explicit Model(int32_t viewId) : MCDataBas2(viewId) {
        EXPECT_EQ(AddColumnWithTitle(1, 0, ZTWString(u"Name"), 50, 40, -1), 0);
        EXPECT_EQ(AddColumnWithTitle(2, 0, ZTWString(u"Price"), 50, 41, -1), 0);
    }
    // With no rows, both lookups answer -1 whatever they are asked.
    int32_t GetRowCount() override { return 0; }
    int32_t GetRowKey(int32_t) override { return -1; }
    int32_t GetRowIndex(int32_t) override { return -1; }
    ZTWString GetCellText(int32_t, int32_t) override { return ZTWString(); }
    // Counted rather than flagged, so a test can tell one call per list from one call per column.
    void ClearFilterExceptions() override { ++exceptionsCleared; }
    int32_t exceptionsCleared = 0;
};

// The entry is kept as a plain pointer, so the tests can check that the very object of a set was
// used and not a copy.
struct Applied {
    int32_t width, height;
    IxPaletteConfig *entry;
};

class TestPalette : public PalBasePalette {
public:
    TestPalette(VeskLayoutApp &app, int32_t configId, int32_t viewId = kViewId)
        : PalBasePalette(app, kWidget, kResource, 0, kTitle, configId), model(viewId) {
        // The list is created with the palette as its parent and is not deleted here.
        list = new IxListBox(this, kList);
        list->SetListData(&model);
    }
    // Widths run from 100 to 400 and heights from 100 to 600. The sizes used below, such as 250 by
    // 400, lie inside, so they are expected to arrive unchanged.
    void GetSizeLimits() override {
        m_minWidth = m_minHeight = 100;
        m_maxWidth = 400;
        m_maxHeight = 600;
    }
    // Nothing is laid out; the call is only noted, so the number of entries is the number of
    // layouts.
    void ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &entry) override {
        applied.push_back({width, height, &entry});
    }
    Model model;
    IxListBox *list = nullptr;
    std::vector<Applied> applied;
};

// What the settings dialogs were asked, and what they answer.
struct Dialogs {
    // The two answers are independent: result is the error code, 0 for none, and ok tells OK from
    // Cancel.
    int32_t result = 0;
    int32_t ok = 1;
    std::vector<std::string> calls;
    // The column choice the user makes in a perspective's view.
    int16_t viewVisible = 0;
    // The name the perspective editor gives the row.
    std::u16string renamed = u"Renamed palettes";
};
// The dialog functions capture nothing and reach the running test's record through this pointer,
// which is set only between SetUp and TearDown.
Dialogs *g_dialogs = nullptr;

PalettePerspectiveDialogs RecordingDialogs() {
    PalettePerspectiveDialogs dialogs{};
    dialogs.configureColumns = [](IModuleApp &, MCDataBas2 &model, IxViewConfig *view, int32_t mode, int32_t &ok) {
        // One line per call, for example "columns 30 mode 1 view 30", so a test compares the whole
        // sequence at once.
        g_dialogs->calls.push_back("columns " + std::to_string(model.m_listId) + " mode " + std::to_string(mode) +
                                   (view ? " view " + std::to_string(view->GetId()) : " no view"));
        // The choice is written even when the answer will be Cancel, so the tests see whether the
        // caller drops the change.
        if (view)
            view->SetVisible(g_dialogs->viewVisible);
        ok = g_dialogs->ok;
        return g_dialogs->result;
    };
    dialogs.editPaletteSet = [](IModuleApp &, const uicKeyObj &key, int32_t configId, uicData &row, int32_t &ok) {
        g_dialogs->calls.push_back("edit " + std::to_string(key.uickeyi) + " palette " + std::to_string(configId) +
                                   " row " + std::to_string(row.uickeyi));
        // The row is renamed before ok is set, again so that a Cancel leaves a change the caller
        // must not store.
        row.uicbezc = ZTWString(g_dialogs->renamed.c_str());
        ok = g_dialogs->ok;
        return g_dialogs->result;
    };
    return dialogs;
}

// What the tests compare of a menu item. The flag is true only when the item requires exactly one
// feature and that is the one for configuring palette sets.
struct Item {
    int32_t id;
    int32_t state;
    bool feature107;
    bool operator==(const Item &o) const { return id == o.id && state == o.state && feature107 == o.feature107; }
};
// Lets a failed comparison print items as {id,state,feature}; it is found because it stands in the
// same namespace as Item.
std::ostream &operator<<(std::ostream &out, const Item &item) {
    return out << "{" << item.id << "," << item.state << "," << item.feature107 << "}";
}

std::vector<Item> Items(const IxContextMenu &menu) {
    std::vector<Item> items;
    for (int32_t i = 0; i < menu.GetCount(); ++i) {
        const IxContextMenuItem *item = menu.GetAt(i);
        const ZTKeyArr &features = item->GetFeatureIds();
        items.push_back({item->GetItemId(), item->GetState(),
                         features.GetCount() == 1 && features.GetAt(0) == kFeatureConfigurePaletteSets});
    }
    return items;
}

class PalBasePaletteTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        // A fatal failure in the base's SetUp only returns from that function, so it has to be
        // asked for here before the session is used.
        if (HasFatalFailure())
            return;
        ui.app.factory = &factory;
        ui.app.texts[PalBasePalette::kColumnConfigText] = u"Column configuration";
        ui.app.texts[PalBasePalette::kClearFiltersText] = u"Clear column filter settings";
        ui.app.texts[PalBasePalette::kPerspectiveConfigText] = u"Configuration of perspective...";
        ui.app.texts[PalBasePalette::kPaletteConfigText] = u"Configuration...";
        ui.app.texts[kTitle] = u"Components";
        // The panel's description must be known to the host before a test lets it create its
        // palettes.
        hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, kViews);
        g_alerts.clear();
        g_dialogs = &dialogs;
        context = std::make_unique<apptest::StandInContext>();
        context->paletteSet.uickeyi = kPerspective;
        // The application's set: the palette's entry with the list's view, and the feature.
        IxPaletteSetConfig &set = ui.app.GetPaletteSetConfig();
        // The entry carries the id the palettes are built with, and its view the id of the list's
        // model. Through these two ids a palette finds its entry and a list its view.
        auto *entry = new IxPaletteConfig(ZTWString(u"Components"), 0, kConfigId, 1, 1);
        ASSERT_EQ(entry->AddView(new IxViewConfig(ZTWString(u"Components list"), kViewId, 1, 1)), 0);
        ASSERT_EQ(set.AddPalette(entry), 0);
        // Without this feature the perspective items are left out when a menu is built for the
        // set.
        ASSERT_EQ(set.GetFeatures().Add(ZTWString(u"VESKLAYOUT_FEATURE_CONFIGURE_PALETTE_SETS"),
                                        kFeatureConfigurePaletteSets),
                  0);
    }
    void TearDown() override {
        // The context goes before the session is closed, and no recorded dialog may be called once
        // the pointer below is cleared.
        context.reset();
        g_dialogs = nullptr;
        EditorSession::TearDown();
    }

    // Loaded from the database on each call, so a check sees what was stored and not what an
    // object in memory holds.
    uicData Row(int32_t key) {
        uicData row;
        EXPECT_EQ(ClientUicMgr(factory).LoadByKey(uicKeyObj(key), row), 0);
        return row;
    }
    // The perspective's blob holds the text, compressed or not.
    void StorePerspective(const std::u16string &xml, int32_t compress = 0) {
        // The row is read first and written back whole, so only its blob changes. A failed
        // assertion leaves this helper, not the test.
        uicData row = Row(kPerspective);
        ZTWString text(xml.c_str());
        ASSERT_EQ(WriteObjectToBlobMode(ZTWStringWR(&text), compress, row.uicuicb), 0);
        ASSERT_EQ(ClientUicMgr(factory).Update(0, row), 0);
    }
    std::u16string StoredText() {
        // Reads the row of kPerspective and not the current perspective, so the text can be
        // checked after a test has switched the context.
        uicData row = Row(kPerspective);
        ZTWString text;
        ZTWStringWR reader(&text);
        EXPECT_EQ(ReadObjectFromBlob(row.uicuicb, reader), 0);
        return std::u16string(text.GetText(), text.GetLength());
    }

    uidialoghost::AppDialogHost ui;
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &RecordAlert};
    Dialogs dialogs;
    // The recording dialogs replace the real ones for the fixture's lifetime.
    testsupport::ScopedSlot<PalettePerspectiveDialogs> dialogSlot{PalettePerspectiveDialogsSlot, RecordingDialogs()};
    std::unique_ptr<apptest::StandInContext> context;
};

TEST_F(PalBasePaletteTest, AListsMenuFollowsItsFiltersThePerspectiveAndTheModelsView) {
    struct Case {
        const char *name;
        int32_t perspective;
        bool filtered;
        int32_t viewId;
        std::vector<Item> items;
    };
    // Item 2 is there in every case, item 3 only with a filter and item 4 only with a perspective.
    // A model without a view keeps item 4, but with state 0.
    const Case cases[] = {
        {"no perspective, no filter", 0, false, kViewId, {{2, 1, false}}},
        {"no perspective, filtered", 0, true, kViewId, {{2, 1, false}, {3, 1, false}}},
        {"perspective", kPerspective, false, kViewId, {{2, 1, false}, {4, 1, true}}},
        {"perspective, filtered", kPerspective, true, kViewId, {{2, 1, false}, {3, 1, false}, {4, 1, true}}},
        {"perspective, model without view", kPerspective, false, -1, {{2, 1, false}, {4, 0, true}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The perspective is read when the menu is built, so it has to be set before that.
        context->paletteSet.uickeyi = c.perspective;
        TestPalette palette(ui.app, kConfigId, c.viewId);
        if (c.filtered)
            palette.model.SetColumnFilter(2, 1, ZTWString(u"12"));
        IxContextMenu menu;
        EXPECT_EQ(palette.BuildContextMenu(kList, menu), 1);
        EXPECT_EQ(Items(menu), c.items);
        if (menu.GetCount() > 0) {
            EXPECT_EQ(testsupport::Narrow(menu.GetAt(0)->GetCaption()), "Column configuration");
        }
        // The perspective item is shown only while the palette set grants feature 107.
        ZTKeyArr ids, withoutIds;
        LBArray2 entries, withoutEntries;
        ASSERT_EQ(menu.Build(ui.app.GetPaletteSetConfig(), ids, entries), 0);
        // The feature is removed from a copy, so the application's set still grants it in the next
        // case.
        IxPaletteSetConfig withoutFeature(ui.app.GetPaletteSetConfig());
        withoutFeature.GetFeatures().Clear();
        ASSERT_EQ(menu.Build(withoutFeature, withoutIds, withoutEntries), 0);
        // For "perspective, filtered" the menu holds 3 items: 3 ids come out with the feature and
        // 2 without. An item with state 0 is counted like the others.
        EXPECT_EQ(ids.GetCount(), static_cast<int32_t>(c.items.size()));
        EXPECT_EQ(withoutIds.GetCount(), static_cast<int32_t>(c.items.size()) - (c.perspective ? 1 : 0));
    }
    // A control that is no list, or none at all, has no menu.
    TestPalette palette(ui.app, kConfigId);
    IxContextMenu menu;
    // The id belongs to no control of this palette.
    EXPECT_EQ(palette.BuildContextMenu(0xAD4FF, menu), 0);
    EXPECT_EQ(menu.GetCount(), 0);
}

TEST_F(PalBasePaletteTest, ThePalettesOwnMenuNeedsAPerspectiveAndAConfigurableEntry) {
    TestPalette palette(ui.app, kConfigId);
    IxContextMenu menu;
    // Control id 0 asks for the menu of the palette itself instead of one of its lists.
    EXPECT_EQ(palette.BuildContextMenu(0, menu), 1);
    EXPECT_EQ(Items(menu), (std::vector<Item>{{1, 1, true}}));
    EXPECT_EQ(testsupport::Narrow(menu.GetAt(0)->GetCaption()), "Configuration...");

    // An entry the set does not let the user change shows no menu.
    ui.app.GetPaletteSetConfig().FindPalette(kConfigId)->SetAvailable(0);
    IxContextMenu fixed;
    EXPECT_EQ(palette.BuildContextMenu(0, fixed), 0);
    EXPECT_EQ(fixed.GetCount(), 0);
    ui.app.GetPaletteSetConfig().FindPalette(kConfigId)->SetAvailable(1);

    // Without a perspective, or without an entry of the palette, there is no menu either.
    context->paletteSet.uickeyi = 0;
    IxContextMenu none;
    EXPECT_EQ(palette.BuildContextMenu(0, none), 0);
    EXPECT_EQ(none.GetCount(), 0);
    context->paletteSet.uickeyi = kPerspective;
    // The application's set holds an entry for 82 only, so a palette with id 83 has nothing to
    // configure there.
    TestPalette stranger(ui.app, 83);
    IxContextMenu strangers;
    EXPECT_EQ(stranger.BuildContextMenu(0, strangers), 0);
    EXPECT_EQ(strangers.GetCount(), 0);
    // Without the context module no perspective is current.
    context.reset();
    // A missing context module counts as perspective 0 and is not an error.
    EXPECT_EQ(PalBasePalette::GetCurrentPerspective(), 0);
    IxContextMenu absent;
    EXPECT_EQ(palette.BuildContextMenu(0, absent), 0);
}

TEST_F(PalBasePaletteTest, ClearingTheFiltersEmptiesEveryColumnsFilterAndTheExceptions) {
    TestPalette palette(ui.app, kConfigId);
    // Two columns with different modes, 2 and 1, so that clearing only one column or one mode
    // would be noticed.
    palette.model.SetColumnFilter(1, 2, ZTWString(u"App"));
    palette.model.SetColumnFilter(2, 1, ZTWString(u"12"));
    ASSERT_EQ(PalBasePalette::AnyColumnFiltered(palette.model), 1);
    palette.OnContextMenuItem(kList, PalBasePalette::kClearFiltersItem);
    for (int32_t id : {1, 2}) {
        EXPECT_EQ(palette.model.GetColumnFilterMode(id), 0) << id;
        EXPECT_TRUE(palette.model.GetColumnFilter(id).IsEmpty()) << id;
    }
    // Once for the list, although two columns were cleared.
    EXPECT_EQ(palette.model.exceptionsCleared, 1);
    EXPECT_EQ(palette.model.m_anyFilter, 0);
    IxContextMenu menu;
    ASSERT_EQ(palette.BuildContextMenu(kList, menu), 1);
    // Item 3 is gone again, because no column is filtered any longer.
    EXPECT_EQ(Items(menu), (std::vector<Item>{{2, 1, false}, {4, 1, true}}));
    EXPECT_TRUE(g_alerts.empty());
}

TEST_F(PalBasePaletteTest, ResizingLaysThePaletteOutByItsEntry) {
    // The entry of the application's set.
    TestPalette palette(ui.app, kConfigId);
    palette.OnResize(250, 400);
    ASSERT_EQ(palette.applied.size(), 1u);
    EXPECT_EQ(palette.applied[0].width, 250);
    EXPECT_EQ(palette.applied[0].height, 400);
    // The palette works on the entry of the application's set itself, so a change made there holds
    // for the next layout.
    EXPECT_EQ(palette.applied[0].entry, ui.app.GetPaletteSetConfig().FindPalette(kConfigId));
    EXPECT_EQ(palette.GetPaletteConfig(), palette.applied[0].entry);

    // Without configuration id there is no entry and nothing is laid out.
    TestPalette unlisted(ui.app, -1);
    EXPECT_EQ(unlisted.GetPaletteConfig(), nullptr);
    // With -1 the resize finds no entry and returns without a layout call.
    unlisted.OnResize(250, 400);
    EXPECT_TRUE(unlisted.applied.empty());

    // Not in the application's set: the entry its own set made from the open windows, kept.
    TestPalette other(ui.app, 84);
    // The pointer is compared again after the resize below: the entry is made once and then kept,
    // so both calls must give the same object.
    IxPaletteConfig *own = other.GetPaletteConfig();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->GetId(), 84);
    EXPECT_EQ(testsupport::Narrow(own->GetName()), "Components");
    // Making an entry of its own does not add it to the application's set.
    EXPECT_EQ(ui.app.GetPaletteSetConfig().FindPalette(84), nullptr);
    other.OnResize(120, 130);
    ASSERT_EQ(other.applied.size(), 1u);
    EXPECT_EQ(other.applied[0].entry, own);
    EXPECT_EQ(other.applied[0].width, 120);
}

TEST_F(PalBasePaletteTest, TheHostsResizeOfThePanelReachesTheLayout) {
    TestPalette palette(ui.app, kConfigId);
    // The palette has to exist before the host creates its panels.
    ui.host.InitPalettes();
    ASSERT_NE(ui.host.Panel(kWidget), nullptr) << ui.host.DumpPanels();
    ui.host.ShowPanel(kWidget);
    // Showing the panel may already have laid it out, so earlier entries are dropped and only the
    // resize is judged.
    palette.applied.clear();
    ASSERT_TRUE(ui.host.ResizePanel(kWidget, 250, 400));
    ASSERT_FALSE(palette.applied.empty());
    EXPECT_EQ(palette.applied.back().entry, ui.app.GetPaletteSetConfig().FindPalette(kConfigId));
    // The host may give more width than asked for, so the check is a range from the 250 requested
    // to the palette's own limit of 400.
    EXPECT_GE(palette.applied.back().width, 250);
    EXPECT_LE(palette.applied.back().width, 400);
}

TEST_F(PalBasePaletteTest, TheHostsPaletteMenuOffersThePerspectiveEditorOnlyWithTheFeature) {
    TestPalette palette(ui.app, kConfigId);
    ui.host.InitPalettes();
    ui.host.ShowPanel(kWidget);
    // The widget id appears in decimal in the menu path: 0xAD4E8 becomes
    // "PaletteContextMenu709864".
    const std::string path = "PaletteContextMenu" + std::to_string(kWidget);
    ASSERT_EQ(ui.host.DumpMenus(), path + "\n  0x14ED00 Configuration...\n");
    // Chosen, it opens the editor on the current perspective.
    ASSERT_TRUE(ui.host.PerformAction(0x14ED00));
    // The perspective's key, the palette's configuration id and the key of the row handed to the
    // editor are all recorded, so a mix-up of row and perspective would show.
    EXPECT_EQ(dialogs.calls, (std::vector<std::string>{"edit 7300601 palette 82 row 7300601"}));
    EXPECT_EQ(testsupport::Narrow(Row(kPerspective).uicbezc), "Renamed palettes");

    // Without the feature the palette offers no menu at its next showing.
    ui.app.GetPaletteSetConfig().GetFeatures().Clear();
    ui.host.HidePanel(kWidget);
    ui.host.ShowPanel(kWidget);
    EXPECT_EQ(ui.host.DumpMenus().find("Configuration..."), std::string::npos) << ui.host.DumpMenus();
}

TEST_F(PalBasePaletteTest, ThePerspectiveIsStoredUncompressedWithoutFeaturesAndReadBack) {
    TestPalette palette(ui.app, kConfigId);
    // A perspective without text gives the application's set.
    ASSERT_EQ(Row(kPerspective).uicuicb.GetSize(), 0u);
    // LoadViewConfig fills this set and returns the wanted view. The changes are made to both and
    // then stored by handing the set to SavePaletteSet.
    IxPaletteSetConfig set;
    IxViewConfig *view = palette.LoadViewConfig(kViewId, set);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetVisible(), 1);
    // The one feature comes from the application's set. The count is 0 after reading back, since
    // features are not written to the text.
    EXPECT_EQ(set.GetFeatures().GetCount(), 1);
    view->SetVisible(0);
    set.FindPalette(kConfigId)->SetVisible(0);
    ASSERT_EQ(palette.SavePaletteSet(set), 0);

    const uicData row = Row(kPerspective);
    ASSERT_GT(row.uicuicb.GetSize(), 0u);
    EXPECT_EQ(IsCompressedBlob(row.uicuicb), 0);
    const std::u16string text = StoredText();
    EXPECT_NE(text.find(u"<uiconfig"), std::u16string::npos);
    EXPECT_NE(text.find(u"id=\"30\""), std::u16string::npos);
    // The stored text names palettes and views but grants nothing, so the rights have to come from
    // elsewhere when it is read.
    EXPECT_EQ(text.find(u"<feature"), std::u16string::npos);

    // Read back, over the entries of the open windows.
    IxPaletteSetConfig again;
    palette.LoadViewConfig(kViewId, again);
    ASSERT_NE(again.FindPalette(kConfigId), nullptr);
    // The palette was visible in the application's set, so the 0 can only come from the stored
    // text.
    EXPECT_EQ(again.FindPalette(kConfigId)->GetVisible(), 0);
    EXPECT_EQ(again.GetFeatures().GetCount(), 0);
    // The login reads it as the user's palette set, with the features the login grants: the editor
    // may not configure perspectives.
    ModVeskLayoutAppUI login;
    // The application must be set before the login part loads anything.
    login.SetApp(&ui.app);
    IxPaletteSetConfig loaded;
    ASSERT_EQ(login.LoadPaletteSet(uicKeyObj(kPerspective), loaded), 0);
    ASSERT_NE(loaded.FindPalette(kConfigId), nullptr);
    EXPECT_EQ(loaded.FindPalette(kConfigId)->GetVisible(), 0);
    // A negative position means not found: the feature added to the application's set in SetUp
    // does not pass into a set loaded by the login.
    EXPECT_LT(loaded.GetFeatures().FindKey(kFeatureConfigurePaletteSets), 0);
    EXPECT_GT(loaded.GetFeatures().GetCount(), 0);

    // Without a current perspective nothing is stored.
    context->paletteSet.uickeyi = 0;
    IxPaletteSetConfig empty;
    // The call succeeds without storing, and the text of the former perspective is unchanged.
    EXPECT_EQ(palette.SavePaletteSet(empty), 0);
    EXPECT_EQ(StoredText(), text);
    // View id -1 asks for nothing.
    EXPECT_EQ(palette.LoadViewConfig(-1, set), nullptr);
    EXPECT_TRUE(set.IsDefault());
}

TEST_F(PalBasePaletteTest, APerspectivesTextIsReadCompressedOrNotAndAFailureGivesNoView) {
    TestPalette palette(ui.app, kConfigId);
    // The id 82 in the text is the palette's configuration id, and visible="0" is the opposite of
    // what the application's set says, so it proves that the text was used.
    const std::u16string hidden = u"<?xml version=\"1.0\"?><uiconfig id=\"5\" name=\"Mine\"><controls>"
                                  u"<view id=\"82\" visible=\"0\"/></controls></uiconfig>";
    // The reader has to recognise either form from the blob itself, as LoadViewConfig is not told
    // which one was stored.
    for (int32_t compress : {0, 1}) {
        SCOPED_TRACE(compress);
        StorePerspective(hidden, compress);
        EXPECT_EQ(IsCompressedBlob(Row(kPerspective).uicuicb), compress);
        IxPaletteSetConfig set;
        palette.LoadViewConfig(kViewId, set);
        ASSERT_NE(set.FindPalette(kConfigId), nullptr);
        EXPECT_EQ(set.FindPalette(kConfigId)->GetVisible(), 0);
        EXPECT_EQ(testsupport::Narrow(set.GetName()), "Mine");
    }
    // Text that is no XML, and a perspective that is not in the database: no view, no alert.
    StorePerspective(u"<uiconfig id=");
    // The text breaks off before an attribute's value, so parsing fails and the result is null.
    IxPaletteSetConfig broken;
    EXPECT_EQ(palette.LoadViewConfig(kViewId, broken), nullptr);
    context->paletteSet.uickeyi = kMissingPerspective;
    IxPaletteSetConfig missing;
    EXPECT_EQ(palette.LoadViewConfig(kViewId, missing), nullptr);
    // Both failures are reported by the null result alone; the caller is not interrupted by a
    // message.
    EXPECT_TRUE(g_alerts.empty());
}

TEST_F(PalBasePaletteTest, TheDemoEditorsPerspectivesHoldTheirPaletteSetsUncompressed) {
    struct Case {
        int32_t key;
        const char *name;
        int16_t visible;
    };
    // The two sets differ in the palette's visibility, 1 and 0, so reading the wrong row would be
    // noticed.
    const Case cases[] = {{7300604, "Editor palettes", 1}, {7300605, "Editor palettes, June", 0}};
    TestPalette palette(ui.app, kConfigId);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        const uicData row = Row(c.key);
        EXPECT_EQ(row.uictyps, PalBasePalette::kPerspectiveType);
        ASSERT_GT(row.uicuicb.GetSize(), 0u);
        EXPECT_EQ(IsCompressedBlob(row.uicuicb), 0);
        context->paletteSet.uickeyi = c.key;
        IxPaletteSetConfig set;
        palette.LoadViewConfig(kViewId, set);
        EXPECT_EQ(testsupport::Narrow(set.GetName()), c.name);
        // The id of a set is the key of the row it is stored in.
        EXPECT_EQ(set.GetId(), c.key);
        ASSERT_NE(set.FindPalette(kConfigId), nullptr);
        EXPECT_EQ(set.FindPalette(kConfigId)->GetVisible(), c.visible);
    }
    // The later one is the newer.
    ZTString first, second;
    // Written as year, month and day, the dates compare as text in the same order as in time.
    Row(7300604).uicdlad.Format(first, "%Y-%m-%d");
    Row(7300605).uicdlad.Format(second, "%Y-%m-%d");
    EXPECT_LT(std::string(first.GetText()), std::string(second.GetText()));
}

TEST_F(PalBasePaletteTest, APerspectivesTextLoadsNoDtdEntityOrSchemaFromOutside) {
    testsupport::TempFolder folder{"vesk-perspective"};
    // The cases need the files on disk, since a missing file could not show that it was left
    // unread.
    ASSERT_TRUE(folder.Ok());
    const std::string dtd = folder.Path() + "/palettes.dtd";
    const std::string xsd = folder.Path() + "/palettes.xsd";
    const std::string secret = folder.Path() + "/secret.txt";
    // Read, each would make the palette visible, or name the set after the secret.
    std::ofstream(dtd) << "<!ATTLIST view visible CDATA \"1\">\n";
    // This schema would give a missing visible attribute the value 1, as the DTD above would.
    std::ofstream(xsd) << "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"
                          "<xs:element name=\"view\"><xs:complexType>"
                          "<xs:attribute name=\"visible\" default=\"1\"/><xs:attribute name=\"id\"/>"
                          "</xs:complexType></xs:element></xs:schema>";
    std::ofstream(secret) << "top secret";
    // Widens the paths character by character for the UTF-16 text, which suits plain ASCII paths.
    auto u16 = [](const std::string &s) { return std::u16string(s.begin(), s.end()); };

    TestPalette palette(ui.app, kConfigId);
    struct Case {
        const char *name;
        std::u16string xml;
        bool parsed;
    };
    // The views leave out the visible attribute, so it reads as 0 unless an outside default
    // supplies 1. In the last case the set's name depends on an external entity, and the whole
    // text is expected to be refused.
    const Case cases[] = {
        {"external DTD",
         u"<?xml version=\"1.0\"?><!DOCTYPE uiconfig SYSTEM \"file://" + u16(dtd) +
             u"\"><uiconfig id=\"5\" name=\"Mine\"><controls><view id=\"82\"/></controls></uiconfig>",
         true},
        {"schema",
         u"<?xml version=\"1.0\"?><uiconfig xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
         u"xsi:noNamespaceSchemaLocation=\"file://" +
             u16(xsd) + u"\" id=\"5\" name=\"Mine\"><controls><view id=\"82\"/></controls></uiconfig>",
         true},
        {"external entity",
         u"<?xml version=\"1.0\"?><!DOCTYPE uiconfig [<!ENTITY s SYSTEM \"file://" + u16(secret) +
             u"\">]><uiconfig id=\"5\" name=\"&s;\"><controls><view id=\"82\"/></controls></uiconfig>",
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StorePerspective(c.xml);
        IxPaletteSetConfig set;
        // A text read gives the palette's list view, which the set takes from the live list.
        EXPECT_EQ(palette.LoadViewConfig(kViewId, set) != nullptr, c.parsed);
        // Checked before the refused case is skipped, so it holds there too: the file's content
        // must not get into the name.
        EXPECT_EQ(testsupport::Narrow(set.GetName()).find("secret"), std::string::npos);
        if (!c.parsed)
            continue;
        // The text itself was read: its name, and the palette hidden as the missing attribute says.
        EXPECT_EQ(testsupport::Narrow(set.GetName()), "Mine");
        ASSERT_NE(set.FindPalette(kConfigId), nullptr);
        // A 1 here would mean that the default from the DTD or the schema was applied.
        EXPECT_EQ(set.FindPalette(kConfigId)->GetVisible(), 0);
    }
}

TEST_F(PalBasePaletteTest, ThePerspectiveItemsStoreWhatTheDialogsChangedOnlyOnOk) {
    TestPalette palette(ui.app, kConfigId);
    // Columns only: the view is offered but nothing is stored.
    palette.OnContextMenuItem(kList, PalBasePalette::kColumnConfigItem);
    // The dialog answered OK and changed the view, so the empty blob shows that the plain column
    // item does not save.
    EXPECT_EQ(Row(kPerspective).uicuicb.GetSize(), 0u);
    // The perspective's column choice, closed with Cancel, then with OK.
    dialogs.ok = 0;
    // The dialog hides the view in the set it was given, but Cancel means that this set is not
    // saved.
    palette.OnContextMenuItem(kList, PalBasePalette::kPerspectiveConfigItem);
    EXPECT_EQ(Row(kPerspective).uicuicb.GetSize(), 0u);
    dialogs.ok = 1;
    palette.OnContextMenuItem(kList, PalBasePalette::kPerspectiveConfigItem);
    // The column item opens the dialog in mode 0 and the perspective item in mode 1; all three
    // calls are given view 30.
    EXPECT_EQ(dialogs.calls, (std::vector<std::string>{"columns 30 mode 0 view 30", "columns 30 mode 1 view 30",
                                                       "columns 30 mode 1 view 30"}));
    const std::u16string text = StoredText();
    // The view was visible in the application's set and the dialog set it to 0, so this value
    // comes from the choice made under OK.
    EXPECT_NE(text.find(u"<view id=\"30\" name=\"Components list\" visible=\"0\""), std::u16string::npos)
        << testsupport::Narrow(ZTWString(text.c_str()));

    // The palette's perspective editor gets a copy of the row; OK stores the edited row.
    dialogs.calls.clear();
    palette.OnContextMenuItem(0, PalBasePalette::kPaletteConfigItem);
    EXPECT_EQ(dialogs.calls, (std::vector<std::string>{"edit 7300601 palette 82 row 7300601"}));
    EXPECT_EQ(testsupport::Narrow(Row(kPerspective).uicbezc), "Renamed palettes");
    dialogs.ok = 0;
    // The editor writes this name into its row before answering Cancel, so the old name below
    // proves that the edited copy was dropped.
    dialogs.renamed = u"Not kept";
    palette.OnContextMenuItem(0, PalBasePalette::kPaletteConfigItem);
    EXPECT_EQ(testsupport::Narrow(Row(kPerspective).uicbezc), "Renamed palettes");
    EXPECT_TRUE(g_alerts.empty()) << ::testing::PrintToString(g_alerts);

    // A model without view: the dialog edits the columns alone and nothing is stored.
    TestPalette viewless(ui.app, kConfigId, -1);
    dialogs.ok = 1;
    dialogs.calls.clear();
    viewless.OnContextMenuItem(kList, PalBasePalette::kPerspectiveConfigItem);
    // Without a view the dialog gets a null pointer. It is still opened in mode 1, and its OK
    // stores nothing.
    EXPECT_EQ(dialogs.calls, (std::vector<std::string>{"columns -1 mode 1 no view"}));
    EXPECT_EQ(StoredText(), text);
}

TEST_F(PalBasePaletteTest, AFailedActionIsShownAndTheStoredPerspectiveStays) {
    TestPalette palette(ui.app, kConfigId);
    // The dialog's failure.
    dialogs.result = 0x70019;
    // The dialog answers OK and an error at once. The error wins: one alert is shown and nothing
    // is stored.
    palette.OnContextMenuItem(kList, PalBasePalette::kPerspectiveConfigItem);
    EXPECT_EQ(g_alerts.size(), 1u);
    EXPECT_EQ(Row(kPerspective).uicuicb.GetSize(), 0u);
    // A perspective that is not in the database: the editor is never opened.
    dialogs.result = 0;
    dialogs.calls.clear();
    context->paletteSet.uickeyi = kMissingPerspective;
    palette.OnContextMenuItem(0, PalBasePalette::kPaletteConfigItem);
    // Loading the row fails before the editor is reached, and that failure gives the second alert.
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_EQ(g_alerts.size(), 2u);
    IxPaletteSetConfig set;
    // A direct call returns the error to its caller and shows no alert, so the count below is
    // still 2.
    EXPECT_NE(palette.SavePaletteSet(set), 0);
    // Without the dialogs the items do nothing.
    context->paletteSet.uickeyi = kPerspective;
    // An empty set of dialogs takes the place of the recording ones until the end of the test.
    testsupport::ScopedSlot<PalettePerspectiveDialogs> none{PalettePerspectiveDialogsSlot};
    palette.OnContextMenuItem(kList, PalBasePalette::kPerspectiveConfigItem);
    palette.OnContextMenuItem(0, PalBasePalette::kPaletteConfigItem);
    EXPECT_EQ(g_alerts.size(), 2u);
    EXPECT_EQ(Row(kPerspective).uicuicb.GetSize(), 0u);
    // The name from the database is untouched, as no editor got as far as changing the row.
    EXPECT_EQ(testsupport::Narrow(Row(kPerspective).uicbezc), "Layout palettes");
}

class TestPanel : public PalBasePanel {
public:
    // The panel has no configuration id, given as -1, but its model has a view. What its lists
    // offer therefore does not depend on a palette entry.
    explicit TestPanel(VeskLayoutApp &app) : PalBasePanel(app, 0xAD4E9, kResource, 0xAD100, -1), model(kViewId) {
        (new IxListBox(this, kList))->SetListData(&model);
    }
    Model model;
};

TEST_F(PalBasePaletteTest, APanelsListsOfferWhatDialogListsOffer) {
    TestPanel panel(ui.app);
    EXPECT_EQ(panel.GetWindowKind(), 3);
    EXPECT_EQ(panel.GetConfigId(), -1);
    IxContextMenu plain;
    ASSERT_EQ(panel.BuildContextMenu(kList, plain), 1);
    // A perspective is current and the feature is granted, yet no perspective item appears. The
    // panel numbers its items from 1, where a palette's list menu starts at 2.
    EXPECT_EQ(Items(plain), (std::vector<Item>{{1, 1, false}}));
    panel.model.SetColumnFilter(1, 1, ZTWString(u"x"));
    IxContextMenu filtered;
    ASSERT_EQ(panel.BuildContextMenu(kList, filtered), 1);
    // Filtering adds the clear item as number 2, which is the column item's number on a palette,
    // so the two classes' constants must not be mixed.
    EXPECT_EQ(Items(filtered), (std::vector<Item>{{1, 1, false}, {2, 1, false}}));
    EXPECT_EQ(testsupport::Narrow(filtered.GetAt(1)->GetCaption()), "Clear column filter settings");
    IxContextMenu own;
    // Asked for itself with id 0, a panel has no menu, unlike a palette.
    EXPECT_EQ(panel.BuildContextMenu(0, own), 0);

    panel.OnContextMenuItem(kList, PalBasePanel::kClearFiltersItem);
    EXPECT_EQ(panel.model.GetColumnFilterMode(1), 0);
    EXPECT_EQ(panel.model.exceptionsCleared, 1);
    panel.OnContextMenuItem(kList, PalBasePanel::kColumnConfigItem);
    // The dialog is opened in mode 0 as on a palette, but without a view, although the model's id
    // is 30.
    EXPECT_EQ(dialogs.calls, (std::vector<std::string>{"columns 30 mode 0 no view"}));
}

} // namespace pal_base_palette_test
