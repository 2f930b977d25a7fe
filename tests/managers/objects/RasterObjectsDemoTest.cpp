// The raster objects of one document template of the demo database, read through the table
// managers' proxies into the object stores as the raster manager keeps them; a stand-in raster
// manager answers from those stores.
#include "base/core/container/ZTObjArr.h"
#include "base/core/value/ZTBinary.h"
#include "datamodel/rafData.h"
#include "datamodel/rakData.h"
#include "datamodel/rasData.h"
#include "datamodel/rfpData.h"
#include "datamodel/rkpData.h"
#include "datamodel/vgbData.h"
#include "managers/impl/IRasterMgr.h"
#include "managers/objects/LRasterPageField.h"
#include "managers/objects/RasterCategorySelector.h"
#include "managers/objects/RasterComponentSelector.h"
#include "managers/objects/RasterComponentZOrderSelector.h"
#include "managers/proxies/ClientRafMgr.h"
#include "managers/proxies/ClientRakMgr.h"
#include "managers/proxies/ClientRasMgr.h"
#include "managers/proxies/ClientRfpMgr.h"
#include "managers/proxies/ClientRkpMgr.h"
#include "managers/objects/LRasterPage.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/objects/RasterCategory.h"
#include "managers/objects/RasterComponent.h"
#include "managers/objects/RasterElement.h"
#include "managers/values/RasterComponentRelation.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace raster_objects_demo_test {

// Reads raster rows of the demo database through the table proxies, wraps them as objects and
// checks how these objects and the selectors find one another. The fixture fills a read-only store
// (set 0) and an editing store (set 1) and registers a raster manager whose element and component
// lookups read the same stores. An object asked for its layout, page or components therefore
// answers from the store of its own set. The tests change numbers, rows and deletion marks in
// place, so the order of steps within a test matters.
constexpr int32_t kCategoryStore = 4661;

// The raster manager as far as it answers from its stores; creating and storing raster
// layouts come with the raster manager itself.
class StoreRasterMgr : public domaindoubles::Double<IRasterMgr> {
public:
    using Double::Double;

    // A nonzero edit picks the editing store, 0 the read-only one. An object in state 4, the
    // deleted state, counts as not found, and so does a missing key or an object of another class,
    // for which the cast gives null.
    RasterElement *GetRasterElement(const rafKeyObj &key, int32_t edit) override {
        auto *element = dynamic_cast<RasterElement *>(
            ObjectMgr(context, edit ? RasterElement::kEditingStore : RasterElement::kReadOnlyStore).Find(key));
        return element && element->GetState() != 4 ? element : nullptr;
    }
    int32_t SelectRasterComponents(const ZTSelector2 &selector, ZTObjArr &keys, int32_t edit) override {
        // The set code goes back before the store is read, and keys is left as it was. If a
        // caller's list is empty after such a failure, the caller emptied it.
        if (failure)
            return failure;
        return ObjectMgr(context, edit ? RasterComponent::kEditingStore : RasterComponent::kReadOnlyStore)
            .Select(selector, keys, 1);
    }
    int32_t SelectComponentsOfElement(const rafKeyObj &key, ZTObjArr &keys, int32_t edit) override {
        // Passing through SelectRasterComponents keeps one place that honours failure, so a test
        // can make this call fail as well.
        return SelectRasterComponents(RasterComponentSelector(key), keys, edit);
    }

