// The image browser palette as the pictures user-interface module makes and calls it: made
// through the hook outside automation mode and found again, its view resource, the session it
// reads at login (edition, cluster switch, field list, display settings, the current query)
// and clears at logout, its window settings, and the keys it lists and selects.
#include "modules/picturesui/browser/PalImageBrowser.h"

#include "app/contracts/ConfigData.h"
#include "app/contracts/IModConfig.h"
#include "app/core/MessageIds.h"
#include "app/core/PaletteHandles.h"
#include "app/core/UiConfigSeam.h"
#include "app/ui/UiIniConfig.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxModule.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "datamodel/bldData.h"
#include "modules/context/ModContext.h"
#include "modules/pictures/ModPict.h"
#include "modules/pictures/ZTPict2.h"
#include "modules/pictures/ZTPictCon2.h"
#include "modules/picturesui/ModPictMsgEventReceiverUI.h"
#include "modules/picturesui/ModPictUI.h"
#include "modules/picturesui/browser/ImageBrowserLists.h"
#include "modules/picturesui/browser/ImageBrowserViewResources.h"
#include "platform/hostsim/ui/ViewResource.h"
#include "platform/sys/ModuleImageResources.h"
#include "tests/modules/support/CentralConfigFixture.h"
#include "tests/modules/support/FactoryApp.h"
#include "ix/core/IxAlert.h"
#include "app/core/KeyArrMessage.h"
#include "app/core/KeyMessage.h"
#include "base/core/stream/ZTBuffer.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageWriter.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "ix/objects/IxLayoutFacadeSlot.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "modules/picturesui/models/ImageBrowserImageListData.h"
#include "modules/picturesui/models/ImageDetailListData.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "managers/impl/AssetSearchCriterium.h"
#include "tests/support/BatchModuleDouble.h"
#include "tests/support/ConfigModuleDouble.h"
#include "tests/support/PictModuleDouble.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/modules/pictures/MemoryConfig.h"
#include "modules/pictures/PictErrors.h"
#include "app/core/AppTxtHand.h"
#include "base/core/misc/ZTTextHandler.h"
#include "ix/core/IxUtils.h"
#include "managers/impl/IImageUsageMgr.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"
#include "tests/support/WindowsPath.h"
#include "tests/app/ui/UiDialogHost.h"
#include "host/ui/dialogs/InPaletteUtilsRoutines.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/window/IxPalleteUtils.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include "modules/picturesui/ModPictUIAssignHook.h"
#include "ix/window/IxPallete.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxPopup.h"

#include <memory>
#include <string>
#include <vector>

namespace pal_image_browser_test {

using namespace vesk::modPict;
using testsupport::Narrow;

std::vector<int32_t> KeysOf(const ZTKeyArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(keys.GetAt(i));
    return out;
}

ZTKeyArr Keys(const std::vector<int32_t> &keys) {
    ZTKeyArr out;
    for (const int32_t key : keys)
        ZTDiscard(out.Add(key), "a test list");
    return out;
}

IxModuleManager *g_modules = nullptr;
IxSessionData Session() {
    IxSessionData data;
    data.moduleManager = [] { return g_modules; };
    return data;
}

class Settings : public IxModule, public testsupport::ConfigModuleDouble {
public:
    Settings() : IxModule(1013) {}
    ConfigData *GetConfigData() override { return &data; }
    ConfigData data;
};

class PalImageBrowserTest : public modtest::CentralConfigFixture {
protected:
    void SetUp() override {
        CentralConfigFixture::SetUp();
        g_modules = &modules;
        ASSERT_TRUE(folder.Ok());
        ini = std::make_unique<ConfigW>((folder.Path() + "/VeskCS.ini").c_str());
        app.SetConfig(ini.get());
        module.SetApp(&app);
    }
    void TearDown() override {
        g_modules = nullptr;
        CentralConfigFixture::TearDown();
    }
    PalImageBrowserOldImpl *Browser() { return dynamic_cast<PalImageBrowserOldImpl *>(module.GetImageBrowser()); }

    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    testsupport::ScopedSlot<ModPictUIBrowser> browserSlot{ModPictUIBrowserSlot, ImageBrowserRoutines};
    testsupport::ScopedSlot<UiConfigMaker> uiConfig{UiConfigMakerSlot, &MakeUiIniConfig};
    IxModuleManager modules;
    testsupport::TempFolder folder{"vesk-image-browser-palette"};
    std::unique_ptr<ConfigW> ini;
    modtest::FactoryApp app{&factory};
    ModPictUI module;
};

// Made once outside automation mode and found by its window id; without a maker nothing is
// made, and a maker out of memory fails the palette step.
TEST_F(PalImageBrowserTest, TheModuleMakesTheBrowserThroughItsHookAndFindsItAgain) {
    ASSERT_EQ(app.SetAutomationMode(1), 0);
    ASSERT_EQ(module.CreatePalettes(), 0);
    EXPECT_EQ(module.GetImageBrowser(), nullptr);
    ZTDiscard(app.SetAutomationMode(0), "back to the interactive mode");
    ASSERT_EQ(module.CreatePalettes(), 0);
    IxPallete *made = module.GetImageBrowser();
    ASSERT_NE(Browser(), nullptr);
    EXPECT_EQ(Narrow(made->GetClassName()), "PalImageBrowser");
    ASSERT_EQ(module.CreatePalettes(), 0);
    EXPECT_EQ(module.GetImageBrowser(), made) << "one browser";
    // The palette sets know it by the number the menu item governs.
    EXPECT_EQ(made->GetConfigId(), PalImageBrowserPtr::kPaletteNumber);
    // Never built: the event handler answers out of memory and nothing was created.
    EXPECT_EQ(Browser()->IsControlsReady(), 0);

    {
        testsupport::ScopedSlot<ModPictUIBrowser> none{ModPictUIBrowserSlot, [] { return ModPictUIBrowser(); }};
        ModPictUI other;
        other.SetApp(&app);
        EXPECT_EQ(other.CreatePalettes(), 0);
        EXPECT_EQ(other.GetImageBrowser(), nullptr);
        other.Logout(); // nothing to empty
    }
    testsupport::ScopedSlot<ModPictUIBrowser> failing{ModPictUIBrowserSlot, [] {
                                                          ModPictUIBrowser routines;
                                                          routines.makeImageBrowser = [](IModuleApp &) {
                                                              return static_cast<IxPallete *>(nullptr);
                                                          };
                                                          return routines;
                                                      }};
    ModPictUI short_;
    short_.SetApp(&app);
    EXPECT_EQ(short_.CreatePalettes(), ZTErr::ALLOCERR);
}

// The panel holds the main controls, eleven controls for each of the eight rows at their base
// ids, the eight "..." buttons, and the kinds the browser makes for them.
TEST_F(PalImageBrowserTest, TheViewResourceHoldsEveryControlOfTheBrowser) {
    hostsim::ViewResourceSet views;
    std::string error;
    ASSERT_TRUE(views.Parse(ImageBrowserViewResources(), error)) << error;
    const hostsim::ViewResource *view = views.Find(PalImageBrowser::kResourceId, 0);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->root.id, static_cast<WidgetID>(PalImageBrowser::kWindowId));
    std::map<int32_t, std::string> kinds;
    for (const hostsim::ViewWidget &child : view->root.children)
        EXPECT_TRUE(kinds.emplace(static_cast<int32_t>(child.id), child.kind).second) << std::hex << child.id;
    const std::vector<std::pair<int32_t, std::string>> expected = {{0xAD52B, "imagebutton"},
                                                                   {0xAD547, "imagebutton"},
                                                                   {0xAD552, "imagebutton"},
                                                                   {0xAD5BA, "imagebutton"},
                                                                   {0xAD549, "statictext"},
                                                                   {0xAD54E, "splitbar"},
                                                                   {0xAD5B5, "splitbar"},
                                                                   {0xAD5AD, "button"},
                                                                   {0xAD5B2, "edit"},
                                                                   {0xAD5B3, "popup"},
                                                                   {0xAD529, "panel"},
                                                                   {0xAD52A, "panel"},
                                                                   {0xAD54D, "panel"},
                                                                   {0xAD5B6, "panel"},
                                                                   {0xAD5B8, "panel"},
                                                                   {RowMoreButtonId(0), "button"},
                                                                   {RowMoreButtonId(7), "button"}};
    for (const auto &[id, kind] : expected)
        EXPECT_EQ(kinds[id], kind) << std::hex << id;
    const std::vector<std::string> rowKinds = {"popup",       "statictext",  "popup",      "popup",
                                               "statictext",  "popup",       "edit",       "popup",
                                               "imagebutton", "imagebutton", "imagebutton"};
    for (int32_t row = 0; row < 8; ++row)
        for (int32_t offset = 0; offset < 11; ++offset)
            EXPECT_EQ(kinds[RowControlId(row, offset)], rowKinds[static_cast<size_t>(offset)]) << row << "/" << offset;
    EXPECT_EQ(RowControlId(7, 0), 0xAD5A0);
    EXPECT_EQ(RowControlId(7, 10), 0xAD5AA);
    EXPECT_EQ(RowMoreButtonId(6), 0xAD5C1);
    EXPECT_EQ(RowMoreButtonId(9), 0xAD5C2);
    // 28 bar buttons, the criteria toggle, the query line (7), views, tree, lists, bars, info
    // line, two toggles and the palette's menu; 88 row controls; 8 unused buttons.
    EXPECT_EQ(kinds.size(), 48u + 88u + 8u);

    // The pictures the buttons, the tree and the thumbnails' markers show are PNGs of the module.
    for (const int32_t picture : {20020, 20050, 20080, 20090, 20200, 20305, 22905, 22910, 22920, 22925, 22945, 23000,
                                  23005, 23010, 23020, 23025, 23030, 23045, 23060, 23065, 23075, 23085, 23090, 23095,
                                  23100, 23115, 23185, 23210, 23445, 23540, 23545, 23575, 23815, 23820, 23975, 30005}) {
        const psys::ModuleTypedResource *png = psys::FindModuleTypedResource(psys::kResourceTypePng, picture);
        ASSERT_NE(png, nullptr) << picture;
        ASSERT_GT(png->size, 8u) << picture;
        EXPECT_EQ(std::string(reinterpret_cast<const char *>(png->bytes) + 1, 3), "PNG") << picture;
    }
}

