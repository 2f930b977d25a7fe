// The logo palette on a copy of the demo database, made by the headless host from its view
// resource and shown: the project type's logos fill the tree, a variant chosen in the tree becomes
// the context module's logo context and the thumbnails show the logo's variants for the variant
// type; a logo context set elsewhere selects its logo and variants; one usable variant is dragged
// out of either view as the logos module's payload, while a document is in front.
#include "modules/logos/PalLogo.h"

#include "app/core/AppTxtHand.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/list/ZTTreeLB2.h"
#include "base/core/stream/ZTBuffer.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/lgoData.h"
#include "datamodel/lvaData.h"
#include "host/core/InSlugUtilsRoutines.h"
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
#include "managers/domain/logo/LogoMgrImpl.h"
#include "modules/context/ModContext.h"
#include "modules/logos/LogoDialogViews.h"
#include "modules/logos/LogoDragData.h"
#include "modules/logos/LogoImageListData.h"
#include "modules/logos/LogoTreeCtrlData.h"
#include "modules/logos/ModLogo.h"
#include "platform/hostsim/ui/WidgetTree.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace pal_logo_test {

constexpr int32_t kBrandsType = 14800001, kPrint = 14800011, kWeb = 14800012;
constexpr int32_t kFruit = 14800101, kApple = 14800102, kCore = 14800104;
constexpr int32_t kAppleGreen = 14800200, kApplePlain = 14800201, kSeedMark = 14800202;

inline IxModuleManager *g_modules = nullptr;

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

class PalLogoTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(texts.LoadTextResources(), 0);
        ASSERT_EQ(texts.SetLanguage(AppLanguageEnglish), 0);
        IxSessionData withModules = IxSessionDataSlot.Get();
        withModules.moduleManager = [] { return g_modules; };
        session = std::make_unique<testsupport::ScopedSlot<IxSessionData>>(IxSessionDataSlot, withModules);
        g_modules = &modules;
        // Both register themselves with the manager, which deletes them.
        context = new ModContext;
        auto *module = new ModLogo();
        ui.app.factory = &factory;
        module->SetApp(&ui.app);
        logos = MadeManager<LogoMgrImpl>(ILogoMgr::kInterfaceId);
        ASSERT_NE(logos, nullptr);

        hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, LogoDialogViewResources());
        palette = std::make_unique<PalLogo>(ui.app);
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
        palette.reset();
        if (document)
            ui.host.CloseDocument(document);
        g_modules = nullptr;
        session.reset();
        EditorSession::TearDown();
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
    // The child of the tree item with the text, expanded as the user would; 0 when there is none.
    int32_t Open(int32_t parent, const char *text) {
        ZTTreeLB2 *tree = palette->GetTreeData()->GetTree();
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
    EXPECT_EQ(Keys(palette->GetLogoContext().m_variantKeys), (std::vector<std::pair<int32_t, int32_t>>{{kAppleGreen, kPrint}}));
    ZTObjArr inTree;
    ASSERT_EQ(palette->GetTreeData()->GetSelectedVariants(inTree), 1);
    EXPECT_EQ(Keys(inTree), (std::vector<std::pair<int32_t, int32_t>>{{kAppleGreen, kPrint}}));

    LogoContext core(lgoKeyObj(kCore), Variants({{kSeedMark, -1}}));
    ASSERT_EQ(palette->SetLogoContext(core), 0);
    EXPECT_EQ(Keys(palette->GetLogoContext().m_variantKeys), (std::vector<std::pair<int32_t, int32_t>>{{kSeedMark, 0}}));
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
    EXPECT_EQ(Drag(PalLogo::kThumbnails), std::make_pair(kApplePlain, 0));
    EXPECT_EQ(Drag(PalLogo::kSplitBar), std::make_pair(0, 0)) << "another widget";

    // A variant not to be used any more, and two variants, are not dragged.
    LogoContext locked(lgoKeyObj(kApple), Variants({{kAppleGreen, kPrint}}));
    ASSERT_EQ(palette->SetLogoContext(locked), 0);
    EXPECT_EQ(Drag(PalLogo::kTree), std::make_pair(0, 0));
    LogoContext two(lgoKeyObj(kApple), Variants({{kAppleGreen, kPrint}, {kApplePlain, 0}}));
    ASSERT_EQ(palette->SetLogoContext(two), 0);
    EXPECT_EQ(Drag(PalLogo::kThumbnails), std::make_pair(0, 0));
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

// The context of a tree selection: variants with their logos, else logos alone.
TEST(PalLogoContextTest, TheFirstVariantsLogoKeepsOnlyItsVariantsAndUnequalLogosGiveNone) {
    struct Case {
        const char *what;
        ZTObjArr variants, logos;
        int32_t logo;
        std::vector<std::pair<int32_t, int32_t>> kept;
    };
    Case cases[] = {
        {"two variants of different logos", Variants({{kApplePlain, 0}, {kSeedMark, 0}, {kAppleGreen, kPrint}}),
         Logos({kApple, kCore, kApple}), kApple, {{kApplePlain, 0}, {kAppleGreen, kPrint}}},
        {"a variant at both places of its logo", Variants({{kApplePlain, 0}, {kApplePlain, 0}}),
         Logos({kApple, kApple}), kApple, {{kApplePlain, 0}}},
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
