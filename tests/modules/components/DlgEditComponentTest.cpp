// The edit component dialog on the demo database in the headless host: the component types each
// mode offers, the general page's lists and its OK rule, what OK writes into the INI and the
// row, Cancel writing nothing, the article keys handed back, and the edit helper's chain of
// result flags.
#include "app/contracts/IModPict.h"
#include "ix/core/IxModule.h"
#include "modules/compcmds/CmdPutCompIntoDoc.h"
#include "modules/compcmds/CmdSelectComp.h"
#include "tests/support/FieldModuleDouble.h"
#include "host/core/InLayoutFacadeRoutines.h"
#include "ix/objects/IxLayoutFacadeSlot.h"
#include "modules/pictures/ZTPict2.h"
#include "app/ui/DlgLocalGlobal.h"
#include "app/ui/PalPreview.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/value/ZTBinary.h"
#include "datamodel/bloData.h"
#include "datamodel/thnData.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxStory.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/ThumbnailMgr.h"
#include "app/ui/PalSpellcheck.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "tests/support/TestPng.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/misc/ZTTextProvider.h"
#include "base/io/config/TextResources.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/artData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "host/values/layout/IxBoxInImpl.h"
#include "ix/objects/IxSessionSettings.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/text/IxStoryInImpl.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "ix/window/IxRider.h"
#include "ix/window/IxWindowManager.h"
#include "app/contracts/IPalElementList.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/PalElementListSeam.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/objects/CatalogVariant.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientLogoMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "datamodel/dokData.h"
#include "datamodel/lgoData.h"
#include "datamodel/vgbData.h"
#include "managers/objects/Element.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/domain/elements/ElementMgrImpl.h"
#include "managers/impl/IComponentRightsMgr.h"
#include "managers/proxies/ComponentRightsMgr.h"
#include "base/core/list/MCVarData2.h"
#include "base/io/config/ZTWConfig.h"
#include "modules/components/ModComp.h"
#include "modules/compui/CompGeneralRules.h"
#include "modules/compui/DlgComponentHistory.h"
#include "modules/compui/CompSelectDialogViews.h"
#include "modules/compui/DlgEditComponent.h"
#include "modules/compui/EditComponentHelperUI.h"
#include "modules/compui/ModCompUI.h"
#include "modules/compui/PalCompArtAssignList.h"
#include "modules/compui/PalEditCompArtAssign.h"
#include "modules/compui/PalEditCompGeneralProp.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/support/CachedWeeklyFlyer.h"
#include "tests/support/DemoSession.h"
#include "tests/support/MemorySettings.h"
#include "tests/support/PictModuleDouble.h"
#include "tests/support/PictUIModuleDouble.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/ScopedSetting.h"
#include "ix/objects/IxHostKind.h"
#include "tests/support/TempFolder.h"
#include "tests/host/document/storage/StorageHost.h"
#include "host/core/InCmdRunner.h"
#include "ix/core/IxCmdUtils.h"

#include "platform/hostsim/ui/CairoPort.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace dlg_edit_component_test {

using Flyer = demosession::WeeklyFlyerKeys;
using Rules = CompGeneralRules;
using uidialoghost::Enabled;
using uitesthooks::kCancel;
using uitesthooks::kOk;

constexpr int32_t kFruitStand = 18901000;
// Asset categories of the flyer's catalogue type, and its asset templates.
constexpr int32_t kSecondVariant = 18900299;
// A photo component of the fruit stand standing for its pears, then its apples.
constexpr int32_t kPhoto = 17108101, kApples = 18902001, kPears = 18902002;
constexpr int32_t kOffers = 12, kBottles = 13, kFruitPhoto = 34, kCrate = 35;

std::vector<int32_t> Keys(const ZTKeyArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(keys.GetAt(i));
    return out;
}

// The element list palette as the general page asks it: the one selected component's row.
class CurrentComponentList : public IxPallete, public IPalElementList {
public:
    CurrentComponentList() : IxPallete(IPalElementList::kWindowId, 0, 0, 2, 0, 0) {}
    int32_t GetWindowId() override { return IPalElementList::kWindowId; }
    void RefreshPalette(int32_t, int32_t) override {}
    void RefreshForDocument(const dvfKeyObj &, const kavKeyObj &, int32_t, int32_t) override {}
    void ShowSingleElement(const proKeyObj &) override {}
    void ShowElementWithSubElements(const proKeyObj &, const ZTObjArr &) override {}
    void SelectElements(const ZTObjArr &, int32_t) override {}
    void SelectComponents(const ZTObjArr &, int32_t) override {}
    void GetCurrentComponentData(komData &row) const override { row = current; }
    void ApplyPendingLayout() override {}
    void SetShowScripts(int32_t) override {}
    void SetContentLanguage(const LanguageContext &) override {}
    void SetThumbnailSize(int16_t) override {}
    void UpdateLinkedOfferColumn() override {}
    komData current;
};
IPalElementList *ListOf(IxPallete *palette) {
    return dynamic_cast<IPalElementList *>(palette);
}

std::vector<std::pair<int32_t, std::string>> Entries(const LBArray2 &list) {
    std::vector<std::pair<int32_t, std::string>> out;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        out.emplace_back(list.GetKeyAt(i), demosession::S(*list.GetTextAt(i)));
    return out;
}

// The component types each mode offers for a row of a type.
TEST(DlgEditComponentTypes, EachModeOffersItsTypes) {
    using D = DlgEditComponent;
    const struct {
        const char *what;
        int32_t mode, rowType, kindTwo, everywhere;
        std::vector<int32_t> types;
    } cases[] = {
        {"a new asset", D::ModeCreate, 3, 0, 0, {3}},
        {"a new component of type 7", D::ModeCreate, 7, 0, 0, {7}},
        {"a new component of no known type", D::ModeCreate, 6, 0, 0, {}},
        {"a copy text read back", D::ModeReadFromDocument, 1, 0, 0, {1, 2}},
        {"a copy text read back, boxes at every element", D::ModeReadFromDocument, 1, 0, 1, {1, 2, 4}},
        {"a copy-text box read back from an element of kind 2", D::ModeReadFromDocument, 4, 1, 0, {4, 2, 1}},
        {"a layout read back", D::ModeReadFromDocument, 2, 1, 1, {2}},
        {"from a template", D::ModeNewFromTemplate, 0, 0, 0, {1, 2, 3, 4}},
        {"from a template, boxes at every element", D::ModeNewFromTemplate, 0, 0, 1, {1, 2, 4, 3}},
        {"an asset from an asset layout", D::ModeCreateFromAsset, 3, 0, 0, {3}},
        {"a layout from an asset layout", D::ModeCreateFromAsset, 2, 0, 0, {}},
        {"edited", D::ModeEdit, 5, 0, 0, {5}},
        {"its type changed", D::ModeTypeChanged, 2, 0, 0, {2}},
    };
    for (const auto &c : cases) {
        ZTKeyArr types;
        ASSERT_EQ(D::ComputeAllowedTypes(c.mode, c.rowType, c.kindTwo, c.everywhere, types), 0) << c.what;
        EXPECT_EQ(Keys(types), c.types) << c.what;
    }
    // A row's kind and the channel of its two flags.
    EXPECT_EQ(PalEditCompGeneralProp::KindOfRow(1, 0, 0), 0);
    EXPECT_EQ(PalEditCompGeneralProp::KindOfRow(1, 0, 1), 1) << "text of an element of kind 2 has its box";
    EXPECT_EQ(PalEditCompGeneralProp::KindOfRow(1, 1, 0), 1);
    EXPECT_EQ(PalEditCompGeneralProp::KindOfRow(4, 0, 0), 4);
    EXPECT_EQ(PalEditCompGeneralProp::KindOfRow(7, 0, 0), -1);
    EXPECT_EQ(PalEditCompGeneralProp::ChannelOfFlags(0, 0), 0);
    EXPECT_EQ(PalEditCompGeneralProp::ChannelOfFlags(1, 1), 1);
    EXPECT_EQ(PalEditCompGeneralProp::ChannelOfFlags(0, 1), 2);
    EXPECT_EQ(PalEditCompGeneralProp::ChannelOfFlags(1, 0), 2);
}

// The shipped labels and dialog texts, as the dialog shows them.
class DialogTexts : public ZTTextHandler {
public:
    DialogTexts() {
        LBArray2 languages;
        ZTSetDefaultTextLanguages(languages);
        for (int32_t resource : {30005, 30011})
            EXPECT_EQ(ZTLoadTextResource(m_provider, languages, resource), 0) << resource;
        SetLanguage(3);
        ZTSetApplicationTextHandler(this);
    }
    ~DialogTexts() override { ZTSetApplicationTextHandler(nullptr); }
    int32_t GetText(int32_t key, ZTWString &out) override { return m_provider.GetText(GetLanguage(), key, out); }

private:
    ZTTextProvider m_provider;
};

using testsupport::MemorySettings;

Document *g_flyer = nullptr;
Document *TheFlyer(DataModelFactory *, const IxUIDRef &) {
    return g_flyer;
}
FrontDocumentRoutines Routines() {
    FrontDocumentRoutines routines{};
    routines.getDocDbContext = TheFlyer;
    return routines;
}
IxModuleManager *g_modules = nullptr;
// The host's session data with the test's module manager.
IxSessionData WithModules() {
    IxSessionData data = IxSessionDataSlot.Get();
    data.moduleManager = [] { return g_modules; };
    return data;
}

class DlgEditComponentTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        ui.app.factory = &factory;
        hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, CompSelectDialogViewResources());
        // Two asset categories of the flyer's catalogue type and a layout one, two asset templates
        // of the flyer's template (the photo in Offers, for print and internet), and the fruit
        // stand in a second variant.
        Sql("INSERT INTO rak (rakkeyi, rakktykeyi, rakbezc, rakvnrs, raktyps, rakbrei, rakhoei, rakflgi) VALUES "
            "(12, 7700001, 'Offers', 1, 3, 100, 100, 0), (13, 7700001, 'Bottles', 1, 3, 100, 100, 0), "
            "(14, 7700001, 'Layouts', 1, 2, 100, 100, 0)");
        for (const auto &t : {std::make_pair(kFruitPhoto, std::string("'Fruit photo', 12, 0, 1")),
                              std::make_pair(kCrate, std::string("'Crate', 0, 1, 0"))})
            Sql("INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kypbezc, kyprakkeyi, kyppfls, kypifls, kypthikeyi, "
                "kyptyps, kyplf1i, kyplf2i, kyplf3i, kyptf1c, kypvnrs, kypflgi, kypwidi, kypheii, kypbfls, kypnlbc, "
                "kypovrc) VALUES (" +
                std::to_string(t.first) + ", 0, 7700001, " + t.second + ", 0, 3, 0, 0, 0, '', 1, 0, 0, 0, 0, '', '')");
        Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, "
            "komordi, kompoxi, kompoyi, komwidi, komheii, komsnrs, kompfls, kombfls) VALUES (" +
            std::to_string(kPhoto) + ", " + std::to_string(Flyer::kVariant) + ", " + std::to_string(kFruitStand) +
            ", 0, 'Photo part', 1, 3, 0, 1, 0, 0, 131072000, 39321600, 0, 0, 0)");
        Sql("INSERT INTO kaz (kazkomkeyi, kazartkeyi, kazkavkeyi, kaznums) VALUES (" + std::to_string(kPhoto) + ", " +
            std::to_string(kPears) + ", 0, 1), (" + std::to_string(kPhoto) + ", " + std::to_string(kApples) +
            ", 0, 2)");
        // The element's document holds the fruit stand, as the element list palette has it.
        ASSERT_EQ(DocumentMgr(factory).LoadElementDocument(
                      vgbKeyObj(Flyer::kTemplate), proKeyObj(kFruitStand, Flyer::kVariant), nullptr, &stand, 2, 63),
                  0)
            << log.All();
        ASSERT_NO_FATAL_FAILURE(demosession::OpenCachedWeeklyFlyer(ObjectModel(), factory, nullptr, flyer));
        g_flyer = flyer;
        // The flyer in a second project variant.
        dokData second;
        second.dokkeyi = Flyer::kDok;
        second.dokkavkeyi = kSecondVariant;
        second.dokkatkeyi = Flyer::kCatalog;
        second.dokvgbkeyi = Flyer::kTemplate;
        ASSERT_EQ(ObjectMgr(ObjectModel(), Flyer::kCatalogDocumentStore)
                      .Add(dokKeyObj(Flyer::kDok, kSecondVariant), new CatalogDocument(ObjectModel(), second)),
                  0);
        ini = std::make_unique<ConfigW>((folder.Path() + "/ZI6.ini").c_str());
        ui.app.SetConfig(ini.get());
        front = ui.host.NewDocument("flyer");
        g_modules = &modules;
        module = std::make_unique<ModCompUI>(factory);
        module->SetApp(&ui.app);
        element = ClientElementMgr(factory).FindElement(proKeyObj(kFruitStand, Flyer::kVariant), 0);
        ASSERT_NE(element, nullptr) << log.All();
        uitesthooks::Alerts().clear();
    }
    void TearDown() override {
        module.reset();
        g_modules = nullptr;
        g_flyer = nullptr;
        if (stand)
            ZTDiscard(DocumentMgr(factory).UnloadElementDocument(proKeyObj(kFruitStand, Flyer::kVariant)),
                      "the session ends next");
        EditorSession::TearDown();
    }
    static DlgEditComponent *Open() {
        return dynamic_cast<DlgEditComponent *>(IxWindowManager::Get()->FindWindow(DlgEditComponent::kWindowId));
    }
    std::string Stored(const char *key) {
        ZTString value;
        ini->m_section = "PalEditCompGeneralProp";
        ini->GetString(key, value, "");
        return value.GetText();
    }
    // An element cached as the element list has it.
    void CacheElement(const proKeyObj &key) {
        proData row;
        ASSERT_EQ(ClientProMgr(ObjectModel()).LoadByKey(key, row), 0) << log.All();
        auto *elements = MadeManager<ElementMgrImpl>(IElementMgr::kInterfaceId);
        ASSERT_NE(elements, nullptr);
        ASSERT_EQ(elements->RegisterElement(row), 0);
    }
    // The fruit stand and its photo in the second variant, cached as opening that variant's
    // document does.
    void CachePhotoInSecondVariant() {
        Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, "
            "komordi, kompoxi, kompoyi, komwidi, komheii, komsnrs, kompfls, kombfls) VALUES (" +
            std::to_string(kPhoto) + ", " + std::to_string(kSecondVariant) + ", " + std::to_string(kFruitStand) +
            ", 0, 'Photo part', 1, 3, 0, 1, 0, 0, 131072000, 39321600, 0, 0, 0)");
        Sql("CREATE TEMP TABLE stand AS SELECT * FROM pro WHERE prokeyi = " + std::to_string(kFruitStand) +
            "; UPDATE stand SET prokavkeyi = " + std::to_string(kSecondVariant) +
            "; INSERT INTO pro SELECT * FROM stand;");
        ASSERT_NO_FATAL_FAILURE(CacheElement(proKeyObj(kFruitStand, kSecondVariant)));
        ZTObjArr entries;
        ASSERT_EQ(entries.Add(komKeyObj(kPhoto, kSecondVariant)), 0);
        ASSERT_EQ(ClientComponentMgr(factory).RegisterComponentObjects(entries), 0) << log.All();
    }
    komData NewAsset() {
        komData row;
        row.komtyps = 3;
        row.komprokeyi = kFruitStand;
        return row;
    }

    uidialoghost::AppDialogHost ui;
    DialogTexts texts;
    testsupport::ScopedSlot<FrontDocumentRoutines> frontRoutines{FrontDocumentRoutinesSlot, Routines()};
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, WithModules()};
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &uitesthooks::RecordAlert};
    testsupport::TempFolder folder{"vesk-edit-component"};
    std::unique_ptr<ConfigW> ini;
    IxModuleManager modules;
    std::unique_ptr<ModCompUI> module;
    Document *flyer = nullptr;
    Document *stand = nullptr;
    Element *element = nullptr;
    IDataBase *front = nullptr;
};

// A new asset: the page lists the asset categories with "<all>" and "<none>" on top and the asset
// templates; OK stays off without a name, with 81 characters, without a template and for
// "<all>"; the template gives its category and channel, and OK writes the remembered properties
// of the kind and hands back the row and flags. Cancel writes nothing.
TEST_F(DlgEditComponentTest, ANewAssetIsNamedGivenItsCategoryAndTemplateAndOkRemembersThem) {
    ini->m_section = "PalEditCompGeneralProp";
    ini->SetString("Create_Property_Pict", "Old:13:35:0:1:1:0");
    std::vector<std::pair<int32_t, std::string>> categories, templates, channels;
    std::vector<std::pair<std::string, bool>> ok;
    std::u16string title;
    int32_t kind = -1, tabs = 0;
    testsupport::TempFolder pictures("vesk-edit-component-png");
    ASSERT_TRUE(pictures.Ok());
    const std::string png = pictures.Path() + "/general.png";
    std::string drawing;
    bool pngWritten = false;
    ui.Step([&](IWindow *window) {
        DlgEditComponent *dialog = Open();
        ASSERT_NE(dialog, nullptr);
        PalEditCompGeneralProp *page = dialog->GetGeneralPage();
        ASSERT_NE(page, nullptr);
        InterfacePtr<IWindowTitle> shown(window, IWindowTitle::kDefaultIID);
        title = shown ? std::u16string(shown->GetTitle().GetUTF16()) : u"no title";
        tabs = dialog->GetRider() ? dialog->GetRider()->GetTabCount() : -1;
        kind = page->GetCurrentKind();
        categories = Entries(page->GetCategoryList(3));
        templates = Entries(page->GetTemplateList(3));
        channels = Entries(page->GetChannelList());
        auto state = [&](const std::string &what) { ok.emplace_back(what, Enabled(window, kOk)); };
        state("as opened");
        // The photo gives its category, its channel and its name.
        ASSERT_TRUE(hostsim::user::Choose(window, Rules::Template, 2));
        state("the photo chosen");
        hostsim::user::Type(window, Rules::Name, u"");
        state("no name");
        hostsim::user::Type(window, Rules::Name, std::u16string(81, u'x'));
        state("81 characters");
        hostsim::user::Type(window, Rules::Name, u"Name");
        state("a name");
        ASSERT_TRUE(hostsim::user::Choose(window, Rules::Category, 0));
        state("<all>");
        ASSERT_TRUE(hostsim::user::Choose(window, Rules::Category, 3));
        state("Offers");
        ASSERT_TRUE(uidialoghost::Click(window, Rules::Local));
        ASSERT_TRUE(uidialoghost::Click(window, Rules::CreateInAllVariants));
        // The filled general page as the user sees it, replayed into a PNG.
        IPMUnknown *drawn = ui.host.UseDialogWindow();
        ASSERT_NE(drawn, nullptr);
        window->GetDialogPanel()->Invalidate();
        ui.host.RunUpdatePass();
        const std::vector<hostsim::ui::DrawOp> ops = ui.host.TakeDrawing(drawn);
        for (const hostsim::ui::DrawOp &op : ops)
            drawing += op.ToString() + " \"" + demosession::S(ZTWString(op.text.c_str())) + "\"\n";
        pngWritten = hostsim::ui::WriteRecordingPNG(ops, 520, 420, png);
        uidialoghost::Click(window, kOk);
    });
    {
        DlgEditComponent dialog(*module, ini.get());
        dialog.SetMode(DlgEditComponent::ModeCreate);
        dialog.SetElement(element);
        dialog.GetRow() = NewAsset();
        ASSERT_EQ(dialog.DoModal(), 0) << log.All();
        EXPECT_EQ(title, u"New component");
        EXPECT_EQ(tabs, 2);
        EXPECT_EQ(kind, 3);
        EXPECT_EQ(categories, (std::vector<std::pair<int32_t, std::string>>{
                                  {-1, "<all>"}, {0, "<none>"}, {kBottles, "Bottles"}, {kOffers, "Offers"}}));
        EXPECT_EQ(templates, (std::vector<std::pair<int32_t, std::string>>{
                                 {0, "<none>"}, {kCrate, "Crate"}, {kFruitPhoto, "Fruit photo"}}));
        EXPECT_EQ(channels.size(), 3u);
        EXPECT_EQ(ok, (std::vector<std::pair<std::string, bool>>{{"as opened", false},
                                                                 {"the photo chosen", true},
                                                                 {"no name", false},
                                                                 {"81 characters", false},
                                                                 {"a name", true},
                                                                 {"<all>", false},
                                                                 {"Offers", true}}));
        EXPECT_TRUE(uitesthooks::Alerts().empty());
        EXPECT_TRUE(pngWritten);
        EXPECT_GT(std::filesystem::file_size(png), 100u);
        // The general page's fields and the dialog's buttons among what it drew.
        for (const WidgetID id : {WidgetID(Rules::Name), WidgetID(Rules::Category), WidgetID(Rules::Template),
                                  WidgetID(Rules::Local), WidgetID(Rules::CreateInAllVariants)})
            EXPECT_NE(drawing.find("widget " + std::to_string(id) + " "), std::string::npos) << id << "\n" << drawing;
        EXPECT_NE(drawing.find(" \"OK\"\n"), std::string::npos) << drawing;
        EXPECT_NE(drawing.find(" \"Cancel\"\n"), std::string::npos);
        ASSERT_EQ(dialog.IsConfirmed(), 1);
        EXPECT_EQ(Stored("Create_Property_Pict"), "Name:12:34:2:1:1:0");
        const komData &row = dialog.GetRow();
        EXPECT_EQ(demosession::S(row.kombezc), "Name");
        EXPECT_EQ(row.komrakkeyi, kOffers);
        EXPECT_EQ(row.komkypkeyi, kFruitPhoto);
        EXPECT_EQ((std::vector<int32_t>{row.kompfls, row.komifls}), (std::vector<int32_t>{0, 1}))
            << "print and internet";
        EXPECT_EQ(row.komkavkeyi, Flyer::kVariant) << "local to the element's variant";
        EXPECT_EQ(
            (std::vector<int32_t>{dialog.GetLocal(), dialog.GetCreateInAllVariants(), dialog.GetPlaceInAllVariants()}),
            (std::vector<int32_t>{1, 1, 0}));
        EXPECT_TRUE(Keys(dialog.GetArticleKeys()).empty()) << "a new component stands for no article yet";
    }

    // Opened again and cancelled: the INI keeps what OK wrote.
    ui.Step([&](IWindow *window) {
        hostsim::user::Type(window, Rules::Name, u"Other");
        uidialoghost::Click(window, kCancel);
    });
    DlgEditComponent again(*module, ini.get());
    again.SetMode(DlgEditComponent::ModeCreate);
    again.SetElement(element);
    again.GetRow() = NewAsset();
    ASSERT_EQ(again.DoModal(), 0);
    EXPECT_EQ(again.IsConfirmed(), 0);
    EXPECT_EQ(Stored("Create_Property_Pict"), "Name:12:34:2:1:1:0");
}