// Login through the module (with the settings module present) reads the cluster switch, the
// field list, the display settings and the current query; logout resets rows and lists.
TEST_F(PalImageBrowserTest, LoginReadsTheSessionAndLogoutClearsIt) {
    Configure({{u"Admin", u"UseCluster", u"Yes"}});
    auto *settings = new Settings; // the module manager owns it
    settings->data.ThumbSize = 120;
    settings->data.ListThumbSize = 30;
    settings->data.KeywordLanguage = 3;
    ImageCriteria stored;
    stored.rowCount = 2;
    stored.rows[1].valueText = ZTWString(u"kettle");
    ASSERT_NE(app.GetUiConfig(), nullptr);
    ASSERT_EQ(SaveQuery(*app.GetUiConfig(), ZTWString(kCurrentQuery), stored), 0);

    ASSERT_EQ(module.CreatePalettes(), 0);
    ASSERT_NE(Browser(), nullptr);
    ASSERT_EQ(module.ReadConfiguration(), 0);
    PalImageBrowserOldImpl &browser = *Browser();
    EXPECT_EQ(browser.IsDunkaEdition(), 0);
    EXPECT_EQ(browser.GetUseCluster(), 1);
    EXPECT_GE(browser.GetFieldList().FindKey(kFieldClusters), 0);
    EXPECT_EQ(browser.GetThumbnailSize(), 120);
    EXPECT_EQ(browser.GetRowHeight(), 30);
    EXPECT_EQ(browser.GetKeywordLanguage(), 3);
    EXPECT_EQ(browser.GetCriteria().rowCount, 2);
    EXPECT_EQ(Narrow(browser.GetCriteria().rows[1].valueText), "kettle");

    module.Logout();
    EXPECT_EQ(browser.GetCriteria().rowCount, 1);
    EXPECT_TRUE(browser.GetCriteria().rows[0].valueText.IsEmpty());
    EXPECT_EQ(browser.GetFieldList().GetCount(), 0);
    EXPECT_EQ(browser.GetKeywordLanguage(), 0);
    EXPECT_EQ(browser.GetCriteria().criteriaShown, 0);
    // The next login brings the rows of the last search back.
    ASSERT_EQ(module.ReadConfiguration(), 0);
    EXPECT_EQ(browser.GetCriteria().rowCount, 2);
}

// The edition without criteria reads no switch, builds no field list and loads no query; a
// switch of another first letter keeps the default off; without the settings module the
// browser waits for its login.
TEST_F(PalImageBrowserTest, TheEditionAndTheSwitchDecideWhatLoginReads) {
    ImageCriteria stored;
    stored.rowCount = 3;
    ASSERT_EQ(SaveQuery(*app.GetUiConfig(), ZTWString(kCurrentQuery), stored), 0);
    ASSERT_EQ(module.CreatePalettes(), 0);
    PalImageBrowserOldImpl &browser = *Browser();

    ASSERT_EQ(module.ReadConfiguration(), 0);
    EXPECT_EQ(browser.GetCriteria().rowCount, 1) << "no settings module: no login yet";

    new Settings; // the module manager owns it
    Configure({{u"Admin", u"Customer", u"Dunka"}, {u"Admin", u"UseCluster", u"1"}});
    ASSERT_EQ(module.ReadConfiguration(), 0);
    EXPECT_EQ(browser.IsDunkaEdition(), 1);
    EXPECT_EQ(browser.GetUseCluster(), 0);
    EXPECT_EQ(browser.GetFieldList().GetCount(), 0);
    EXPECT_EQ(browser.GetCriteria().rowCount, 1);

    // A customer name of another edition leaves the Dunka edition; a missing one would keep it.
    Configure({{u"Admin", u"Customer", u"Tevorn"}, {u"Admin", u"UseCluster", u"maybe"}});
    ASSERT_EQ(module.ReadConfiguration(), 0);
    EXPECT_EQ(browser.IsDunkaEdition(), 0);
    EXPECT_EQ(browser.GetUseCluster(), 0);
    EXPECT_GT(browser.GetFieldList().GetCount(), 0);
    EXPECT_LT(browser.GetFieldList().FindKey(kFieldClusters), 0);
    EXPECT_EQ(browser.GetCriteria().rowCount, 3);

    const std::vector<std::pair<const char16_t *, int32_t>> texts = {{u"", 7},  {u"1", 1},  {u"J", 1}, {u"yes", 1},
                                                                     {u"0", 0}, {u"No", 0}, {u"x", 7}};
    for (const auto &[text, value] : texts)
        EXPECT_EQ(ReadSwitchText(ZTWString(text), 7), value) << Narrow(ZTWString(text));
}

// Window settings written when the panel is detached come back when it is attached again.
TEST_F(PalImageBrowserTest, TheWindowSettingsComeBack) {
    UiIniConfig config(*ini);
    ASSERT_EQ(config.SetSection(ZTWString(u"PalImageBrowser")), 0);
    {
        PalImageBrowserOldImpl browser(app);
        browser.EditSettings().thumbnailView = 0;
        browser.EditSettings().showUsage = 1;
        browser.EditSettings().usageListHeight = 140;
        browser.EditSettings().treeSplitterX = 210;
        browser.SaveSettings(config);
    }
    PalImageBrowserOldImpl browser(app);
    EXPECT_EQ(browser.IsSettingsApplied(), 0);
    browser.LoadSettings(config);
    EXPECT_EQ(browser.IsSettingsApplied(), 1);
    EXPECT_EQ(browser.GetSettings().thumbnailView, 0);
    EXPECT_EQ(browser.GetSettings().showUsage, 1);
    EXPECT_EQ(browser.GetSettings().usageListHeight, 140);
    EXPECT_EQ(browser.GetSettings().showMetaData, 0);
    EXPECT_EQ(browser.GetSettings().treeSplitterX, 210);
}

// The palette's size limits leave room for the criteria and each information list shown.
TEST_F(PalImageBrowserTest, TheSizeLimitsFollowTheCriteriaAndTheListsShown) {
    const struct {
        int32_t criteria, usage, metaData, minWidth, minHeight;
    } cases[] = {{1, 0, 0, 560, 248}, {0, 0, 0, 364, 248}, {1, 1, 0, 560, 354}, {0, 1, 1, 364, 460}};
    for (const auto &c : cases) {
        PalImageBrowserOldImpl browser(app);
        browser.EditCriteria().criteriaShown = c.criteria;
        browser.EditSettings().showUsage = c.usage;
        browser.EditSettings().showMetaData = c.metaData;
        browser.GetSizeLimits();
        int32_t minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
        browser.GetLimits(minWidth, minHeight, maxWidth, maxHeight);
        EXPECT_EQ(minWidth, c.minWidth) << c.criteria;
        EXPECT_EQ(minHeight, c.minHeight) << c.usage << c.metaData;
        EXPECT_EQ(maxWidth, 2500);
        EXPECT_EQ(maxHeight, 1000);
    }
}

// Shown keys are listed once each (added or replacing), and only listed keys can be selected.
TEST_F(PalImageBrowserTest, ShownKeysAreListedAndOnlyListedKeysSelected) {
    ASSERT_EQ(module.CreatePalettes(), 0);
    IxPallete &palette = *module.GetImageBrowser();
    const ModPictUIBrowser &routines = ModPictUIBrowserSlot.Get();
    ASSERT_EQ(routines.showImages(palette, Keys({3, 5}), 1, 0, 0), 0);
    ASSERT_EQ(routines.showImages(palette, Keys({5, 7}), 0, 0, 0), 0);
    EXPECT_EQ(KeysOf(Browser()->GetListedKeys()), (std::vector<int32_t>{3, 5, 7}));
    auto *context = new ModContext; // the module manager owns it
    context->SetApp(&app);
    ASSERT_EQ(routines.selectKeys(palette, Keys({7, 9})), 0);
    ZTKeyArr selected;
    ASSERT_EQ(routines.getSelectedKeys(palette, selected), 0);
    EXPECT_EQ(KeysOf(selected), std::vector<int32_t>{7});
    // The selection is the context's current images; a single image is the information line's.
    ZTObjArr current;
    context->GetImages(current);
    ASSERT_EQ(current.GetCount(), 1);
    EXPECT_EQ(static_cast<const bldKeyObj *>(current.GetAt(0))->bldkeyi, 7);
    EXPECT_EQ(Browser()->GetInfoImageKey(), 7);
    ASSERT_EQ(routines.showImages(palette, Keys({9}), 1, 0, 1), 0);
    EXPECT_EQ(KeysOf(Browser()->GetListedKeys()), std::vector<int32_t>{9});
    ASSERT_EQ(routines.getSelectedKeys(palette, selected), 0);
    EXPECT_EQ(KeysOf(selected), std::vector<int32_t>{9});
    // What the buttons are enabled by: the session, and the listed and selected counts.
    EXPECT_FALSE(Browser()->GatherConditions().loggedIn);
    app.SetLoggedIn(1);
    ASSERT_EQ(routines.showImages(palette, Keys({4, 6}), 0, 0, 1), 0);
    context->GetImages(current);
    EXPECT_EQ(current.GetCount(), 2);
    EXPECT_EQ(Browser()->GetInfoImageKey(), 0) << "two selected";
    const ImageBrowserConditions conditions = Browser()->GatherConditions();
    EXPECT_TRUE(conditions.loggedIn);
    EXPECT_EQ(conditions.listedCount, 3);
    EXPECT_EQ(conditions.selectedCount, 2);
    EXPECT_FALSE(conditions.connector) << "no pictures module in this session";
    EXPECT_FALSE(conditions.mayDeleteAll) << "a right not asked counts as not given";
    routines.setThumbnailSize(palette, 90, 20);
    routines.setKeywordLanguage(palette, 2);
    EXPECT_EQ(Browser()->GetThumbnailSize(), 90);
    EXPECT_EQ(Browser()->GetKeywordLanguage(), 2);
}

