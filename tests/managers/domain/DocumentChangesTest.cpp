// The change set of a document save, collected from an open demo document whose cached objects
// the tests change in memory: which rows land in which list, the stamps of a web-service save,
// the edit lock of another user, read-only documents, elements seen in two catalogue variants,
// components (flag, inheritance, z-order) and corrections. Nothing is written to the database.
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/dokData.h"
#include "db/cnfData.h"
#include "managers/impl/ICentralConfigMgr.h"
#include "datamodel/dpgData.h"
#include "datamodel/dvfData.h"
#include "datamodel/gkoData.h"
#include "datamodel/komData.h"
#include "datamodel/korData.h"
#include "datamodel/proData.h"
#include "datamodel/wfsData.h"
#include "datamodel/wobData.h"
#include "managers/domain/components/ComponentMgrImpl.h"
#include "managers/objects/CompZOrder.h"
#include "managers/objects/LComponent.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/domain/OpenDocuments.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace document_changes_test {

using namespace opendocuments;
using demosession::S;

constexpr int32_t kLamp = 9700600;
constexpr int32_t kGone = 11200001;      // an element of both variants, deleted
// Registered under variant key 0, unlike kOwn, which carries the north's key. Its stacking order
// is still stored for one variant, so the tests pair komkeyi kShared with gkokavkeyi kNorth.
constexpr int32_t kShared = 11200101;    // a component of the lamp in every variant
constexpr int32_t kBackground = 11200102; // a background component (kombfls set)
constexpr int32_t kOwn = 11200103;       // the north variant's own component of the lamp

// The four output lists of one collection. Rows of several tables share a list and deleted objects
// appear there as key objects, so a test picks out one class with Of before it counts or reads.
struct ChangeSet {
    ZTObjArr added, changed, base, deleted;

    // The entries of a list with the class id, cast for reading.
    template <class Row> static std::vector<const Row *> Of(const ZTObjArr &list) {
        // The class id is compared before the static_cast, which checks nothing itself. The
        // pointers refer to the list's own entries, so the ChangeSet has to outlive the returned
        // vector.
        std::vector<const Row *> found;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            if (list.GetAt(i)->GetClassId() == Row::kClassId)
                found.push_back(static_cast<const Row *>(list.GetAt(i)));
        return found;
    }
};

// Adds the component manager to the open-document session, and helpers that build element and
// component rows in memory. The manager is held as its implementation class because the tests
// register components and stacking orders directly.
class DocumentChangesTest : public OpenDocumentSession {
protected:
    void SetUp() override {
        OpenDocumentSession::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so the failure is checked
        // here before the managers are used.
        if (HasFatalFailure())
            return;
        components = dynamic_cast<ComponentMgrImpl *>(Registered(IComponentMgr::kInterfaceId));
        ASSERT_NE(components, nullptr);
    }

    // The lists are passed in the order added, changed, base, deleted, and are not emptied first.
    // The many-element test relies on this by filling a set before it calls Collect.
    int32_t Collect(ChangeSet &set, int32_t webService, int32_t file = kNorthFile) {
        return manager->CollectDocumentChanges(dvfKeyObj(file), set.added, set.changed, set.base, set.deleted,
                                               webService);
    }

    // Leaves propnrs at the default of a new row. A row built here can therefore be told from a
    // cached element whose number was set with SetPnr.
    proData ElementRow(int32_t key, int32_t variant) {
        proData row;
        row.prokeyi = key;
        row.prokavkeyi = variant;
        row.prokatkeyi = kCatalog;
        row.prosnei = 3;
        row.prosnli = 4;
        return row;
    }

    // Registers a component of the lamp and returns the cached object, so that a test can change
    // it through its setters. A variant of 0 makes it a component of every variant.
    LComponent *Component(int32_t key, int32_t variant, int16_t background, int32_t document = 0) {
        komData row;
        row.komkeyi = key;
        row.komkavkeyi = variant;
        row.komprokeyi = kLamp;
        row.komdokkeyi = document;
        row.komtyps = 2;
        row.kombfls = background;
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot
        // stand in a function that returns a pointer. Callers test the result for null instead.
        EXPECT_EQ(components->RegisterComponent(row), 0);
        return components->FindComponent(komKeyObj(key, variant), 1);
    }

    ComponentMgrImpl *components = nullptr;
};