// The edit helper: Cancel answers 0x70001 and changes nothing; after OK the flags come back in
// their chain, so a global component leaves the caller's create and place values alone. A locked
// local box stays disabled and hands the flag back as it was.
TEST_F(DlgEditComponentTest, TheEditHelperHandsBackTheFlagsInTheirChainAndCancelChangesNothing) {
    EditComponentHelperUI helper(*module);
    komData row = NewAsset();
    row.kombezc = ZTWString(u"Crate shot");
    row.komkypkeyi = kCrate;
    ZTKeyArr locked, articles;
    int32_t local = 7, create = 0, place = 7, boxLocal = 7, boxCreate = 7, boxPlace = 7;
    ui.Step([&](IWindow *window) { uidialoghost::Click(window, kCancel); });
    EXPECT_EQ(helper.EditComponent(DlgEditComponent::ModeCreate, element, locked, row, articles, local, create, place,
                                   boxLocal, boxCreate, boxPlace),
              ZTErr::CMDCANC);
    EXPECT_EQ((std::vector<int32_t>{local, create, place, boxLocal, boxCreate, boxPlace}),
              (std::vector<int32_t>{7, 0, 7, 7, 7, 7}));
    EXPECT_EQ(demosession::S(row.kombezc), "Crate shot");

    ASSERT_EQ(locked.InsertAt(0, Rules::LockLocal), 0);
    bool localEnabled = true;
    ui.Step([&](IWindow *window) {
        localEnabled = Enabled(window, Rules::Local);
        hostsim::user::Type(window, Rules::Name, u"Crate shot 2");
        uidialoghost::Click(window, kOk);
    });
    ASSERT_EQ(helper.EditComponent(DlgEditComponent::ModeCreate, element, locked, row, articles, local, create, place,
                                   boxLocal, boxCreate, boxPlace),
              0)
        << log.All();
    EXPECT_FALSE(localEnabled);
    EXPECT_EQ(demosession::S(row.kombezc), "Crate shot 2");
    EXPECT_EQ(row.komkavkeyi, 0) << "the crate template is global";
    EXPECT_EQ(local, 0);
    EXPECT_EQ(create, 0) << "not written while global";
    EXPECT_EQ(place, 7) << "its create value still the caller's";
}

// Names the caller hands in are in use as the element's own are: a crop not stored yet keeps the
// next one from taking its name.
TEST_F(DlgEditComponentTest, TheEditHelpersNamesInUseKeepOkOffForTheirNames) {
    EditComponentHelperUI helper(*module);
    komData row = NewAsset();
    row.kombezc = ZTWString(u"Crate shot");
    row.komkypkeyi = kCrate;
    LBArray2 names;
    ASSERT_EQ(names.Add(ZTWString(u"Crate shot 2"), 1), 0);
    ZTKeyArr locked, articles;
    int32_t local = 0, create = 0, place = 0, boxLocal = 0, boxCreate = 0, boxPlace = 0;
    bool takenEnabled = true, freeEnabled = false;
    ui.Step([&](IWindow *window) {
        hostsim::user::Type(window, Rules::Name, u"Crate shot 2");
        takenEnabled = Enabled(window, kOk);
        hostsim::user::Type(window, Rules::Name, u"Crate shot 3");
        freeEnabled = Enabled(window, kOk);
        uidialoghost::Click(window, kOk);
    });
    ASSERT_EQ(helper.EditComponentWithNames(DlgEditComponent::ModeCreate, element, locked, names, row, articles, local,
                                            create, place, boxLocal, boxCreate, boxPlace),
              0)
        << log.All();
    EXPECT_FALSE(takenEnabled);
    EXPECT_TRUE(freeEnabled);
    EXPECT_EQ(demosession::S(row.kombezc), "Crate shot 3");
}

// An edited component: OK without the article tab ever shown hands back the assignments as
// stored, in their stored order; once the tab was shown, the page's selected list is handed back.
TEST_F(DlgEditComponentTest, TheArticleKeysComeFromTheDatabaseUntilTheArticleTabWasShown) {
    komData row;
    row.komkeyi = kPhoto;
    row.komkavkeyi = Flyer::kVariant;
    row.komprokeyi = kFruitStand;
    row.komtyps = 3;
    row.kombezc = ZTWString(u"Photo part");
    {
        bool okEnabled = false;
        ui.Step([&](IWindow *window) {
            okEnabled = Enabled(window, kOk);
            uidialoghost::Click(window, kOk);
        });
        DlgEditComponent dialog(*module, ini.get());
        dialog.SetMode(DlgEditComponent::ModeEdit);
        dialog.SetElement(element);
        dialog.GetRow() = row;
        ASSERT_EQ(dialog.DoModal(), 0) << log.All();
        EXPECT_TRUE(okEnabled) << "its own name is no clash";
        ASSERT_EQ(dialog.IsConfirmed(), 1);
        EXPECT_EQ(Keys(dialog.GetArticleKeys()), (std::vector<int32_t>{kPears, kApples})) << "as stored";
        EXPECT_EQ(Stored("Ele_LT_Property_Pict").rfind("Photo part:", 0), 0u) << "edited: remembered under its mode";
    }
    std::vector<int32_t> listed;
    ui.Step([&](IWindow *window) {
        ASSERT_TRUE(hostsim::user::SelectTab(window, view_edit_component::kRiderId, 1));
        DlgEditComponent *open = Open();
        ASSERT_NE(open, nullptr);
        ZTKeyArr shown;
        ASSERT_EQ(open->GetArticlePage()->GetSelectedKeys(shown), 0);
        listed = Keys(shown);
        ZTKeyArr pears;
        ASSERT_EQ(pears.InsertAt(0, kPears), 0);
        ASSERT_EQ(open->GetArticlePage()->RemoveArticles(pears), 0);
        uidialoghost::Click(window, kOk);
    });
    DlgEditComponent dialog(*module, ini.get());
    dialog.SetMode(DlgEditComponent::ModeEdit);
    dialog.SetElement(element);
    dialog.GetRow() = row;
    ASSERT_EQ(dialog.DoModal(), 0) << log.All();
    EXPECT_EQ(listed, (std::vector<int32_t>{kPears, kApples})) << "the tab filled when first shown";
    EXPECT_EQ(Keys(dialog.GetArticleKeys()), std::vector<int32_t>{kApples});
}

