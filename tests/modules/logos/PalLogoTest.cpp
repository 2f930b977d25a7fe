// The logo palette on a copy of the demo database, made by the headless host from its view
// resource and shown: the project type's logos fill the tree, a variant chosen in the tree becomes
// the context module's logo context and the thumbnails show the logo's variants for the variant
// type; a logo context set elsewhere selects its logo and variants; one usable variant is dragged
// out of either view as the logos module's payload, while a document is in front.
#include "modules/logos/PalLogo.h"

#include "app/contracts/IModCompUI.h"
#include "app/core/AppTxtHand.h"
#include "app/core/KeyMessage.h"
#include "app/core/ModVeskLayoutBase.h"
#include "app/core/ModuleIds.h"
#include "datamodel/komData.h"
#include "host/values/records/DokSlug.h"
#include "managers/objects/Document.h"
#include "managers/proxies/DocumentMgr.h"
#include "tests/support/CompUIModuleDouble.h"
#include "tests/support/PictModuleDouble.h"
#include "app/ui/DocDbContext.h"
#include "app/core/FrontDocumentSeam.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/string/ZTCodePage.h"
#include "ix/core/IxAlert.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/LLogo.h"
#include "datamodel/bnuData.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientLogoMgr.h"
#include "managers/proxies/ClientKtyMgr.h"
#include "datamodel/KeyNameData.h"
#include "datamodel/lanData.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/support/TempFolder.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/list/ZTTreeLB2.h"
#include "base/core/stream/ZTBuffer.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/lgoData.h"
#include "datamodel/lvaData.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/core/InUIDRefConvert.h"
#include "host/values/records/VgbSlug.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "host/ui/dialogs/InPaletteUtilsRoutines.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/core/IxSessionData.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageWriter.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "ix/window/IxPalleteUtils.h"
#include "managers/domain/dunka/DunkaLogoMgrImpl.h"
#include "managers/domain/dunka/DunkaVLMgrImpl.h"
#include "managers/domain/logo/LogoMgrImpl.h"
#include "modules/context/ModContext.h"
#include "app/ui/DlgEditText.h"
#include "modules/logos/DlgSearchLogo.h"
#include "modules/logos/DunkaLogoTreeCtrlData.h"
#include "modules/logos/LogoDialogViews.h"
#include "modules/logos/LogoDragData.h"
#include "modules/logos/LogoImageListData.h"
#include "modules/logos/LogoTreeCtrlData.h"
#include "modules/logos/ModLogo.h"
#include "app/core/ModLogoPtr.h"
#include "modules/logos/ModLogoMsgEventReceiver.h"
#include "app/contracts/CompTemplateContext.h"
#include "app/contracts/IModSectionUI.h"
#include "platform/hostsim/ui/WidgetTree.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/SectionUIModuleDouble.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace pal_logo_test {

constexpr int32_t kBrandsType = 14800001, kPrint = 14800011, kWeb = 14800012;
constexpr int32_t kFruit = 14800101, kApple = 14800102, kCore = 14800104;
constexpr int32_t kAppleGreen = 14800200, kApplePlain = 14800201, kSeedMark = 14800202;

inline IxModuleManager *g_modules = nullptr;
// The alerts shown, and the answers the next ones get (then the default button).
inline std::vector<std::string> g_alerts;
inline std::vector<int32_t> g_answers;

inline int32_t Alert(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t defaultButton) {
    g_alerts.push_back(demosession::S(text));
    if (g_answers.empty())
        return defaultButton;
    const int32_t answer = g_answers.front();
    g_answers.erase(g_answers.begin());
    return answer;
}

std::vector<std::pair<int32_t, int32_t>> Keys(const ZTObjArr &keys) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const lvaKeyObj *>(keys.GetAt(i)))
            out.emplace_back(key->lvakeyi, key->lvakvtkeyi);
    return out;
}

ZTObjArr Variants(std::initializer_list<std::pair<int32_t, int32_t>> keys) {
    ZTObjArr out;
    for (const auto &key : keys)
        EXPECT_EQ(out.Add(lvaKeyObj(key.first, key.second)), 0);
    return out;
}

ZTObjArr Logos(std::initializer_list<int32_t> keys) {
    ZTObjArr out;
    for (int32_t key : keys)
        EXPECT_EQ(out.Add(lgoKeyObj(key)), 0);
    return out;
}

// The components UI module as the palette's assignment reaches it: each call's component and
// variant; every other operation does nothing.
class AssigningCompUI : public ModVeskLayoutBase, public testsupport::CompUIModuleDouble {
public:
    AssigningCompUI() : ModVeskLayoutBase(ModuleIds::kModCompUI) {}
    int32_t AssignLogoVariant(const IxUIDRef &, Document &document, const komKeyObj &component,
                              const lvaKeyObj &variant) override {
        calls.push_back({document.GetKavKeyValue(), component.komkeyi, variant.lvakeyi, variant.lvakvtkeyi});
        return 0;
    }
    std::vector<std::vector<int32_t>> calls;
};

// The pictures UI module as the customer edition's asset variants reach it: the keys put.
class PlacingPictUI : public ModVeskLayoutBase, public testsupport::PictUIModuleDouble {
public:
    PlacingPictUI() : ModVeskLayoutBase(ModuleIds::kModPictUI) {}
    int32_t PutImageAsNewBox(int32_t key, int32_t &placed, IxUIDRefList &, const ZTRealPoint *position) override {
        put.push_back(key);
        EXPECT_EQ(position, nullptr);
        placed = key;
        return 0;
    }
    std::vector<int32_t> put;
};

// The sections UI module as the logo receiver asks it: every document is a section document of
// the context set here.
class SectionContextModule : public ModVeskLayoutBase, public testsupport::SectionUIModuleDouble {
public:
    SectionContextModule() : ModVeskLayoutBase(ModuleIds::kModSectionUI) {}
    int32_t IsSectionDocument(const IxUIDRef &) override { return 1; }
    int32_t GetSectionContext(const IxUIDRef &, ktyKeyObj &type, cltKeyObj &cluster, kvtKeyObj &variant) override {
        type = ktyKeyObj(catalogType);
        cluster = cltKeyObj(0);
        variant = kvtKeyObj(variantType);
        return 1;
    }
    int32_t catalogType = 0, variantType = 0;
};

class PalLogoTest : public demosession::DemoSession {
protected:
    // The demo editor, who may not change logos.
    virtual std::pair<const char *, const char *> Login() const { return {"EDITOR", "Editor-Pass2"}; }
    // Rows of the copy that the login reads.
    virtual void BeforeLogin() {}
    void SetUp() override {
        DemoSession::SetUp();
        if (HasFatalFailure())
            return;
        BeforeLogin();
        AddConfiguration("demo", demosession::BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", Login().first, Login().second), 0) << log.All();
        // As the application's login does.
        ASSERT_EQ(ClientRightsMgr(factory).LoadUserRights(bnuKeyObj(ZTStringToWide(Login().first, ZTCodePageWestern))),
                  0);
        ASSERT_EQ(texts.LoadTextResources(), 0);
        ASSERT_EQ(texts.SetLanguage(AppLanguageEnglish), 0);
        IxSessionData withModules = IxSessionDataSlot.Get();
        withModules.moduleManager = [] { return g_modules; };
        session = std::make_unique<testsupport::ScopedSlot<IxSessionData>>(IxSessionDataSlot, withModules);
        g_modules = &modules;
        g_alerts.clear();
        g_answers.clear();
        ASSERT_TRUE(folder.Ok());
        ini = std::make_unique<ConfigW>((folder.Path() + "/ZI6.ini").c_str());
        ui.app.SetConfig(ini.get());
        // Both register themselves with the manager, which deletes them.
        context = new ModContext;
        auto *module = new ModLogo();
        ui.app.factory = &factory;
        module->SetApp(&ui.app);
        logos = MadeManager<LogoMgrImpl>(ILogoMgr::kInterfaceId);
        ASSERT_NE(logos, nullptr);

        hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, LogoDialogViewResources());
        palette = std::make_unique<PalLogo>(ui.app, *module);
        ASSERT_NE(palette->GetImpl(), nullptr);
        palette->GetImpl()->CreateControls();
        palette->GetImpl()->InitControls();
        IxPaletteSetConfig set;
        ASSERT_EQ(IxPalleteUtils::CreatePalettes(set), 0);
        ASSERT_NE(ui.host.Panel(PalLogo::kWindowId), nullptr) << ui.host.DumpPanels();
        ui.host.ShowPanel(PalLogo::kWindowId);

        LBArray2 types, variantTypes;
        ASSERT_EQ(types.Add(ZTWString(u"Brands"), kBrandsType), 0);
        ASSERT_EQ(variantTypes.Add(ZTWString(u"Print"), kPrint), 0);
        ASSERT_EQ(variantTypes.Add(ZTWString(u"Web"), kWeb), 0);
        palette->SetCatalogTypeList(types);
        ASSERT_EQ(palette->SetContext(ktyKeyObj(kBrandsType), cltKeyObj(-1), variantTypes, kvtKeyObj(kPrint), 0), 0)
            << log.All();
        ASSERT_EQ(palette->Refresh(1), 0) << log.All();
    }
    void TearDown() override {
        ui.app.SetConfig(nullptr);
        palette.reset();
        if (document)
            ui.host.CloseDocument(document);
        g_modules = nullptr;
        session.reset();
        DemoSession::TearDown();
    }
    // The variant a drag out of the view carries, {0, 0} when none starts.
    std::pair<int32_t, int32_t> Drag(int32_t view) {
        ZTBuffer buffer;
        IxStorageWriter writer(&buffer);
        if (!palette->GetDragData(view, writer))
            return {0, 0};
        IxStorageReader reader(&buffer);
        EXPECT_EQ(reader.GetType(), LogoDragData::kStorageType);
        LogoDragData payload;
        EXPECT_EQ(reader.Read(payload), 0);
        return {payload.GetVariantKey().lvakeyi, payload.GetVariantKey().lvakvtkeyi};
    }
    // The list box of whichever controller the palette runs.
    ZTTreeLB2 *ShownTree() {
        ZTTreeLB2 *tree = palette->GetTreeData()->GetTree();
        return tree ? tree : palette->GetDunkaTreeData()->GetTree();
    }
    // The child of the tree item with the text, expanded as the user would; 0 when there is none.
    int32_t Open(int32_t parent, const char *text) {
        ZTTreeLB2 *tree = ShownTree();
        for (int32_t i = 0; tree && i < tree->GetChildCount(parent); ++i) {
            const int32_t item = tree->GetChild(parent, i);
            if (demosession::S(tree->GetNodeText(item)) == text) {
                tree->ExpandNode(item);
                return item;
            }
        }
        ADD_FAILURE() << "no item " << text;
        return 0;
    }
    // The item alone selected in the tree, as the user's click.
    void Pick(int32_t item) {
        ZTTreeLB2 *tree = ShownTree();
        while (tree->GetSelectedNodeCount() > 0)
            tree->SetNodeSelected(tree->GetSelectedNode(0), 0);
        tree->SetNodeSelected(item, 1);
        palette->OnControlEvent(PalLogo::kTree, 1);
    }
    bool Enabled(int32_t button) {
        IControlView *view = ui.host.PanelWidget(PalLogo::kWindowId, button);
        return view && view->IsEnabled();
    }
    // The texts of the item's children.
    std::vector<std::string> Children(int32_t item) {
        ZTTreeLB2 *tree = ShownTree();
        tree->ExpandNode(item);
        std::vector<std::string> out;
        for (int32_t i = 0; i < tree->GetChildCount(item); ++i)
            out.push_back(demosession::S(tree->GetNodeText(tree->GetChild(item, i))));
        return out;
    }
    // The button clicked with the dialog it opens answered by the step.
    void Press(int32_t button, hostsim::HostUI::DialogStep step = nullptr) {
        if (step)
            ui.Step(std::move(step));
        palette->OnControlEvent(button, 1);
    }
    std::vector<std::pair<int32_t, int32_t>> Shared() {
        LogoContext shared;
        context->GetLogoContext(shared);
        return Keys(shared.m_variantKeys);
    }

