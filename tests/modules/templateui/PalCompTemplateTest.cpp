// The component-template palette on a copy of the demo database, made by the headless host from
// its view resource and shown: the context's template document fills the tree, the filter and
// the variant popups; the selections of the tree and the thumbnails reach the context module and
// the information line; the views' sizes come back from the settings; templates are dragged out
// of either view as kyp keys, groups as thi keys, a mixed selection not at all.
#include "modules/templateui/PalCompTemplate.h"
#include "app/core/MessageIds.h"
#include "tests/modules/templateui/TemplateTabDoubles.h"
#include "modules/templateui/PalCompTemplateChooseFTTemplates.h"
#include "managers/objects/ComponentAssignmentSelector.h"

#include "app/core/DataSetArrMessage.h"
#include "app/core/KeyMessage.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/stream/ZTBuffer.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "base/core/misc/ZTTextHandler.h"
#include "datamodel/thiData.h"
#include "datamodel/vgbData.h"
#include "host/ui/dialogs/InPaletteUtilsRoutines.h"
#include "host/values/records/VgbSlug.h"
#include "ix/core/IxDocDragManager.h"
#include "ix/core/IxDocDragReceiver.h"
#include "ix/core/IxModuleManager.h"
#include "platform/hostsim/runtime/HostDataBase.h"
#include "host/values/records/PlhFormatSlug.h"
#include "app/contracts/ConfigData.h"
#include "app/contracts/IModConfig.h"
#include "app/core/ModVeskLayoutBase.h"
#include "app/core/ModuleIds.h"
#include "base/core/container/LBArray64.h"
#include "db/cnfData.h"
#include "managers/impl/ICentralConfigMgr.h"
#include "tests/support/ConfigModuleDouble.h"
#include "tests/support/FieldModuleDouble.h"
#include "ix/core/IxControlConfig.h"
#include "ix/core/IxPaletteConfig.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/core/IxSessionData.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageWriter.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/window/IxPalleteUtils.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/objects/Document.h"
#include "datamodel/dvfData.h"
#include "modules/context/ModContext.h"
#include "modules/templates/CompTemplateDataProvider.h"
#include "modules/templates/CompTemplateImageListData.h"
#include "modules/templates/CompTemplateKinds.h"
#include "modules/templates/ModVgb.h"
#include "modules/templates/ModVgbHooks.h"
#include "modules/templates/ModVgbMsgEventReceiver.h"
#include "modules/templateui/PalCompTemplateMakers.h"
#include "modules/templateui/TemplateDialogViews.h"
#include "base/core/misc/ZTRealPoint.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/ui/HostDragDrop.h"
#include "platform/hostsim/ui/WidgetTree.h"
#include "tests/app/ui/UiDialogHost.h"
#include "base/io/config/ZTWConfig.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/managers/support/ShippedTexts.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ObjectModelSlots.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/SectionSettings.h"
#include "ix/objects/IxSessionSettings.h"
#include "tests/support/TestText.h"
#include "app/ui/DlgEditText.h"
#include "app/ui/DlgSelect.h"
#include "tests/app/ui/SelectionUser.h"
#include "base/core/container/LBArray2.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/CompTemplate.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/support/ModuleMessageRecorder.h"
#include "host/core/InCmdRunner.h"
#include "ix/core/IxCmdUtils.h"
#include "modules/templateui/PalCompTemplateGeneral.h"
#include "modules/templateui/DlgCompTemplate.h"
#include "modules/templateui/PalPlhFormat.h"
#include "managers/objects/PlhFormat.h"
#include "modules/templateui/DlgPlhFormatAttr.h"
#include "datamodel/plfData.h"
#include "managers/proxies/PlhFormatMgr.h"
#include "ix/objects/IxAttributeStorage.h"
#include "ix/objects/IxInterchangeRoutines.h"
#include "interchange/aic/objects/InXMLInterchange.h"
#include "ix/window/IxWindowManager.h"

#include "host/core/InBoxScanerRoutines.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InUtilsRoutines.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "host/document/documents/story/InStoryReaderRoutines.h"
#include "host/document/startup/InLayObjFacadeRoutines.h"
#include "host/document/startup/InPagesFacadeRoutines.h"
#include "host/document/startup/InTextFacadeRoutines.h"
#include "host/ui/snapshots/InSnapShotRoutines.h"
#include "host/values/layout/IxBoxInImpl.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/records/KypSlug.h"
#include "host/values/text/IxStoryInImpl.h"
#include "ix/core/IxUtils.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTextFacadeSlot.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/utils/IxPagesFacadeSlot.h"
#include "ix/window/IxSnapShotUtils.h"

#include "platform/hostsim/ui/CairoPort.h"

#include "tests/support/TempFolder.h"

#include "base/core/object/ZTErrors.h"
#include "managers/domain/templates/CompTemplateMgrImpl.h"
#include "managers/impl/ICompTemplateMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "app/core/FrontDocumentSeam.h"
#include "managers/impl/IComponentRightsMgr.h"
#include "tests/support/CachedWeeklyFlyer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace pal_comp_template_test {

constexpr int32_t kTemplate = 9810600, kCoastTemplate = 9810620, kNorth = 8400002, kSouth = 8400003;
constexpr int32_t kProducts = 9810601, kShoes = 9810602, kOffers = 9810604;
constexpr int32_t kPriceTag = 9810611, kBoxText = 9810612, kSandal = 9810618, kTwin = 9810619;

inline IxModuleManager *g_modules = nullptr;

// The fields module as the format tab needs it present: it completes the option texts of stored
// rows that have none, here by marking them.
class FormatFields : public ModVeskLayoutBase, public testsupport::FieldModuleDouble {
public:
    FormatFields() : ModVeskLayoutBase(1011) {}
    int32_t ConvertFormatsToOptions(ZTObjArr &rows) override {
        for (int32_t i = 0; i < rows.GetCount(); ++i)
            if (auto *row = dynamic_cast<plfData *>(rows.GetAt(i)); row && row->plfoptc.IsEmpty())
                row->plfoptc = ZTWString(u"<completed/>");
        return 0;
    }
};

std::vector<int32_t> Keys(const ZTObjArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        if (const auto *kyp = dynamic_cast<const kypKeyObj *>(keys.GetAt(i)))
            out.push_back(kyp->kypkeyi);
        else if (const auto *thi = dynamic_cast<const thiKeyObj *>(keys.GetAt(i)))
            out.push_back(thi->thikeyi);
    }
    return out;
}

ZTObjArr Templates(std::initializer_list<int32_t> keys, int32_t variantType = 0) {
    ZTObjArr out;
    for (int32_t key : keys)
        EXPECT_EQ(out.Add(kypKeyObj(key, variantType)), 0);
    return out;
}

ZTObjArr Groups(std::initializer_list<int32_t> keys) {
    ZTObjArr out;
    for (int32_t key : keys)
        EXPECT_EQ(out.Add(thiKeyObj(key)), 0);
    return out;
}

// A page's receiver that takes every drag and keeps what was dropped.
class PageReceiver : public IxDocDragReceiver {
public:
    int32_t CanAccept(const ZTRealPoint &, IxStorageReader &) override { return 1; }
    int32_t CanDropAt(const ZTRealPoint &, IxStorageReader &, int32_t &) override { return 1; }
    int32_t OnDrop(const ZTRealPoint &, IxStorageReader &reader) override {
        DataSetArrMessage payload(reader.GetType());
        if (reader.Read(payload) == 0) {
            type = payload.GetType();
            keys = Keys(payload.m_keys);
        }
        return 0;
    }
    int32_t GetDropSize(IxStorageReader &, ZTRealPoint &) override { return 0; }
    int32_t type = 0;
    std::vector<int32_t> keys;
};

class PalCompTemplateTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        // Template 9810600 of catalogue type 8400001 (variant types North and South): the groups
        // products (Shoes, Bags) and Offers; templates in products, in Shoes and at the top.
        Sql("INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES "
            "(9810600, 8400001, 0, 'Palette flyer', 1, NULL, 0)");
        // Its twin in the cluster Coast of the catalogue type.
        Sql("INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES "
            "(9810620, 8400001, 8400004, 'Coast palette flyer', 1, NULL, 0)");
        Sql("INSERT INTO thi (thikeyi, thivgbkeyi, thithikeyi, thibezc) VALUES (9810601, 9810600, 0, 'products'), "
            "(9810602, 9810600, 9810601, 'Shoes'), (9810603, 9810600, 9810601, 'Bags'), "
            "(9810604, 9810600, 0, 'Offers')");
        Sql("INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kypthikeyi, kypbezc, kyptyps, kyplf1i, kypbfls, "
            "kypwidi, kypheii) VALUES "
            "(9810611, 0, 9810600, 9810601, 'Price tag', 1, 0, 0, 0, 0), "
            "(9810612, 0, 9810600, 9810601, 'Box text', 1, 3, 0, 6553600, 3276800), "
            "(9810613, 0, 9810600, 0, 'zebra', 2, 0, 0, 0, 0), "
            "(9810618, 0, 9810600, 9810602, 'Sandal', 3, 0, 0, 9830400, 65536), "
            "(9810619, 8400002, 9810600, 9810602, 'Twin', 2, 0, 0, 0, 0), "
            "(9810619, 8400003, 9810600, 9810602, 'Twin', 2, 0, 0, 0, 0)");
        Sql("INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) SELECT kypkeyi, 1, kypkvtkeyi, X'00' FROM kyp "
            "WHERE kypvgbkeyi = 9810600");
        ASSERT_EQ(DocTemplateMgr(factory).LoadTemplate(vgbKeyObj(kTemplate), 1, nullptr, nullptr), 0) << log.All();
        ASSERT_EQ(DocTemplateMgr(factory).LoadTemplate(vgbKeyObj(kCoastTemplate), 1, nullptr, nullptr), 0) << log.All();

        IxSessionData withModules = IxSessionDataSlot.Get();
        withModules.moduleManager = [] { return g_modules; };
        session = std::make_unique<testsupport::ScopedSlot<IxSessionData>>(IxSessionDataSlot, withModules);
        g_modules = &modules;
        // The module registers itself with the manager, which deletes it.
        context = new ModContext;
        ASSERT_EQ(modules.GetCount(), 1);

        ui.app.factory = &factory;
        hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, TemplateDialogViewResources());
        palette = std::make_unique<PalCompTemplate>(ui.app, PaletteModule());
        ASSERT_NE(palette->GetImpl(), nullptr);
        palette->GetImpl()->CreateControls();
        palette->GetImpl()->InitControls();
        IxPaletteSetConfig set;
        ASSERT_EQ(IxPalleteUtils::CreatePalettes(set), 0);
        ASSERT_NE(ui.host.Panel(PalCompTemplate::kWindowId), nullptr) << ui.host.DumpPanels();
        ui.host.ShowPanel(PalCompTemplate::kWindowId);
    }
    void TearDown() override {
        palette.reset();
        if (document)
            ui.host.CloseDocument(document);
        g_modules = nullptr;
        session.reset();
        EditorSession::TearDown();
    }

    // The template documents module the palette works through; none unless a test wants one.
    virtual ModVgb *PaletteModule() { return nullptr; }

    // The context module's context for the template document, as message 1047 hands it over.
    void ShowTemplate(int32_t variantType, int16_t filter = 0, int32_t docTemplate = kTemplate, int16_t edit = 1) {
        CompTemplateContext shown;
        shown.vgbKey = vgbKeyObj(docTemplate);
        shown.kvtKey = kvtKeyObj(variantType);
        shown.editMode = edit;
        shown.typeFilter = filter;
        context->SetCompTemplateContext(shown);
        ASSERT_EQ(palette->ApplyContext(shown), 0) << log.All();
    }
    CompTemplateContext Shared() {
        CompTemplateContext out;
        context->GetCompTemplateContext(out);
        return out;
    }
    std::vector<int32_t> Published() {
        ZTObjArr keys;
        context->GetCompTemplates(keys);
        return Keys(keys);
    }
    // The payload a drag out of the view carries: its storage type and keys; type 0 when none.
    std::pair<int32_t, std::vector<int32_t>> Drag(int32_t view) {
        ZTBuffer buffer;
        IxStorageWriter writer(&buffer);
        if (!palette->GetDragData(view, writer))
            return {0, {}};
        IxStorageReader reader(&buffer);
        DataSetArrMessage payload(reader.GetType());
        EXPECT_EQ(reader.Read(payload), 0);
        return {payload.GetType(), Keys(payload.m_keys)};
    }
    // A template document in front: a host document carrying the template's slug.
    void TemplateDocumentInFront() {
        document = ui.host.OpenDocument("Palette flyer");
        ASSERT_NE(document, nullptr);
        const IxUIDRef doc = UIDRefToIxUIDRef(UIDRef(document, document->GetRootUID()));
        VgbSlug slug(kTemplate, 1, 2);
        ASSERT_EQ(IxSlugUtils::SetSlug(doc, slug), 0);
    }

    uidialoghost::AppDialogHost ui;
    // The labels in English: the filter entries and the template types.
    shippedtexts::ShippedMessages labels{3, 30005};
    testsupport::ScopedSlot<IxPalleteUtilsHost> paletteUtils{IxPalleteUtilsHostSlot, InPaletteUtilsRoutines()};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    IxModuleManager modules;
    std::unique_ptr<testsupport::ScopedSlot<IxSessionData>> session;
    ModContext *context = nullptr;
    std::unique_ptr<PalCompTemplate> palette;
    IDataBase *document = nullptr;
};

