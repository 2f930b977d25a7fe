// The element list palette made by the headless host from its view resource, on the context
// shop's elements of the demo copy: what the user selects in the tree reaches the context module
// and switches the detail list to the model of the node kind; selections made elsewhere come back
// into the tree and the element list.
#include "modules/elementlists/PalElementList.h"
#include "app/core/MessageIds.h"
#include "modules/elementdata/GenericPropertyListBoxData.h"
#include "app/contracts/ElementLayoutContext.h"
#include "app/core/FrontDocumentSeam.h"
#include "datamodel/rafData.h"
#include "modules/elementlists/PalInfoPalettes.h"
#include "modules/elementlists/PalArticleList.h"
#include "modules/elementlists/PalAttributeList.h"
#include "modules/elementlists/PalPriceList.h"
#include "modules/checklog/CmdSelectLogInDoc.h"
#include "app/core/DocumentCheckLogEntry.h"
#include "app/core/LogKind.h"
#include "managers/proxies/LogMgr.h"

#include "app/core/PlhMessage.h"
#include "app/ui/ListLayoutConfig.h"

#include "app/contracts/InternetTextContext.h"
#include "base/core/misc/ZTDiscard.h"
#include "managers/objects/Element.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "app/core/DataSetArrMessage.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InLayoutFacadeRoutines.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/text/InTextUtilsStyleRoutines.h"
#include "host/document/startup/InStoriesFacadeRoutines.h"
#include "host/document/startup/InTextFacadeRoutines.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/objects/IxLayoutFacadeSlot.h"
#include "ix/objects/IxTextFacadeSlot.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/utils/IxStoriesFacadeSlot.h"
#include "host/values/records/DokSlug.h"
#include "host/values/records/PlhMark.h"
#include "ix/storage/IxSlugUtils.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "ix/utils/IxDocUtils.h"
#include "app/ui/DocDbContext.h"
#include "datamodel/dokData.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "platform/hostsim/ui/HostSelection.h"
#include "platform/hostsim/ui/HostTools.h"
#include "app/core/KeyMessage.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/stream/ZTBuffer.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/core/value/ZTWStringWR.h"
#include "datamodel/aezData.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/komData.h"
#include "datamodel/prsData.h"
#include "host/ui/dialogs/InPaletteUtilsRoutines.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxControlConfig.h"
#include "ix/core/IxPaletteConfig.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/core/IxSessionData.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageWriter.h"
#include "base/io/config/ZTWConfig.h"
#include "ix/window/IxControl.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxPalleteUtils.h"
#include "ix/window/IxTreeCtrl.h"
#include "modules/context/ModContext.h"
#include "modules/elementlists/IndexListBoxData.h"
#include "modules/elementlists/PalIndexList.h"
#include "app/core/KeyArrMessage.h"
#include "datamodel/cwoData.h"
#include "app/contracts/IModEleArtData.h"
#include "app/contracts/IModLinkUI.h"
#include "app/core/ModChangeNotification.h"
#include "app/core/ModVeskLayoutBase.h"
#include "app/core/ModVeskLayoutAppUI.h"
#include "app/core/ModuleIds.h"
#include "datamodel/proData.h"
#include "modules/elementdata/DlgDeleteElements.h"
#include "modules/fieldsui/CoreText.h"
#include "modules/elementdata/ElementLifecycleViews.h"
#include "modules/elementdata/ModEleArtDataMsgEventReceiver.h"
#include "platform/hostsim/ui/UserActions.h"
#include "platform/sys/ModuleImageResources.h"
#include "tests/app/ui/UiTestHooks.h"
#include "modules/elementlists/ArticleListBoxData.h"
#include "modules/elementlists/PriceListBoxData.h"
#include "modules/elementlists/ElementListBoxData.h"
#include "modules/elementlists/ElementListViews.h"
#include "modules/elementlists/ElementTreeCtrlData.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "tests/host/ui/dialogs/DialogHost.h"
#include "tests/modules/elementlists/ElementListsDemoSession.h"
#include "modules/compui/CompImageListData.h"
#include "modules/compui/CompListBoxData.h"
#include "base/core/list/ZTTreeLB2.h"
#include "base/core/misc/ZTTextHandler.h"
#include "managers/impl/IComponentRightsMgr.h"
#include "managers/impl/IElementRightsMgr.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "modules/compui/ModCompUI.h"
#include "tests/support/CompModuleDouble.h"
#include "tests/support/EleArtDataModuleDouble.h"
#include "tests/support/LinkUIModuleDouble.h"
#include "tests/support/ModuleMessageRecorder.h"
#include "tests/support/PictModuleDouble.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/SectionSettings.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pal_element_list_test {

using namespace elementliststest;

// The host of the common dialogs' tests without an application object of its own: the palette
// takes the session's.
struct PaletteHost {
    PaletteHost() {
        std::string error;
        EXPECT_TRUE(hosttest::InstallPlugInClasses(error)) << error;
        hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, ElementListViewResources());
    }
    dialoghost::UseUI ui;
    testsupport::HostDriver host;
    hosttest::HostSlots slots;
    hosttest::SessionSlots sessionSlots;
    testsupport::ScopedSlot<IxWindowHost> windowSlot{IxWindowHostSlot, IxWindowImplRoutines};
    testsupport::ScopedSlot<IxControlHost> controlSlot{IxControlHostSlot, IxControlImplRoutines};
};

std::vector<int32_t> Numbers(const ZTObjArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const ZTObject *key = keys.GetAt(i);
        if (const auto *pro = dynamic_cast<const proKeyObj *>(key))
            out.push_back(pro->prokeyi);
        else if (const auto *art = dynamic_cast<const artKeyObj *>(key))
            out.push_back(art->artkeyi);
        else if (const auto *prs = dynamic_cast<const prsKeyObj *>(key))
            out.push_back(prs->prsnums);
        else if (const auto *aez = dynamic_cast<const aezKeyObj *>(key))
            out.push_back(aez->aezartkeyi);
    }
    return out;
}

class PalElementListTest : public ElementListsDemoSession {
protected:
    void SetUp() override {
        ElementListsDemoSession::SetUp();
        if (HasFatalFailure())
            return;
        session = std::make_unique<SessionModules>(modules);
        // The module registers itself with the manager, which deletes it.
        context = new ModContext;
        BeforePalette();
        // Made as the creating module makes it, through the start-up table's makers.
        palette.reset(dynamic_cast<PalElementList *>(PalElementListMakersSlot.Get().makePalette(*app)));
        ASSERT_NE(palette, nullptr);
        ASSERT_NE(palette->GetImpl(), nullptr);
        palette->GetImpl()->CreateControls();
        palette->GetImpl()->InitControls();
        AfterInitControls();
        IxPaletteSetConfig set;
        ASSERT_EQ(IxPalleteUtils::CreatePalettes(set), 0);
        ASSERT_NE(ui.host.Panel(PalElementList::kWindowId), nullptr) << ui.host.DumpPanels();
        ui.host.ShowPanel(PalElementList::kWindowId);
        EXPECT_EQ(FindPalElementList(), static_cast<IPalElementList *>(palette.get())) << "found by its window";
        tree = palette->GetTreeData();
        ASSERT_NE(tree, nullptr);
        ASSERT_NE(tree->GetTree(), nullptr) << "the tree control has the palette's controller";
    }
    void TearDown() override {
        palette.reset();
        session.reset();
        ElementListsDemoSession::TearDown();
    }

    // The modules a test wants before the palette makes its models.
    virtual void BeforePalette() {}
    // What a test reads of the controls as the palette set them up, before anything updates them.
    virtual void AfterInitControls() {}
    // Selects along the keys from the top level, as the user opens and clicks the nodes.
    void Click(std::initializer_list<const ZTDataSet2 *> path) {
        ZTObjArr keys;
        for (const ZTDataSet2 *key : path)
            ASSERT_EQ(keys.Add(*key), 0);
        ASSERT_EQ(tree->SelectNodes(ZTObjArr()), 0);
        ASSERT_EQ(tree->SelectPath(keys, nullptr), 1);
        palette->OnControlEvent(PalElementList::kTree, PalElementList::kSelectionChanged);
    }
    std::vector<int32_t> Products() {
        ZTObjArr keys;
        context->GetProducts(keys);
        return Numbers(keys);
    }
    std::vector<int32_t> Articles() {
        ZTObjArr keys;
        context->GetArticles(keys);
        return Numbers(keys);
    }
    std::vector<int32_t> Prices() {
        ZTObjArr keys;
        context->GetPrices(keys);
        return Numbers(keys);
    }

    PaletteHost ui;
    testsupport::ScopedSlot<IxPalleteUtilsHost> paletteUtils{IxPalleteUtilsHostSlot, InPaletteUtilsRoutines()};
    IxModuleManager modules;
    testsupport::ScopedSlot<PalElementListMakers> makers{PalElementListMakersSlot, ElementListPaletteMakers()};
    std::unique_ptr<SessionModules> session;
    ModContext *context = nullptr;
    std::unique_ptr<PalElementList> palette;
    ElementTreeCtrlData *tree = nullptr;
};

TEST_F(PalElementListTest, TreeSelectionsArePublishedAndTheDetailListShowsTheirModel) {
    palette->ShowElementWithSubElements(ElementKey(kTerrace), Elements({kTerrace, kChairCorner}));
    ZTObjArr shown;
    ASSERT_TRUE(tree->GetAllElements(shown));
    EXPECT_EQ(Numbers(shown), (std::vector<int32_t>{kChairCorner, kTerrace})) << "ordered by the list's sort column";
    EXPECT_EQ(palette->GetShownDetailModel(), palette->GetElementListData());
    EXPECT_EQ(palette->GetElementListData()->GetRowCountOfElements(), 2);

    // An element: published alone, selected in the element list, its components' element.
    const proKeyObj terrace = ElementKey(kTerrace);
    Click({&terrace});
    EXPECT_EQ(Products(), (std::vector<int32_t>{kTerrace}));
    EXPECT_EQ(palette->GetElementListData()->GetSelectedElementKey().prokeyi, kTerrace);
    EXPECT_EQ(palette->GetComponentElement().prokeyi, kTerrace);

    // The bench's node below it: its element and article, the article list with the terrace's
    // two articles and the bench selected.
    const aezKeyObj bench(kTerrace, kVariant, kBench);
    Click({&terrace, &bench});
    EXPECT_EQ(Products(), (std::vector<int32_t>{kTerrace}));
    EXPECT_EQ(Articles(), (std::vector<int32_t>{kBench}));
    ASSERT_EQ(palette->GetShownDetailModel(), palette->GetArticleListData());
    EXPECT_EQ(palette->GetArticleListData()->GetEntryCount(), 2);
    EXPECT_EQ(palette->GetArticleListData()->GetCurrentArticle().artkeyi, kBench);
    EXPECT_FALSE(palette->GetControl(view_pal_element_list::kPropertyList)->IsVisible())
        << "the articles take its room";

    // A price of the bench: the article above it and the price; the price list is shown.
    const prsKeyObj second(kBench, kVariant, 2);
    Click({&terrace, &bench, &second});
    EXPECT_EQ(Products(), (std::vector<int32_t>{kTerrace}));
    EXPECT_EQ(Articles(), (std::vector<int32_t>{kBench}));
    EXPECT_EQ(Prices(), (std::vector<int32_t>{2}));
    EXPECT_NE(palette->GetShownDetailModel(), palette->GetArticleListData());
    EXPECT_NE(palette->GetShownDetailModel(), palette->GetElementListData());
    EXPECT_TRUE(palette->GetControl(view_pal_element_list::kPropertyList)->IsVisible()) << "a price shows it again";

    // Switched off by its button, an element does not bring it back.
    palette->OnControlEvent(view_pal_element_list::kToggleProperties, 1);
    Click({&terrace});
    EXPECT_FALSE(palette->GetControl(view_pal_element_list::kPropertyList)->IsVisible());
    // The button shows or hides the list as it is, then turns the wish over: pressed while the
    // articles hide the list, it shows the list.
    palette->OnControlEvent(view_pal_element_list::kToggleProperties, 1);
    EXPECT_TRUE(palette->GetControl(view_pal_element_list::kPropertyList)->IsVisible());
    Click({&terrace, &bench});
    EXPECT_FALSE(palette->GetControl(view_pal_element_list::kPropertyList)->IsVisible());
    palette->OnControlEvent(view_pal_element_list::kToggleProperties, 1);
    EXPECT_TRUE(palette->GetControl(view_pal_element_list::kPropertyList)->IsVisible());
    palette->OnControlEvent(view_pal_element_list::kToggleProperties, 1);
    EXPECT_FALSE(palette->GetControl(view_pal_element_list::kPropertyList)->IsVisible());
    Click({&terrace});
    EXPECT_TRUE(palette->GetControl(view_pal_element_list::kPropertyList)->IsVisible()) << "wanted again";
    // Within the element list an element leaves the list as it is.
    Click({&terrace, &bench});
    palette->OnControlEvent(view_pal_element_list::kToggleProperties, 1);
    Click({&terrace});
    EXPECT_TRUE(palette->GetControl(view_pal_element_list::kPropertyList)->IsVisible());
    palette->OnControlEvent(view_pal_element_list::kToggleProperties, 1);
    EXPECT_FALSE(palette->GetControl(view_pal_element_list::kPropertyList)->IsVisible());
    Click({&terrace});
    EXPECT_FALSE(palette->GetControl(view_pal_element_list::kPropertyList)->IsVisible());

    // Nothing selected: no element, the element list again, no component element.
    ASSERT_EQ(tree->SelectNodes(ZTObjArr()), 0);
    palette->OnControlEvent(PalElementList::kTree, PalElementList::kSelectionChanged);
    EXPECT_TRUE(Products().empty());
    EXPECT_EQ(palette->GetShownDetailModel(), palette->GetElementListData());
    EXPECT_EQ(palette->GetComponentElement().prokeyi, 0);

    // Every button's picture comes with the module.
    int buttons = 0;
    for (int32_t id = 0xAD529; id <= 0xAD561; ++id)
        if (auto *button = dynamic_cast<IxImageButton *>(palette->GetControl(id))) {
            ++buttons;
            EXPECT_NE(psys::FindModuleTypedResource(psys::kResourceTypePng, button->GetValue()), nullptr)
                << "button 0x" << std::hex << id << " picture " << std::dec << button->GetValue();
        }
    EXPECT_GE(buttons, 40);
}

// Ctrl adds a row to the chosen ones in the element list and in the article list alike.
// The field display mode each evaluation was asked in, with the field evaluated.
std::vector<std::pair<int32_t, int32_t>> g_fieldModes;

int32_t RecordArticleMode(ZTWString &text, ZTObject *, const Element *, int32_t, int32_t mode, const artKeyObj &,
                          int32_t field) {
    g_fieldModes.emplace_back(mode, field);
    text = ZTWString(u"article");
    return 0;
}

int32_t RecordPriceMode(ZTWString &text, ZTObject *, int32_t, int32_t, int32_t mode, const prsKeyObj &, int32_t field) {
    g_fieldModes.emplace_back(mode, field);
    text = ZTWString(u"price");
    return 0;
}

// The show-script switch reaches the article and price lists, whose cells are evaluated in its
// display mode and again when it changes.
TEST_F(PalElementListTest, TheShowScriptSwitchIsTheDisplayModeOfTheArticleAndPriceCells) {
    FieldEvaluation recording = FieldEvaluatorRoutines();
    recording.articleInMode = RecordArticleMode;
    recording.priceInMode = RecordPriceMode;
    testsupport::ScopedSlot<FieldEvaluation> evaluation{FieldEvaluationSlot, recording};
    palette->ShowElementWithSubElements(ElementKey(kTerrace), Elements({kTerrace, kChairCorner}));
    const proKeyObj terrace = ElementKey(kTerrace);
    const aezKeyObj bench(kTerrace, kVariant, kBench);
    const prsKeyObj second(kBench, kVariant, 2);
    struct Case {
        const char *what;
        std::vector<const ZTDataSet2 *> path;
        int32_t column;
    } cases[] = {{"the article list", {&terrace, &bench}, ArticleListBoxData::kName},
                 {"a price's own field", {&terrace, &bench, &second}, PriceListBoxData::kRetailPrice},
                 {"an article field in the price list", {&terrace, &bench, &second}, PriceListBoxData::kArticleName}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ZTObjArr keys;
        for (const ZTDataSet2 *key : c.path)
            ASSERT_EQ(keys.Add(*key), 0);
        ASSERT_EQ(tree->SelectNodes(ZTObjArr()), 0);
        ASSERT_EQ(tree->SelectPath(keys, nullptr), 1);
        palette->OnControlEvent(PalElementList::kTree, PalElementList::kSelectionChanged);
        auto *model = dynamic_cast<MCDataBas2 *>(palette->GetShownDetailModel());
        ASSERT_NE(model, nullptr);
        ASSERT_GT(model->GetRowCount(), 0);
        // A text kept from before may serve the first; every change evaluates again.
        const int32_t modes[] = {1, 0, 1, 0};
        for (size_t i = 0; i < std::size(modes); ++i) {
            palette->SetShowScripts(modes[i]);
            g_fieldModes.clear();
            EXPECT_NE(model->GetCellText(c.column, model->GetRowKey(0)), ZTWString());
            if (i > 0)
                ASSERT_FALSE(g_fieldModes.empty()) << "evaluated again in mode " << modes[i];
            for (const auto &[mode, field] : g_fieldModes)
                EXPECT_EQ(mode, modes[i]) << "field " << field;
        }
    }
    g_fieldModes.clear();
}

TEST_F(PalElementListTest, CtrlChoosesSeveralRowsInTheDetailLists) {
    IControlView *panel = ui.host.Panel(PalElementList::kWindowId);
    ASSERT_NE(panel, nullptr);
    const int32_t list = view_pal_element_list::kDetailList;
    // Every row's text in the column clicked, the first plainly and the others with Ctrl.
    auto chooseAll = [&](MCDataBas2 &model, int32_t nameColumn) {
        std::vector<std::u16string> names;
        for (int32_t row = 0; row < model.GetRowCount(); ++row) {
            const std::u16string text(model.GetCellText(nameColumn, model.GetRowKey(row)).GetText());
            // A long name is drawn cut short: its drawn form is clicked.
            for (const std::u16string &drawn : hostsim::user::DrawnTexts(panel, list))
                if (drawn == text || (drawn.size() > 3 && drawn.ends_with(u"...") &&
                                      text.starts_with(drawn.substr(0, drawn.size() - 3)))) {
                    names.push_back(drawn);
                    break;
                }
            ASSERT_EQ(names.size(), static_cast<size_t>(row + 1)) << std::string(text.begin(), text.end());
            EXPECT_TRUE(hostsim::user::ClickDrawnText(panel, list, names.back(), 1, row ? IEvent::kControl : 0));
        }
        const std::vector<std::u16string> chosen = hostsim::user::HighlightedTexts(panel, list);
        for (const std::u16string &name : names)
            EXPECT_NE(std::find(chosen.begin(), chosen.end(), name), chosen.end())
                << std::string(name.begin(), name.end());
    };
    palette->ShowElementWithSubElements(ElementKey(kTerrace), Elements({kTerrace, kChairCorner}));
    ASSERT_EQ(palette->GetShownDetailModel(), palette->GetElementListData());
    ASSERT_EQ(palette->GetElementListData()->GetRowCount(), 2);
    chooseAll(*palette->GetElementListData(), ElementListBoxData::kName);

    const proKeyObj terrace = ElementKey(kTerrace);
    const aezKeyObj bench(kTerrace, kVariant, kBench);
    Click({&terrace, &bench});
    ASSERT_EQ(palette->GetShownDetailModel(), palette->GetArticleListData());
    ASSERT_EQ(palette->GetArticleListData()->GetRowCount(), 2);
    chooseAll(*palette->GetArticleListData(), ArticleListBoxData::kName);
}

TEST_F(PalElementListTest, SelectionsFromElsewhereComeBackWithoutRepeatingThemselves) {
    palette->ShowElementWithSubElements(ElementKey(kTerrace), Elements({kTerrace, kChairCorner}));
    const int32_t before = palette->GetButtonUpdates();
    palette->SelectElements(Elements({kChairCorner}), 0);
    ZTObjArr selected;
    ASSERT_TRUE(tree->GetSelectedNodeKeys(selected, ElementTreeCtrlData::kElementNode));
    EXPECT_EQ(Numbers(selected), (std::vector<int32_t>{kChairCorner}));
    EXPECT_EQ(palette->GetElementListData()->GetSelectedElementKey().prokeyi, kChairCorner);
    EXPECT_EQ(palette->GetComponentElement().prokeyi, kChairCorner);
    EXPECT_EQ(palette->GetButtonUpdates(), before + 1);
    // The same again changes nothing and updates no button.
    palette->SelectElements(Elements({kChairCorner}), 0);
    EXPECT_EQ(palette->GetButtonUpdates(), before + 1);
    // Another selection with the same component element (none) still updates the component buttons.
    palette->SelectElements(Elements({kTerrace, kChairCorner}), 0);
    const int32_t componentsBefore = palette->GetComponentButtonUpdates();
    palette->SelectElements(ZTObjArr(), 0);
    EXPECT_EQ(palette->GetComponentButtonUpdates(), componentsBefore + 1);

    // Components while both component views are hidden are taken only when forced.
    palette->OnControlEvent(view_pal_element_list::kToggleCompList, 1);
    palette->OnControlEvent(view_pal_element_list::kToggleThumbnails, 1);
    ZTObjArr components;
    ASSERT_EQ(components.Add(komKeyObj(15200300, 0)), 0);
    const int32_t componentButtons = palette->GetComponentButtonUpdates();
    palette->SelectComponents(components, 0);
    EXPECT_EQ(palette->GetCurrentComponents().GetCount(), 0);
    EXPECT_EQ(palette->GetComponentButtonUpdates(), componentButtons);
    palette->SelectComponents(components, 1);
    EXPECT_EQ(palette->GetCurrentComponents().GetCount(), 1);
    EXPECT_EQ(palette->GetComponentButtonUpdates(), componentButtons + 1);
}

// The deck type's element properties and the furniture type's price properties, with a value for
// the terrace and one for the bench's second price.
class PalElementListPropertiesTest : public PalElementListTest {
protected:
    void BeforeLogin() override {
        Sql(R"(
INSERT INTO pty (ptykeyi, ptyktykeyi, ptymnukeys, ptyucakeyi, ptyptykeyi, ptybezc, ptyotys, ptytyps, ptyflgi, ptylens, ptyscos, ptyppdc, ptyhiss, ptyinac, ptynums) VALUES (15200070, 15200001, 0, 0, 0, 'Finish', 170, 1, 0, 0, 0, '', 0, '', 1);
INSERT INTO pty (ptykeyi, ptyktykeyi, ptymnukeys, ptyucakeyi, ptyptykeyi, ptybezc, ptyotys, ptytyps, ptyflgi, ptylens, ptyscos, ptyppdc, ptyhiss, ptyinac, ptynums) VALUES (15200071, 15200001, 0, 0, 0, 'Coating', 211, 1, 0, 0, 0, '', 0, '', 2);
INSERT INTO poz (pozobjkeyi, pozmtys, pozptykeyi, poznums) VALUES (15200060, 230, 15200070, 1);
INSERT INTO poz (pozobjkeyi, pozmtys, pozptykeyi, poznums) VALUES (15200040, 220, 15200071, 1);
INSERT INTO pfl (pflobjkeyi, pfltyps, pflvarkeyi, pflosckeyi, pflptykeyi, pflfldc) VALUES (15200210, 170, 15200003, 0, 15200070, 'teak');
INSERT INTO pfl (pflobjkeyi, pfltyps, pflvarkeyi, pflosckeyi, pflptykeyi, pflfldc) VALUES (15200110, 211, 15200003, 2, 15200071, 'oiled');
)");
    }
    // Each row of the property list as "name=value".
    std::vector<std::u16string> Properties() {
        std::vector<std::u16string> rows;
        GenericPropertyListBoxData *list = palette->GetPropertyListData();
        for (int32_t i = 0; list && i < list->GetRowCount(); ++i) {
            const int32_t row = list->GetRowKey(i);
            const ZTWString name = list->GetCellText(GenericPropertyListBoxData::kNameColumn, row);
            const ZTWString value = list->GetCellText(GenericPropertyListBoxData::kValueColumn, row);
            rows.push_back(std::u16string(name.GetText() ? name.GetText() : u"") + u"=" +
                           (value.GetText() ? value.GetText() : u""));
        }
        return rows;
    }
};