    AppTxtHand texts;
    uidialoghost::AppDialogHost ui;
    testsupport::ScopedSlot<IxPalleteUtilsHost> paletteUtils{IxPalleteUtilsHostSlot, InPaletteUtilsRoutines()};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &Alert};
    testsupport::TempFolder folder{"vesk-logo-palette"};
    std::unique_ptr<ConfigW> ini;
    IxModuleManager modules;
    std::unique_ptr<testsupport::ScopedSlot<IxSessionData>> session;
    ModContext *context = nullptr;
    LogoMgrImpl *logos = nullptr;
    std::unique_ptr<PalLogo> palette;
    IDataBase *document = nullptr;
};

TEST_F(PalLogoTest, AVariantChosenInTheTreeBecomesTheContextAndTheThumbnailsShowItsLogo) {
    EXPECT_EQ(palette->GetCatalogType().ktykeyi, kBrandsType);
    EXPECT_EQ(palette->GetVariantType().kvtkeyi, kPrint);
    // Apple sits below Fruit and below Red things, as two items.
    const int32_t apple = Open(Open(Open(0, "Brands"), "Fruit"), "Apple");
    const int32_t again = Open(Open(0, "Red things"), "Apple");
    EXPECT_GT(apple, 0);
    EXPECT_GT(again, 0);
    EXPECT_NE(apple, again);
    palette->GetTreeData()->SelectVariants(Variants({{kApplePlain, 0}}));
    palette->OnControlEvent(PalLogo::kTree, 1);
    EXPECT_EQ(palette->GetLogoContext().GetLogoKey().lgokeyi, kApple);
    EXPECT_EQ(Shared(), (std::vector<std::pair<int32_t, int32_t>>{{kApplePlain, 0}})) << "posted to the context";

    // The logo's variants of the Print type, by name; the selection follows the context.
    LogoImageListData *thumbs = palette->GetThumbData();
    EXPECT_EQ(thumbs->GetLogo().lgokeyi, kApple);
    EXPECT_EQ(Keys(thumbs->GetVariants()),
              (std::vector<std::pair<int32_t, int32_t>>{{kAppleGreen, kPrint}, {kApplePlain, 0}}));
    ZTObjArr selected;
    EXPECT_EQ(thumbs->GetSelected(selected), 1);
    EXPECT_EQ(Keys(selected), (std::vector<std::pair<int32_t, int32_t>>{{kApplePlain, 0}}));

    // Web: the type's own variant follows the type, the common one stays.
    thumbs->Select(Variants({{kAppleGreen, kPrint}, {kApplePlain, 0}}));
    ASSERT_EQ(palette->SetVariantType(kvtKeyObj(kWeb), 0), 0);
    EXPECT_EQ(Keys(thumbs->GetVariants()),
              (std::vector<std::pair<int32_t, int32_t>>{{kAppleGreen, kWeb}, {kApplePlain, 0}}));
    EXPECT_EQ(thumbs->GetSelected(selected), 1);
    EXPECT_EQ(Keys(selected), (std::vector<std::pair<int32_t, int32_t>>{{kAppleGreen, kWeb}, {kApplePlain, 0}}));
    // Keys that are not listed are left out.
    thumbs->Select(Variants({{kSeedMark, 0}, {kApplePlain, 0}}));
    EXPECT_EQ(thumbs->GetSelected(selected), 1);
    EXPECT_EQ(Keys(selected), (std::vector<std::pair<int32_t, int32_t>>{{kApplePlain, 0}}));
    // No logo, no thumbnails.
    ASSERT_EQ(thumbs->Load(kvtKeyObj(kPrint), lgoKeyObj(), 1), 0);
    EXPECT_EQ(thumbs->GetCount(), 0);
}

TEST_F(PalLogoTest, ALogoContextSetElsewhereSelectsItsLogoAndResolvesTheCurrentTypesVariant) {
    // A negative variant type stands for the variant of the current type (Apple green of Print);
    // where the logo has none of the type (Seed mark), the common variant.
    Open(Open(Open(0, "Brands"), "Fruit"), "Apple");
    LogoContext wanted(lgoKeyObj(kApple), Variants({{kAppleGreen, -1}}));
    ASSERT_EQ(palette->SetLogoContext(wanted), 0);
    EXPECT_EQ(palette->GetLogoContext().GetLogoKey().lgokeyi, kApple);
    EXPECT_EQ(Keys(palette->GetLogoContext().m_variantKeys),
              (std::vector<std::pair<int32_t, int32_t>>{{kAppleGreen, kPrint}}));
    ZTObjArr inTree;
    ASSERT_EQ(palette->GetTreeData()->GetSelectedVariants(inTree), 1);
    EXPECT_EQ(Keys(inTree), (std::vector<std::pair<int32_t, int32_t>>{{kAppleGreen, kPrint}}));

    // Page items of a document without variant type name Apple green without type: it has no
    // common row, so the Print row is meant; Apple plain is common and stays.
    LogoContext untyped(lgoKeyObj(kApple), Variants({{kAppleGreen, 0}, {kApplePlain, 0}}));
    ASSERT_EQ(palette->SetLogoContext(untyped), 0);
    EXPECT_EQ(Keys(palette->GetLogoContext().m_variantKeys),
              (std::vector<std::pair<int32_t, int32_t>>{{kAppleGreen, kPrint}, {kApplePlain, 0}}));
    // Those of a Print document name both by Print: Apple plain has no Print row, so its common
    // row is meant; Apple green's Print row stays.
    LogoContext typed(lgoKeyObj(kApple), Variants({{kAppleGreen, kPrint}, {kApplePlain, kPrint}}));
    ASSERT_EQ(palette->SetLogoContext(typed), 0);
    EXPECT_EQ(Keys(palette->GetLogoContext().m_variantKeys),
              (std::vector<std::pair<int32_t, int32_t>>{{kAppleGreen, kPrint}, {kApplePlain, 0}}));

    LogoContext core(lgoKeyObj(kCore), Variants({{kSeedMark, -1}}));
    ASSERT_EQ(palette->SetLogoContext(core), 0);
    EXPECT_EQ(Keys(palette->GetLogoContext().m_variantKeys),
              (std::vector<std::pair<int32_t, int32_t>>{{kSeedMark, 0}}));
    EXPECT_EQ(palette->GetThumbData()->GetLogo().lgokeyi, kCore);
}

