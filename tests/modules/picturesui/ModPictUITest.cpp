// The interactive pictures module: its configuration switches and the rule for local images as
// the central configuration gives them (missing lists kept), the folder last opened kept in the
// per-user states, the metadata labels, the checkout folder and the keys checked out into it,
// and the export's dialog: missing, failing, cancelled or left without OK.
#include "modules/picturesui/ModPictUI.h"

#include "app/contracts/ConfigData.h"
#include "app/core/AppTxtHand.h"
#include "app/core/DataSetArrMessage.h"
#include "app/core/KeyMessage.h"
#include "app/core/MessageIds.h"
#include "app/ui/PalPreview.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "base/core/misc/ZTTextHandler.h"
#include "ix/core/IxAlert.h"
#include "managers/impl/AssetSearchCriterium.h"
#include "app/contracts/IModConfig.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxModule.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "modules/context/ModContext.h"
#include "modules/pictures/ModPict.h"
#include "modules/pictures/ZTPictCon2.h"
#include "modules/pictures/PictDialogHooks.h"
#include "modules/pictures/PictErrors.h"
#include "modules/picturesui/ModPictUIAssignHook.h"
#include "modules/picturesui/ModPictMsgEventReceiverUI.h"
#include "base/core/stream/ZTBuffer.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageWriter.h"
#include "modules/picturesui/ModPictUIBrowserHook.h"
#include "modules/picturesui/ModPictUIImportHook.h"
#include "modules/picturesui/ImageCheckin.h"
#include "modules/picturesui/ImageCheckout.h"
#include "modules/picturesui/ImageDelete.h"
#include "modules/picturesui/ImageExport.h"
#include "modules/picturesui/ImageFolders.h"
#include "modules/picturesui/ImageImport.h"
#include "modules/picturesui/ImageOpen.h"
#include "modules/picturesui/SelectedImagesUpdate.h"
#include "modules/pictures/CmdUpdateAllImages.h"
#include "modules/pictures/CmdUpdateImageInDoc.h"
#include "modules/picturesui/assign/PalAssignImages.h"
#include "tests/modules/support/FactoryApp.h"
#include "tests/modules/pictures/MemoryConfig.h"
#include "tests/support/ConfigModuleDouble.h"
#include "tests/app/ui/UiDialogHost.h"
#include "plugin/VeskStartup.h"
#include "tests/support/PictModuleDouble.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPng.h"
#include "tests/support/TestText.h"
#include "tests/support/WindowsPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace mod_pict_ui_test {

using testsupport::Narrow;
using testsupport::PathOf;
using testsupport::W;

std::vector<std::string> Items(const ZTWStrArr &list) {
    std::vector<std::string> items;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        items.push_back(Narrow(list.GetAt(i)));
    return items;
}

TEST(ModPictUITest, TheConfigurationSetsTheSwitchesAndTheRuleForLocalImages) {
    ModPictUI module;
    picturestest::MemoryConfig central;
    central.Put("Image", "EnableHierarchy", "1");
    central.Put("Image", "AssetCopyUsesKeyAsFileName", "1");
    central.Put("Images", "ReplaceNonVeskImages", "1");
    central.Put("Images", "ReplaceNonVeskImages_Token", "\"_x\"");
    central.Put("Images", "ReplaceNonVeskImages_IgnoreTrail", "\"alt\", \"\", \"v2\"");
    central.Put("Images", "ReplaceNonVeskImages_IgnorePattern", "\"[0-9]{1,3}\"");
    module.ApplyConfiguration(central);
    EXPECT_EQ(module.IsHierarchyEnabled(), 1);
    EXPECT_EQ(module.IsHierarchyManagementEnabled(), 0);
    EXPECT_EQ(module.GetAssetCopyUsesKeyAsFileName(), 1);
    EXPECT_EQ(module.GetReplaceNonVeskImages(), 1);
    EXPECT_EQ(Narrow(module.GetNameRule().Token), "_");
    EXPECT_EQ(Items(module.GetNameRule().IgnoreTrail), (std::vector<std::string>{"alt", "v2"}));
    EXPECT_EQ(Items(module.GetNameRule().IgnorePattern), std::vector<std::string>{"[0-9]{1,3}"});
    EXPECT_TRUE(Items(module.GetNameRule().IgnoreLead).empty());
    ZTWStrArr parts;
    module.GetNameRule().GetNameParts(W("4711_front_alt.tif"), parts);
    EXPECT_EQ(Items(parts), (std::vector<std::string>{"4711", "front"}));

    // A later configuration without the lists keeps them; one without quotes empties its list.
    picturestest::MemoryConfig later;
    later.Put("Images", "ReplaceNonVeskImages_IgnoreTrail", "no quotes");
    module.ApplyConfiguration(later);
    EXPECT_EQ(module.GetReplaceNonVeskImages(), 0);
    EXPECT_EQ(module.IsHierarchyEnabled(), 0);
    EXPECT_TRUE(Items(module.GetNameRule().IgnoreTrail).empty());
    EXPECT_EQ(Items(module.GetNameRule().IgnorePattern), std::vector<std::string>{"[0-9]{1,3}"});
    EXPECT_EQ(Narrow(module.GetNameRule().Token), "");
}