    // From here on the overrides give null or 0 and leave their output arguments alone. A 0 from
    // SelectRasterPages, for example, does not mean that a list was filled; a test that needs such
    // data has to give the method a body first.
    RasterCategory *GetRasterCategory(const rakKeyObj &) override { return nullptr; }
    int32_t FillRasterCategoryList(const ktyKeyObj &, int16_t, LBArray2 &) override { return 0; }
    int32_t SelectRasterCategories(const ZTSelector2 &, ZTObjArr &, int32_t) override { return 0; }
    int32_t FillRasterElementList(const vgbKeyObj &, LBArray2 &, int32_t) override { return 0; }
    int32_t SelectRasterElements(const vgbKeyObj &, ZTObjArr &, int32_t) override { return 0; }
    int32_t CreateRasterElement(const rafData &, ZTObjArr &, const ZTObjArr &, const hirKeyObj &, rafKeyObj &,
                                const ZTPtrArr &) override {
        return 0;
    }
    int32_t CreateUnassignedRasterElement(const rafData &, ZTObjArr &, const ZTObjArr &, rafKeyObj &,
                                          const ZTPtrArr &) override {
        return 0;
    }
    int32_t UpdateRasterElement(const rafKeyObj &, const rafData &, const ZTObjArr &) override { return 0; }
    int32_t RebuildRasterElement(const rafKeyObj &, const rafData &, ZTObjArr &, const ZTObjArr &,
                                 const ZTPtrArr &) override {
        return 0;
    }
    int32_t SetRasterComponentOrder(const rafKeyObj &, const ZTObjArr &) override { return 0; }
    int32_t DeleteRasterElement(const rafKeyObj &) override { return 0; }
    int32_t RestoreRasterElement(const rafKeyObj &) override { return 0; }
    RasterComponent *GetRasterComponent(const rkpKeyObj &, int32_t) override { return nullptr; }
    RasterComponentRelation *GetRasterComponentRelation(const rkrKeyObj &, int32_t) override { return nullptr; }
    int32_t GetRuleAssignments(const rkpKeyObj &, ZTObjArr &, int32_t) override { return 0; }
    int32_t SetRuleAssignments(const rkpKeyObj &, const ZTKeyArr &, const ZTKeyArr &, const ZTKeyArr &) override {
        return 0;
    }
    int32_t HasComponentRelations(const rafKeyObj &, int32_t) override { return 0; }
    int32_t GetComponentRelations(const rkpKeyObj &, ZTObjArr &, int32_t, int32_t) override { return 0; }
    int32_t SetComponentRelations(const rkpKeyObj &, const ZTObjArr &) override { return 0; }
    LRasterPage *GetRasterPage(const rasKeyObj &, int32_t) override { return nullptr; }
    int32_t SelectPagesOfTemplate(const vgbKeyObj &, ZTObjArr &, int32_t) override { return 0; }
    int32_t SelectRasterPages(const ZTSelector2 &, ZTObjArr &, int32_t) override { return 0; }
    int32_t FillRasterPageList(const vgbKeyObj &, LBArray2 &, int32_t, int32_t) override { return 0; }
    int32_t CreateRasterPage(const hirKeyObj &, const rasData &, ZTObjArr &, rasKeyObj &) override { return 0; }
    int32_t UpdateRasterPage(const rasKeyObj &, const rasData &, ZTObjArr &) override { return 0; }
    int32_t DeleteRasterPage(const rasKeyObj &) override { return 0; }
    int32_t RestoreRasterPage(const rasKeyObj &) override { return 0; }
    LRasterPageField *GetRasterPageField(const rfpKeyObj &, int32_t) override { return nullptr; }
    int32_t SelectRasterPageFields(const ZTSelector2 &, ZTObjArr &, int32_t) override { return 0; }
    int32_t SelectFieldsOfPage(const rasKeyObj &, ZTObjArr &, int32_t, int32_t) override { return 0; }
    int32_t CreateGrid(grdKeyObj &, const grdData &) override { return 0; }
    int32_t UpdateGrid(const grdKeyObj &, const grdData &) override { return 0; }
    int32_t GetPagesUsingGrid(const grdKeyObj &, ZTObjArr &) override { return 0; }
    int32_t DeleteGrid(const grdKeyObj &) override { return 0; }

    // While nonzero, the code that both component selects return; 0 lets them read the stores. It
    // stays set until a test changes it, and each test starts with a new manager from SetUp.
    int32_t failure = 0;
};