TEST_F(PalLogoTest, OneUsableVariantIsDraggedOutOfEitherViewWhileADocumentIsInFront) {
    LogoContext plain(lgoKeyObj(kApple), Variants({{kApplePlain, 0}}));
    ASSERT_EQ(palette->SetLogoContext(plain), 0);
    EXPECT_EQ(Drag(PalLogo::kTree), std::make_pair(0, 0)) << "no document in front";

    document = ui.host.OpenDocument("Logo sheet");
    ASSERT_NE(document, nullptr);
    palette->UpdateControls();
    EXPECT_EQ(Drag(PalLogo::kTree), std::make_pair(kApplePlain, 0));
    EXPECT_EQ(Drag(view_pal_logo::kThumbnails), std::make_pair(kApplePlain, 0));
    EXPECT_EQ(Drag(view_pal_logo::kSplitbar), std::make_pair(0, 0)) << "another widget";

    // A variant not to be used any more, and two variants, are not dragged.
    LogoContext locked(lgoKeyObj(kApple), Variants({{kAppleGreen, kPrint}}));
    ASSERT_EQ(palette->SetLogoContext(locked), 0);
    EXPECT_EQ(Drag(PalLogo::kTree), std::make_pair(0, 0));
    LogoContext two(lgoKeyObj(kApple), Variants({{kAppleGreen, kPrint}, {kApplePlain, 0}}));
    ASSERT_EQ(palette->SetLogoContext(two), 0);
    EXPECT_EQ(Drag(view_pal_logo::kThumbnails), std::make_pair(0, 0));
}

TEST_F(PalLogoTest, AClearedPaletteForgetsTheProjectTypeAndEmptiesItsViews) {
    LogoContext plain(lgoKeyObj(kApple), Variants({{kApplePlain, 0}}));
    ASSERT_EQ(palette->SetLogoContext(plain), 0);
    palette->Clear();
    EXPECT_EQ(palette->GetCatalogType().ktykeyi, -1);
    EXPECT_EQ(palette->GetLogoContext().GetLogoKey().lgokeyi, 0);
    EXPECT_EQ(palette->GetThumbData()->GetCount(), 0);
    EXPECT_EQ(palette->GetVariantTypeList().GetCount(), 0);
}

// The administrator, who holds every right.
class PalLogoAdminTest : public PalLogoTest {
protected:
    std::pair<const char *, const char *> Login() const override { return {"ADMIN", "Admin-Pass1"}; }
};

TEST_F(PalLogoTest, WithoutTheRightOnTheProjectTypeNoLogoIsChanged) {
    EXPECT_EQ(palette->HasCatalogTypeRight(), 0);
    EXPECT_EQ(palette->HasVariantTypeRight(), 0);
    Pick(Open(Open(0, "Brands"), "Fruit"));
    for (int32_t id : {view_pal_logo::kEdit, view_pal_logo::kNewLogo, view_pal_logo::kLinks, view_pal_logo::kDelete})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(view_pal_logo::kImagebutton));
    // A disabled button starts nothing, not even its dialog.
    Press(view_pal_logo::kDelete);
    EXPECT_NE(ClientLogoMgr(factory).GetLogo(lgoKeyObj(kFruit)), nullptr);
    EXPECT_TRUE(g_alerts.empty());
}

TEST_F(PalLogoAdminTest, TheButtonsFollowTheTreeSelectionAndTheRightOnTheProjectType) {
    ASSERT_EQ(palette->HasCatalogTypeRight(), 1) << "the administrator may change logos of the project type";
    EXPECT_TRUE(palette->GetShownClusters().GetCount() == 0) << "a project type without clusters";
    struct Case {
        const char *what;
        int32_t item;
        std::vector<bool> enabled; // find, edit, new, links, delete, put into document, read from doc.
    };
    const int32_t fruit = Open(Open(0, "Brands"), "Fruit");
    const int32_t apple = Open(fruit, "Apple");
    const int32_t plain = Open(apple, "Apple plain");
    const Case cases[] = {
        {"a logo", fruit, {true, true, true, true, true, false, false}},
        {"a variant", plain, {true, true, false, true, true, false, false}},
    };
    for (const Case &c : cases) {
        Pick(c.item);
        std::vector<bool> shown;
        for (int32_t id :
             {view_pal_logo::kImagebutton, view_pal_logo::kEdit, view_pal_logo::kNewLogo, view_pal_logo::kLinks,
              view_pal_logo::kDelete, view_pal_logo::kPutIntoDoc, view_pal_logo::kReadFromDoc})
            shown.push_back(Enabled(id));
        EXPECT_EQ(shown, c.enabled) << c.what;
    }
    // A document in front takes the variant.
    document = ui.host.OpenDocument("Logo sheet");
    ASSERT_NE(document, nullptr);
    palette->UpdateControls();
    EXPECT_TRUE(Enabled(view_pal_logo::kPutIntoDoc));
    EXPECT_FALSE(Enabled(view_pal_logo::kCreateComponent)) << "no database document";
    EXPECT_FALSE(Enabled(view_pal_logo::kReadFromDoc)) << "nothing selected on the page";
}

// The logos module's receiver keeps the palette with the current elements and the front document:
// one current element makes "Show logos of element" usable, a database document brings its project type and
// variant type (the logo dropped), the same document again changes nothing, a template context
// only shows its variant type, and a section window brings its types and drops the logo even when
// only the variant type differs.
TEST_F(PalLogoAdminTest, TheReceiverFollowsTheCurrentElementsAndTheFrontDocument) {
    testsupport::ScopedSlot<FrontDocumentRoutines> front{FrontDocumentRoutinesSlot, CommonUiDocumentRoutines};
    auto *registered = dynamic_cast<ModLogo *>(ModLogoPtr().Get());
    ASSERT_NE(registered, nullptr);
    ModLogoMsgEventReceiver receiver(*registered);
    const auto deliver = [&](int32_t id) {
        ZTBuffer none;
        IxStorageReader reader(&none);
        EXPECT_EQ(receiver.OnMessage(id, reader), 0) << id;
    };
    const auto shared = [&] {
        LogoContext current;
        context->GetLogoContext(current);
        ktyKeyObj type;
        kvtKeyObj variant;
        context->GetCatalogType(type);
        context->GetCatalogVariantType(variant);
        return std::vector<int32_t>{type.ktykeyi, variant.kvtkeyi, current.GetLogoKey().lgokeyi};
    };
    const LogoContext apple(lgoKeyObj(kApple), Variants({{kApplePlain, 0}}));
    ASSERT_EQ(palette->SetLogoContext(apple), 0);
    document = ui.host.OpenDocument("Logo sheet");
    ASSERT_NE(document, nullptr);
    // The current elements (and, on the host, the page selection) decide which buttons work.
    for (const auto &[single, id] : {std::pair{true, 1025}, std::pair{false, 10}, std::pair{true, 1029}}) {
        ZTObjArr products;
        if (single)
            ASSERT_EQ(products.Add(proKeyObj(21300010, 110)), 0);
        context->SetProducts(products);
        deliver(id);
        EXPECT_EQ(Enabled(view_pal_logo::kLogosOfElement), single) << id;
    }
    // A plain document in front: nothing to take over.
    context->SetCatalogType(ktyKeyObj(kBrandsType));
    context->SetCatalogVariantType(kvtKeyObj(kPrint));
    context->SetLogoContext(apple);
    deliver(1000);
    EXPECT_EQ(shared(), (std::vector<int32_t>{kBrandsType, kPrint, kApple}));
    EXPECT_EQ(palette->GetLogoContext().GetLogoKey().lgokeyi, kApple);

    // A template context shows its variant type without storing it.
    CompTemplateContext templates;
    templates.kvtKey = kvtKeyObj(kWeb);
    context->SetCompTemplateContext(templates);
    deliver(1047);
    EXPECT_EQ(palette->GetVariantType().kvtkeyi, kWeb);
    EXPECT_EQ(shared()[1], kPrint);

    constexpr int32_t kAutumnFile = 610, kAutumn = 110;
    ASSERT_EQ(DocumentMgr(factory).LoadDocumentModel(dvfKeyObj(kAutumnFile)), 0) << log.All();
    DokSlug slug(1100, 63, kAutumnFile, kAutumn, 1);
    const IxUIDRef sheet = UIDRefToIxUIDRef(UIDRef(document, document->GetRootUID()));
    ASSERT_EQ(IxSlugUtils::SetSlug(sheet, slug), 0);
    Document *autumn = GetDocDbContext(factory, sheet);
    ASSERT_NE(autumn, nullptr);
    const int32_t autumnType = autumn->GetKtyKey().ktykeyi, autumnVariant = autumn->GetKvtKey().kvtkeyi;
    ASSERT_NE(autumnType, kBrandsType);
    for (int32_t id : {1000, 1009, 1111}) {
        context->SetCatalogType(ktyKeyObj(kBrandsType));
        context->SetLogoContext(apple);
        deliver(id);
        EXPECT_EQ(shared(), (std::vector<int32_t>{autumnType, autumnVariant, 0})) << id;
        EXPECT_EQ(palette->GetCatalogType().ktykeyi, autumnType) << id;
        EXPECT_EQ(palette->GetLogoContext().GetLogoKey().lgokeyi, 0) << id;
    }
    // The same document again keeps the logo chosen since.
    context->SetLogoContext(apple);
    deliver(1000);
    EXPECT_EQ(shared(), (std::vector<int32_t>{autumnType, autumnVariant, kApple}));
    EXPECT_TRUE(g_alerts.empty()) << ::testing::PrintToString(g_alerts);

    // A section window: a new project type, then only a new variant type; each drops the logo.
    SectionContextModule sections;
    modules.Add(&sections);
    sections.catalogType = 14800002;
    sections.variantType = 14800031;
    context->SetLogoContext(apple);
    deliver(9);
    EXPECT_EQ(shared(), (std::vector<int32_t>{14800002, 14800031, 0}));
    EXPECT_EQ(palette->GetCatalogType().ktykeyi, 14800002);
    EXPECT_EQ(palette->GetVariantType().kvtkeyi, 14800031);
    sections.variantType = 14800032;
    context->SetLogoContext(apple);
    deliver(9);
    EXPECT_EQ(shared(), (std::vector<int32_t>{14800002, 14800032, 0}));
    // The receiver answers nothing outside section documents.
    modules.Remove(&sections);
    context->SetLogoContext(apple);
    deliver(9);
    EXPECT_EQ(shared(), (std::vector<int32_t>{14800002, 14800032, kApple}));
    EXPECT_TRUE(g_alerts.empty()) << ::testing::PrintToString(g_alerts);
}