TEST_F(DocumentChangesTest, AnUnchangedDocumentYieldsItsVariantFileRowAlone) {
    Open(kNorthFile);
    ChangeSet set;
    ASSERT_EQ(Collect(set, 0), 0) << log.All();
    EXPECT_EQ(set.added.GetCount(), 0);
    EXPECT_EQ(set.base.GetCount(), 0);
    EXPECT_EQ(set.deleted.GetCount(), 0);
    // The total of one, together with the class filter below, shows that the variant file row is
    // collected even though nothing was changed.
    ASSERT_EQ(set.changed.GetCount(), 1);
    const auto files = ChangeSet::Of<dvfData>(set.changed);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0]->dvfkeyi, kNorthFile);
    // No stamps outside a web-service save.
    EXPECT_EQ(S(files[0]->dvfnlbc), "");
}

// Each kind of document object is put in a state by hand: Change(2) leads to the changed list,
// Change(3) to the added list, and SetDeleted to the deleted list. That gives one added status and
// one deleted correction key; the changed list holds two documents and one each of file, page,
// workflow object and correction.
TEST_F(DocumentChangesTest, ChangedDocumentObjectsLandInTheirListsWithTheWebServiceStamps) {
    Document *document = Open(kNorthFile);
    ASSERT_NE(document, nullptr);
    manager->FindCatalogDocument(dokKeyObj(kDocument, kNorth))->GetState().Change(2);
    // The south's document row is changed while the north file is the open one, which is why two
    // dokData rows are expected below.
    manager->FindCatalogDocument(dokKeyObj(kDocument, kSouth))->GetState().Change(2);
    manager->FindDocumentPage(dpgKeyObj(kDocument, kSouth, 2))->State().Change(2);
    workflow->FindWorkflowObject(kDocument, kNorth, 150)->GetState().Change(2);
    // The statuses are reached through their store in the model, the same objects the collection
    // reads. The lookup relies on Open having cached the row with key (9700400, 51).
    ObjectMgr statuses(model, DocumentMgrImpl::kWorkflowStatusStore);
    dynamic_cast<WorkflowObjectStatus *>(statuses.Find(wfsKeyObj(9700400, 51)))->GetState().Change(3);
    ObjectMgr corrections(model, DocumentMgrImpl::kCorrectionStore);
    dynamic_cast<Correction *>(corrections.Find(korKeyObj(9700700, 0)))->State().Change(2);
    dynamic_cast<Correction *>(corrections.Find(korKeyObj(9700701, 0)))->SetDeleted(1);

    ChangeSet set;
    // The 1 asks for a web-service save, which stamps user and date on the document and file rows.
    // With 0, as in the previous test, the file's user column stays empty.
    ASSERT_EQ(Collect(set, 1), 0) << log.All();

    const auto documents = ChangeSet::Of<dokData>(set.changed);
    ASSERT_EQ(documents.size(), 2u);
    for (const dokData *row : documents) {
        EXPECT_EQ(row->dokkeyi, kDocument);
        EXPECT_EQ(S(row->doknlbc), "EDITOR");
        EXPECT_FALSE(row->dokdlad.IsNull());
    }
    const auto files = ChangeSet::Of<dvfData>(set.changed);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(S(files[0]->dvfnlbc), "EDITOR");
    EXPECT_FALSE(files[0]->dvfdlad.IsNull());
    // An unlocked file stays unlocked.
    EXPECT_EQ(S(files[0]->dvfbenc), "");

    const auto pages = ChangeSet::Of<dpgData>(set.changed);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0]->dpgkavkeyi, kSouth);
    EXPECT_EQ(pages[0]->dpgsnrs, 2);
    ASSERT_EQ(ChangeSet::Of<wobData>(set.changed).size(), 1u);
    EXPECT_EQ(ChangeSet::Of<wobData>(set.changed)[0]->wobkeyi, 9700400);
    const auto newStatuses = ChangeSet::Of<wfsData>(set.added);
    ASSERT_EQ(newStatuses.size(), 1u);
    EXPECT_EQ(newStatuses[0]->wfsstakeys, 51);
    const auto changedCorrections = ChangeSet::Of<korData>(set.changed);
    // One and not two: the deleted correction 9700701 must not appear as a changed row as well,
    // only as a korKeyObj in the deleted list.
    ASSERT_EQ(changedCorrections.size(), 1u);
    EXPECT_EQ(changedCorrections[0]->korkeyi, 9700700);
    const auto deletedCorrections = ChangeSet::Of<korKeyObj>(set.deleted);
    ASSERT_EQ(deletedCorrections.size(), 1u);
    EXPECT_EQ(deletedCorrections[0]->korkeyi, 9700701);
    // The totals over all classes show that nothing else slipped into these two lists beside the
    // status and the correction key.
    EXPECT_EQ(set.added.GetCount(), 1);
    EXPECT_EQ(set.deleted.GetCount(), 1);
}