// Gives the hash of each key in list order, without sorting, so comparing the result also checks
// the order a selector produces. The expected lists rely on the hash of these one-number keys
// being the number itself, such as 9100033.
std::vector<int32_t> Keys(const ZTObjArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(keys.GetAt(i)->Hash());
    return out;
}

class RasterObjectsDemoTest : public domaindoubles::DomainSession {
protected:
    void SetUp() override {
        DomainSession::SetUp();
        // A fatal assertion in the base SetUp leaves that function only, so control still comes
        // back here. Without this check the next line would use doubles although the session may
        // not have been set up.
        if (HasFatalFailure())
            return;
        model = doubles->model;
        rasters = new StoreRasterMgr(model);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IRasterMgr::kInterfaceId, rasters), 0);
        // Element layouts and components in both sets; the raster page in the editing set only.
        for (int32_t set : {0, 1}) {
            // Each set gets objects of its own from the same rows: layouts 9100031 and 9100036
            // with their components, once for set 0 and once for set 1. A change to the object of
            // one set therefore does not show in the other.
            for (int32_t key : {9100031, 9100036}) {
                rafData row;
                ASSERT_EQ(ClientRafMgr(model).LoadByKey(rafKeyObj(key), row), 0) << log.All();
                ASSERT_EQ(Store(set ? RasterElement::kEditingStore : RasterElement::kReadOnlyStore, rafKeyObj(key),
                                new RasterElement(model, row, set)),
                          0);
                ZTObjArr rows;
                ASSERT_EQ(ClientRkpMgr(model).LoadByRaf(rafKeyObj(key), rows), 0) << log.All();
                for (int32_t i = 0; i < rows.GetCount(); ++i) {
                    const auto &component = *static_cast<const rkpData *>(rows.GetAt(i));
                    // The set number given to the constructor has to match the store, because a
                    // component looks for its element layout in the set it was built with. A
                    // component built with 1 but stored as read-only would answer with the editing
                    // layout.
                    ASSERT_EQ(Store(set ? RasterComponent::kEditingStore : RasterComponent::kReadOnlyStore,
                                    rkpKeyObj(component.rkpkeyi), new RasterComponent(model, component, set)),
                              0);
                }
            }
        }
        ASSERT_EQ(ClientRasMgr(model).LoadByKey(rasKeyObj(9100032), page), 0) << log.All();
        ASSERT_EQ(Store(LRasterPage::kEditingStore, rasKeyObj(9100032), new LRasterPage(model, page, 1)), 0);
        // The field is read but not stored; the page field test builds its objects straight from
        // this row.
        ASSERT_EQ(ClientRfpMgr(model).LoadByKey(rfpKeyObj(9100032, 1), field), 0) << log.All();
    }

    int32_t Store(int32_t store, const ZTObject &key, ZTObject *object) { return ObjectMgr(model, store).Add(key, object); }
    // Null when the key is missing or the object is not a T. Unlike GetRasterElement of the
    // manager it does not look at the state, so a test can still reach a deleted object, for
    // instance to undo the deletion.
    template <class T> T *Find(int32_t store, const ZTObject &key) {
        return dynamic_cast<T *>(ObjectMgr(model, store).Find(key));
    }
    RasterComponent *Component(int32_t key, int32_t set = 0) {
        return Find<RasterComponent>(set ? RasterComponent::kEditingStore : RasterComponent::kReadOnlyStore,
                                     rkpKeyObj(key));
    }
    RasterElement *Element(int32_t key, int32_t set = 0) {
        return Find<RasterElement>(set ? RasterElement::kEditingStore : RasterElement::kReadOnlyStore,
                                   rafKeyObj(key));
    }
    // Selects directly on a component store and not through the manager, so failure has no effect
    // here. A nonzero code fails the test but still returns the keys gathered so far.
    std::vector<int32_t> Selected(const ZTSelector2 &selector, int32_t set = 0) {
        ZTObjArr keys;
        EXPECT_EQ(ObjectMgr(model, set ? RasterComponent::kEditingStore : RasterComponent::kReadOnlyStore)
                      .Select(selector, keys, 1),
                  0);
        return Keys(keys);
    }

    ZTUnknown *model = nullptr;
    // Kept under its own class, since failure is not part of IRasterMgr.
    StoreRasterMgr *rasters = nullptr;
    // The row of raster page 9100032 as loaded. Tests copy it before changing a column, so that
    // the loaded values stay at hand for comparison.
    rasData page;
    rfpData field;
};