TEST_F(PalCompTemplateTest, TheContextsTemplateDocumentFillsThePopupsAndTheTree) {
    // The filter entries in the table's order with "<all>" selected.
    const LBArray2 &filters = palette->GetFilterEntries();
    ASSERT_EQ(filters.GetCount(), 8);
    const int32_t kinds[] = {0,
                             comptemplatekinds::kLayoutObject,
                             comptemplatekinds::kAnyCopyText,
                             comptemplatekinds::kCopyText,
                             comptemplatekinds::kCopyTextBox,
                             comptemplatekinds::kTextWithBox,
                             comptemplatekinds::kAsset,
                             comptemplatekinds::kLogo};
    for (int32_t i = 0; i < 8; ++i)
        EXPECT_EQ(filters.GetKeyAt(i), kinds[i]) << i;
    EXPECT_EQ(palette->GetSelectedFilter(), 0);
    EXPECT_EQ(testsupport::Narrow(*filters.GetTextAt(4)), "Copy text box templates");
    EXPECT_EQ(palette->GetVariantEntries().GetCount(), 0) << "no template document yet";

    // The catalogue type has clusters: a template of a cluster lists its variant types, one of
    // none only "<all>".
    const auto variants = [&] {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < palette->GetVariantEntries().GetCount(); ++i)
            out.push_back(palette->GetVariantEntries().GetKeyAt(i));
        return out;
    };
    ShowTemplate(kNorth, 0, kCoastTemplate);
    EXPECT_EQ(variants(), (std::vector<int32_t>{kNorth})) << "South belongs to no cluster";
    EXPECT_EQ(palette->GetSelectedVariant(), kNorth);
    ShowTemplate(kSouth);
    EXPECT_EQ(variants(), (std::vector<int32_t>{0}));
    EXPECT_EQ(palette->GetSelectedVariant(), 0) << "the first entry when the context's is not listed";
    EXPECT_EQ(palette->GetContext().vgbKey.vgbkeyi, kTemplate);
    EXPECT_EQ(palette->GetProvider()->GetContext().kvtKey.kvtkeyi, kSouth) << "the tree is built for it";

    // Without a document in front neither popup can be used, so the shared context stays.
    ShowTemplate(kSouth, 0, kCoastTemplate);
    EXPECT_FALSE(ui.host.PanelWidget(PalCompTemplate::kWindowId, view_pal_comp_template::kFilterPopup)->IsEnabled());
    EXPECT_FALSE(ui.host.PanelWidget(PalCompTemplate::kWindowId, view_pal_comp_template::kVariantPopup)->IsEnabled());
    EXPECT_EQ(Shared().vgbKey.vgbkeyi, kCoastTemplate);
    // With a template document in front: choosing a filter stores it in the shared context (the
    // tree follows when it comes back); the variant popup gives the shared context that
    // document, the chosen variant type and edit mode.
    TemplateDocumentInFront();
    ASSERT_FALSE(HasFatalFailure());
    palette->UpdateControls();
    ASSERT_TRUE(
        hostsim::user::Choose(ui.host.Panel(PalCompTemplate::kWindowId), view_pal_comp_template::kFilterPopup, 3));
    EXPECT_EQ(Shared().typeFilter, comptemplatekinds::kCopyText);
    EXPECT_EQ(Shared().kvtKey.kvtkeyi, kSouth);
    ASSERT_TRUE(
        hostsim::user::Choose(ui.host.Panel(PalCompTemplate::kWindowId), view_pal_comp_template::kVariantPopup, 0));
    EXPECT_EQ(Shared().kvtKey.kvtkeyi, kNorth);
    EXPECT_EQ(Shared().vgbKey.vgbkeyi, kTemplate);
    EXPECT_EQ(Shared().editMode, 1);
}

TEST_F(PalCompTemplateTest, SelectionsPublishTemplatesAndGroupsAndDescribeTheOneTemplate) {
    ShowTemplate(kNorth);
    CompTemplateDataProvider *provider = palette->GetProvider();
    const struct {
        const char *what;
        ZTObjArr templates, groups;
        std::vector<int32_t> published;
        int32_t group;
    } cases[] = {
        {"two of one group: both and their group",
         Templates({kPriceTag, kBoxText}),
         ZTObjArr(),
         {kPriceTag, kBoxText},
         kProducts},
        {"of two groups: nothing", Templates({kPriceTag, kSandal}), ZTObjArr(), {}, 0},
        {"one group alone: the group, no template", ZTObjArr(), Groups({kOffers}), {}, kOffers},
        {"a group and a template: nothing", Templates({kSandal}), Groups({kOffers}), {}, 0},
    };
    for (const auto &c : cases) {
        ASSERT_EQ(provider->SelectTemplates(c.templates, c.groups), 1) << c.what;
        palette->OnControlEvent(PalCompTemplate::kTree, 1);
        EXPECT_EQ(Published(), c.published) << c.what;
        EXPECT_EQ(Shared().thiKey.thikeyi, c.group) << c.what;
        EXPECT_EQ(provider->GetContext().thiKey.thikeyi, c.group) << c.what << ": the thumbnails' group";
    }

    // One template: its type and size in points; a copy text without size.
    ASSERT_EQ(provider->SelectTemplates(Templates({kSandal}), ZTObjArr()), 1);
    palette->OnControlEvent(PalCompTemplate::kTree, 1);
    EXPECT_EQ(testsupport::Narrow(palette->GetInfoText()), "Asset; 150.00pt x 1.00pt");
    ASSERT_EQ(provider->SelectTemplates(Templates({kPriceTag}), ZTObjArr()), 1);
    palette->OnControlEvent(PalCompTemplate::kTree, 1);
    EXPECT_EQ(testsupport::Narrow(palette->GetInfoText()), "Copy text");

    // The thumbnails show the group's templates; their selection becomes the selected templates.
    ASSERT_EQ(provider->SelectTemplates(ZTObjArr(), Groups({kShoes})), 1);
    palette->OnControlEvent(PalCompTemplate::kTree, 1);
    CompTemplateImageListData *strip = provider->GetThumbnailData();
    ASSERT_EQ(Keys(strip->GetKeys()), (std::vector<int32_t>{kSandal, kTwin}));
    strip->SelectKeys(Templates({kTwin}, kNorth));
    palette->OnControlEvent(view_pal_comp_template::kThumbnails, 1);
    EXPECT_EQ(Published(), (std::vector<int32_t>{kTwin}));
    EXPECT_EQ(testsupport::Narrow(palette->GetInfoText()), "Layout object; 0.00pt x 0.00pt");
}

TEST_F(PalCompTemplateTest, TemplatesOrGroupsAreDraggedOutOfEitherViewOverATemplateDocument) {
    ShowTemplate(kNorth);
    CompTemplateDataProvider *provider = palette->GetProvider();
    ASSERT_EQ(provider->SelectTemplates(Templates({kPriceTag, kBoxText}), ZTObjArr()), 1);
    EXPECT_EQ(Drag(PalCompTemplate::kTree).first, 0) << "no front document: no drag";

    TemplateDocumentInFront();
    ASSERT_FALSE(HasFatalFailure());
    const auto templates = Drag(PalCompTemplate::kTree);
    EXPECT_EQ(templates.first, PalCompTemplate::kDragTemplates);
    EXPECT_EQ(templates.second, (std::vector<int32_t>{kBoxText, kPriceTag})) << "in the tree's order";
    ASSERT_EQ(provider->SelectTemplates(ZTObjArr(), Groups({kOffers, kShoes})), 1);
    const auto groups = Drag(PalCompTemplate::kTree);
    EXPECT_EQ(groups.first, PalCompTemplate::kDragGroups);
    EXPECT_EQ(groups.second, (std::vector<int32_t>{kOffers, kShoes}));
    ASSERT_EQ(provider->SelectTemplates(Templates({kSandal}), Groups({kOffers})), 1);
    EXPECT_EQ(Drag(PalCompTemplate::kTree).first, 0) << "a group and a template together";
    EXPECT_EQ(Drag(view_pal_comp_template::kInfo).first, 0) << "another widget";

    // Out of the thumbnails: the strip's selection, templates only.
    ASSERT_EQ(provider->SelectTemplates(ZTObjArr(), Groups({kShoes})), 1);
    palette->OnControlEvent(PalCompTemplate::kTree, 1);
    EXPECT_EQ(Drag(view_pal_comp_template::kThumbnails).first, 0) << "no thumbnail selected";
    provider->GetThumbnailData()->SelectKeys(Templates({kSandal}));
    const auto thumbs = Drag(view_pal_comp_template::kThumbnails);
    EXPECT_EQ(thumbs.first, PalCompTemplate::kDragTemplates);
    EXPECT_EQ(thumbs.second, (std::vector<int32_t>{kSandal}));
}

// The user's rights on the database document, each with its result and out value as the test
// sets them.
class DragRights : public domaindoubles::Double<IComponentRightsMgr> {
public:
    using Double::Double;
    int32_t MayModifyCompLayout(const dokKeyObj &, int32_t *out) override { return Answer(layout, out); }
    int32_t MayModifyTextContent(const dokKeyObj &, int32_t *out) override { return Answer(text, out); }
    static int32_t Answer(const std::pair<int32_t, int32_t> &granted, int32_t *out) {
        if (out)
            *out = granted.second;
        return granted.first;
    }
    std::pair<int32_t, int32_t> layout{1, 1}, text{1, 1};
};

Document *g_databaseDocument = nullptr;

// Over a database document a drag asks only the user's rights, by the kind of each template: a
// copy text needs no text cursor, a template of a variant type the result, one without the out
// value; a template that cannot be read leaves the others to decide.
TEST_F(PalCompTemplateTest, OverADatabaseDocumentTemplatesAreDraggedByTheUsersRightsAlone) {
    Document *flyer = nullptr;
    ASSERT_NO_FATAL_FAILURE(demosession::OpenCachedWeeklyFlyer(ObjectModel(), factory, nullptr, flyer));
    g_databaseDocument = flyer;
    FrontDocumentRoutines routines = FrontDocumentRoutinesSlot.Get();
    routines.getDocDbContext = [](DataModelFactory *, const IxUIDRef &) { return g_databaseDocument; };
    testsupport::ScopedSlot<FrontDocumentRoutines> front(FrontDocumentRoutinesSlot, routines);
    auto *rights = new DragRights(ObjectModel());
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId, rights), 0);
    // A database document reads its template's component templates without editing them; Box
    // text was deleted before that, so only the editing copy still has it.
    Sql("DELETE FROM kyp WHERE kypkeyi = " + std::to_string(kBoxText));
    ASSERT_EQ(DocTemplateMgr(factory).LoadTemplate(vgbKeyObj(kTemplate), 0, nullptr, nullptr), 0) << log.All();
    ShowTemplate(kNorth, 0, kTemplate, 0);
    document = ui.host.OpenDocument("Weekly flyer");
    ASSERT_NE(document, nullptr);
    using Rights = std::pair<int32_t, int32_t>;
    const struct {
        const char *what;
        ZTObjArr templates;
        Rights text, layout;
        std::vector<int32_t> dragged;
    } cases[] = {
        {"a copy text without a text cursor", Templates({kPriceTag}), {1, 1}, {0, 0}, {kPriceTag}},
        {"a copy text without the text right", Templates({kPriceTag}), {0, 0}, {1, 1}, {}},
        {"an asset without a variant type: the out value", Templates({kSandal}), {0, 0}, {0, 1}, {kSandal}},
        {"an asset without a variant type and no out value", Templates({kSandal}), {1, 1}, {1, 0}, {}},
        {"a layout of a variant type: the result", Templates({kTwin}, kNorth), {0, 0}, {1, 0}, {kTwin}},
    };
    for (const auto &c : cases) {
        rights->text = c.text;
        rights->layout = c.layout;
        ASSERT_EQ(palette->GetProvider()->SelectTemplates(c.templates, ZTObjArr()), 1) << c.what;
        const auto drag = Drag(PalCompTemplate::kTree);
        EXPECT_EQ(drag.first, c.dragged.empty() ? 0 : PalCompTemplate::kDragTemplates) << c.what;
        EXPECT_EQ(drag.second, c.dragged) << c.what;
    }
    // Box text, shown from the editing copy, is not found in the read one: with the right for
    // layouts only, Sandal still drags both.
    ShowTemplate(kNorth);
    ASSERT_EQ(palette->GetProvider()->SelectTemplates(Templates({kSandal, kBoxText}), ZTObjArr()), 1);
    ASSERT_EQ(ClientCompTemplateMgr(factory).GetCompTemplate(kypKeyObj(kBoxText, 0), 0, 0), nullptr);
    rights->text = {0, 0};
    rights->layout = {1, 1};
    auto gone = Drag(PalCompTemplate::kTree);
    std::sort(gone.second.begin(), gone.second.end());
    EXPECT_EQ(gone.second, (std::vector<int32_t>{kBoxText, kSandal}));
    ASSERT_EQ(palette->GetProvider()->SelectTemplates(ZTObjArr(), Groups({kShoes})), 1);
    EXPECT_EQ(Drag(PalCompTemplate::kTree).first, 0) << "groups over a database document";
    // Put into document asks the same rights, whether a group is selected beside the template or not.
    const auto putEnabled = [&] {
        palette->UpdateControls();
        IControlView *view = ui.host.PanelWidget(PalCompTemplate::kWindowId, view_pal_comp_template::kPutIntoDocument);
        return view && view->IsEnabled();
    };
    ASSERT_EQ(palette->GetProvider()->SelectTemplates(Templates({kSandal}), ZTObjArr()), 1);
    EXPECT_TRUE(putEnabled()) << "one template";
    ASSERT_EQ(palette->GetProvider()->SelectTemplates(Templates({kSandal}), Groups({kShoes})), 1);
    EXPECT_TRUE(putEnabled()) << "one template and a group";
    rights->layout = {0, 0};
    EXPECT_FALSE(putEnabled()) << "without the right";
    g_databaseDocument = nullptr;
}