// The light table other palettes hand assets to is the browser: 1 lists only the handed keys
// (an empty list empties it) and leaves nothing selected, 0 adds them; without a browser
// nothing is shown and nothing fails.
TEST_F(PalImageBrowserTest, TheLightTableReplacesOrAddsToTheListedAssets) {
    {
        ModPictUI without;
        without.SetApp(&app);
        EXPECT_EQ(without.ShowAssetsOnLightTable(Keys({3}), 1), 0) << "no browser made";
    }
    ASSERT_EQ(module.CreatePalettes(), 0);
    IxPallete &palette = *module.GetImageBrowser();
    const ModPictUIBrowser &routines = ModPictUIBrowserSlot.Get();
    ASSERT_EQ(routines.showImages(palette, Keys({1, 2}), 1, 0, 0), 0);
    ASSERT_EQ(routines.selectKeys(palette, Keys({2})), 0);
    const struct {
        std::vector<int32_t> keys;
        int32_t replace;
        std::vector<int32_t> listed, selected;
    } steps[] = {
        {{5, 3, 5}, 1, {5, 3}, {}}, {{3, 7}, 0, {5, 3, 7}, {}}, {{}, 0, {5, 3, 7}, {}}, {{}, 1, {}, {}},
        {{9}, 0, {9}, {}},
    };
    for (const auto &step : steps) {
        ASSERT_EQ(module.ShowAssetsOnLightTable(Keys(step.keys), step.replace), 0);
        EXPECT_EQ(KeysOf(Browser()->GetListedKeys()), step.listed) << ::testing::PrintToString(step.keys);
        ZTKeyArr selected;
        ASSERT_EQ(routines.getSelectedKeys(palette, selected), 0);
        EXPECT_EQ(KeysOf(selected), step.selected);
    }
    // Adding keeps what the user selected.
    ASSERT_EQ(routines.selectKeys(palette, Keys({9})), 0);
    ASSERT_EQ(module.ShowAssetsOnLightTable(Keys({4}), 0), 0);
    ZTKeyArr selected;
    ASSERT_EQ(routines.getSelectedKeys(palette, selected), 0);
    EXPECT_EQ(KeysOf(selected), std::vector<int32_t>{9});
    EXPECT_EQ(KeysOf(Browser()->GetListedKeys()), (std::vector<int32_t>{9, 4}));
    // The module hands the selection on while the browser is hidden too.
    palette.HidePanel();
    ASSERT_FALSE(palette.IsShown());
    ZTKeyArr fromModule;
    ASSERT_EQ(module.GetLightTableSelection(fromModule), 0);
    EXPECT_EQ(KeysOf(fromModule), std::vector<int32_t>{9});
}

std::vector<std::string> &Alerts() {
    static std::vector<std::string> alerts;
    return alerts;
}

int32_t RecordAlert(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t) {
    Alerts().push_back(Narrow(text));
    return IxAlertOk;
}

// A central configuration that cannot be read is told after the palettes took the user's
// settings: the browser still logs in with the thumbnail sizes, the switches keep their values.
TEST_F(PalImageBrowserTest, AnUnreadableCentralConfigurationIsToldAfterTheBrowserTookItsSettings) {
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &RecordAlert};
    Alerts().clear();
    auto *settings = new Settings; // the module manager owns it
    settings->data.ThumbSize = 130;
    settings->data.ListThumbSize = 25;
    ASSERT_EQ(module.CreatePalettes(), 0);
    mgrtest::Reply broken;
    broken.compileError = ZTErr::SQL_CMDINVAL;
    cursor.Queue(broken);
    ASSERT_EQ(module.ReadConfiguration(), 0);
    EXPECT_EQ(Browser()->GetThumbnailSize(), 130);
    EXPECT_EQ(Browser()->GetRowHeight(), 25);
    EXPECT_EQ(module.IsHierarchyEnabled(), 0);
    ASSERT_EQ(Alerts().size(), 1u);
}

// The pictures user-interface module as the search reaches it: the criteria it is handed and
// the keys its asset search answers.
class SearchingPictUI : public IxModule, public testsupport::PictUIModuleDouble {
public:
    SearchingPictUI() : IxModule(1010) {}
    int32_t SetSearchCriteria(const ZTObjArr &criteria) override {
        values.clear();
        for (int32_t i = 0; i < criteria.GetCount(); ++i)
            values.push_back(Narrow(static_cast<const AssetSearchCriterium *>(criteria.GetAt(i))->GetValue()));
        return 0;
    }
    int32_t SearchImages(ZTKeyArr &keys) override {
        ++searches;
        return keys.CopyFrom(Keys(answer));
    }
    std::vector<std::string> values;
    std::vector<int32_t> answer;
    int32_t searches = 0;
};

// The three searches of the bar: empty rows are refused before anything is stored; a search
// stores its rows as the current query and hands the typed text to the pictures user-interface
// module, whose keys replace, add to or narrow the listed images.
TEST_F(PalImageBrowserTest, TheSearchesHandTheRowsToThePicturesModuleAndCombineItsKeys) {
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &RecordAlert};
    Alerts().clear();
    auto *pictures = new SearchingPictUI; // the module manager owns it
    ASSERT_EQ(module.CreatePalettes(), 0);
    PalImageBrowserOldImpl &browser = *Browser();
    ImageCriteria stored;

    ASSERT_EQ(browser.SearchImages(0), 0);
    EXPECT_EQ(Alerts().size(), 1u) << "no usable row";
    EXPECT_EQ(pictures->searches, 0);
    const auto iniText = [&] {
        std::ifstream in(folder.Path() + "/VeskCS.ini", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    EXPECT_EQ(iniText().find("SearchCriteria"), std::string::npos) << "nothing stored";

    const struct {
        int32_t mode;
        const char16_t *text;
        std::vector<int32_t> answer, listed;
    } steps[] = {
        {0, u"kettle's 100%", {5, 3}, {5, 3}},
        {1, u"bowl", {8, 3}, {5, 3, 8}},
        {2, u"pot", {3, 9, 8}, {3, 8}},
        {0, u"cup", {}, {}},
    };
    for (const auto &step : steps) {
        browser.EditCriteria().rows[0].valueText = ZTWString(step.text);
        pictures->answer = step.answer;
        ASSERT_EQ(browser.SearchImages(step.mode), 0) << step.mode;
        EXPECT_EQ(pictures->values, std::vector<std::string>{Narrow(ZTWString(step.text))});
        EXPECT_EQ(KeysOf(browser.GetListedKeys()), step.listed) << Narrow(ZTWString(step.text));
        ASSERT_EQ(LoadQuery(*app.GetUiConfig(), ZTWString(kCurrentQuery), stored), 0);
        EXPECT_EQ(Narrow(stored.rows[0].valueText), Narrow(ZTWString(step.text)));
    }
    EXPECT_EQ(pictures->searches, 4);
    EXPECT_EQ(Alerts().size(), 1u);
}

IxUIDRef g_front;
IxDocumentsFacadeHost FrontDocument() {
    IxDocumentsFacadeHost host;
    host.IxDocUtils_GetFrontDocument = [](IxUIDRef &doc) {
        doc = g_front;
        return g_front.IsValid() ? 1 : 0;
    };
    return host;
}

// The selected images leave the thumbnails and the detail list only over an open document: one
// as a single key, several as a key array; a button starts no drag.
TEST_F(PalImageBrowserTest, TheSelectedImagesAreDraggedAsOneKeyOrSeveralOnlyOverADocument) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, FrontDocument};
    ASSERT_EQ(module.CreatePalettes(), 0);
    PalImageBrowserOldImpl &browser = *Browser();
    ASSERT_EQ(browser.ShowImages(Keys({3, 5, 7}), 1, 0, 0), 0);
    const auto drag = [&](int32_t control, ZTBuffer &buffer) {
        IxStorageWriter writer(&buffer);
        return browser.GetDragData(control, writer);
    };
    ZTBuffer buffer;
    ASSERT_EQ(browser.SelectKeys(Keys({5})), 0);
    g_front = IxUIDRef();
    EXPECT_EQ(drag(view_pal_image_browser::kImageList, buffer), 0) << "no document";
    g_front = IxUIDRef(1, 2);
    ASSERT_EQ(drag(view_pal_image_browser::kImageList, buffer), 1);
    IxStorageReader one(&buffer);
    ASSERT_EQ(one.GetType(), PalImageBrowserOldImpl::kImagePayload);
    KeyMessage key(PalImageBrowserOldImpl::kImagePayload);
    ASSERT_EQ(one.Read(key), 0);
    EXPECT_EQ(key.m_key, 5);

    ASSERT_EQ(browser.SelectKeys(Keys({7, 3})), 0);
    ZTBuffer several;
    ASSERT_EQ(drag(view_pal_image_browser::kDetailList, several), 1);
    IxStorageReader many(&several);
    ASSERT_EQ(many.GetType(), PalImageBrowserOldImpl::kImagesPayload);
    KeyArrMessage keys(PalImageBrowserOldImpl::kImagesPayload);
    ASSERT_EQ(many.Read(keys), 0);
    EXPECT_EQ(KeysOf(keys.m_keys), (std::vector<int32_t>{7, 3}));

    ZTBuffer none;
    EXPECT_EQ(drag(view_pal_image_browser::kFind, none), 0) << "a button is no drag source";
    ASSERT_EQ(browser.SelectKeys(ZTKeyArr()), 0);
    EXPECT_EQ(drag(view_pal_image_browser::kImageList, buffer), 0) << "nothing selected";
    g_front = IxUIDRef();
}

} // namespace pal_image_browser_test