TEST(ModPictUITest, TheOpenFolderIsKeptInTheUserStates) {
    testsupport::TempFolder folder{"vesk-pict-ui-state"};
    const ZTWPath opened = PathOf(folder.Path() + "/Bilder äöü");
    const std::string ini = Narrow(PathOf(folder.Local("state.ini")).GetPathText(ZTWPath::PLATFORM_PATH_TYPE));
    {
        ConfigW config(ini.c_str());
        ModPictUI module;
        module.SetOpenPath(opened);
        module.SaveState(config);
        ASSERT_EQ(config.Save(), 0);
    }
    ConfigW config(ini.c_str());
    ModPictUI module;
    module.LoadState(config);
    EXPECT_EQ(Narrow(module.GetOpenPath().GetPathText(ZTWPath::PLATFORM_PATH_TYPE)),
              Narrow(opened.GetPathText(ZTWPath::PLATFORM_PATH_TYPE)));
    EXPECT_NE(folder.Read("state.ini").find("[ModPictUI]"), std::string::npos);
}

TEST(ModPictUITest, TheMetadataLabelsAreTheTwentyTwoFields) {
    LBArray2 labels;
    ZTDiscard(labels.Add(W("stale"), 99), "replaced below");
    ModPictUI::FillMetadataLabels(labels);
    ASSERT_EQ(labels.GetCount(), 22);
    for (int32_t i = 0; i < 22; ++i)
        EXPECT_EQ(labels.GetKeyAt(i), i + 1);
    EXPECT_EQ(Narrow(*labels.GetTextAt(0)), "Creator (XMP)");
    EXPECT_EQ(Narrow(*labels.GetTextAt(10)), "Camera (EXIF)");
    EXPECT_EQ(Narrow(*labels.GetTextAt(19)), "zentavia article number (XMP)");
    EXPECT_EQ(Narrow(*labels.GetTextAt(21)), "zentavia article properties (XMP)");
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

class ModPictUISessionTest : public ::testing::Test {
protected:
    void SetUp() override { g_modules = &modules; }
    void TearDown() override { g_modules = nullptr; }

    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    IxModuleManager modules;
};

TEST_F(ModPictUISessionTest, CheckedOutKeysAreThoseOfTheCheckoutFolder) {
    ModPictUI module;
    ZTKeyArr keys;
    ZTWPath folder = PathOf("/tmp");
    // Without the settings module there is nothing to read and the path stays.
    EXPECT_EQ(module.GetCheckoutFolder(folder), 0);
    EXPECT_EQ(Narrow(folder.GetPathText(ZTWPath::PLATFORM_PATH_TYPE)),
              Narrow(PathOf("/tmp").GetPathText(ZTWPath::PLATFORM_PATH_TYPE)));

    auto *settings = new Settings; // the module manager owns it
    testsupport::TempFolder checkout{"vesk-pict-ui-checkout"};
    // The name is cut at its last point; folders count, hidden entries not.
    for (const char *name : {"C123.psd", "C123.tif", "C12a.jpg", "notes.txt", "C77", "C8.old.psd", ".C9"})
        checkout.Write(name, "x");
    std::filesystem::create_directories(checkout.Local("C55.d"));
    checkout.Write("C55.d/inner", "x");
    settings->data.CheckoutPath = PathOf(checkout.Path());
    ASSERT_EQ(module.GetCheckedOutImageKeys(keys), 0);
    std::vector<int32_t> found;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        found.push_back(keys.GetAt(i));
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<int32_t>{55, 77, 123}));

    settings->data.CheckoutPath = PathOf(checkout.Path() + "/missing");
    ZTKeyArr none;
    EXPECT_EQ(module.GetCheckedOutImageKeys(none), PictErr::NO_CHECKOUT_FOLDER);
    settings->data.CheckoutPath = PathOf(checkout.Local("notes.txt"));
    EXPECT_EQ(module.GetCheckoutFolder(folder), PictErr::NO_CHECKOUT_FOLDER);
    settings->data.CheckoutPath.Clear();
    EXPECT_EQ(module.GetCheckoutFolder(folder), PictErr::NO_CHECKOUT_FOLDER);
}