// Modifying a stored component: Cancel writes nothing; OK writes the edited row through the
// command, with "create in all variants" locked and, for a user without the global create right
// (the demo editor on the flyer), "local" too; a missing component does nothing.
TEST_F(DlgEditComponentTest, ModifyingWritesTheEditedRowWithTheScopeBoxesLockedAndCancelWritesNothing) {
    auto *helper = new EditComponentHelperUI(*module); // the module manager owns it
    ASSERT_NE(helper, nullptr);
    testsupport::ScopedSlot<IxProcessCommandFn> commands{IxProcessCommandSlot, IxCmdUtilsHostProcess()};
    const IxUIDRef target = storagetest::StorageHost::Handle(front, front->GetRootUID());
    const proKeyObj stand(kFruitStand, Flyer::kVariant);
    const komKeyObj photo(kPhoto, Flyer::kVariant);
    auto stored = [&] {
        LComponent *row = ClientComponentMgr(factory).FindComponent(photo, 0);
        return row ? testsupport::Narrow(row->GetData().kombezc) + "@" + std::to_string(row->GetData().komkavkeyi)
                   : std::string("none");
    };
    const std::string local = "@" + std::to_string(Flyer::kVariant);
    ASSERT_EQ(stored(), "Photo part" + local);

    ui.Step([&](IWindow *window) {
        hostsim::user::Type(window, Rules::Name, u"Never written");
        uidialoghost::Click(window, kCancel);
    });
    EXPECT_EQ(module->ModifyComponent(target, *flyer, stand, photo), 0) << log.All();
    EXPECT_EQ(stored(), "Photo part" + local);

    bool createEnabled = true, localEnabled = true;
    ui.Step([&](IWindow *window) {
        createEnabled = Enabled(window, Rules::CreateInAllVariants);
        localEnabled = Enabled(window, Rules::Local);
        hostsim::user::Type(window, Rules::Name, u"Photo renamed");
        uidialoghost::Click(window, kOk);
    });
    ASSERT_EQ(module->ModifyComponent(target, *flyer, stand, photo), 0) << log.All();
    EXPECT_FALSE(createEnabled);
    EXPECT_FALSE(localEnabled) << "no global create right";
    EXPECT_EQ(stored(), "Photo renamed" + local);
    EXPECT_TRUE(uitesthooks::Alerts().empty());

    EXPECT_EQ(module->ModifyComponent(target, *flyer, stand, komKeyObj(kPhoto + 7, Flyer::kVariant)), 0)
        << "a missing component does nothing";
    EXPECT_EQ(module->ModifyComponent(target, *flyer, proKeyObj(kFruitStand + 7, Flyer::kVariant), photo), 0)
        << "nor does a missing element";
}

// Editing a component offers its template only with LimitText/UseLimitText or
// Components/AllowChangeTemplateOfComponent switched on; both are flags as the central
// configuration writes them.
TEST_F(DlgEditComponentTest, EditingOffersTheTemplateOnlyWhenAFlagOfTheCentralConfigurationAllowsIt) {
    auto *helper = new EditComponentHelperUI(*module); // the module manager owns it
    ASSERT_NE(helper, nullptr);
    testsupport::ScopedSlot<IxProcessCommandFn> commands{IxProcessCommandSlot, IxCmdUtilsHostProcess()};
    const IxUIDRef target = storagetest::StorageHost::Handle(front, front->GetRootUID());
    struct Case {
        const char *section, *key, *value;
        bool offered;
    };
    const Case cases[] = {
        {"Components", "AllowChangeTemplateOfComponent", "1", true},
        {"Components", "AllowChangeTemplateOfComponent", "Y", true},
        {"Components", "AllowChangeTemplateOfComponent", "J", true},
        {"Components", "AllowChangeTemplateOfComponent", "N", false},
        {"LimitText", "UseLimitText", "Yes", true},
        {"LimitText", "UseLimitText", "no", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        Sql("DELETE FROM cnf WHERE cnfnamc = 'VESK' AND cnftagc IN ('UseLimitText', "
            "'AllowChangeTemplateOfComponent'); INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', "
            "'" +
            std::string(c.section) + "', '" + c.key + "', '" + c.value + "')");
        ClientCentralConfigMgr(factory).Clear();
        bool offered = !c.offered;
        ui.Step([&](IWindow *window) {
            offered = Enabled(window, Rules::Template);
            uidialoghost::Click(window, kCancel);
        });
        ASSERT_EQ(module->ModifyComponent(target, *flyer, proKeyObj(kFruitStand, Flyer::kVariant),
                                          komKeyObj(kPhoto, Flyer::kVariant)),
                  0)
            << log.All();
        EXPECT_EQ(offered, c.offered);
    }
}

// The asset kind's remembered properties, complete, fill a new row without the dialog: the
// category, template, channel and, when they were local, the document's variant. The editor may
// not change component layouts in the flyer, and is told so: nothing is created. A record short
// of its numbers is no answer: the dialog asks, and Cancel makes nothing.
TEST_F(DlgEditComponentTest, AnAssetTakesItsRememberedPropertiesAndARefusedRightIsShown) {
    // The module manager owns both.
    auto *components = new ModComp(factory);
    components->SetApp(&ui.app);
    ASSERT_NE(new EditComponentHelperUI(*module), nullptr);
    testsupport::ScopedSlot<IxProcessCommandFn> commands{IxProcessCommandSlot, IxCmdUtilsHostProcess()};
    const IxUIDRef target = storagetest::StorageHost::Handle(front, front->GetRootUID());
    const proKeyObj stand(kFruitStand, Flyer::kVariant);
    const std::string count = "SELECT COUNT(*) FROM kom WHERE komprokeyi = " + std::to_string(kFruitStand);
    const std::string before = Text(count);
    ini->m_section = "PalEditCompGeneralProp";
    // Category Offers, the fruit photo template, internet only, local.
    ini->SetString("Ele_LT_Property_Pict", "Remembered:12:34:1:1:0:0");

    komData filled = NewAsset();
    components->ApplyComponentKindDefaults(target, filled);
    EXPECT_EQ(filled.komrakkeyi, 12);
    EXPECT_EQ(filled.komkypkeyi, 34);
    EXPECT_EQ(filled.kompfls, 1);
    EXPECT_EQ(filled.komifls, 1);
    EXPECT_EQ(filled.komkavkeyi, Flyer::kVariant);
    komData untyped;
    components->ApplyComponentKindDefaults(target, untyped);
    EXPECT_EQ(untyped.komrakkeyi, 0) << "a row without type stays as it is";

    ASSERT_EQ(ComponentRightsMgr(factory).MayModifyCompLayout(flyer->GetDokKey(), nullptr), 0);
    ZTObjArr created;
    EXPECT_EQ(module->CreateComponent(target, flyer, stand, artKeyObj(), NewAsset(), 0, &created, nullptr), 0)
        << log.All();
    EXPECT_EQ(created.GetCount(), 0);
    EXPECT_TRUE(uitesthooks::Alerts().empty()) << "a refused right makes nothing, silently";
    EXPECT_EQ(Text(count), before);

    ini->m_section = "PalEditCompGeneralProp";
    ini->SetString("Ele_LT_Property_Pict", "Remembered:12");
    komData shortOfNumbers = NewAsset();
    components->ApplyComponentKindDefaults(target, shortOfNumbers);
    EXPECT_EQ(shortOfNumbers.komrakkeyi, 0);
    bool asked = false;
    ui.Step([&](IWindow *window) {
        asked = true;
        uidialoghost::Click(window, kCancel);
    });
    uitesthooks::Alerts().clear();
    EXPECT_EQ(module->CreateComponent(target, flyer, stand, artKeyObj(), NewAsset(), 0, &created, nullptr), 0)
        << log.All();
    EXPECT_TRUE(asked);
    EXPECT_TRUE(uitesthooks::Alerts().empty()) << "cancelled before the right was asked";
    EXPECT_EQ(Text(count), before);
    EXPECT_EQ(module->CreateComponent(target, nullptr, stand, artKeyObj(), NewAsset(), 0, &created, nullptr), 0)
        << "without a document nothing happens";
}

// The component rights the planning grants an editor who lays out and creates everywhere.
class EverywhereRights : public domaindoubles::Double<IComponentRightsMgr> {
public:
    using Double::Double;
    int32_t MayModifyCompLayout(const dokKeyObj &, int32_t *out) override { return Granted(out); }
    int32_t MayCreateComponent(const dokKeyObj &, int32_t *out) override { return Granted(out); }
    static int32_t Granted(int32_t *out) {
        if (out)
            *out = 1;
        return 1;
    }
};

int32_t AnswerYes(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t) {
    uitesthooks::Alerts().push_back(testsupport::Narrow(text));
    return IxAlertYes;
}

// With the rights granted, the remembered asset properties make the component in the document's
// variant without a dialog. Making the local photo global while it has a copy in a second variant
// asks 0x602F9: No leaves both rows, Yes writes the global row.
TEST_F(DlgEditComponentTest, WithTheRightsTheAssetIsMadeAndGoingGlobalAsksFirst) {
    ASSERT_EQ(
        domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId, new EverywhereRights(ObjectModel())),
        0);
    auto *components = new ModComp(factory); // the module manager owns both
    components->SetApp(&ui.app);
    ASSERT_NE(new EditComponentHelperUI(*module), nullptr);
    testsupport::ScopedSlot<IxProcessCommandFn> commands{IxProcessCommandSlot, IxCmdUtilsHostProcess()};
    const IxUIDRef target = storagetest::StorageHost::Handle(front, front->GetRootUID());
    const proKeyObj stand(kFruitStand, Flyer::kVariant);
    ini->m_section = "PalEditCompGeneralProp";
    ini->SetString("Ele_LT_Property_Pict", "Remembered:12:0:2:1:0:0");
    komData asset = NewAsset();
    asset.kombezc = u"Made without dialog";
    ZTObjArr created;
    ASSERT_EQ(module->CreateComponent(target, flyer, stand, artKeyObj(), asset, 0, &created, nullptr), 0) << log.All();
    ASSERT_EQ(created.GetCount(), 1) << log.All();
    const auto &made = static_cast<const komKeyObj &>(*created.GetAt(0));
    EXPECT_EQ(made.komkavkeyi, Flyer::kVariant) << "remembered local";
    EXPECT_EQ(Text("SELECT kombezc || ',' || komrakkeyi || ',' || kompfls || ',' || komifls FROM kom WHERE komkeyi = " +
                   std::to_string(made.komkeyi)),
              "Made without dialog,12,0,1");
    EXPECT_TRUE(uitesthooks::Alerts().empty());

    ASSERT_NO_FATAL_FAILURE(CachePhotoInSecondVariant());
    ASSERT_NE(ClientComponentMgr(factory).FindComponent(komKeyObj(kPhoto, kSecondVariant), 0), nullptr) << log.All();
    const komKeyObj photo(kPhoto, Flyer::kVariant);
    const std::string rows =
        "SELECT group_concat(komkavkeyi) FROM (SELECT komkavkeyi FROM kom WHERE komkeyi = " + std::to_string(kPhoto) +
        " ORDER BY komkavkeyi)";
    const std::string both = Text(rows);
    auto goGlobal = [&](bool &localEnabled) {
        ui.Step([&](IWindow *window) {
            localEnabled = Enabled(window, Rules::Local);
            hostsim::user::Click(window, Rules::Local);
            uidialoghost::Click(window, kOk);
        });
    };
    bool localEnabled = false;
    goGlobal(localEnabled);
    ASSERT_EQ(module->ModifyComponent(target, *flyer, stand, photo), 0) << log.All();
    EXPECT_TRUE(localEnabled) << "the global create right unlocks the scope";
    ASSERT_EQ(uitesthooks::Alerts().size(), 1u);
    EXPECT_EQ(uitesthooks::Alerts()[0],
              "This operation could cause changes in other project variants. Do you want to continue?");
    EXPECT_EQ(Text(rows), both) << "No changes nothing";

    // Going global keeps the replaced rows' stored layouts for an Undo.
    for (int32_t variant : {Flyer::kVariant, kSecondVariant})
        Sql("INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (" + std::to_string(kPhoto) + ", 2, " +
            std::to_string(variant) + ", 'PHOTO-" + std::to_string(variant) + "')");
    testsupport::ScopedSlot<IxAlertHook> yes{IxAlertHookSlot, &AnswerYes};
    uitesthooks::Alerts().clear();
    goGlobal(localEnabled);
    ASSERT_EQ(module->ModifyComponent(target, *flyer, stand, photo), 0) << log.All();
    EXPECT_EQ(uitesthooks::Alerts().size(), 1u);
    EXPECT_EQ(both, std::to_string(Flyer::kVariant) + "," + std::to_string(kSecondVariant));
    EXPECT_EQ(Text(rows), "0") << "Yes leaves the one global row";
}