TEST_F(PalCompTemplateTest, HiddenViewsComeBackAtTheirHeightsFromTheSettingsAndLimitTheSize) {
    ShowTemplate(kNorth);
    int32_t minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
    // As the host asks the window for its limits.
    const auto limits = [&] {
        palette->GetImpl()->GetSizeLimits();
        palette->GetLimits(minWidth, minHeight, maxWidth, maxHeight);
    };
    limits();
    EXPECT_EQ(minWidth, 300);
    EXPECT_EQ(maxWidth, 2500);
    EXPECT_EQ(maxHeight, 1000) << "both views shown";

    // Settings that hide the thumbnails: the palette hides them and says so when saving.
    testsupport::SectionSettings stored;
    stored.values = {{u"TreeHeight", u"40"}, {u"ThumbsHeight", u"150"}, {u"ShowTree", u"y"}, {u"ShowThumbs", u"n"}};
    palette->LoadSettings(stored);
    EXPECT_EQ(palette->IsThumbnailsShown(), 0);
    EXPECT_EQ(palette->IsTreeShown(), 1);
    EXPECT_EQ(palette->GetViewState().treeHeight, 100) << "a height below 100 is raised";
    limits();
    EXPECT_EQ(maxHeight, 894) << "one view shown";

    // Both hidden: the height cannot change.
    const PMRect tree = ui.host.PanelWidget(PalCompTemplate::kWindowId, PalCompTemplate::kTree)->GetFrame();
    palette->OnControlEvent(view_pal_comp_template::kToggleTree, 0);
    EXPECT_EQ(palette->IsTreeShown(), 0);
    limits();
    EXPECT_EQ(minHeight, maxHeight);

    testsupport::SectionSettings saved;
    palette->SaveSettings(saved);
    EXPECT_EQ(saved.Value(u"ShowThumbs").substr(0, 1), u"n");
    EXPECT_EQ(saved.Value(u"ShowTree").substr(0, 1), u"n");

    const std::string treeHeight = std::to_string(int32_t(tree.Height()));
    EXPECT_EQ(saved.Value(u"TreeHeight"), std::u16string(treeHeight.begin(), treeHeight.end()))
        << "the height the tree had when it was hidden";

    // Shown again, and saved so.
    palette->OnControlEvent(view_pal_comp_template::kToggleThumbnails, 0);
    EXPECT_EQ(palette->IsThumbnailsShown(), 1);
    limits();
    EXPECT_EQ(maxHeight, 894);
    palette->SaveSettings(saved);
    EXPECT_EQ(saved.Value(u"ShowThumbs").substr(0, 1), u"y");
}

// The button row comes from the palette set: a button it switches off is hidden and the others
// close up; the check box starts below the row and the toggles sit at the right edge.
TEST_F(PalCompTemplateTest, ThePaletteSetLaysOutTheButtonRowAndTheControlsBelowIt) {
    const auto frame = [this](WidgetID id) { return ui.host.PanelWidget(PalCompTemplate::kWindowId, id)->GetFrame(); };
    IxPaletteConfig config;
    palette->ApplyPaletteConfig(400, 600, config);
    const PMRect duplicate = frame(view_pal_comp_template::kDuplicate);
    const PMRect toggle = frame(view_pal_comp_template::kToggleThumbnails);
    EXPECT_EQ(toggle.Right(), 400 - 5);
    EXPECT_GE(frame(view_pal_comp_template::kUseCurrentArticleSelectionForPlaceholder).Top(), duplicate.Bottom());

    ASSERT_EQ(config.GetControls().Add(new IxControlConfig(ZTWString(u"Duplicate"), 0, 10211, 0, 1)), 0);
    palette->ApplyPaletteConfig(400, 600, config);
    EXPECT_FALSE(ui.host.PanelWidget(PalCompTemplate::kWindowId, view_pal_comp_template::kDuplicate)->IsVisible(0));
    EXPECT_EQ(frame(view_pal_comp_template::kNewGroup).Left(), duplicate.Left()) << "the next button closes up";
    EXPECT_EQ(frame(view_pal_comp_template::kToggleThumbnails).Right(), 400 - 5);
}

// The module's receiver: the context module's context and selected templates reach the palette,
// and changed template data rebuild its tree; a database document brings its template's context.
TEST_F(PalCompTemplateTest, TheModulesReceiverKeepsThePaletteWithTheContext) {
    testsupport::ScopedSlot<ModVgbPalettes> routines{ModVgbPalettesSlot, CompTemplatePaletteRoutines()};
    ModVgbMsgEventReceiver receiver(nullptr, &ui.app);
    CompTemplateContext shown;
    shown.vgbKey = vgbKeyObj(kTemplate);
    shown.kvtKey = kvtKeyObj(kNorth);
    shown.editMode = 1;
    context->SetCompTemplateContext(shown);
    ZTBuffer none;
    IxStorageReader empty(&none);
    EXPECT_EQ(receiver.OnMessage(MessageIds::kCurrentCompTemplateContext, empty), 0);
    EXPECT_EQ(palette->GetContext().vgbKey.vgbkeyi, kTemplate);
    EXPECT_EQ(palette->GetProvider()->GetContext().kvtKey.kvtkeyi, kNorth) << "the tree is built for it";

    ZTBuffer buffer;
    IxStorageWriter writer(&buffer);
    DataSetArrMessage selected(MessageIds::kCurrentCompTemplates, Templates({kSandal}));
    ASSERT_EQ(writer.Write(selected), 0);
    IxStorageReader reader(&buffer);
    EXPECT_EQ(receiver.OnMessage(MessageIds::kCurrentCompTemplates, reader), 0);
    ZTObjArr templates;
    EXPECT_EQ(palette->GetProvider()->GetTreeSelection(&templates, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(Keys(templates), (std::vector<int32_t>{kSandal}));

    // Changed template data: the palette builds its tree again for the context module's context.
    shown.kvtKey = kvtKeyObj(kSouth);
    context->SetCompTemplateContext(shown);
    EXPECT_EQ(palette->GetProvider()->GetContext().kvtKey.kvtkeyi, kNorth) << "not yet told";
    EXPECT_EQ(receiver.OnMessage(MessageIds::kCompTemplatesCreatedOrDeleted, empty), 0);
    EXPECT_EQ(palette->GetProvider()->GetContext().kvtKey.kvtkeyi, kSouth);
    // Changed template settings rebuild it only while a document of a template is in front.
    shown.kvtKey = kvtKeyObj(kNorth);
    context->SetCompTemplateContext(shown);
    EXPECT_EQ(receiver.OnMessage(MessageIds::kTemplateSettingsChanged, empty), 0);
    EXPECT_EQ(palette->GetProvider()->GetContext().kvtKey.kvtkeyi, kSouth) << "no document in front";
    ASSERT_NO_FATAL_FAILURE(TemplateDocumentInFront());
    EXPECT_EQ(receiver.OnMessage(MessageIds::kTemplateSettingsChanged, empty), 0);
    EXPECT_EQ(palette->GetProvider()->GetContext().kvtKey.kvtkeyi, kNorth);
    ui.host.CloseDocument(document);
    document = nullptr;

    // A context that comes while the palette is hidden is caught up with when it is shown.
    ui.host.HidePanel(PalCompTemplate::kWindowId);
    shown.vgbKey = vgbKeyObj(kCoastTemplate);
    shown.kvtKey = kvtKeyObj(kNorth);
    context->SetCompTemplateContext(shown);
    EXPECT_EQ(receiver.OnMessage(MessageIds::kCurrentCompTemplateContext, empty), 0);
    EXPECT_EQ(palette->GetVariantEntries().GetKeyAt(0), 0) << "hidden: still the other template's \"<all>\"";
    EXPECT_EQ(palette->GetContext().vgbKey.vgbkeyi, kTemplate);
    ui.host.ShowPanel(PalCompTemplate::kWindowId);
    EXPECT_EQ(palette->GetContext().vgbKey.vgbkeyi, kCoastTemplate);
    ASSERT_EQ(palette->GetVariantEntries().GetCount(), 1);
    EXPECT_EQ(palette->GetVariantEntries().GetKeyAt(0), kNorth);

    // The current document file names the loaded database document whose template the context
    // then shows, not for editing; a file of no loaded document names no template.
    constexpr int32_t kLoadedFile = 9700301;
    Sql("UPDATE dva SET dvavgbkeyi = " + std::to_string(kCoastTemplate) + " WHERE dvakeyi = 9700200");
    ASSERT_EQ(DocumentMgr(factory).LoadDocumentModel(dvfKeyObj(kLoadedFile)), 0) << log.All();
    const Document *loaded = DocumentMgr(factory).FindDocument(dvfKeyObj(kLoadedFile));
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->GetVgbKey().vgbkeyi, kCoastTemplate) << "the template of the loaded document's variant";
    const auto fileMessage = [&](int32_t file) {
        ZTBuffer fileBuffer;
        IxStorageWriter fileWriter(&fileBuffer);
        KeyMessage current(MessageIds::kCurrentDocumentFile, file, 0);
        EXPECT_EQ(fileWriter.Write(current), 0);
        IxStorageReader fileReader(&fileBuffer);
        EXPECT_EQ(receiver.OnMessage(MessageIds::kCurrentDocumentFile, fileReader), 0);
    };
    shown.vgbKey = vgbKeyObj(kTemplate);
    context->SetCompTemplateContext(shown);
    fileMessage(kLoadedFile);
    EXPECT_EQ(Shared().vgbKey.vgbkeyi, kCoastTemplate);
    EXPECT_EQ(Shared().editMode, 0);
    fileMessage(9700399);
    EXPECT_EQ(Shared().vgbKey.vgbkeyi, 0);
    EXPECT_EQ(Shared().editMode, 0);

    // A database document keeps no template slug: its record names the template, and changed
    // template settings rebuild the tree while it is in front.
    shown.vgbKey = vgbKeyObj(kCoastTemplate);
    shown.kvtKey = kvtKeyObj(kSouth);
    context->SetCompTemplateContext(shown);
    g_databaseDocument = const_cast<Document *>(loaded);
    {
        FrontDocumentRoutines routines = FrontDocumentRoutinesSlot.Get();
        routines.getDocDbContext = [](DataModelFactory *, const IxUIDRef &) { return g_databaseDocument; };
        testsupport::ScopedSlot<FrontDocumentRoutines> front(FrontDocumentRoutinesSlot, routines);
        document = ui.host.OpenDocument("Weekly flyer");
        ASSERT_NE(document, nullptr);
        EXPECT_EQ(receiver.OnMessage(MessageIds::kTemplateSettingsChanged, empty), 0);
        EXPECT_EQ(palette->GetProvider()->GetContext().kvtKey.kvtkeyi, kSouth);
        ui.host.CloseDocument(document);
        document = nullptr;
    }
    g_databaseDocument = nullptr;

    // The current template document changed: its template is shown for editing, with the open
    // template's variant type.
    ZTBuffer templateBuffer;
    IxStorageWriter templateWriter(&templateBuffer);
    KeyMessage current(MessageIds::kCurrentTemplateDocument, kTemplate, 0);
    ASSERT_EQ(templateWriter.Write(current), 0);
    IxStorageReader templateReader(&templateBuffer);
    EXPECT_EQ(receiver.OnMessage(MessageIds::kCurrentTemplateDocument, templateReader), 0);
    EXPECT_EQ(Shared().vgbKey.vgbkeyi, kTemplate);
    EXPECT_EQ(Shared().editMode, 1);
}

// The host's drag from the palette's tree onto a page: the tree's drawing area is the drag
// source, the page's receiver gets the palette's templates.
TEST_F(PalCompTemplateTest, TheHostDragsTheTreesTemplatesOntoAPage) {
    ASSERT_NE(IxDocDragManager::Get(), nullptr);
    // The transfer buffer the plug-in's start would give its drags.
    ZTBuffer transfer;
    testsupport::ScopedSetting<ZTBuffer *> shared(IxSettings().sharedBuffer, &transfer);
    ShowTemplate(kNorth);
    TemplateDocumentInFront();
    ASSERT_FALSE(HasFatalFailure());
    IPMUnknown *page = ui.host.NewWindow(PMRect(600, 100, 1000, 500));
    ASSERT_NE(page, nullptr);
    InterfacePtr<IControlView> view(static_cast<IControlView *>(CreateObject(0x7F0035, IControlView::kDefaultIID)));
    ASSERT_TRUE(view);
    view->Init(0x7F35, PMRect(0, 0, 400, 400), 0);
    InterfacePtr<IPanelControlData>(page, IPanelControlData::kDefaultIID)->AddWidget(view.get(), -1, 0);
    auto *receiver = new PageReceiver; // the session's manager owns it

    IControlView *tree = hostsim::ui::FindInTree(ui.host.Panel(PalCompTemplate::kWindowId), PalCompTemplate::kTree);
    ASSERT_NE(tree, nullptr);
    InterfacePtr<IPanelControlData> parts(tree, IPanelControlData::kDefaultIID);
    IControlView *area = parts ? parts->FindWidget(0xAD003, 9999) : nullptr;
    ASSERT_NE(area, nullptr) << "the tree's drawing area";
    ASSERT_EQ(palette->GetProvider()->SelectTemplates(Templates({kPriceTag, kBoxText}), ZTObjArr()), 1);
    const hostsim::ui::DragOutcome done = ui.host.DragAndDrop(area, SysPoint{20, 150}, {SysPoint{700, 200}});
    EXPECT_TRUE(done.started);
    EXPECT_TRUE(done.dropped);
    EXPECT_TRUE(done.accepted);
    EXPECT_EQ(receiver->type, PalCompTemplate::kDragTemplates);
    EXPECT_EQ(receiver->keys, (std::vector<int32_t>{kBoxText, kPriceTag}));

    // A group and a template together: the drag does not start.
    ASSERT_EQ(palette->GetProvider()->SelectTemplates(Templates({kSandal}), Groups({kOffers})), 1);
    receiver->type = 0;
    EXPECT_FALSE(ui.host.DragAndDrop(area, SysPoint{20, 150}, {SysPoint{700, 200}}).started);
    EXPECT_EQ(receiver->type, 0);
}

} // namespace pal_comp_template_test