namespace pal_image_browser_test {

int g_reloadLists = 0, g_reloadImages = 0, g_refreshes = 0;

// The browser's own routines, the three the receiver calls counted.
ModPictUIBrowser CountingRoutines() {
    ModPictUIBrowser routines = ImageBrowserRoutines();
    routines.refresh = [](IxPallete &) { ++g_refreshes; };
    routines.reloadList = [](IxPallete &) { return ++g_reloadLists, 0; };
    routines.reloadImages = [](IxPallete &) { return ++g_reloadImages, 0; };
    return routines;
}

// The pictures user-interface module's receiver hands the browser what concerns it: the
// current images to its information lists, changed components and templates to its usage list,
// the selection to its buttons; a message of neither kind leaves it alone.
TEST_F(PalImageBrowserTest, TheModulesReceiverRefreshesTheBrowsersLists) {
    testsupport::ScopedSlot<ModPictUIBrowser> counting{ModPictUIBrowserSlot, CountingRoutines};
    ASSERT_EQ(module.CreatePalettes(), 0);
    ASSERT_NE(module.GetImageBrowser(), nullptr);
    g_reloadLists = g_reloadImages = g_refreshes = 0;
    ModPictMsgEventReceiverUI receiver(module);
    ASSERT_EQ(receiver.SubscribeAll(), 0);
    IxStorageReader none(nullptr);
    const struct {
        int32_t message;
        int lists, images, refreshes;
    } steps[] = {{1037, 0, 1, 0}, {1031, 1, 1, 0}, {1045, 2, 1, 0}, {1046, 3, 1, 0},
                 {10, 3, 1, 1},   {1000, 3, 1, 1}, {9, 3, 1, 1},    {2, 3, 1, 1}};
    for (const auto &step : steps) {
        EXPECT_EQ(receiver.OnMessage(step.message, none), 0) << step.message;
        EXPECT_EQ(g_reloadLists, step.lists) << step.message;
        EXPECT_EQ(g_reloadImages, step.images) << step.message;
        EXPECT_EQ(g_refreshes, step.refreshes) << step.message;
    }
    // The browser's own routines: without a session the lists stay empty and nothing fails.
    const ModPictUIBrowser routines = ImageBrowserRoutines();
    EXPECT_EQ(routines.reloadList(*module.GetImageBrowser()), 0);
    EXPECT_EQ(routines.reloadImages(*module.GetImageBrowser()), 0);
    EXPECT_EQ(Browser()->GetInfoKeys().GetCount(), 0);
}

// In the edition whose browser serves template documents, a changed front document hides the
// browser even when there is none; the current document's change without one leaves it shown.
TEST_F(PalImageBrowserTest, TheEditionsBrowserIsHiddenWhenTheFrontDocumentGoes) {
    Configure({{u"Admin", u"Customer", u"Dunka"}});
    uidialoghost::AppDialogHost ui{std::initializer_list<const char *>{ImageBrowserViewResources()}};
    testsupport::ScopedSlot<IxPalleteUtilsHost> paletteUtils{IxPalleteUtilsHostSlot, InPaletteUtilsRoutines()};
    DataModelFactory *session = &factory;
    ui.app.factory = &session;
    module.SetApp(&ui.app);
    ASSERT_EQ(module.CreatePalettes(), 0);
    IxPaletteSetConfig set;
    ASSERT_EQ(IxPalleteUtils::CreatePalettes(set), 0);
    IxPallete &browser = *module.GetImageBrowser();
    browser.ShowPanel();
    ASSERT_TRUE(browser.IsShown());
    ModPictMsgEventReceiverUI receiver(module);
    IxStorageReader none(nullptr);
    EXPECT_EQ(receiver.OnMessage(MessageIds::kCurrentDocumentFile, none), 0);
    EXPECT_TRUE(browser.IsShown()) << "no front document to belong to";
    EXPECT_EQ(receiver.OnMessage(MessageIds::kFrontDocumentChanged, none), 0);
    EXPECT_FALSE(browser.IsShown());
    delete &browser; // what the window manager does at the end of the run
}

// The assigned assets palette as the browser's refresh finds it: shown or not, its reads counted.
class AssignPalette : public IxPallete {
public:
    AssignPalette() : IxPallete(ModPictUIAssign::kWindowId, 0, 0, 2, 0, -1) {}
    int32_t IsShown() override { return s_shown; }
    static int32_t s_shown;
    static std::vector<int32_t> s_reloads;
};
int32_t AssignPalette::s_shown = 0;
std::vector<int32_t> AssignPalette::s_reloads;

// Refreshed images are read again in the shown assigned assets palette too; a hidden palette and
// an empty key list are left alone.
TEST_F(PalImageBrowserTest, RefreshedImagesAreReadAgainInTheShownAssignedAssetsPalette) {
    ModPictUIAssign assign;
    assign.makeAssignImages = [](IModuleApp &) -> IxPallete * { return new AssignPalette; };
    assign.reload = [](IxPallete &, int32_t attach) {
        AssignPalette::s_reloads.push_back(attach);
        return 0;
    };
    testsupport::ScopedSlot<ModPictUIAssign> assignSlot{ModPictUIAssignSlot, assign};
    // The browser reaches the palette through the module as the session lists it.
    modules.Add(&module);
    struct Unlisted {
        IxModuleManager &modules;
        ModPictUI &module;
        ~Unlisted() { modules.Remove(&module); }
    } unlisted{modules, module};
    ASSERT_EQ(module.CreatePalettes(), 0);
    ASSERT_NE(Browser(), nullptr);
    ASSERT_NE(module.GetAssignImages(), nullptr);
    AssignPalette::s_reloads.clear();
    for (const int32_t shown : {0, 1}) {
        AssignPalette::s_shown = shown;
        EXPECT_EQ(Browser()->RefreshImages(Keys({})), 0);
        EXPECT_TRUE(AssignPalette::s_reloads.empty()) << "no keys, nothing read";
        EXPECT_EQ(Browser()->RefreshImages(Keys({4101, 4102})), 0);
        EXPECT_EQ(AssignPalette::s_reloads, shown ? std::vector<int32_t>{1} : std::vector<int32_t>{}) << shown;
        AssignPalette::s_reloads.clear();
    }
}

// A document's component items as the import before a save sees them: by item id, whether it
// carries a component slug and a placed graphic, and what importing it answers.
class ComponentItems : public ComponentImagePorts {
public:
    struct Item {
        bool component, graphic;
        int32_t answer;
    };
    bool Applies(const IxUIDRef &) override { return applies; }
    int32_t CollectComponentItems(const IxUIDRef &, IxUIDRefList &out) override {
        for (const auto &[id, item] : items)
            EXPECT_EQ(out.Add(IxUIDRef(1, id)), 0);
        return collectError;
    }
    bool HasComponentSlug(const IxUIDRef &item) override { return items.at(item.GetId()).component; }
    bool HasPlacedGraphic(const IxUIDRef &item) override { return items.at(item.GetId()).graphic; }
    int32_t ImportImage(const IxUIDRef &item) override {
        log += "import " + std::to_string(item.GetId()) + "; ";
        return items.at(item.GetId()).answer;
    }
    int32_t LeaveComponent(const IxUIDRef &item) override {
        log += "leave " + std::to_string(item.GetId()) + "; ";
        return leaveError;
    }
    bool applies = true;
    int32_t collectError = 0, leaveError = 0;
    std::map<int64_t, Item> items;
    std::string log;
};

// Before a system document is saved, each component item with a placed graphic is imported on
// its own; one whose file became no database image leaves its component quietly, any other code
// ends the scan. Items without a component slug or a graphic, and documents the import does not
// apply to, are left alone.
TEST_F(PalImageBrowserTest, TheComponentImagesOfASystemDocumentAreImportedBeforeItsSave) {
    constexpr int32_t kNotInserted = 0x10001C, kOther = 0x70019;
    const IxUIDRef document(1, 1);
    const struct {
        const char *what;
        bool applies;
        int32_t collectError, leaveError, answer3;
        int32_t result;
        const char *log;
    } cases[] = {
        {"all imported", true, 0, 0, 0, 0, "import 2; import 3; import 5; "},
        {"one not inserted leaves its component", true, 0, 0, kNotInserted, 0,
         "import 2; import 3; leave 3; import 5; "},
        {"another code ends the scan", true, 0, 0, kOther, kOther, "import 2; import 3; leave 3; "},
        {"a failing slug change ends it", true, 0, 0x70001, kNotInserted, 0x70001, "import 2; import 3; leave 3; "},
        {"a failed scan", true, kOther, 0, 0, kOther, ""},
        {"not a system document or unattended", false, 0, 0, 0, 0, ""},
    };
    for (const auto &c : cases) {
        ComponentItems ports;
        ports.applies = c.applies;
        ports.collectError = c.collectError;
        ports.leaveError = c.leaveError;
        // 1: no component slug, 4: no graphic, 6: neither.
        ports.items = {{1, {false, true, 0}}, {2, {true, true, 0}}, {3, {true, true, c.answer3}},
                       {4, {true, false, 0}}, {5, {true, true, 0}}, {6, {false, false, 0}}};
        if (c.collectError)
            ports.items.clear();
        EXPECT_EQ(ModPictMsgEventReceiverUI::ImportComponentImages(ports, document), c.result) << c.what;
        EXPECT_EQ(ports.log, c.log) << c.what;
    }
}

// The pictures user-interface module as the check-in buttons reach it: the files checked out
// here, the keys handed, the new variants and the answer.
class CheckinPictUI : public IxModule, public testsupport::PictUIModuleDouble {
public:
    CheckinPictUI() : IxModule(1010) {}
    int32_t GetCheckedOutImageKeys(ZTKeyArr &keys) override { return keys.CopyFrom(Keys(checkedOut)); }
    int32_t CheckoutImages(const ZTKeyArr &keys) override {
        checkedOutCalls.push_back(KeysOf(keys));
        return 0;
    }
    int32_t CheckinImages(const ZTKeyArr &keys, ZTKeyArr &newKeys) override {
        checkinCalls.push_back(KeysOf(keys));
        return newKeys.CopyFrom(Keys(variants)) ? ZTErr::ALLOCERR : answer;
    }
    std::vector<int32_t> checkedOut, variants;
    std::vector<std::vector<int32_t>> checkedOutCalls, checkinCalls;
    int32_t answer = 0;
};

// Check-in is offered only for images this workstation checked out; it hands the selection,
// lists the checked-in images with their new variants and selects the variants; one image's cancel is no error, two
// images' is. Check-out hands the selection.
TEST_F(PalImageBrowserTest, CheckInTakesTheCheckedOutSelectionAndListsTheNewVariants) {
    auto *pictures = new CheckinPictUI; // the module manager owns it
    ASSERT_EQ(module.CreatePalettes(), 0);
    PalImageBrowserOldImpl &browser = *Browser();
    ASSERT_EQ(browser.ShowImages(Keys({3, 5, 7}), 1, 0, 0), 0);
    ASSERT_EQ(browser.SelectKeys(Keys({3, 5})), 0);
    pictures->checkedOut = {5, 3, 9};
    EXPECT_TRUE(browser.GatherConditions().allCheckedOut);
    pictures->checkedOut = {5};
    EXPECT_FALSE(browser.GatherConditions().allCheckedOut) << "3 is not checked out";
    ASSERT_EQ(browser.CheckOutImages(), 0);
    EXPECT_EQ(pictures->checkedOutCalls, (std::vector<std::vector<int32_t>>{{3, 5}}));

    pictures->variants = {11};
    ASSERT_EQ(browser.CheckInImages(), 0);
    EXPECT_EQ(pictures->checkinCalls.back(), (std::vector<int32_t>{3, 5}));
    EXPECT_EQ(KeysOf(browser.GetListedKeys()), (std::vector<int32_t>{3, 5, 11})) << "7 was not checked in";
    ZTKeyArr selected;
    ASSERT_EQ(browser.GetSelectedKeys(selected), 0);
    EXPECT_EQ(KeysOf(selected), std::vector<int32_t>{11});

    pictures->variants.clear();
    pictures->answer = ZTErr::CMDCANC;
    EXPECT_EQ(browser.CheckInImages(), 0) << "the one new variant selected, its cancel";
    ASSERT_EQ(browser.SelectKeys(Keys({3, 5})), 0);
    EXPECT_EQ(browser.CheckInImages(), ZTErr::CMDCANC);
    EXPECT_EQ(pictures->checkinCalls.size(), 3u);
    EXPECT_EQ(KeysOf(browser.GetListedKeys()), (std::vector<int32_t>{3, 5, 11})) << "nothing added";
}

// The settings dialog's message reads the open folder and the pictures module's image settings
// again and gives the browser the user's sizes; nobody logged in or no pictures module: nothing.
TEST_F(PalImageBrowserTest, ConfirmedSettingsAreReadAgainAndReachTheBrowser) {
    Configure({{u"Images", u"NamesForOPI", u"2"}});
    auto *settings = new Settings; // the module manager owns it
    ASSERT_EQ(module.CreatePalettes(), 0);
    PalImageBrowserOldImpl &browser = *Browser();
    ModPictMsgEventReceiverUI receiver(module);
    IxStorageReader none(nullptr);
    settings->data.ThumbSize = 140;
    settings->data.ListThumbSize = 40;
    // The kept folder differs from the one in memory until the settings are read again.
    module.SetOpenPath(testsupport::PathOf("/tmp/Bilder"));
    module.SaveState(*ini);
    module.SetOpenPath(testsupport::PathOf("/tmp/other"));

    EXPECT_EQ(receiver.OnMessage(MessageIds::kSettingsChanged, none), 0);
    EXPECT_NE(browser.GetThumbnailSize(), 140) << "no pictures module";
    auto *pictures = new ModPict; // the module manager owns it
    pictures->SetApp(&app);
    app.SetLoggedIn(1);
    EXPECT_EQ(receiver.OnMessage(MessageIds::kSettingsChanged, none), 0);
    EXPECT_EQ(browser.GetThumbnailSize(), 140);
    EXPECT_EQ(browser.GetRowHeight(), 40);
    EXPECT_EQ(pictures->GetNamesForOpi(), 2);
    EXPECT_EQ(Narrow(module.GetOpenPath().GetPathText(ZTWPath::PLATFORM_PATH_TYPE)),
              Narrow(testsupport::PathOf("/tmp/Bilder").GetPathText(ZTWPath::PLATFORM_PATH_TYPE)));

    ModPictUI loggedOut;
    modtest::FactoryApp noSession{nullptr};
    loggedOut.SetApp(&noSession);
    EXPECT_EQ(loggedOut.ApplySettings(), 0);
    EXPECT_TRUE(Narrow(loggedOut.GetOpenPath().GetPathText(ZTWPath::PLATFORM_PATH_TYPE)).empty())
        << "nothing read while nobody is logged in";
}

} // namespace pal_image_browser_test