// Types 0 to 3 each answer yes to exactly one of the four questions, and type 4 to none. The
// layouts in the loop are built on the spot and not stored; the later part works on the stored
// page, whose type is the right one.
TEST_F(RasterObjectsDemoTest, RasterPagesAreOfferedByTheirPageType) {
    struct Case {
        int16_t type;
        bool left, right, spread, any;
    };
    for (const Case &c : std::vector<Case>{{0, true, false, false, false},
                                           {1, false, true, false, false},
                                           {2, false, false, true, false},
                                           {3, false, false, false, true},
                                           {4, false, false, false, false}}) {
        rasData row;
        row = page;
        row.rastyps = c.type;
        LRasterPage layout(model, row, 0);
        EXPECT_EQ(layout.IsLeftPageType(), c.left) << c.type;
        EXPECT_EQ(layout.IsRightPageType(), c.right) << c.type;
        EXPECT_EQ(layout.IsSpreadType(), c.spread) << c.type;
        EXPECT_EQ(layout.IsAnyPageType(), c.any) << c.type;
    }
    LRasterPage *stored = Find<LRasterPage>(LRasterPage::kEditingStore, rasKeyObj(9100032));
    ASSERT_NE(stored, nullptr);
    EXPECT_TRUE(stored->IsRightPageType());
    // Setting the same row again leaves state 1, while the row with another rasbezc below gives
    // state 2. An unchanged save must not mark the page as changed.
    stored->SetData(page);
    EXPECT_EQ(stored->GetState(), 1);
    rasData renamed;
    renamed = page;
    renamed.rasbezc = ZTWString(u"Left page");
    stored->SetData(renamed);
    EXPECT_EQ(stored->GetState(), 2);
    // Clone hands over a new object that the caller must delete, hence the unique_ptr. State 2 and
    // set 1 go along with it.
    std::unique_ptr<LRasterPage> copy(static_cast<LRasterPage *>(stored->Clone()));
    EXPECT_EQ(copy->GetState(), 2);
    EXPECT_EQ(copy->GetSetNumber(), 1);
}

TEST_F(RasterObjectsDemoTest, AComponentGivesItsGeometryNumberAndElementLayout) {
    RasterComponent *component = Component(9100033);
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->GetX(), 0.5);
    EXPECT_EQ(component->GetWidth(), 1.0);
    EXPECT_EQ(component->GetHeight(), 2.0);
    // Number 2 leaves the state at 1 and number 5 raises it to 2, so the component tells a repeat
    // of the number it holds from a real change.
    component->SetNumber(2);
    EXPECT_EQ(component->GetState(), 1);
    component->SetNumber(5);
    EXPECT_EQ(component->GetState(), 2);
    EXPECT_EQ(component->GetNumber(), 5);

    RasterElement *layout = component->GetElementLayout();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout, Element(9100031, 0));
    // The same component key leads to two different layouts: the component of set 1 finds the one
    // in the editing store, not the read-only one.
    EXPECT_EQ(Component(9100033, 1)->GetElementLayout(), Element(9100031, 1));
    // A deleted layout is hidden from its component at once although it stays in the store, where
    // Element still finds it. Clearing the mark brings back the same object, as the pointer
    // comparison shows.
    Element(9100031, 0)->SetDeleted(1);
    EXPECT_EQ(component->GetElementLayout(), nullptr);
    Element(9100031, 0)->SetDeleted(0);
    EXPECT_EQ(component->GetElementLayout(), layout);
}

