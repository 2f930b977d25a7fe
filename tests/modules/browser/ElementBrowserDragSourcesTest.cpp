// Drags out of the element search palette over the front database document "Strawberry week":
// which drags may start, the payloads of one element and of selected components, the drag bounds
// left in the element module, and the component buttons' key lists and asset keys.
#include "modules/browser/PalElementBrowser.h"

#include "app/core/DataSetArrMessage.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/ui/PalPreview.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/stream/ZTBuffer.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "host/ui/dialogs/InPaletteUtilsRoutines.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/core/IxSessionData.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageWriter.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "ix/window/IxPalleteUtils.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/browser/EleDetailsCompListBoxData.h"
#include "modules/browser/EleListBoxData.h"
#include "modules/browser/GroupElementsTreeCtrlData.h"
#include "modules/browser/ElementBrowserViewResources.h"
#include "modules/browser/ModElement.h"
#include "modules/browser/ModElementDocDragReceiver.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/managers/domain/OpenDocuments.h"
#include "tests/support/PictModuleDouble.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/SectionSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace element_browser_drag_sources_test {

using P = PalElementBrowser;

// "Strawberries" of the project variant "Market north" and its components: a stored layout, the
// teapot picture (asset 16100002, no stored layout), a copy text box, the copy text "Ripe copy",
// a global note and a story.
constexpr int32_t kElement = 19100800, kVariant = 19100200, kFile = 19100600;
constexpr int32_t kLayout = 19101001, kTeapot = 19101002, kCopyBox = 19101003, kCopyText = 19101004,
                  kStory = 19101006;
constexpr int32_t kTeapotAsset = 16100002;

IxModuleManager *g_dragModules = nullptr;
Document *g_dragFront = nullptr;

IxSessionData DragSession() {
    IxSessionData data = IxSessionDataSlot.Get();
    data.moduleManager = [] { return g_dragModules; };
    return data;
}

Document *DragFront(DataModelFactory *, const IxUIDRef &) {
    return g_dragFront;
}