TEST_F(DocumentChangesTest, MissingObjectsAndAnotherUsersLockRefuseTheCollection) {
    Open(kNorthFile);
    ChangeSet none;
    // No document was opened for this file key, so the collection ends with an error before it has
    // anything to gather.
    EXPECT_EQ(Collect(none, 0, 11200999), VESKNGERR_DOK_NOTFOUND);
    // The south file is held by OTHER: saving it would write over that user's lock and work.
    Open(kSouthFile);
    // The lock refuses an ordinary save and a web-service save alike. Each round has its own set,
    // so the check on file rows cannot be met by the other round's result.
    for (int32_t webService : {0, 1}) {
        ChangeSet set;
        EXPECT_EQ(Collect(set, webService, kSouthFile), VESKNGERR_DVF_LOCKED) << webService;
        // Besides the error code, the refused file's row must be missing from the changed list, so
        // that a caller could not write it by mistake.
        EXPECT_EQ(ChangeSet::Of<dvfData>(set.changed).size(), 0u);
    }
}

TEST_F(DocumentChangesTest, AReadOnlyDocumentLeavesItsElementsOutAndSaysSo) {
    Document *document = Open(kNorthFile);
    // The element is changed before the document becomes read-only, so its absence from the first
    // set comes from the read-only flag and not from a lack of changes.
    elements->FindElement(proKeyObj(kLamp, kNorth), 1)->SetPnr(7);
    ObjectMgr corrections(model, DocumentMgrImpl::kCorrectionStore);
    dynamic_cast<Correction *>(corrections.Find(korKeyObj(9700700, 0)))->State().Change(2);

    document->SetReadOnly(1);
    ChangeSet readOnly;
    ASSERT_EQ(Collect(readOnly, 0), 0) << log.All();
    EXPECT_EQ(ChangeSet::Of<proData>(readOnly.changed).size(), 0u);
    // Read-only holds back elements and components only; a correction changed in the same document
    // is still collected.
    EXPECT_EQ(ChangeSet::Of<korData>(readOnly.changed).size(), 1u);
    EXPECT_EQ(log.Count("Document is readonly, no save of elements/components"), 1);

    // The same pending change is collected once the flag is off, which shows that the read-only
    // pass left the element's changed state alone.
    document->SetReadOnly(0);
    ChangeSet editable;
    ASSERT_EQ(Collect(editable, 0), 0) << log.All();
    const auto rows = ChangeSet::Of<proData>(editable.changed);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->prokeyi, kLamp);
    // The element's row as loaded goes along for the version merge.
    const auto base = ChangeSet::Of<proData>(editable.base);
    ASSERT_EQ(base.size(), 1u);
    // The base row holds the number from before SetPnr(7). If it carried 7 as well, a merge could
    // not tell what this session changed.
    EXPECT_NE(base[0]->propnrs, 7);
    // The log is not cleared between the two collections, so a count still at 1 means the editable
    // pass wrote no such line.
    EXPECT_EQ(log.Count("Document is readonly"), 1);
    // A second key of the same element adds no second row.
    ASSERT_EQ(manager->CollectElementChanges(*document, proKeyObj(kLamp, kNorth), editable.added, editable.changed,
                                             editable.base, editable.deleted, 0, ZTWString(), ZTDatum()),
              0);
    EXPECT_EQ(ChangeSet::Of<proData>(editable.changed).size(), 1u);
    EXPECT_EQ(ChangeSet::Of<proData>(editable.base).size(), 1u);
}