namespace pal_comp_template_test {

inline IxMsgEventManager *g_posted = nullptr;
using uitesthooks::kCancel;
using uitesthooks::kOk;

// The palette's buttons over the template document in front, with the messages they post kept
// in a message manager of the test's and the user's answers given in turn.
class PalCompTemplateCommandsTest : public PalCompTemplateTest {
protected:
    void SetUp() override {
        PalCompTemplateTest::SetUp();
        if (HasFatalFailure())
            return;
        IxSessionData withMessages = IxSessionDataSlot.Get();
        withMessages.msgEventManager = [] { return g_posted; };
        messageSession = std::make_unique<testsupport::ScopedSlot<IxSessionData>>(IxSessionDataSlot, withMessages);
        g_posted = &posted;
        alerts.Fill(Answer);
        s_asked.clear();
        s_answers.clear();
    }
    void TearDown() override {
        g_posted = nullptr;
        messageSession.reset();
        PalCompTemplateTest::TearDown();
    }
    static int32_t Answer(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t defaultButton) {
        s_asked.push_back(testsupport::Narrow(text));
        if (s_answers.empty())
            return defaultButton;
        const int32_t answer = s_answers.front();
        s_answers.erase(s_answers.begin());
        return answer;
    }
    // The template-data messages queued (the selection's and the context's are left out).
    std::vector<int32_t> Posted() {
        std::vector<int32_t> ids;
        for (const testsupport::ModuleMessage &m : testsupport::QueuedMessages(posted))
            if (m.id == 1045 || m.id == 1046)
                ids.push_back(m.id);
        return ids;
    }
    bool Enabled(int32_t button) {
        IControlView *view = ui.host.PanelWidget(PalCompTemplate::kWindowId, button);
        return view && view->IsEnabled();
    }
    // The groups of the template document's editing store under the parent (0: the top), by name.
    std::vector<std::string> GroupsUnder(int32_t parent) {
        LBArray2 names;
        ClientCompTemplateMgr manager(factory);
        EXPECT_EQ(parent ? manager.ListSubfolderKeys(thiKeyObj(parent), 1, names, 1)
                         : manager.ListRootFolderKeys(vgbKeyObj(kTemplate), 1, names, 1),
                  0);
        std::vector<std::string> out;
        for (int32_t i = 0; i < names.GetCount(); ++i)
            out.push_back(testsupport::Narrow(*names.GetTextAt(i)));
        std::sort(out.begin(), out.end());
        return out;
    }
    void Select(const ZTObjArr &templates, const ZTObjArr &groups) {
        ASSERT_EQ(palette->GetProvider()->SelectTemplates(templates, groups), 1);
        palette->OnControlEvent(PalCompTemplate::kTree, 1);
    }

    IxMsgEventManager posted;
    std::unique_ptr<testsupport::ScopedSlot<IxSessionData>> messageSession;
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot};
    static inline std::vector<std::string> s_asked;
    static inline std::vector<int32_t> s_answers;
};

// The buttons follow the front document and the tree's selection: nothing but the toggles
// without a document; over the template document a group can be edited, deleted and get a
// subgroup, one template duplicated, the tree edited whatever is selected; templates of a
// database document's palette are not edited.
TEST_F(PalCompTemplateCommandsTest, TheButtonsFollowTheFrontDocumentAndTheSelection) {
    ShowTemplate(kNorth);
    const int32_t buttons[] = {view_pal_comp_template::kImagebutton, view_pal_comp_template::kPutIntoDocument,
                               view_pal_comp_template::kDuplicate,   view_pal_comp_template::kNewGroup,
                               view_pal_comp_template::kEditTree,    view_pal_comp_template::kDelete,
                               view_pal_comp_template::kToggleTree,  view_pal_comp_template::kToggleThumbnails};
    const auto states = [&] {
        std::vector<int32_t> on;
        palette->UpdateControls();
        for (int32_t id : buttons)
            on.push_back(Enabled(id) ? 1 : 0);
        return on;
    };
    Select(Templates({kPriceTag}), ZTObjArr());
    EXPECT_EQ(states(), (std::vector<int32_t>{0, 0, 0, 0, 0, 0, 1, 1})) << "no front document";
    // The popups and the check box: the filter over either kind of document, the variants over a
    // template document, the article selection over a database document only.
    const auto others = [&] {
        return std::vector<int32_t>{Enabled(view_pal_comp_template::kFilterPopup) ? 1 : 0,
                                    Enabled(view_pal_comp_template::kVariantPopup) ? 1 : 0,
                                    Enabled(view_pal_comp_template::kUseCurrentArticleSelectionForPlaceholder) ? 1 : 0};
    };
    EXPECT_EQ(others(), (std::vector<int32_t>{0, 0, 0})) << "no front document";

    TemplateDocumentInFront();
    ASSERT_FALSE(HasFatalFailure());
    const struct {
        const char *selection;
        ZTObjArr templates, groups;
        std::vector<int32_t> on;
    } cases[] = {
        // Put and delete of templates go only through the module, which is absent.
        {"one template: edited and duplicated", Templates({kPriceTag}), ZTObjArr(), {1, 0, 1, 1, 1, 0, 1, 1}},
        {"a template of a variant type is edited only through the module",
         Templates({kTwin}, kNorth),
         ZTObjArr(),
         {0, 0, 1, 1, 1, 0, 1, 1}},
        {"two templates: neither edited nor duplicated",
         Templates({kPriceTag, kBoxText}),
         ZTObjArr(),
         {0, 0, 0, 1, 1, 0, 1, 1}},
        {"one group", ZTObjArr(), Groups({kShoes}), {1, 0, 0, 1, 1, 1, 1, 1}},
        {"two groups", ZTObjArr(), Groups({kShoes, kOffers}), {0, 0, 0, 1, 1, 1, 1, 1}},
        {"a template and a group: only what needs no selection",
         Templates({kSandal}),
         Groups({kOffers}),
         {0, 0, 0, 1, 1, 0, 1, 1}},
    };
    for (const auto &c : cases) {
        Select(c.templates, c.groups);
        EXPECT_EQ(states(), c.on) << c.selection;
    }
    EXPECT_EQ(others(), (std::vector<int32_t>{1, 1, 0})) << "a template document";
}

// A new group goes under the one selected group, named as no sibling is; renaming keeps its own
// name allowed; each change marks the document and announces the groups.
TEST_F(PalCompTemplateCommandsTest, NewAndRenamedGroupsTakeNamesTheirSiblingsDoNotHave) {
    ShowTemplate(kNorth);
    TemplateDocumentInFront();
    ASSERT_FALSE(HasFatalFailure());
    Select(ZTObjArr(), Groups({kProducts}));
    bool okForSibling = true;
    std::u16string offered = u"?";
    ui.Step([&](IWindow *window) {
        offered = uidialoghost::TextOf(window, view_dlg_edit_text::kEdit);
        hostsim::user::Type(window, view_dlg_edit_text::kEdit, u"Shoes");
        okForSibling = uidialoghost::Enabled(window, kOk);
        hostsim::user::Type(window, view_dlg_edit_text::kEdit, u"Boots");
        uidialoghost::Click(window, kOk);
    });
    palette->OnControlEvent(view_pal_comp_template::kNewGroup, 0);
    EXPECT_EQ(offered, u"");
    EXPECT_FALSE(okForSibling) << "a sibling's name";
    EXPECT_EQ(GroupsUnder(kProducts), (std::vector<std::string>{"Bags", "Boots", "Shoes"}));
    EXPECT_EQ(Text("SELECT thithikeyi FROM thi WHERE thibezc = 'Boots' AND thivgbkeyi = 9810600"),
              std::to_string(kProducts))
        << "stored";
    EXPECT_EQ(Posted(), (std::vector<int32_t>{1045}));
    IxUIDRef front;
    ASSERT_TRUE(IxDocUtils::GetFrontDocument(front));
    EXPECT_TRUE(IxDocUtils::IsFrontDocModified(front));

    // Renamed: its own name may stay, a sibling's may not; Cancel changes nothing.
    Select(ZTObjArr(), Groups({kShoes}));
    bool okForOwn = false, okForOther = true;
    ui.Step([&](IWindow *window) {
        okForOwn = uidialoghost::Enabled(window, kOk);
        hostsim::user::Type(window, view_dlg_edit_text::kEdit, u"Bags");
        okForOther = uidialoghost::Enabled(window, kOk);
        hostsim::user::Type(window, view_dlg_edit_text::kEdit, u"Sneakers");
        uidialoghost::Click(window, kOk);
    });
    palette->OnControlEvent(view_pal_comp_template::kImagebutton, 0);
    EXPECT_TRUE(okForOwn);
    EXPECT_FALSE(okForOther);
    EXPECT_EQ(GroupsUnder(kProducts), (std::vector<std::string>{"Bags", "Boots", "Sneakers"}));
    // A double click in the tree does what Edit does.
    bool asked = false;
    ui.Step([&](IWindow *window) {
        asked = true;
        hostsim::user::Type(window, view_dlg_edit_text::kEdit, u"Slippers");
        uidialoghost::Click(window, kCancel);
    });
    palette->OnControlEvent(PalCompTemplate::kTree, 4);
    EXPECT_TRUE(asked);
    EXPECT_EQ(GroupsUnder(kProducts), (std::vector<std::string>{"Bags", "Boots", "Sneakers"}));
    EXPECT_TRUE(s_asked.empty()) << "no error shown";
}