TEST_F(PalElementListPropertiesTest, ThePropertyListShowsTheOneSelectedElementOrPrice) {
    auto *control = dynamic_cast<IxListBox *>(palette->GetControl(view_pal_element_list::kPropertyList));
    ASSERT_NE(control, nullptr);
    ASSERT_NE(palette->GetPropertyListData(), nullptr);
    EXPECT_EQ(control->GetListData(), palette->GetPropertyListData()) << "the list shows the palette's model";
    palette->ShowElementWithSubElements(ElementKey(kTerrace), Elements({kTerrace, kChairCorner}));
    EXPECT_TRUE(Properties().empty()) << "no object before a selection";

    const proKeyObj terrace = ElementKey(kTerrace);
    Click({&terrace});
    EXPECT_EQ(Properties(), (std::vector<std::u16string>{u"Finish=teak"}));

    // A price of the bench: the article type's properties with the price's value.
    const aezKeyObj bench(kTerrace, kVariant, kBench);
    const prsKeyObj second(kBench, kVariant, 2), first(kBench, kVariant, 1);
    Click({&terrace, &bench, &second});
    EXPECT_EQ(Properties(), (std::vector<std::u16string>{u"Coating=oiled"}));
    Click({&terrace, &bench, &first});
    EXPECT_EQ(Properties(), (std::vector<std::u16string>{u"Coating="}));

    // Two elements chosen elsewhere: no single object, nothing shown.
    Click({&terrace});
    palette->SelectElements(Elements({kTerrace, kChairCorner}), 0);
    EXPECT_TRUE(Properties().empty());
    palette->SelectElements(Elements({kTerrace}), 0);
    EXPECT_EQ(Properties(), (std::vector<std::u16string>{u"Finish=teak"}));

    // Switched off by its button, the list no longer follows the selection.
    palette->OnControlEvent(view_pal_element_list::kToggleProperties, 1);
    Click({&terrace, &bench, &second});
    EXPECT_EQ(Properties(), (std::vector<std::u16string>{u"Finish=teak"}));
}

// A row the user clicks in the element list is published alone, with no layouts or articles;
// the tree, the components, the property list and the field captions follow it.
TEST_F(PalElementListPropertiesTest, AnElementClickedInTheListIsPublishedAndFollowed) {
    palette->ShowElementWithSubElements(ElementKey(kTerrace), Elements({kTerrace, kChairCorner}));
    ElementListBoxData *list = palette->GetElementListData();
    ASSERT_EQ(palette->GetShownDetailModel(), list);
    IControlView *panel = ui.host.Panel(PalElementList::kWindowId);
    ASSERT_NE(panel, nullptr);
    const auto clickRow = [&](int32_t element) {
        for (int32_t row = 0; row < list->GetRowCountOfElements(); ++row) {
            if (list->GetRowElementKey(row).prokeyi != element)
                continue;
            const std::u16string text(list->GetCellText(ElementListBoxData::kName, list->GetRowKey(row)).GetText());
            // A long name is drawn cut short: its drawn form is clicked.
            for (const std::u16string &drawn : hostsim::user::DrawnTexts(panel, view_pal_element_list::kDetailList))
                if (drawn == text || (drawn.size() > 3 && drawn.ends_with(u"...") &&
                                      text.starts_with(drawn.substr(0, drawn.size() - 3))))
                    return hostsim::user::ClickDrawnText(panel, view_pal_element_list::kDetailList, drawn);
        }
        return false;
    };
    const auto treeElements = [&] {
        ZTObjArr selected;
        tree->GetSelectedNodeKeys(selected, ElementTreeCtrlData::kElementNode);
        return Numbers(selected);
    };
    const auto caption = [&] {
        const ZTWString title = list->GetColumnTitle(ElementListBoxData::kFirstField);
        return std::u16string(title.GetText() ? title.GetText() : u"");
    };
    ZTObjArr stale, layout;
    ASSERT_EQ(stale.Add(artKeyObj(kBench, kVariant)), 0);
    ASSERT_EQ(layout.Add(rafKeyObj(15200080)), 0);
    context->SetSelectedArticles(stale);
    context->SetElementLayouts(layout);

    ASSERT_TRUE(clickRow(kTerrace));
    EXPECT_EQ(Products(), (std::vector<int32_t>{kTerrace}));
    EXPECT_TRUE(Articles().empty());
    ZTObjArr layouts;
    context->GetElementLayouts(layouts);
    EXPECT_EQ(layouts.GetCount(), 0);
    EXPECT_EQ(treeElements(), (std::vector<int32_t>{kTerrace}));
    EXPECT_EQ(palette->GetComponentElement().prokeyi, kTerrace);
    EXPECT_EQ(caption(), u"Width") << "the terrace's type names its first field";
    EXPECT_EQ(Properties(), (std::vector<std::u16string>{u"Finish=teak"}));

    ASSERT_TRUE(clickRow(kChairCorner));
    EXPECT_EQ(Products(), (std::vector<int32_t>{kChairCorner}));
    EXPECT_EQ(treeElements(), (std::vector<int32_t>{kChairCorner}));
    EXPECT_EQ(palette->GetComponentElement().prokeyi, kChairCorner);
    EXPECT_EQ(caption(), u"Element field 1") << "the chair corner's type has no fields";
    EXPECT_TRUE(Properties().empty()) << "the chair corner's type has no properties";
}

// A header click rebuilds the tree, which selects the detail list's rows again, for the element
// list and the article list alike, without publishing them.
TEST_F(PalElementListTest, ASortedDetailListSelectsItsRowsInTheTreeAgain) {
    palette->ShowElementWithSubElements(ElementKey(kTerrace), Elements({kTerrace, kChairCorner}));
    const proKeyObj terrace = ElementKey(kTerrace);
    const aezKeyObj bench(kTerrace, kVariant, kBench);
    struct Case {
        const char *what;
        std::vector<const ZTDataSet2 *> path; // empty: the element list
        int32_t nodeClass, chosen;
    } cases[] = {{"the element list", {}, ElementTreeCtrlData::kElementNode, kChairCorner},
                 {"the article list", {&terrace, &bench}, ElementTreeCtrlData::kAssignmentNode, kGardenChair}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.path.empty()) {
            palette->GetElementListData()->SelectElements(Elements({kChairCorner}));
        } else {
            ZTObjArr keys;
            for (const ZTDataSet2 *key : c.path)
                ASSERT_EQ(keys.Add(*key), 0);
            ASSERT_EQ(tree->SelectNodes(ZTObjArr()), 0);
            ASSERT_EQ(tree->SelectPath(keys, nullptr), 1);
            palette->OnControlEvent(PalElementList::kTree, PalElementList::kSelectionChanged);
            ASSERT_EQ(palette->GetShownDetailModel(), palette->GetArticleListData());
            ZTObjArr other;
            ASSERT_EQ(other.Add(artKeyObj(kGardenChair, kVariant)), 0);
            palette->GetArticleListData()->SelectArticles(other);
        }
        const std::vector<int32_t> published = Products(), articles = Articles();
        ASSERT_EQ(tree->SelectNodes(ZTObjArr()), 0);
        palette->OnControlEvent(view_pal_element_list::kDetailList, PalElementList::kSortChanged);
        ZTObjArr selected;
        ASSERT_TRUE(tree->GetSelectedNodeKeys(selected, c.nodeClass));
        EXPECT_EQ(Numbers(selected), (std::vector<int32_t>{c.chosen}));
        EXPECT_EQ(Products(), published) << "nothing published";
        EXPECT_EQ(Articles(), articles) << "nothing published";
    }
}

// A row chosen in the article list is published and selected in the tree as its article node.
TEST_F(PalElementListTest, AnArticleChosenInTheListIsSelectedInTheTree) {
    palette->ShowElementWithSubElements(ElementKey(kTerrace), Elements({kTerrace, kChairCorner}));
    const proKeyObj terrace = ElementKey(kTerrace);
    const aezKeyObj bench(kTerrace, kVariant, kBench);
    Click({&terrace, &bench});
    ASSERT_EQ(palette->GetShownDetailModel(), palette->GetArticleListData());
    ZTObjArr other;
    ASSERT_EQ(other.Add(artKeyObj(kGardenChair, kVariant)), 0);
    palette->GetArticleListData()->SelectArticles(other);
    palette->OnControlEvent(view_pal_element_list::kDetailList, PalElementList::kSelectionChanged);
    EXPECT_EQ(Articles(), (std::vector<int32_t>{kGardenChair}));
    ZTObjArr selected;
    ASSERT_TRUE(tree->GetSelectedNodeKeys(selected, ElementTreeCtrlData::kAssignmentNode));
    EXPECT_EQ(Numbers(selected), (std::vector<int32_t>{kGardenChair}));
    EXPECT_EQ(static_cast<const aezKeyObj &>(*selected.GetAt(0)).aezprokeyi, kTerrace);
}

inline IxMsgEventManager *g_queue = nullptr;

// The session's module messages queued, as the host's idle would deliver them.
class PalElementListMessagesTest : public PalElementListTest {
protected:
    static IxSessionData WithQueue() {
        IxSessionData data = IxSessionDataSlot.Get();
        data.msgEventManager = [] { return g_queue; };
        return data;
    }
    // Before the session's modules, which take the queue over with them.
    struct Queue {
        Queue() { g_queue = &messages; }
        ~Queue() { g_queue = nullptr; }
        IxMsgEventManager messages;
    } queue;
    testsupport::ScopedSlot<IxSessionData> withQueue{IxSessionDataSlot, WithQueue()};
    // The article keys of the queued messages 1049, taken from the queue.
    std::vector<std::pair<int32_t, int32_t>> ShownArticles() {
        std::vector<std::pair<int32_t, int32_t>> out;
        for (const testsupport::ModuleMessage &m : testsupport::QueuedMessages(queue.messages))
            if (m.id == 1049) {
                ZTBuffer buffer;
                EXPECT_EQ(buffer.SetData(m.payload.data(), static_cast<int32_t>(m.payload.size())), 0);
                IxStorageReader reader(&buffer);
                KeyMessage message(1049);
                EXPECT_EQ(reader.Read(message), 0);
                out.emplace_back(message.m_key, message.m_secondKey);
            }
        queue.messages.RemoveQueued(1049);
        return out;
    }
};

// One article of one element chosen in the tree (its node, a price or an attribute below it) or in
// the article list is handed to the assigned assets palette; an element alone is not.
TEST_F(PalElementListMessagesTest, OneChosenArticleIsHandedToTheAssignedAssetsPalette) {
    palette->ShowElementWithSubElements(ElementKey(kTerrace), Elements({kTerrace, kChairCorner}));
    const proKeyObj terrace = ElementKey(kTerrace);
    Click({&terrace});
    EXPECT_TRUE(ShownArticles().empty()) << "the element goes with the current elements";
    const aezKeyObj bench(kTerrace, kVariant, kBench);
    Click({&terrace, &bench});
    EXPECT_EQ(ShownArticles(), (std::vector<std::pair<int32_t, int32_t>>{{kBench, kVariant}}));
    const prsKeyObj second(kBench, kVariant, 2);
    Click({&terrace, &bench, &second});
    EXPECT_EQ(ShownArticles(), (std::vector<std::pair<int32_t, int32_t>>{{kBench, kVariant}}));
    const aflKeyObj length(kBench, kVariant, kLength);
    Click({&terrace, &bench, &length});
    EXPECT_EQ(ShownArticles(), (std::vector<std::pair<int32_t, int32_t>>{{kBench, kVariant}}));

    // In the article list: the row chosen there.
    Click({&terrace, &bench});
    ASSERT_EQ(ShownArticles().size(), 1u);
    ZTObjArr other;
    ASSERT_EQ(other.Add(artKeyObj(kGardenChair, kVariant)), 0);
    palette->GetArticleListData()->SelectArticles(other);
    palette->OnControlEvent(view_pal_element_list::kDetailList, PalElementList::kSelectionChanged);
    EXPECT_EQ(ShownArticles(), (std::vector<std::pair<int32_t, int32_t>>{{kGardenChair, kVariant}}));

    // Two articles: none.
    const aezKeyObj chair(kTerrace, kVariant, kGardenChair);
    ZTObjArr both;
    ASSERT_EQ(both.Add(bench), 0);
    ASSERT_EQ(both.Add(chair), 0);
    ASSERT_EQ(tree->SelectNodes(both), 1);
    palette->OnControlEvent(PalElementList::kTree, PalElementList::kSelectionChanged);
    EXPECT_TRUE(ShownArticles().empty());
}

// The terrace laid out by a layout of the front document's variant group.
class PalElementListLayoutNodeTest : public PalElementListTest {
protected:
    static constexpr int32_t kDeckLayout = 15200080;
    void BeforeLogin() override {
        Sql("INSERT INTO raf (rafkeyi, rafvgbkeyi, rafrszkeyi, rafbezc, rafvnrs, rafbrei, rafhoei, rafhofi, rafvofi, "
            "rafbfls) VALUES (15200080, 15200010, 0, 'Deck layout', 1, 400, 300, 0, 0, 0)");
        Sql("UPDATE pro SET prorafkeyi = 15200080 WHERE prokeyi = 15200210");
    }
    static FrontDocumentRoutines WithVariantGroup() {
        FrontDocumentRoutines routines = Routines();
        routines.getDocVgbKey = [](DataModelFactory *, const IxUIDRef &, vgbKeyObj &key) {
            key.vgbkeyi = kTemplate;
            return 1;
        };
        return routines;
    }
    testsupport::ScopedSlot<FrontDocumentRoutines> front{FrontDocumentRoutinesSlot, WithVariantGroup()};
};

TEST_F(PalElementListLayoutNodeTest, ALayoutNodePublishesItsElementAndTheLayoutContext) {
    palette->ShowElementWithSubElements(ElementKey(kTerrace), Elements({kTerrace, kChairCorner}));
    const proKeyObj terrace = ElementKey(kTerrace);
    Click({&terrace});
    const rafKeyObj layout(kDeckLayout);
    Click({&terrace, &layout});
    EXPECT_EQ(Products(), (std::vector<int32_t>{kTerrace}));
    ZTObjArr layouts;
    context->GetElementLayouts(layouts);
    ASSERT_EQ(layouts.GetCount(), 1);
    EXPECT_EQ(static_cast<const rafKeyObj &>(*layouts.GetAt(0)).rafkeyi, kDeckLayout);
    ElementLayoutContext current;
    context->GetElementLayoutContext(current);
    EXPECT_EQ(current.GetElementLayoutKey().rafkeyi, kDeckLayout);
    EXPECT_EQ(current.GetTemplateKey().vgbkeyi, kTemplate) << "the front document's variant group";
    EXPECT_EQ(current.GetFolderKey().hirkeyi, 0);
    // The element list stays with the terrace selected.
    EXPECT_EQ(palette->GetShownDetailModel(), palette->GetElementListData());
    EXPECT_EQ(palette->GetElementListData()->GetSelectedElementKey().prokeyi, kTerrace);
}

// The palette shows one element, or an element with its set, from the document opened for it even
// when no database document is in front.
TEST_F(PalElementListTest, AnElementShowsFromItsOwnDocumentWithoutAFrontDocument) {
    WithoutFrontDocument();
    palette->ShowSingleElement(ElementKey(kTerrace));
    ZTObjArr shown;
    ASSERT_TRUE(tree->GetAllElements(shown));
    EXPECT_EQ(Numbers(shown), (std::vector<int32_t>{kTerrace}));
    EXPECT_EQ(palette->GetElementListData()->GetRowCountOfElements(), 1);
    EXPECT_EQ(tree->GetLoader().GetElementCount(), 0) << "one element, no set";
    palette->ShowElementWithSubElements(ElementKey(kTerrace), Elements({kTerrace, kChairCorner}));
    ASSERT_TRUE(tree->GetAllElements(shown));
    EXPECT_EQ(Numbers(shown).size(), 2u);
    EXPECT_EQ(palette->GetElementListData()->GetRowCountOfElements(), 2);
}

// Every load of the element list orders its rows by the kept sort column and direction, whatever
// the order the elements are handed in; one element alone is shown all the same.
TEST_F(PalElementListTest, ShownElementsComeInTheOrderOfTheListsSortColumn) {
    ElementListBoxData *list = palette->GetElementListData();
    const int32_t byName = list->GetColumnPosition(ElementListBoxData::kName);
    ASSERT_GE(byName, 0);
    const auto rows = [list] {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < list->GetRowCountOfElements(); ++i)
            out.push_back(list->GetRowElementKey(i).prokeyi);
        return out;
    };
    struct Case {
        int32_t descending;
        std::vector<int32_t> given, shown;
    } cases[] = {
        {0, {kTerrace, kChairCorner}, {kChairCorner, kTerrace}},
        {0, {kChairCorner, kTerrace}, {kChairCorner, kTerrace}},
        {1, {kChairCorner, kTerrace}, {kTerrace, kChairCorner}},
    };
    for (const Case &c : cases) {
        list->SetSortColumn(byName);
        list->m_sortDescending = c.descending;
        palette->ShowElementWithSubElements(ElementKey(c.given[0]), Elements(c.given));
        EXPECT_EQ(rows(), c.shown) << (c.descending ? "descending" : "ascending");
        EXPECT_EQ(list->GetSelectedElementKey().prokeyi, c.given[0]) << "the element shown stays selected";
    }
    palette->ShowSingleElement(ElementKey(kTerrace));
    EXPECT_EQ(rows(), (std::vector<int32_t>{kTerrace}));
}

// A header click on the element list sorts the tree's element nodes by the same column, named by
// the list's first two columns; a column move without a change rebuilds nothing.
TEST_F(PalElementListTest, TheTreeFollowsTheSortAndColumnsOfTheLists) {
    palette->ShowElementWithSubElements(ElementKey(kTerrace), Elements({kTerrace, kChairCorner}));
    ElementListBoxData *list = palette->GetElementListData();
    ASSERT_GT(list->GetColumnCount(), 2);
    list->SetSortColumn(2);
    list->m_sortDescending = 1;
    const int32_t rebuilds = tree->GetRebuildCount();
    palette->OnControlEvent(view_pal_element_list::kDetailList, PalElementList::kSortChanged);
    const ElementTreeCtrlLoader::LevelColumns &columns =
        tree->GetLoader().GetColumns(ElementTreeCtrlLoader::kElementLevel);
    EXPECT_EQ(columns.sort, list->GetColumnIdAt(2));
    EXPECT_EQ(columns.firstName, list->GetColumnIdAt(0));
    EXPECT_EQ(columns.secondName, list->GetColumnIdAt(1));
    EXPECT_EQ(columns.descending, 1);
    EXPECT_EQ(tree->GetRebuildCount(), rebuilds + 1);
    palette->OnControlEvent(view_pal_element_list::kDetailList, PalElementList::kColumnMoved);
    EXPECT_EQ(tree->GetRebuildCount(), rebuilds + 1) << "the same columns";
}

// The element and article data module's receiver hands the context's elements of message 1025
// to the palette it finds by its window.
TEST_F(PalElementListTest, TheElementsOfMessage1025AreSelectedThroughTheDataModule) {
    palette->ShowElementWithSubElements(ElementKey(kTerrace), Elements({kTerrace, kChairCorner}));
    ZTBuffer buffer;
    IxStorageWriter writer(&buffer);
    DataSetArrMessage message(MessageIds::kCurrentElements, Elements({kChairCorner}));
    ASSERT_EQ(writer.Write(message), 0);
    IxStorageReader reader(&buffer);
    ModEleArtDataMsgEventReceiver receiver;
    EXPECT_EQ(receiver.OnMessage(MessageIds::kCurrentElements, reader), 0) << "delivery goes on";
    ZTObjArr selected;
    ASSERT_TRUE(tree->GetSelectedNodeKeys(selected, ElementTreeCtrlData::kElementNode));
    EXPECT_EQ(Numbers(selected), (std::vector<int32_t>{kChairCorner}));
    EXPECT_EQ(palette->GetComponentElement().prokeyi, kChairCorner);
}

// What the data module's receiver asks of the palette it finds, recorded.
class RefreshRecorder : public IPalElementList {
public:
    void RefreshPalette(int32_t reload, int32_t components) override { refreshes.push_back({reload, components}); }
    void RefreshForDocument(const dvfKeyObj &, const kavKeyObj &, int32_t, int32_t) override { ++others; }
    void ShowSingleElement(const proKeyObj &) override { ++others; }
    void ShowElementWithSubElements(const proKeyObj &, const ZTObjArr &) override { ++others; }
    void SelectElements(const ZTObjArr &, int32_t) override { ++selections; }
    void SelectComponents(const ZTObjArr &, int32_t) override { ++others; }
    void GetCurrentComponentData(komData &) const override {}
    void ApplyPendingLayout() override { ++others; }
    void SetShowScripts(int32_t) override { ++others; }
    void SetContentLanguage(const LanguageContext &) override { ++others; }
    void SetThumbnailSize(int16_t) override { ++others; }
    void UpdateLinkedOfferColumn() override { ++others; }
    std::vector<std::pair<int32_t, int32_t>> refreshes;
    int32_t selections = 0, others = 0;
};
RefreshRecorder *g_recorder = nullptr;

// Changed element data (message 1026, posted after component areas, placements and element edits)
// reloads the palette with its tree rebuilt; its empty text is not read as element keys.
TEST_F(PalElementListTest, ChangedElementDataReloadsThePaletteThroughTheDataModule) {
    RefreshRecorder recorder;
    g_recorder = &recorder;
    PalElementListMakers makers = PalElementListMakersSlot.Get();
    makers.contractOf = [](IxPallete *) -> IPalElementList * { return g_recorder; };
    testsupport::ScopedSlot<PalElementListMakers> seam{PalElementListMakersSlot, makers};
    ModEleArtDataMsgEventReceiver receiver;
    ZTBuffer buffer;
    IxStorageReader reader(&buffer);
    EXPECT_EQ(receiver.OnMessage(MessageIds::kElementsChanged, reader), 0) << "delivery goes on";
    EXPECT_EQ(recorder.refreshes, (std::vector<std::pair<int32_t, int32_t>>{{1, 0}}));
    EXPECT_EQ(recorder.selections + recorder.others, 0);
    EXPECT_EQ(receiver.OnMessage(1027, reader), 0);
    EXPECT_EQ(recorder.refreshes.size(), 1u) << "another message is not the receiver's";
    g_recorder = nullptr;
}

TEST_F(PalElementListTest, WithoutTheContextModuleASelectionChangesNothingElse) {
    palette->ShowElementWithSubElements(ElementKey(kTerrace), Elements({kTerrace, kChairCorner}));
    const proKeyObj terrace = ElementKey(kTerrace), corner = ElementKey(kChairCorner);
    Click({&terrace});
    g_sessionModules = nullptr;
    Click({&corner});
    EXPECT_EQ(palette->GetElementListData()->GetSelectedElementKey().prokeyi, kTerrace);
    EXPECT_EQ(palette->GetComponentElement().prokeyi, kTerrace);
    g_sessionModules = &modules;
    EXPECT_EQ(Products(), (std::vector<int32_t>{kTerrace}));
}

// The section written with the thumbnails hidden gives them back hidden to a palette that reads
// it, with the splitter positions of the written one.
TEST_F(PalElementListTest, TheSettingsComeBackFromTheWrittenSection) {
    palette->OnControlEvent(view_pal_element_list::kToggleThumbnails, 1);
    testsupport::SectionSettings section;
    palette->SaveSettings(section);
    EXPECT_EQ(section.Value(u"ShowCompList"), u"y");
    EXPECT_EQ(section.Value(u"ShowCompThumbs"), u"n");
    EXPECT_NE(section.Value(u"VertSplitterX"), u"");
    EXPECT_NE(section.Value(u"HorSplitter2Y"), u"") << "the second splitter's place is kept while it is hidden";
    const std::u16string splitter = section.Value(u"VertSplitterX");

    palette.reset();
    palette.reset(dynamic_cast<PalElementList *>(PalElementListMakersSlot.Get().makePalette(*app)));
    ASSERT_NE(palette, nullptr);
    palette->GetImpl()->CreateControls();
    palette->GetImpl()->InitControls();
    ASSERT_TRUE(palette->GetControl(view_pal_element_list::kThumbnails)->IsVisible());
    palette->LoadSettings(section);
    EXPECT_FALSE(palette->GetControl(view_pal_element_list::kThumbnails)->IsVisible());
    EXPECT_TRUE(palette->GetControl(view_pal_element_list::kCompList)->IsVisible());
    EXPECT_EQ(std::to_string(palette->GetStoredLayout().vertSplitterX), std::string(splitter.begin(), splitter.end()));
}