TEST_F(RasterObjectsDemoTest, ComponentSelectorsPickByTemplateOrLayoutInNumberOrStackingOrder) {
    // The template and layout 9100031 give the same three components; 9100037 lies on layout
    // 9100036 and is missing from the template's list. By number 9100034 comes first, by stacking
    // order it comes last, so the two selectors cannot be mistaken for each other.
    EXPECT_EQ(Selected(RasterComponentSelector(vgbKeyObj(9100030))),
              (std::vector<int32_t>{9100034, 9100033, 9100035}));
    EXPECT_EQ(Selected(RasterComponentSelector(rafKeyObj(9100031))),
              (std::vector<int32_t>{9100034, 9100033, 9100035}));
    EXPECT_EQ(Selected(RasterComponentSelector(rafKeyObj(9100036))), (std::vector<int32_t>{9100037}));
    EXPECT_EQ(Selected(RasterComponentZOrderSelector(rafKeyObj(9100031))),
              (std::vector<int32_t>{9100033, 9100035, 9100034}));

    // A component whose element layout is not held passes the template test.
    rkpData orphan;
    orphan.rkpkeyi = 9100038;
    orphan.rkprafkeyi = 9100099;
    // Number 9 sorts the orphan behind the other three. Its layout 9100099 is in no store, so
    // there is nothing to read its template from. The row exists in the store only and is not
    // written to the database.
    orphan.rkpnums = 9;
    ASSERT_EQ(Store(RasterComponent::kReadOnlyStore, rkpKeyObj(9100038), new RasterComponent(model, orphan, 0)), 0);
    EXPECT_EQ(Selected(RasterComponentSelector(vgbKeyObj(9100030))),
              (std::vector<int32_t>{9100034, 9100033, 9100035, 9100038}));

    // Deleted components only when asked for.
    Component(9100033)->SetDeleted(1);
    RasterComponentSelector layout{rafKeyObj(9100031)};
    EXPECT_EQ(Selected(layout), (std::vector<int32_t>{9100034, 9100035}));
    // The setting works on a selector that has already been used: the same object gives two keys
    // before and three after, with 9100033 back at its place by number and not at the end.
    layout.SetIncludeDeleted(1);
    EXPECT_EQ(Selected(layout), (std::vector<int32_t>{9100034, 9100033, 9100035}));
    // The stacking selector has the same default and leaves out 9100033, which would otherwise
    // come first.
    RasterComponentZOrderSelector stacking{rafKeyObj(9100031)};
    EXPECT_EQ(Selected(stacking), (std::vector<int32_t>{9100035, 9100034}));
}

