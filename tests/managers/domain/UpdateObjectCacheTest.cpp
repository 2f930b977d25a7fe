// The cache update after an object-graph save, as the login registers it, on the demo session:
// saved rows bring their cached objects back to unchanged, rows of objects not cached are
// skipped (changed pages, components and elements excepted), a component whose version jumped
// takes its layout blob from the save, a document's workflow row hands it the status words,
// removals leave their caches, and a failing row still lets the other passes run.
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/bloData.h"
#include "datamodel/dokData.h"
#include "datamodel/dpgData.h"
#include "datamodel/kazData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "datamodel/tczData.h"
#include "datamodel/wobData.h"
#include "managers/domain/common/ObjectLifecycleIds.h"
#include "managers/domain/components/ComponentMgrImpl.h"
#include "managers/domain/elements/ElementMgrImpl.h"
#include "managers/impl/UserPerm.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/objects/CompArtAssignment.h"
#include "managers/objects/ComponentAssignment.h"
#include "managers/objects/DocumentPage.h"
#include "managers/objects/Element.h"
#include "managers/objects/LBlob.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/proxies/UpdateObjectMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <string>

namespace update_object_cache_test {

// The tests key their objects with these values, and the variant belongs to the page, element,
// component, blob and document keys. A row built with another variant would therefore name a
// different object.
constexpr int32_t kVariant = 11400001;
constexpr int32_t kElement = 11400010;
constexpr int32_t kComponent = 11400020;
constexpr int32_t kDocument = 11400030;
constexpr int16_t kStatus = 11400; // demo status with words 17, 34, 68, 136

// The key columns are fixed, so two rows from here name the same element and differ in version
// alone. The version is narrowed to 16 bits, so a caller must pass a value that fits.
proData ElementRow(int32_t version) {
    proData row;
    row.prokeyi = kElement;
    row.prokavkeyi = kVariant;
    row.provnrs = static_cast<int16_t>(version);
    row.probezc = ZTWString(u"Planter");
    return row;
}

komData ComponentRow(int32_t version) {
    komData row;
    row.komkeyi = kComponent;
    row.komkavkeyi = kVariant;
    // Ties the component to the element of ElementRow, which CacheComponent registers first.
    row.komprokeyi = kElement;
    row.komvnrs = static_cast<int16_t>(version);
    return row;
}

// The blob's length tells the versions apart.
bloData BlobRow(uint32_t length) {
    // The key columns give (kComponent, 2, kVariant), the same triple that Blob() looks up. If one
    // of them changes, both places have to change.
    bloData row;
    row.bloobjkeyi = kComponent;
    row.blotyps = 2;
    row.blokavkeyi = kVariant;
    const std::string bytes(length, 'x');
    row.bloblob.SetData(bytes.data(), length);
    return row;
}

class UpdateObjectCacheTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        // A fatal assertion in the base SetUp leaves that function alone, so control comes back
        // here. Without this check the code below would go on with a session that did not start.
        if (HasFatalFailure())
            return;
        model = ObjectModel();
        ASSERT_NE(model, nullptr);
        // The tests need the implementation classes, since they look into the caches directly. The
        // cast gives null if another class is registered under the id, and the assertions below
        // stop the test in that case.
        elements = dynamic_cast<ElementMgrImpl *>(Registered(IElementMgr::kInterfaceId));
        components = dynamic_cast<ComponentMgrImpl *>(Registered(IComponentMgr::kInterfaceId));
        ASSERT_NE(elements, nullptr);
        ASSERT_NE(components, nullptr);
    }

    // GetManager hands out a counted reference, which is given back at once. The returned pointer
    // is borrowed: it holds as long as the factory keeps the manager, and the caller must not
    // release it.
    ZTUnknown *Registered(int32_t id) {
        ZTUnknown *found = factory->GetManager(id);
        if (found)
            found->Release();
        return found;
    }

    // The order of the arrays matters: new rows, changed rows, then the keys of removed objects. A
    // new proxy is made per call, and the result is 0 or the code of a failing row.
    int32_t Update(ZTObjArr &fresh, ZTObjArr &changed, ZTObjArr &removals) {
        return UpdateObjectMgr(factory, objectlifecycle::kUpdateObjects).SaveObjects(fresh, changed, removals);
    }

    // The element and its component as a document load leaves them, plus the component's blob.
    void CacheComponent() {
        // Starting point for the tests that use it: element at version 3, component at version 5,
        // blob of length 1. The function returns void because the ASSERT macros need that.
        ASSERT_EQ(elements->RegisterElement(ElementRow(3)), 0);
        ASSERT_EQ(components->RegisterComponent(ComponentRow(5)), 0);
        ASSERT_NE(components->FindCachedComponent(kComponent, kVariant), nullptr);
        // Store and key must be the same as in Blob(), or the lookup there would find nothing.
        ASSERT_EQ(ObjectMgr(model, 4655).Add(bloKeyObj(kComponent, 2, kVariant),
                                             new LBlob(model, BlobRow(1), 1)),
                  0);
    }
    // Gives null once the blob has left the cache, which the removal test relies on.
    LBlob *Blob() {
        return dynamic_cast<LBlob *>(ObjectMgr(model, 4655).Find(bloKeyObj(kComponent, 2, kVariant)));
    }

    ZTUnknown *model = nullptr;
    ElementMgrImpl *elements = nullptr;
    ComponentMgrImpl *components = nullptr;
};