// The pictures module as the image component asks it: the image's name, a failing open, and no
// size or resolution.
class NamedPictures : public IxModule, public testsupport::MissingImagePictDouble {
public:
    NamedPictures() : IxModule(1009) {}
    class Named : public ZTPict2 {
    public:
        explicit Named(const ZTWString &name) : m_name(name) {}
        int32_t Hash() const override { return 17108050; }
        bool IsEps() override { return false; }
        ZTWString &GetName(ZTWString &out) override {
            out = m_name;
            return out;
        }

    private:
        ZTWString m_name;
    };
    int32_t OpenImage(int32_t key, ZTPict2 *&image) override {
        opened.push_back(key);
        if (failure)
            return failure;
        image = new Named(name);
        return 0;
    }
    ZTWString name;
    int32_t failure = 0;
    std::vector<int32_t> opened;
};

// An image becomes a global asset component of the element named after the image: cut to 80
// characters, and unique among the element's components the second time. An image that tells no
// resolution gives fit 0 and the never-placed flag. A failing open and a missing element make
// nothing.
TEST_F(DlgEditComponentTest, AnImageBecomesAnAssetNamedAfterItAndNeverPlacedWithoutResolution) {
    // The new component's picture box is laid out in a layout object of the host's.
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxBox>> boxes{IxBoxHostSlot, IxBoxInImplFamily};
    testsupport::ScopedSetting<int32_t> hostKind{IxSettings().hostKind, IxHostKind::Host};
    constexpr int32_t kImage = 17108050;
    ASSERT_EQ(
        domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId, new EverywhereRights(ObjectModel())),
        0);
    auto *components = new ModComp(factory); // the module manager owns both
    components->SetApp(&ui.app);
    ASSERT_NE(new EditComponentHelperUI(*module), nullptr);
    auto pictures = std::make_unique<NamedPictures>();
    testsupport::ScopedSlot<IxProcessCommandFn> commands{IxProcessCommandSlot, IxCmdUtilsHostProcess()};
    const IxUIDRef target = storagetest::StorageHost::Handle(front, front->GetRootUID());
    const proKeyObj stand(kFruitStand, Flyer::kVariant);
    ini->m_section = "PalEditCompGeneralProp";
    ini->SetString("Ele_LT_Property_Pict", "Remembered:12:0:2:0:0:0");
    const std::string rows = "kom WHERE komtyps = 3 AND komprokeyi = " + std::to_string(kFruitStand) +
                             " AND komlf1i = " + std::to_string(kImage);
    const std::string count = "SELECT COUNT(*) FROM " + rows;

    pictures->name = ZTWString(std::u16string(90, u'S').c_str());
    pictures->failure = 0x80004;
    EXPECT_EQ(module->CreateImageComponent(target, flyer, stand, artKeyObj(), kImage), 0x80004);
    EXPECT_EQ(Text(count), "0") << "a failing open makes nothing";
    EXPECT_EQ(
        module->CreateImageComponent(target, flyer, proKeyObj(kFruitStand + 77, Flyer::kVariant), artKeyObj(), kImage),
        0);
    EXPECT_EQ(pictures->opened.size(), 1u) << "without the element the image is not opened";
    EXPECT_EQ(Text(count), "0");

    pictures->failure = 0;
    ASSERT_EQ(module->CreateImageComponent(target, flyer, stand, artKeyObj(), kImage), 0) << log.All();
    ASSERT_EQ(Text(count), "1") << log.All();
    EXPECT_EQ(Text("SELECT kombezc FROM " + rows), std::string(80, 'S'));
    EXPECT_EQ(Text("SELECT komkavkeyi || ',' || komlf3i || ',' || (komflgi & 8) FROM " + rows), "0,0,8");

    pictures->name = ZTWString(u"Photo part");
    ASSERT_EQ(module->CreateImageComponent(target, flyer, stand, artKeyObj(), kImage), 0) << log.All();
    ASSERT_EQ(Text(count), "2");
    EXPECT_EQ(Text("SELECT kombezc FROM " + rows + " AND kombezc LIKE 'Photo%'"), "Photo part_1")
        << "the element already has a \"Photo part\"";
    EXPECT_TRUE(uitesthooks::Alerts().empty());
}

// Duplicating from the element list: a local component with one copy is duplicated without a
// question under the next free name, into the created list; once it has a copy in a second
// project variant the scope is asked, Cancel makes nothing and OK duplicates.
TEST_F(DlgEditComponentTest, DuplicatingALocalComponentAsksTheScopeOnlyWithCopiesInOtherVariants) {
    ASSERT_EQ(
        domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId, new EverywhereRights(ObjectModel())),
        0);
    testsupport::ScopedSlot<IxProcessCommandFn> commands{IxProcessCommandSlot, IxCmdUtilsHostProcess()};
    const IxUIDRef target = storagetest::StorageHost::Handle(front, front->GetRootUID());
    ZTObjArr photo;
    ASSERT_EQ(photo.Add(komKeyObj(kPhoto, Flyer::kVariant)), 0);
    const std::string named = "SELECT group_concat(kombezc, ',') FROM (SELECT kombezc FROM kom WHERE komprokeyi = " +
                              std::to_string(kFruitStand) + " AND komkavkeyi = " + std::to_string(Flyer::kVariant) +
                              " AND kombezc LIKE 'Photo part%' ORDER BY kombezc)";

    // One copy: no question (a dialog without a scripted step fails the test).
    ZTObjArr created;
    ASSERT_EQ(module->DuplicateComponents(target, *flyer, photo, &created, 0), 0) << log.All();
    ASSERT_EQ(created.GetCount(), 1);
    EXPECT_EQ(static_cast<const komKeyObj *>(created.GetAt(0))->komkavkeyi, Flyer::kVariant);
    EXPECT_EQ(Text(named), "Photo part,Photo part_1");

    ASSERT_NO_FATAL_FAILURE(CachePhotoInSecondVariant());
    bool asked = false;
    ui.Step([&](IWindow *window) {
        asked = true;
        uidialoghost::Click(window, kCancel);
    });
    created.Reset(0);
    ASSERT_EQ(module->DuplicateComponents(target, *flyer, photo, &created, 0), 0) << log.All();
    EXPECT_TRUE(asked);
    EXPECT_EQ(created.GetCount(), 0);
    EXPECT_EQ(Text(named), "Photo part,Photo part_1") << "Cancel makes nothing";

    asked = false;
    ui.Step([&](IWindow *window) {
        asked = true;
        // Nothing is preselected: the user takes the current variant.
        hostsim::user::Click(window, view_dlg_local_global::kCurrentVariant);
        uidialoghost::Click(window, kOk);
    });
    ASSERT_EQ(module->DuplicateComponents(target, *flyer, photo, &created, 0), 0) << log.All();
    EXPECT_TRUE(asked);
    ASSERT_EQ(created.GetCount(), 1);
    EXPECT_EQ(Text(named), "Photo part,Photo part_1,Photo part_2");
}