// A section that holds a list's layout without the palette's own keys still gives the list its
// layout back.
TEST_F(PalElementListTest, AListLayoutIsReadWithoutThePalettesOwnKeys) {
    ElementListBoxData *elements = palette->GetElementListData();
    ASSERT_NE(elements, nullptr);
    const int32_t builtIn = elements->GetSortColumn();
    const int32_t other = elements->GetColumnPosition(ElementListBoxData::kPositionNumber);
    ASSERT_NE(other, builtIn);
    testsupport::SectionSettings section;
    ListLayoutConfig ini(section);
    elements->SetSortColumn(other);
    ASSERT_EQ(elements->SaveLayout(ini), 0);
    elements->SetSortColumn(builtIn);
    ASSERT_EQ(section.Value(u"ShowCompList"), u"");
    palette->LoadSettings(section);
    EXPECT_EQ(elements->GetSortColumn(), other);
}

} // namespace pal_element_list_test

namespace pal_element_list_test {

// The point of the palette over the tree node of the element, found by walking down the tree.
ZTRealPoint PointOverElement(PalElementList &palette, int32_t element) {
    IxControl *tree = palette.GetControl(PalElementList::kTree);
    auto *control = static_cast<IxTreeCtrl *>(tree);
    int32_t left = 0, top = 0, width = 0, height = 0;
    tree->GetPosition(left, top);
    tree->GetSize(width, height);
    for (int32_t y = 1; y < height; ++y) {
        const int32_t node = control->GetNodeAtPoint(20, y);
        const auto *key =
            node >= 0 ? dynamic_cast<const proKeyObj *>(palette.GetTreeData()->GetItemKey(node)) : nullptr;
        if (key && key->prokeyi == element)
            return ZTRealPoint(left + 20, top + y);
    }
    return ZTRealPoint();
}

// The point of the palette over the element's row of the detail list.
ZTRealPoint PointOverElementRow(PalElementList &palette, int32_t element) {
    IxControl *list = palette.GetControl(view_pal_element_list::kDetailList);
    auto *control = static_cast<IxListBox *>(list);
    int32_t left = 0, top = 0, width = 0, height = 0;
    list->GetPosition(left, top);
    list->GetSize(width, height);
    for (int32_t y = 1; y < height; ++y) {
        const int32_t row = control->GetRowAtPoint(20, y, 0);
        if (row >= 0 && palette.GetElementListData()->GetRowElementKey(row).prokeyi == element)
            return ZTRealPoint(left + 20, top + y);
    }
    return ZTRealPoint();
}

// Components dragged onto the tree or the element list: taken over another element (cursor 370),
// refused over their own one; a copy-text box only onto an element of kind 2; of several, those already on the
// target change nothing. Other payloads are not taken at all.
TEST_F(PalElementListTest, ComponentsAreTakenOnlyByAnotherElementTheyMayBelongTo) {
    palette->ShowElementWithSubElements(ElementKey(kTerrace), Elements({kTerrace, kChairCorner}));
    const ZTRealPoint terrace = PointOverElement(*palette, kTerrace), corner = PointOverElement(*palette, kChairCorner);
    const ZTRealPoint cornerRow = PointOverElementRow(*palette, kChairCorner);
    ASSERT_NE(terrace.y, 0.0);
    ASSERT_NE(corner.y, 0.0);
    ASSERT_NE(cornerRow.y, 0.0);
    struct Case {
        const char *what;
        int32_t type;
        std::vector<int32_t> components;
        ZTRealPoint at;
        int32_t taken;
    } cases[] = {
        {"a layout part onto another element", PalElementList::kDragComponent, {kLayoutPart}, corner, 1},
        {"a layout part onto another element's row", PalElementList::kDragComponent, {kLayoutPart}, cornerRow, 1},
        {"a layout part onto its own element", PalElementList::kDragComponent, {kLayoutPart}, terrace, 0},
        {"a copy-text box onto an element of another kind", PalElementList::kDragComponent, {kTextBox}, corner, 0},
        {"a component that does not load", PalElementList::kDragComponent, {15209999}, corner, 0},
        {"several with one already there", PalElementList::kDragComponents, {kLayoutPart, kOwnPart}, corner, 1},
        {"several all on the target", PalElementList::kDragComponents, {kLayoutPart}, terrace, 1},
        {"several with a copy-text box", PalElementList::kDragComponents, {kLayoutPart, kTextBox}, corner, 0},
    };
    for (const Case &c : cases) {
        ZTBuffer buffer;
        IxStorageWriter writer(&buffer);
        if (c.type == PalElementList::kDragComponents) {
            ZTObjArr keys;
            for (int32_t key : c.components)
                ASSERT_EQ(keys.Add(komKeyObj(key, kVariant)), 0);
            DataSetArrMessage payload(c.type, keys);
            ASSERT_EQ(writer.Write(payload), 0);
        } else {
            KeyMessage payload(c.type, c.components.front(), kVariant);
            ASSERT_EQ(writer.Write(payload), 0);
        }
        IxStorageReader accept(&buffer);
        EXPECT_EQ(palette->CanAcceptDrag(c.at, accept), 1) << c.what;
        IxStorageReader over(&buffer);
        int32_t cursor = 0;
        EXPECT_EQ(palette->DragOver(c.at, over, cursor), c.taken) << c.what;
        EXPECT_EQ(cursor, c.taken ? PalElementList::kDropCursor : 0) << c.what;
        // The element under the mouse is marked, also where the drop is refused.
        auto *treeControl = static_cast<IxTreeCtrl *>(palette->GetControl(PalElementList::kTree));
        auto *listControl = static_cast<IxListBox *>(palette->GetControl(view_pal_element_list::kDetailList));
        const bool overRow = c.at.y == cornerRow.y && c.at.x == cornerRow.x;
        EXPECT_EQ(treeControl->GetDropNode() != -1, !overRow) << c.what;
        EXPECT_EQ(listControl->GetDropRow() != -1, overRow) << c.what;
        IxStorageReader leave(&buffer);
        palette->DragLeave(leave);
        EXPECT_EQ(treeControl->GetDropNode(), -1) << c.what;
        EXPECT_EQ(listControl->GetDropRow(), -1) << c.what;
    }
    ZTBuffer buffer;
    IxStorageWriter writer(&buffer);
    KeyMessage layout(17, 1, 0);
    ASSERT_EQ(writer.Write(layout), 0);
    IxStorageReader other(&buffer);
    EXPECT_EQ(palette->CanAcceptDrag(corner, other), 0) << "an element layout is no component";
}

// The link module's side of a drop from the element browser: the links it is asked for.
class LinkingLinkUI : public ModVeskLayoutBase, public testsupport::LinkUIModuleDouble {
public:
    LinkingLinkUI() : ModVeskLayoutBase(ModuleIds::kModLinkUI) {}
    int32_t CreateLink(const IxUIDRef &document, const proKeyObj &source, const ZTDataSet2 &destination) override {
        const auto *target = dynamic_cast<const proKeyObj *>(&destination);
        made.emplace_back(source.prokeyi, target ? target->prokeyi : 0);
        withDocument = document.IsValid();
        return 0;
    }
    int32_t DeleteLinks(const IxUIDRef &, const ZTKeyArr &) override { return 0x7FFF0001; }
    std::vector<std::pair<int32_t, int32_t>> made;
    bool withDocument = false;
};

// The chair corner links to the terrace without category; the terrace links to the chair corner
// under a category.
class PalElementListLinkDropTest : public PalElementListTest {
protected:
    void BeforeLogin() override {
        Sql("INSERT INTO lnk (lnkkeyi, lnklcakeyi, lnkkavkeyi, lnktyps, lnksobkeyi, lnkdobkeyi, lnknums, lnkmaskeyi, "
            "lnkmtys) VALUES (15209901, 0, 0, 0, 15200200, 15200210, 1, 15200002, 0), "
            "(15209902, 7, 0, 0, 15200210, 15200200, 2, 15200002, 0)");
    }
};

// An element dragged from the element browser: taken over another element that does not link to
// it without category, refused over itself, with two elements, or where such a link exists (read
// only for a front database document). The drop links the target to the dropped element.
TEST_F(PalElementListLinkDropTest, AnElementFromTheBrowserLinksTheTargetElementToIt) {
    palette->ShowElementWithSubElements(ElementKey(kTerrace), Elements({kTerrace, kChairCorner}));
    const ZTRealPoint terrace = PointOverElement(*palette, kTerrace), corner = PointOverElement(*palette, kChairCorner);
    ASSERT_NE(terrace.y, 0.0);
    ASSERT_NE(corner.y, 0.0);
    LinkingLinkUI links;
    struct Case {
        const char *what;
        std::vector<int32_t> dropped;
        ZTRealPoint at;
        bool frontDocument;
        int32_t taken;
        std::vector<std::pair<int32_t, int32_t>> made;
    } cases[] = {
        {"onto an element linking to it under a category only",
         {kChairCorner},
         terrace,
         true,
         1,
         {{kTerrace, kChairCorner}}},
        {"onto an element linking to it without category", {kTerrace}, corner, true, 0, {}},
        {"onto itself", {kTerrace}, terrace, true, 0, {}},
        {"two elements", {kTerrace, kChairCorner}, corner, true, 0, {}},
        {"the links not read without a front document", {kTerrace}, corner, false, 1, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.frontDocument)
            WithoutFrontDocument();
        ZTObjArr keys;
        for (int32_t key : c.dropped)
            ASSERT_EQ(keys.Add(ElementKey(key)), 0);
        DataSetArrMessage payload(PalElementList::kDragElement, keys);
        ZTBuffer buffer;
        IxStorageWriter writer(&buffer);
        ASSERT_EQ(writer.Write(payload), 0);
        IxStorageReader accept(&buffer);
        EXPECT_EQ(palette->CanAcceptDrag(c.at, accept), 1);
        IxStorageReader over(&buffer);
        int32_t cursor = 0;
        EXPECT_EQ(palette->DragOver(c.at, over, cursor), c.taken);
        EXPECT_EQ(cursor, c.taken ? PalElementList::kDropCursor : 0);
        links.made.clear();
        IxStorageReader drop(&buffer);
        palette->Drop(c.at, drop);
        // No link is made without a front database document.
        EXPECT_EQ(links.made, c.made);
        if (!c.made.empty())
            EXPECT_TRUE(links.withDocument);
        auto *treeControl = static_cast<IxTreeCtrl *>(palette->GetControl(PalElementList::kTree));
        EXPECT_EQ(treeControl->GetDropNode(), -1) << "the mark taken away";
    }
}

} // namespace pal_element_list_test

namespace pal_element_list_test {

struct Frame {
    int32_t x = 0, y = 0, w = 0, h = 0;
    int32_t Right() const { return x + w; }
    int32_t Bottom() const { return y + h; }
};

Frame FrameOf(PalElementList &palette, int32_t id) {
    Frame f;
    IxControl *control = palette.GetControl(id);
    control->GetPosition(f.x, f.y);
    control->GetSize(f.w, f.h);
    return f;
}

class PalElementListLayoutTest : public PalElementListTest {
protected:
    // The user drags the panel's size; the idle lays the palette out at the size the host
    // reported (W, H).
    void ResizeAndIdle(int32_t width, int32_t height) {
        ASSERT_TRUE(ui.host.ResizePanel(PalElementList::kWindowId, width, height));
        W = palette->GetPendingWidth();
        H = palette->GetPendingHeight();
        ASSERT_GT(W, 0);
        palette->ApplyPendingLayout();
    }
    int32_t W = 0, H = 0;
    Frame F(int32_t id) { return FrameOf(*palette, id); }
    std::pair<int32_t, int32_t> PaletteSize() {
        int32_t w = 0, h = 0;
        palette->GetSize(w, h);
        return {w, h};
    }
    std::pair<double, double> Range(int32_t splitter) {
        InterfacePtr<ISplitterData> data(ui.host.PanelWidget(PalElementList::kWindowId, splitter),
                                         ISplitterData::kDefaultIID);
        if (!data)
            return {-1, -1};
        return {data->GetPoint().X(), data->GetPoint().Y()};
    }
};

// A resize is recorded only; the idle lays the controls out once at the last size: the element
// bar on top (in two rows when narrow), the tree, the detail list and the property list beside
// each other below it, then the component area to the bottom edge.
TEST_F(PalElementListLayoutTest, AResizeIsLaidOutOnTheNextIdleAtTheLastSize) {
    ResizeAndIdle(600, 600);
    const int32_t editEnabled = palette->GetControl(view_pal_element_list::kEditElement)->IsEnabled();
    const Frame treeBefore = F(PalElementList::kTree);
    ASSERT_TRUE(ui.host.ResizePanel(PalElementList::kWindowId, 700, 650));
    ASSERT_TRUE(ui.host.ResizePanel(PalElementList::kWindowId, 800, 700));
    W = palette->GetPendingWidth();
    H = palette->GetPendingHeight();
    EXPECT_GE(W, 800);
    EXPECT_LE(W, 801) << "the host reports the size it gave the panel";
    EXPECT_EQ(F(PalElementList::kTree).x, treeBefore.x) << "nothing moves before the idle";
    EXPECT_EQ(F(PalElementList::kTree).w, treeBefore.w);
    palette->ApplyPendingLayout();
    EXPECT_EQ(palette->GetPendingWidth(), 0);
    EXPECT_EQ(palette->GetControl(view_pal_element_list::kEditElement)->IsEnabled(), editEnabled)
        << "laying the bar out keeps the button states";

    const Frame tree = F(PalElementList::kTree), split = F(view_pal_element_list::kSplitbar),
                detail = F(view_pal_element_list::kDetailList), propSplit = F(view_pal_element_list::kPropertySplitter),
                props = F(view_pal_element_list::kPropertyList), area = F(view_pal_element_list::kAreaSplitter),
                list = F(view_pal_element_list::kCompList), thumbSplit = F(view_pal_element_list::kThumbSplitter),
                thumbs = F(view_pal_element_list::kThumbnails), firstButton = F(0xAD540);
    EXPECT_GE(tree.y, F(0xAD529).Bottom());
    for (const Frame &f : {split, detail, propSplit, props})
        EXPECT_EQ(f.y, tree.y);
    for (const Frame &f : {split, detail, propSplit, props})
        EXPECT_EQ(f.h, tree.h);
    EXPECT_EQ(detail.x, split.Right());
    EXPECT_EQ(detail.Right(), propSplit.x) << "the detail list takes the width the property list leaves";
    EXPECT_EQ(props.Right(), W);
    EXPECT_EQ(props.w, 155) << "the property list keeps its width";
    EXPECT_EQ(area.y, tree.Bottom() + 1);
    EXPECT_EQ(area.w, W);
    EXPECT_GT(firstButton.y, area.Bottom());
    EXPECT_GT(list.y, firstButton.y);
    EXPECT_EQ(list.w, W);
    EXPECT_EQ(thumbSplit.y, list.Bottom() + 1);
    EXPECT_EQ(thumbs.y, thumbSplit.Bottom() + 1);
    EXPECT_EQ(thumbs.Bottom(), H);
    EXPECT_EQ(thumbs.w, W);
    // The show/hide buttons right-aligned in their order, five apart.
    const Frame a = F(view_pal_element_list::kToggleProperties), b = F(view_pal_element_list::kToggleCompList),
                c = F(view_pal_element_list::kToggleThumbnails);
    EXPECT_EQ(c.x, W - 5 - c.w);
    EXPECT_EQ(b.x, W - 5 - 2 * b.w - 5);
    EXPECT_EQ(a.x, W - 5 - 3 * a.w - 10);
    // The splitters' ranges follow the layout.
    EXPECT_EQ(Range(view_pal_element_list::kSplitbar), std::make_pair(103.0, double(props.w + propSplit.w + 100)));
    EXPECT_EQ(Range(view_pal_element_list::kPropertySplitter), std::make_pair(double(detail.x + 100), 60.0));
    const int32_t bar = F(0xAD545).Bottom() - firstButton.y;
    EXPECT_EQ(Range(view_pal_element_list::kAreaSplitter),
              std::make_pair(double(tree.y + 101), double(bar + thumbs.h + 116)));
    EXPECT_EQ(Range(view_pal_element_list::kThumbSplitter), std::make_pair(double(tree.Bottom() + bar + 110), 107.0));

    // Narrower than the element bar (the buttons of features the set lacks left out): it breaks
    // into a second row, the lists start lower.
    const IxPaletteConfig *entry = palette->GetPaletteConfig();
    ASSERT_NE(entry, nullptr);
    W = 340;
    palette->LayoutControls(W, 700, *entry);
    palette->ApplyPendingLayout();
    EXPECT_GT(F(PalElementList::kTree).y, tree.y);
    EXPECT_GT(F(0xAD530).y, F(0xAD529).y);
    EXPECT_EQ(F(view_pal_element_list::kPropertyList).Right(), W);
}

// The element bar follows the palette set: a button whose feature the set lacks is left out of
// the row and hidden, one the set hides by its action id too; a later set that has them brings
// them back, each in its place in the row.
TEST_F(PalElementListLayoutTest, TheElementBarShowsTheButtonsTheSetsFeaturesAndActionsAllow) {
    const IxPaletteConfig *own = palette->GetPaletteConfig();
    ASSERT_NE(own, nullptr);
    const int32_t configId = own->GetId();
    // Built as the plug-in builds a set: its features first, then the entries of the windows.
    const auto makeSet = [&](IxPaletteSetConfig &set, std::initializer_list<int32_t> features) {
        for (const int32_t feature : features)
            ASSERT_EQ(set.GetFeatures().Add(ZTWString(u"feature"), feature), 0);
        ASSERT_EQ(IxPalleteUtils::FillPaletteSetConfig(set), 0);
        ASSERT_NE(set.FindPalette(configId), nullptr);
    };
    const auto layOut = [&](const IxPaletteSetConfig &set) {
        palette->LayoutControls(800, 700, *set.FindPalette(configId));
        palette->ApplyPendingLayout();
    };
    const auto shown = [&](int32_t id) { return palette->GetControl(id)->IsVisible() != 0; };
    struct Rule {
        const char *what;
        int32_t id, feature;
    } rules[] = {{"similar elements", 0xAD537, 100},
                 {"set as root element", 0xAD53A, 2},
                 {"split element variants", 0xAD55A, 110},
                 {"merge element variants", 0xAD55B, 110},
                 {"split suggestions", 0xAD561, 116}};

    IxPaletteSetConfig without;
    ASSERT_NO_FATAL_FAILURE(makeSet(without, {}));
    layOut(without);
    for (const Rule &rule : rules)
        EXPECT_FALSE(shown(rule.id)) << rule.what << " without feature " << rule.feature;
    EXPECT_TRUE(shown(view_pal_element_list::kEditElement));
    // Neighbours in the row are this far apart.
    const int32_t gap = F(0xAD52E).x - F(0xAD52D).Right();
    EXPECT_EQ(F(0xAD539).x, F(0xAD55E).Right() + gap) << "the light-table button takes the similar button's place";

    IxPaletteSetConfig with;
    ASSERT_NO_FATAL_FAILURE(makeSet(with, {100, 2, 110, 116}));
    // The set hides the Edit button by its action.
    IxControlConfig *edit = with.FindPalette(configId)->FindControl(10035);
    ASSERT_NE(edit, nullptr) << "the set has an entry for the Edit button's action";
    edit->SetVisible(0);
    // And the component list's show/hide button: the other two close up at the right edge.
    IxControlConfig *listToggle = with.FindPalette(configId)->FindControl(10026);
    ASSERT_NE(listToggle, nullptr);
    listToggle->SetVisible(0);
    layOut(with);
    EXPECT_FALSE(shown(view_pal_element_list::kToggleCompList));
    const Frame props = F(view_pal_element_list::kToggleProperties),
                thumbs = F(view_pal_element_list::kToggleThumbnails);
    EXPECT_EQ(thumbs.x, 800 - 5 - thumbs.w);
    EXPECT_EQ(props.x, 800 - 5 - 2 * props.w - 5);
    for (const Rule &rule : rules)
        EXPECT_TRUE(shown(rule.id)) << rule.what << " with feature " << rule.feature;
    EXPECT_FALSE(shown(view_pal_element_list::kEditElement)) << "hidden by its action";
    EXPECT_EQ(F(0xAD52B).x, F(0xAD529).Right() + gap) << "the next button takes the Edit button's place";
    EXPECT_EQ(F(0xAD537).x, F(0xAD55E).Right() + gap);
    EXPECT_EQ(F(0xAD539).x, F(0xAD537).Right() + gap);

    // Shown again by a set that allows it; the buttons the palette hides itself stay hidden.
    layOut(without);
    EXPECT_TRUE(shown(view_pal_element_list::kEditElement));
    EXPECT_TRUE(shown(view_pal_element_list::kToggleCompList));
    EXPECT_FALSE(shown(0xAD537));
    EXPECT_FALSE(shown(0xAD53B)) << "the same-article sync needs its feature";

    // The component bar shown again by its toggle keeps a button the palette's set withholds.
    IxPaletteConfig *entry = palette->GetPaletteConfig();
    ASSERT_NE(entry, nullptr);
    IxControlConfig *editComponent = entry->FindControl(10005);
    ASSERT_NE(editComponent, nullptr);
    editComponent->SetVisible(0);
    for (int i = 0; i < 2; ++i) {
        if (palette->IsCompListShown())
            palette->OnControlEvent(view_pal_element_list::kToggleCompList, 1);
        if (palette->IsCompThumbsShown())
            palette->OnControlEvent(view_pal_element_list::kToggleThumbnails, 1);
    }
    palette->OnControlEvent(view_pal_element_list::kToggleCompList, 1);
    ASSERT_TRUE(palette->IsCompListShown());
    EXPECT_TRUE(shown(0xAD540));
    EXPECT_FALSE(shown(0xAD541)) << "withheld by the set";
    editComponent->SetVisible(1);
}

// Without the property list a palette narrower than the detail list needs keeps 103 pixels for the
// splitter and the detail list at the right and gives the tree the rest; the size limits follow
// the shown component views.
TEST_F(PalElementListLayoutTest, ANarrowPaletteKeepsTheDetailListAndTheLimitsFollowTheViews) {
    palette->OnControlEvent(view_pal_element_list::kToggleProperties, 1);
    ASSERT_FALSE(palette->GetControl(view_pal_element_list::kPropertyList)->IsVisible());
    EXPECT_EQ(Range(view_pal_element_list::kSplitbar), std::make_pair(103.0, 103.0));
    const Frame detailBefore = F(view_pal_element_list::kDetailList);
    ASSERT_EQ(detailBefore.x, 205) << "the view resource's frames";
    const IxPaletteConfig *entry = palette->GetPaletteConfig();
    ASSERT_NE(entry, nullptr);
    // Below the host's least width: laid out as the recorded size says.
    palette->LayoutControls(300, 600, *entry);
    palette->ApplyPendingLayout();
    const Frame tree = F(PalElementList::kTree), split = F(view_pal_element_list::kSplitbar),
                detail = F(view_pal_element_list::kDetailList);
    EXPECT_EQ(tree.w, 300 - 103);
    EXPECT_EQ(split.x, 300 - 103);
    EXPECT_EQ(detail.x, 300 - 103 + split.w);
    EXPECT_EQ(detail.w, 103 - split.w);

    struct Case {
        const char *what;
        bool list, thumbs;
        int32_t reference, maxHeight;
    } cases[] = {
        {"both views", true, true, view_pal_element_list::kThumbnails, 1000},
        {"the component list", true, false, view_pal_element_list::kCompList, 892},
        {"the thumbnails", false, true, view_pal_element_list::kThumbnails, 892},
        {"no view", false, false, PalElementList::kTree, 755},
    };
    for (const Case &c : cases) {
        if ((palette->IsCompListShown() != 0) != c.list)
            palette->OnControlEvent(view_pal_element_list::kToggleCompList, 1);
        if ((palette->IsCompThumbsShown() != 0) != c.thumbs)
            palette->OnControlEvent(view_pal_element_list::kToggleThumbnails, 1);
        palette->UpdateSizeLimits();
        int32_t minW = 0, minH = 0, maxW = 0, maxH = 0;
        palette->GetLimits(minW, minH, maxW, maxH);
        EXPECT_EQ(minW, 400) << c.what;
        EXPECT_EQ(maxW, 2500) << c.what;
        EXPECT_EQ(maxH, c.maxHeight) << c.what;
        EXPECT_EQ(minH, F(c.reference).y + 100) << c.what;
    }
    // The host keeps the panel within them.
    ASSERT_TRUE(ui.host.ResizePanel(PalElementList::kWindowId, 3000, 900));
    EXPECT_EQ(palette->GetPendingWidth(), 2500 + 1) << "the host reports one more than it constrained to";
    EXPECT_EQ(palette->GetPendingHeight(), 755 + 1);
}

// The components module with an article diameter field.
class DiameterComponents : public IxModule, public testsupport::CompModuleDouble {
public:
    DiameterComponents() : IxModule(1004) {}
    bool GetTamsirowDiameterSettings(ZTWString &field, int32_t &percent) const override {
        field = testsupport::W("artvf3c");
        percent = 10;
        return true;
    }
};

// With a diameter field the image-frame button is shown in the component bar's flow, after the
// resize-flag button and before the category sync, on every layout; the bar's other buttons keep
// clear of it.
TEST_F(PalElementListLayoutTest, TheDiameterButtonTakesItsPlaceInTheComponentBar) {
    DiameterComponents components;
    const auto flowsBefore = [this](int32_t first, int32_t second) {
        const Frame a = F(first), b = F(second);
        return a.y < b.y || (a.y == b.y && a.Right() <= b.x);
    };
    const auto checkBar = [&](const char *when) {
        SCOPED_TRACE(when);
        ASSERT_TRUE(palette->GetControl(0xAD555)->IsVisible());
        EXPECT_TRUE(flowsBefore(0xAD554, 0xAD555));
        EXPECT_TRUE(flowsBefore(0xAD555, 0xAD55C) || !palette->GetControl(0xAD55C)->IsVisible());
        EXPECT_TRUE(flowsBefore(0xAD555, 0xAD545));
        const Frame diameter = F(0xAD555);
        for (int32_t id = 0xAD540; id <= 0xAD556; ++id) {
            IxControl *other = palette->GetControl(id);
            if (id == 0xAD555 || !other || !other->IsVisible() || !dynamic_cast<IxImageButton *>(other))
                continue;
            const Frame f = F(id);
            const bool apart = f.Right() <= diameter.x || diameter.Right() <= f.x || f.Bottom() <= diameter.y ||
                               diameter.Bottom() <= f.y;
            EXPECT_TRUE(apart) << "button 0x" << std::hex << id << " overlaps it";
        }
    };
    palette->OnControlEvent(view_pal_element_list::kToggleCompList, 1);
    palette->OnControlEvent(view_pal_element_list::kToggleThumbnails, 1);
    palette->OnControlEvent(view_pal_element_list::kToggleCompList, 1);
    checkBar("the bar shown again");
    ResizeAndIdle(500, 700);
    checkBar("a narrow layout");
}

// Hiding a component view shrinks the palette (to the first horizontal splitter with the last
// view, the component bar hidden with it); showing one again restores it below the element area
// at its remembered height, 100 at least, and never beyond a palette height of 1000.
TEST_F(PalElementListLayoutTest, ComponentViewsGrowAndShrinkThePalette) {
    ResizeAndIdle(600, 600);
    const Frame list = F(view_pal_element_list::kCompList);
    const int32_t height = PaletteSize().second;
    palette->OnControlEvent(view_pal_element_list::kToggleCompList, 1);
    EXPECT_FALSE(palette->GetControl(view_pal_element_list::kCompList)->IsVisible());
    EXPECT_FALSE(palette->GetControl(view_pal_element_list::kThumbSplitter)->IsVisible());
    EXPECT_EQ(PaletteSize().second, height - list.h - 6);
    EXPECT_EQ(F(view_pal_element_list::kThumbnails).Bottom(), height - list.h - 6);
    EXPECT_TRUE(palette->GetControl(0xAD540)->IsVisible()) << "the thumbnails keep the component bar";

    const Frame thumbs = F(view_pal_element_list::kThumbnails), area = F(view_pal_element_list::kAreaSplitter);
    palette->OnControlEvent(view_pal_element_list::kToggleThumbnails, 1);
    EXPECT_EQ(PaletteSize().second, area.y);
    EXPECT_FALSE(palette->GetControl(view_pal_element_list::kAreaSplitter)->IsVisible());
    for (int32_t id : {0xAD540, 0xAD544, 0xAD545})
        EXPECT_FALSE(palette->GetControl(id)->IsVisible()) << std::hex << id;

    // Back: the thumbnails at their remembered height below the restored component bar.
    palette->OnControlEvent(view_pal_element_list::kToggleThumbnails, 1);
    EXPECT_TRUE(palette->GetControl(view_pal_element_list::kAreaSplitter)->IsVisible());
    EXPECT_EQ(F(view_pal_element_list::kAreaSplitter).y, area.y + 1);
    EXPECT_TRUE(palette->GetControl(0xAD544)->IsVisible());
    EXPECT_FALSE(palette->GetControl(0xAD555)->IsVisible()) << "no diameter field";
    const Frame shown = F(view_pal_element_list::kThumbnails);
    EXPECT_EQ(shown.y, F(0xAD545).Bottom() + 1);
    EXPECT_EQ(shown.h, thumbs.h);
    EXPECT_EQ(PaletteSize().second, shown.Bottom());

    // A remembered height below 100 gives 100.
    palette->GetControl(view_pal_element_list::kThumbnails)->SetSize(shown.w, 40);
    palette->OnControlEvent(view_pal_element_list::kToggleThumbnails, 1);
    palette->OnControlEvent(view_pal_element_list::kToggleThumbnails, 1);
    EXPECT_EQ(F(view_pal_element_list::kThumbnails).h, 100);

    // The list back above the thumbnails at its remembered height.
    palette->OnControlEvent(view_pal_element_list::kToggleCompList, 1);
    ASSERT_TRUE(palette->GetControl(view_pal_element_list::kCompList)->IsVisible());
    EXPECT_EQ(F(view_pal_element_list::kCompList).h, list.h) << "its remembered height";
    EXPECT_EQ(F(view_pal_element_list::kCompList).y, F(0xAD545).Bottom() + 1);
    EXPECT_EQ(F(view_pal_element_list::kThumbSplitter).y, F(view_pal_element_list::kCompList).Bottom());
    EXPECT_TRUE(palette->GetControl(view_pal_element_list::kThumbSplitter)->IsVisible());

    // Tall thumbnails hidden, the palette made as tall as the list alone may be: showing them
    // again stops the palette at 1000 and gives them the rest, below the list.
    ResizeAndIdle(600, 990);
    palette->OnControlEvent(view_pal_element_list::kToggleThumbnails, 1);
    ResizeAndIdle(600, 990);
    const int32_t before = PaletteSize().second;
    EXPECT_EQ(before, 892) << "the host keeps the list alone within its limit";
    palette->OnControlEvent(view_pal_element_list::kToggleThumbnails, 1);
    EXPECT_EQ(PaletteSize().second, 1000);
    const Frame split = F(view_pal_element_list::kThumbSplitter), tall = F(view_pal_element_list::kThumbnails);
    EXPECT_EQ(split.y, F(view_pal_element_list::kCompList).Bottom() + 1);
    EXPECT_EQ(tall.y, split.Bottom() + 1);
    EXPECT_EQ(tall.h, 999 - before - split.h);

    // The tall list hidden and shown above the thumbnails again: cut to what the 1000 leave, with
    // the splitter right below it rather than where the uncut list would have ended.
    palette->OnControlEvent(view_pal_element_list::kToggleCompList, 1);
    ResizeAndIdle(600, 990);
    const int32_t alone = PaletteSize().second;
    palette->OnControlEvent(view_pal_element_list::kToggleCompList, 1);
    EXPECT_EQ(PaletteSize().second, 1000);
    const Frame cut = F(view_pal_element_list::kCompList), between = F(view_pal_element_list::kThumbSplitter);
    EXPECT_EQ(cut.h, 999 - alone - between.h);
    EXPECT_EQ(between.y, cut.Bottom());
    EXPECT_EQ(F(view_pal_element_list::kThumbnails).y, cut.Bottom() + between.h + 2);
}

// The splitters move the controls beside them; the first horizontal one carries the component bar.
TEST_F(PalElementListLayoutTest, MovedSplittersMoveTheControlsBesideThem) {
    ResizeAndIdle(800, 700);
    const Frame detail = F(view_pal_element_list::kDetailList);
    palette->GetControl(view_pal_element_list::kSplitbar)->MoveTo(300, F(view_pal_element_list::kSplitbar).y);
    palette->OnControlEvent(view_pal_element_list::kSplitbar, 1);
    EXPECT_EQ(F(PalElementList::kTree).Right(), 300);
    EXPECT_EQ(F(view_pal_element_list::kDetailList).x, 305);
    EXPECT_EQ(F(view_pal_element_list::kDetailList).Right(), detail.Right());

    const Frame props = F(view_pal_element_list::kPropertyList);
    palette->GetControl(view_pal_element_list::kPropertySplitter)
        ->MoveTo(600, F(view_pal_element_list::kPropertySplitter).y);
    palette->OnControlEvent(view_pal_element_list::kPropertySplitter, 1);
    EXPECT_EQ(F(view_pal_element_list::kDetailList).Right(), 600);
    EXPECT_EQ(F(view_pal_element_list::kPropertyList).x, 605);
    EXPECT_EQ(F(view_pal_element_list::kPropertyList).Right(), props.Right());
    EXPECT_EQ(Range(view_pal_element_list::kPropertySplitter), std::make_pair(405.0, 60.0));

    const Frame list = F(view_pal_element_list::kCompList);
    palette->GetControl(view_pal_element_list::kAreaSplitter)->MoveTo(0, 250);
    palette->OnControlEvent(view_pal_element_list::kAreaSplitter, 1);
    const int32_t h = F(view_pal_element_list::kAreaSplitter).h;
    for (int32_t id : {PalElementList::kTree, view_pal_element_list::kDetailList, view_pal_element_list::kPropertyList})
        EXPECT_EQ(F(id).Bottom(), 249) << std::hex << id;
    EXPECT_EQ(F(0xAD540).y, 250 + h + 1);
    EXPECT_EQ(F(0xAD545).y, 250 + h + 1);
    EXPECT_EQ(F(view_pal_element_list::kCompList).y, 250 + h + 30);
    EXPECT_EQ(F(view_pal_element_list::kCompList).Bottom(), list.Bottom());

    const Frame thumbs = F(view_pal_element_list::kThumbnails);
    palette->GetControl(view_pal_element_list::kThumbSplitter)->MoveTo(0, 500);
    palette->OnControlEvent(view_pal_element_list::kThumbSplitter, 1);
    EXPECT_EQ(F(view_pal_element_list::kCompList).Bottom(), 499);
    EXPECT_EQ(F(view_pal_element_list::kThumbnails).y, 500 + F(view_pal_element_list::kThumbSplitter).h + 1);
    EXPECT_EQ(F(view_pal_element_list::kThumbnails).Bottom(), thumbs.Bottom());
}

} // namespace pal_element_list_test