TEST_F(UpdateObjectCacheTest, SavedRowsBringCachedObjectsBackToUnchanged) {
    dpgData page;
    page.dpgdokkeyi = kDocument;
    page.dpgkavkeyi = kVariant;
    page.dpgsnrs = 1;
    auto *pageObject = new DocumentPage(model, page);
    // The object must leave state 1 first, otherwise the check for state 1 after the update would
    // pass even if the update did nothing.
    pageObject->State().Change(3);
    ASSERT_EQ(ObjectMgr(model, 4637).Add(pageObject->GetKey(), pageObject), 0);

    tczData member;
    member.tczcobkeyi = kComponent;
    member.tcztyps = 180;
    member.tczvarkeyi = kVariant;
    member.tcztobkeyi = kComponent + 1;
    auto *assignment = new ComponentAssignment(model, member, 0);
    assignment->State().Change(3);
    ASSERT_EQ(ObjectMgr(model, 4712).Add(assignment->GetKey(), assignment), 0);

    kazData use;
    use.kazkomkeyi = kComponent;
    use.kazartkeyi = 11400040;
    use.kazkavkeyi = 0;
    auto *articleUse = new CompArtAssignment(model, use);
    ASSERT_EQ(ObjectMgr(model, 4709).Add(articleUse->GetKey(), articleUse), 0);
    // This object is put in state 2 and its row goes into the changed array, while the page and
    // the assignment have state 3 and go in as new rows.
    articleUse->State().Change(2);
    // The copy differs from the cached row in kaznums alone, so a 4 in the cached object can only
    // come from the saved row.
    kazData written = use;
    written.kaznums = 4;

    // A template assignment of the same key columns but type 320 lives elsewhere; a row of an
    // object nobody cached is skipped.
    tczData otherType = member;
    // Still has the keys of the cached assignment, so the type alone has to keep this row away
    // from it.
    otherType.tcztyps = 320;
    dpgData strayPage = page;
    strayPage.dpgsnrs = 9;

    ZTObjArr fresh, changed, removals;
    ASSERT_EQ(fresh.Add(page), 0);
    ASSERT_EQ(fresh.Add(member), 0);
    ASSERT_EQ(fresh.Add(otherType), 0);
    ASSERT_EQ(fresh.Add(strayPage), 0);
    ASSERT_EQ(changed.Add(written), 0);
    EXPECT_EQ(Update(fresh, changed, removals), 0) << log.All();

    // These pointers were taken before the update, so the checks show that the cached objects
    // themselves were brought up to date.
    EXPECT_EQ(pageObject->GetState(), 1);
    EXPECT_EQ(assignment->GetState(), 1);
    EXPECT_EQ(articleUse->GetState(), 1);
    EXPECT_EQ(articleUse->GetData().kaznums, 4); // the row as written
}