// The assigned assets palette takes the user's thumbnail size, with room for the information
// lines under it (none without the pictures module); nothing changes without the settings.
TEST_F(ModPictUISessionTest, TheAssignedAssetsPaletteTakesTheUsersThumbnailSize) {
    testsupport::ScopedSlot<ModPictUIAssign> slot{ModPictUIAssignSlot, AssignImagesRoutines};
    modtest::FactoryApp app{nullptr};
    ModPictUI module;
    module.SetApp(&app);
    ASSERT_EQ(module.CreatePalettes(), 0);
    auto *palette = dynamic_cast<vesk::modPict::PalAssignImages *>(module.GetAssignImages());
    ASSERT_NE(palette, nullptr);
    const int16_t before = palette->GetModel().GetItemWidth();
    module.ApplyAssignedThumbSize();
    EXPECT_EQ(palette->GetModel().GetItemWidth(), before) << "no settings module";
    auto *settings = new Settings; // the module manager owns it
    settings->data.ThumbSize = 150;
    module.ApplyAssignedThumbSize();
    EXPECT_EQ(palette->GetModel().GetItemWidth(), 150);
    EXPECT_EQ(palette->GetModel().GetItemHeight(), 150);
}

// The palettes are made in the order import, browser, assigned assets; the first that cannot be
// made ends the step with the memory code and the later ones are not tried.
std::vector<std::string> g_made;
IxPallete *MadePalette(const char *what, int32_t windowId) {
    g_made.emplace_back(what);
    return new IxPallete(windowId, 0, 0, 2, 0, -1);
}

TEST_F(ModPictUISessionTest, ThePalettesAreMadeImportFirstAndAFailureEndsTheStep) {
    ModPictUIImport import;
    import.makeImageImport = [](IModuleApp &) { return MadePalette("import", ModPictUIImport::kWindowId);
};
    ModPictUIBrowser browser;
    browser.makeImageBrowser = [](IModuleApp &) { return MadePalette("browser", ModPictUIBrowser::kWindowId); };
    ModPictUIAssign assign;
    assign.makeAssignImages = [](IModuleApp &) { return MadePalette("assign", ModPictUIAssign::kWindowId); };
    testsupport::ScopedSlot<ModPictUIImport> importSlot{ModPictUIImportSlot, import};
    testsupport::ScopedSlot<ModPictUIAssign> assignSlot{ModPictUIAssignSlot, assign};
    modtest::FactoryApp app{nullptr};
    {
        testsupport::ScopedSlot<ModPictUIBrowser> browserSlot{ModPictUIBrowserSlot, browser};
        g_made.clear();
        ModPictUI module;
        module.SetApp(&app);
        ASSERT_EQ(module.CreatePalettes(), 0);
        EXPECT_EQ(g_made, (std::vector<std::string>{"import", "browser", "assign"}));
        EXPECT_NE(module.GetImageImport(), nullptr);
        EXPECT_NE(module.GetImageBrowser(), nullptr);
        EXPECT_NE(module.GetAssignImages(), nullptr);
    }
    ModPictUIBrowser failing;
    failing.makeImageBrowser = [](IModuleApp &) -> IxPallete * {
        g_made.emplace_back("browser");
        return nullptr;
    };
    testsupport::ScopedSlot<ModPictUIBrowser> browserSlot{ModPictUIBrowserSlot, failing};
    g_made.clear();
    ModPictUI module;
    module.SetApp(&app);
    EXPECT_EQ(module.CreatePalettes(), ZTErr::ALLOCERR);
    EXPECT_EQ(g_made, (std::vector<std::string>{"import", "browser"}));
    EXPECT_EQ(module.GetAssignImages(), nullptr);
}