// Deleting a group asks first; its subgroups and templates go to its parent after a second
// question; a subgroup named as one of the group's siblings stops it with a message.
TEST_F(PalCompTemplateCommandsTest, ADeletedGroupHandsItsContentToItsParentUnlessNamesWouldClash) {
    ShowTemplate(kNorth);
    TemplateDocumentInFront();
    ASSERT_FALSE(HasFatalFailure());
    ClientCompTemplateMgr manager(factory);
    thiData clash;
    clash.thivgbkeyi = kTemplate;
    clash.thibezc = ZTWString(u"Shoes");
    ASSERT_EQ(manager.CreateTemplateFolder(clash), 0);
    ASSERT_EQ(palette->Reload(1), 0);

    Select(ZTObjArr(), Groups({kProducts}));
    s_answers = {IxAlertYes};
    palette->OnControlEvent(view_pal_comp_template::kDelete, 0);
    ASSERT_EQ(s_asked.size(), 2u);
    EXPECT_EQ(s_asked[0], "Are you sure you want to delete the selected object(s)?");
    EXPECT_NE(s_asked[1].find("\"products\" cannot be deleted"), std::string::npos) << s_asked[0] << "|" << s_asked[1];
    EXPECT_EQ(GroupsUnder(0), (std::vector<std::string>{"Offers", "Shoes", "products"})) << "nothing deleted";
    EXPECT_TRUE(Posted().empty());

    // Without the clash: asked twice, the content moves up, the group is gone.
    ASSERT_EQ(manager.DeleteTemplateFolder(thiKeyObj(std::stoi(Text("SELECT max(thikeyi) FROM thi")))), 0);
    ASSERT_EQ(palette->Reload(1), 0);
    Select(ZTObjArr(), Groups({kProducts}));
    s_asked.clear();
    s_answers = {IxAlertYes, IxAlertNo};
    palette->OnControlEvent(view_pal_comp_template::kDelete, 0);
    ASSERT_EQ(s_asked.size(), 2u);
    EXPECT_NE(s_asked[1].find("template group \"products\" will be moved to the parent group"), std::string::npos)
        << s_asked[1];
    EXPECT_EQ(GroupsUnder(0), (std::vector<std::string>{"Offers", "products"})) << "No keeps the group";

    s_asked.clear();
    s_answers = {IxAlertYes, IxAlertYes};
    palette->OnControlEvent(view_pal_comp_template::kDelete, 0);
    EXPECT_EQ(s_asked.size(), 2u);
    EXPECT_EQ(GroupsUnder(0), (std::vector<std::string>{"Bags", "Offers", "Shoes"}));
    const CompTemplate *priceTag = manager.GetCompTemplate(kypKeyObj(kPriceTag, 0), 1, 0);
    ASSERT_NE(priceTag, nullptr);
    EXPECT_EQ(priceTag->GetData().kypthikeyi, 0) << "at the top now";
    EXPECT_EQ(Posted(), (std::vector<int32_t>{1045}));

    // An empty group is asked about once.
    Select(ZTObjArr(), Groups({kOffers}));
    s_asked.clear();
    s_answers = {IxAlertYes};
    palette->OnControlEvent(view_pal_comp_template::kDelete, 0);
    EXPECT_EQ(s_asked.size(), 1u);
    EXPECT_EQ(GroupsUnder(0), (std::vector<std::string>{"Bags", "Shoes"}));
}

// The template manager of the session whose subgroup lists fail once asked to.
class FailingSubgroupLists : public CompTemplateMgrImpl {
public:
    using CompTemplateMgrImpl::CompTemplateMgrImpl;
    int32_t ListSubfolderKeys(const thiKeyObj &folder, int32_t edit, LBArray2 &names, int32_t deleted) override {
        return failing ? ZTErr::SQL_NOUPD : CompTemplateMgrImpl::ListSubfolderKeys(folder, edit, names, deleted);
    }
    bool failing = false;
};

// A group whose subgroups cannot be listed is kept: the listing's error is shown after the
// question, and nothing is moved or deleted.
TEST_F(PalCompTemplateCommandsTest, AGroupWhoseSubgroupsCannotBeListedIsKeptWithTheErrorShown) {
    ShowTemplate(kNorth);
    TemplateDocumentInFront();
    ASSERT_FALSE(HasFatalFailure());
    ZTUnknown *model = factory->GetManager(4763);
    ASSERT_NE(model, nullptr);
    model->Release();
    auto *failing = new FailingSubgroupLists(model);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, ICompTemplateMgr::kInterfaceId, failing), 0);
    ASSERT_EQ(palette->Reload(1), 0);
    Select(ZTObjArr(), Groups({kProducts}));
    failing->failing = true;
    s_asked.clear();
    s_answers = {IxAlertYes, IxAlertOk};
    palette->OnControlEvent(view_pal_comp_template::kDelete, 0);
    failing->failing = false;
    EXPECT_EQ(s_asked.size(), 2u) << "the question, then the error";
    EXPECT_EQ(GroupsUnder(0), (std::vector<std::string>{"Offers", "products"})) << "nothing deleted";
    EXPECT_TRUE(Posted().empty());
}

// A duplicate must get a name no template of the document has, its own included.
TEST_F(PalCompTemplateCommandsTest, ADuplicateNeedsANameOfItsOwn) {
    ShowTemplate(kNorth);
    TemplateDocumentInFront();
    ASSERT_FALSE(HasFatalFailure());
    Select(Templates({kPriceTag}), ZTObjArr());
    std::u16string offered;
    bool okForOwn = true;
    ui.Step([&](IWindow *window) {
        offered = uidialoghost::TextOf(window, view_dlg_edit_text::kEdit);
        okForOwn = uidialoghost::Enabled(window, kOk);
        hostsim::user::Type(window, view_dlg_edit_text::kEdit, u"Price tag copy");
        uidialoghost::Click(window, kOk);
    });
    palette->OnControlEvent(view_pal_comp_template::kDuplicate, 0);
    EXPECT_EQ(offered, u"Price tag");
    EXPECT_FALSE(okForOwn);
    EXPECT_EQ(Text("SELECT kyptyps || ',' || kypthikeyi FROM kyp WHERE kypbezc = 'Price tag copy'"),
              "1," + std::to_string(kProducts));
    EXPECT_EQ(Posted(), (std::vector<int32_t>{1046}));
    EXPECT_TRUE(s_asked.empty()) << (s_asked.empty() ? "" : s_asked[0]);
}

// Edit opens the editor on the template's row; OK writes the row back into the template of the
// document's editing store and announces the change, Cancel keeps it.
TEST_F(PalCompTemplateCommandsTest, EditWritesTheEditorsRowBackIntoTheTemplate) {
    ShowTemplate(kNorth);
    TemplateDocumentInFront();
    ASSERT_FALSE(HasFatalFailure());
    Select(Templates({kPriceTag}), ZTObjArr());
    std::u16string shown;
    ui.Step([&](IWindow *window) {
        shown = uidialoghost::TextOf(window, view_pal_comp_template_general::kName);
        hostsim::user::Type(window, view_pal_comp_template_general::kName, u"Price label");
        uidialoghost::Click(window, kOk);
    });
    palette->OnControlEvent(view_pal_comp_template::kImagebutton, 0);
    EXPECT_EQ(shown, u"Price tag");
    ClientCompTemplateMgr manager(factory);
    const CompTemplate *edited = manager.GetCompTemplate(kypKeyObj(kPriceTag, 0), 1, 0);
    ASSERT_NE(edited, nullptr);
    EXPECT_EQ(testsupport::Narrow(edited->GetData().kypbezc), "Price label");
    EXPECT_EQ(Posted(), (std::vector<int32_t>{1045}));

    bool opened = false;
    ui.Step([&](IWindow *window) {
        opened = true;
        hostsim::user::Type(window, view_pal_comp_template_general::kName, u"Other");
        uidialoghost::Click(window, kCancel);
    });
    // A double-clicked thumbnail opens it too.
    palette->GetProvider()->GetThumbnailData()->SelectKeys(Templates({kPriceTag}));
    palette->OnControlEvent(view_pal_comp_template::kThumbnails, 2);
    EXPECT_TRUE(opened);
    EXPECT_EQ(testsupport::Narrow(edited->GetData().kypbezc), "Price label") << "cancelled";
    EXPECT_TRUE(s_asked.empty()) << (s_asked.empty() ? "" : s_asked[0]);
}

// Templates and groups dropped on the tree over the template document: a group moves under the
// group it is dropped on, one dropped into its own child or beside a group of its name stays
// with the message and the others still move; templates move into the group; over the free
// area the top level is the target. Only the palette's payloads are taken, and only over a
// template document.
// The template manager of the session whose names list of a template document cannot be read.
class FailingNameLists : public CompTemplateMgrImpl {
public:
    using CompTemplateMgrImpl::CompTemplateMgrImpl;
    int32_t ListDocTemplateTemplateKeys(const vgbKeyObj &, int32_t, LBArray2 &, int32_t, int32_t) override {
        return ZTErr::SQL_NOUPD;
    }
};

// The template manager of the session that cannot move one template.
class FailingTemplateMove : public CompTemplateMgrImpl {
public:
    FailingTemplateMove(ZTUnknown *model, int32_t stuck) : CompTemplateMgrImpl(model), m_stuck(stuck) {}
    int32_t MoveCompTemplateToFolder(const kypKeyObj &key, const thiKeyObj &folder) override {
        return key.kypkeyi == m_stuck ? ZTErr::SQL_NOUPD : CompTemplateMgrImpl::MoveCompTemplateToFolder(key, folder);
    }

private:
    int32_t m_stuck;
};