namespace pal_image_browser_test {

// The image usages the delete question counts: image 5 is used twice.
class TwoUsages : public domaindoubles::Double<IImageUsageMgr> {
public:
    using Double::Double;
    int32_t IsImageUsed(int32_t image, int32_t &used) override {
        used = image == 5 ? 1 : 0;
        return 0;
    }
    int32_t CountImageUsages(int32_t image, int32_t &count) override {
        count = image == 5 ? 2 : 0;
        return 0;
    }
};

class DeletingPictUI : public IxModule, public testsupport::PictUIModuleDouble {
public:
    DeletingPictUI() : IxModule(1010) {}
    int32_t DeleteImages(ZTKeyArr &keys) override {
        deleted.push_back(KeysOf(keys));
        return 0;
    }
    std::vector<std::vector<int32_t>> deleted;
};

int32_t g_answer = IxAlertYes;
int32_t AnswerAlert(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t) {
    Alerts().push_back(Narrow(text));
    return g_answer;
}
int16_t g_modifiers = 0;
int16_t HeldKeys() {
    return g_modifiers;
}

// "Select all" selects the listed images, with Alt held none. "Delete selected assets" asks with
// the first used image's count (the single-asset or the several-assets question), No changes
// nothing, Yes hands the keys to the module and takes them off the list; with "DeleteUsedImage"
// off a used asset is refused without asking.
TEST_F(PalImageBrowserTest, SelectAllWithAltDeselectsAndDeleteAsksWithTheUsageCount) {
    AppTxtHand texts;
    ASSERT_EQ(texts.LoadTextResources(), 0);
    ZTSetApplicationTextHandler(&texts);
    testsupport::ScopedSlot<IxAlertHook> alertSlot{IxAlertHookSlot, &AnswerAlert};
    IxUtilsHost keys;
    keys.getModifierKeys = &HeldKeys;
    testsupport::ScopedSlot<IxUtilsHost> keySlot{IxUtilsHostSlot, keys};
    ASSERT_EQ(domaindoubles::ReplaceManager(&factory, IImageUsageMgr::kInterfaceId, new TwoUsages(&factory)), 0);
    auto *pictures = new DeletingPictUI; // the module manager owns it
    ASSERT_EQ(module.CreatePalettes(), 0);
    PalImageBrowserOldImpl &browser = *Browser();
    ASSERT_EQ(browser.ShowImages(Keys({3, 5, 7}), 1, 0, 0), 0);
    ZTKeyArr selected;
    g_modifiers = 0;
    ASSERT_EQ(browser.SelectAll(), 0);
    ASSERT_EQ(browser.GetSelectedKeys(selected), 0);
    EXPECT_EQ(KeysOf(selected), (std::vector<int32_t>{3, 5, 7}));
    g_modifiers = 64;
    ASSERT_EQ(browser.SelectAll(), 0);
    ASSERT_EQ(browser.GetSelectedKeys(selected), 0);
    EXPECT_TRUE(KeysOf(selected).empty()) << "Alt deselects";
    g_modifiers = 0;

    const struct {
        const char *name;
        std::vector<int32_t> selected;
        int32_t answer;
        std::string question;
        std::vector<int32_t> listedAfter;
    } cases[] = {
        {"one used image, No", {5}, IxAlertNo, "The asset is still used 2 time(s).\r\nDelete it anyway?", {3, 5, 7}},
        {"one unused image", {3}, IxAlertYes, "Do you really want to delete the asset?", {5, 7}},
        {"several, one used", {7, 5}, IxAlertYes, "Some of the assets are still in use.\r\nDelete them anyway?", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Alerts().clear();
        pictures->deleted.clear();
        g_answer = c.answer;
        ASSERT_EQ(browser.SelectKeys(Keys(c.selected)), 0);
        EXPECT_EQ(browser.DeleteImages(), 0);
        EXPECT_EQ(Alerts(), std::vector<std::string>{c.question});
        if (c.answer == IxAlertYes)
            EXPECT_EQ(pictures->deleted, (std::vector<std::vector<int32_t>>{KeysOf(Keys(c.selected))}));
        else
            EXPECT_TRUE(pictures->deleted.empty());
        EXPECT_EQ(KeysOf(browser.GetListedKeys()), c.listedAfter);
    }
    // With "DeleteUsedImage" off a used asset is refused without a question; an unused one is
    // still asked for.
    ASSERT_EQ(browser.ShowImages(Keys({3, 5}), 1, 0, 0), 0);
    auto *images = new ModPict; // the module manager owns it
    images->SetApp(&app);
    picturestest::MemoryConfig central;
    central.Put("Image", "DeleteUsedImage", "0");
    images->ApplyImageSettings(central);
    ASSERT_FALSE(images->GetDeleteUsedImage());
    Alerts().clear();
    pictures->deleted.clear();
    ASSERT_EQ(browser.SelectKeys(Keys({5})), 0);
    EXPECT_EQ(browser.DeleteImages(), PictErr::ASSET_STILL_USED);
    EXPECT_TRUE(Alerts().empty());
    EXPECT_TRUE(pictures->deleted.empty());
    g_answer = IxAlertNo;
    ASSERT_EQ(browser.SelectKeys(Keys({3})), 0);
    EXPECT_EQ(browser.DeleteImages(), 0);
    EXPECT_EQ(Alerts().size(), 1u);
    ZTSetApplicationTextHandler(nullptr);
}

// The connector the browser reads at login: images 6 and 8 lie in clusters the user may not
// modify, image 4 is expired.
class ClusterConnector : public ZTPictCon2 {
public:
    ClusterConnector() : ZTPictCon2(nullptr) {}
    int32_t OpenPicture(int32_t, ZTPict2 *&image) override {
        image = nullptr;
        return 0x80004;
    }
    bool IsPictureExpired(int32_t key) override { return key == 4; }
    bool CheckPictureClusters(int32_t key) override { return key != 6 && key != 8; }
};

class ClusterApp : public modtest::FactoryApp {
public:
    using FactoryApp::FactoryApp;
    CiPicConnector *GetPictureConnector() override { return &connector; }
    ClusterConnector connector;
};

class ViewingPictUI : public DeletingPictUI {
public:
    int32_t OpenImages(const ZTKeyArr &keys) override {
        opened.push_back(KeysOf(keys));
        return answer;
    }
    int32_t ExportImages(const ZTKeyArr &keys, int32_t listMode) override {
        exported.push_back(KeysOf(keys));
        EXPECT_EQ(listMode, 1) << "the lists made anew";
        return answer;
    }
    std::vector<std::vector<int32_t>> opened, exported;
    int32_t answer = 0;
};

// "Delete selected assets" with an image in a cluster the user may not modify tells so (one
// image or several) and deletes nothing, also when an expired image comes first; images the
// user may modify are asked for as before. "File view" hands the selection to the module; the
// folder chooser's cancel is no error. "Export assets" tells a cancel and an empty selection.
TEST_F(PalImageBrowserTest, DeleteRefusesClusterLockedImagesFileViewOpensAndExportTellsACancel) {
    Configure({{u"Admin", u"UseCluster", u"1"}});
    AppTxtHand texts;
    ASSERT_EQ(texts.LoadTextResources(), 0);
    ZTSetApplicationTextHandler(&texts);
    testsupport::ScopedSlot<IxAlertHook> alertSlot{IxAlertHookSlot, &AnswerAlert};
    ASSERT_EQ(domaindoubles::ReplaceManager(&factory, IImageUsageMgr::kInterfaceId, new TwoUsages(&factory)), 0);
    ClusterApp clusterApp(&factory);
    auto *images = new ModPict; // the module manager owns it
    images->SetApp(&clusterApp);
    ASSERT_EQ(images->GetPictCon(), &clusterApp.connector);
    auto *pictures = new ViewingPictUI; // the module manager owns it
    new Settings;                       // the browser logs in with the settings module only
    ASSERT_EQ(module.CreatePalettes(), 0);
    ASSERT_EQ(module.ReadConfiguration(), 0);
    PalImageBrowserOldImpl &browser = *Browser();
    ASSERT_EQ(browser.ShowImages(Keys({3, 4, 6, 7, 8}), 1, 0, 0), 0);

    const std::string one =
        "You may not edit or delete this asset, because it is in a cluster that you may not modify.";
    const std::string several =
        "You may not edit or delete all assets, because some of them are in a cluster that you may not modify.";
    const struct {
        const char *name;
        std::vector<int32_t> selected;
        std::string told;
        bool deleted;
    } cases[] = {
        {"one locked image", {6}, one, false},
        {"several, the last locked", {3, 7, 8}, several, false},
        {"a locked image behind an expired one", {4, 6}, several, false},
        {"none locked", {3, 7}, "Do you really want to delete the assets?", true},
    };
    g_answer = IxAlertYes;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Alerts().clear();
        pictures->deleted.clear();
        ASSERT_EQ(browser.SelectKeys(Keys(c.selected)), 0);
        EXPECT_EQ(browser.DeleteImages(), 0);
        EXPECT_EQ(Alerts(), std::vector<std::string>{c.told});
        EXPECT_EQ(pictures->deleted.size(), c.deleted ? 1u : 0u);
    }

    ASSERT_EQ(browser.ShowImages(Keys({3, 6}), 1, 0, 0), 0);
    ASSERT_EQ(browser.SelectKeys(Keys({6, 3})), 0);
    EXPECT_EQ(browser.ViewFiles(), 0);
    pictures->answer = ZTErr::CMDCANC;
    EXPECT_EQ(browser.ViewFiles(), 0) << "the folder chooser cancelled";
    pictures->answer = ZTErr::FILE_INVALID;
    EXPECT_EQ(browser.ViewFiles(), ZTErr::FILE_INVALID);
    EXPECT_EQ(pictures->opened, (std::vector<std::vector<int32_t>>(3, KeysOf(Keys({6, 3})))));
    ASSERT_EQ(browser.SelectKeys(ZTKeyArr()), 0);
    EXPECT_EQ(browser.ViewFiles(), 0);
    EXPECT_EQ(pictures->opened.size(), 3u) << "nothing selected, nothing opened";

    // "Export assets": a cancel during the export and an empty selection are told, other
    // failures go to the event handler.
    const struct {
        const char *name;
        std::vector<int32_t> selected;
        int32_t answer, result;
        std::vector<std::string> told;
    } exports[] = {
        {"exported", {3}, 0, 0, {}},
        {"cancelled", {3}, ZTErr::CMDCANC, 0, {"You have cancelled the export."}},
        {"failed", {3}, 0x70015, 0x70015, {}},
        {"nothing selected", {}, 0, 0, {"No assets found"}},
    };
    for (const auto &c : exports) {
        SCOPED_TRACE(c.name);
        Alerts().clear();
        pictures->exported.clear();
        pictures->answer = c.answer;
        ASSERT_EQ(browser.SelectKeys(Keys(c.selected)), 0);
        EXPECT_EQ(browser.ExportImages(), c.result);
        EXPECT_EQ(pictures->exported, std::vector<std::vector<int32_t>>{c.selected});
        EXPECT_EQ(Alerts(), c.told);
    }
    module.Logout();
    ZTSetApplicationTextHandler(nullptr);
}

// Texts named by the language they are asked in: "de <id>" under German (2), else "en <id>".
class LanguageTexts : public ZTTextHandler {
public:
    int32_t GetText(int32_t key, ZTWString &out) override {
        out = testsupport::W((GetLanguage() == 2 ? "de " : "en ") + std::to_string(key));
        return 0;
    }
};

std::vector<std::string> TextsOf(const LBArray2 &list) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        out.push_back(Narrow(*list.GetTextAt(i)));
    return out;
}