// Updating the selected images tells that no database asset was selected and has the browser
// draw its listed images anew, as after every update; reading only the current images' lists
// again would leave the old pictures shown.
int g_browserReloads = 0, g_browserRebuilds = 0;
TEST_F(ModPictUISessionTest, UpdatingTheSelectionHasTheBrowserDrawItsImagesAnew) {
    ModPictUIBrowser browser;
    browser.makeImageBrowser = [](IModuleApp &) { return MadePalette("browser", ModPictUIBrowser::kWindowId); };
    browser.reloadImages = [](IxPallete &) {
        ++g_browserReloads;
        return 0;
    };
    browser.rebuild = [](IxPallete &) {
        ++g_browserRebuilds;
        return 0;
    };
    testsupport::ScopedSlot<ModPictUIBrowser> browserSlot{ModPictUIBrowserSlot, browser};
    testsupport::ScopedSlot<ModPictUIImport> importSlot{ModPictUIImportSlot};
    testsupport::ScopedSlot<ModPictUIAssign> assignSlot{ModPictUIAssignSlot};
    modtest::FactoryApp app{nullptr};
    auto *pictures = new ModPict; // the module manager owns it
    pictures->SetApp(&app);
    ModPictUI module;
    module.SetApp(&app);
    ASSERT_EQ(module.CreatePalettes(), 0);
    g_browserReloads = g_browserRebuilds = 0;
    EXPECT_EQ(module.UpdateSelectedImages(), SelectedImagesUpdate::kNoDatabaseAssets);
    EXPECT_EQ(g_browserRebuilds, 1);
    EXPECT_EQ(g_browserReloads, 0);
}

// The pictures module as the previews ask it: a name and a 40 x 12 preview per image.
class PreviewPictures : public IxModule, public testsupport::PictModuleDouble {
public:
    PreviewPictures() : IxModule(1009) {}
    int32_t GetImageName(int32_t, ZTWString &name) override {
        name = ZTWString(u"Apples.jpg");
        return 0;
    }
    int32_t GetPreviewBitmap(int32_t, ZTBitMapRef &bitmap) override {
        const std::vector<uint8_t> png = testsupport::OneColourPng(40, 12);
        bitmap.Attach(new ZTBitMap);
        return BitmapLoadMemory(png.data(), static_cast<int32_t>(png.size()), &bitmap);
    }
};

// A preview palette takes the bitmap's size with room for its frame and title around it.
TEST_F(ModPictUISessionTest, APreviewPaletteIsSizedForTheBitmapAndItsFrame) {
    struct Boot {
        Boot() { VeskStartup(); }
        ~Boot() { VeskShutdown(); }
    } boot;
    uidialoghost::AppDialogHost ui;
    testsupport::ScopedSlot<IxSessionData> withHost{IxSessionDataSlot, [] {
                                                        IxSessionData data = IxSessionDataSlot.Get();
                                                        data.moduleManager = [] { return g_modules; };
                                                        return data;
                                                    }()};
    new PreviewPictures; // the module manager owns it
    std::vector<std::unique_ptr<PalPreview>> previews;
    for (int32_t number = 0; number < PalPreview::kCount; ++number) {
        previews.push_back(std::make_unique<PalPreview>(ui.app, number));
        ASSERT_NE(previews.back()->GetImpl(), nullptr);
        previews.back()->GetImpl()->CreateControls();
        previews.back()->GetImpl()->InitControls();
    }
    ModPictUI module;
    module.SetApp(&ui.app);
    ZTKeyArr keys;
    ASSERT_EQ(keys.Add(55), 0);
    ASSERT_EQ(module.ShowPreviews(keys, 0), 0);
    const int32_t shown = FindPreviewShowing(55, 0, 2);
    ASSERT_GE(shown, 0);
    int32_t width = 0, height = 0;
    previews[size_t(shown)]->GetRememberedSize(width, height);
    EXPECT_EQ(std::make_pair(width, height), std::make_pair(40 + 17, 12 + 35));
    EXPECT_EQ(Narrow(previews[size_t(shown)]->GetShownTitle()), "Apples.jpg");
    for (int32_t number = 0; number < PalPreview::kCount; ++number)
        ResetPreviewPalette(number);
}