namespace pal_element_list_test {

// The element buttons' states, in the order of the bar's rules.
struct ElementButtons {
    const char *name;
    int32_t id;
};
constexpr ElementButtons kElementButtons[] = {
    {"New element", 0xAD529},
    {"Edit", 0xAD52A},
    {"Put components", 0xAD52B},
    {"Unplace", 0xAD52C},
    {"Select", 0xAD52D},
    {"Info palette", 0xAD52E},
    {"Activate deleted", 0xAD52F},
    {"Light table", 0xAD539},
    {"Project elements", 0xAD55E},
    {"Similar", 0xAD537},
    {"Reset change log", 0xAD536},
    {"Web preview", 0xAD538},
    {"Root element", 0xAD53A},
    {"Reset layout saved", 0xAD55D},
    {"Auto populate", 0xAD55F},
    {"Layout ready", 0xAD560},
    {"Split", 0xAD55A},
    {"Merge", 0xAD55B},
    {"Split suggestions", 0xAD561},
    {"Delete", 0xAD530},
    {"Property list", 0xAD53C},
};

std::string EnabledButtons(PalElementList &palette) {
    std::string out;
    for (const ElementButtons &button : kElementButtons)
        if (palette.GetControl(button.id)->IsEnabled())
            out += std::string(out.empty() ? "" : ", ") + button.name;
    return out;
}

// Automatic population and element splitting switched on, and the load attribute asked for by the
// furniture type.
class PalElementListButtonsTest : public PalElementListTest {
protected:
    void BeforeLogin() override {
        Sql("UPDATE cnf SET cnfvalc = 'Y' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Features' AND cnftagc = "
            "'Autopopulation'");
        Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Elements', 'ElementSplitEnabled', "
            "'Y')");
        Sql("UPDATE faz SET fazmans = 1 WHERE fazatykeyi = 15200040 AND fazftykeyi = 15200051");
        if (dunka)
            Sql("UPDATE cnf SET cnfvalc = 'Dunka' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Admin' AND cnftagc = "
                "'Customer'");
        if (rootEdition)
            Sql("UPDATE cnf SET cnfvalc = 'Brastow' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Admin' AND cnftagc = "
                "'Customer'");
    }
    // A layout document in front that stands for the loaded element document; the palette set
    // holds the features of the login, as the plug-in's reading of the configuration fills them.
    void SetUp() override {
        PalElementListTest::SetUp();
        if (HasFatalFailure())
            return;
        ModVeskLayoutAppUI appUi;
        appUi.SetApp(app.get());
        appUi.FillFeatureTable(app->GetPaletteSetConfig());
        ASSERT_EQ(IxPalleteUtils::FillPaletteSetConfig(app->GetPaletteSetConfig()), 0);
        ASSERT_NE(palette->GetPaletteConfig(), nullptr);
        ASSERT_NE(ui.host.OpenDocument("Terrace"), nullptr);
    }
    void SelectElements(const std::vector<int32_t> &keys) {
        ASSERT_EQ(tree->SelectNodes(Elements(keys)), 1) << "the nodes are there";
        palette->OnControlEvent(PalElementList::kTree, PalElementList::kSelectionChanged);
    }
    bool dunka = false;
    bool rootEdition = false;
};

class PalElementListDunkaButtonsTest : public PalElementListButtonsTest {
protected:
    void SetUp() override {
        dunka = true;
        PalElementListButtonsTest::SetUp();
    }
};

// The chair corner's own asset, its garden chair's, and two sharing the chair's tag (one of them
// the corner's own again).
class PalElementListLightTableTest : public PalElementListButtonsTest {
protected:
    void BeforeLogin() override {
        PalElementListButtonsTest::BeforeLogin();
        Sql("INSERT INTO boz (bozbldkeyi, bozobjkeyi, boztyps, boznums, bozctys) VALUES (16100001, 15200200, 1, 1, 0),"
            " (16100002, 15200100, 2, 1, 0)");
        Sql("INSERT INTO goz (gozgtakeyi, gozobjkeyi, goztyps, gozvarkeyi) VALUES (15290001, 15200100, 210, 15200003),"
            " (15290001, 16100005, 140, 0), (15290001, 16100001, 140, 0)");
    }
};

class LightTablePictures : public IxModule, public testsupport::LightTableRecorder {
public:
    LightTablePictures() : IxModule(1010) {}
};

// "Show assigned assets on light table": the element's and its articles' assignments, then the
// tag's images, each once, replacing what the light table lists; nothing without a front database
// document; without the pictures module the button does nothing.
TEST_F(PalElementListLightTableTest, TheAssignedAssetsOfTheSelectedElementsReplaceTheLightTable) {
    palette->ShowElementWithSubElements(ElementKey(kTerrace), Elements({kTerrace, kChairCorner}));
    SelectElements({kChairCorner});
    EXPECT_EQ(palette->ShowAssetsOnLightTable(), 0) << "no pictures module";
    LightTablePictures pictures;
    palette->OnControlEvent(view_pal_element_list::kAssetsOnLightTable, 0);
    ASSERT_EQ(pictures.calls.size(), 1u);
    EXPECT_EQ(pictures.calls[0], std::make_pair(std::vector<int32_t>{16100001, 16100002, 16100005}, 1)) << log.All();
    SelectElements({kTerrace});
    ASSERT_EQ(palette->ShowAssetsOnLightTable(), 0);
    ASSERT_EQ(pictures.calls.size(), 2u);
    // The terrace holds the garden chair too but has no asset of its own: the corner's asset now
    // comes through the tag, after the assignments.
    EXPECT_EQ(pictures.calls[1], std::make_pair(std::vector<int32_t>{16100002, 16100005, 16100001}, 1));
    WithoutFrontDocument();
    EXPECT_EQ(palette->ShowAssetsOnLightTable(), 0);
    EXPECT_EQ(pictures.calls.size(), 2u);
}

// One element, two elements, attributes of which one is mandatory, and no front database document.
TEST_F(PalElementListButtonsTest, TheElementButtonsFollowTheSelectionAndTheFrontDocument) {
    palette->ShowElementWithSubElements(ElementKey(kTerrace), Elements({kTerrace, kChairCorner}));
    SelectElements({kTerrace});
    const std::string one = EnabledButtons(*palette);
    for (const char *on : {"Info palette", "Activate deleted", "Light table", "Similar", "Reset layout saved",
                           "Auto populate", "Layout ready", "Web preview", "Split suggestions", "Property list"})
        EXPECT_NE(one.find(on), std::string::npos) << on << " in " << one;
    EXPECT_EQ(one.find("Root element"), std::string::npos) << "not the edition with root elements";
    // The editor may not create, edit, delete elements or reset their change log here.
    for (const char *off : {"New element", "Edit", "Reset change log", "Delete"})
        EXPECT_EQ(one.find(off), std::string::npos) << off << " in " << one;
    EXPECT_EQ(one.find("Split"), one.find("Split suggestions")) << "the terrace exists in one project variant";
    EXPECT_EQ(one.find("Merge"), std::string::npos);
    EXPECT_EQ(static_cast<IxImageButton *>(palette->GetControl(0xAD560))->GetValue(), 30025)
        << "the terrace's layout is not ready";
    EXPECT_EQ(static_cast<IxImageButton *>(palette->GetControl(0xAD53B))->GetValue(), 30000);

    SelectElements({kTerrace, kChairCorner});
    const std::string two = EnabledButtons(*palette);
    for (const char *off : {"Edit", "Similar", "Auto populate", "Layout ready", "Root element", "Merge"})
        EXPECT_EQ(two.find(std::string(off) + ","), std::string::npos) << off << " in " << two;
    EXPECT_NE(two.find("Info palette"), std::string::npos) << two;

    // The bench's attributes: deleting is allowed for the length alone, not with the load the type
    // asks for.
    const proKeyObj terrace = ElementKey(kTerrace);
    const aezKeyObj bench(kTerrace, kVariant, kBench);
    const aflKeyObj length(kBench, kVariant, kLength), load(kBench, kVariant, kLoad);
    Click({&terrace, &bench, &length});
    EXPECT_TRUE(palette->GetControl(view_pal_element_list::kDeleteElement)->IsEnabled());
    ZTObjArr both;
    ASSERT_EQ(both.Add(length), 0);
    ASSERT_EQ(both.Add(load), 0);
    ASSERT_EQ(tree->SelectNodes(both), 1);
    palette->OnControlEvent(PalElementList::kTree, PalElementList::kSelectionChanged);
    EXPECT_FALSE(palette->GetControl(view_pal_element_list::kDeleteElement)->IsEnabled());
    EXPECT_FALSE(palette->GetControl(view_pal_element_list::kEditElement)->IsEnabled()) << "two attributes";

    // Without a front database document only the web preview and the property list are left.
    WithoutFrontDocument();
    SelectElements({kTerrace});
    EXPECT_EQ(EnabledButtons(*palette), "Web preview, Property list");
}

// Linked offers switched on over the garden pages, where the terrace and the porch show the bench
// alone.
class PalElementListSyncButtonTest : public PalElementListButtonsTest {
protected:
    void BeforeLogin() override {
        PalElementListButtonsTest::BeforeLogin();
        Sql(kLinkedOfferRows);
        Sql(std::string("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Elements', "
                        "'SyncLayoutIfSameArticle', '") +
            (syncSwitch ? "Y" : "N") + "')");
    }
    bool syncSwitch = true;
};

class PalElementListSyncSwitchedOffTest : public PalElementListSyncButtonTest {
protected:
    void SetUp() override {
        syncSwitch = false;
        PalElementListSyncButtonTest::SetUp();
    }
};

// "Sync elements with the same article" is offered while some element of the front variant file
// has a linked offer; the element document of the chair corner has no variant file, so none.
TEST_F(PalElementListSyncButtonTest, SyncingIsOfferedWhileTheFrontVariantFileHasLinkedOffers) {
    IxControl *sync = palette->GetControl(0xAD53B);
    palette->ShowElementWithSubElements(ElementKey(kTerrace), Elements({kTerrace, kChairCorner}));
    SelectElements({kTerrace});
    EXPECT_TRUE(sync->IsVisible()) << "shown by the feature of the switch";
    EXPECT_FALSE(sync->IsEnabled()) << "the chair corner's element document in front";

    Document *pages = OpenGardenPages();
    ASSERT_NE(pages, nullptr);
    g_front = pages;
    SelectElements({kTerrace});
    EXPECT_TRUE(sync->IsEnabled()) << EnabledButtons(*palette);
    SelectElements({kTerrace, kChairCorner});
    EXPECT_TRUE(sync->IsEnabled()) << "whatever is selected";

    g_front = nullptr;
    SelectElements({kTerrace});
    EXPECT_FALSE(sync->IsEnabled()) << "no front database document";
}

// A refresh for the garden pages while the context holds no element leaves no node selected.
TEST_F(PalElementListSyncButtonTest, ARefreshWithoutCurrentElementsDeselectsTheTree) {
    Document *pages = OpenGardenPages();
    ASSERT_NE(pages, nullptr);
    g_front = pages;
    palette->RefreshForDocument(pages->GetDvfKey(), pages->GetKavKey(), 1, 0);
    ZTObjArr shown, first, selected;
    ASSERT_TRUE(tree->GetAllElements(shown));
    ASSERT_GT(shown.GetCount(), 0);
    ASSERT_EQ(first.Add(*shown.GetAt(0)), 0);
    ASSERT_EQ(tree->SelectNodes(first), 1);
    ASSERT_TRUE(tree->GetSelectedNodeKeys(selected, ElementTreeCtrlData::kElementNode));
    context->SetProducts(ZTObjArr());
    palette->RefreshForDocument(pages->GetDvfKey(), pages->GetKavKey(), 0, 0);
    EXPECT_FALSE(tree->GetSelectedNodeKeys(selected, -1)) << Numbers(selected).size() << " nodes still selected";
    EXPECT_EQ(palette->GetComponentElement().prokeyi, 0);
}

// The terrace current with its bench: one chosen price of the bench leads down one path, which a
// further refresh leaves as the user arranged it; both prices select the element, the article
// and both price nodes.
TEST_F(PalElementListSyncButtonTest, TheCurrentArticleAndPricesAreSelectedAlongOnePathOrAsNodes) {
    Document *pages = OpenGardenPages();
    ASSERT_NE(pages, nullptr);
    g_front = pages;
    palette->RefreshForDocument(pages->GetDvfKey(), pages->GetKavKey(), 1, 0);
    context->SetProducts(Elements({kTerrace}));
    ZTObjArr bench, first, both;
    ASSERT_EQ(bench.Add(artKeyObj(kBench, kVariant)), 0);
    context->SetSelectedArticles(bench);
    ASSERT_EQ(first.Add(prsKeyObj(kBench, kVariant, 1)), 0);
    ASSERT_EQ(both.Add(prsKeyObj(kBench, kVariant, 1)), 0);
    ASSERT_EQ(both.Add(prsKeyObj(kBench, kVariant, 2)), 0);
    context->SetPickedPrices(first);
    palette->RefreshForDocument(pages->GetDvfKey(), pages->GetKavKey(), 0, 0);
    ZTObjArr path;
    ASSERT_TRUE(tree->GetSelectedNodePath(path));
    ASSERT_EQ(path.GetCount(), 3);
    EXPECT_EQ(static_cast<const proKeyObj &>(*path.GetAt(0)).prokeyi, kTerrace);
    EXPECT_EQ(static_cast<const aezKeyObj &>(*path.GetAt(1)).aezartkeyi, kBench);
    EXPECT_TRUE(path.GetAt(2)->IsEqual(*first.GetAt(0)));

    // The user closes the bench's assignment node over its selected price: the path is the same.
    ZTTreeLB2 *control = tree->GetTree();
    int32_t terrace = -1;
    for (int32_t i = 0; i < control->GetChildCount(0) && terrace < 0; ++i)
        if (tree->GetNodeElementKey(control->GetChild(0, i)).prokeyi == kTerrace)
            terrace = control->GetChild(0, i);
    ASSERT_GT(terrace, 0);
    ASSERT_TRUE(control->IsExpanded(terrace));
    control->CollapseNode(terrace);
    ASSERT_TRUE(tree->GetSelectedNodePath(path)) << "the price stays selected in the closed node";
    palette->RefreshForDocument(pages->GetDvfKey(), pages->GetKavKey(), 0, 0);
    EXPECT_FALSE(control->IsExpanded(terrace)) << "the selected path is left as it is";

    context->SetPickedPrices(both);
    palette->RefreshForDocument(pages->GetDvfKey(), pages->GetKavKey(), 0, 0);
    ZTObjArr selected;
    ASSERT_TRUE(tree->GetSelectedNodeKeys(selected, -1));
    std::vector<int32_t> numbers = Numbers(selected);
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (std::vector<int32_t>{1, 2, kBench, kTerrace}));
}