// Two template documents of one project type in other clusters: the first brings its project
// type and cluster, the second changes no context and the palette keeps the first cluster.
TEST_F(PalLogoAdminTest, ASecondTemplateOfTheSameTypesInAnotherClusterOnlyRefreshesThePalette) {
    testsupport::ScopedSlot<FrontDocumentRoutines> front{FrontDocumentRoutinesSlot, CommonUiDocumentRoutines};
    auto *registered = dynamic_cast<ModLogo *>(ModLogoPtr().Get());
    ASSERT_NE(registered, nullptr);
    ModLogoMsgEventReceiver receiver(*registered);
    const auto deliver = [&] {
        ZTBuffer none;
        IxStorageReader reader(&none);
        EXPECT_EQ(receiver.OnMessage(1000, reader), 0);
    };
    document = ui.host.OpenDocument("Logo sheet");
    ASSERT_NE(document, nullptr);
    const IxUIDRef sheet = UIDRefToIxUIDRef(UIDRef(document, document->GetRootUID()));
    const LogoContext apple(lgoKeyObj(kApple), Variants({{kApplePlain, 0}}));
    context->SetLogoContext(apple);
    VgbSlug north(9600102, 1, 2);
    ASSERT_EQ(IxSlugUtils::SetSlug(sheet, north), 0);
    ASSERT_NE(LoadVgbOfObject(factory, sheet), nullptr);
    deliver();
    ktyKeyObj type;
    context->GetCatalogType(type);
    EXPECT_EQ(type.ktykeyi, 9600001);
    EXPECT_EQ(palette->GetCatalogType().ktykeyi, 9600001);
    EXPECT_EQ(palette->GetCluster().cltkeyi, 9600011);
    EXPECT_EQ(Shared(), (std::vector<std::pair<int32_t, int32_t>>{})) << "the logo dropped";

    context->SetLogoContext(apple);
    VgbSlug south(9600104, 1, 2);
    ASSERT_EQ(IxSlugUtils::SetSlug(sheet, south), 0);
    ASSERT_EQ(LoadVgbOfObject(factory, sheet)->GetData().vgbcltkeyi, 9600012);
    deliver();
    EXPECT_EQ(palette->GetCluster().cltkeyi, 9600011) << "kept";
    EXPECT_EQ(Shared(), (std::vector<std::pair<int32_t, int32_t>>{{kApplePlain, 0}})) << "no context stored";
    EXPECT_TRUE(g_alerts.empty()) << ::testing::PrintToString(g_alerts);
}

// The project type chosen in the palette brings its first variant type by name, or none when it
// has none; a variant type or a logo context posted elsewhere goes to the palette as it is; a
// template of the current project type and cluster with another variant type keeps the logo and
// drops only its variants.
TEST_F(PalLogoAdminTest, TheReceiverTakesTheChosenProjectTypeThePostedKeysAndANewVariantTypeKeepsTheLogo) {
    testsupport::ScopedSlot<FrontDocumentRoutines> front{FrontDocumentRoutinesSlot, CommonUiDocumentRoutines};
    constexpr int32_t kRegional = 14800002, kCoastNorth = 14800031, kBare = 14800003;
    Sql("INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) "
        "VALUES (14800003, 0, 0, 0, 0, 'Bare logos', '')");
    auto *registered = dynamic_cast<ModLogo *>(ModLogoPtr().Get());
    ASSERT_NE(registered, nullptr);
    ModLogoMsgEventReceiver receiver(*registered);
    const auto deliver = [&](int32_t id, IxStorageData *payload) {
        ZTBuffer buffer;
        if (payload) {
            IxStorageWriter writer(&buffer);
            ASSERT_EQ(writer.Write(*payload), 0);
        }
        IxStorageReader reader(&buffer);
        EXPECT_EQ(receiver.OnMessage(id, reader), 0) << id;
    };
    const auto storedVariantType = [&] {
        kvtKeyObj variant;
        context->GetCatalogVariantType(variant);
        return variant.kvtkeyi;
    };
    struct Choice {
        int32_t catalogType, variantType;
    };
    for (const Choice &choice : {Choice{kRegional, kCoastNorth}, Choice{kBare, 0}, Choice{kBrandsType, kPrint}}) {
        context->SetCatalogVariantType(kvtKeyObj(kWeb));
        KeyMessage chosen(1052, choice.catalogType);
        deliver(1052, &chosen);
        EXPECT_EQ(storedVariantType(), choice.variantType) << choice.catalogType;
        EXPECT_EQ(palette->GetCatalogType().ktykeyi, choice.catalogType);
        // No variant type leaves the palette's as it was.
        if (choice.variantType != 0)
            EXPECT_EQ(palette->GetVariantType().kvtkeyi, choice.variantType) << choice.catalogType;
        else
            EXPECT_EQ(palette->GetVariantType().kvtkeyi, kCoastNorth);
        EXPECT_EQ(palette->GetCluster().cltkeyi, -1);
    }
    // An unreadable choice still stores the empty variant type and leaves the palette alone.
    context->SetCatalogVariantType(kvtKeyObj(kWeb));
    deliver(1052, nullptr);
    EXPECT_EQ(storedVariantType(), 0);
    EXPECT_EQ(palette->GetCatalogType().ktykeyi, kBrandsType);
    ASSERT_EQ(g_alerts.size(), 1u) << "the failed read is shown";
    g_alerts.clear();

    KeyMessage web(1053, kWeb);
    deliver(1053, &web);
    EXPECT_EQ(palette->GetVariantType().kvtkeyi, kWeb);
    LogoContext apple(lgoKeyObj(kApple), Variants({{kApplePlain, 0}}));
    deliver(1054, &apple);
    EXPECT_EQ(palette->GetLogoContext().GetLogoKey().lgokeyi, kApple);

    // A template of the current project type and cluster but another variant type.
    document = ui.host.OpenDocument("Logo sheet");
    ASSERT_NE(document, nullptr);
    const IxUIDRef sheet = UIDRefToIxUIDRef(UIDRef(document, document->GetRootUID()));
    VgbSlug north(9600102, 1, 2);
    ASSERT_EQ(IxSlugUtils::SetSlug(sheet, north), 0);
    DocTemplate *templ = LoadVgbOfObject(factory, sheet);
    ASSERT_NE(templ, nullptr);
    const int32_t templVariant = templ->GetKvtKey().kvtkeyi;
    context->SetCatalogType(ktyKeyObj(templ->GetData().vgbktykeyi));
    context->SetCluster(cltKeyObj(templ->GetData().vgbcltkeyi));
    context->SetCatalogVariantType(kvtKeyObj(templVariant + 1));
    context->SetLogoContext(apple);
    deliver(1000, nullptr);
    EXPECT_EQ(storedVariantType(), templVariant);
    LogoContext shared;
    context->GetLogoContext(shared);
    EXPECT_EQ(shared.GetLogoKey().lgokeyi, kApple) << "the logo kept";
    EXPECT_EQ(Keys(shared.m_variantKeys), (std::vector<std::pair<int32_t, int32_t>>{})) << "its variants dropped";
    EXPECT_TRUE(g_alerts.empty()) << ::testing::PrintToString(g_alerts);
}

// The customer edition: a database document of a project type the user may not change, come to
// the front, hides the logo palette.
class PalLogoCustomerTest : public PalLogoTest {
protected:
    void BeforeLogin() override {
        Sql("UPDATE cnf SET cnfvalc = 'Dunka' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Admin' AND cnftagc = 'Customer'");
    }
};