// Re-assigning from the element list: a move hands the component to the other element of the
// flyer, which becomes the current element; a copy makes a new component for the target element
// and leaves the source where it is.
TEST_F(DlgEditComponentTest, AssigningMovesOrCopiesComponentsToAnotherElement) {
    constexpr int32_t kOtherElement = 18901001;
    // The stored layouts are read for their placeholders.
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    testsupport::ScopedSetting<int32_t> hostKind{IxSettings().hostKind, IxHostKind::Host};
    ASSERT_EQ(
        domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId, new EverywhereRights(ObjectModel())),
        0);
    testsupport::ScopedSlot<IxProcessCommandFn> commands{IxProcessCommandSlot, IxCmdUtilsHostProcess()};
    const IxUIDRef target = storagetest::StorageHost::Handle(front, front->GetRootUID());
    ASSERT_NO_FATAL_FAILURE(CacheElement(proKeyObj(kOtherElement, Flyer::kVariant)));
    ASSERT_NE(ClientElementMgr(factory).FindElement(proKeyObj(kOtherElement, Flyer::kVariant), 0), nullptr)
        << log.All();
    ZTObjArr photo;
    ASSERT_EQ(photo.Add(komKeyObj(kPhoto, Flyer::kVariant)), 0);
    const std::string ofOther = "SELECT COUNT(*) FROM kom WHERE komprokeyi = " + std::to_string(kOtherElement);
    const std::string before = Text(ofOther);

    ASSERT_EQ(module->AssignComponentsToElement(target, *flyer, proKeyObj(kOtherElement, Flyer::kVariant), photo, 0, 0),
              0)
        << log.All();
    EXPECT_EQ(Text(ofOther), std::to_string(std::stoi(before) + 1)) << "a copy for the other element";
    LComponent *moved = ClientComponentMgr(factory).FindComponent(komKeyObj(kPhoto, Flyer::kVariant), 0);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->GetData().komprokeyi, kFruitStand) << "copying leaves the source";

    int32_t failed = -1;
    EXPECT_EQ(module->HasArticlePlaceholders(photo, failed), 0);
    EXPECT_EQ(failed, 0) << "a component without a stored layout has no placeholders";
    ASSERT_EQ(module->AssignComponentsToElement(target, *flyer, proKeyObj(kOtherElement, Flyer::kVariant), photo, 1, 0),
              0)
        << log.All();
    moved = ClientComponentMgr(factory).FindComponent(komKeyObj(kPhoto, Flyer::kVariant), 1);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->GetData().komprokeyi, kOtherElement);
    EXPECT_TRUE(uitesthooks::Alerts().empty()) << "no placeholders and no variant without the element";
}

// Layout rights over local components only, or none at all.
class LocalLayoutRights : public domaindoubles::Double<IComponentRightsMgr> {
public:
    LocalLayoutRights(ZTUnknown *context, int32_t granted) : Double(context), m_granted(granted) {}
    int32_t MayModifyCompLayout(const dokKeyObj &, int32_t *out) override {
        if (out)
            *out = 0;
        return m_granted;
    }

private:
    int32_t m_granted;
};

// A drop may reach the assignment without its drag's checks: without the layout right nothing
// moves or is copied, and a global component needs the right over global ones.
TEST_F(DlgEditComponentTest, AssigningIsRefusedWithoutTheLayoutRight) {
    constexpr int32_t kOtherElement = 18901001;
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    testsupport::ScopedSetting<int32_t> hostKind{IxSettings().hostKind, IxHostKind::Host};
    testsupport::ScopedSlot<IxProcessCommandFn> commands{IxProcessCommandSlot, IxCmdUtilsHostProcess()};
    const IxUIDRef target = storagetest::StorageHost::Handle(front, front->GetRootUID());
    ASSERT_NO_FATAL_FAILURE(CacheElement(proKeyObj(kOtherElement, Flyer::kVariant)));
    ZTObjArr photo, global;
    ASSERT_EQ(photo.Add(komKeyObj(kPhoto, Flyer::kVariant)), 0);
    ASSERT_EQ(global.Add(komKeyObj(kPhoto, 0)), 0);
    const std::string ofOther = "SELECT COUNT(*) FROM kom WHERE komprokeyi = " + std::to_string(kOtherElement);
    const std::string before = Text(ofOther);
    const proKeyObj other(kOtherElement, Flyer::kVariant);

    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId,
                                            new LocalLayoutRights(ObjectModel(), 0)),
              0);
    for (const int32_t move : {1, 0})
        EXPECT_EQ(module->AssignComponentsToElement(target, *flyer, other, photo, move, 0), ZTErr::FILE_PERM) << move;
    EXPECT_EQ(Text(ofOther), before) << "nothing copied";
    LComponent *kept = ClientComponentMgr(factory).FindComponent(komKeyObj(kPhoto, Flyer::kVariant), 1);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetData().komprokeyi, kFruitStand) << "nothing moved";

    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId,
                                            new LocalLayoutRights(ObjectModel(), 1)),
              0);
    EXPECT_EQ(module->AssignComponentsToElement(target, *flyer, other, global, 1, 0), ZTErr::FILE_PERM)
        << "a global component without the right over global ones";
    ASSERT_EQ(module->AssignComponentsToElement(target, *flyer, other, photo, 1, 0), 0) << log.All();
    kept = ClientComponentMgr(factory).FindComponent(komKeyObj(kPhoto, Flyer::kVariant), 1);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetData().komprokeyi, kOtherElement) << "a local one moves with the local right";
}

// The module's palette step makes the spell-check palette once, beside the article palette.
TEST_F(DlgEditComponentTest, ThePaletteStepMakesTheSpellcheckPaletteOnce) {
    ASSERT_EQ(module->CreatePalettes(), 0);
    PalSpellcheck *palette = module->GetSpellcheckPalette();
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(palette->GetWindowId(), PalSpellcheck::kWindowId);
    EXPECT_NE(module->GetArticlePalette(), nullptr);
    ASSERT_EQ(module->CreatePalettes(), 0);
    EXPECT_EQ(module->GetSpellcheckPalette(), palette);
    // The window manager would delete them when the host closes; taken off its list, the module
    // no longer hands them out.
    delete module->GetArticlePalette();
    delete palette;
    EXPECT_EQ(module->GetSpellcheckPalette(), nullptr);
}

// The host command path with the placing of a new component taken aside: the all-variants switch
// of each placing command and each selecting command are noted, the rest runs on the host.
IxProcessCommandFn g_hostCommands = nullptr;
std::vector<std::string> g_placings;
int32_t TakePlacings(const IxUIDRef &target, IxCommand *command, int16_t plain) {
    if (auto *put = dynamic_cast<CmdPutCompIntoDoc *>(command)) {
        g_placings.push_back("put all variants " + std::to_string(put->GetAllVariants()));
        delete command;
        return 0;
    }
    if (dynamic_cast<CmdSelectComp *>(command)) {
        g_placings.push_back("select");
        delete command;
        return 0;
    }
    return g_hostCommands(target, command, plain);
}

// The remembered asset properties local, created and placed in all variants: the new local
// component placed at once is recorded placed in every variant; without the place switch in only
// its own.
TEST_F(DlgEditComponentTest, AnAssetRememberedForAllVariantsIsPlacedInAllOfThem) {
    ASSERT_EQ(
        domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId, new EverywhereRights(ObjectModel())),
        0);
    auto *components = new ModComp(factory); // the module manager owns both
    components->SetApp(&ui.app);
    ASSERT_NE(new EditComponentHelperUI(*module), nullptr);
    g_hostCommands = IxCmdUtilsHostProcess();
    testsupport::ScopedSlot<IxProcessCommandFn> commands{IxProcessCommandSlot, &TakePlacings};
    const IxUIDRef target = storagetest::StorageHost::Handle(front, front->GetRootUID());
    const proKeyObj stand(kFruitStand, Flyer::kVariant);
    for (const auto &c : {std::make_pair("Remembered:12:0:0:1:1:1", "put all variants 1"),
                          std::make_pair("Remembered:12:0:0:1:1:0", "put all variants 0")}) {
        SCOPED_TRACE(c.first);
        g_placings.clear();
        ini->m_section = "PalEditCompGeneralProp";
        ini->SetString("Ele_LT_Property_Pict", c.first);
        komData asset = NewAsset();
        asset.kombezc = u"Placed at once";
        asset.komplas = 1;
        ZTObjArr created;
        ASSERT_EQ(module->CreateComponent(target, flyer, stand, artKeyObj(), asset, 0, &created, nullptr), 0)
            << log.All();
        ASSERT_GT(created.GetCount(), 0) << log.All();
        EXPECT_EQ(g_placings, (std::vector<std::string>{c.second, "select"}));
    }
}

// The fields module with its update switch on: the update after a modification is noted with
// the number of page items and whether it had the document and its template.
class UpdatingFields : public IxModule, public testsupport::FieldModuleDouble {
public:
    UpdatingFields() : IxModule(1011) {}
    int32_t GetCharUppercase() const override { return on; }
    int32_t UpdateFieldsOutsideUndo(const IxUIDRef &, Document *document, DocTemplate *docTemplate,
                                    const IxUIDRefList &items) override {
        updates.push_back(std::to_string(items.GetCount()) + (document ? " with document" : " without document") +
                          (docTemplate ? " and template" : ""));
        return 0;
    }
    int32_t on = 1;
    std::vector<std::string> updates;
};