TEST_F(PalCompTemplateCommandsTest, DroppedGroupsAndTemplatesMoveIntoTheTargetGroupUnlessRefused) {
    ShowTemplate(kNorth);
    const auto payload = [](int32_t type, std::initializer_list<int32_t> keys) {
        ZTObjArr list;
        for (int32_t key : keys)
            EXPECT_EQ(type == PalCompTemplate::kDragTemplates ? list.Add(kypKeyObj(key, 0)) : list.Add(thiKeyObj(key)),
                      0);
        DataSetArrMessage message(type, list);
        ZTBuffer buffer;
        IxStorageWriter writer(&buffer);
        EXPECT_EQ(writer.Write(message), 0);
        return buffer;
    };
    const ZTBuffer groups = payload(PalCompTemplate::kDragGroups, {kProducts, kOffers});
    {
        IxStorageReader reader(&groups);
        EXPECT_EQ(palette->CanAcceptDrag(ZTRealPoint(), reader), 0) << "no template document in front";
    }
    TemplateDocumentInFront();
    ASSERT_FALSE(HasFatalFailure());
    {
        IxStorageReader reader(&groups);
        EXPECT_EQ(palette->CanAcceptDrag(ZTRealPoint(), reader), 1);
        const ZTBuffer other = payload(5, {kOffers});
        IxStorageReader foreign(&other);
        EXPECT_EQ(palette->CanAcceptDrag(ZTRealPoint(), foreign), 0);
    }
    // products into its own child Shoes: refused; Offers goes there.
    {
        IxStorageReader reader(&groups);
        EXPECT_EQ(palette->DropOnto(kShoes, reader), 0) << log.All();
    }
    ASSERT_EQ(s_asked, std::vector<std::string>{"A template group cannot be moved into one of its children."});
    EXPECT_EQ(GroupsUnder(0), std::vector<std::string>{"products"});
    EXPECT_EQ(GroupsUnder(kShoes), std::vector<std::string>{"Offers"});
    ZTObjArr selectedGroups;
    ASSERT_EQ(palette->GetProvider()->GetTreeSelection(nullptr, &selectedGroups, nullptr, nullptr), 1);
    ASSERT_EQ(selectedGroups.GetCount(), 1) << "the moved group selected alone";
    EXPECT_EQ(static_cast<const thiKeyObj *>(selectedGroups.GetAt(0))->thikeyi, kOffers);
    // A top-level group named Bags: the Bags of products cannot go to the top level.
    thiData top;
    top.thivgbkeyi = kTemplate;
    top.thibezc = ZTWString(u"Bags");
    ASSERT_EQ(ClientCompTemplateMgr(factory).CreateTemplateFolder(top), 0);
    s_asked.clear();
    const ZTBuffer bags = payload(PalCompTemplate::kDragGroups, {9810603, kShoes});
    {
        IxStorageReader reader(&bags);
        EXPECT_EQ(palette->DropOnto(0, reader), 0) << log.All();
    }
    EXPECT_EQ(s_asked, std::vector<std::string>{
                           "The template group cannot be moved because there is already a group with this name."});
    EXPECT_EQ(GroupsUnder(0), (std::vector<std::string>{"Bags", "Shoes", "products"})) << "Shoes still moved";
    EXPECT_EQ(GroupsUnder(kProducts), std::vector<std::string>{"Bags"});
    const auto contextGroup = [&] {
        CompTemplateContext current;
        context->GetCompTemplateContext(current);
        return current.thiKey.thikeyi;
    };
    EXPECT_EQ(contextGroup(), kShoes) << "the one group moved is the context's group";
    // A template into Offers.
    const ZTBuffer templates = payload(PalCompTemplate::kDragTemplates, {kPriceTag});
    {
        IxStorageReader reader(&templates);
        EXPECT_EQ(palette->DropOnto(kOffers, reader), 0) << log.All();
    }
    const CompTemplate *moved = ClientCompTemplateMgr(factory).GetCompTemplate(kypKeyObj(kPriceTag, 0), 1, 0);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->GetData().kypthikeyi, kOffers);
    EXPECT_EQ(s_asked.size(), 1u) << "no further message";
    EXPECT_EQ(contextGroup(), kOffers) << "the target group is the context's";
    ZTObjArr chosen;
    context->GetCompTemplates(chosen);
    ASSERT_EQ(chosen.GetCount(), 1);
    EXPECT_EQ(static_cast<const kypKeyObj *>(chosen.GetAt(0))->kypkeyi, kPriceTag) << "with the moved template";

    // Offers dropped on Shoes, where it is already: Shoes has a group of its name. Nothing moved,
    // yet the tree is shown afresh without a selection and the document is marked changed.
    auto *host = static_cast<hostsim::HostDataBase *>(document);
    host->SetModified(false);
    ASSERT_EQ(palette->GetProvider()->GetTreeSelection(nullptr, nullptr, nullptr, nullptr), 1);
    s_asked.clear();
    const ZTBuffer offers = payload(PalCompTemplate::kDragGroups, {kOffers});
    {
        IxStorageReader reader(&offers);
        EXPECT_EQ(palette->DropOnto(kShoes, reader), 0) << log.All();
    }
    EXPECT_EQ(s_asked, std::vector<std::string>{
                           "The template group cannot be moved because there is already a group with this name."});
    EXPECT_EQ(GroupsUnder(kShoes), std::vector<std::string>{"Offers"});
    EXPECT_EQ(palette->GetProvider()->GetTreeSelection(nullptr, nullptr, nullptr, nullptr), 0)
        << "the selection is cleared";
    EXPECT_TRUE(host->IsModified()) << "marked changed although every group was refused";

    // A move that fails stops the moves; the one made before it still marks the document.
    ZTUnknown *model = factory->GetManager(4763);
    ASSERT_NE(model, nullptr);
    model->Release();
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, ICompTemplateMgr::kInterfaceId,
                                            new FailingTemplateMove(model, kPriceTag)),
              0);
    host->SetModified(false);
    const ZTBuffer stuck = payload(PalCompTemplate::kDragTemplates, {kBoxText, kPriceTag});
    {
        IxStorageReader reader(&stuck);
        EXPECT_EQ(palette->DropOnto(kShoes, reader), ZTErr::SQL_NOUPD);
    }
    const CompTemplate *first = ClientCompTemplateMgr(factory).GetCompTemplate(kypKeyObj(kBoxText, 0), 1, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetData().kypthikeyi, kShoes);
    EXPECT_TRUE(host->IsModified()) << "the move that was made is kept with the document";
}

// Edit ends with the names list's own code when that list cannot be read, and a template that
// is gone is still "not found"; the editor never opens and nothing is announced.
TEST_F(PalCompTemplateCommandsTest, EditPassesOnTheCodeOfANamesListThatCannotBeRead) {
    ShowTemplate(kNorth);
    TemplateDocumentInFront();
    ASSERT_FALSE(HasFatalFailure());
    ZTUnknown *model = factory->GetManager(4763);
    ASSERT_NE(model, nullptr);
    model->Release();
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, ICompTemplateMgr::kInterfaceId, new FailingNameLists(model)), 0);
    // No dialog step is scripted: an editor opened would be a host fault.
    EXPECT_EQ(palette->EditTemplate(kypKeyObj(kPriceTag, 0)), ZTErr::SQL_NOUPD);
    EXPECT_EQ(palette->EditTemplate(kypKeyObj(kPriceTag + 999, 0)), VESKNGERR_KYP_NOTFOUND);
    EXPECT_TRUE(Posted().empty());
}

// With the template documents module: Delete takes the selected templates away through it, after
// the question, and announces that templates went.
class PalCompTemplateModuleTest : public PalCompTemplateCommandsTest {
protected:
    ModVgb *PaletteModule() override {
        // The module manager owns it, as every module.
        vgb = new ModVgb;
        vgb->SetApp(&ui.app);
        return vgb;
    }
    ModVgb *vgb = nullptr;
    // The deletion runs as a command of the host.
    testsupport::ScopedSlot<IxProcessCommandFn> commands{IxProcessCommandSlot, IxCmdUtilsHostProcess()};
};

// The interface language changed: the module has the palette fill its filter popup again from
// the texts, keeping the chosen filter.
class SwitchedTexts : public ZTTextHandler {
public:
    explicit SwitchedTexts(ZTTextHandler &english) : m_english(english) { ZTSetApplicationTextHandler(this); }
    ~SwitchedTexts() override { ZTSetApplicationTextHandler(&m_english); }
    int32_t GetText(int32_t key, ZTWString &out) override {
        if (key == 0x60635) {
            out = ZTWString(u"Layoutobjekt-Vorlagen");
            return 0;
        }
        return m_english.GetText(key, out);
    }

private:
    ZTTextHandler &m_english;
};

TEST_F(PalCompTemplateModuleTest, ALanguageChangeFillsTheFilterPopupAgainInTheNewTexts) {
    testsupport::ScopedSlot<ModVgbPalettes> routines{ModVgbPalettesSlot, CompTemplatePaletteRoutines()};
    ShowTemplate(kNorth, comptemplatekinds::kLayoutObject);
    ASSERT_EQ(palette->GetSelectedFilter(), comptemplatekinds::kLayoutObject);
    EXPECT_EQ(testsupport::Narrow(*palette->GetFilterEntries().GetTextAt(1)), "Layout object templates");
    SwitchedTexts german(labels);
    vgb->ApplyPaletteLanguage(2);
    EXPECT_EQ(testsupport::Narrow(*palette->GetFilterEntries().GetTextAt(1)), "Layoutobjekt-Vorlagen");
    EXPECT_EQ(palette->GetSelectedFilter(), comptemplatekinds::kLayoutObject) << "the chosen filter stays";
}

// The configuration module's settings record, as the settings dialog leaves it.
class ThumbSizeConfig : public ModVeskLayoutBase, public testsupport::ConfigModuleDouble {
public:
    ThumbSizeConfig() : ModVeskLayoutBase(ModuleIds::kModConfig) {}
    ConfigData *GetConfigData() override { return &data; }
    ConfigData data;
};

TEST_F(PalCompTemplateModuleTest, TheRefreshAtLoginGivesThePaletteTheConfiguredThumbnailSizeWithinItsBounds) {
    testsupport::ScopedSlot<ModVgbPalettes> routines{ModVgbPalettesSlot, CompTemplatePaletteRoutines()};
    ShowTemplate(kNorth);
    CompTemplateImageListData *strip = palette->GetProvider()->GetThumbnailData();
    ASSERT_NE(strip, nullptr);
    // The manager owns the configuration module.
    auto *config = new ThumbSizeConfig;
    const struct {
        int16_t configured;
        uint16_t shown;
    } cases[] = {{180, 180}, {400, 250}, {20, 50}};
    for (const auto &c : cases) {
        config->data.ThumbSize = c.configured;
        ASSERT_EQ(vgb->ReadConfiguration(), 0);
        EXPECT_EQ(strip->GetCellWidth(), c.shown) << c.configured;
        EXPECT_EQ(strip->GetCellHeight(), c.shown) << c.configured;
    }
    ui.app.factory = nullptr;
    config->data.ThumbSize = 120;
    EXPECT_EQ(vgb->RefreshCompTemplatePalette(), 0);
    EXPECT_EQ(strip->GetCellWidth(), 50u) << "without a login the palette is left alone";
    ui.app.factory = &factory;
}

TEST_F(PalCompTemplateModuleTest, TheModulesArticleSelectionFlagShowsInThePalettesCheckBox) {
    testsupport::ScopedSlot<ModVgbPalettes> routines{ModVgbPalettesSlot, CompTemplatePaletteRoutines()};
    ShowTemplate(kNorth);
    auto checked = [this] {
        InterfacePtr<ITriStateControlData> box(
            ui.host.PanelWidget(PalCompTemplate::kWindowId,
                                view_pal_comp_template::kUseCurrentArticleSelectionForPlaceholder),
            ITriStateControlData::kDefaultIID);
        return box && box->IsSelected();
    };
    for (const int32_t flag : {1, 0, 1}) {
        vgb->SetUseCurrentArticleSelection(flag);
        EXPECT_EQ(vgb->GetUseCurrentArticleSelection(), flag);
        EXPECT_EQ(checked(), flag == 1);
    }
}

TEST_F(PalCompTemplateModuleTest, DeleteTakesTheSelectedTemplatesAwayAfterTheQuestion) {
    ShowTemplate(kNorth);
    TemplateDocumentInFront();
    ASSERT_FALSE(HasFatalFailure());
    palette->UpdateControls();
    Select(Templates({kPriceTag, kBoxText}), ZTObjArr());
    EXPECT_TRUE(Enabled(view_pal_comp_template::kDelete));
    ClientCompTemplateMgr manager(factory);
    s_answers = {IxAlertNo};
    palette->OnControlEvent(view_pal_comp_template::kDelete, 0);
    EXPECT_NE(manager.GetCompTemplate(kypKeyObj(kPriceTag, 0), 1, 0), nullptr) << "No keeps them";
    EXPECT_TRUE(Posted().empty());

    s_asked.clear();
    s_answers = {IxAlertYes};
    palette->OnControlEvent(view_pal_comp_template::kDelete, 0);
    ASSERT_EQ(s_asked.size(), 1u) << "no error";
    EXPECT_EQ(manager.GetCompTemplate(kypKeyObj(kPriceTag, 0), 1, 0), nullptr);
    EXPECT_EQ(manager.GetCompTemplate(kypKeyObj(kBoxText, 0), 1, 0), nullptr);
    EXPECT_NE(manager.GetCompTemplate(kypKeyObj(kSandal, 0), 1, 0), nullptr) << "not selected";
    EXPECT_EQ(Posted(), (std::vector<int32_t>{1046}));
}

// Page items of the template document in front become a template, and are read again into one,
// through the palette's buttons, the real editor and the module.
class PalCompTemplateFromPageTest : public PalCompTemplateModuleTest {
protected:
    // The user's layout selection in the front document.
    void SelectItems(std::initializer_list<UID> items) { ASSERT_TRUE(ui.host.SelectItems(document, items)); }
    IxUIDRef H(UID item) const { return UIDRefToIxUIDRef(UIDRef(document, item)); }
    // The template document in front with a laid-out spread to draw on.
    void LaidOutTemplateDocumentInFront() {
        document = ui.host.NewDocument("Palette flyer");
        ASSERT_NE(document, nullptr);
        ui.host.FrontDocument(document);
        const IxUIDRef doc = UIDRefToIxUIDRef(UIDRef(document, document->GetRootUID()));
        VgbSlug slug(kTemplate, 1, 2);
        ASSERT_EQ(IxSlugUtils::SetSlug(doc, slug), 0);
    }
    std::string Column(const std::string &sql) { return Text(sql); }
    // The fields module installed; the module manager owns it.
    static void WithFields() { new FormatFields; }

    testsupport::ScopedSlot<ModVgbPalettes> editor{ModVgbPalettesSlot, CompTemplatePaletteRoutines};
    testsupport::ObjectModelSlots objects;
    testsupport::ScopedSlot<IxBoxScanerHost> walk{IxBoxScanerHostSlot, InBoxScanerRoutines};
    testsupport::ScopedSlot<IxUtilsHost> utils{IxUtilsHostSlot, InUtilsRoutines};
    testsupport::ScopedSlot<IxSnapShotHost> snapshots{IxSnapShotHostSlot, InSnapShotUtilsRoutines};
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
    testsupport::ScopedSlot<IxInterchangeRoutines> aic{IxHostInterchangeSlot, InXMLInterchangeRoutines};
};