// A new front document has the assigned assets palette read its assets again and attach them
// anew; a changed layout selection refreshes the browser's buttons and reloads the palette's list.
std::vector<std::string> g_palettes;
TEST_F(ModPictUISessionTest, AnotherFrontDocumentReloadsTheAssignedAssetsWithTheirListAttached) {
    ModPictUIBrowser browser;
    browser.makeImageBrowser = [](IModuleApp &) { return MadePalette("browser", ModPictUIBrowser::kWindowId); };
    browser.refresh = [](IxPallete &) { g_palettes.emplace_back("browser refresh"); };
    ModPictUIAssign assign;
    assign.makeAssignImages = [](IModuleApp &) { return MadePalette("assign", ModPictUIAssign::kWindowId); };
    assign.reload = [](IxPallete &, int32_t attach) {
        g_palettes.push_back("assign reload " + std::to_string(attach));
        return 0;
    };
    assign.setElement = [](IxPallete &, const proKeyObj &element, int32_t) {
        g_palettes.push_back("assign element " + std::to_string(element.prokeyi) + "/" +
                             std::to_string(element.prokavkeyi));
        return 0;
    };
    testsupport::ScopedSlot<ModPictUIBrowser> browserSlot{ModPictUIBrowserSlot, browser};
    testsupport::ScopedSlot<ModPictUIAssign> assignSlot{ModPictUIAssignSlot, assign};
    testsupport::ScopedSlot<ModPictUIImport> importSlot{ModPictUIImportSlot};
    modtest::FactoryApp app{nullptr};
    ModPictUI module;
    module.SetApp(&app);
    ASSERT_EQ(module.CreatePalettes(), 0);
    ModPictMsgEventReceiverUI receiver(module);
    const ZTBuffer empty;
    const auto deliver = [&](int32_t id) {
        g_palettes.clear();
        IxStorageReader reader(&empty);
        EXPECT_EQ(receiver.OnMessage(id, reader), 0) << id;
        return g_palettes;
    };
    EXPECT_EQ(deliver(MessageIds::kFrontDocumentChanged), std::vector<std::string>{"assign reload 1"});
    EXPECT_EQ(deliver(MessageIds::kLayoutSelectionChanged),
              (std::vector<std::string>{"browser refresh", "assign reload 0"}));
    EXPECT_EQ(deliver(MessageIds::kCurrentDocumentFile), std::vector<std::string>{});
    // Another current element goes to the palette and refreshes the browser.
    ZTObjArr one;
    ASSERT_EQ(one.Add(proKeyObj(4711, 12)), 0);
    DataSetArrMessage current(MessageIds::kCurrentElements, one);
    ZTBuffer buffer;
    IxStorageWriter writer(&buffer);
    ASSERT_EQ(writer.Write(current), 0);
    IxStorageReader reader(&buffer);
    g_palettes.clear();
    EXPECT_EQ(receiver.OnMessage(MessageIds::kCurrentElements, reader), 0);
    EXPECT_EQ(g_palettes, (std::vector<std::string>{"assign element 4711/12", "browser refresh"}));
    // A current-elements payload that cannot be read leaves both palettes as they are.
    EXPECT_EQ(deliver(MessageIds::kCurrentElements), std::vector<std::string>{});
    // The element whose images changed is shown by the key the sender names, also when that
    // names the element alone while the element is current in a catalogue variant.
    auto *context = new ModContext; // the module manager owns it
    context->SetApp(&app);
    context->SetProducts(one);
    for (const int32_t variant : {12, 0}) {
        KeyMessage changed(MessageIds::kElementImagesChanged, 4711, variant);
        ZTBuffer changedBuffer;
        IxStorageWriter changedWriter(&changedBuffer);
        ASSERT_EQ(changedWriter.Write(changed), 0);
        IxStorageReader changedReader(&changedBuffer);
        g_palettes.clear();
        EXPECT_EQ(receiver.OnMessage(MessageIds::kElementImagesChanged, changedReader), 0);
        EXPECT_EQ(g_palettes, std::vector<std::string>{"assign element 4711/" + std::to_string(variant)});
    }
}