TEST_F(PalLogoCustomerTest, ADatabaseDocumentOfAProjectTypeWithoutTheRightHidesThePalette) {
    testsupport::ScopedSlot<FrontDocumentRoutines> front{FrontDocumentRoutinesSlot, CommonUiDocumentRoutines};
    auto *module = dynamic_cast<ModLogo *>(ModLogoPtr().Get());
    ASSERT_NE(module, nullptr);
    // As the login reads it.
    ASSERT_EQ(CentralConfig(factory).Load(), 0);
    ASSERT_EQ(module->ReadConfiguration(), 0);
    ASSERT_TRUE(module->IsDunkaMode());
    constexpr int32_t kAutumnFile = 610, kAutumn = 110;
    ASSERT_EQ(DocumentMgr(factory).LoadDocumentModel(dvfKeyObj(kAutumnFile)), 0) << log.All();
    document = ui.host.OpenDocument("Logo sheet");
    ASSERT_NE(document, nullptr);
    const IxUIDRef sheet = UIDRefToIxUIDRef(UIDRef(document, document->GetRootUID()));
    DokSlug slug(1100, 63, kAutumnFile, kAutumn, 1);
    ASSERT_EQ(IxSlugUtils::SetSlug(sheet, slug), 0);
    Document *autumn = GetDocDbContext(factory, sheet);
    ASSERT_NE(autumn, nullptr);
    ASSERT_EQ(ClientRightsMgr(factory).MayUseKtyRights1Bit17(autumn->GetKtyKey()), 0) << "the editor's right";
    ASSERT_TRUE(palette->IsShown());
    auto *registered = dynamic_cast<ModLogo *>(ModLogoPtr().Get());
    ASSERT_NE(registered, nullptr);
    ModLogoMsgEventReceiver receiver(*registered);
    ZTBuffer none;
    IxStorageReader reader(&none);
    EXPECT_EQ(receiver.OnMessage(1000, reader), 0);
    EXPECT_FALSE(palette->IsShown());
    EXPECT_EQ(palette->GetCatalogType().ktykeyi, autumn->GetKtyKey().ktykeyi) << "the context is taken over still";
    EXPECT_TRUE(g_alerts.empty()) << ::testing::PrintToString(g_alerts);
}

// At login the shown palette gets the project type's logos loaded and the first variant type's
// cluster; changed settings refresh it, which loads them again.
TEST_F(PalLogoTest, LoginGivesTheShownPaletteTheVariantTypesClusterAndSettingsReloadIt) {
    auto *module = dynamic_cast<ModLogo *>(ModLogoPtr().Get());
    ASSERT_NE(module, nullptr);
    ZTObjArr types;
    ASSERT_EQ(ClientKtyMgr(factory).LoadAllKeyNames(lanKeyObj(0), types), 0);
    ASSERT_GT(types.GetCount(), 0);
    const ktyKeyObj first(static_cast<const KeyNameData *>(types.GetAt(0))->_nKey);
    const std::string variantType = Text("SELECT kvtkeyi FROM kvt WHERE kvtktykeyi = " + std::to_string(first.ktykeyi) +
                                         " ORDER BY lower(kvtbezc) LIMIT 1");
    ASSERT_FALSE(variantType.empty()) << "the first project type has variant types";
    constexpr int32_t kHills = 14800022;
    Sql("UPDATE kvt SET kvtcltkeyi = " + std::to_string(kHills) + " WHERE kvtkeyi = " + variantType);
    if (logos->IsCatalogTypeLoaded(first))
        ASSERT_EQ(logos->UnloadLogos(first), 0);

    ASSERT_EQ(module->ReadConfiguration(), 0);
    EXPECT_TRUE(g_alerts.empty()) << ::testing::PrintToString(g_alerts);
    EXPECT_EQ(palette->GetCatalogType().ktykeyi, first.ktykeyi);
    EXPECT_EQ(std::to_string(palette->GetVariantType().kvtkeyi), variantType);
    EXPECT_EQ(palette->GetCluster().cltkeyi, kHills);
    EXPECT_NE(logos->IsCatalogTypeLoaded(first), 0);

    ASSERT_EQ(logos->UnloadLogos(first), 0);
    EXPECT_EQ(module->ApplySettings(), 0);
    EXPECT_NE(logos->IsCatalogTypeLoaded(first), 0) << "the refresh reloads";
}

TEST_F(PalLogoAdminTest, ASearchShowsThePathsToTheFoundLogosAndTheRefreshBringsTheTreeBack) {
    Pick(Open(Open(0, "Brands"), "Fruit"));
    Press(view_pal_logo::kImagebutton, [](IWindow *window) {
        hostsim::user::Type(window, view_search_logo::kEdit, u"cor");
        hostsim::user::Click(window, uitesthooks::kOk);
    });
    ZTObjArr found;
    palette->GetTreeData()->GetSearchResults(found);
    ASSERT_EQ(found.GetCount(), 1) << ::testing::PrintToString(g_alerts);
    EXPECT_EQ(static_cast<const lgoKeyObj *>(found.GetAt(0))->lgokeyi, kCore) << "contains, any case";
    // Both paths lead to Core: through Fruit and through Red things.
    EXPECT_EQ(Children(0), (std::vector<std::string>{"Brands", "Red things"}));
    ini->m_section = ZTString("LogoSearch");
    ZTString kept;
    ini->GetString("SearchString", kept, "");
    EXPECT_STREQ(kept.GetText(), "cor");
    EXPECT_EQ(palette->GetSearchText(), ZTWString(u"cor"));

    // Nothing found: told, and the results stay.
    Press(view_pal_logo::kImagebutton, [](IWindow *window) {
        hostsim::user::Type(window, view_search_logo::kEdit, u"nowhere");
        hostsim::user::Click(window, uitesthooks::kOk);
    });
    EXPECT_EQ(g_alerts, (std::vector<std::string>{"No matching logos were found."}));
    palette->GetTreeData()->GetSearchResults(found);
    EXPECT_EQ(found.GetCount(), 1);

    // The refresh leaves the search and shows the logo chosen among the results.
    Pick(Open(Open(Open(Open(0, "Brands"), "Fruit"), "Apple"), "Core"));
    Press(view_pal_logo::kShowTree);
    palette->GetTreeData()->GetSearchResults(found);
    EXPECT_EQ(found.GetCount(), 0);
    EXPECT_EQ(Children(0), (std::vector<std::string>{"Brands", "Red things", "Seals", "Spare"}));
    ZTObjArr selected;
    ASSERT_EQ(palette->GetTreeData()->GetSelectedLogos(selected), 1);
    EXPECT_EQ(static_cast<const lgoKeyObj *>(selected.GetAt(0))->lgokeyi, kCore);
}

TEST_F(PalLogoAdminTest, ANewLogoGoesBelowTheSelectedOneUnderAFreeNameAndARenameKeepsItsPlace) {
    const int32_t fruit = Open(Open(0, "Brands"), "Fruit");
    Pick(fruit);
    bool okForSibling = true;
    Press(view_pal_logo::kNewLogo, [&](IWindow *window) {
        hostsim::user::Type(window, view_dlg_edit_text::kEdit, u"Apple");
        okForSibling = uidialoghost::Enabled(window, uitesthooks::kOk);
        hostsim::user::Type(window, view_dlg_edit_text::kEdit, u"Pear");
        hostsim::user::Click(window, uitesthooks::kOk);
    });
    EXPECT_FALSE(okForSibling) << "a sibling's name is refused";
    const int32_t created = palette->GetLogoContext().GetLogoKey().lgokeyi;
    ASSERT_NE(created, 0);
    const LLogo *pear = ClientLogoMgr(factory).GetLogo(lgoKeyObj(created));
    ASSERT_NE(pear, nullptr);
    EXPECT_EQ(demosession::S(pear->GetData().lgobezc), "Pear");
    EXPECT_EQ(Children(Open(Open(0, "Brands"), "Fruit")), (std::vector<std::string>{"Apple", "Pear"}));

    // Its own name stays allowed; the rename reaches the tree.
    Pick(Open(Open(Open(0, "Brands"), "Fruit"), "Pear"));
    bool okForOwn = false;
    Press(view_pal_logo::kEdit, [&](IWindow *window) {
        hostsim::user::Type(window, view_dlg_edit_text::kEdit, u"Pear");
        okForOwn = uidialoghost::Enabled(window, uitesthooks::kOk);
        hostsim::user::Type(window, view_dlg_edit_text::kEdit, u"Quince");
        hostsim::user::Click(window, uitesthooks::kOk);
    });
    EXPECT_TRUE(okForOwn);
    EXPECT_EQ(Children(Open(Open(0, "Brands"), "Fruit")), (std::vector<std::string>{"Apple", "Quince"}));

    // A top-level logo has no parent to refresh: its thumbnails stay those of the logo.
    Pick(Open(0, "Seals"));
    ASSERT_EQ(palette->GetLogoContext().GetLogoKey().lgokeyi, 14800105);
    ASSERT_EQ(palette->GetThumbData()->GetCount(), 1) << "Seal gold";
    Press(view_pal_logo::kEdit, [&](IWindow *window) {
        hostsim::user::Type(window, view_dlg_edit_text::kEdit, u"Stamps");
        hostsim::user::Click(window, uitesthooks::kOk);
    });
    EXPECT_EQ(demosession::S(ClientLogoMgr(factory).GetLogo(lgoKeyObj(14800105))->GetData().lgobezc), "Stamps");
    EXPECT_EQ(palette->GetThumbData()->GetCount(), 1) << "still the renamed logo's variants";
    EXPECT_TRUE(g_alerts.empty()) << ::testing::PrintToString(g_alerts);
}