class ElementBrowserDragSourcesTest : public opendocuments::OpenDocumentSession {
protected:
    void SetUp() override {
        OpenDocumentSession::SetUp();
        if (HasFatalFailure())
            return;
        ui.app.factory = &factory;
        ui.app.SetLoggedIn(1);
        document = Open(kFile);
        ASSERT_NE(document, nullptr) << log.All();
        IDataBase *db = ui.host.NewDocument("Strawberry week");
        ASSERT_NE(db, nullptr);
        ui.host.FrontDocument(db);
        g_dragFront = document;
        FrontDocumentRoutines routines{};
        routines.getDocDbContext = &DragFront;
        routines.getDocDbContextByDokSlug = &DragFront;
        frontSlot.Fill(routines);
        g_dragModules = &modules;
        module.SetApp(&ui.app);
        modules.Add(&module);

        palette = std::make_unique<PalElementBrowser>(ui.app);
        ASSERT_NE(palette->GetImpl(), nullptr);
        palette->GetImpl()->CreateControls();
        palette->GetImpl()->InitControls();
        IxPaletteSetConfig set;
        ASSERT_EQ(set.GetFeatures().Add(ZTWString(u"Element search"), P::kFeatureId), 0);
        ASSERT_EQ(IxPalleteUtils::CreatePalettes(set), 0);
        ui.host.ShowPanel(P::kWindowId);
        testsupport::SectionSettings settings;
        settings.values = {{u"ShowComponentList", u"1"}};
        palette->LoadSettings(settings);
    }
    void TearDown() override {
        palette.reset();
        modules.Remove(&module);
        module.SetApp(nullptr);
        g_dragModules = nullptr;
        g_dragFront = nullptr;
        if (document)
            document->Release();
        OpenDocumentSession::TearDown();
    }
    // The rows found, and those of keys selected in the result list as the user does.
    void Find(const std::vector<std::pair<int32_t, int32_t>> &found,
              const std::vector<std::pair<int32_t, int32_t>> &selected) {
        ZTObjArr rows;
        for (const auto &[element, variant] : found) {
            proData row;
            ASSERT_EQ(ClientProMgr(factory).LoadByKey(proKeyObj(element, variant), row), 0) << element;
            ASSERT_EQ(rows.Add(row), 0);
        }
        ASSERT_EQ(palette->SetResultElements(rows), 0) << log.All();
        ZTObjArr keys;
        for (const auto &[element, variant] : selected)
            ASSERT_EQ(keys.Add(proKeyObj(element, variant)), 0);
        ASSERT_EQ(palette->GetResultListData()->SelectElements(keys), 0);
        ASSERT_EQ(palette->OnResultSelection(), 0) << log.All();
    }
    // The components chosen in the component list.
    void SelectComponents(std::initializer_list<int32_t> components) {
        ZTKeyArr keys;
        for (int32_t key : components)
            ASSERT_EQ(keys.Add(key), 0);
        palette->GetComponentListData()->SelectKeys(keys);
        palette->OnControlEvent(view_pal_element_browser::kComponentList, 0);
    }
    // What a drag from the control carries: whether it starts, the payload's type and keys.
    struct Drag {
        int32_t started = 0, type = -1;
        std::vector<std::pair<int32_t, int32_t>> keys;
    };
    Drag DragFrom(int32_t control) {
        Drag drag;
        ZTBuffer buffer;
        IxStorageWriter writer(&buffer);
        drag.started = palette->GetDragData(control, writer);
        if (buffer.GetSize() == 0)
            return drag;
        IxStorageReader reader(&buffer);
        DataSetArrMessage payload(reader.GetType());
        EXPECT_EQ(reader.Read(payload), 0);
        drag.type = reader.GetType();
        for (int32_t i = 0; i < payload.m_keys.GetCount(); ++i) {
            const ZTObject *key = payload.m_keys.GetAt(i);
            if (const auto *element = dynamic_cast<const proKeyObj *>(key))
                drag.keys.emplace_back(element->prokeyi, element->prokavkeyi);
            else if (const auto *component = dynamic_cast<const komKeyObj *>(key))
                drag.keys.emplace_back(component->komkeyi, component->komkavkeyi);
        }
        return drag;
    }
    ZTRealRect Bounds() {
        ZTRealRect bounds;
        ZTDiscard(module.GetDragBounds(bounds), "empty bounds read as zero");
        return bounds;
    }
    ZTRealRect StoredBounds(int32_t component) {
        IxLayObj layout;
        EXPECT_NE(layout.GetData(), nullptr);
        ZTRealRect bounds;
        if (!layout.GetData())
            return bounds;
        EXPECT_EQ(ClientBlobMgr(factory).ReadBlobObject(bloKeyObj(component, 2, kVariant), 0, *layout.GetData()), 0);
        layout.GetBounds(bounds);
        return bounds;
    }

    uidialoghost::AppDialogHost ui{std::initializer_list<const char *>{ElementBrowserViewResources()}};
    testsupport::ScopedSlot<IxPalleteUtilsHost> paletteUtils{IxPalleteUtilsHostSlot, InPaletteUtilsRoutines()};
    testsupport::ScopedSlot<IxDocumentsFacadeHost> docs{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    testsupport::ScopedSlot<FrontDocumentRoutines> frontSlot{FrontDocumentRoutinesSlot};
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, DragSession()};
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
    IxModuleManager modules;
    ModElement module;
    std::unique_ptr<PalElementBrowser> palette;
    Document *document = nullptr;
};

using Keys = std::vector<std::pair<int32_t, int32_t>>;

TEST_F(ElementBrowserDragSourcesTest, OneFoundElementIsDraggedAsAFiftyPointFrameFromTheListAndTheTree) {
    ASSERT_NO_FATAL_FAILURE(Find({{kElement, kVariant}}, {{kElement, kVariant}}));
    // The tree follows the list also for an element at its root.
    ZTObjArr inTree;
    ASSERT_EQ(palette->GetTreeData()->GetSelectedElementKeys(inTree, 0), 0);
    ASSERT_EQ(inTree.GetCount(), 1);
    EXPECT_EQ(static_cast<const proKeyObj *>(inTree.GetAt(0))->prokeyi, kElement);
    for (int32_t control : {view_pal_element_browser::kResultList, view_pal_element_browser::kGroupTree}) {
        module.SetDragBounds(ZTRealRect());
        const Drag drag = DragFrom(control);
        EXPECT_EQ(drag.started, 1) << control;
        EXPECT_EQ(drag.type, ModElementDocDragReceiver::kElement) << control;
        EXPECT_EQ(drag.keys, (Keys{{kElement, kVariant}})) << control;
        EXPECT_DOUBLE_EQ(Bounds().Width(), 50) << control;
        EXPECT_DOUBLE_EQ(Bounds().Height(), 50) << control;
    }
    // Another control of the palette starts a drag over the same selection but carries nothing.
    const Drag other = DragFrom(view_pal_element_browser::kFind);
    EXPECT_EQ(other.started, 1);
    EXPECT_EQ(other.type, -1);

    // Without a front database document nothing is dragged from anywhere.
    g_dragFront = nullptr;
    for (int32_t control : {view_pal_element_browser::kResultList, view_pal_element_browser::kGroupTree,
                            view_pal_element_browser::kComponentList, view_pal_element_browser::kThumbnails}) {
        const Drag drag = DragFrom(control);
        EXPECT_EQ(drag.started, 0) << control;
        EXPECT_EQ(drag.type, -1) << control;
    }
}