bool AllIn(const LBArray2 &list, const std::string &prefix) {
    for (const std::string &text : TextsOf(list))
        if (text.rfind(prefix, 0) != 0)
            return false;
    return list.GetCount() > 0;
}

// A language change reaches the browser through the module's contract: the field list and the
// shown rows' operator lists are built again in the new language, and the rows keep their kinds
// and operators. Without a session's connector (logged out) nothing is built.
TEST_F(PalImageBrowserTest, ALanguageChangeRebuildsTheFieldAndOperatorListsOfTheRows) {
    Configure({{u"Admin", u"UseCluster", u"0"}});
    LanguageTexts texts;
    ASSERT_EQ(texts.SetLanguage(3), 0);
    ZTSetApplicationTextHandler(&texts);
    ClusterApp sessionApp(&factory);
    auto *images = new ModPict; // the module manager owns it
    images->SetApp(&sessionApp);
    new Settings; // the browser logs in with the settings module only
    ASSERT_EQ(module.CreatePalettes(), 0);
    PalImageBrowserOldImpl &browser = *Browser();
    // As the host does when the palette is first shown: the rows' popups exist.
    browser.CreateControls();
    ASSERT_EQ(browser.IsControlsReady(), 1);
    ASSERT_EQ(module.ReadConfiguration(), 0);
    const int32_t fields = browser.GetFieldList().GetCount();
    ASSERT_TRUE(AllIn(browser.GetFieldList(), "en ")) << fields;
    ImageCriteria &criteria = browser.EditCriteria();
    criteria.criteriaShown = 1;
    criteria.rowCount = 2;
    criteria.rows[1].fieldKey = 5;
    criteria.rows[1].valueKind = 3;
    criteria.rows[1].operatorCode = 4;

    ASSERT_EQ(texts.SetLanguage(2), 0);
    module.RebuildBrowserLanguageLists();
    EXPECT_EQ(browser.GetFieldList().GetCount(), fields);
    EXPECT_TRUE(AllIn(browser.GetFieldList(), "de ")) << TextsOf(browser.GetFieldList())[0];
    for (int32_t r = 0; r < 2; ++r)
        EXPECT_TRUE(AllIn(browser.GetCriteria().rows[r].operators, "de ")) << r;
    EXPECT_EQ(browser.GetCriteria().rows[0].fieldKey, 1);
    EXPECT_EQ(browser.GetCriteria().rows[0].operatorCode, 10);
    EXPECT_EQ(browser.GetCriteria().rows[1].fieldKey, 5);
    EXPECT_EQ(browser.GetCriteria().rows[1].operatorCode, 4);
    EXPECT_EQ(browser.GetCriteria().rows[1].operators.GetCount(), 8) << "the compare operators";

    module.Logout();
    ASSERT_EQ(texts.SetLanguage(3), 0);
    module.RebuildBrowserLanguageLists();
    EXPECT_EQ(browser.GetFieldList().GetCount(), 0) << "no connector, nothing built";
    ZTSetApplicationTextHandler(nullptr);
}

} // namespace pal_image_browser_test