// After a modification the placeholders of the selected page items are brought up to date, with
// the document and its template, when the fields module's switch is on; nothing is updated
// without a selection, with the switch off or after Cancel.
TEST_F(DlgEditComponentTest, AModificationUpdatesThePlaceholdersOfTheSelectedItems) {
    ASSERT_NE(new EditComponentHelperUI(*module), nullptr); // the module manager owns it
    auto fields = std::make_unique<UpdatingFields>();
    testsupport::ScopedSlot<IxProcessCommandFn> commands{IxProcessCommandSlot, IxCmdUtilsHostProcess()};
    testsupport::ScopedSlot<IxLayoutFacadeHost> layout{IxLayoutFacadeSlot, InLayoutFacadeRoutines};
    const IxUIDRef target = storagetest::StorageHost::Handle(front, front->GetRootUID());
    const proKeyObj stand(kFruitStand, Flyer::kVariant);
    const komKeyObj photo(kPhoto, Flyer::kVariant);
    const UID frame = ui.host.TextFrame(front, ui.host.LayerOf(front), PMRect(0, 0, 100, 50));
    auto modify = [&](const char16_t *name, bool ok) {
        ui.Step([&, name, ok](IWindow *window) {
            hostsim::user::Type(window, Rules::Name, name);
            uidialoghost::Click(window, ok ? kOk : kCancel);
        });
        ASSERT_EQ(module->ModifyComponent(target, *flyer, stand, photo), 0) << log.All();
    };
    ASSERT_NO_FATAL_FAILURE(modify(u"Not selected", true));
    EXPECT_TRUE(fields->updates.empty()) << "nothing selected";
    ASSERT_TRUE(ui.host.SelectItems(front, {frame}));
    ASSERT_NO_FATAL_FAILURE(modify(u"Selected", true));
    const std::string withTemplate = flyer->GetTemplate() ? "1 with document and template" : "1 with document";
    EXPECT_EQ(fields->updates, std::vector<std::string>{withTemplate});
    ASSERT_NO_FATAL_FAILURE(modify(u"Cancelled", false));
    fields->on = 0;
    ASSERT_NO_FATAL_FAILURE(modify(u"Switched off", true));
    EXPECT_EQ(fields->updates.size(), 1u);
}

TEST(ModifyComponentTextForm, ACopyTextChangeDropsThePlacementUnlessItIsTwo) {
    const struct {
        int16_t storedType, editedType;
        int32_t storedBox, editedBox;
        int16_t placement;
        int16_t placementAfter;
        int32_t documentAfter;
    } cases[] = {
        {1, 1, 5, 0, 1, 0, 0},  // text with box becomes a copy text
        {1, 1, 0, 5, 1, 0, 0},  // copy text becomes a text with box
        {1, 2, 0, 0, 1, 0, 0},  // copy text becomes a layout object
        {1, 1, 5, 0, 2, 2, 0},  // state 2 is kept
        {1, 1, 5, 5, 1, 1, 77}, // still a text with box
        {1, 1, 0, 0, 1, 1, 77}, // still a copy text
        {2, 3, 0, 0, 1, 1, 77}, // neither is a copy text
    };
    for (const auto &c : cases) {
        komData stored, edited;
        stored.komtyps = c.storedType;
        stored.komlf1i = c.storedBox;
        edited.komtyps = c.editedType;
        edited.komlf1i = c.editedBox;
        edited.komplas = c.placement;
        edited.komdokkeyi = 77;
        ModCompUI::ApplyTextFormChange(stored, edited);
        EXPECT_EQ(edited.komplas, c.placementAfter) << c.storedType << "/" << c.storedBox << " -> " << c.editedType
                                                    << "/" << c.editedBox << " from " << c.placement;
        EXPECT_EQ(edited.komdokkeyi, c.documentAfter)
            << c.storedType << "/" << c.storedBox << " -> " << c.editedType << "/" << c.editedBox;
    }
}

// A new component from a template starts with the kind last confirmed in that mode; a remembered
// kind outside the six falls back to the asset's.
TEST_F(DlgEditComponentTest, FromATemplateTheRememberedKindIsPreselectedAndOneOutOfRangeFallsBack) {
    const struct {
        const char *remembered;
        int32_t kind;
    } cases[] = {{"2", 2}, {"9", 3}, {"-1", 3}};
    for (const auto &c : cases) {
        ini->m_section = "PalEditCompGeneralProp";
        ini->SetString("TempKomType", c.remembered);
        int32_t kind = -1;
        int16_t type = -1;
        ui.Step([&](IWindow *window) {
            DlgEditComponent *open = Open();
            ASSERT_NE(open, nullptr);
            kind = open->GetGeneralPage()->GetCurrentKind();
            type = open->GetRow().komtyps;
            uidialoghost::Click(window, kCancel);
        });
        DlgEditComponent dialog(*module, ini.get());
        dialog.SetMode(DlgEditComponent::ModeNewFromTemplate);
        dialog.SetElement(element);
        dialog.GetRow() = NewAsset();
        ASSERT_EQ(dialog.DoModal(), 0) << log.All();
        EXPECT_EQ(kind, c.kind) << c.remembered;
        EXPECT_EQ(type, c.kind) << c.remembered << ": the row takes the kind's type";
        EXPECT_EQ(Stored("TempKomType"), c.remembered) << "cancelled: nothing written";
    }
}

// A new logo component is named after its logo variant and is local when that variant belongs to
// a variant type: the flyer's own type makes it local, a variant of type 0 leaves it global.
TEST_F(DlgEditComponentTest, ANewLogoIsNamedAfterItsLogoVariantAndLocalWhenThatHasAVariantType) {
    constexpr int32_t kLocalLogo = 14800210, kPlainLogo = 14800201, kVariantType = 14800011;
    // The flyer's variant of a variant type for this test, as it was afterwards.
    CatalogVariant *flyerVariant = flyer->GetVariantCatalogVariant();
    ASSERT_NE(flyerVariant, nullptr);
    struct Restore {
        CatalogVariant *variant;
        kavData row;
        ~Restore() { variant->SetData(row); }
    } restore{flyerVariant, flyerVariant->GetData()};
    kavData typed = flyerVariant->GetData();
    typed.kavkvtkeyi = kVariantType;
    flyerVariant->SetData(typed);
    // The logo's variants loaded, as the logo palette the new logo comes from has them.
    ZTObjArr variants;
    ClientLogoMgr logos(factory);
    ASSERT_EQ(logos.LoadLogos(ktyKeyObj(14800001)), 0) << log.All();
    for (const int32_t logo : {14800102, 14800105})
        ASSERT_EQ(logos.GetLogoVariants(lgoKeyObj(logo), variants), 0) << log.All();
    const struct {
        int32_t logo;
        const char *name;
        int32_t local;
    } cases[] = {{kLocalLogo, "Seal gold", 1}, {kPlainLogo, "Apple plain", 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::string name;
        int32_t local = -1, variant = -1;
        ui.Step([&](IWindow *window) {
            DlgEditComponent *open = Open();
            ASSERT_NE(open, nullptr);
            name = demosession::S(ZTWString(uidialoghost::TextOf(window, Rules::Name).c_str()));
            local = open->GetLocal();
            variant = open->GetRow().komkavkeyi;
            uidialoghost::Click(window, kCancel);
        });
        DlgEditComponent dialog(*module, ini.get());
        dialog.SetMode(DlgEditComponent::ModeCreate);
        dialog.SetElement(element);
        komData row;
        row.komtyps = 5;
        row.komlf1i = c.logo;
        row.komprokeyi = kFruitStand;
        dialog.GetRow() = row;
        ASSERT_EQ(dialog.DoModal(), 0) << log.All();
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(local, c.local);
        EXPECT_EQ(variant, c.local ? Flyer::kVariant : 0);
    }
}

// A new copy text is named after the raw text selected in the element list; another selected
// component gives no name.
TEST_F(DlgEditComponentTest, ANewCopyTextIsNamedAfterTheRawTextSelectedInTheElementList) {
    testsupport::ScopedSlot<PalElementListMakers> makers{PalElementListMakersSlot,
                                                         PalElementListMakers{nullptr, &ListOf}};
    CurrentComponentList list;
    ASSERT_EQ(IxWindowManager::Get()->AddWindow(&list), 0);
    struct Remove {
        CurrentComponentList &list;
        ~Remove() { IxWindowManager::Get()->RemoveWindow(&list); }
    } remove{list};
    list.current.komkeyi = kPhoto;
    list.current.komkavkeyi = Flyer::kVariant;
    list.current.kombezc = ZTWString(u"Pear headline");
    const struct {
        int32_t link;
        const char *name;
    } cases[] = {{1, "Pear headline"}, {0, ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.link);
        list.current.komlf2i = c.link;
        std::string name = "not shown";
        ui.Step([&](IWindow *window) {
            name = demosession::S(ZTWString(uidialoghost::TextOf(window, Rules::Name).c_str()));
            uidialoghost::Click(window, kCancel);
        });
        DlgEditComponent dialog(*module, ini.get());
        dialog.SetMode(DlgEditComponent::ModeCreate);
        dialog.SetElement(element);
        komData row;
        row.komtyps = 1;
        row.komlf1i = 0;
        row.komprokeyi = kFruitStand;
        dialog.GetRow() = row;
        ASSERT_EQ(dialog.DoModal(), 0) << log.All();
        EXPECT_EQ(name, c.name);
    }
}

// A preview of the fruit stand's photo component: its thumbnail under its name, the variants that
// hold it in the popup (one, so the popup stays hidden), and the palette found again by its keys.
TEST_F(DlgEditComponentTest, APreviewShowsAnElementsComponentByItsThumbnailAndIsFoundAgain) {
    // Its thumbnail is small; its stored size of 2000 x 600 points counts.
    LComponent *photo = ClientComponentMgr(factory).FindComponent(komKeyObj(kPhoto, Flyer::kVariant), 0);
    ASSERT_NE(photo, nullptr);
    const std::vector<uint8_t> png = testsupport::OneColourPng(40, 12);
    ZTBitMapRef thumbnail;
    thumbnail.Attach(new ZTBitMap);
    ASSERT_EQ(BitmapLoadMemory(png.data(), static_cast<int32_t>(png.size()), &thumbnail), 0);
    ASSERT_EQ(photo->WriteThumbnail(thumbnail), 0) << log.All();
    thumbnail.Release();
    thumbnail.Detach();
    PalPreview palette(ui.app, 4);
    ASSERT_NE(palette.GetImpl(), nullptr);
    palette.GetImpl()->CreateControls();
    palette.GetImpl()->InitControls();
    ASSERT_EQ(palette.ShowElementComponent(proKeyObj(kFruitStand, Flyer::kVariant), komKeyObj(kPhoto, Flyer::kVariant)),
              0)
        << log.All();
    EXPECT_EQ(demosession::S(palette.GetShownTitle()), "Photo part");
    ASSERT_EQ(palette.GetVariantEntries().GetCount(), 1);
    EXPECT_EQ(palette.GetVariantEntries().GetKeyAt(0), Flyer::kVariant);
    EXPECT_EQ(FindPreviewShowing(kPhoto, Flyer::kVariant, PalPreview::kComponent), 4);
    int32_t width = 0, height = 0;
    palette.GetRememberedSize(width, height);
    EXPECT_EQ(std::make_pair(width, height), std::make_pair(1000, 300)) << "fitted into 1000 x 600";
}

// The pictures module as the preview asks it: the image's name and its rendered preview, empty
// when the test gives no picture; the keys rendered are recorded.
class PreviewPictures : public IxModule, public testsupport::PictModuleDouble {
public:
    PreviewPictures() : IxModule(1009) {}
    int32_t GetPreviewBitmap(int32_t key, ZTBitMapRef &bitmap) override {
        rendered.push_back(key);
        if (png.empty())
            return 0;
        bitmap.Attach(new ZTBitMap);
        return BitmapLoadMemory(png.data(), static_cast<int32_t>(png.size()), &bitmap);
    }
    int32_t GetImageName(int32_t, ZTWString &name) override {
        name = ZTWString(u"Pears.jpg");
        return 0;
    }
    std::vector<uint8_t> png;
    std::vector<int32_t> rendered;
};

// The pictures user-interface module, recording what the preview's open button hands its light table.
class PreviewLightTable : public IxModule, public testsupport::LightTableRecorder {
public:
    PreviewLightTable() : IxModule(1010) {}
};

// With the pictures module a picture component's preview is its image, rendered at its own size
// under the image's name; an image that renders empty is a missing asset, and the palette shown
// for it is hidden again.
TEST_F(DlgEditComponentTest, APreviewOfAPictureComponentShowsItsImageAndAnEmptyImageIsAMissingAsset) {
    constexpr int32_t kImage = 17108060, kPicture = kPhoto + 50;
    Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, "
        "komordi, kompoxi, kompoyi, komwidi, komheii, komsnrs, kompfls, kombfls) VALUES (" +
        std::to_string(kPicture) + ", " + std::to_string(Flyer::kVariant) + ", " + std::to_string(kFruitStand) +
        ", 0, 'Pears part', 1, 3, " + std::to_string(kImage) + ", 2, 0, 0, 131072000, 39321600, 0, 0, 0)");
    auto pictures = std::make_unique<PreviewPictures>();
    pictures->png = testsupport::OneColourPng(64, 48);
    PalPreview palette(ui.app, 5);
    ASSERT_NE(palette.GetImpl(), nullptr);
    palette.GetImpl()->CreateControls();
    palette.GetImpl()->InitControls();
    const komKeyObj photo(kPicture, Flyer::kVariant);
    ASSERT_EQ(palette.ShowComponent(photo), 0) << log.All();
    EXPECT_EQ(pictures->rendered, std::vector<int32_t>{kImage});
    EXPECT_EQ(demosession::S(palette.GetShownTitle()), "Pears.jpg");
    int32_t width = 0, height = 0;
    palette.GetRememberedSize(width, height);
    EXPECT_EQ(std::make_pair(width, height), std::make_pair(64, 48)) << "the image's size, not the component's";
    EXPECT_EQ(FindPreviewShowing(kPicture, Flyer::kVariant, PalPreview::kComponent), 5);
    // Read from its row, not from the session, it can still be opened on the light table.
    const auto lightTable = std::make_unique<PreviewLightTable>();
    palette.OnControlEvent(PalPreview::kOpen, 0);
    EXPECT_EQ(lightTable->calls, (std::vector<std::pair<std::vector<int32_t>, int32_t>>{{{kImage}, 1}}));

    pictures->png.clear();
    palette.HidePanel();
    EXPECT_EQ(palette.ShowElementComponent(proKeyObj(kFruitStand, Flyer::kVariant), photo), 0xE0063);
    EXPECT_EQ(palette.IsShown(), 0);
}