TEST_F(ElementBrowserDragSourcesTest, OnlyElementsOfTheDocumentsProjectTypeAndNoDerivedOnesMayBeDragged) {
    // A second element of the project, one derived from it, and the spring flyer's tulips of
    // another project type; in this copy only.
    Sql("INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys,"
        " protyps, promaskeyi) VALUES (13510001, 19100200, 19100100, 'Cherries', 2, 2, 1, 0, 0, 0, 0),"
        " (13510002, 19100200, 19100100, 'Cherries again', 2, 2, 1, 0, 0, 2, 13510001)");
    const struct {
        std::vector<std::pair<int32_t, int32_t>> selected;
        int32_t started;
        int32_t type;
    } cases[] = {
        {{{13510001, kVariant}}, 1, ModElementDocDragReceiver::kElement},
        {{{13510002, kVariant}}, 0, -1},
        {{{2000, 100}}, 0, -1},
        // Several elements may start a drag, but only one element is ever carried.
        {{{kElement, kVariant}, {13510001, kVariant}}, 1, -1},
        {{}, 0, -1},
    };
    for (const auto &c : cases) {
        ASSERT_NO_FATAL_FAILURE(Find({{kElement, kVariant}, {13510001, kVariant}, {13510002, kVariant}, {2000, 100}},
                                     c.selected));
        const Drag drag = DragFrom(view_pal_element_browser::kResultList);
        EXPECT_EQ(drag.started, c.started) << c.selected.size() << " " << (c.selected.empty() ? 0 : c.selected[0].first);
        EXPECT_EQ(drag.type, c.type) << c.selected.size() << " " << (c.selected.empty() ? 0 : c.selected[0].first);
    }
}

TEST_F(ElementBrowserDragSourcesTest, SelectedComponentsAreDraggedInRowOrderWithTheUnionOfTheirLayouts) {
    ASSERT_NO_FATAL_FAILURE(Find({{kElement, kVariant}}, {{kElement, kVariant}}));
    ASSERT_GE(palette->GetComponentRows().GetCount(), 4) << log.All();

    // The first selected component decides the message: a plain text goes in as copy text.
    const struct {
        std::initializer_list<int32_t> selected;
        int32_t type;
        Keys keys;
    } cases[] = {
        {{kCopyText}, ModElementDocDragReceiver::kCopyText, {{kCopyText, kVariant}}},
        {{kStory}, ModElementDocDragReceiver::kComponents, {{kStory, kVariant}}},
        {{kStory, kLayout}, ModElementDocDragReceiver::kComponents, {{kLayout, kVariant}, {kStory, kVariant}}},
        {{kTeapot}, ModElementDocDragReceiver::kComponents, {{kTeapot, kVariant}}},
    };
    for (const auto &c : cases) {
        ASSERT_NO_FATAL_FAILURE(SelectComponents(c.selected));
        for (int32_t control : {view_pal_element_browser::kComponentList, view_pal_element_browser::kThumbnails}) {
            const Drag drag = DragFrom(control);
            EXPECT_EQ(drag.started, 1) << *c.selected.begin();
            EXPECT_EQ(drag.type, c.type) << *c.selected.begin();
            EXPECT_EQ(drag.keys, c.keys) << *c.selected.begin();
        }
    }

    // Two stored layouts: the rectangle around both.
    ZTRealRect expected = StoredBounds(kLayout);
    ASSERT_GT(expected.Width(), 0);
    expected.Union(StoredBounds(kStory));
    ASSERT_NO_FATAL_FAILURE(SelectComponents({kLayout, kStory}));
    EXPECT_EQ(palette->SetComponentDragBounds(), 0);
    EXPECT_EQ(Bounds(), expected);

    // The teapot has no stored layout: alone it leaves the origin and is the result; after the
    // layout it adds nothing.
    ASSERT_NO_FATAL_FAILURE(SelectComponents({kTeapot}));
    EXPECT_EQ(palette->SetComponentDragBounds(), VESKNGERR_BLO_NOTFOUND);
    EXPECT_EQ(Bounds(), ZTRealRect());
    ASSERT_NO_FATAL_FAILURE(SelectComponents({kLayout, kTeapot}));
    ZTKeyArr order;
    ASSERT_EQ(palette->CopySelectedComponentKeys(order), 0);
    ASSERT_EQ(order.GetCount(), 2);
    ASSERT_EQ(order.GetAt(0), kLayout);
    EXPECT_EQ(palette->SetComponentDragBounds(), VESKNGERR_BLO_NOTFOUND);
    EXPECT_EQ(Bounds(), StoredBounds(kLayout));
}