// The alerts shown, answered with their default button.
inline std::vector<std::string> g_shownAlerts;
int32_t RecordShownAlert(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t defaultButton) {
    g_shownAlerts.push_back(testsupport::Narrow(text));
    return defaultButton;
}

// The garden pages with the terrace and the porch numbered 1 and 2 and laid out by the deck layout.
class PalElementListPopulationTest : public PalElementListButtonsTest {
protected:
    void BeforeLogin() override {
        PalElementListButtonsTest::BeforeLogin();
        Sql(kLinkedOfferRows);
        Sql("INSERT INTO raf (rafkeyi, rafvgbkeyi, rafrszkeyi, rafbezc, rafvnrs, rafbrei, rafhoei, rafhofi, rafvofi, "
            "rafbfls) VALUES (15200080, 15200010, 0, 'Deck layout', 1, 400, 300, 0, 0, 0)");
        Sql("UPDATE pro SET prorafkeyi = 15200080, pronums = 1 WHERE prokeyi = 15200210");
        Sql("UPDATE pro SET prorafkeyi = 15200080, pronums = 2 WHERE prokeyi = 15200211");
    }
    static constexpr int32_t kPorch = 15200211;
};

// The population order is read from the front document's database document by any slug: the
// garden pages, found by no document slug, order their numbered elements from the chosen one on.
TEST_F(PalElementListPopulationTest, TheOrderComesFromTheFrontDocumentByAnySlug) {
    Document *pages = OpenGardenPages();
    ASSERT_NE(pages, nullptr);
    g_front = pages;
    palette->ShowElementWithSubElements(ElementKey(kTerrace), Elements({kTerrace, kChairCorner}));
    SelectElements({kTerrace});
    ZTKeyArr before, from;
    ASSERT_EQ(palette->CollectPopulationOrder(before, from), 0);
    const auto numbers = [](const ZTKeyArr &keys) {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            out.push_back(keys.GetAt(i));
        return out;
    };
    EXPECT_TRUE(numbers(before).empty());
    EXPECT_EQ(numbers(from), (std::vector<int32_t>{kTerrace, kPorch}));

    // The porch without a number is left out after the notice, whose text is its own: the text
    // the layout-ready button shows as its tooltip is another.
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &RecordShownAlert};
    g_shownAlerts.clear();
    Element *porch = ClientElementMgr(factory).FindElement(ElementKey(kPorch), 0);
    ASSERT_NE(porch, nullptr);
    const int16_t number = porch->GetData().pronums;
    porch->SetNum(-1);
    ASSERT_EQ(palette->CollectPopulationOrder(before, from), 0);
    porch->SetNum(number);
    EXPECT_EQ(numbers(from), (std::vector<int32_t>{kTerrace}));
    EXPECT_EQ(g_shownAlerts,
              (std::vector<std::string>{"An element without a number, or with the number of an earlier element, is "
                                        "left out."}));
    EXPECT_EQ(testsupport::Narrow(GetTextById((6 << 16) | 1991)), "Toggle layout ready state");
}

// With the switch off the button stays hidden and the linked offers of the front variant file
// offer nothing.
TEST_F(PalElementListSyncSwitchedOffTest, SyncingIsNotOfferedWithTheSwitchOff) {
    Document *pages = OpenGardenPages();
    ASSERT_NE(pages, nullptr);
    g_front = pages;
    palette->ShowElementWithSubElements(ElementKey(kTerrace), Elements({kTerrace, kChairCorner}));
    SelectElements({kTerrace});
    EXPECT_FALSE(palette->GetControl(0xAD53B)->IsVisible());
    EXPECT_FALSE(palette->GetControl(0xAD53B)->IsEnabled());
    EXPECT_TRUE(palette->GetControl(0xAD55D)->IsEnabled()) << "the other buttons follow the pages";
}

// The population buttons start shown with the switch and the ready toggle disabled; without the
// switch both start hidden. The same-article sync and the diameter button start hidden and off.
class PalElementListInitialStatesTest : public PalElementListButtonsTest, public ::testing::WithParamInterface<bool> {
protected:
    void BeforeLogin() override {
        PalElementListButtonsTest::BeforeLogin();
        if (!GetParam())
            Sql("UPDATE cnf SET cnfvalc = 'N' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Features' AND cnftagc = "
                "'Autopopulation'");
    }
    void AfterInitControls() override {
        for (const int32_t id : {0xAD55F, 0xAD560, 0xAD53B, 0xAD555}) {
            IxControl *control = palette->GetControl(id);
            ASSERT_NE(control, nullptr);
            initial.push_back({id, control->IsVisible() != 0, control->IsEnabled() != 0});
        }
    }
    struct State {
        int32_t id;
        bool shown, enabled;
    };
    std::vector<State> initial;
};

TEST_P(PalElementListInitialStatesTest, ThePopulationButtonsStartAsTheSwitchSays) {
    const bool on = GetParam();
    const State expected[] = {
        {0xAD55F, on, true}, {0xAD560, on, false}, {0xAD53B, false, false}, {0xAD555, false, false}};
    ASSERT_EQ(initial.size(), std::size(expected));
    for (size_t i = 0; i < initial.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "button 0x" << std::hex << expected[i].id);
        EXPECT_EQ(initial[i].shown, expected[i].shown);
        EXPECT_EQ(initial[i].enabled, expected[i].enabled);
    }
}

INSTANTIATE_TEST_SUITE_P(Switch, PalElementListInitialStatesTest, ::testing::Bool());

// The edition that edits product data elsewhere creates, activates, deletes and shows no element
// here.
TEST_F(PalElementListDunkaButtonsTest, TheOutsideEditingEditionKeepsTheEditingButtonsOff) {
    palette->ShowElementWithSubElements(ElementKey(kTerrace), Elements({kTerrace, kChairCorner}));
    SelectElements({kTerrace});
    const std::string shown = EnabledButtons(*palette);
    for (const char *off : {"New element", "Info palette", "Activate deleted", "Similar", "Delete"})
        EXPECT_EQ(shown.find(off), std::string::npos) << off << " in " << shown;
    EXPECT_NE(shown.find("Light table"), std::string::npos) << shown;
}

} // namespace pal_element_list_test

namespace pal_element_list_test {

// The stored splitter positions come back: the vertical one kept 103 from either side, the
// horizontal ones carrying the areas beside them; without any shown view the component bar is
// hidden.
TEST_F(PalElementListLayoutTest, StoredSplitterPositionsAndViewsAreAppliedWhenTheSettingsAreRead) {
    ResizeAndIdle(600, 700);
    const auto [width, height] = PaletteSize();
    const int32_t splitWidth = F(view_pal_element_list::kSplitbar).w;
    struct Case {
        const char16_t *stored;
        int32_t x;
    } cases[] = {{u"50", 103}, {u"300", 300}, {u"590", width - splitWidth - 103}};
    for (const Case &c : cases) {
        testsupport::SectionSettings section;
        ASSERT_EQ(section.SetString(ZTWString(u"VertSplitterX"), ZTWString(c.stored)), 0);
        palette->LoadSettings(section);
        EXPECT_EQ(F(view_pal_element_list::kSplitbar).x, c.x) << "stored " << c.x;
        EXPECT_EQ(F(PalElementList::kTree).Right(), c.x);
        EXPECT_EQ(F(view_pal_element_list::kDetailList).x, c.x + splitWidth);
        EXPECT_EQ(F(view_pal_element_list::kDetailList).Right(), width);
    }
    testsupport::SectionSettings section;
    ASSERT_EQ(section.SetString(ZTWString(u"HorSplitter1Y"), ZTWString(u"250")), 0);
    palette->LoadSettings(section);
    EXPECT_EQ(F(view_pal_element_list::kAreaSplitter).y, 250);
    EXPECT_EQ(F(PalElementList::kTree).Bottom(), 249);
    EXPECT_EQ(F(0xAD540).y, 250 + F(view_pal_element_list::kAreaSplitter).h + 1);

    testsupport::SectionSettings none;
    ASSERT_EQ(none.SetString(ZTWString(u"ShowCompList"), ZTWString(u"n")), 0);
    ASSERT_EQ(none.SetString(ZTWString(u"ShowCompThumbs"), ZTWString(u"n")), 0);
    palette->LoadSettings(none);
    EXPECT_FALSE(palette->GetControl(view_pal_element_list::kCompList)->IsVisible());
    EXPECT_FALSE(palette->GetControl(view_pal_element_list::kThumbnails)->IsVisible());
    EXPECT_FALSE(palette->GetControl(view_pal_element_list::kThumbSplitter)->IsVisible());
    EXPECT_FALSE(palette->GetControl(0xAD544)->IsVisible()) << "the component bar goes with the views";
    EXPECT_EQ(PaletteSize().second, height) << "no least height without a view";
}

} // namespace pal_element_list_test

namespace pal_element_list_test {

// The host's text, tools and marks for the text buttons.
class PalElementListTextButtonsTest : public PalElementListButtonsTest {
protected:
    // The host's text, tools and marks as the plug-in reaches them.
    testsupport::ScopedSlot<IxStoriesFacadeHost> stories{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    testsupport::ScopedSlot<IxTextFacadeHost> text{IxTextFacadeSlot, InTextFacadeRoutines};
    testsupport::ScopedSlot<IxLayoutFacadeHost> tools{IxLayoutFacadeSlot, InLayoutFacadeRoutines};
    testsupport::ScopedSlot<IxTextUtilsHost> selection{IxTextUtilsHostSlot, InTextUtilsStyleRoutines};
    testsupport::ScopedSlot<IxProcessCommandFn> process{IxProcessCommandSlot, IxCmdUtilsHostProcess()};
};

// The terrace's copy texts without first link, one with a second link, dragged from the component
// list of a front database document, with the components UI module that gives the palette its
// component views.
class PalElementListCompUITest : public PalElementListTextButtonsTest {
protected:
    void BeforePalette() override {
        // The module registers itself with the session's modules, which delete it.
        auto *components = new ModCompUI(factory);
        components->SetApp(app.get());
    }
};

class PalElementListComponentDragTest : public PalElementListCompUITest {
protected:
    static constexpr int32_t kLinkedText = 15209005, kPlainText = 15209006;
    void BeforeLogin() override {
        PalElementListCompUITest::BeforeLogin();
        Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, "
            "komlf2i) "
            "VALUES (15209005, 15200003, 15200210, 0, 'Deck note', 1, 1, 0, 15209001), "
            "(15209006, 15200003, 15200210, 0, 'Deck remark', 1, 1, 0, 0)");
    }
    // The editor may change component layouts in the front document, global ones too.
    class LayoutRights : public domaindoubles::Double<IComponentRightsMgr> {
    public:
        using Double::Double;
        int32_t MayModifyCompLayout(const dokKeyObj &, int32_t *global) override {
            if (global)
                *global = 1;
            return 1;
        }
    };
    void SetUp() override {
        PalElementListCompUITest::SetUp();
        if (!HasFatalFailure())
            ASSERT_EQ(domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId,
                                                    new LayoutRights(ObjectModel())),
                      0);
    }
    static FrontDocumentRoutines BySlug() {
        FrontDocumentRoutines routines = Routines();
        routines.getDocDbContextByDokSlug = [](DataModelFactory *, const IxUIDRef &) { return g_front; };
        return routines;
    }
    testsupport::ScopedSlot<FrontDocumentRoutines> bySlug{FrontDocumentRoutinesSlot, BySlug()};
};

TEST_F(PalElementListComponentDragTest, ACopyTextWithASecondLinkIsDraggedAsTextOnlyWithTheTextTool) {
    constexpr ClassID kToolKind = 0x1D010, kTextTool = 0x1D303, kPointerTool = 0x1D301;
    palette->ShowElementWithSubElements(ElementKey(kTerrace), Elements({kTerrace, kChairCorner}));
    SelectElements({kTerrace});
    CompListBoxData *list = palette->GetCompListData();
    ASSERT_NE(list, nullptr) << "the components UI module gives the palette its list";
    struct Case {
        const char *what;
        int32_t component;
        bool textTool;
        int32_t type;
    } cases[] = {
        {"a second link with the pointer tool", kLinkedText, false, PalElementList::kDragComponent},
        {"a second link with the text tool", kLinkedText, true, PalElementList::kDragCopyText},
        {"no second link with the pointer tool", kPlainText, false, PalElementList::kDragCopyText},
        {"no second link with the text tool", kPlainText, true, PalElementList::kDragCopyText},
        {"a layout component with the text tool", kLayoutPart, true, PalElementList::kDragComponent},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        hostsim::ui::HostTools::Get().SetActiveTool(kToolKind, c.textTool ? kTextTool : kPointerTool);
        ZTObjArr one;
        ASSERT_EQ(one.Add(komKeyObj(c.component, kVariant)), 0);
        list->SelectComponents(one);
        ZTBuffer buffer;
        IxStorageWriter writer(&buffer);
        ASSERT_EQ(palette->GetDragData(view_pal_element_list::kCompList, writer), 1);
        IxStorageReader reader(&buffer);
        EXPECT_EQ(reader.GetType(), c.type);
        KeyMessage message(reader.GetType());
        ASSERT_EQ(reader.Read(message), 0);
        EXPECT_EQ(message.m_key, c.component);
        EXPECT_EQ(message.m_secondKey, kVariant);
    }
}

// A header click on the component list selects the current components again; rows moved in the
// element list rebuild the tree in the new order with the same elements selected.
TEST_F(PalElementListCompUITest, TheListsKeepTheirSelectionsAfterSortingAndMovingRows) {
    palette->ShowElementWithSubElements(ElementKey(kTerrace), Elements({kTerrace, kChairCorner}));
    SelectElements({kTerrace});
    CompListBoxData *list = palette->GetCompListData();
    ASSERT_NE(list, nullptr);
    ZTObjArr layout, box;
    ASSERT_EQ(layout.Add(komKeyObj(kLayoutPart, kVariant)), 0);
    ASSERT_EQ(box.Add(komKeyObj(kTextBox, kVariant)), 0);
    context->SetComponents(layout, 0);
    list->SelectComponents(box);
    palette->OnControlEvent(view_pal_element_list::kCompList, PalElementList::kSortChanged);
    ZTObjArr selected;
    list->GetSelectedComponents(&selected);
    ASSERT_EQ(selected.GetCount(), 1);
    EXPECT_EQ(static_cast<const komKeyObj &>(*selected.GetAt(0)).komkeyi, kLayoutPart);

    const int32_t rebuilds = tree->GetRebuildCount();
    palette->OnControlEvent(view_pal_element_list::kDetailList, PalElementList::kRowsMoved);
    EXPECT_EQ(tree->GetRebuildCount(), rebuilds + 1);
    ZTObjArr nodes;
    ASSERT_TRUE(tree->GetSelectedNodeKeys(nodes, ElementTreeCtrlData::kElementNode));
    EXPECT_EQ(Numbers(nodes), (std::vector<int32_t>{kTerrace}));
    EXPECT_EQ(palette->GetElementListData()->GetSelectedElementKey().prokeyi, kTerrace);
    EXPECT_EQ(palette->GetComponentElement().prokeyi, kTerrace);
    // Only while the list shows the elements.
    const proKeyObj terrace = ElementKey(kTerrace);
    const aezKeyObj bench(kTerrace, kVariant, kBench);
    Click({&terrace, &bench});
    palette->OnControlEvent(view_pal_element_list::kDetailList, PalElementList::kRowsMoved);
    EXPECT_EQ(tree->GetRebuildCount(), rebuilds + 1);
}

// "Update from original" in front of a database document while every selected component that
// loads has a changed original; one that does not load is passed over.
TEST_F(PalElementListCompUITest, UpdateFromOriginalFollowsTheComponentsThatLoadInADatabaseDocument) {
    palette->ShowElementWithSubElements(ElementKey(kTerrace), Elements({kTerrace, kChairCorner}));
    SelectElements({kTerrace});
    CompListBoxData *list = palette->GetCompListData();
    ASSERT_NE(list, nullptr);
    ClientComponentMgr manager(factory);
    LComponent *box = manager.FindComponent(komKeyObj(kTextBox, kVariant), 0);
    LComponent *part = manager.FindComponent(komKeyObj(kLayoutPart, kVariant), 0);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(part, nullptr);
    ZTObjArr both;
    ASSERT_EQ(both.Add(komKeyObj(kTextBox, kVariant)), 0);
    ASSERT_EQ(both.Add(komKeyObj(kLayoutPart, kVariant)), 0);
    list->SelectComponents(both);
    IxControl *update = palette->GetControl(view_pal_element_list::kUpdateFromOriginal);
    const auto updated = [&] {
        palette->OnControlEvent(view_pal_element_list::kCompList, PalElementList::kSelectionChanged);
        return update->IsEnabled() != 0;
    };
    box->SetOriginalChanged(1, kVariant);
    EXPECT_FALSE(updated()) << "the layout part's original is unchanged";
    part->SetDeleted(1);
    ASSERT_EQ(manager.FindComponent(komKeyObj(kLayoutPart, kVariant), 0), nullptr);
    EXPECT_TRUE(updated()) << "the layout part no longer loads";
    part->SetDeleted(0);
    part->SetOriginalChanged(1, kVariant);
    EXPECT_TRUE(updated());
    WithoutFrontDocument();
    EXPECT_FALSE(updated()) << "no database document in front";
    box->SetOriginalChanged(0, 0);
    part->SetOriginalChanged(0, 0);
}

// The components module reads the one selected component's data while a component view shows it.
// Message 1051's thumbnail size becomes the thumbnails' cell width and height.
TEST_F(PalElementListCompUITest, TheThumbnailSizeSizesTheThumbnailCells) {
    CompImageListData *thumbs = palette->GetCompThumbData();
    ASSERT_NE(thumbs, nullptr);
    palette->SetThumbnailSize(150);
    EXPECT_EQ(thumbs->GetCellWidth(), 150);
    EXPECT_EQ(thumbs->GetCellHeight(), 150);
    palette->SetThumbnailSize(-1);
    EXPECT_EQ(thumbs->GetCellWidth(), 150) << "no size keeps the cells";
}

TEST_F(PalElementListCompUITest, TheCurrentComponentDataNeedsAShownComponentView) {
    palette->ShowElementWithSubElements(ElementKey(kTerrace), Elements({kTerrace, kChairCorner}));
    SelectElements({kTerrace});
    ZTObjArr box;
    ASSERT_EQ(box.Add(komKeyObj(kTextBox, kVariant)), 0);
    palette->SelectComponents(box, 1);
    komData row;
    palette->GetCurrentComponentData(row);
    EXPECT_EQ(row.komkeyi, kTextBox);
    palette->OnControlEvent(view_pal_element_list::kToggleCompList, 1);
    palette->OnControlEvent(view_pal_element_list::kToggleThumbnails, 1);
    ASSERT_FALSE(palette->IsCompListShown() || palette->IsCompThumbsShown());
    palette->GetCurrentComponentData(row);
    EXPECT_EQ(row.komkeyi, 0) << "both views hidden";
}

// Every component right granted in the front document, global components included.
class GrantingComponentRights : public domaindoubles::Double<IComponentRightsMgr> {
public:
    using Double::Double;
    static int32_t Grant(int32_t *global) {
        if (global)
            *global = 1;
        return 1;
    }
    int32_t MayCreateComponent(const dokKeyObj &, int32_t *global) override { return Grant(global); }
    int32_t MayPlaceComponents(const dokKeyObj &, int32_t *global) override { return Grant(global); }
    int32_t MayModifyCompLayout(const dokKeyObj &, int32_t *global) override { return Grant(global); }
    int32_t MayModifyTextCompLayout(const dokKeyObj &, int32_t *global) override { return Grant(global); }
    int32_t MayDeleteComponent(const dokKeyObj &, const komKeyObj &) override { return 1; }
};

// The elements of the rows, whose variant rows cannot be read.
class UnreadableVariants : public domaindoubles::ElementMgr {
public:
    using ElementMgr::ElementMgr;
    int32_t GetElementVariants(int32_t, ZTObjArr &variants) override {
        variants.Reset(0);
        return kCode;
    }
    static constexpr int32_t kCode = 0x7000D;
};

// A failed read of the element's variant rows ends the evaluation before Delete: Delete and
// everything after stay off, what came before is applied, and the error is shown.
TEST_F(PalElementListCompUITest, AnUnreadableVariantListLeavesDeleteAndTheLaterButtonsOff) {
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &RecordShownAlert};
    g_shownAlerts.clear();
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId,
                                            new GrantingComponentRights(ObjectModel())),
              0);
    palette->ShowElementWithSubElements(ElementKey(kTerrace), Elements({kTerrace, kChairCorner}));
    SelectElements({kTerrace});
    CompListBoxData *list = palette->GetCompListData();
    ASSERT_NE(list, nullptr);
    ZTObjArr part;
    ASSERT_EQ(part.Add(komKeyObj(kLayoutPart, kVariant)), 0);
    list->SelectComponents(part);
    const auto enabled = [&](WidgetID id) { return palette->GetControl(id)->IsEnabled() != 0; };
    palette->OnControlEvent(view_pal_element_list::kCompList, PalElementList::kSelectionChanged);
    ASSERT_TRUE(enabled(view_pal_element_list::kDeleteComponents)) << EnabledButtons(*palette);
    ASSERT_TRUE(enabled(view_pal_element_list::kDuplicateComponents));
    ASSERT_TRUE(g_shownAlerts.empty());

    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IElementMgr::kInterfaceId, new UnreadableVariants(ObjectModel())),
              0);
    palette->OnControlEvent(view_pal_element_list::kCompList, PalElementList::kSelectionChanged);
    for (const WidgetID id : {view_pal_element_list::kDeleteComponents, view_pal_element_list::kDuplicateComponents,
                              view_pal_element_list::kNewComponent, view_pal_element_list::kPutIntoDocument,
                              view_pal_element_list::kNewFromDocument, view_pal_element_list::kCoreText})
        EXPECT_FALSE(enabled(id)) << std::hex << id << " " << EnabledButtons(*palette);
    EXPECT_TRUE(enabled(view_pal_element_list::kEditComponent)) << "One comes before the read";
    EXPECT_TRUE(enabled(view_pal_element_list::kPreview)) << "of the selection alone";
    EXPECT_EQ(g_shownAlerts.size(), 1u);
}

// The deck box's variant rows cannot be read.
class UnreadableBoxVariants : public domaindoubles::ComponentMgr {
public:
    using ComponentMgr::ComponentMgr;
    int32_t GetComponentVariants(int32_t komkeyi, ZTObjArr &keys) override {
        asked.push_back(komkeyi);
        if (komkeyi == kTextBox) {
            keys.Reset(0);
            return UnreadableVariants::kCode;
        }
        return ComponentMgr::GetComponentVariants(komkeyi, keys);
    }
    std::vector<int32_t> asked;
};

// The deck box marked as placed, both deck components with the asset resize flag.
class PalElementListComponentErrorTest : public PalElementListCompUITest {
protected:
    void BeforeLogin() override {
        PalElementListCompUITest::BeforeLogin();
        Sql("UPDATE kom SET komplas = 1 WHERE komkeyi = 15209002");
        Sql("UPDATE kom SET komirfs = 1 WHERE komkeyi IN (15209001, 15209002)");
    }
};

// A failed read of the second component's variant rows keeps what the components up to it gave:
// its placed mark enables "Remove from document", the first one's resize flag "Reset asset resize
// flag"; Delete stays off and the error is shown.
TEST_F(PalElementListComponentErrorTest, AnUnreadableComponentVariantListKeepsWhatTheEarlierComponentsGave) {
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &RecordShownAlert};
    g_shownAlerts.clear();
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId,
                                            new GrantingComponentRights(ObjectModel())),
              0);
    palette->ShowElementWithSubElements(ElementKey(kTerrace), Elements({kTerrace, kChairCorner}));
    SelectElements({kTerrace});
    CompListBoxData *list = palette->GetCompListData();
    ASSERT_NE(list, nullptr);
    ZTObjArr both;
    ASSERT_EQ(both.Add(komKeyObj(kLayoutPart, kVariant)), 0);
    ASSERT_EQ(both.Add(komKeyObj(kTextBox, kVariant)), 0);
    list->SelectComponents(both);
    // The list shows its rows; the manager that cannot read the box's variant rows comes after.
    auto *components = new UnreadableBoxVariants(ObjectModel());
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IComponentMgr::kInterfaceId, components), 0);
    const auto enabled = [&](WidgetID id) { return palette->GetControl(id)->IsEnabled() != 0; };
    palette->OnControlEvent(view_pal_element_list::kCompList, PalElementList::kSelectionChanged);
    ASSERT_EQ(components->asked, (std::vector<int32_t>{kLayoutPart, kTextBox})) << "the box comes second";
    EXPECT_TRUE(enabled(view_pal_element_list::kRemoveFromDocument)) << EnabledButtons(*palette);
    EXPECT_TRUE(enabled(view_pal_element_list::kResetResizeFlags));
    EXPECT_FALSE(enabled(view_pal_element_list::kDeleteComponents));
    EXPECT_FALSE(enabled(view_pal_element_list::kSelectInDocument)) << "nothing placed before the error";
    EXPECT_FALSE(g_shownAlerts.empty());

    // The box's flag off: the error still leaves the first component's flag to decide.
    ClientComponentMgr(factory).FindComponent(komKeyObj(kTextBox, kVariant), 0)->SetIrfs(0);
    palette->OnControlEvent(view_pal_element_list::kCompList, PalElementList::kSelectionChanged);
    EXPECT_TRUE(enabled(view_pal_element_list::kResetResizeFlags));
    ClientComponentMgr(factory).FindComponent(komKeyObj(kLayoutPart, kVariant), 0)->SetIrfs(0);
    palette->OnControlEvent(view_pal_element_list::kCompList, PalElementList::kSelectionChanged);
    EXPECT_FALSE(enabled(view_pal_element_list::kResetResizeFlags));
}