namespace pal_image_browser_test {

// The front document's one selected page item, and which of the host's frame tests it passes.
IxUIDRef g_item;
int32_t g_firstTest = 0, g_secondTest = 0;
IxLayoutFacadeHost SelectedItem() {
    IxLayoutFacadeHost host;
    host.IxLayoutUtils_GetSelection = [](IxUIDRefList *list, int32_t) {
        if (!list || !g_item.IsValid())
            return 0;
        ZTDiscard(list->Add(g_item), "a test selection");
        return 1;
    };
    return host;
}
IxLayObjFacadeHost FrameTests() {
    IxLayObjFacadeHost host;
    host.IxLayObjUtils_GetHostClass = [](const IxUIDRef &) { return g_firstTest; };
    host.IxLayObjUtils_GetHostClassWrap = [](const IxUIDRef &) { return g_secondTest; };
    return host;
}

// The pictures user-interface module as placing reaches it: the frame and the replace flag.
class PlacingPictUI : public IxModule, public testsupport::PictUIModuleDouble {
public:
    PlacingPictUI() : IxModule(1010) {}
    int32_t PutImageIntoBox(const IxUIDRef &, const IxUIDRef &target, int32_t key, int32_t &placed, int32_t replace,
                            int32_t) override {
        calls.push_back({target == g_item, key, replace});
        placed = 1;
        return 0;
    }
    struct Call {
        bool frame;
        int32_t key, replace;
        bool operator==(const Call &) const = default;
    };
    std::vector<Call> calls;
};

// "Put asset into the selected box" places into a page item passing either frame test; only a
// graphic frame's content is replaced, so a frame of the second kind is placed into without
// replacing. A page item passing neither gets nothing.
TEST_F(PalImageBrowserTest, PuttingAnAssetTakesAFrameOfEitherKindAndReplacesOnlyInAGraphicFrame) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, FrontDocument};
    testsupport::ScopedSlot<IxLayoutFacadeHost> layout{IxLayoutFacadeSlot, SelectedItem};
    testsupport::ScopedSlot<IxLayObjFacadeHost> frames{IxLayObjFacadeSlot, FrameTests};
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &RecordAlert};
    Alerts().clear();
    auto *pictures = new PlacingPictUI; // the module manager owns it
    ASSERT_EQ(module.CreatePalettes(), 0);
    PalImageBrowserOldImpl &browser = *Browser();
    // Listed and selected before the host made the lists, which would hide images no connector
    // can read.
    ASSERT_EQ(browser.ShowImages(Keys({3, 5}), 1, 0, 0), 0);
    ASSERT_EQ(browser.SelectKeys(Keys({5})), 0);
    browser.CreateControls();
    ASSERT_EQ(browser.IsControlsReady(), 1);
    g_front = IxUIDRef(1, 2);
    g_item = IxUIDRef(1, 40);
    const struct {
        const char *what;
        int32_t first, second;
        std::vector<PlacingPictUI::Call> calls;
    } cases[] = {
        {"a graphic frame", 1, 0, {{true, 5, 0}}},
        {"a frame of the second kind", 0, 1, {{true, 5, 0}}},
        {"neither", 0, 0, {}},
    };
    for (const auto &c : cases) {
        pictures->calls.clear();
        g_firstTest = c.first;
        g_secondTest = c.second;
        browser.OnControlEvent(view_pal_image_browser::kPutIntoBox, 1);
        EXPECT_EQ(pictures->calls, c.calls) << c.what;
    }
    EXPECT_TRUE(Alerts().empty()) << "an empty frame asks nothing";
    g_front = IxUIDRef();
    g_item = IxUIDRef();
}

class PrintingBatch : public IxModule, public testsupport::BatchModuleDouble {
public:
    PrintingBatch() : IxModule(1028) { jobs = 2; }
};

// A failure of the browser's actions is shown to a user, and logged instead while batch work
// runs, where no one may be there to answer a dialog.
TEST_F(PalImageBrowserTest, TheBrowsersFailuresAreLoggedNotShownWhileBatchWorkRuns) {
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &RecordAlert};
    Alerts().clear();
    ASSERT_EQ(module.CreatePalettes(), 0);
    PalImageBrowserOldImpl &browser = *Browser();
    ASSERT_EQ(browser.IsControlsReady(), 0) << "the failure: no controls to act on";
    browser.OnControlEvent(view_pal_image_browser::kFind, 1);
    EXPECT_EQ(Alerts().size(), 1u);
    new PrintingBatch; // the module manager owns it
    browser.OnControlEvent(view_pal_image_browser::kFind, 1);
    EXPECT_EQ(Alerts().size(), 1u) << "logged, not shown";
}

// The thumbnail size gives the thumbnails' cells their width and, under the picture, room for
// the configured information lines; the detail list's pictures get the row height.
class DetailedPictures : public IxModule, public testsupport::PictModuleDouble {
public:
    DetailedPictures() : IxModule(1009) {}
    int32_t GetImageDetailCount() const override { return 3; }
};

TEST_F(PalImageBrowserTest, TheThumbnailSizeMakesRoomForTheInformationLines) {
    new DetailedPictures; // the module manager owns it
    ASSERT_EQ(module.CreatePalettes(), 0);
    PalImageBrowserOldImpl &browser = *Browser();
    browser.CreateControls();
    ASSERT_NE(browser.GetThumbnailListData(), nullptr);
    ASSERT_NE(browser.GetDetailListData(), nullptr);
    ModPictUIBrowserSlot.Get().setThumbnailSize(*module.GetImageBrowser(), 90, 40);
    EXPECT_EQ(browser.GetThumbnailListData()->GetCellWidth(), 90);
    EXPECT_EQ(browser.GetThumbnailListData()->GetCellHeight(), 90 + 3 * 12);
    EXPECT_EQ(browser.GetDetailListData()->GetPictureRowHeight(), 40);
}

// A new keyword language reaches the made browser through the module's contract.
TEST_F(PalImageBrowserTest, TheModuleTellsTheBrowserTheKeywordLanguage) {
    module.SetBrowserKeywordLanguage(4); // no browser yet: nothing to tell
    ASSERT_EQ(module.CreatePalettes(), 0);
    PalImageBrowserOldImpl &browser = *Browser();
    browser.CreateControls();
    const int32_t before = browser.GetKeywordLanguage();
    module.SetBrowserKeywordLanguage(before + 1);
    EXPECT_EQ(browser.GetKeywordLanguage(), before + 1);
}

} // namespace pal_image_browser_test