TEST_F(DocumentChangesTest, ADeletedComponentYieldsItsKeyAlone) {
    Document *document = Open(kNorthFile);
    LComponent *shared = Component(kShared, 0, 0);
    ASSERT_NE(shared, nullptr);
    gkoData order;
    order.gkokomkeyi = kShared;
    order.gkokavkeyi = kNorth;
    order.gkoordi = 1;
    ASSERT_EQ(components->AddComponentZOrder(order), 0);
    // Moving the order from 1 to 3 gives the component a changed stacking order, which would be
    // collected if the component were not deleted. This makes the check for zero gkoData rows
    // below meaningful.
    components->FindComponentZOrder(kShared, kNorth)->SetOrder(3);
    shared->SetDeleted(1);
    // Not among the document's own components: its deletion alone brings it in.
    ChangeSet set;
    // The 1 marks this as the first key of the element, without which its components would not be
    // looked at.
    ASSERT_EQ(manager->CollectElementChanges(*document, proKeyObj(kLamp, kNorth), set.added, set.changed, set.base,
                                             set.deleted, 1, ZTWString(), ZTDatum()),
              0);
    const auto keys = ChangeSet::Of<komKeyObj>(set.deleted);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0]->komkeyi, kShared);
    EXPECT_EQ(ChangeSet::Of<gkoData>(set.changed).size(), 0u);
    EXPECT_EQ(ChangeSet::Of<komData>(set.changed).size(), 0u);
}

TEST_F(DocumentChangesTest, AnElementDeletedInTwoVariantsYieldsEachKeyOnce) {
    Document *document = Open(kNorthFile);
    // The element is cached and deleted in both variants, while only the north file is open. One
    // collection has to yield both keys.
    for (int32_t variant : {kNorth, kSouth}) {
        ASSERT_EQ(elements->RegisterElement(ElementRow(kGone, variant)), 0);
        elements->FindElement(proKeyObj(kGone, variant), 1)->SetDeleted(1);
    }
    ChangeSet set;
    ASSERT_EQ(Collect(set, 0), 0) << log.All();
    const auto keys = ChangeSet::Of<proKeyObj>(set.deleted);
    ASSERT_EQ(keys.size(), 2u);
    // A count of two would also fit one key collected twice; differing variants rule that out.
    EXPECT_NE(keys[0]->prokavkeyi, keys[1]->prokavkeyi);
    // Collecting a key again adds nothing; an element that is not cached is an error.
    ASSERT_EQ(manager->CollectElementChanges(*document, proKeyObj(kGone, kNorth), set.added, set.changed, set.base,
                                             set.deleted, 0, ZTWString(), ZTDatum()),
              0);
    EXPECT_EQ(ChangeSet::Of<proKeyObj>(set.deleted).size(), 2u);
    EXPECT_EQ(manager->CollectElementChanges(*document, proKeyObj(11200998, kNorth), set.added, set.changed,
                                             set.base, set.deleted, 1, ZTWString(), ZTDatum()),
              VESKNGERR_PRO_NOTFOUND);
}

// An element can be passed once for each of its variants, but its components are wanted once. The
// flag for the first key decides this: with 0 no component rows are collected, with 1 the shared
// one is.
TEST_F(DocumentChangesTest, ComponentsFollowTheFirstKeyOfTheirElementAndSkipBackgroundOnes) {
    Document *document = Open(kNorthFile);
    LComponent *shared = Component(kShared, 0, 0);
    LComponent *background = Component(kBackground, 0, 1);
    ASSERT_NE(shared, nullptr);
    ASSERT_NE(background, nullptr);
    ASSERT_EQ(document->GetComponentKeys().Add(komKeyObj(kShared, 0)), 0);
    ASSERT_EQ(document->GetComponentKeys().Add(komKeyObj(kBackground, 0)), 0);
    shared->SetNumber(4);
    // The background component is deleted and is among the document's component keys, so only its
    // kombfls value keeps it out of the deleted list.
    background->SetDeleted(1);
    // The lambda is called on the spot, so the row can be built inside the assertion.
    ASSERT_EQ(components->AddComponentZOrder([] {
        gkoData row;
        row.gkokomkeyi = kShared;
        row.gkokavkeyi = kNorth;
        row.gkoordi = 1;
        return row;
    }()),
              0);
    // The change from 1 to 6 makes the order worth collecting; the value 6 is looked for in the
    // changed list.
    components->FindComponentZOrder(kShared, kNorth)->SetOrder(6);

    const struct {
        int32_t first;
        size_t components;
    } cases[] = {{0, 0u}, {1, 1u}};
    // Both rounds see the same cached objects and differ only in the flag. The round with 0 comes
    // first and collects nothing of the component, so the round with 1 still finds its changes.
    for (const auto &c : cases) {
        ChangeSet set;
        ASSERT_EQ(manager->CollectElementChanges(*document, proKeyObj(kLamp, kNorth), set.added, set.changed,
                                                 set.base, set.deleted, c.first, ZTWString(u"SAVER"), ZTDatum()),
                  0);
        const auto rows = ChangeSet::Of<komData>(set.changed);
        ASSERT_EQ(rows.size(), c.components) << c.first;
        EXPECT_EQ(ChangeSet::Of<komData>(set.base).size(), c.components);
        // The background component's deletion is never written.
        EXPECT_EQ(ChangeSet::Of<komKeyObj>(set.deleted).size(), 0u);
        // With the flag at 0 there are no rows, and reading rows[0] below would run past the end
        // of the vector.
        if (c.components == 0)
            continue;
        EXPECT_EQ(rows[0]->komkeyi, kShared);
        EXPECT_EQ(S(rows[0]->komnlbc), "SAVER");
        const auto orders = ChangeSet::Of<gkoData>(set.changed);
        ASSERT_EQ(orders.size(), 1u);
        EXPECT_EQ(orders[0]->gkokavkeyi, kNorth);
        EXPECT_EQ(orders[0]->gkoordi, 6);
    }
}