// The chair corner's temporary document in front.
class PalElementListTempDocTest : public PalElementListCompUITest {
protected:
    static FrontDocumentRoutines ByTempSlug() {
        FrontDocumentRoutines routines = Routines();
        routines.getDocDbContextByTempDocSlug = [](DataModelFactory *, const IxUIDRef &) { return g_front; };
        return routines;
    }
    testsupport::ScopedSlot<FrontDocumentRoutines> byTempSlug{FrontDocumentRoutinesSlot, ByTempSlug()};
};

// The component buttons whose module reports nothing refresh the whole palette afterwards: with a
// temporary document in front, the tree and the element list come back to its element alone.
TEST_F(PalElementListTempDocTest, ComponentUpdatesWithoutResultRefreshThePalette) {
    for (const int32_t button : {view_pal_element_list::kGetPredecessorInfo, view_pal_element_list::kCloneFromMaster,
                                 view_pal_element_list::kUpdateFromOriginal}) {
        SCOPED_TRACE(button);
        palette->ShowElementWithSubElements(ElementKey(kTerrace), Elements({kTerrace, kChairCorner}));
        ZTObjArr shown;
        ASSERT_TRUE(tree->GetAllElements(shown));
        ASSERT_EQ(Numbers(shown).size(), 2u);
        palette->OnControlEvent(button, 1);
        ASSERT_TRUE(tree->GetAllElements(shown));
        EXPECT_EQ(Numbers(shown), (std::vector<int32_t>{kChairCorner})) << "the temporary document's element";
        EXPECT_EQ(palette->GetElementListData()->GetRowCount(), 1);
    }
}

// The core-text button with the text tool outside and inside a placeholder: what the context module
// was told of the selection, and no selection edge strictly inside a placeholder; its icon shows a
// selection that is core text already.
TEST_F(PalElementListTextButtonsTest, TheCoreTextButtonFollowsTheContextAndKeepsOutOfPlaceholders) {
    constexpr ClassID kToolKind = 0x1D010, kTextTool = 0x1D303, kPointerTool = 0x1D301;
    palette->ShowElementWithSubElements(ElementKey(kTerrace), Elements({kTerrace, kChairCorner}));
    SelectElements({kTerrace});
    ASSERT_EQ(palette->GetComponentElement().prokeyi, kTerrace);
    IDataBase *db = ui.host.NewDocument("Deck");
    ASSERT_NE(db, nullptr);
    const UID frame = ui.host.TextFrame(db, ui.host.LayerOf(db), PMRect(100, 100, 300, 200));
    ASSERT_NE(frame, kInvalidUID);
    const UID story = ui.host.StoryOf(db, frame);
    ASSERT_TRUE(ui.host.SetStoryText(db, story, u"Deck 12 boards"));
    PlhMark placeholder('2', 'a');
    ASSERT_EQ(IxMarkTextUtils::CreateMark(UIDRefToIxUIDRef(UIDRef(db, story)), 5, 4, placeholder), 0)
        << "over \"12 b\"";
    ASSERT_TRUE(ui.host.SelectItems(db, {frame}));

    struct Case {
        const char *what;
        int32_t component;
        bool textTool;
        int32_t start, end;
        uint16_t marked, markable;
        bool coreText;
        int32_t icon;
    } cases[] = {
        {"the pointer tool", kTextBox, false, 0, 0, 0, 1, true, 23390},
        {"the caret before the placeholder", kTextBox, true, 0, 0, 0, 0, false, 23390},
        {"a markable selection", kTextBox, true, 0, 4, 0, 1, true, 23390},
        {"a selection already core text", kTextBox, true, 0, 4, 1, 0, true, 23395},
        {"starting inside the placeholder", kTextBox, true, 6, 12, 0, 1, false, 23390},
        {"ending inside the placeholder", kTextBox, true, 0, 7, 1, 0, false, 23395},
        {"from the placeholder's start to its end", kTextBox, true, 5, 9, 0, 1, true, 23390},
    };
    for (const Case &c : cases) {
        hostsim::ui::HostTools::Get().SetActiveTool(kToolKind, c.textTool ? kTextTool : kPointerTool);
        if (c.textTool)
            hostsim::ui::SelectText(UIDRef(db, story), c.start, c.end);
        context->SetInternetTextContext(InternetTextContext(c.marked, c.markable));
        ZTObjArr components;
        ASSERT_EQ(components.Add(komKeyObj(c.component, kVariant)), 0);
        palette->SelectComponents(ZTObjArr(), 1);
        palette->SelectComponents(components, 1);
        EXPECT_EQ(palette->GetControl(view_pal_element_list::kCoreText)->IsEnabled(), c.coreText) << c.what;
        EXPECT_EQ(static_cast<IxImageButton *>(palette->GetControl(view_pal_element_list::kCoreText))->GetValue(),
                  c.icon)
            << c.what;
    }
    // Without a front database document nothing is core text.
    WithoutFrontDocument();
    palette->SelectComponents(ZTObjArr(), 1);
    ZTObjArr box;
    ASSERT_EQ(box.Add(komKeyObj(kTextBox, kVariant)), 0);
    palette->SelectComponents(box, 1);
    EXPECT_FALSE(palette->GetControl(view_pal_element_list::kCoreText)->IsEnabled());
}

} // namespace pal_element_list_test

namespace pal_element_list_test {

// "Toggle layout ready state" gives every selected element the inverse of the first one's state;
// a manager's error comes back after the palette is refreshed. "Reset 'layout saved' status"
// clears the terrace's flag, and the save of its document writes it.
TEST_F(PalElementListButtonsTest, TheLayoutStateButtonsFollowTheFirstElementAndWriteTheReset) {
    palette->ShowElementWithSubElements(ElementKey(kTerrace), Elements({kTerrace, kChairCorner}));
    ClientElementMgr manager(factory);
    Element *terrace = manager.FindElement(ElementKey(kTerrace), 0);
    Element *corner = manager.FindElement(ElementKey(kChairCorner), 0);
    ASSERT_NE(terrace, nullptr);
    ASSERT_NE(corner, nullptr);
    corner->SetFlag20(1);
    SelectElements({kTerrace, kChairCorner});
    // The tree orders its elements by the list's sort column: the chair corner comes first.
    struct Step {
        int32_t terraceReady, cornerReady;
    } steps[] = {{0, 0}, {1, 1}, {0, 0}};
    for (const Step &s : steps) {
        EXPECT_EQ(palette->ToggleLayoutReady(), 0);
        EXPECT_EQ(terrace->GetFlag20(), s.terraceReady);
        EXPECT_EQ(corner->GetFlag20(), s.cornerReady);
    }

    ASSERT_EQ(terrace->GetFlag10(), 1) << "the terrace's layout was saved";
    SelectElements({kTerrace});
    EXPECT_EQ(palette->ResetLayoutSaved(), 0);
    EXPECT_EQ(terrace->GetFlag10(), 0);
    const std::string flags = "SELECT proflgi & 16 FROM pro WHERE prokeyi = 15200210 AND prokavkeyi = 15200003";
    EXPECT_EQ(Text(flags), "16") << "held by the element until its document is saved";
    ASSERT_EQ(DocumentMgr(factory).SaveElementWithSubElements(ElementKey(kTerrace), nullptr), 0) << log.All();
    EXPECT_EQ(Text(flags), "0") << "the save writes the reset";
    EXPECT_EQ(palette->ResetLayoutSaved(), 0) << "nothing left to reset";

    // An element the manager no longer holds: its error, the first one toggled all the same.
    SelectElements({kTerrace, kChairCorner});
    ZTDiscard(DocumentMgr(factory).UnloadElementDocument(ElementKey(kChairCorner)), "checked below");
    ASSERT_EQ(manager.FindElement(ElementKey(kChairCorner), 0), nullptr);
    EXPECT_EQ(palette->ToggleLayoutReady(), VESKNGERR_PRO_NOTFOUND);
    EXPECT_EQ(terrace->GetFlag20(), 0);
}

} // namespace pal_element_list_test

namespace pal_element_list_test {

// The information palettes beside the element list, made and shown as the palette set makes them.
class PalInfoPalettesTest : public PalElementListTest {
protected:
    void SetUp() override {
        hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, InfoPaletteViewResources());
        PalElementListTest::SetUp();
        if (HasFatalFailure())
            return;
        elementInfo = std::make_unique<PalElementInfo>(*app);
        articleInfo = std::make_unique<PalArticleInfo>(*app);
        for (IxPallete *info :
             {static_cast<IxPallete *>(elementInfo.get()), static_cast<IxPallete *>(articleInfo.get())}) {
            ASSERT_NE(info->GetImpl(), nullptr);
            info->GetImpl()->CreateControls();
            info->GetImpl()->InitControls();
        }
        IxPaletteSetConfig set;
        ASSERT_EQ(IxPalleteUtils::CreatePalettes(set), 0);
        ui.host.ShowPanel(PalElementInfo::kWindowId);
        ui.host.ShowPanel(PalArticleInfo::kWindowId);
        ASSERT_TRUE(elementInfo->IsShown()) << ui.host.DumpPanels();
    }
    void TearDown() override {
        articleInfo.reset();
        elementInfo.reset();
        PalElementListTest::TearDown();
    }
    std::string EditText(IxPallete &palette, int32_t id) {
        ZTWString text;
        static_cast<IxEdit *>(palette.GetControlManager().FindControl(id))->GetText(text);
        return testsupport::Narrow(text);
    }
    // The user types into the edit: the palette hears of the change.
    void Type(IxPallete &palette, int32_t id) {
        static_cast<IxEdit *>(palette.GetControlManager().FindControl(id))->SetText(ZTWString(u"typed"));
        palette.OnControlEvent(id, 1);
    }
    // The element's description as the data module stores it: a wide text written as a blob of
    // kind 5.
    void StoreDescription(int32_t element, const char16_t *text) {
        ZTWString value(text);
        ZTWStringWR writer(&value, 1000);
        ZTBinary bytes;
        ASSERT_EQ(WriteObjectToBlob(writer, bytes), 0);
        std::string hex;
        for (uint32_t i = 0; i < bytes.GetSize(); ++i) {
            char digits[3];
            std::snprintf(digits, sizeof digits, "%02X", bytes.GetData()[i]);
            hex += digits;
        }
        Sql("DELETE FROM blo WHERE bloobjkeyi = " + std::to_string(element) + " AND blotyps = 5");
        Sql("INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (" + std::to_string(element) + ", 5, " +
            std::to_string(kVariant) + ", X'" + hex + "')");
    }
    // The edits keep a line end as the host's text does, one return.
    static std::string Shown(const ZTWString &stored) {
        std::string text = testsupport::Narrow(stored);
        for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
            text.erase(at + 1, 1);
        return text;
    }
    std::unique_ptr<PalElementInfo> elementInfo;
    std::unique_ptr<PalArticleInfo> articleInfo;
};

TEST(InfoHeaderLineTest, TheHeaderIsCutToSixtyCharacters) {
    EXPECT_EQ(testsupport::Narrow(InfoHeaderLine(ZTWString(u"Terrace"))), "_____ Terrace " + std::string(60 - 14, '_'));
    const std::string longName(70, 'x');
    EXPECT_EQ(testsupport::Narrow(InfoHeaderLine(ZTWString(std::u16string(70, u'x').c_str()))),
              "_____ " + longName.substr(0, 54));
}

// One element: its description above and its information below, no header; two: each under its
// header. A keystroke puts the shown text back, also after the same elements were shown again,
// which rebuilds nothing; Refresh reads the texts again; a hidden palette keeps what it showed.
TEST_F(PalInfoPalettesTest, TheElementInformationShowsTheTextsAndKeepsThemAgainstTyping) {
    ASSERT_NO_FATAL_FAILURE(StoreDescription(kTerrace, u"Teak deck"));
    elementInfo->ShowElements(Elements({kTerrace}));
    EXPECT_EQ(testsupport::Narrow(elementInfo->GetDescriptionText()), "Teak deck\r\n");
    EXPECT_EQ(testsupport::Narrow(elementInfo->GetInformationText()), "sunny\r\n");
    EXPECT_EQ(EditText(*elementInfo, PalElementInfo::kDescriptionEdit), "Teak deck\r");

    elementInfo->ShowElements(Elements({kTerrace, kChairCorner}));
    const std::string terraceHeader = testsupport::Narrow(InfoHeaderLine(ZTWString(u"Terrace"))) + "\r\n";
    const std::string cornerHeader = testsupport::Narrow(InfoHeaderLine(ZTWString(u"Chair corner"))) + "\r\n";
    const std::string description = terraceHeader + "Teak deck\r\n" + cornerHeader;
    const std::string information = terraceHeader + "sunny\r\n" + cornerHeader;
    EXPECT_EQ(testsupport::Narrow(elementInfo->GetDescriptionText()), description);
    EXPECT_EQ(testsupport::Narrow(elementInfo->GetInformationText()), information);

    // The same elements in another order: nothing is rebuilt, and typing still gets the texts back.
    elementInfo->ShowElements(Elements({kChairCorner, kTerrace}));
    EXPECT_EQ(testsupport::Narrow(elementInfo->GetDescriptionText()), description);
    Type(*elementInfo, PalElementInfo::kDescriptionEdit);
    EXPECT_EQ(EditText(*elementInfo, PalElementInfo::kDescriptionEdit), Shown(elementInfo->GetDescriptionText()));
    Type(*elementInfo, PalElementInfo::kInformationEdit);
    EXPECT_EQ(EditText(*elementInfo, PalElementInfo::kInformationEdit), Shown(elementInfo->GetInformationText()));

    elementInfo->HidePanel();
    elementInfo->ShowElements(Elements({kChairCorner}));
    EXPECT_EQ(testsupport::Narrow(elementInfo->GetDescriptionText()), description) << "hidden, it keeps its texts";
    ui.host.ShowPanel(PalElementInfo::kWindowId);
    elementInfo->Refresh();
    EXPECT_EQ(testsupport::Narrow(elementInfo->GetDescriptionText()), description) << "read again, the same";
    elementInfo->ShowElements(Elements({kChairCorner}));
    EXPECT_EQ(testsupport::Narrow(elementInfo->GetDescriptionText()), "") << "the corner has no description";
}

// The data module's messages reach the information palettes: the current elements (1025) and
// articles (1032) are shown, changed element data (1026) is read again.
TEST_F(PalInfoPalettesTest, TheDataModulesMessagesReachTheInformationPalettes) {
    ModEleArtDataMsgEventReceiver receiver;
    const auto deliver = [&](int32_t id, const ZTObjArr &keys) {
        ZTBuffer buffer;
        IxStorageWriter writer(&buffer);
        DataSetArrMessage message(id, keys);
        ASSERT_EQ(writer.Write(message), 0);
        IxStorageReader reader(&buffer);
        EXPECT_EQ(receiver.OnMessage(id, reader), 0);
    };
    ASSERT_NO_FATAL_FAILURE(deliver(MessageIds::kCurrentElements, Elements({kTerrace})));
    EXPECT_EQ(testsupport::Narrow(elementInfo->GetInformationText()), "sunny\r\n");
    ASSERT_NO_FATAL_FAILURE(StoreDescription(kTerrace, u"Teak deck"));
    ASSERT_NO_FATAL_FAILURE(deliver(MessageIds::kElementsChanged, ZTObjArr()));
    EXPECT_EQ(testsupport::Narrow(elementInfo->GetDescriptionText()), "Teak deck\r\n") << "read again";
    ZTObjArr articles;
    ASSERT_EQ(articles.Add(artKeyObj(kTable, kVariant)), 0);
    ASSERT_NO_FATAL_FAILURE(deliver(MessageIds::kCurrentArticles, articles));
    EXPECT_EQ(testsupport::Narrow(articleInfo->GetText()), "round\r\n");
}

// The articles' information, or the user field chosen in the popup, which keeps its place while
// the type still has it.
TEST_F(PalInfoPalettesTest, TheArticleInformationShowsTheChosenFieldOfEachArticle) {
    const artKeyObj bench(kBench, kVariant), table(kTable, kVariant);
    ZTObjArr one, two;
    ASSERT_EQ(one.Add(bench), 0);
    ASSERT_EQ(two.Add(bench), 0);
    ASSERT_EQ(two.Add(table), 0);
    articleInfo->ShowArticles(one);
    EXPECT_EQ(testsupport::Narrow(articleInfo->GetText()), "long\r\n");
    const LBArray2 &items = articleInfo->GetItems();
    ASSERT_EQ(items.GetCount(), 3) << "Info and the furniture's two fields";
    ASSERT_NE(items.GetTextAt(1), nullptr);
    EXPECT_EQ(testsupport::Narrow(*items.GetTextAt(1)), "Sort code");

    auto *popup = static_cast<IxPopup *>(articleInfo->GetControlManager().FindControl(PalArticleInfo::kFieldPopup));
    popup->SetSelectedIndex(1);
    articleInfo->OnControlEvent(PalArticleInfo::kFieldPopup, 1);
    EXPECT_EQ(testsupport::Narrow(articleInfo->GetText()), "A10\r\n") << "user field 0";
    articleInfo->ShowArticles(two);
    EXPECT_EQ(popup->GetSelectedIndex(), 1) << "the type still has the field";
    const std::string text = testsupport::Narrow(articleInfo->GetText());
    EXPECT_EQ(text, testsupport::Narrow(InfoHeaderLine(ZTWString(u"Bench"))) + "\r\nA10\r\n" +
                        testsupport::Narrow(InfoHeaderLine(ZTWString(u"Table"))) + "\r\nB9\r\n");
    Type(*articleInfo, PalArticleInfo::kTextEdit);
    EXPECT_EQ(EditText(*articleInfo, PalArticleInfo::kTextEdit), Shown(articleInfo->GetText()));
}

} // namespace pal_element_list_test

namespace pal_element_list_test {

// "Sync elements with the same article" turns the front document's switch over at each press and
// tells about it on the first press only, whatever the state.
TEST_F(PalElementListButtonsTest, TheSameArticleSwitchTurnsOverAndTellsOnce) {
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &RecordShownAlert};
    g_shownAlerts.clear();
    Document *front = GetFrontDocDbContext(factory);
    ASSERT_NE(front, nullptr);
    const int32_t before = front->IsLinkedOfferSyncPending();
    for (int32_t press = 1; press <= 3; ++press) {
        EXPECT_EQ(palette->ToggleSyncIfSameArticle(), 0);
        EXPECT_EQ(front->IsLinkedOfferSyncPending(), press % 2 ? 1 - before : before) << press;
    }
    EXPECT_EQ(g_shownAlerts, (std::vector<std::string>{"Elements are synchronized when saving documents."}));
}

} // namespace pal_element_list_test

namespace pal_element_list_test {

// The element data module's side of a deletion: the rows it is handed and what is stored after.
class DeletingEleArtData : public ModVeskLayoutBase, public testsupport::EleArtDataModuleDouble {
public:
    DeletingEleArtData() : ModVeskLayoutBase(ModuleIds::kModEleArtData) {}
    int32_t SaveElementRows(const IxUIDRef &, const ZTObjArr &rows) override {
        stored = RowKeys(rows);
        ++saves;
        return 0;
    }
    int32_t SaveArticleRows(const IxUIDRef &, const ZTObjArr &) override { return kUnexpected; }
    int32_t SavePriceRows(const IxUIDRef &, const ZTObjArr &) override { return kUnexpected; }
    int32_t SaveAttributeRows(const IxUIDRef &, const ZTObjArr &) override { return kUnexpected; }
    int32_t SavePropertyRows(const IxUIDRef &, const ZTObjArr &) override { return kUnexpected; }
    int32_t DeleteElements(const IxUIDRef &document, int32_t, const ZTObjArr &rows, int32_t allVariants,
                           int32_t permanently) override {
        deleted = RowKeys(rows);
        choices = {allVariants, permanently};
        withDocument = document.IsValid();
        return deleteResult;
    }
    int32_t EditArticle(const IxUIDRef &, const lanKeyObj &, const artKeyObj &) override { return kUnexpected; }
    int32_t EditPrice(const IxUIDRef &, const prsKeyObj &) override { return kUnexpected; }
    int32_t EditAttribute(const IxUIDRef &, const lanKeyObj &, const artKeyObj &, const ftyKeyObj &) override {
        return kUnexpected;
    }
    int32_t NewElement(const IxUIDRef &, const dvfKeyObj &, int32_t, const ZTKeyArr &, ZTObjArr *) override {
        return kUnexpected;
    }
    int32_t EditElement(const IxUIDRef &, const dvfKeyObj &, const proKeyObj &, const ZTKeyArr &) override {
        return kUnexpected;
    }
    int32_t AddAttributes(const IxUIDRef &, const artKeyObj &) override { return kUnexpected; }
    int32_t DeleteAttributes(const IxUIDRef &, const artKeyObj &, const ZTObjArr &) override { return kUnexpected; }
    int32_t FindSimilarArticles(const IxUIDRef &, const artKeyObj &, int32_t, ZTObjArr *) override {
        return kUnexpected;
    }
    int32_t FindSimilarPrices(const IxUIDRef &, const prsKeyObj &, int32_t, ZTObjArr *) override { return kUnexpected; }
    int32_t FindSimilarAttributes(const IxUIDRef &, const aflKeyObj &, int32_t, ZTObjArr *) override {
        return kUnexpected;
    }
    int32_t ActivateDeletedElements(const IxUIDRef &document) override {
        calls.push_back({"activate", {}});
        withDocument = document.IsValid();
        return lifeCycleResult;
    }
    int32_t SetRootElementStatus(const IxUIDRef &, const proKeyObj &element) override {
        calls.push_back({"root", {element.prokeyi}});
        return lifeCycleResult;
    }
    int32_t SplitElementVariants(const IxUIDRef &, const ZTObjArr &elements) override {
        std::vector<int32_t> keys;
        for (int32_t i = 0; i < elements.GetCount(); ++i)
            keys.push_back(static_cast<const proKeyObj &>(*elements.GetAt(i)).prokeyi);
        calls.push_back({"split", keys});
        return lifeCycleResult;
    }
    int32_t MergeElementVariants(const IxUIDRef &, const proKeyObj &element) override {
        calls.push_back({"merge", {element.prokeyi}});
        return lifeCycleResult;
    }
    int32_t CopyElementIntoDocument(const IxUIDRef &, const proKeyObj &, double, double) override {
        return kUnexpected;
    }
    int32_t HasDuplicateUniqueKey(int32_t, const proData &) override { return kUnexpected; }

    static std::vector<int32_t> RowKeys(const ZTObjArr &rows) {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < rows.GetCount(); ++i)
            if (const auto *row = dynamic_cast<const proData *>(rows.GetAt(i)))
                out.push_back(row->prokeyi);
        return out;
    }
    static constexpr int32_t kUnexpected = 0x7FFF0001;
    std::vector<int32_t> deleted, stored;
    std::pair<int32_t, int32_t> choices{-1, -1};
    bool withDocument = false;
    int32_t saves = 0;
    int32_t deleteResult = 0;
    // The life-cycle operations asked for, each with the element keys it was handed.
    std::vector<std::pair<std::string, std::vector<int32_t>>> calls;
    int32_t lifeCycleResult = 0;
};

class PalElementListDeleteTest : public PalElementListButtonsTest {
protected:
    void SetUp() override {
        PalElementListButtonsTest::SetUp();
        if (HasFatalFailure())
            return;
        hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, ElementLifecycleViewResources());
        palette->ShowElementWithSubElements(ElementKey(kTerrace), Elements({kTerrace, kChairCorner}));
        ASSERT_TRUE(tree->GetAllElements(inTree));
        ASSERT_EQ(Numbers(inTree).size(), 2u);
    }
    // The delete dialog answered with the button; whether its switches could be chosen is kept.
    void Answer(int32_t button) {
        hostsim::HostUI::Get().QueueDialogStep([this, button](IWindow *window) {
            for (const int32_t box : {view_delete_elements::kAllVariants, view_delete_elements::kPermanently}) {
                const IControlView *view = hostsim::user::Find(window, box);
                offered.push_back(view && view->IsEnabled());
            }
            EXPECT_TRUE(hostsim::user::Click(window, button));
        });
    }
    ZTObjArr inTree;
    std::vector<bool> offered;
};