// New from document follows the filter's kind and the selection: an asset frame with the asset
// filter makes, after the editor's OK, one global asset template (the template has no cluster of
// its catalogue type's) in the selected group, tied to the frame. Read from document asks, refuses
// a selection of the wrong kind with a message, and stores the new layout after the editor.
TEST_F(PalCompTemplateFromPageTest, NewFromDocumentMakesATemplateOfTheFiltersKindAndReadStoresTheNewLayout) {
    WithFields();
    ShowTemplate(kNorth, 9007);
    LaidOutTemplateDocumentInFront();
    ASSERT_FALSE(HasFatalFailure());
    const UID layer = ui.host.LayerOf(document);
    const UID picture = ui.host.Frame(document, layer, PMRect(0, 0, 80, 40));
    IxBldSlug image(4711);
    ASSERT_EQ(InSlugUtils::WriteSlug(H(picture), image), 0);
    Select(ZTObjArr(), Groups({kShoes}));
    palette->UpdateControls();
    EXPECT_FALSE(Enabled(view_pal_comp_template::kNewFromDocument)) << "nothing selected on the page";
    SelectItems({picture});
    palette->UpdateControls();
    EXPECT_TRUE(Enabled(view_pal_comp_template::kNewFromDocument));
    EXPECT_FALSE(Enabled(view_pal_comp_template::kReadFromDocument)) << "no single template chosen";

    ui.Step([&](IWindow *window) {
        hostsim::user::Type(window, view_pal_comp_template_general::kName, u"Crate");
        uidialoghost::Click(window, kOk);
    });
    palette->OnControlEvent(view_pal_comp_template::kNewFromDocument, 0);
    EXPECT_TRUE(s_asked.empty()) << (s_asked.empty() ? "" : s_asked[0]);
    EXPECT_EQ(Column("SELECT COUNT(*) || ' ' || MAX(kypkvtkeyi) || ' ' || MAX(kyptyps) || ' ' || MAX(kyplf1i) || ' ' "
                     "|| MAX(kyplf2i) || ' ' || MAX(kypthikeyi) FROM kyp WHERE kypbezc = 'Crate'"),
              "1 0 3 -1 4711 " + std::to_string(kShoes))
        << "the editor's asset tab keeps the frame's image as the template's fixed asset (-1); " << log.All();
    const std::string key = Column("SELECT kypkeyi FROM kyp WHERE kypbezc = 'Crate'");
    KypSlug tie;
    ASSERT_EQ(IxSlugUtils::GetSlug(H(picture), tie), 1);
    EXPECT_EQ(std::to_string(tie.kypkey), key);
    EXPECT_EQ(Posted(), (std::vector<int32_t>{1046}));

    // The palette reloaded as the message makes it: the new template is in its group's strip,
    // picked there it becomes the context's selected template and the information line tells
    // its kind and size; the palette is drawn into a PNG for people to look at.
    ASSERT_EQ(palette->Reload(1), 0);
    Select(ZTObjArr(), Groups({kShoes}));
    CompTemplateImageListData *strip = palette->GetProvider()->GetThumbnailData();
    const std::vector<int32_t> inStrip = Keys(strip->GetKeys());
    ASSERT_NE(std::find(inStrip.begin(), inStrip.end(), std::stoi(key)), inStrip.end());
    strip->SelectKeys(Templates({std::stoi(key)}));
    palette->OnControlEvent(view_pal_comp_template::kThumbnails, 1);
    EXPECT_EQ(Published(), (std::vector<int32_t>{std::stoi(key)}));
    EXPECT_EQ(testsupport::Narrow(palette->GetInfoText()), "Asset; 80.00pt x 40.00pt");
    {
        IControlView *panel = ui.host.Panel(PalCompTemplate::kWindowId);
        ASSERT_NE(panel, nullptr);
        ui.host.Drawing().AddWindow(panel);
        panel->Invalidate();
        ui.host.RunUpdatePass();
        const std::vector<hostsim::ui::DrawOp> ops = ui.host.TakeDrawing(panel);
        std::string drawn;
        for (const hostsim::ui::DrawOp &op : ops)
            drawn += op.ToString() + "\n";
        EXPECT_NE(drawn.find("Shoes"), std::string::npos) << drawn;
        testsupport::TempFolder pictures("vesk-comp-template-palette-png");
        const std::string png = pictures.Path() + "/comp-template-palette.png";
        EXPECT_TRUE(hostsim::ui::WriteRecordingPNG(ops, 300, 600, png));
        EXPECT_GT(std::filesystem::file_size(png), 100u);
    }

    // A text template cannot be read from a picture frame: the message names its type.
    ShowTemplate(kNorth);
    Select(Templates({kPriceTag}), ZTObjArr());
    palette->UpdateControls();
    EXPECT_FALSE(Enabled(view_pal_comp_template::kNewFromDocument)) << "all kinds: no kind for a new template";
    EXPECT_FALSE(Enabled(view_pal_comp_template::kReadFromDocument));
    EXPECT_EQ(palette->ReadTemplateFromDocument(kypKeyObj(kPriceTag, 0)), 0);
    ASSERT_EQ(s_asked.size(), 1u);
    EXPECT_EQ(s_asked[0], "The selected boxes cannot be read out as component template of type \"Text\".");

    // The asset template Sandal is read from a wider frame after the question and the editor.
    const UID wide = ui.host.Frame(document, layer, PMRect(100, 0, 300, 50));
    SelectItems({wide});
    Select(Templates({kSandal}), ZTObjArr());
    palette->UpdateControls();
    EXPECT_TRUE(Enabled(view_pal_comp_template::kReadFromDocument));
    s_asked.clear();
    s_answers = {IxAlertNo};
    palette->OnControlEvent(view_pal_comp_template::kReadFromDocument, 0);
    ASSERT_EQ(s_asked.size(), 1u);
    EXPECT_EQ(s_asked[0], "Are you sure you want to update this template?");
    ClientCompTemplateMgr manager(factory);
    double width = 0, height = 0;
    manager.GetCompTemplate(kypKeyObj(kSandal, 0), 1, 0)->GetSize(width, height);
    EXPECT_DOUBLE_EQ(width, 150) << "No leaves it";
    // Sandal's stored price format: the read mode's format tab holds it, and OK without a change
    // to it leaves it stored.
    IxAttributeStorage attributes;
    ASSERT_EQ(attributes.SetDouble(6915, 9.0), 0);
    plfData price;
    price.plfmtys = 3;
    price.plfmaskeyi = kSandal;
    price.plftyps = PalPlhFormat::kPriceField;
    ASSERT_EQ(TextToXMLParts(&attributes, price.plfoptc, price.plfcltc), 0);
    const plfKeyObj priceKey(3, kSandal, PalPlhFormat::kPriceField, 0);
    ASSERT_EQ(PlhFormatMgr(factory).SetPlhFormat(priceKey, price), 0);
    s_answers = {IxAlertYes};
    std::vector<ZTWString> shownFormat;
    ui.Step([&](IWindow *window) {
        auto *editor = dynamic_cast<DlgCompTemplate *>(IxWindowManager::Get()->FindWindow(DlgCompTemplate::kWindowId));
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(editor->GetPlaceholderFormatTab(), nullptr) << "the read mode has the format tab";
        ASSERT_EQ(editor->GetPlaceholderFormatTab()->GetWorkingFormats().GetCount(), 1) << "the stored format";
        uidialoghost::Click(window, kOk);
    });
    palette->OnControlEvent(view_pal_comp_template::kReadFromDocument, 0);
    manager.GetCompTemplate(kypKeyObj(kSandal, 0), 1, 0)->GetSize(width, height);
    EXPECT_DOUBLE_EQ(width, 200) << log.All();
    EXPECT_DOUBLE_EQ(height, 50);
    ASSERT_EQ(IxSlugUtils::GetSlug(H(wide), tie), 1);
    EXPECT_EQ(tie.kypkey, kSandal);
    EXPECT_EQ(Posted(), (std::vector<int32_t>{1046, 1045}));
    EXPECT_EQ(s_asked.size(), 2u) << "no error shown";
    EXPECT_NE(PlhFormatMgr(factory).GetPlhFormat(priceKey, 1), nullptr) << "the unchanged format stays";

    // Twin is bound to a variant type: the user keeps the preselected North in the choice of
    // variant types, so only North's row takes the layout of a third frame.
    const UID third = ui.host.Frame(document, layer, PMRect(0, 100, 60, 130));
    SelectItems({third});
    Select(Templates({kTwin}, kNorth), ZTObjArr());
    palette->UpdateControls();
    ASSERT_TRUE(Enabled(view_pal_comp_template::kReadFromDocument));
    s_answers = {IxAlertYes};
    std::vector<std::string> offered;
    ui.Step([&](IWindow *window) {
        for (const auto &row : selectionuser::Rows(window, view_dlg_select::kList))
            offered.push_back(testsupport::Narrow(ZTWString(row.c_str())));
        uidialoghost::Click(window, kOk);
    });
    ui.Step([&](IWindow *window) { uidialoghost::Click(window, kOk); });
    palette->OnControlEvent(view_pal_comp_template::kReadFromDocument, 0);
    EXPECT_EQ(offered.size(), 2u) << "the template's variant types";
    double northWidth = 0, southWidth = 0;
    manager.GetCompTemplate(kypKeyObj(kTwin, kNorth), 1, 0)->GetSize(northWidth, height);
    manager.GetCompTemplate(kypKeyObj(kTwin, kSouth), 1, 0)->GetSize(southWidth, height);
    EXPECT_DOUBLE_EQ(northWidth, 60) << log.All();
    EXPECT_DOUBLE_EQ(southWidth, 0) << "not chosen";
}

// A copy text box's editor lists its copy-text templates as chosen and the document's others as
// offered; after OK the chosen ones are its assignments, with its layout's first story's text.
TEST_F(PalCompTemplateFromPageTest, EditKeepsTheCopyTextTemplatesChosenForACopyTextBox) {
    constexpr int32_t kOfferBox = 9810614;
    Sql("INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kypthikeyi, kypbezc, kyptyps, kyplf1i, kypbfls, "
        "kypwidi, kypheii) VALUES (9810614, 0, 9810600, 9810601, 'Offer box', 4, 0, 0, 6553600, 3276800)");
    // A stored text frame as its layout.
    Sql("INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) SELECT 9810614, 1, 0, bloblob FROM blo "
        "WHERE blotyps = 1 AND bloobjkeyi = 23400010");
    Sql("INSERT INTO tcz (tczcobkeyi, tcztyps, tczvarkeyi, tcztobkeyi, tcztf1c, tczlf1i) VALUES "
        "(9810614, 320, 0, 9810611, '', 0)");
    ASSERT_EQ(DocTemplateMgr(factory).ReleaseTemplate(vgbKeyObj(kTemplate), 1), 0);
    ASSERT_EQ(DocTemplateMgr(factory).LoadTemplate(vgbKeyObj(kTemplate), 1, nullptr, nullptr), 0) << log.All();
    ShowTemplate(kNorth);
    TemplateDocumentInFront();
    ASSERT_FALSE(HasFatalFailure());
    Select(Templates({kOfferBox}), ZTObjArr());
    std::vector<std::u16string> chosen, offered;
    ui.Step([&](IWindow *window) {
        ASSERT_TRUE(hostsim::user::SelectTab(window, view_comp_template::kRiderId, 1));
        chosen = selectionuser::Rows(window, view_pal_comp_template_choose_ft_templates::kSelected);
        offered = selectionuser::Rows(window, view_pal_comp_template_choose_ft_templates::kAvailable);
        const auto box = std::find_if(offered.begin(), offered.end(),
                                      [](const std::u16string &row) { return row.rfind(u"Box text", 0) == 0; });
        ASSERT_NE(box, offered.end());
        templatetabdoubles::ListClicks{window}.ClickRow(view_pal_comp_template_choose_ft_templates::kAvailable,
                                                        int32_t(box - offered.begin()));
        uidialoghost::Click(window, view_pal_comp_template_choose_ft_templates::kAdd);
        uidialoghost::Click(window, kOk);
    });
    palette->OnControlEvent(view_pal_comp_template::kImagebutton, 0);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].rfind(u"Price tag", 0), 0u) << testsupport::Narrow(ZTWString(chosen[0].c_str()));
    EXPECT_EQ(std::count_if(offered.begin(), offered.end(),
                            [](const std::u16string &row) { return row.rfind(u"Price tag", 0) == 0; }),
              0)
        << "an assigned template is not offered again";
    // Only text templates hold copy text: the layout zebra, the asset Sandal, the layout Twin and
    // the box itself are not offered.
    ASSERT_EQ(offered.size(), 1u) << ::testing::PrintToString(offered);
    EXPECT_EQ(offered[0].rfind(u"Box text", 0), 0u);
    // Stored with the template, in the chosen order, each with the first story's text.
    ASSERT_EQ(DocTemplateMgr(factory).SaveTemplate(vgbKeyObj(kTemplate)), 0) << log.All();
    EXPECT_EQ(Text("SELECT group_concat(tcztobkeyi) FROM (SELECT tcztobkeyi FROM tcz WHERE tczcobkeyi = 9810614 "
                   "AND tcztyps = 320 ORDER BY tczlf1i)"),
              "9810611,9810612");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM tcz WHERE tczcobkeyi = 9810614 AND tcztyps = 320 AND tczlf1i = 1 AND "
                   "LENGTH(tcztf1c) > 0"),
              "1");
    EXPECT_TRUE(s_asked.empty()) << ::testing::PrintToString(s_asked);
}