namespace pal_image_browser_test {

// The pictures module as the login reads its case policy.
class CasePolicyPictures : public IxModule, public testsupport::PictModuleDouble {
public:
    CasePolicyPictures() : IxModule(1009) {}
    int32_t GetIgnoreCaseBySearch() const override { return policy; }
    int32_t policy = 0;
};

// A central case policy holds for every row laid out, also for rows read back with a flag of
// their own; "each row chooses" keeps the saved flag.
TEST_F(PalImageBrowserTest, TheCasePolicyOverridesTheFlagOfRowsReadBack) {
    const struct { int32_t policy, saved, expected; } cases[] = {{0, 0, 0}, {2, 0, 1}, {1, 1, 0}};
    Configure({{u"Admin", u"UseCluster", u"0"}});
    new Settings;                            // the module manager owns it
    auto *pictures = new CasePolicyPictures; // the module manager owns it
    ASSERT_EQ(module.CreatePalettes(), 0);
    PalImageBrowserOldImpl &browser = *Browser();
    browser.CreateControls();
    ASSERT_EQ(browser.IsControlsReady(), 1);
    for (const auto &c : cases) {
        pictures->policy = c.policy;
        ImageCriteria stored;
        stored.rowCount = 2;
        for (int32_t r = 0; r < 2; ++r) {
            stored.rows[r].fieldKey = 1; // "Name"
            stored.rows[r].operatorCode = 10;
            stored.rows[r].ignoreCase = c.saved;
        }
        ASSERT_EQ(SaveQuery(*app.GetUiConfig(), ZTWString(kCurrentQuery), stored), 0);
        ASSERT_EQ(module.ReadConfiguration(), 0);
        for (int32_t r = 0; r < 2; ++r)
            EXPECT_EQ(browser.GetCriteria().rows[r].ignoreCase, c.expected) << c.policy << " row " << r;
        module.Logout();
    }
}

// The edition without criteria lays out no rows and keeps its criteria area closed, whatever
// the window settings remembered.
TEST_F(PalImageBrowserTest, TheEditionWithoutCriteriaLaysOutNoRows) {
    new Settings; // the module manager owns it
    ASSERT_EQ(module.CreatePalettes(), 0);
    PalImageBrowserOldImpl &browser = *Browser();
    browser.CreateControls();
    browser.EditCriteria().criteriaShown = 1;
    Configure({{u"Admin", u"Customer", u"Dunka"}});
    ASSERT_EQ(module.ReadConfiguration(), 0);
    ASSERT_EQ(browser.IsDunkaEdition(), 1);
    EXPECT_EQ(browser.GetCriteria().criteriaShown, 0);
    EXPECT_EQ(browser.GetCriteria().rowCount, 0);
}

// The browser on the headless host's panel, its controls backed by the host's widgets.
class HostedBrowserTest : public PalImageBrowserTest {
protected:
    void TearDown() override {
        delete module.GetImageBrowser(); // what the window manager does at the end of the run
        PalImageBrowserTest::TearDown();
    }
    PalImageBrowserOldImpl &Hosted() {
        EXPECT_EQ(module.CreatePalettes(), 0);
        IxPaletteSetConfig set;
        EXPECT_EQ(IxPalleteUtils::CreatePalettes(set), 0);
        PalImageBrowserOldImpl &browser = *Browser();
        browser.ShowPanel();
        if (!browser.IsControlsReady()) {
            browser.CreateControls();
            browser.InitControls();
        }
        return browser;
    }
    uidialoghost::AppDialogHost ui{std::initializer_list<const char *>{ImageBrowserViewResources()}};
    testsupport::ScopedSlot<IxPalleteUtilsHost> paletteUtils{IxPalleteUtilsHostSlot, InPaletteUtilsRoutines()};
};

// The criteria button shows whether the area is open as the settings file has it, after login
// and after a saved query is chosen.
TEST_F(HostedBrowserTest, TheCriteriaButtonFollowsTheOpenFlagOfALoadedQuery) {
    new Settings; // the module manager owns it
    PalImageBrowserOldImpl &browser = Hosted();
    ASSERT_EQ(browser.IsControlsReady(), 1);
    ImageCriteria closed;
    closed.criteriaShown = 0;
    LBArray2 names;
    ASSERT_EQ(SaveNamedQuery(*app.GetUiConfig(), names, ZTWString(u"Mine"), closed), 0);
    ASSERT_EQ(SaveQuery(*app.GetUiConfig(), ZTWString(kCurrentQuery), closed), 0);
    auto *toggle =
        dynamic_cast<IxImageButton *>(browser.GetControlManager().FindControl(view_pal_image_browser::kCriteriaToggle));
    ASSERT_NE(toggle, nullptr);
    ASSERT_EQ(module.ReadConfiguration(), 0);
    EXPECT_EQ(browser.GetCriteria().criteriaShown, 0);
    EXPECT_EQ(toggle->GetValue(), 23815);

    ImageCriteria open;
    ASSERT_EQ(SaveQuery(*app.GetUiConfig(), ZTWString(u"Mine"), open), 0);
    auto *popup = dynamic_cast<IxPopup *>(browser.GetControlManager().FindControl(view_pal_image_browser::kQueryPopup));
    ASSERT_NE(popup, nullptr);
    popup->SetSelectedIndex(0);
    browser.OnControlEvent(view_pal_image_browser::kQueryPopup, 0);
    EXPECT_EQ(browser.GetCriteria().criteriaShown, 1);
    EXPECT_EQ(toggle->GetValue(), 23820);
    ASSERT_EQ(SaveQuery(*app.GetUiConfig(), ZTWString(u"Mine"), closed), 0);
    browser.OnControlEvent(view_pal_image_browser::kQueryPopup, 0);
    EXPECT_EQ(toggle->GetValue(), 23815) << "a saved query closed again";
}

// A fulltext row's "Ignore case" button shows "on" and cannot be pressed; a name row's can, and
// every row's add and remove buttons carry their icons.
TEST_F(HostedBrowserTest, AFulltextRowShowsIgnoreCaseOnAndDisabled) {
    Configure({{u"IndexedSearch", u"EnableAssetIndexing", u"1"}, {u"Admin", u"UseCluster", u"0"}});
    new Settings; // the module manager owns it
    PalImageBrowserOldImpl &browser = Hosted();
    ImageCriteria stored;
    stored.rowCount = 2;
    stored.rows[0].fieldKey = kFieldFullText;
    stored.rows[0].operatorCode = 0;
    stored.rows[0].ignoreCase = 0;
    stored.rows[1].ignoreCase = 0;
    ASSERT_EQ(SaveQuery(*app.GetUiConfig(), ZTWString(kCurrentQuery), stored), 0);
    ASSERT_EQ(module.ReadConfiguration(), 0);
    ASSERT_GE(browser.GetFieldList().FindKey(kFieldFullText), 0);
    ASSERT_EQ(browser.GetCriteria().rows[0].fieldKey, kFieldFullText);
    const IxControlManager &controls = browser.GetControlManager();
    const struct { int32_t row, picture, enabled; } cases[] = {{0, 23830, 0}, {1, 23825, 1}};
    for (const auto &c : cases) {
        auto *ignore = dynamic_cast<IxImageButton *>(controls.FindControl(RowControlId(c.row, 8)));
        ASSERT_NE(ignore, nullptr);
        EXPECT_EQ(ignore->IsVisible(), 1) << c.row;
        EXPECT_EQ(ignore->GetValue(), c.picture) << c.row;
        EXPECT_EQ(ignore->IsEnabled(), c.enabled) << c.row;
        for (const auto &[offset, icon] : {std::pair{9, 23805}, std::pair{10, 23810}}) {
            auto *button = dynamic_cast<IxImageButton *>(controls.FindControl(RowControlId(c.row, offset)));
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->GetValue(), icon) << c.row << " " << offset;
        }
    }
}

// A pictures module whose connector opens every asset asked for, for a user who sees all.
class ListedPict : public ZTPict2 {
public:
    explicit ListedPict(int32_t key) : m_key(key) {}
    int32_t Hash() const override { return m_key; }
    bool IsEps() override { return false; }
    int32_t GetInfoList(ZTWStrArr &labels, ZTWStrArr &values, int32_t) override {
        labels.SetSize(0);
        values.SetSize(0);
        return 0;
    }

private:
    int32_t m_key;
};

class ListingConnector : public ZTPictCon2 {
public:
    ListingConnector() : ZTPictCon2(nullptr) {}
    int32_t OpenPicture(int32_t key, ZTPict2 *&image) override {
        image = new ListedPict(key);
        return 0;
    }
};

class ListingPictures : public IxModule, public testsupport::PictModuleDouble {
public:
    ListingPictures() : IxModule(1009) {}
    ZTPictCon2 *GetPictCon() const override { return &connector; }
    int32_t MaySeeAllImages() override { return 1; }
    mutable ListingConnector connector;
};

// The detail list's cluster column follows the central switch as it is at each column set-up,
// not as it was at login; turned off, the column keeps the title it had.
TEST_F(PalImageBrowserTest, TheClusterColumnFollowsTheSwitchAtEachColumnSetUp) {
    new ListingPictures; // the module manager owns it
    ASSERT_EQ(module.CreatePalettes(), 0);
    PalImageBrowserOldImpl &browser = *Browser();
    browser.CreateControls();
    ASSERT_NE(browser.GetDetailListData(), nullptr);
    const struct {
        const char16_t *text;
        std::vector<int32_t> keys;
        bool column;
    } cases[] = {{u"0", {3}, false}, {u"1", {3, 5}, true}, {u"0", {5}, true}};
    for (const auto &c : cases) {
        Configure({{u"Admin", u"UseCluster", c.text}});
        ASSERT_EQ(browser.ShowImages(Keys(c.keys), 1, 0, 0), 0);
        EXPECT_EQ(Narrow(browser.GetDetailListData()->GetColumnTitle(ImageDetailListData::kClusterColumn)) == "Cluster",
                  c.column)
            << Narrow(ZTWString(c.text));
    }
}

// The buttons follow the selection the shown list holds: one changed behind the browser's back
// is selected again and published; either view gives its own selection; the tree and its split
// bar are there only with the hierarchy switch.
TEST_F(HostedBrowserTest, TheButtonsTakeTheShownListsSelectionAndTheTreeFollowsTheSwitch) {
    auto *context = new ModContext; // the module manager owns it
    context->SetApp(&app);
    new ListingPictures; // the module manager owns it
    PalImageBrowserOldImpl &browser = Hosted();
    browser.EditSettings().thumbnailView = 1;
    ASSERT_EQ(browser.ShowImages(Keys({3, 5, 7}), 1, 0, 0), 0);
    ASSERT_EQ(browser.SelectKeys(Keys({5})), 0);
    ASSERT_EQ(browser.GetThumbnailListData()->SelectImages(Keys({3, 7})), 0);
    ZTKeyArr keys;
    ASSERT_EQ(browser.GetSelectedKeys(keys, 1), 0);
    EXPECT_EQ(KeysOf(keys), (std::vector<int32_t>{3, 7}));
    ASSERT_EQ(browser.GetSelectedKeys(keys, 0), 0);
    EXPECT_EQ(KeysOf(keys), std::vector<int32_t>{5}) << "remembered until the buttons are updated";
    browser.UpdateControls();
    ASSERT_EQ(browser.GetSelectedKeys(keys, 0), 0);
    EXPECT_EQ(KeysOf(keys), (std::vector<int32_t>{3, 7}));
    EXPECT_EQ(browser.GatherConditions().selectedCount, 2);
    ZTObjArr current;
    context->GetImages(current);
    EXPECT_EQ(current.GetCount(), 2);

    // Switching views takes the shown list's selection over to the other view.
    ASSERT_EQ(browser.GetThumbnailListData()->SelectImages(Keys({5})), 0);
    browser.OnControlEvent(view_pal_image_browser::kToggleView, 0);
    ASSERT_EQ(browser.GetSettings().thumbnailView, 0);
    ASSERT_EQ(browser.GetSelectedKeys(keys, 0), 0);
    EXPECT_EQ(KeysOf(keys), std::vector<int32_t>{5});

    auto *details =
        dynamic_cast<IxListBox *>(browser.GetControlManager().FindControl(view_pal_image_browser::kDetailList));
    ASSERT_NE(details, nullptr);
    const int32_t row = browser.GetDetailListData()->GetRowCount() - 1;
    ASSERT_GE(row, 0);
    details->SetSelectedRows(Keys({row}));
    ASSERT_EQ(browser.GetSelectedKeys(keys, 1), 0);
    EXPECT_EQ(KeysOf(keys), std::vector<int32_t>{browser.GetDetailListData()->GetRowKey(row)});

    IxControl *tree = browser.GetControlManager().FindControl(view_pal_image_browser::kTree);
    IxControl *bar = browser.GetControlManager().FindControl(view_pal_image_browser::kTreeSplitter);
    ASSERT_NE(tree, nullptr);
    ASSERT_NE(bar, nullptr);
    // The browser asks the module for its switch where the session finds it.
    IxModuleManager *session = IxModuleManager::Get();
    ASSERT_NE(session, nullptr);
    session->Add(&module);
    struct Registered {
        IxModuleManager &manager;
        IxModule *module;
        ~Registered() { manager.Remove(module); }
    } registered{*session, &module};
    for (const int32_t on : {1, 0}) {
        Configure({{u"Image", u"EnableHierarchy", on ? u"1" : u"0"}});
        ASSERT_EQ(module.ReadConfiguration(), 0);
        ASSERT_EQ(module.IsHierarchyEnabled(), on);
        browser.UpdateControls();
        EXPECT_EQ(tree->IsVisible(), on);
        EXPECT_EQ(bar->IsVisible(), on);
    }
}

} // namespace pal_image_browser_test