// A component the session does not hold is previewed from the store by its key: a text
// component with the texts of its stored layout, a layout component with its stored thumbnail.
TEST_F(DlgEditComponentTest, APreviewOfAComponentNotInTheSessionReadsItsLayoutAndThumbnailByKey) {
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxBox>> boxes{IxBoxHostSlot, IxBoxInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> stories{IxStoryHostSlot, IxStoryInImplFamily};
    testsupport::ScopedSetting<int32_t> hostKind{IxSettings().hostKind, IxHostKind::Host};
    constexpr int32_t kNote = kPhoto + 60, kBlock = kPhoto + 61;
    for (const auto &row : {std::make_pair(kNote, std::string("'Fresh note', 1, 1")),
                            std::make_pair(kBlock, std::string("'Fruit block', 1, 2"))})
        Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, "
            "komordi, kompoxi, kompoyi, komwidi, komheii, komsnrs, kompfls, kombfls) VALUES (" +
            std::to_string(row.first) + ", " + std::to_string(Flyer::kVariant) + ", " + std::to_string(kFruitStand) +
            ", 0, " + row.second + ", 0, 3, 0, 0, 0, 0, 0, 0, 0)");
    IxLayObj layout(IxHostKind::Host);
    ASSERT_NE(layout.GetData(), nullptr);
    IxBox box(IxHostKind::Host);
    ASSERT_EQ(box.SetShape(ZTRealRect(0.0, 0.0, 200.0, 80.0), 1, 1), 0);
    for (const char16_t *text : {u"Fresh ", u"every morning"}) {
        IxStory story(IxHostKind::Host);
        ASSERT_EQ(story.AppendText(ZTWString(text)), 0);
        ASSERT_EQ(layout.AddFrame(box, story), 0);
    }
    ZTBinary bytes;
    ASSERT_EQ(ClientBlobMgr(factory).WriteObject(*layout.GetData(), bytes), 0) << log.All();
    ASSERT_EQ(ClientBlobMgr(factory).WriteBlob(bloKeyObj(kNote, 2, Flyer::kVariant), bytes, 0), 0) << log.All();
    const std::vector<uint8_t> png = testsupport::OneColourPng(30, 20);
    ZTBitMapRef thumbnail;
    thumbnail.Attach(new ZTBitMap);
    ASSERT_EQ(BitmapLoadMemory(png.data(), static_cast<int32_t>(png.size()), &thumbnail), 0);
    ASSERT_EQ(ThumbnailMgr(factory).SetSecondRegistryThumbnail(thnKeyObj(kBlock, 5, Flyer::kVariant), thumbnail, 0), 0)
        << log.All();
    thumbnail.Release();
    thumbnail.Detach();
    ASSERT_EQ(ClientComponentMgr(factory).FindComponent(komKeyObj(kNote, Flyer::kVariant), 0), nullptr);
    ASSERT_EQ(ClientComponentMgr(factory).FindComponent(komKeyObj(kBlock, Flyer::kVariant), 0), nullptr);

    PalPreview palette(ui.app, 6);
    ASSERT_NE(palette.GetImpl(), nullptr);
    palette.GetImpl()->CreateControls();
    palette.GetImpl()->InitControls();
    ASSERT_EQ(palette.ShowComponent(komKeyObj(kNote, Flyer::kVariant)), 0) << log.All();
    EXPECT_EQ(demosession::S(palette.GetShownText()), "Fresh every morning");
    EXPECT_EQ(demosession::S(palette.GetShownTitle()), "Fresh note");

    ASSERT_EQ(palette.ShowComponent(komKeyObj(kBlock, Flyer::kVariant)), 0) << log.All();
    EXPECT_EQ(demosession::S(palette.GetShownTitle()), "Fruit block");
    int32_t width = 0, height = 0;
    palette.GetRememberedSize(width, height);
    EXPECT_EQ(std::make_pair(width, height), std::make_pair(30, 20)) << "the stored thumbnail's size";
    EXPECT_EQ(FindPreviewShowing(kBlock, Flyer::kVariant, PalPreview::kComponent), 6);
}

// The history dialog keeps its list's column layout in its settings: a width the user gave a
// column comes back when the settings are read again.
TEST_F(DlgEditComponentTest, TheHistoryDialogKeepsItsColumnLayoutInItsSettings) {
    hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, CompHistoryViewResources());
    MemorySettings settings;
    int16_t restored = 0;
    bool keyed = false;
    ui.Step([&](IWindow *window) {
        auto *dialog =
            dynamic_cast<DlgComponentHistory *>(IxWindowManager::Get()->FindWindow(DlgComponentHistory::kWindowId));
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->GetListData(), nullptr);
        dialog->GetListData()->SetColumnWidth(DlgComponentHistory::kName, 140);
        dialog->SaveSettings(settings);
        for (const auto &[key, value] : settings.values)
            keyed = keyed || (key.find(u"DlgComponentHistoryList") == 0 && value == u"140");
        dialog->GetListData()->SetColumnWidth(DlgComponentHistory::kName, 60);
        dialog->LoadSettings(settings);
        restored = dialog->GetListData()->GetColumnWidth(DlgComponentHistory::kName);
        uidialoghost::Click(window, kOk);
    });
    DlgComponentHistory dialog;
    ASSERT_EQ(dialog.DoModal(), 0);
    EXPECT_TRUE(keyed) << "under the list's name";
    EXPECT_EQ(restored, 140);
}

} // namespace dlg_edit_component_test