// The dialog's answer decides; after a deletion the element above the first deleted one becomes
// current (the first one deleted keeps the current element), and the elements left are stored.
TEST_F(PalElementListDeleteTest, DeletedElementsGoToTheDataModuleAndTheOneAboveBecomesCurrent) {
    const std::vector<int32_t> order = Numbers(inTree);
    const struct Case {
        const char *what;
        std::vector<int32_t> selected;
        int32_t button;
        std::vector<int32_t> deleted, current, stored; // current empty: the selection's stays
    } cases[] = {
        {"cancelled", {order[1]}, uitesthooks::kCancel, {}, {}, {}},
        {"the second", {order[1]}, uitesthooks::kOk, {order[1]}, {order[0]}, {order[0]}},
        {"the first", {order[0]}, uitesthooks::kOk, {order[0]}, {}, {order[0], order[1]}},
        {"both", {order[0], order[1]}, uitesthooks::kOk, {order[0], order[1]}, {}, {order[0], order[1]}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        DeletingEleArtData module;
        offered.clear();
        SelectElements(c.selected);
        const std::vector<int32_t> selection = Products();
        Answer(c.button);
        palette->OnControlEvent(view_pal_element_list::kDeleteElement, 0);
        EXPECT_EQ(module.deleted, c.deleted);
        EXPECT_EQ(Products(), c.current.empty() ? selection : c.current);
        EXPECT_EQ(module.stored, c.stored);
        EXPECT_EQ(module.saves, c.button == uitesthooks::kOk ? 1 : 0);
        if (c.button == uitesthooks::kOk) {
            EXPECT_TRUE(module.withDocument);
            EXPECT_EQ(module.choices, std::make_pair(0, 0));
        }
        // The terrace lives in one project variant and the editor may not delete from the database.
        EXPECT_EQ(offered, (std::vector<bool>{false, false}));
    }

    // The module's error is the button's, and nothing is stored after it.
    DeletingEleArtData failing;
    failing.deleteResult = VESKNGERR_PRO_NOTFOUND;
    SelectElements({order[1]});
    Answer(uitesthooks::kOk);
    EXPECT_EQ(palette->DeleteSelected(), VESKNGERR_PRO_NOTFOUND);
    EXPECT_EQ(failing.deleted, (std::vector<int32_t>{order[1]}));
    EXPECT_EQ(failing.saves, 0);
    EXPECT_EQ(Products(), (std::vector<int32_t>{order[1]})) << "the current element stays";

    // Without a front database document no dialog opens.
    WithoutFrontDocument();
    SelectElements({order[1]});
    offered.clear();
    failing.deleted.clear();
    EXPECT_EQ(palette->DeleteSelected(), 0);
    EXPECT_TRUE(offered.empty());
    EXPECT_TRUE(failing.deleted.empty());
}

// The element right the rights manager answers for the first element offers the permanent
// deletion, and the choice reaches the data module.
class PalElementListPermanentDeleteTest : public PalElementListDeleteTest {
protected:
    class PermanentRights : public domaindoubles::Double<IElementRightsMgr> {
    public:
        using Double::Double;
        int32_t MayEditElementData(const proKeyObj &element, int32_t *) override {
            asked.push_back(element.prokeyi);
            return 1;
        }
        std::vector<int32_t> asked;
    };
    void SetUp() override {
        PalElementListDeleteTest::SetUp();
        if (HasFatalFailure())
            return;
        rights = new PermanentRights(ObjectModel());
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IElementRightsMgr::kInterfaceId, rights), 0);
    }
    PermanentRights *rights = nullptr;
};

TEST_F(PalElementListPermanentDeleteTest, TheElementRightOffersTheDeletionFromTheDatabase) {
    const std::vector<int32_t> order = Numbers(inTree);
    DeletingEleArtData module;
    SelectElements({order[0], order[1]});
    Answer(uitesthooks::kCancel);
    palette->OnControlEvent(view_pal_element_list::kDeleteElement, 0);
    EXPECT_EQ(offered, (std::vector<bool>{false, true}));
    EXPECT_EQ(rights->asked, (std::vector<int32_t>{order[0]})) << "asked for the first element only";
    EXPECT_TRUE(module.deleted.empty()) << "cancelled";
}

// Both elements also live in a second project variant; the rights manager answers the logical
// deletion for the own variant and, through the out argument, for the whole catalogue.
class PalElementListAllVariantsDeleteTest : public PalElementListDeleteTest {
protected:
    void BeforeLogin() override {
        PalElementListDeleteTest::BeforeLogin();
        Sql("INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, proetykeyi, proartkeyi, proprsnums, probezc, prosnei, "
            "prosnli, provnrs, proptys, protyps, prodels, propnrs) VALUES "
            "(15200210, 15200004, 15200002, 0, 15200110, 1, 'Terrace', 1, 1, 1, 0, 0, 0, 3), "
            "(15200200, 15200004, 15200002, 0, 0, 1, 'Chair corner', 1, 1, 1, 0, 0, 0, 3)");
    }
    class LogicalRights : public domaindoubles::Double<IElementRightsMgr> {
    public:
        using Double::Double;
        int32_t MayDeleteElementLogically(const proKeyObj &, int32_t *out) override {
            if (out)
                *out = whole;
            return own;
        }
        int32_t own = 0, whole = 0;
    };
};

// "Delete in all variants" is offered by the whole catalogue's answer, not the own variant's.
TEST_F(PalElementListAllVariantsDeleteTest, TheWholeCataloguesRightOffersTheDeletionInAllVariants) {
    auto *rights = new LogicalRights(ObjectModel());
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IElementRightsMgr::kInterfaceId, rights), 0);
    const std::vector<int32_t> order = Numbers(inTree);
    const struct Case {
        int32_t own, whole;
        bool offered;
    } cases[] = {{1, 0, false}, {0, 1, true}, {1, 1, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "own " << c.own << ", whole " << c.whole);
        rights->own = c.own;
        rights->whole = c.whole;
        DeletingEleArtData module;
        offered.clear();
        SelectElements({order[0]});
        Answer(uitesthooks::kCancel);
        palette->OnControlEvent(view_pal_element_list::kDeleteElement, 0);
        ASSERT_EQ(offered.size(), 2u);
        EXPECT_EQ(offered[0], c.offered);
        EXPECT_TRUE(module.deleted.empty()) << "cancelled";
    }
}

// Activating, root status, splitting and merging are the element data module's; the palette hands
// it the selection the button asks for, stores the tree's elements again after an activation and
// passes the module's error on.
TEST_F(PalElementListDeleteTest, TheLifeCycleButtonsHandTheSelectionToTheDataModule) {
    const std::vector<int32_t> order = Numbers(inTree);
    using Calls = std::vector<std::pair<std::string, std::vector<int32_t>>>;
    const struct Case {
        const char *what;
        std::vector<int32_t> selected;
        int32_t button;
        int32_t result;
        Calls calls;
        int32_t saves;
    } cases[] = {
        {"activate", {order[1]}, view_pal_element_list::kActivateDeleted, 0, {{"activate", {}}}, 1},
        {"activate failing",
         {order[1]},
         view_pal_element_list::kActivateDeleted,
         VESKNGERR_PRO_NOTFOUND,
         {{"activate", {}}},
         0},
        {"split two",
         {order[0], order[1]},
         view_pal_element_list::kSplitVariants,
         0,
         {{"split", {order[0], order[1]}}},
         0},
        {"split failing",
         {order[1]},
         view_pal_element_list::kSplitVariants,
         VESKNGERR_PRO_NOTFOUND,
         {{"split", {order[1]}}},
         0},
        {"merge one", {order[1]}, view_pal_element_list::kMergeVariants, 0, {{"merge", {order[1]}}}, 0},
        {"merge two", {order[0], order[1]}, view_pal_element_list::kMergeVariants, 0, {}, 0},
        {"root outside its edition", {order[1]}, view_pal_element_list::kSetRootElement, 0, {}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        DeletingEleArtData module;
        module.lifeCycleResult = c.result;
        SelectElements(c.selected);
        const int32_t rc = c.button == view_pal_element_list::kActivateDeleted ? palette->ActivateDeletedElements()
                           : c.button == view_pal_element_list::kSplitVariants ? palette->SplitElementVariants()
                           : c.button == view_pal_element_list::kMergeVariants ? palette->MergeElementVariants()
                                                                               : palette->SetRootElement();
        EXPECT_EQ(rc, c.calls.empty() ? 0 : c.result);
        EXPECT_EQ(module.calls, c.calls);
        EXPECT_EQ(module.saves, c.saves);
        if (c.saves)
            EXPECT_EQ(module.stored, order) << "the tree's elements, renumbered";
    }

    // The buttons reach the same operations.
    DeletingEleArtData module;
    SelectElements({order[0]});
    for (const int32_t button : {view_pal_element_list::kActivateDeleted, view_pal_element_list::kSplitVariants,
                                 view_pal_element_list::kMergeVariants})
        palette->OnControlEvent(button, 0);
    EXPECT_EQ(module.calls, (Calls{{"activate", {}}, {"split", {order[0]}}, {"merge", {order[0]}}}));
    EXPECT_TRUE(module.withDocument);
}

class PalElementListRootEditionTest : public PalElementListDeleteTest {
protected:
    void SetUp() override {
        rootEdition = true;
        PalElementListDeleteTest::SetUp();
    }
};

// In the edition with root elements the one selected element's status is chosen by the data module.
TEST_F(PalElementListRootEditionTest, TheRootStatusIsAskedForExactlyOneElement) {
    const std::vector<int32_t> order = Numbers(inTree);
    DeletingEleArtData module;
    SelectElements({order[0], order[1]});
    EXPECT_EQ(palette->SetRootElement(), 0);
    EXPECT_TRUE(module.calls.empty()) << "two elements";
    SelectElements({order[1]});
    module.lifeCycleResult = VESKNGERR_NO_PERMISSION;
    EXPECT_EQ(palette->SetRootElement(), VESKNGERR_NO_PERMISSION);
    module.lifeCycleResult = 0;
    palette->OnControlEvent(view_pal_element_list::kSetRootElement, 0);
    using Calls = std::vector<std::pair<std::string, std::vector<int32_t>>>;
    EXPECT_EQ(module.calls, (Calls{{"root", {order[1]}}, {"root", {order[1]}}}));
}

// "Reset change log": the selected elements are taken note of by the change-notification module,
// which switches their change information off; without the module or a selection nothing happens.
TEST_F(PalElementListDeleteTest, TheChangeLogResetHandsTheSelectedElementsToTheChangeNotification) {
    SelectElements({kTerrace, kChairCorner});
    EXPECT_EQ(palette->ResetChangeLog(), 0) << "without the module";
    auto *changes = new ModChangeNotification(factory);
    ASSERT_EQ(IxModuleManager::Get()->FindModule(ModChangeNotification::kModuleId), changes);
    palette->OnControlEvent(view_pal_element_list::kResetChangeLog, 0);
    EXPECT_EQ(Numbers(changes->GetPendingElements()), (std::vector<int32_t>{kChairCorner, kTerrace}))
        << "in tree order";
    SelectElements({kTerrace});
    EXPECT_EQ(palette->ResetChangeLog(), 0);
    EXPECT_EQ(changes->GetPendingElements().GetCount(), 2) << "each element once";
    WithoutFrontDocument();
    SelectElements({kChairCorner});
    EXPECT_EQ(palette->ResetChangeLog(), 0);
    EXPECT_EQ(changes->GetPendingElements().GetCount(), 2);
}

} // namespace pal_element_list_test

namespace pal_element_list_test {

// The core-text button on the text tool's selection: plain text becomes core text, and the same
// selection pressed again is plain text once more; the context module hears of each state.
TEST_F(PalElementListTextButtonsTest, TheCoreTextButtonMarksAndUnmarksTheSelectedText) {
    constexpr ClassID kToolKind = 0x1D010, kTextTool = 0x1D303;
    IDataBase *db = ui.host.NewDocument("Deck");
    ASSERT_NE(db, nullptr);
    const UID frame = ui.host.TextFrame(db, ui.host.LayerOf(db), PMRect(100, 100, 300, 200));
    ASSERT_NE(frame, kInvalidUID);
    const UID story = ui.host.StoryOf(db, frame);
    ASSERT_TRUE(ui.host.SetStoryText(db, story, u"Deck 12 boards"));
    ASSERT_TRUE(ui.host.SelectItems(db, {frame}));
    hostsim::ui::HostTools::Get().SetActiveTool(kToolKind, kTextTool);
    hostsim::ui::SelectText(UIDRef(db, story), 8, 14);
    const IxUIDRef storyRef = UIDRefToIxUIDRef(UIDRef(db, story));
    for (const bool marked : {true, false}) {
        palette->OnControlEvent(view_pal_element_list::kCoreText, 0);
        EXPECT_EQ(IsCoreTextAt(storyRef, 8, 6), marked) << "\"boards\"";
        EXPECT_FALSE(IsCoreTextAt(storyRef, 0, 7)) << "the rest stays plain";
        InternetTextContext told;
        context->GetInternetTextContext(told);
        EXPECT_EQ(told.m_marked != 0, marked);
    }
}

} // namespace pal_element_list_test

namespace pal_element_list_test {

// The article editor of the data module, noting what it is asked to edit.
class ArticleEditingEleArtData : public DeletingEleArtData {
public:
    int32_t EditArticle(const IxUIDRef &document, const lanKeyObj &, const artKeyObj &article) override {
        edited.push_back(document.IsValid() ? article.artkeyi : -1);
        return 0;
    }
    std::vector<int32_t> edited;
};

// "Articles" made and shown as the palette set makes it, with a layout document in front.
class PalArticleListTest : public PalElementListButtonsTest {
protected:
    // The reserved type is protected from the editor as well as hidden.
    void BeforeLogin() override {
        PalElementListButtonsTest::BeforeLogin();
        Sql("UPDATE obz SET obzflgi = 3 WHERE obzobjkeyi = 15200041 AND obztyps = 220");
    }
    // The front document found by its document slug as by any slug.
    static FrontDocumentRoutines BySlug() {
        FrontDocumentRoutines routines = Routines();
        routines.getDocDbContextByDokSlug = [](DataModelFactory *, const IxUIDRef &) { return g_front; };
        return routines;
    }
    void SetUp() override {
        hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, ListPaletteViewResources());
        PalElementListButtonsTest::SetUp();
        if (HasFatalFailure())
            return;
        list = std::make_unique<PalArticleList>(*app);
        ASSERT_NE(list->GetImpl(), nullptr);
        list->GetImpl()->CreateControls();
        list->GetImpl()->InitControls();
        IxPaletteSetConfig set;
        ASSERT_EQ(IxPalleteUtils::CreatePalettes(set), 0);
        ui.host.ShowPanel(PalArticleList::kWindowId);
        ASSERT_TRUE(list->IsShown()) << ui.host.DumpPanels();
        ASSERT_NE(list->GetModel(), nullptr);
    }
    void TearDown() override {
        list.reset();
        PalElementListButtonsTest::TearDown();
    }
    void Deliver(int32_t id, const ZTObjArr &keys) {
        ZTBuffer buffer;
        IxStorageWriter writer(&buffer);
        DataSetArrMessage message(id, keys);
        ASSERT_EQ(writer.Write(message), 0);
        IxStorageReader reader(&buffer);
        ModEleArtDataMsgEventReceiver receiver;
        EXPECT_EQ(receiver.OnMessage(id, reader), 0);
    }
    std::vector<int32_t> Selected() {
        ZTObjArr keys;
        ZTDiscard(list->GetSelectedArticles(keys), "an empty selection is compared");
        return Numbers(keys);
    }
    bool EditEnabled() { return list->GetEditButton()->IsEnabled() != 0; }
    testsupport::ScopedSlot<FrontDocumentRoutines> bySlug{FrontDocumentRoutinesSlot, BySlug()};
    std::unique_ptr<PalArticleList> list;
};

// The data module's messages: the current elements (1025) list their articles, the current
// articles (1032) are selected, changed article data (1033) reads the list again. Selecting rows
// makes them the context's articles; the edit button and a double click edit the one selected
// article, never an article of a type the user may not edit or two articles.
TEST_F(PalArticleListTest, TheListFollowsTheDataModuleAndEditsTheOneArticleTheUserMayEdit) {
    IxListBox *box = list->GetList();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetOption(), 1) << "the host's list widget has the palette's option";
    ASSERT_NO_FATAL_FAILURE(Deliver(MessageIds::kCurrentElements, Elements({kChairCorner})));
    ASSERT_EQ(list->GetModel()->GetEntryCount(), 3) << "the corner's chair, table and parasol";
    ZTObjArr parasol, table, both;
    ASSERT_EQ(parasol.Add(artKeyObj(kSecret, kVariant)), 0);
    ASSERT_EQ(table.Add(artKeyObj(kTable, kVariant)), 0);
    ASSERT_EQ(both.Add(artKeyObj(kTable, kVariant)), 0);
    ASSERT_EQ(both.Add(artKeyObj(kSecret, kVariant)), 0);
    ArticleEditingEleArtData module;
    const struct Case {
        const char *what;
        const ZTObjArr *selection;
        bool enabled;
        std::vector<int32_t> edited;
    } cases[] = {
        {"the table", &table, true, {kTable}},
        {"the parasol of the type the editor may not edit", &parasol, false, {}},
        {"two articles", &both, false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        module.edited.clear();
        ASSERT_NO_FATAL_FAILURE(Deliver(MessageIds::kCurrentArticles, *c.selection));
        EXPECT_EQ(Selected(), Numbers(*c.selection));
        EXPECT_EQ(EditEnabled(), c.enabled);
        list->OnControlEvent(PalArticleList::kList, PalElementList::kSelectionChanged);
        EXPECT_EQ(Articles(), Numbers(*c.selection)) << "the context's current articles";
        if (c.enabled) {
            list->OnControlEvent(PalArticleList::kEditButton, 0);
            list->OnControlEvent(PalArticleList::kList, PalArticleList::kListDoubleClick);
            EXPECT_EQ(module.edited, (std::vector<int32_t>{kTable, kTable}));
        } else if (c.selection->GetCount() == 2) {
            EXPECT_EQ(list->EditArticle(), 0);
            EXPECT_TRUE(module.edited.empty());
        }
    }

    // The terrace listed alone; shown again, it keeps the selection; read again and after changed
    // data it keeps it too (the list's reload used to drop it).
    list->ShowElement(ElementKey(kTerrace));
    ASSERT_EQ(list->GetModel()->GetEntryCount(), 2) << "the bench and the chair";
    list->SelectArticle(artKeyObj(kBench, kVariant));
    list->ShowElement(ElementKey(kTerrace));
    EXPECT_EQ(Selected(), (std::vector<int32_t>{kBench}));
    list->Refresh();
    EXPECT_EQ(Selected(), (std::vector<int32_t>{kBench})) << "read again, the list keeps its selection";
    Sql("UPDATE art SET artbezc = 'Long bench' WHERE artkeyi = 15200110");
    ASSERT_NO_FATAL_FAILURE(Deliver(MessageIds::kArticleOrderChanged, ZTObjArr()));
    EXPECT_EQ(list->GetModel()->GetEntryCount(), 2);
    EXPECT_EQ(Selected(), (std::vector<int32_t>{kBench})) << "the selection kept over the reload";

    // A check finding of an article, chosen in the check log, lists its element here with that
    // article selected.
    auto *finding = new DocumentCheckLogEntry(600, ZTWString(u"finding"));
    finding->kind = LogKindArticle;
    finding->elementKey = ElementKey(kChairCorner);
    finding->articleKey = artKeyObj(kTable, kVariant);
    LongKeyObj findingKey;
    ASSERT_EQ(LogMgr(app->GetDataModelFactory()).AddLogEntry(finding, findingKey), 0);
    CmdSelectLogInDoc select(app.get());
    select.SetEntryKey(findingKey);
    ASSERT_EQ(select.Do(), 0);
    EXPECT_EQ(list->GetModel()->GetEntryCount(), 3) << "the corner's articles";
    EXPECT_EQ(Selected(), (std::vector<int32_t>{kTable}));
    EXPECT_EQ(Products(), (std::vector<int32_t>{kChairCorner}));

    // Without a database document in front nothing is edited.
    WithoutFrontDocument();
    module.edited.clear();
    EXPECT_EQ(list->EditArticle(), 0);
    EXPECT_TRUE(module.edited.empty());
}

// The article information shows the current articles as the article list selected them: an
// article that the list does not hold is left out.
TEST_F(PalArticleListTest, TheArticleInformationFollowsTheArticleListsSelection) {
    hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, InfoPaletteViewResources());
    PalArticleInfo info(*app);
    ASSERT_NE(info.GetImpl(), nullptr);
    info.GetImpl()->CreateControls();
    info.GetImpl()->InitControls();
    IxPaletteSetConfig set;
    ASSERT_EQ(IxPalleteUtils::CreatePalettes(set), 0);
    ui.host.ShowPanel(PalArticleInfo::kWindowId);
    list->ShowElement(ElementKey(kTerrace));
    ZTObjArr current;
    ASSERT_EQ(current.Add(artKeyObj(kBench, kVariant)), 0);
    ASSERT_EQ(current.Add(artKeyObj(kTable, kVariant)), 0);
    ASSERT_NO_FATAL_FAILURE(Deliver(MessageIds::kCurrentArticles, current));
    EXPECT_EQ(Selected(), (std::vector<int32_t>{kBench}));
    EXPECT_EQ(testsupport::Narrow(info.GetText()), "long\r\n") << "the table is not on the terrace";
}

// A dragged cell gives the model's placeholder of that cell, the header row being the widget's
// first; the header and a cell without a placeholder start no drag.
TEST_F(PalArticleListTest, ADraggedCellCarriesThePlaceholderOfTheCurrentRow) {
    list->ShowElement(ElementKey(kTerrace));
    ArticleListBoxData &model = *list->GetModel();
    const int32_t orderNumber = model.GetColumnPosition(ArticleListBoxData::kOrderNumber);
    const int32_t prefix = model.GetColumnPosition(ArticleListBoxData::kOrderPrefix);
    ASSERT_GE(orderNumber, 0);
    ASSERT_GE(prefix, 0);
    PlhMessage expected(PalArticleList::kPlaceholderDrag);
    ASSERT_TRUE(model.FillPlaceholderMessage(0, orderNumber, expected));
    // The list's current cell names the model's row (the host leaves the header row out).
    PlhMessage dragged(PalArticleList::kPlaceholderDrag);
    ASSERT_TRUE(list->FillDragMessage(0, orderNumber, dragged));
    EXPECT_EQ(dragged.m_code, expected.m_code);
    EXPECT_EQ(dragged.m_value2, expected.m_value2);
    EXPECT_EQ(dragged.m_value3, kVariant);
    PlhMessage none(PalArticleList::kPlaceholderDrag);
    EXPECT_FALSE(list->FillDragMessage(-1, orderNumber, none)) << "no current cell";
    EXPECT_FALSE(list->FillDragMessage(0, prefix, none)) << "the order number's prefix";
    WithoutFrontDocument();
    EXPECT_FALSE(list->FillDragMessage(0, orderNumber, none)) << "no database document in front";
}

class AttributeEditingEleArtData : public DeletingEleArtData {
public:
    int32_t AddAttributes(const IxUIDRef &document, const artKeyObj &article) override {
        added.push_back(document.IsValid() ? article.artkeyi : -1);
        return 0;
    }
    int32_t EditAttribute(const IxUIDRef &document, const lanKeyObj &, const artKeyObj &article,
                          const ftyKeyObj &type) override {
        edited.push_back(document.IsValid() && article.artkeyi == kBench ? type.ftykeyi : -1);
        return 0;
    }
    std::vector<int32_t> added, edited;
};