// Two rounds run the same change with the switch off and on. Bit 4 of komflgi records that the
// component left inheritance: it stays clear for "0" and is set for "1".
TEST_F(DocumentChangesTest, AVariantComponentChangedInItsVariantLeavesInheritanceWhenSwitchedOn) {
    Document *document = Open(kNorthFile);
    const struct {
        const char16_t *inheritance;
        int32_t bit;
    } cases[] = {{u"0", 0}, {u"1", 4}};
    for (const auto &c : cases) {
        // The session's configuration, as the switch alone gives it.
        cnfData row;
        row.cnfnamc = ZTWString(u"VESK");
        row.cnfsecc = ZTWString(u"Components");
        row.cnftagc = ZTWString(u"ComponentInheritance");
        row.cnfvalc = c.inheritance;
        ZTObjArr configRows;
        ASSERT_EQ(configRows.Add(row), 0);
        auto *config = static_cast<ICentralConfigMgr *>(Registered(ICentralConfigMgr::kInterfaceId));
        ASSERT_NE(config, nullptr);
        // The rows go into the configuration manager first and the central configuration is loaded
        // from it afterwards; in the other order Load would not see this round's switch.
        ASSERT_EQ(config->LoadFromRows(configRows), 0);
        ASSERT_EQ(CentralConfig(factory).Load(), 0) << log.All();
        ASSERT_EQ(CentralConfig(model).GetComponentInheritance(), c.bit ? 1 : 0);
        // The component below gets the same document and variant keys. These two checks make sure
        // it really belongs to the variant being saved, which the case depends on.
        ASSERT_EQ(document->GetDokKeyValue(), kDocument);
        ASSERT_EQ(document->GetKavKeyValue(), kNorth);
        LComponent *own = Component(kOwn, kNorth, 0, kDocument);
        ASSERT_NE(own, nullptr);
        // Without a change the component would give no changed row, and there would be no flag to
        // examine.
        own->SetNumber(9);
        ChangeSet set;
        ASSERT_EQ(manager->CollectComponentChanges(*document, komKeyObj(kOwn, kNorth), set.added, set.changed,
                                                   set.base, set.deleted, 1, ZTWString(), ZTDatum()),
                  0);
        const auto rows = ChangeSet::Of<komData>(set.changed);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0]->komflgi & 4, c.bit) << c.bit;
        // The bit has to be on the cached object too, not just on the collected row, so that
        // memory and the saved row agree.
        EXPECT_EQ(own->GetData().komflgi & 4, c.bit);
        // Unloads the component so that the second round registers its row again instead of
        // working on the object changed in the first.
        ZTDiscard(components->UnloadComponent(komKeyObj(kOwn, kNorth)),
                  "the test unloads to see the row read again; the answer is not what it checks");
    }
}