// The images of an import are shown in the browser, opened when hidden, in place of what it
// listed and selected afterwards, without a loading progress; images in none of the user's
// clusters are left out.
class ClusterConnector : public ZTPictCon2 {
public:
    ClusterConnector() : ZTPictCon2(nullptr) {}
    int32_t OpenPicture(int32_t, ZTPict2 *&image) override {
        image = nullptr;
        return ZTErr::DAT_INVAL;
    }
    bool IsPictureInUserClusters(int32_t key) override { return key != 12; }
};

class ConnectorApp : public modtest::FactoryApp {
public:
    ConnectorApp() : FactoryApp(nullptr) {}
    CiPicConnector *GetPictureConnector() override { return &connector; }
    ClusterConnector connector;
};

struct ShownImages {
    std::vector<int32_t> keys;
    int32_t replace = -1, progress = -1, select = -1;
};
ShownImages g_shown;

TEST_F(ModPictUISessionTest, ImportedImagesAreShownSelectedInTheBrowserUnlessTheUserMayNotSeeThem) {
    ModPictUIBrowser browser;
    browser.makeImageBrowser = [](IModuleApp &) { return MadePalette("browser", ModPictUIBrowser::kWindowId); };
    browser.showImages = [](IxPallete &, const ZTKeyArr &keys, int32_t replace, int32_t progress, int32_t select) {
        g_shown.keys.clear();
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            g_shown.keys.push_back(keys.GetAt(i));
        g_shown.replace = replace;
        g_shown.progress = progress;
        g_shown.select = select;
        return 0;
    };
    testsupport::ScopedSlot<ModPictUIBrowser> browserSlot{ModPictUIBrowserSlot, browser};
    testsupport::ScopedSlot<ModPictUIImport> importSlot{ModPictUIImportSlot};
    testsupport::ScopedSlot<ModPictUIAssign> assignSlot{ModPictUIAssignSlot};
    ConnectorApp app;
    ModPictUI module;
    module.SetApp(&app);
    ASSERT_EQ(module.CreatePalettes(), 0);
    ZTKeyArr keys;
    for (const int32_t key : {11, 12, 13})
        ASSERT_EQ(keys.Add(key), 0);

    // Without the pictures module every key is visible.
    g_shown = ShownImages();
    ASSERT_EQ(module.ShowImagesInBrowser(keys, 0), 0);
    EXPECT_EQ(g_shown.keys, (std::vector<int32_t>{11, 12, 13}));
    EXPECT_EQ(g_shown.replace, 0);

    auto *pictures = new ModPict; // the module manager owns it
    pictures->SetApp(&app);
    g_shown = ShownImages();
    ASSERT_EQ(module.ShowImagesInBrowser(keys, 1), 0);
    EXPECT_EQ(g_shown.keys, (std::vector<int32_t>{11, 13}));
    EXPECT_EQ(g_shown.replace, 1);
    EXPECT_EQ(g_shown.progress, 0);
    EXPECT_EQ(g_shown.select, 1);
}

std::vector<std::string> g_alerts;
int32_t RecordAlert(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t) {
    g_alerts.push_back(Narrow(text));
    return IxAlertOk;
}