TEST_F(PalLogoAdminTest, DeletingTheLastPlaceOfALogoIsAskedFirstAndOneOfTwoPlacesIsNot) {
    auto onlyHere = [](IWindow *window) { hostsim::user::Click(window, uitesthooks::kOk); };
    // Apple sits below Fruit and Red things: one place goes without a question.
    Pick(Open(Open(Open(0, "Brands"), "Fruit"), "Apple"));
    Press(view_pal_logo::kDelete, onlyHere);
    EXPECT_TRUE(g_alerts.empty()) << ::testing::PrintToString(g_alerts);
    EXPECT_EQ(Children(Open(Open(0, "Brands"), "Fruit")), std::vector<std::string>{});
    EXPECT_EQ(Children(Open(0, "Red things")), (std::vector<std::string>{"Apple"}));

    // Its last place is asked for; No keeps it.
    Pick(Open(Open(0, "Red things"), "Apple"));
    g_answers = {IxAlertNo};
    Press(view_pal_logo::kDelete, onlyHere);
    EXPECT_EQ(g_alerts, (std::vector<std::string>{
                            "You are about to delete the only occurrence of this logo. Its logo variants (and "
                            "possibly its sub-logos too) will be deleted, too. Are you sure you want to proceed?"}));
    EXPECT_EQ(Children(Open(0, "Red things")), (std::vector<std::string>{"Apple"}));
    EXPECT_NE(ClientLogoMgr(factory).GetLogo(lgoKeyObj(kApple)), nullptr);

    // A variant is deleted after the question.
    g_alerts.clear();
    Pick(Open(Open(Open(0, "Red things"), "Apple"), "Apple plain"));
    g_answers = {IxAlertYes};
    Press(view_pal_logo::kDelete);
    EXPECT_EQ(g_alerts, (std::vector<std::string>{"Are you sure you want to delete the selected logo variants?"}));
    EXPECT_EQ(ClientLogoMgr(factory).GetLogoVariant(lvaKeyObj(kApplePlain, 0)), nullptr);

    // Its last place with Yes while it is a found logo: the logo goes, and the refresh after it
    // reports nothing missing.
    g_alerts.clear();
    ASSERT_EQ(palette->GetTreeData()->SetSearchResults(Logos({kApple}), 0), 0);
    Pick(Open(Open(0, "Red things"), "Apple"));
    g_answers = {IxAlertYes};
    Press(view_pal_logo::kDelete, onlyHere);
    ASSERT_EQ(g_alerts.size(), 1u) << "only the question: " << ::testing::PrintToString(g_alerts);
    EXPECT_EQ(ClientLogoMgr(factory).GetLogo(lgoKeyObj(kApple)), nullptr);
    EXPECT_EQ(palette->GetLogoContext().GetLogoKey().lgokeyi, 0);
}

TEST_F(PalLogoAdminTest, AProjectTypeWithClustersShowsTheUsersClustersAndTheirVariantTypes) {
    constexpr int32_t kRegional = 14800002, kCoast = 14800021, kHills = 14800022, kCoastSouth = 14800032;
    auto keys = [](const ZTObjArr &clusters) {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < clusters.GetCount(); ++i)
            out.push_back(static_cast<const cltKeyObj *>(clusters.GetAt(i))->cltkeyi);
        return out;
    };
    auto names = [](const LBArray2 &list) {
        std::vector<std::string> out;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            out.push_back(demosession::S(*list.GetTextAt(i)));
        return out;
    };
    ASSERT_EQ(palette->SetContext(ktyKeyObj(kRegional), cltKeyObj(-1), LBArray2(), kvtKeyObj(kCoastSouth), 0), 0);
    ASSERT_EQ(palette->Refresh(1), 0);
    // Every cluster of the user, then the logos of none; these the user changes too, holding all.
    EXPECT_EQ(keys(palette->GetShownClusters()), (std::vector<int32_t>{kCoast, kHills, 0}));
    EXPECT_EQ(keys(palette->GetEditableClusters()), (std::vector<int32_t>{kCoast, kHills, 0}));
    EXPECT_EQ(names(palette->GetVariantTypeList()), (std::vector<std::string>{"Coast north", "Coast south", "Hills"}));
    EXPECT_EQ(Children(0), (std::vector<std::string>{"<Global>", "Coast", "Hills"}));

    // A logo of a cluster narrows the variant types to its cluster's.
    const int32_t hills = Open(0, "Hills");
    Pick(Open(hills, "Summit"));
    EXPECT_EQ(names(palette->GetVariantTypeList()), (std::vector<std::string>{"Hills"}));
    EXPECT_EQ(palette->GetVariantType().kvtkeyi, 14800033) << "the cluster's first type";
    // "Show/refresh logo tree" on a cluster without a logo opens that cluster's branch again.
    Pick(hills);
    Press(view_pal_logo::kShowTree);
    {
        ZTTreeLB2 *tree = ShownTree();
        int32_t shown = -1;
        for (int32_t i = 0; i < tree->GetChildCount(0); ++i)
            if (demosession::S(tree->GetNodeText(tree->GetChild(0, i))) == "Hills")
                shown = tree->GetChild(0, i);
        ASSERT_GT(shown, 0);
        EXPECT_NE(tree->IsExpanded(shown), 0);
        ASSERT_EQ(tree->GetSelectedNodeCount(), 1);
        EXPECT_EQ(tree->GetSelectedNode(0), shown);
    }
    // Logos of no cluster have only the common variants.
    ASSERT_EQ(palette->SetContext(ktyKeyObj(kRegional), cltKeyObj(0), LBArray2(), kvtKeyObj(0), 0), 0);
    EXPECT_EQ(names(palette->GetVariantTypeList()), (std::vector<std::string>{"<all>"}));
}

// The buttons on top with the pane toggles at their right end, the popups below them, the tree
// down to the split bar (kept 200 from the top and 100 from the bottom) and the thumbnails below
// it; a moved bar moves both panes' common edge.
TEST_F(PalLogoTest, ThePanesShareTheSpaceBelowThePopupsAtTheSplitBar) {
    using P = PalLogo;
    auto frame = [&](WidgetID id) {
        IControlView *view = ui.host.PanelWidget(P::kWindowId, id);
        EXPECT_NE(view, nullptr) << id;
        return view ? view->GetFrame() : PMRect();
    };
    palette->OnResize(400, 900);
    const PMRect tree = frame(P::kTree), bar = frame(view_pal_logo::kSplitbar),
                 thumbs = frame(view_pal_logo::kThumbnails);
    const PMRect variants = frame(view_pal_logo::kProjectVariantPopup), types = frame(view_pal_logo::kProjectTypePopup);
    const PMRect toggleTree = frame(view_pal_logo::kToggleTree), toggleThumbs = frame(view_pal_logo::kToggleThumbs);
    EXPECT_DOUBLE_EQ(toggleThumbs.Right(), 395.0);
    EXPECT_DOUBLE_EQ(toggleTree.Right(), toggleThumbs.Left() - 5);
    EXPECT_GE(types.Top(), toggleTree.Bottom() + 5);
    EXPECT_DOUBLE_EQ(types.Right(), 395.0) << "the popups stretch to the right edge";
    EXPECT_GE(variants.Top(), types.Bottom() + 5);
    EXPECT_DOUBLE_EQ(tree.Top(), variants.Bottom() + 5);
    EXPECT_GE(bar.Top(), 200.0);
    EXPECT_LE(bar.Bottom(), 800.0);
    EXPECT_DOUBLE_EQ(tree.Bottom(), bar.Top());
    EXPECT_DOUBLE_EQ(thumbs.Top(), bar.Bottom());
    EXPECT_DOUBLE_EQ(thumbs.Bottom(), 900.0);
    EXPECT_DOUBLE_EQ(bar.Right() - bar.Left(), 400.0);

    palette->OnSplitBarMoved(500, int32_t(bar.Bottom() - bar.Top()));
    EXPECT_DOUBLE_EQ(frame(P::kTree).Bottom(), 500.0);
    EXPECT_DOUBLE_EQ(frame(view_pal_logo::kThumbnails).Top(), 500.0 + (bar.Bottom() - bar.Top()));
    EXPECT_DOUBLE_EQ(frame(view_pal_logo::kThumbnails).Bottom(), 900.0);
    // Without the thumbnails the tree takes the rest.
    palette->ToggleThumbs();
    palette->OnResize(400, 900);
    EXPECT_DOUBLE_EQ(frame(P::kTree).Bottom(), 900.0);

    // The palette grows by a pane shown with the bar, never beyond 1000, and shrinks by both again.
    auto paletteHeight = [&] {
        int32_t w = 0, h = 0;
        palette->GetSize(w, h);
        return h;
    };
    const int32_t before = paletteHeight();
    ASSERT_GT(before, 0);
    const int32_t barH = int32_t(bar.Bottom() - bar.Top());
    // As the bar left them when they were hidden.
    const int32_t savedThumbs = 900 - 500 - barH;
    palette->ToggleThumbs();
    const int32_t grown = paletteHeight();
    EXPECT_EQ(grown, std::min(1000, before + std::max(savedThumbs, 100) + barH));
    const int32_t shownThumbs =
        int32_t(frame(view_pal_logo::kThumbnails).Bottom() - frame(view_pal_logo::kThumbnails).Top());
    palette->ToggleThumbs();
    EXPECT_EQ(paletteHeight(), grown - shownThumbs - barH);
}