TEST_F(ElementBrowserDragSourcesTest, TheComponentButtonsTakeTheSelectedRowsAndTheirAssets) {
    ASSERT_NO_FATAL_FAILURE(Find({{kElement, kVariant}}, {{kElement, kVariant}}));
    // Selected last to first: the keys come in the order of the rows.
    ASSERT_NO_FATAL_FAILURE(SelectComponents({kStory, kTeapot, kLayout}));
    ZTObjArr keys;
    ASSERT_EQ(palette->GetSelectedComponentKeys(keys), 0);
    Keys listed;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto &key = static_cast<const komKeyObj &>(*keys.GetAt(i));
        listed.emplace_back(key.komkeyi, key.komkavkeyi);
    }
    EXPECT_EQ(listed, (Keys{{kLayout, kVariant}, {kTeapot, kVariant}, {kStory, kVariant}}));
    komData row;
    palette->GetComponentRow(row, kTeapot);
    EXPECT_EQ(row.komtyps, 3);
    EXPECT_EQ(row.komlf1i, kTeapotAsset);
    palette->GetComponentRow(row, 5);
    EXPECT_EQ(row.komkeyi, 0);

    // The teapot picture's asset once, also when an image usage names it too; a story's first
    // link field is no asset, nor is a usage of another kind.
    Sql("INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (19101002, 0, 19100200, 16100002),"
        " (19101001, 0, 19100200, 16100001), (19101006, 1, 19100200, 16100003)");
    ZTKeyArr assets;
    ASSERT_EQ(palette->CollectComponentAssetKeys(assets), 0) << log.All();
    std::vector<int32_t> found;
    for (int32_t i = 0; i < assets.GetCount(); ++i)
        found.push_back(assets.GetAt(i));
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<int32_t>{16100001, kTeapotAsset}));

    // Nothing selected: no keys.
    ASSERT_NO_FATAL_FAILURE(SelectComponents({}));
    ASSERT_EQ(palette->CollectComponentAssetKeys(assets), 0);
    EXPECT_EQ(assets.GetCount(), 0);
    // Without the temporary documents' module the edit button does nothing.
    ASSERT_NO_FATAL_FAILURE(SelectComponents({kLayout}));
    EXPECT_EQ(palette->EditComponentInTempDoc(), 0);
}

// The pictures user-interface module, recording what the light-table buttons hand it.
class LightTablePictures : public IxModule, public testsupport::LightTableRecorder {
public:
    LightTablePictures() : IxModule(1010) {}
};