// The browser's criteria are kept as copies; without the pictures module's standard connector
// the search finds nothing, which the user is told once, and that is no error.
TEST_F(ModPictUISessionTest, TheSearchKeepsCopiesOfTheCriteriaAndTellsWhenNothingIsFound) {
    AppTxtHand texts;
    ASSERT_EQ(texts.LoadTextResources(), 0);
    ZTSetApplicationTextHandler(&texts);
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &RecordAlert};
    g_alerts.clear();
    ModPictUI module;
    {
        ZTObjArr criteria;
        ASSERT_EQ(criteria.AddOwned(new AssetSearchCriterium(nullptr, 1, ZTWString(u"kettle's 100%"), 10, 1)), 0);
        ASSERT_EQ(module.SetSearchCriteria(criteria), 0);
    }
    ASSERT_EQ(module.GetSearchCriteria().GetCount(), 1);
    EXPECT_EQ(Narrow(static_cast<const AssetSearchCriterium *>(module.GetSearchCriteria().GetAt(0))->GetValue()),
              "kettle's 100%");

    ZTKeyArr keys;
    ASSERT_EQ(keys.Add(4), 0);
    EXPECT_EQ(module.SearchImages(keys), 0);
    EXPECT_EQ(keys.GetCount(), 0) << "earlier keys are not kept";
    EXPECT_EQ(g_alerts, std::vector<std::string>{"No elements matching the entered search criteria were found."});
    new ModPict; // the module manager owns it; no connector before a login
    g_alerts.clear();
    EXPECT_EQ(module.SearchImages(keys), 0);
    EXPECT_EQ(g_alerts.size(), 1u);
    ZTSetApplicationTextHandler(nullptr);
}

// Every text and message the module's operations show is shipped under the id they ask for; a
// text filed in another block shows as an empty progress line or a bare error number.
TEST(ModPictUITextsTest, TheOperationsTextsAndMessagesAreShipped) {
    AppTxtHand texts;
    ASSERT_EQ(texts.LoadTextResources(), 0);
    const struct {
        const char *name;
        int32_t id;
    } cases[] = {
        {"import progress", ImageImport::kTextProgress},
        {"import submitted", ImageImport::kTextSubmitted},
        {"import not in database", ImageImport::kTextNotInDatabase},
        {"import job failed", ImageImport::kJobFailed},
        {"import not inserted", ImageImport::kNotInserted},
        {"asset server down", ImageImport::kAssetServerDown},
        {"identical checksums", ImageImport::kIdenticalChecksums},
        {"checkout not a layout asset", ImageCheckout::kTextNotLayoutAsset},
        {"checkout replace copy", ImageCheckout::kTextReplaceCopy},
        {"check-in continue", ImageCheckin::kTextContinue},
        {"check-in not checked out", ImageCheckin::kNotCheckedOut},
        {"check-in locked", ImageCheckin::kLocked},
        {"check-in no right", ImageCheckin::kNoCheckinRight},
        {"open locked", ImageOpen::kTextLocked},
        {"delete protected document", ImageDelete::kInProtectedDocument},
        {"export progress", ImageExport::kTextProgress},
        {"new folder", ImageFolders::kTextNewFolder},
        {"edit folder", ImageFolders::kTextEditFolder},
        {"no database assets selected", SelectedImagesUpdate::kNoDatabaseAssets},
        {"update asset command", CmdUpdateImageInDoc::kName},
        {"update all assets command", CmdUpdateAllImages::kName},
        {"media jobs failed", PictLoadErr::AUTO_MJB_FAILED},
    };
    for (const auto &c : cases) {
        ZTWString text;
        EXPECT_EQ(texts.GetText(c.id, text), 0) << c.name;
        EXPECT_FALSE(text.IsEmpty()) << c.name;
    }
}

int32_t g_dialogResult = 0;
int32_t g_dialogConfirms = 0;
int32_t g_dialogRuns = 0;
ZTWPath g_dialogFolder;