// The format tab of a stored template: a stored price format takes the values the box has now
// and is written back on OK; chosen away in "Format..." it is deleted on OK.
TEST_F(PalCompTemplateFromPageTest, AStoredTemplatesFormatsAreUpdatedFromTheBoxAndDeletedWhenChosenAway) {
    WithFields();
    constexpr int32_t kSize = 6915, kCaps = 6929;
    const auto texts = [](std::initializer_list<std::pair<int32_t, double>> sizes, plfData &row) {
        IxAttributeStorage attributes;
        for (const auto &[id, value] : sizes)
            EXPECT_EQ(id == kSize ? attributes.SetDouble(id, value) : attributes.SetLong(id, int32_t(value)), 0);
        EXPECT_EQ(TextToXMLParts(&attributes, row.plfoptc, row.plfcltc), 0);
    };
    const auto sizeOf = [](const plfData &row) {
        IxAttributeStorage attributes;
        EXPECT_EQ(AttributesFromXMLParts(row.plfoptc, row.plfcltc, attributes), 0);
        double size = 0;
        return attributes.GetDouble(kSize, size) == 1 ? size : -1.0;
    };
    plfData stored;
    stored.plfmtys = 3;
    stored.plfmaskeyi = kSandal;
    stored.plftyps = PalPlhFormat::kPriceField;
    texts({{kSize, 12.0}}, stored);
    const plfKeyObj key(3, kSandal, PalPlhFormat::kPriceField, 0);
    ASSERT_EQ(PlhFormatMgr(factory).SetPlhFormat(key, stored), 0);
    plfData box(stored);
    texts({{kSize, 9.0}, {kCaps, 1}}, box);
    ZTObjArr boxes;
    ASSERT_EQ(boxes.Add(box), 0);
    LBArray64 placeholders;
    ASSERT_EQ(placeholders.Add(ZTWString(u"Price"), PalPlhFormat::kPriceField), 0);
    const CompTemplate *sandal = ClientCompTemplateMgr(factory).GetCompTemplate(kypKeyObj(kSandal, 0), 1, 0);
    ASSERT_NE(sandal, nullptr);
    const auto run = [&](bool chooseNone) {
        if (chooseNone) {
            ui.Step([](IWindow *window) {
                ASSERT_TRUE(hostsim::user::SelectTab(window, view_comp_template::kRiderId, 0));
                uidialoghost::Click(window, view_pal_plh_format::kFormat);
                uidialoghost::Click(window, kOk);
            });
            ui.Step([](IWindow *window) {
                while (!selectionuser::Rows(window, view_plh_format_attr::kSelected).empty()) {
                    InterfacePtr<IInListBoxDataProvider> rows =
                        selectionuser::ListOf(window, view_plh_format_attr::kSelected);
                    ASSERT_TRUE(rows);
                    rows->ClearSelection(0);
                    rows->SelectRow(0, 0, 1, 1);
                    uidialoghost::Click(window, view_plh_format_attr::kDeselect);
                }
                uidialoghost::Click(window, kOk);
            });
        } else {
            ui.Step([](IWindow *window) { uidialoghost::Click(window, kOk); });
        }
        DlgCompTemplate dialog(factory);
        dialog.SetMode(8);
        dialog.GetRow() = sandal->GetData();
        ASSERT_EQ(dialog.SetPlaceholderFormats(boxes, placeholders), 0);
        ASSERT_EQ(dialog.DoModal(), 0);
        EXPECT_EQ(dialog.IsConfirmed(), 1);
    };
    run(false);
    const PlhFormat *updated = PlhFormatMgr(factory).GetPlhFormat(key, 1);
    ASSERT_NE(updated, nullptr);
    EXPECT_DOUBLE_EQ(sizeOf(updated->GetData()), 9.0) << "the box's value now";
    IxAttributeStorage kept;
    ASSERT_EQ(AttributesFromXMLParts(updated->GetData().plfoptc, updated->GetData().plfcltc, kept), 0);
    EXPECT_EQ(kept.GetList().GetCount(), 1) << "its own choice of attributes: the caps are not added";
    run(true);
    EXPECT_EQ(PlhFormatMgr(factory).GetPlhFormat(key, 1), nullptr) << "chosen away: deleted";
    EXPECT_TRUE(s_asked.empty()) << (s_asked.empty() ? "" : s_asked[0]);
}

// An OK that the overflow values refuse keeps the editor open; a Cancel then leaves the stored
// formats of the template as they were, although the format tab had them changed.
TEST_F(PalCompTemplateFromPageTest, ACancelAfterARefusedOkLeavesTheStoredFormatsAlone) {
    WithFields();
    constexpr int32_t kSize = 6915;
    const auto texts = [](double size, plfData &row) {
        IxAttributeStorage attributes;
        EXPECT_EQ(attributes.SetDouble(kSize, size), 0);
        EXPECT_EQ(TextToXMLParts(&attributes, row.plfoptc, row.plfcltc), 0);
    };
    plfData stored;
    stored.plfmtys = 3;
    stored.plfmaskeyi = kSandal;
    stored.plftyps = PalPlhFormat::kPriceField;
    texts(12.0, stored);
    const plfKeyObj key(3, kSandal, PalPlhFormat::kPriceField, 0);
    ASSERT_EQ(PlhFormatMgr(factory).SetPlhFormat(key, stored), 0);
    plfData box(stored);
    texts(9.0, box);
    ZTObjArr boxes;
    ASSERT_EQ(boxes.Add(box), 0);
    LBArray64 placeholders;
    ASSERT_EQ(placeholders.Add(ZTWString(u"Price"), PalPlhFormat::kPriceField), 0);
    const CompTemplate *sandal = ClientCompTemplateMgr(factory).GetCompTemplate(kypKeyObj(kSandal, 0), 1, 0);
    ASSERT_NE(sandal, nullptr);
    bool bothTabs = false;
    ui.Step([&](IWindow *window) {
        auto *open = dynamic_cast<DlgCompTemplate *>(IxWindowManager::Get()->FindWindow(DlgCompTemplate::kWindowId));
        bothTabs = open && open->GetOverflowTab() && open->GetPlaceholderFormatTab();
        uidialoghost::Click(window, kOk);
        uidialoghost::Click(window, kCancel);
    });
    DlgCompTemplate dialog(factory);
    dialog.SetMode(4);
    dialog.GetRow() = sandal->GetData();
    // A text template whose step 1 has its minimum above its maximum.
    dialog.GetRow().kyptyps = 1;
    dialog.GetRow().kypovrc = ZTWString(u"2;20;10;0;;;");
    ASSERT_EQ(dialog.SetPlaceholderFormats(boxes, placeholders), 0);
    ASSERT_EQ(dialog.DoModal(), 0);
    EXPECT_TRUE(bothTabs);
    EXPECT_EQ(dialog.IsConfirmed(), 0);
    EXPECT_EQ(s_asked.size(), 1u) << "the order of minimum and maximum is told";
    const PlhFormat *kept = PlhFormatMgr(factory).GetPlhFormat(key, 1);
    ASSERT_NE(kept, nullptr);
    IxAttributeStorage attributes;
    ASSERT_EQ(AttributesFromXMLParts(kept->GetData().plfoptc, kept->GetData().plfcltc, attributes), 0);
    double size = 0;
    ASSERT_EQ(attributes.GetDouble(kSize, size), 1);
    EXPECT_DOUBLE_EQ(size, 12.0) << "cancelled: the stored value";
}

// The format tab reads stored formats only with the fields module, completed by it. One selected
// frame that takes its formats from the template document shows the template document's formats
// and hides the upper-case box, which the component template's own formats show.
TEST_F(PalCompTemplateFromPageTest, TheFormatTabShowsTheTemplateDocumentsFormatsForAFormatSluggedFrame) {
    auto *central = MadeManager<ICentralConfigMgr>(ICentralConfigMgr::kInterfaceId);
    ASSERT_NE(central, nullptr);
    cnfData setting;
    setting.cnfnamc = ZTWString(u"VESK");
    setting.cnfsecc = ZTWString(u"Placeholder");
    setting.cnftagc = ZTWString(u"CharUppercase");
    setting.cnfvalc = ZTWString(u"1");
    ZTObjArr settings;
    ASSERT_EQ(settings.Add(setting), 0);
    ASSERT_EQ(central->LoadFromRows(settings), 0);
    LaidOutTemplateDocumentInFront();
    ASSERT_FALSE(HasFatalFailure());
    const UID frame = ui.host.Frame(document, ui.host.LayerOf(document), PMRect(0, 0, 80, 40));
    PlhFormatMgr formats(factory);
    // Sandal's own price format, the template document's price format and an older row of it
    // without option texts.
    const auto store = [&](int16_t master, int32_t key, int16_t field, const char16_t *options) {
        plfData row;
        row.plfmtys = master;
        row.plfmaskeyi = key;
        row.plftyps = field;
        row.plfoptc = ZTWString(options);
        row.plffntc = ZTWString(u"Serif");
        ASSERT_EQ(formats.SetPlhFormat(plfKeyObj(master, key, field, 0), row), 0);
    };
    store(3, kSandal, PalPlhFormat::kPriceField, u"<sandal/>");
    store(1, kTemplate, PalPlhFormat::kPriceField, u"<template/>");
    store(1, kTemplate, 0x3441, u"");
    const CompTemplate *sandal = ClientCompTemplateMgr(factory).GetCompTemplate(kypKeyObj(kSandal, 0), 1, 0);
    ASSERT_NE(sandal, nullptr);
    struct Seen {
        std::vector<std::string> options;
        bool uppercaseShown = false;
    };
    const auto run = [&] {
        Seen seen;
        ui.Step([&](IWindow *window) {
            auto *editor =
                dynamic_cast<DlgCompTemplate *>(IxWindowManager::Get()->FindWindow(DlgCompTemplate::kWindowId));
            ASSERT_NE(editor, nullptr);
            ASSERT_NE(editor->GetPlaceholderFormatTab(), nullptr);
            const ZTObjArr &working = editor->GetPlaceholderFormatTab()->GetWorkingFormats();
            for (int32_t i = 0; i < working.GetCount(); ++i)
                seen.options.push_back(testsupport::Narrow(static_cast<const plfData *>(working.GetAt(i))->plfoptc));
            std::sort(seen.options.begin(), seen.options.end());
            seen.uppercaseShown = uidialoghost::Shown(window, view_pal_plh_format::kUppercase);
            uidialoghost::Click(window, kCancel);
        });
        DlgCompTemplate dialog(factory);
        dialog.SetMode(8);
        dialog.GetRow() = sandal->GetData();
        EXPECT_EQ(dialog.DoModal(), 0);
        return seen;
    };

    // Without the fields module nothing stored is read.
    SelectItems({frame});
    EXPECT_TRUE(run().options.empty());

    WithFields();
    // The frame without a format slug: the component template's own format and the box.
    Seen own = run();
    EXPECT_EQ(own.options, (std::vector<std::string>{"<sandal/>"}));
    EXPECT_TRUE(own.uppercaseShown);

    PlhFormatSlug templateFormats(1);
    ASSERT_EQ(IxSlugUtils::SetSlug(H(frame), templateFormats), 0);
    Seen fromTemplate = run();
    EXPECT_EQ(fromTemplate.options, (std::vector<std::string>{"<completed/>", "<template/>"}))
        << "the template document's rows, the older one completed by the fields module";
    EXPECT_FALSE(fromTemplate.uppercaseShown);

    // Two items selected, or a slug of another master type: the component template's again.
    const UID second = ui.host.Frame(document, ui.host.LayerOf(document), PMRect(0, 50, 80, 90));
    SelectItems({frame, second});
    EXPECT_EQ(run().options, (std::vector<std::string>{"<sandal/>"}));
    PlhFormatSlug otherMaster(3);
    ASSERT_EQ(IxSlugUtils::SetSlug(H(second), otherMaster), 0);
    SelectItems({second});
    EXPECT_EQ(run().options, (std::vector<std::string>{"<sandal/>"}));
    // The cancelled dialogs wrote nothing back: the older row is as stored.
    const PlhFormat *older = formats.GetPlhFormat(plfKeyObj(1, kTemplate, 0x3441, 0), 1);
    ASSERT_NE(older, nullptr);
    EXPECT_TRUE(older->GetData().plfoptc.IsEmpty());
}

} // namespace pal_comp_template_test