// A catalogue-sized save: every changed element once, every deleted key once, and rows already
// collected are recognised by key across the row and key classes of one table, never across
// tables whose keys hold the same numbers.
TEST_F(DocumentChangesTest, AManyElementSaveFindsCollectedRowsByTheirTableAndKey) {
    Open(kNorthFile);
    constexpr int32_t kFirst = 11300000, kCount = 400;
    std::set<int32_t> changed, deleted;
    for (int32_t i = 0; i < kCount; ++i) {
        const int32_t key = kFirst + i;
        ASSERT_EQ(elements->RegisterElement(ElementRow(key, kNorth)), 0);
        Element *element = elements->FindElement(proKeyObj(key, kNorth), 1);
        ASSERT_NE(element, nullptr);
        // Picks i = 3, 10, 17 and so on up to 395, which makes 57 changed elements.
        if (i % 7 == 3) {
            element->SetPnr(static_cast<int16_t>(i % 100 + 1));
            changed.insert(key);
        } else if (i % 11 == 5) {
            // Picks i = 5, 16, 27 and so on, except values the first branch has taken, such as 38.
            // Of 36 candidates 5 fall away, leaving 31 deleted elements, and no key is in both
            // sets.
            element->SetDeleted(1);
            deleted.insert(key);
        }
    }
    const int32_t collectedRow = kFirst + 3, otherTableRow = kFirst + 10;
    const int32_t collectedKey = kFirst + 5, otherTableKey = kFirst + 16;
    // Guards the chosen offsets against a later change of the two patterns: 3 and 10 leave
    // remainder 3 by 7, while 5 and 16 leave remainder 5 by 11 and are not taken by the first
    // branch.
    ASSERT_TRUE(changed.count(collectedRow) && changed.count(otherTableRow));
    ASSERT_TRUE(deleted.count(collectedKey) && deleted.count(otherTableKey));

    ChangeSet set;
    // Collected before the elements: the element's own row, and component rows and keys whose
    // key columns carry an element's numbers.
    ASSERT_EQ(set.changed.Add(ElementRow(collectedRow, kNorth)), 0);
    // Carries the numbers of a changed element in the key columns of another table. A search by
    // numbers alone would take that element as already collected and lose its row.
    komData component;
    component.komkeyi = otherTableRow;
    component.komkavkeyi = kNorth;
    ASSERT_EQ(set.changed.Add(component), 0);
    // The same pair of cases for deletions: a key of the element's own table, which must not be
    // added again, and a component key with equal numbers, which must not hide the element's key.
    ASSERT_EQ(set.deleted.Add(proKeyObj(collectedKey, kNorth)), 0);
    ASSERT_EQ(set.deleted.Add(komKeyObj(otherTableKey, kNorth)), 0);
    ASSERT_EQ(Collect(set, 0), 0) << log.All();

    // Multisets keep duplicates, so a row collected twice makes the comparison fail, where a plain
    // set would hide it. The key range leaves out elements of the demo document.
    std::multiset<int32_t> rows, keys;
    for (const proData *row : ChangeSet::Of<proData>(set.changed))
        if (row->prokeyi >= kFirst && row->prokeyi < kFirst + kCount)
            rows.insert(row->prokeyi);
    for (const proKeyObj *key : ChangeSet::Of<proKeyObj>(set.deleted))
        if (key->prokeyi >= kFirst && key->prokeyi < kFirst + kCount)
            keys.insert(key->prokeyi);
    EXPECT_EQ(rows, std::multiset<int32_t>(changed.begin(), changed.end()));
    EXPECT_EQ(keys, std::multiset<int32_t>(deleted.begin(), deleted.end()));
    // The row collected first stays where it was; the base rows follow the rows added.
    EXPECT_EQ(static_cast<const proData *>(set.changed.GetAt(0))->propnrs, ElementRow(collectedRow, kNorth).propnrs);
    // The element whose row was already in the changed list gets no base row either, so 57 changed
    // elements give 56 base rows.
    EXPECT_EQ(ChangeSet::Of<proData>(set.base).size(), changed.size() - 1);
    // Only the component row and key put in beforehand remain; the element save adds none of its
    // own.
    EXPECT_EQ(ChangeSet::Of<komData>(set.changed).size(), 1u);
    EXPECT_EQ(ChangeSet::Of<komKeyObj>(set.deleted).size(), 1u);
}

} // namespace document_changes_test