DlgExportImagesHook ScriptedExportDialog() {
    DlgExportImagesHook hook;
    hook.run = [](ImageExportOptions &options, int32_t &confirmed) {
        ++g_dialogRuns;
        options.folder = g_dialogFolder;
        options.naming = 1;
        confirmed = g_dialogConfirms;
        return g_dialogResult;
    };
    return hook;
}

TEST_F(ModPictUISessionTest, TheExportAsksItsDialogFirst) {
    ModPictUI module;
    ZTKeyArr keys;
    ASSERT_EQ(keys.Add(7), 0);
    {
        testsupport::ScopedSlot<DlgExportImagesHook> empty{DlgExportImagesSlot};
        EXPECT_EQ(module.ExportImages(keys, 1), ZTErr::ALLOCERR);
    }
    testsupport::ScopedSlot<DlgExportImagesHook> dialog{DlgExportImagesSlot, ScriptedExportDialog};
    // Without the pictures module there is nothing to export and no dialog.
    g_dialogRuns = 0;
    EXPECT_EQ(module.ExportImages(keys, 1), 0);
    EXPECT_EQ(g_dialogRuns, 0);

    new ModPict; // the module manager owns it
    testsupport::TempFolder target{"vesk-pict-ui-export"};
    g_dialogFolder = PathOf(target.Path());
    const struct {
        int32_t result, confirms, expected;
    } cases[] = {
        {ZTErr::CMDCANC, 1, 0},
        {ZTErr::FILE_NOOPEN, 1, ZTErr::FILE_NOOPEN},
        {0, 0, 0},
    };
    for (const auto &c : cases) {
        g_dialogResult = c.result;
        g_dialogConfirms = c.confirms;
        g_dialogRuns = 0;
        EXPECT_EQ(module.ExportImages(keys, 1), c.expected) << c.result;
        EXPECT_EQ(g_dialogRuns, 1);
    }
    // Confirmed: the pictures module without a connector cannot open the image, which ends the export.
    g_dialogResult = 0;
    g_dialogConfirms = 1;
    EXPECT_NE(module.ExportImages(keys, 1), 0);
    EXPECT_TRUE(target.Read("photo_i-77.jpg").empty());
}

int32_t g_printResult = 0;
int32_t RefusingPrintDialog(const ZTKeyArr &, int32_t &, int32_t &, int32_t &, int32_t &, int32_t &confirmed) {
    confirmed = 0;
    return g_printResult;
}

// The contact sheet shows each failure itself, once: a missing or failing dialog as the layout's
// own failures, so that its caller only learns the code. A cancel is no failure.
TEST_F(ModPictUISessionTest, TheContactSheetShowsItsDialogsFailureOnce) {
    AppTxtHand texts;
    ASSERT_EQ(texts.LoadTextResources(), 0);
    ZTSetApplicationTextHandler(&texts);
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &RecordAlert};
    new ModPict; // the module manager owns it
    ModPictUI module;
    ZTKeyArr keys;
    ASSERT_EQ(keys.Add(7), 0);
    {
        testsupport::ScopedSlot<DlgPrintImagesHook> empty{DlgPrintImagesSlot};
        g_alerts.clear();
        EXPECT_EQ(module.PrintImages(keys), ZTErr::ALLOCERR);
        EXPECT_EQ(g_alerts.size(), 1u);
    }
    testsupport::ScopedSlot<DlgPrintImagesHook> dialog{DlgPrintImagesSlot, [] {
                                                           DlgPrintImagesHook hook;
                                                           hook.run = &RefusingPrintDialog;
                                                           return hook;
                                                       }};
    const struct {
        int32_t result, expected;
        size_t shown;
    } cases[] = {{ZTErr::FILE_NOOPEN, ZTErr::FILE_NOOPEN, 1}, {ZTErr::CMDCANC, 0, 0}, {0, 0, 0}};
    for (const auto &c : cases) {
        g_printResult = c.result;
        g_alerts.clear();
        EXPECT_EQ(module.PrintImages(keys), c.expected) << c.result;
        EXPECT_EQ(g_alerts.size(), c.shown) << c.result;
    }
    ZTSetApplicationTextHandler(nullptr);
}

} // namespace mod_pict_ui_test