// "Article attributes" made and shown as the palette set makes it, with a layout document in front.
class PalAttributeListTest : public PalElementListButtonsTest {
protected:
    void SetUp() override {
        hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, ListPaletteViewResources());
        PalElementListButtonsTest::SetUp();
        if (HasFatalFailure())
            return;
        list = std::make_unique<PalAttributeList>(*app);
        ASSERT_NE(list->GetImpl(), nullptr);
        list->GetImpl()->CreateControls();
        list->GetImpl()->InitControls();
        IxPaletteSetConfig set;
        ASSERT_EQ(IxPalleteUtils::CreatePalettes(set), 0);
        ui.host.ShowPanel(PalAttributeList::kWindowId);
        ASSERT_TRUE(list->IsShown()) << ui.host.DumpPanels();
        ASSERT_NE(list->GetModel(), nullptr);
    }
    void TearDown() override {
        list.reset();
        PalElementListButtonsTest::TearDown();
    }
    // The rows of the types clicked in the list.
    void Select(const std::vector<int32_t> &types) {
        AttributeListBoxData &model = *list->GetModel();
        ZTKeyArr indexes;
        for (int32_t type : types)
            for (int32_t row = 0; row < model.GetRowCount(); ++row)
                if (model.GetRowAttribute(row).aflftykeyi == type)
                    ASSERT_EQ(indexes.Add(model.GetRowIndex(row)), 0);
        ASSERT_EQ(indexes.GetCount(), static_cast<int32_t>(types.size()));
        ASSERT_EQ(model.GetListControl()->SetSelection(indexes), 0);
        list->OnControlEvent(PalAttributeList::kList, PalElementList::kSelectionChanged);
    }
    std::vector<bool> Enabled() {
        std::vector<bool> out;
        using P = PalAttributeList;
        for (int32_t id : {P::kNewButton, P::kEditButton, P::kDeleteButton})
            out.push_back(list->GetButton(id)->IsEnabled() != 0);
        return out;
    }
    static FrontDocumentRoutines BySlug() {
        FrontDocumentRoutines routines = Routines();
        routines.getDocDbContextByDokSlug = [](DataModelFactory *, const IxUIDRef &) { return g_front; };
        return routines;
    }
    testsupport::ScopedSlot<FrontDocumentRoutines> bySlug{FrontDocumentRoutinesSlot, BySlug()};
    std::unique_ptr<PalAttributeList> list;
};

// The three buttons with their pictures; each click reaches its dialog of the data module and the
// clicked rows become the context's attributes. The layout document in front carries no document
// slug, so no button is on and a double click edits nothing.
TEST_F(PalAttributeListTest, TheButtonsReachTheDataModulesDialogsAndStayOffWithoutADatabaseDocument) {
    IxListBox *box = list->GetList();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetOption(), 0) << "this list box gets no option";
    const struct Picture {
        int32_t button;
        int32_t picture;
    } pictures[] = {{PalAttributeList::kNewButton, 23190},
                    {PalAttributeList::kEditButton, 20000},
                    {PalAttributeList::kDeleteButton, 20005}};
    for (const Picture &p : pictures) {
        ASSERT_NE(list->GetButton(p.button), nullptr) << p.button;
        EXPECT_EQ(list->GetButton(p.button)->GetValue(), p.picture) << p.button;
    }
    EXPECT_EQ(list->GetButton(PalAttributeList::kList), nullptr);

    // The front document places no element here: the terrace is given as the element list gives it.
    ZTObjArr bench;
    ASSERT_EQ(bench.Add(artKeyObj(kBench, kVariant)), 0);
    ASSERT_EQ(list->GetModel()->SetArticles(bench, ElementKey(kTerrace)), 0);
    ASSERT_EQ(list->GetModel()->GetRowCount(), 2) << "the bench's length and load";
    AttributeEditingEleArtData module;
    for (const std::vector<int32_t> &selection : {std::vector<int32_t>{kLength}, {kLoad}, {kLength, kLoad}}) {
        ASSERT_NO_FATAL_FAILURE(Select(selection));
        EXPECT_EQ(Enabled(), (std::vector<bool>{false, false, false}));
        ZTObjArr current;
        context->GetAttributes(current);
        EXPECT_EQ(current.GetCount(), static_cast<int32_t>(selection.size())) << "the context's attributes";
    }

    ASSERT_NO_FATAL_FAILURE(Select({kLength}));
    list->OnControlEvent(PalAttributeList::kNewButton, 0);
    list->OnControlEvent(PalAttributeList::kEditButton, 0);
    EXPECT_EQ(module.added, (std::vector<int32_t>{kBench}));
    EXPECT_EQ(module.edited, (std::vector<int32_t>{kLength}));
    list->OnControlEvent(PalAttributeList::kList, PalAttributeList::kListDoubleClick);
    EXPECT_EQ(module.edited, (std::vector<int32_t>{kLength})) << "the edit button is off";
}

// The current attributes of the context (message 1035) become the list's selection, and stay it
// once the field captions of the first of them reloaded the control.
TEST_F(PalAttributeListTest, TheContextsCurrentAttributesStaySelectedInTheList) {
    ZTObjArr bench;
    ASSERT_EQ(bench.Add(artKeyObj(kBench, kVariant)), 0);
    ASSERT_EQ(list->GetModel()->SetArticles(bench, ElementKey(kTerrace)), 0);
    ASSERT_EQ(list->GetModel()->GetRowCount(), 2);
    const auto deliver = [](const std::vector<int32_t> &types) {
        ZTObjArr keys;
        for (int32_t type : types)
            ASSERT_EQ(keys.Add(aflKeyObj(kBench, kVariant, type)), 0);
        ZTBuffer buffer;
        IxStorageWriter writer(&buffer);
        DataSetArrMessage message(MessageIds::kCurrentAttributes, keys);
        ASSERT_EQ(writer.Write(message), 0);
        IxStorageReader reader(&buffer);
        ModEleArtDataMsgEventReceiver receiver;
        EXPECT_EQ(receiver.OnMessage(MessageIds::kCurrentAttributes, reader), 0);
    };
    const auto shown = [&] {
        std::vector<int32_t> types;
        AttributeListBoxData &model = *list->GetModel();
        ZTKeyArr indexes;
        if (model.GetListControl()->GetSelection(indexes) != 0)
            return types;
        for (int32_t i = 0; i < indexes.GetCount(); ++i)
            types.push_back(model.GetRowAttribute(model.GetRowKey(indexes.GetAt(i))).aflftykeyi);
        std::sort(types.begin(), types.end());
        return types;
    };
    ASSERT_NO_FATAL_FAILURE(deliver({kLoad}));
    EXPECT_EQ(shown(), (std::vector<int32_t>{kLoad}));
    ASSERT_NO_FATAL_FAILURE(deliver({kLength, kLoad}));
    EXPECT_EQ(shown(), (std::vector<int32_t>{kLength, kLoad}));
    ASSERT_NO_FATAL_FAILURE(deliver({kColour}));
    EXPECT_TRUE(shown().empty()) << "an attribute the list does not hold selects nothing";
}

// The front layout document stands for a catalogue document of the shop's variant, named by the
// document slug it carries; the variant has a type, so the login's rights reach it, and the
// editor's role may edit attributes and prices.
constexpr int32_t kShopDocument = 15200520;
inline constexpr const char *kShopDocumentRow = R"(
UPDATE rol SET rolrc4i = 1920 WHERE rolkeyi = 2;
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (15209201, 15200001, 0, 0, 'Base');
UPDATE kav SET kavkvtkeyi = 15209201 WHERE kavkeyi = 15200003;
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi) VALUES (15200520, 15200003, 15200002, 'Shop', 1, 9, 1, '', 0);
)";

void WriteShopDocumentSlug() {
    IxUIDRef front;
    ASSERT_TRUE(IxDocUtils::GetFrontDocument(front));
    DokSlug slug(kShopDocument, 0, 0, kVariant, 1);
    ASSERT_EQ(IxSlugUtils::SetSlug(front, slug), 0);
    dokKeyObj read;
    ASSERT_EQ(ReadDocKeyFromDokSlug(front, read), 1);
    ASSERT_EQ(read.dokkeyi, kShopDocument);
}

class PalAttributeListInDocumentTest : public PalAttributeListTest {
protected:
    void BeforeLogin() override {
        PalAttributeListTest::BeforeLogin();
        Sql(kShopDocumentRow);
    }
    void SetUp() override {
        PalAttributeListTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(WriteShopDocumentSlug());
    }
    // The host's slug records, as the loaded plug-in reads them.
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines()};
};

// In a catalogue document the user may edit: new and delete follow the document's right, edit
// wants one attribute; an attribute the article's type asks for cannot be deleted. A double click
// edits the one selected attribute.
TEST_F(PalAttributeListInDocumentTest, TheButtonsFollowTheSelectionInADocumentTheUserMayEdit) {
    ZTObjArr bench;
    ASSERT_EQ(bench.Add(artKeyObj(kBench, kVariant)), 0);
    ASSERT_EQ(list->GetModel()->SetArticles(bench, ElementKey(kTerrace)), 0);
    ASSERT_EQ(list->GetModel()->GetRowCount(), 2);
    const struct Case {
        std::vector<int32_t> selection;
        std::vector<bool> enabled;
    } cases[] = {
        {{kLength}, {true, true, true}},
        {{kLoad}, {true, true, false}},
        {{kLength, kLoad}, {true, false, false}},
    };
    for (const Case &c : cases) {
        ASSERT_NO_FATAL_FAILURE(Select(c.selection));
        EXPECT_EQ(Enabled(), c.enabled) << c.selection.size() << " selected, first " << c.selection.front();
    }

    AttributeEditingEleArtData module;
    ASSERT_NO_FATAL_FAILURE(Select({kLoad}));
    list->OnControlEvent(PalAttributeList::kList, PalAttributeList::kListDoubleClick);
    EXPECT_EQ(module.edited, (std::vector<int32_t>{kLoad}));
    ASSERT_NO_FATAL_FAILURE(Select({kLength, kLoad}));
    list->OnControlEvent(PalAttributeList::kList, PalAttributeList::kListDoubleClick);
    EXPECT_EQ(module.edited, (std::vector<int32_t>{kLoad})) << "two attributes";

    // A role without the attribute right keeps them off in the same document.
    Sql("UPDATE rol SET rolrc4i = 0 WHERE rolkeyi = 2");
    ASSERT_EQ(ClientRightsMgr(factory).LoadUserRights(bnuKeyObj(ZTWString(u"EDITOR"))), 0);
    ASSERT_NO_FATAL_FAILURE(Select({kLength}));
    EXPECT_EQ(Enabled(), (std::vector<bool>{false, false, false}));
}

class PriceEditingEleArtData : public DeletingEleArtData {
public:
    int32_t EditPrice(const IxUIDRef &document, const prsKeyObj &price) override {
        edited.push_back(document.IsValid() && price.prsartkeyi == kGardenChair ? price.prsnums : -1);
        return 0;
    }
    std::vector<int32_t> edited;
};

// "Prices" made and shown as the palette set makes it, with a layout document in front.
class PalPriceListTest : public PalElementListButtonsTest {
protected:
    void SetUp() override {
        hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, ListPaletteViewResources());
        PalElementListButtonsTest::SetUp();
        if (HasFatalFailure())
            return;
        list = std::make_unique<PalPriceList>(*app);
        ASSERT_NE(list->GetImpl(), nullptr);
        list->GetImpl()->CreateControls();
        list->GetImpl()->InitControls();
        IxPaletteSetConfig set;
        ASSERT_EQ(IxPalleteUtils::CreatePalettes(set), 0);
        ui.host.ShowPanel(PalPriceList::kWindowId);
        ASSERT_TRUE(list->IsShown()) << ui.host.DumpPanels();
        ASSERT_NE(list->GetModel(), nullptr);
    }
    void TearDown() override {
        list.reset();
        PalElementListButtonsTest::TearDown();
    }
    static FrontDocumentRoutines BySlug() {
        FrontDocumentRoutines routines = Routines();
        routines.getDocDbContextByDokSlug = [](DataModelFactory *, const IxUIDRef &) { return g_front; };
        return routines;
    }
    testsupport::ScopedSlot<FrontDocumentRoutines> bySlug{FrontDocumentRoutinesSlot, BySlug()};
    std::unique_ptr<PalPriceList> list;
};

// The edit button with its picture reaches the data module's price dialog for the one clicked
// price, and the clicked prices become the context's. Without a document slug in front the button
// stays off and a double click edits nothing.
TEST_F(PalPriceListTest, TheEditButtonReachesThePriceDialogAndClickedPricesBecomeCurrent) {
    ASSERT_NE(list->GetEditButton(), nullptr);
    EXPECT_EQ(list->GetEditButton()->GetValue(), 20000);
    EXPECT_EQ(list->GetButton(PalPriceList::kList), nullptr);

    ZTObjArr chair;
    ASSERT_EQ(chair.Add(artKeyObj(kGardenChair, kVariant)), 0);
    ASSERT_EQ(list->GetModel()->SetArticles(chair, ElementKey(kTerrace)), 0);
    ASSERT_EQ(list->GetModel()->GetRowCount(), 3) << "the terrace assigns none: all of the chair's prices";
    PriceEditingEleArtData module;
    const auto click = [&](const std::vector<int32_t> &rows) {
        ZTKeyArr indexes;
        for (int32_t row : rows)
            ASSERT_EQ(indexes.Add(row), 0);
        ASSERT_EQ(list->GetModel()->GetListControl()->SetSelection(indexes), 0);
        list->OnControlEvent(PalPriceList::kList, PalElementList::kSelectionChanged);
    };
    ASSERT_NO_FATAL_FAILURE(click({0, 2}));
    EXPECT_EQ(Prices().size(), 2u) << "the context's prices";
    EXPECT_FALSE(list->GetEditButton()->IsEnabled());
    list->OnControlEvent(PalPriceList::kEditButton, 0);
    EXPECT_TRUE(module.edited.empty()) << "two prices";

    ASSERT_NO_FATAL_FAILURE(click({1}));
    EXPECT_EQ(Prices().size(), 1u);
    EXPECT_FALSE(list->GetEditButton()->IsEnabled()) << "no document slug in front";
    const int32_t number = list->GetModel()->GetRowPrice(list->GetModel()->GetRowKey(1)).prsnums;
    list->OnControlEvent(PalPriceList::kEditButton, 0);
    EXPECT_EQ(module.edited, (std::vector<int32_t>{number}));
    list->OnControlEvent(PalPriceList::kList, PalPriceList::kListDoubleClick);
    EXPECT_EQ(module.edited, (std::vector<int32_t>{number})) << "the edit button is off";
}

class PalPriceListInDocumentTest : public PalPriceListTest {
protected:
    void BeforeLogin() override {
        PalPriceListTest::BeforeLogin();
        Sql(kShopDocumentRow);
    }
    void SetUp() override {
        PalPriceListTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(WriteShopDocumentSlug());
    }
    // The host's slug records, as the loaded plug-in reads them.
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines()};
};

// In a catalogue document whose prices the user may edit the edit button is on for one price; a
// double click then edits it, never two prices.
TEST_F(PalPriceListInDocumentTest, TheEditButtonIsOnForOnePriceInADocumentTheUserMayEdit) {
    ZTObjArr chair;
    ASSERT_EQ(chair.Add(artKeyObj(kGardenChair, kVariant)), 0);
    ASSERT_EQ(list->GetModel()->SetArticles(chair, ElementKey(kTerrace)), 0);
    ASSERT_EQ(list->GetModel()->GetRowCount(), 3);
    PriceEditingEleArtData module;
    const auto click = [&](const std::vector<int32_t> &rows) {
        ZTKeyArr indexes;
        for (int32_t row : rows)
            ASSERT_EQ(indexes.Add(row), 0);
        ASSERT_EQ(list->GetModel()->GetListControl()->SetSelection(indexes), 0);
        list->OnControlEvent(PalPriceList::kList, PalElementList::kSelectionChanged);
    };
    ASSERT_NO_FATAL_FAILURE(click({0, 2}));
    EXPECT_FALSE(list->GetEditButton()->IsEnabled()) << "two prices";
    list->OnControlEvent(PalPriceList::kList, PalPriceList::kListDoubleClick);
    EXPECT_TRUE(module.edited.empty()) << "two prices";

    ASSERT_NO_FATAL_FAILURE(click({1}));
    EXPECT_TRUE(list->GetEditButton()->IsEnabled());
    const int32_t number = list->GetModel()->GetRowPrice(list->GetModel()->GetRowKey(1)).prsnums;
    list->OnControlEvent(PalPriceList::kList, PalPriceList::kListDoubleClick);
    EXPECT_EQ(module.edited, (std::vector<int32_t>{number}));

    // A role without the price right keeps it off in the same document.
    Sql("UPDATE rol SET rolrc4i = 0 WHERE rolkeyi = 2");
    ASSERT_EQ(ClientRightsMgr(factory).LoadUserRights(bnuKeyObj(ZTWString(u"EDITOR"))), 0);
    ASSERT_NO_FATAL_FAILURE(click({1}));
    EXPECT_FALSE(list->GetEditButton()->IsEnabled());
}

} // namespace pal_element_list_test

namespace pal_element_list_test {

// The alert's answer for the index list's question, Yes unless set.
inline int16_t g_indexAnswer = IxAlertYes;
inline std::vector<std::string> g_indexAlerts;
int32_t AnswerIndexAlert(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t) {
    g_indexAlerts.push_back(testsupport::Narrow(text));
    return g_indexAnswer;
}

class PalIndexListTest : public PalArticleListTest {
protected:
    void BeforeLogin() override {
        PalArticleListTest::BeforeLogin();
        Sql(kCatchwordRows);
    }
    void SetUp() override {
        PalArticleListTest::SetUp();
        if (HasFatalFailure())
            return;
        index = std::make_unique<PalIndexList>(*app);
        ASSERT_NE(index->GetImpl(), nullptr);
        index->GetImpl()->CreateControls();
        index->GetImpl()->InitControls();
        IxPaletteSetConfig set;
        ASSERT_EQ(IxPalleteUtils::CreatePalettes(set), 0);
        ui.host.ShowPanel(PalIndexList::kWindowId);
        ASSERT_TRUE(index->IsShown()) << ui.host.DumpPanels();
        g_indexAnswer = IxAlertYes;
        g_indexAlerts.clear();
    }
    void TearDown() override {
        index.reset();
        PalArticleListTest::TearDown();
    }
    std::vector<std::string> IndexRows() {
        std::vector<std::string> rows;
        IndexListBoxData &model = *index->GetModel();
        for (int32_t i = 0; i < model.GetRowCount(); ++i)
            rows.push_back(testsupport::Narrow(model.GetCellText(IndexListBoxData::kNameColumn, model.GetRowKey(i))));
        return rows;
    }
    void SelectIndexRow(const std::string &text) {
        const std::vector<std::string> rows = IndexRows();
        const auto at = std::find(rows.begin(), rows.end(), text);
        ASSERT_NE(at, rows.end()) << text;
        ZTKeyArr one;
        ASSERT_EQ(one.Add(index->GetModel()->GetRowIndex(static_cast<int32_t>(at - rows.begin()))), 0);
        ASSERT_NE(index->GetModel()->GetListControl(), nullptr);
        ASSERT_EQ(index->GetModel()->GetListControl()->SetSelection(one), 0);
    }
    // A point over the list's first row, in the palette's coordinates.
    ZTRealPoint PointOverFirstRow() {
        IxListBox *list = index->GetList();
        int32_t left = 0, top = 0, width = 0, height = 0;
        list->GetPosition(left, top);
        list->GetSize(width, height);
        for (int32_t y = 1; y < height; ++y)
            if (list->GetRowAtPoint(20, y, 0) >= 0)
                return ZTRealPoint(left + 20, top + y);
        return ZTRealPoint(-1, -1);
    }
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &AnswerIndexAlert};
    std::unique_ptr<PalIndexList> index;
};

// The index list follows the one current element of message 1025 (none for two); a double click
// makes the selected rows' catchwords the context's index entries; the delete button, on with a
// selected row, removes the selected "(A) " row's article assignment after Yes only.
TEST_F(PalIndexListTest, TheListFollowsTheCurrentElementAndDeletesTheSelectedAssignmentAfterAsking) {
    // The host asks the window's limits through its panel.
    ASSERT_NE(index->GetImpl(), nullptr);
    index->GetImpl()->GetSizeLimits();
    int32_t minW = 0, minH = 0, maxW = 0, maxH = 0;
    index->GetLimits(minW, minH, maxW, maxH);
    EXPECT_EQ((std::vector<int32_t>{minW, minH, maxW, maxH}), (std::vector<int32_t>{207, 112, 2500, 1000}));
    ASSERT_NO_FATAL_FAILURE(Deliver(MessageIds::kCurrentElements, Elements({kTerrace})));
    EXPECT_EQ(IndexRows().size(), 5u) << ::testing::PrintToString(IndexRows());
    ASSERT_NO_FATAL_FAILURE(Deliver(MessageIds::kCurrentElements, Elements({kTerrace, kChairCorner})));
    EXPECT_TRUE(IndexRows().empty()) << "two current elements";
    ASSERT_NO_FATAL_FAILURE(Deliver(MessageIds::kCurrentElements, Elements({kTerrace})));
    ASSERT_EQ(IndexRows().size(), 5u);

    index->UpdateButtons();
    EXPECT_FALSE(index->GetImpl() && index->IsControlEnabled(PalIndexList::kDeleteButton)) << "nothing selected";
    ASSERT_NO_FATAL_FAILURE(SelectIndexRow("(A) Garden\\Outdoor"));
    index->UpdateButtons();
    EXPECT_TRUE(index->IsControlEnabled(PalIndexList::kDeleteButton));

    index->OnControlEvent(PalIndexList::kList, PalIndexList::kListDoubleClick);
    ZTObjArr entries;
    context->GetCatchwords(entries);
    ASSERT_EQ(entries.GetCount(), 1);
    EXPECT_EQ(static_cast<const cwoKeyObj &>(*entries.GetAt(0)).cwokeyi, kGarden);

    const std::string count = "SELECT count(*) FROM coz WHERE cozcwokeyi = 15200901";
    g_indexAnswer = IxAlertNo;
    index->OnControlEvent(PalIndexList::kDeleteButton, 0);
    EXPECT_EQ(g_indexAlerts.size(), 1u) << "asked once";
    EXPECT_EQ(Text(count), "1") << "No keeps it";
    g_indexAnswer = IxAlertYes;
    index->OnControlEvent(PalIndexList::kDeleteButton, 0);
    EXPECT_EQ(Text(count), "0");
    EXPECT_EQ(IndexRows().size(), 4u) << "read again";
}

// Catchwords dropped onto a row need the user's layout and index rights; other payloads and a
// point beside the rows are refused; the assignment is made in the project's variants.
TEST_F(PalIndexListTest, DroppedCatchwordsNeedTheRightsAndAreAssignedToTheCurrentElement) {
    ASSERT_EQ(index->SetElement(ElementKey(kTerrace)), 0);
    const ZTRealPoint row = PointOverFirstRow();
    ASSERT_GE(row.y, 0) << "a row is shown";
    const auto payload = [](int32_t type, int32_t catchword, ZTBuffer &buffer) {
        ZTKeyArr keys;
        EXPECT_EQ(keys.Add(catchword), 0);
        KeyArrMessage message(type, keys, 0);
        IxStorageWriter writer(&buffer);
        EXPECT_EQ(writer.Write(message), 0);
    };
    ZTBuffer lamps, other;
    payload(PalIndexList::kCatchwordDrag, kLamps, lamps);
    payload(8, kLamps, other);
    int32_t cursor = 0;
    IxStorageReader otherReader(&other);
    EXPECT_EQ(index->DragOver(row, otherReader, cursor), 0);
    IxStorageReader beside(&lamps);
    EXPECT_EQ(index->DragOver(ZTRealPoint(-5, -5), beside, cursor), 0);
    EXPECT_EQ(cursor, 0);
    // The editor holds neither the layout nor the index right on the document: refused over a
    // row too, and a drop without a last refusal assigns nothing.
    IxStorageReader over(&lamps);
    EXPECT_EQ(index->DragOver(row, over, cursor), 0);
    EXPECT_EQ(cursor, 0);
    IxStorageReader dropped(&lamps);
    index->Drop(row, dropped);
    const std::string assigned =
        "SELECT count(*) FROM coz WHERE cozcwokeyi = 15200905 AND cozobjkeyi = 15200210 AND coztyps = 170";
    EXPECT_EQ(Text(assigned), "0");
    EXPECT_EQ(index->GetList()->GetDropRow(), -1) << "the mark taken away";

    // The assignment the drop makes: in the project's variant, and the list read again shows it.
    ZTKeyArr objects, catchwords;
    ASSERT_EQ(objects.Add(kTerrace), 0);
    ASSERT_EQ(catchwords.Add(kLamps), 0);
    ASSERT_EQ(index->AssignCatchwords(objects, g_front->GetKatKey(), catchwords), 0) << log.All();
    EXPECT_EQ(Text(assigned), "1");
    index->Reload();
    const std::vector<std::string> rows = IndexRows();
    EXPECT_NE(std::find(rows.begin(), rows.end(), "(E) Lamps\\Outdoor"), rows.end()) << ::testing::PrintToString(rows);
}

} // namespace pal_element_list_test