TEST_F(RasterObjectsDemoTest, AnElementLayoutListsItsComponentsOfItsOwnSetAndNothingAfterAFailure) {
    RasterElement *element = Element(9100031, 1);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->GetWidth(), 200.0);
    EXPECT_EQ(element->GetHeight(), 100.0);
    Component(9100035, 1)->SetNumber(0); // only the editing set sees the new number
    ZTObjArr keys;
    ASSERT_EQ(element->GetRasterComponents(keys), 0);
    EXPECT_EQ(Keys(keys), (std::vector<int32_t>{9100035, 9100034, 9100033}));
    // Number 0 moved 9100035 to the front of the editing list, while the read-only list still ends
    // with it. The array is used again without clearing, and three keys come back each time, so a
    // call replaces the former contents.
    ASSERT_EQ(Element(9100031, 0)->GetRasterComponents(keys), 0);
    EXPECT_EQ(Keys(keys), (std::vector<int32_t>{9100034, 9100033, 9100035}));
    // An element also accepts a selector from the caller. The new number of 9100035 does not
    // affect the stacking order, where it stays in the middle.
    ASSERT_EQ(element->SelectRasterComponents(RasterComponentZOrderSelector(rafKeyObj(9100031)), keys), 0);
    EXPECT_EQ(Keys(keys), (std::vector<int32_t>{9100033, 9100035, 9100034}));

    // keys still holds three entries from the call before, and the manager does not touch the list
    // when it fails. The count of 0 after the first failing call therefore shows that the element
    // itself empties the list, so callers do not go on with old keys. The two later calls start
    // from an empty list and mainly check the code.
    rasters->failure = 0x70021;
    EXPECT_EQ(element->GetRasterComponents(keys), 0x70021);
    EXPECT_EQ(keys.GetCount(), 0);
    ASSERT_EQ(Element(9100031, 0)->GetRasterComponents(keys), 0x70021);
    EXPECT_EQ(keys.GetCount(), 0);
    EXPECT_EQ(element->SelectRasterComponents(RasterComponentSelector(vgbKeyObj(9100030)), keys), 0x70021);
    EXPECT_EQ(keys.GetCount(), 0);

    // Assign takes the row and state but the element stays in its set.
    rafData row;
    row = element->GetData();
    // A rafbrei of 65536 reads back as width 1.0, so the column counts in 65536ths: the width of
    // 200.0 seen above corresponds to 13107200. The changed row also puts the editing element into
    // state 2, which Assign then has to carry over.
    row.rafbrei = 65536;
    element->SetData(row);
    RasterElement *readOnly = Element(9100031, 0);
    readOnly->Assign(*element);
    EXPECT_EQ(readOnly->GetWidth(), 1.0);
    EXPECT_EQ(readOnly->GetState(), 2);
    EXPECT_EQ(readOnly->GetSetNumber(), 0);
    // A clone does take the set number of its source, here 1, whereas Assign above left the target
    // in set 0.
    std::unique_ptr<RasterElement> copy(static_cast<RasterElement *>(element->Clone()));
    EXPECT_EQ(copy->GetSetNumber(), 1);
}

TEST_F(RasterObjectsDemoTest, APageFieldFindsItsPageOnlyInTheStoreOfItsSet) {
    LRasterPageField editing(model, field, 1);
    LRasterPageField readOnly(model, field, 0);
    // The hash is the second part of the key (9100032, 1), not the page key. Fields of different
    // pages can therefore share a hash, and it cannot serve alone to identify a field.
    EXPECT_EQ(editing.HashValue(), 1);
    EXPECT_EQ(editing.GetY(), 50.0);
    EXPECT_EQ(editing.GetSequenceNumber(), 7);
    LRasterPage *page = editing.GetRasterPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->HashValue(), 9100032);
    EXPECT_EQ(readOnly.GetRasterPage(), nullptr); // the read-only set does not hold it
    // The element is found from both sets because SetUp stored it in both; each field gets the
    // object of its own set.
    EXPECT_EQ(editing.GetRasterElement(), Element(9100031, 1));
    EXPECT_EQ(readOnly.GetRasterElement(), Element(9100031, 0));

    editing.SetData(field);
    EXPECT_EQ(editing.GetState(), 1);
    // Deleting gives state 4, and undoing it brings back the state from before, here 1.
    editing.SetDeleted(1);
    EXPECT_EQ(editing.GetState(), 4);
    editing.SetDeleted(0);
    EXPECT_EQ(editing.GetState(), 1);
    rfpData moved;
    moved = field;
    // With the position set to 0 first, the 50.0 read at the end can only come from Assign. In
    // contrast to RasterElement, Assign of a page field takes over the set number too, so other
    // moves from set 0 to set 1.
    moved.rfppoyi = 0;
    LRasterPageField other(model, moved, 0);
    other.Assign(editing);
    EXPECT_EQ(other.GetSetNumber(), 1);
    EXPECT_EQ(other.GetY(), 50.0);
}