// A template document of no cluster takes only variants of logos of no cluster; one of a cluster
// takes any, as does a document of neither kind; a variant key of 0 is never placed.
TEST_F(PalLogoTest, ATemplateWithoutClusterRefusesTheVariantsOfALogoWithOne) {
    constexpr int32_t kHarbourBlue = 14800220, kCoastNorth = 14800031;
    ASSERT_EQ(ClientLogoMgr(factory).LoadLogos(ktyKeyObj(14800002)), 0) << log.All();
    // As the tree reads them when the logo is opened.
    ZTObjArr variants;
    ASSERT_EQ(ClientLogoMgr(factory).GetLogoVariants(lgoKeyObj(14800110), variants), 0) << log.All();
    document = ui.host.OpenDocument("Logo sheet");
    ASSERT_NE(document, nullptr);
    const IxUIDRef sheet = UIDRefToIxUIDRef(UIDRef(document, document->GetRootUID()));
    const lvaKeyObj harbour(kHarbourBlue, kCoastNorth), plain(kApplePlain, 0);
    EXPECT_TRUE(palette->CanPlaceVariant(sheet, harbour)) << "no template document";
    EXPECT_FALSE(palette->CanPlaceVariant(sheet, lvaKeyObj(0, 0)));
    struct Case {
        int32_t templ;
        bool harbourPlaced, plainPlaced;
    };
    for (const Case &c : {Case{20, false, true}, Case{8400011, true, true}}) {
        VgbSlug slug(c.templ, 1, 2);
        ASSERT_EQ(IxSlugUtils::SetSlug(sheet, slug), 0);
        ASSERT_NE(LoadVgbOfObject(factory, sheet), nullptr) << c.templ;
        ASSERT_NE(ClientLogoMgr(factory).GetLogoVariant(harbour), nullptr);
        EXPECT_EQ(palette->CanPlaceVariant(sheet, harbour), c.harbourPlaced) << c.templ;
        EXPECT_EQ(palette->CanPlaceVariant(sheet, plain), c.plainPlaced) << c.templ;
    }
}

// The customer edition: the same palette over the edition's own logo tree.
TEST_F(PalLogoTest, InTheCustomerEditionThePaletteShowsTheEditionsTreeAndItsSelection) {
    constexpr int32_t kShelves = 15400001, kSun = 15400810, kRedSun = 15400830;
    ASSERT_EQ(factory->CreateEditionManagers(ZTWString(u"VESK CS"), 4), 0);
    ASSERT_NE(MadeManager<DunkaLogoMgrImpl>(4827), nullptr);
    ASSERT_EQ(MadeManager<DunkaVLMgrImpl>(4828)->LoadAll(0), 0);
    palette->SetEditionMode(1);
    ASSERT_EQ(palette->SetContext(ktyKeyObj(kShelves), cltKeyObj(-1), LBArray2(), kvtKeyObj(0), 0), 0) << log.All();
    ASSERT_EQ(palette->Refresh(1), 0) << log.All();
    ZTTreeLB2 *tree = palette->GetDunkaTreeData()->GetTree();
    ASSERT_NE(tree, nullptr) << "the list box runs on the edition's controller";
    EXPECT_EQ(palette->GetTreeData()->GetTree(), nullptr);
    std::vector<std::string> top;
    for (int32_t i = 0; i < tree->GetChildCount(0); ++i)
        top.push_back(demosession::S(tree->GetNodeText(tree->GetChild(0, i))));
    EXPECT_EQ(top, (std::vector<std::string>{"Dunka shelves", "Logos"}));

    auto child = [&](int32_t parent, const char *text) {
        for (int32_t i = 0; i < tree->GetChildCount(parent); ++i)
            if (demosession::S(tree->GetNodeText(tree->GetChild(parent, i))) == text) {
                tree->ExpandNode(tree->GetChild(parent, i));
                return tree->GetChild(parent, i);
            }
        ADD_FAILURE() << "no item " << text;
        return 0;
    };
    const int32_t red = child(child(child(0, "Dunka shelves"), "Sun"), "Sun red");
    tree->DeselectAll();
    tree->SetNodeSelected(red, 1);
    palette->OnControlEvent(PalLogo::kTree, 1);
    EXPECT_EQ(palette->GetLogoContext().GetLogoKey().lgokeyi, kSun);
    EXPECT_EQ(Keys(palette->GetLogoContext().m_variantKeys), (std::vector<std::pair<int32_t, int32_t>>{{kRedSun, 0}}));
    EXPECT_EQ(Shared(), (std::vector<std::pair<int32_t, int32_t>>{{kRedSun, 0}})) << "posted to the context";
    EXPECT_FALSE(Enabled(view_pal_logo::kEdit)) << "the edition changes no logos here";

    // "Sun own" is no row of lva: it shows the asset under its own key, which the pictures
    // module's drag carries and the pictures module puts into the document.
    constexpr int32_t kOwnSun = 15400832, kOwnSunAsset = kOwnSun * 10 + 1;
    PlacingPictUI pictures;
    modules.Add(&pictures);
    document = ui.host.OpenDocument("Logo sheet");
    ASSERT_NE(document, nullptr);
    const int32_t own = child(child(0, "Dunka shelves"), "Sun");
    tree->DeselectAll();
    tree->SetNodeSelected(child(own, "Sun own"), 1);
    palette->OnControlEvent(PalLogo::kTree, 1);
    ASSERT_EQ(Keys(palette->GetLogoContext().m_variantKeys), (std::vector<std::pair<int32_t, int32_t>>{{kOwnSun, 0}}));
    ZTBuffer buffer;
    IxStorageWriter writer(&buffer);
    ASSERT_TRUE(palette->GetDragData(view_pal_logo::kThumbnails, writer));
    IxStorageReader reader(&buffer);
    EXPECT_EQ(reader.GetType(), 5) << "the pictures module's drag of one asset";
    KeyMessage dragged(5);
    ASSERT_EQ(reader.Read(dragged), 0);
    EXPECT_EQ(dragged.m_key, kOwnSunAsset);
    // The edition's tree selection counts in a template document.
    VgbSlug templ(8400011, 1, 2);
    ASSERT_EQ(IxSlugUtils::SetSlug(UIDRefToIxUIDRef(UIDRef(document, document->GetRootUID())), templ), 0);
    palette->UpdateControls();
    ASSERT_TRUE(Enabled(view_pal_logo::kPutIntoDoc));
    Press(view_pal_logo::kPutIntoDoc);
    EXPECT_EQ(pictures.put, std::vector<int32_t>{kOwnSunAsset});
    modules.Remove(&pictures);
}

// In the customer edition the thumbnails list every variant of the logo by the edition's manager,
// whatever the variant type, the asset variant among them.
TEST_F(PalLogoCustomerTest, TheEditionsThumbnailsListEveryVariantOfTheLogo) {
    constexpr int32_t kShelves = 15400001, kSun = 15400810, kRedSun = 15400830, kBlueSun = 15400831, kOwnSun = 15400832;
    ASSERT_EQ(CentralConfig(factory).Load(), 0);
    ASSERT_EQ(CentralConfig(factory).IsCustomer(ModLogo::kDunkaEdition), 1);
    ASSERT_EQ(factory->CreateEditionManagers(ZTWString(u"VESK CS"), 4), 0);
    ASSERT_NE(MadeManager<DunkaLogoMgrImpl>(4827), nullptr);
    ASSERT_EQ(MadeManager<DunkaVLMgrImpl>(4828)->LoadAll(0), 0);
    palette->SetEditionMode(1);
    ASSERT_EQ(palette->SetContext(ktyKeyObj(kShelves), cltKeyObj(-1), LBArray2(), kvtKeyObj(kPrint), 0), 0)
        << log.All();
    ASSERT_EQ(palette->Refresh(1), 0) << log.All();
    // The variant picked in the tree brings its logo's thumbnails.
    Pick(Open(Open(Open(0, "Dunka shelves"), "Sun"), "Sun red"));
    LogoImageListData *thumbs = palette->GetThumbData();
    ASSERT_EQ(thumbs->GetLogo().lgokeyi, kSun);
    std::vector<int32_t> listed;
    for (int32_t i = 0; i < thumbs->GetVariants().GetCount(); ++i)
        listed.push_back(static_cast<const lvaKeyObj *>(thumbs->GetVariants().GetAt(i))->lvakeyi);
    EXPECT_EQ(listed, (std::vector<int32_t>{kBlueSun, kOwnSun, kRedSun})) << "by name";
}

// The customer edition browses its tree only for a template document in front, while its
// project type is chosen in the popup whenever no template or database document is in front.
TEST_F(PalLogoTest, TheCustomerEditionChoosesItsProjectTypeWithoutATemplateAndSearchesOnlyWithOne) {
    ASSERT_EQ(factory->CreateEditionManagers(ZTWString(u"VESK CS"), 4), 0);
    ASSERT_NE(MadeManager<DunkaLogoMgrImpl>(4827), nullptr);
    ASSERT_EQ(MadeManager<DunkaVLMgrImpl>(4828)->LoadAll(0), 0);
    palette->SetEditionMode(1);
    ASSERT_EQ(palette->SetContext(ktyKeyObj(15400001), cltKeyObj(-1), LBArray2(), kvtKeyObj(0), 0), 0) << log.All();
    ASSERT_EQ(palette->Refresh(1), 0) << log.All();
    struct Row {
        bool templ, find, typePopup;
    };
    document = ui.host.OpenDocument("Logo sheet");
    ASSERT_NE(document, nullptr);
    for (const Row &row : {Row{false, false, true}, Row{true, true, false}}) {
        if (row.templ) {
            VgbSlug slug(8400011, 1, 2);
            ASSERT_EQ(IxSlugUtils::SetSlug(UIDRefToIxUIDRef(UIDRef(document, document->GetRootUID())), slug), 0);
        }
        palette->UpdateControls();
        for (int32_t id : {view_pal_logo::kImagebutton, view_pal_logo::kCloseAll, view_pal_logo::kShowTree})
            EXPECT_EQ(Enabled(id), row.find) << id << " template " << row.templ;
        EXPECT_EQ(Enabled(view_pal_logo::kProjectTypePopup), row.typePopup) << "template " << row.templ;
        EXPECT_FALSE(Enabled(view_pal_logo::kProjectVariantPopup))
            << "the edition has one layout for every variant type";
    }
}