// The element button hands the components' image usages and image components first, then the
// element's own assignments and the images sharing its articles' tags, each once; the
// component button the selected components' assets, and with none selected an empty list. Both
// replace what the light table shows.
TEST_F(ElementBrowserDragSourcesTest, TheLightTableButtonsHandTheAssetsOfTheSelectedRowsOnce) {
    LightTablePictures pictures; // registered with the session's modules while it lives
    Sql("INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (19101002, 0, 19100200, 16100002),"
        " (19101001, 0, 19100200, 16100001), (19101006, 1, 19100200, 16100003);"
        "INSERT INTO boz (bozbldkeyi, bozobjkeyi, boztyps, boznums, bozctys) VALUES (16100004, 19100800, 1, 1, 0),"
        " (16100002, 19100800, 1, 2, 0);"
        "INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artatykeyi, artvnrs, artbezc) VALUES (19190001, 19100200, "
        "0, 0, 1, 'Jam');"
        "INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums) VALUES (19100800, 19100200, "
        "19190001, 0, 1);"
        "INSERT INTO goz (gozgtakeyi, gozobjkeyi, goztyps, gozvarkeyi) VALUES (19190100, 19190001, 210, 19100200),"
        " (19190100, 16100005, 140, 0), (19190100, 16100004, 140, 0)");
    ASSERT_NO_FATAL_FAILURE(Find({{kElement, kVariant}}, {{kElement, kVariant}}));
    palette->OnControlEvent(view_pal_element_browser::kLightTable, 0);
    ASSERT_EQ(pictures.calls.size(), 1u) << log.All();
    std::vector<int32_t> shown = pictures.calls[0].first;
    EXPECT_EQ(pictures.calls[0].second, 1);
    ASSERT_EQ(shown.size(), 4u) << ::testing::PrintToString(shown);
    std::sort(shown.begin(), shown.begin() + 2);
    EXPECT_EQ(shown, (std::vector<int32_t>{16100001, kTeapotAsset, 16100004, 16100005}));

    ASSERT_NO_FATAL_FAILURE(SelectComponents({kStory, kTeapot}));
    palette->OnControlEvent(view_pal_element_browser::kComponentLightTable, 0);
    ASSERT_NO_FATAL_FAILURE(SelectComponents({}));
    palette->OnControlEvent(view_pal_element_browser::kComponentLightTable, 0);
    ASSERT_EQ(pictures.calls.size(), 3u);
    EXPECT_EQ(pictures.calls[1], std::make_pair(std::vector<int32_t>{kTeapotAsset}, 1));
    EXPECT_EQ(pictures.calls[2], std::make_pair(std::vector<int32_t>{}, 1)) << "nothing selected empties it";
}

} // namespace element_browser_drag_sources_test

namespace element_browser_drag_sources_test {

TEST_F(ElementBrowserDragSourcesTest, PreviewedComponentsTakeAPaletteEachAndKeepItWhenPreviewedAgain) {
    std::vector<std::unique_ptr<PalPreview>> previews;
    for (int32_t number = 0; number < PalPreview::kCount; ++number) {
        previews.push_back(std::make_unique<PalPreview>(ui.app, number));
        ASSERT_NE(previews.back()->GetImpl(), nullptr);
        previews.back()->GetImpl()->CreateControls();
        previews.back()->GetImpl()->InitControls();
    }
    ASSERT_NO_FATAL_FAILURE(Find({{kElement, kVariant}}, {{kElement, kVariant}}));
    ASSERT_NO_FATAL_FAILURE(SelectComponents({kCopyText, kStory}));
    palette->OnControlEvent(view_pal_element_browser::kPreview, 0);
    const int32_t copyText = FindPreviewShowing(kCopyText, kVariant, PalPreview::kComponent);
    const int32_t story = FindPreviewShowing(kStory, kVariant, PalPreview::kComponent);
    EXPECT_GE(copyText, 0);
    EXPECT_GE(story, 0);
    EXPECT_NE(copyText, story);
    // Shown again, each keeps its palette; the palette after them in turn takes a new one.
    palette->OnControlEvent(view_pal_element_browser::kPreview, 0);
    EXPECT_EQ(FindPreviewShowing(kCopyText, kVariant, PalPreview::kComponent), copyText);
    EXPECT_EQ(FindPreviewShowing(kStory, kVariant, PalPreview::kComponent), story);
    ASSERT_NO_FATAL_FAILURE(SelectComponents({kCopyBox}));
    palette->OnControlEvent(view_pal_element_browser::kPreview, 0);
    EXPECT_EQ(FindPreviewShowing(kCopyBox, kVariant, PalPreview::kComponent), (story + 1) % PalPreview::kCount);
    EXPECT_EQ(FindPreviewShowing(kCopyText, kVariant, PalPreview::kComponent), copyText);
    for (int32_t number = 0; number < PalPreview::kCount; ++number)
        ResetPreviewPalette(number);
    previews.clear();
}

} // namespace element_browser_drag_sources_test