TEST_F(RasterObjectsDemoTest, ComponentContentIsFetchedIntoTheBlobStoreOnceWhenFirstReadEmpty) {
    const char bytes[] = "raster content";
    // The content is filed under the component key, the blob type and 0. A different value in one
    // of the three would make the fetch miss it.
    const domaindoubles::BlobMgr::Key blobKey{9100033, RasterComponent::kBlobType, 0};
    // sizeof counts the closing zero, so 15 bytes are stored for the 14 characters, and the size
    // check below expects the same 15.
    ASSERT_EQ(doubles->blobs->stored[blobKey].SetData(bytes, sizeof bytes), 0);
    ZTBinary target;
    ASSERT_EQ(Component(9100033)->ReadBlobObject(target), 0);
    EXPECT_EQ(target.GetSize(), static_cast<int32_t>(sizeof bytes));
    EXPECT_EQ(doubles->blobs->gets, 1);
    // The second read leaves the count of fetches at 1, so its content comes from the blob store.
    ASSERT_EQ(Component(9100033)->ReadBlobObject(target), 0);
    EXPECT_EQ(doubles->blobs->gets, 1);
    // Nothing stored: the fetch's code comes back.
    EXPECT_EQ(Component(9100034)->ReadBlobObject(target), 0xE003C);
    // target still held the 15 bytes of the read before, so size 0 shows that a failed read
    // empties it and does not leave another component's content behind.
    EXPECT_EQ(target.GetSize(), 0);
}

TEST_F(RasterObjectsDemoTest, CategoriesAreSelectedByCatalogueTypeExactNameAndType) {
    ZTObjArr rows;
    ASSERT_EQ(ClientRakMgr(model).LoadByKty(ktyKeyObj(9100001), rows), 0) << log.All();
    ZTObjArr other;
    ASSERT_EQ(ClientRakMgr(model).LoadByKty(ktyKeyObj(9100002), other), 0) << log.All();
    for (ZTObjArr *list : {&rows, &other})
        for (int32_t i = 0; i < list->GetCount(); ++i) {
            const auto &row = *static_cast<const rakData *>(list->GetAt(i));
            // The categories of both catalogue types share one store that is not split into sets,
            // so the selector alone has to keep them apart.
            ASSERT_EQ(Store(kCategoryStore, rakKeyObj(row.rakkeyi), new RasterCategory(model, row)), 0);
        }
    auto select = [&](const ZTSelector2 &selector) {
        ZTObjArr keys;
        EXPECT_EQ(ObjectMgr(model, kCategoryStore).Select(selector, keys, 1), 0);
        std::vector<int32_t> out;
        // Keys outside 9100000 to 9199999 are dropped, so that further categories of these types
        // do not upset the exact lists.
        for (int32_t key : Keys(keys))
            if (key >= 9100000 && key < 9200000)
                out.push_back(key);
        return out;
    };
    EXPECT_EQ(select(RasterCategorySelector(9100001)), (std::vector<int32_t>{9100040, 9100041}));
    EXPECT_EQ(select(RasterCategorySelector(9100001, ZTWString(u"Teaser"))), (std::vector<int32_t>{9100040}));
    // A catalogue type of 0 sets no limit. The name then finds 9100040 of type 9100001 and 9100042
    // of type 9100002, where the line before gave the first alone.
    EXPECT_EQ(select(RasterCategorySelector(0, ZTWString(u"Teaser"))), (std::vector<int32_t>{9100040, 9100042}));
    RasterCategorySelector typed(9100001);
    typed.SetType(2);
    EXPECT_EQ(select(typed), (std::vector<int32_t>{9100041}));
    auto *category = Find<RasterCategory>(kCategoryStore, rakKeyObj(9100041));
    ASSERT_NE(category, nullptr);
    EXPECT_EQ(category->GetType(), 2);
    category->SetDeleted(1);
    // The selector limited to type 2 had 9100041 as its one hit, so the deletion leaves nothing
    // until deleted categories are asked for.
    EXPECT_EQ(select(typed), (std::vector<int32_t>{}));
    typed.SetIncludeDeleted(1);
    EXPECT_EQ(select(typed), (std::vector<int32_t>{9100041}));
}

} // namespace raster_objects_demo_test