// The edition is switched at the login, after the palette was shown: the project type that
// follows goes to the edition's tree, on the list box, without a refresh in between.
TEST_F(PalLogoTest, AnEditionSwitchedAfterTheShowPutsTheEditionsTreeOnTheListBoxWithTheNextProjectType) {
    constexpr int32_t kShelves = 15400001, kShelvesPrint = 15400160;
    ASSERT_EQ(factory->CreateEditionManagers(ZTWString(u"VESK CS"), 4), 0);
    ASSERT_NE(MadeManager<DunkaLogoMgrImpl>(4827), nullptr);
    ASSERT_EQ(MadeManager<DunkaVLMgrImpl>(4828)->LoadAll(0), 0);
    ASSERT_EQ(palette->Refresh(1), 0) << log.All();
    palette->SetEditionMode(1);
    LBArray2 variantTypes;
    ASSERT_EQ(variantTypes.Add(ZTWString(u"Dunka print"), kShelvesPrint), 0);
    ASSERT_EQ(palette->SetContext(ktyKeyObj(kShelves), cltKeyObj(-1), variantTypes, kvtKeyObj(kShelvesPrint), 0), 0)
        << log.All();
    ZTTreeLB2 *tree = palette->GetDunkaTreeData()->GetTree();
    ASSERT_NE(tree, nullptr) << "the list box runs on the edition's controller";
    EXPECT_EQ(palette->GetTreeData()->GetTree(), nullptr);
    std::vector<std::string> top;
    for (int32_t i = 0; i < tree->GetChildCount(0); ++i)
        top.push_back(demosession::S(tree->GetNodeText(tree->GetChild(0, i))));
    EXPECT_EQ(top, (std::vector<std::string>{"Dunka shelves", "Logos"}));
}

// The controls brought up to date after an edition switch first put the edition's tree on the
// list box.
TEST_F(PalLogoTest, UpdatingTheControlsAfterAnEditionSwitchRefreshesOntoTheEditionsTree) {
    ASSERT_EQ(factory->CreateEditionManagers(ZTWString(u"VESK CS"), 4), 0);
    ASSERT_NE(MadeManager<DunkaLogoMgrImpl>(4827), nullptr);
    ASSERT_EQ(MadeManager<DunkaVLMgrImpl>(4828)->LoadAll(0), 0);
    palette->SetEditionMode(1);
    ASSERT_EQ(palette->GetDunkaTreeData()->GetTree(), nullptr);
    palette->UpdateControls();
    EXPECT_NE(palette->GetDunkaTreeData()->GetTree(), nullptr);
    EXPECT_EQ(palette->GetTreeData()->GetTree(), nullptr);
    // The popups' and labels' tags.
    for (const auto &[id, tag] :
         {std::pair{view_pal_logo::kProjectType, 4}, std::pair{view_pal_logo::kProjectVariant, 4},
          std::pair{view_pal_logo::kProjectTypePopup, 3}, std::pair{view_pal_logo::kProjectVariantPopup, 3}}) {
        IControlView *view = ui.host.PanelWidget(PalLogo::kWindowId, id);
        ASSERT_NE(view, nullptr) << id;
        EXPECT_EQ(view->GetTag(), tag) << id;
    }
    EXPECT_TRUE(g_alerts.empty()) << ::testing::PrintToString(g_alerts);
}

// The size limits and the preferred height follow the edition and the panes shown; the palette
// opened at its preferred height.
TEST_F(PalLogoTest, TheSizeLimitsFollowTheEditionAndThePanesShown) {
    IControlView *panel = ui.host.Panel(PalLogo::kWindowId);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(int32_t(panel->GetFrame().Height()), 1000) << "both panes: opened at the preferred height";
    // The window itself: a toggled pane resizes it, which lays it out again.
    palette->SetSize(400, 900);
    palette->OnResize(400, 900);
    auto limits = [&] {
        palette->GetSizeLimits();
        int32_t minW = 0, minH = 0, maxW = 0, maxH = 0;
        palette->GetLimits(minW, minH, maxW, maxH);
        return std::vector<int32_t>{minW, minH, maxW, maxH, palette->GetPreferredHeight()};
    };
    IControlView *tree = ui.host.PanelWidget(PalLogo::kWindowId, PalLogo::kTree);
    ASSERT_NE(tree, nullptr);
    const int32_t top = int32_t(tree->GetFrame().Top());
    ASSERT_GT(top, 0) << "below the buttons and popups";
    EXPECT_EQ(limits(), (std::vector<int32_t>{300, 306, 2500, 2500, 1000})) << "both panes";
    palette->ToggleThumbs();
    EXPECT_EQ(limits(), (std::vector<int32_t>{300, top + 100, 2500, 2500, 894})) << "the tree alone";
    palette->ToggleTree();
    EXPECT_EQ(limits(), (std::vector<int32_t>{300, top, 2500, 2500, top})) << "no pane";
    palette->ToggleThumbs();
    palette->SetEditionMode(1);
    EXPECT_EQ(limits(), (std::vector<int32_t>{330, top + 100, 2500, 2500, 894})) << "the thumbnails alone, wider";
}

// "Assign to selected component": only the one current logo component of a database document in
// front takes the context's variant, through the components UI module.
TEST_F(PalLogoTest, TheContextsVariantIsAssignedToTheOneCurrentLogoComponentOfADatabaseDocument) {
    constexpr int32_t kAutumnFile = 610, kAutumn = 110, kSeal = 14800990, kPumpkinText = 21300101;
    AssigningCompUI components;
    modules.Add(&components);
    Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps) VALUES (" +
        std::to_string(kSeal) + ", 110, 21300010, 1100, 'Apple seal', 1, 5)");
    ASSERT_EQ(DocumentMgr(factory).LoadDocumentModel(dvfKeyObj(kAutumnFile)), 0) << log.All();
    document = ui.host.OpenDocument("Logo sheet");
    ASSERT_NE(document, nullptr);
    LogoContext plain(lgoKeyObj(kApple), Variants({{kApplePlain, 0}}));
    ASSERT_EQ(palette->SetLogoContext(plain), 0);
    const auto current = [&](int32_t component) {
        ZTObjArr keys;
        if (component != 0)
            EXPECT_EQ(keys.Add(komKeyObj(component, kAutumn)), 0);
        context->SetComponents(keys, 0);
        palette->UpdateControls();
        return Enabled(view_pal_logo::kAssignToComponent);
    };
    EXPECT_FALSE(current(kSeal)) << "a document without a database link";
    DokSlug slug(1100, 63, kAutumnFile, kAutumn, 1);
    ASSERT_EQ(IxSlugUtils::SetSlug(UIDRefToIxUIDRef(UIDRef(document, document->GetRootUID())), slug), 0);
    EXPECT_FALSE(current(0));
    EXPECT_FALSE(current(kPumpkinText)) << "a text component";
    Press(view_pal_logo::kAssignToComponent);
    EXPECT_TRUE(components.calls.empty()) << "a disabled button starts nothing";
    ASSERT_TRUE(current(kSeal));
    Press(view_pal_logo::kAssignToComponent);
    EXPECT_EQ(components.calls, (std::vector<std::vector<int32_t>>{{kAutumn, kSeal, kApplePlain, 0}}));
    EXPECT_TRUE(g_alerts.empty());
    modules.Remove(&components);
}

// The context of a tree selection: variants with their logos, else logos alone.
TEST(PalLogoContextTest, TheFirstVariantsLogoKeepsOnlyItsVariantsAndUnequalLogosGiveNone) {
    struct Case {
        const char *what;
        ZTObjArr variants, logos;
        int32_t logo;
        std::vector<std::pair<int32_t, int32_t>> kept;
    };
    Case cases[] = {
        {"two variants of different logos",
         Variants({{kApplePlain, 0}, {kSeedMark, 0}, {kAppleGreen, kPrint}}),
         Logos({kApple, kCore, kApple}),
         kApple,
         {{kApplePlain, 0}, {kAppleGreen, kPrint}}},
        {"a variant at both places of its logo",
         Variants({{kApplePlain, 0}, {kApplePlain, 0}}),
         Logos({kApple, kApple}),
         kApple,
         {{kApplePlain, 0}}},
        {"two logos that differ", ZTObjArr(), Logos({kApple, kFruit}), 0, {}},
        {"the same logo twice", ZTObjArr(), Logos({kApple, kApple}), kApple, {}},
        {"nothing", ZTObjArr(), ZTObjArr(), 0, {}},
    };
    for (const Case &c : cases) {
        LogoContext built(lgoKeyObj(99));
        PalLogo::BuildLogoContext(c.variants, c.logos, built);
        EXPECT_EQ(built.GetLogoKey().lgokeyi, c.logo) << c.what;
        EXPECT_EQ(Keys(built.m_variantKeys), c.kept) << c.what;
    }
    for (const auto &[stored, read] : std::vector<std::pair<int32_t, int16_t>>{{7, 1}, {0, 1}, {2, 2}, {4, 4}})
        EXPECT_EQ(PalLogo::ReadSearchMode(stored), read) << stored;
}

} // namespace pal_logo_test