TEST_F(UpdateObjectCacheTest, ChangedRowsOfObjectsNotCachedFailWithTheirCode) {
    dpgData page;
    page.dpgdokkeyi = kDocument;
    page.dpgkavkeyi = kVariant;
    page.dpgsnrs = 2;
    const struct {
        const char *name;
        const ZTDataSet2 *row;
        int32_t code;
    } cases[] = {
        {"page", &page, VESKNGERR_DPG_NOTFOUND},
        {"component", new komData(ComponentRow(6)), VESKNGERR_KOM_NOTFOUND},
        {"element", new proData(ElementRow(4)), VESKNGERR_PRO_NOTFOUND},
    };
    // The arrays are declared inside the loop, so no row of an earlier case is saved again. One
    // row is used twice: in the changed array it must be refused, in the array of new rows it is
    // skipped with 0.
    for (const auto &c : cases) {
        ZTObjArr fresh, changed, removals;
        ASSERT_EQ(changed.Add(*c.row), 0);
        EXPECT_EQ(Update(fresh, changed, removals), c.code) << c.name;
        // As a new row the same object is simply not cached.
        EXPECT_EQ(Update(changed, fresh, removals), 0) << c.name;
        // The page lives on the stack, while the other two rows were made with new and are freed
        // here.
        if (c.row != &page)
            delete c.row;
    }
}

TEST_F(UpdateObjectCacheTest, OnlyAVersionJumpRefreshesTheCachedLayoutBlob) {
    CacheComponent();
    // The second pass builds on the first. The version goes from 5 to 6 with a jump of 1, then
    // from 6 to 8 with a jump of 2.
    for (const int32_t jump : {1, 2}) {
        SCOPED_TRACE(jump);
        LComponent *component = components->FindCachedComponent(kComponent, kVariant);
        ASSERT_NE(component, nullptr);
        // Taken before the update, because the same component object carries the new version
        // afterwards.
        const int32_t cached = component->GetData().komvnrs;
        // Length 2 marks the blob as held in the cache and length 3 the one in the save, so the
        // size at the end tells which one was kept.
        Blob()->SetData(BlobRow(2));
        ZTObjArr fresh, changed, removals;
        ASSERT_EQ(changed.Add(ComponentRow(cached + jump)), 0);
        ASSERT_EQ(changed.Add(BlobRow(3)), 0);
        ASSERT_EQ(Update(fresh, changed, removals), 0) << log.All();
        EXPECT_EQ(component->GetData().komvnrs, cached + jump);
        EXPECT_EQ(component->GetState(), 1);
        // The blob returns to unchanged in both passes, even where its cached content stays.
        EXPECT_EQ(Blob()->GetState(), 1);
        EXPECT_EQ(Blob()->GetData().bloblob.GetSize(), jump == 1 ? 2u : 3u);
    }
}

TEST_F(UpdateObjectCacheTest, ElementTakesTheStoredRow) {
    CacheComponent();
    Element *element = elements->FindElement(proKeyObj(kElement, kVariant), 1);
    ASSERT_NE(element, nullptr);
    // The edit keeps version 3, so the 4 checked at the end must come from the saved row.
    proData edited = ElementRow(3);
    edited.probezc = ZTWString(u"Planter, large");
    ZTDiscard(element->SetData(edited), "the test sets the held row; the answer is not what it checks");
    // Proves that the edit marked the element as changed, so that the later state 1 is the work of
    // the update.
    ASSERT_EQ(element->GetState(), 2);
    proData stored = edited;
    stored.provnrs = 4;
    ZTObjArr fresh, changed, removals;
    ASSERT_EQ(changed.Add(stored), 0);
    ASSERT_EQ(Update(fresh, changed, removals), 0) << log.All();
    EXPECT_EQ(element->GetState(), 1);
    EXPECT_EQ(element->GetData().provnrs, 4);
}

TEST_F(UpdateObjectCacheTest, DocumentWorkflowRowHandsOnAllFourStatusWords) {
    dokData row;
    row.dokkeyi = kDocument;
    row.dokkavkeyi = kVariant;
    auto *document = new CatalogDocument(model, row);
    ASSERT_EQ(ObjectMgr(model, 4642).Add(document->GetKey(), document), 0);
    wobData workflow;
    workflow.wobkeyi = 11400050;
    // Object key and variant lead from the workflow row to the cached document. No row of the
    // document itself is part of this save.
    workflow.wobobjkeyi = kDocument;
    workflow.wobvarkeyi = kVariant;
    workflow.wobtyps = 150;
    workflow.wobstakeys = kStatus;
    ZTObjArr fresh, changed, removals;
    ASSERT_EQ(changed.Add(workflow), 0);
    ASSERT_EQ(Update(fresh, changed, removals), 0) << log.All();
    // The words must reach all three permission sets of the document, so each set is checked in
    // full.
    for (const UserPerm *words : {&document->GetPermissions(), &document->GetSavedPermissions(),
                                  &document->GetThirdPermissions()}) {
        EXPECT_EQ(words->Word(0), 17u);
        EXPECT_EQ(words->Word(1), 34u);
        EXPECT_EQ(words->Word(2), 68u);
        EXPECT_EQ(words->Word(3), 136u);
    }
    // A status that is not stored fails with the read's code and leaves the words.
    workflow.wobstakeys = 11399;
    // A separate array, because the changed one still holds the row with the valid status.
    ZTObjArr missing;
    ASSERT_EQ(missing.Add(workflow), 0);
    EXPECT_NE(Update(fresh, missing, removals), 0);
    EXPECT_EQ(document->GetPermissions().Word(3), 136u);
}

TEST_F(UpdateObjectCacheTest, RemovalsLeaveTheirCachesEvenAfterAFailingRow) {
    CacheComponent();
    dpgData page;
    page.dpgdokkeyi = kDocument;
    page.dpgkavkeyi = kVariant;
    page.dpgsnrs = 3;
    ASSERT_EQ(ObjectMgr(model, 4637).Add(dpgKeyObj(kDocument, kVariant, 3), new DocumentPage(model, page)), 0);

    proData unknown = ElementRow(1);
    // No element is cached under this key, so its changed row fails with the code expected below.
    unknown.prokeyi = kElement + 5;
    ZTObjArr fresh, changed, removals;
    ASSERT_EQ(changed.Add(unknown), 0);
    // Removals are given as key objects instead of rows, and their values must match those under
    // which the objects were cached.
    ASSERT_EQ(removals.Add(dpgKeyObj(kDocument, kVariant, 3)), 0);
    ASSERT_EQ(removals.Add(komKeyObj(kComponent, kVariant)), 0);
    ASSERT_EQ(removals.Add(bloKeyObj(kComponent, 2, kVariant)), 0);
    // The element's row is committed, so the objects the save deleted must leave the caches
    // even though the element row failed; the failure is still reported.
    EXPECT_EQ(Update(fresh, changed, removals), VESKNGERR_PRO_NOTFOUND);
    EXPECT_EQ(ObjectMgr(model, 4637).Find(dpgKeyObj(kDocument, kVariant, 3)), nullptr);
    EXPECT_EQ(components->FindCachedComponent(kComponent, kVariant), nullptr);
    EXPECT_EQ(Blob(), nullptr);
}

} // namespace update_object_cache_test
