// The creation of an opened document's objects, as the login registers it, on the demo session:
// elements counted by the option bit, a new document taking all four words of its workflow
// status, rows whose owner is not in memory passed over, link use counts by cached variants,
// blobs by type into their caches, level-1 variant rows handed to the noted document, links
// with where their destinations stand, and a template already cached ending the creation before
// the later passes.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/bloData.h"
#include "datamodel/bozData.h"
#include "datamodel/dokData.h"
#include "datamodel/LinkInfoData.h"
#include "datamodel/dveData.h"
#include "datamodel/komData.h"
#include "datamodel/korData.h"
#include "datamodel/kypData.h"
#include "datamodel/lnkData.h"
#include "datamodel/lovData.h"
#include "datamodel/proData.h"
#include "managers/domain/common/ObjectLifecycleIds.h"
#include "managers/domain/components/ComponentMgrImpl.h"
#include "managers/domain/elements/ElementMgrImpl.h"
#include "managers/domain/elements/LinkMgrImpl.h"
#include "managers/impl/UserPerm.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/proxies/CreateObjectMgr.h"
#include "managers/objects/Element.h"
#include "managers/objects/LinkHLO.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/objects/OverlayLink.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

namespace create_document_objects_test {

// Variants of the same element and document. Cached objects are keyed by object and variant
// together, so each variant gets an object and a use count of its own.
constexpr int32_t kVariant = 11400001; // the document's workflow object stands in status 11400
constexpr int32_t kOther = 11400002;   // no workflow object
constexpr int32_t kThird = 11400003;
constexpr int32_t kElement = 11400110;
constexpr int32_t kDocument = 11400030;

// The element key is fixed and only the variant differs, so several of these rows describe one
// element in several variants.
proData ElementRow(int32_t variant) {
    proData row;
    row.prokeyi = kElement;
    row.prokavkeyi = variant;
    return row;
}

class CreateDocumentObjectsTest : public demosession::EditorSession {
protected:
    // The pointers are set up only when the base session stands; its failed assertion would not
    // end this function by itself.
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        model = ObjectModel();
        ASSERT_NE(model, nullptr);
        ZTUnknown *found = factory->GetManager(IElementMgr::kInterfaceId);
        ASSERT_NE(found, nullptr);
        // The reference from GetManager is given back at once. The pointer used afterwards relies
        // on the factory keeping the registered manager alive for the whole test.
        found->Release();
        elements = dynamic_cast<ElementMgrImpl *>(found);
        ASSERT_NE(elements, nullptr);
    }

    // Goes through the creator registered in the factory, so the tests run the passes in the order
    // a real opening does.
    int32_t Create(const ZTObjArr &rows, int32_t option) {
        return CreateObjectMgr(factory, objectlifecycle::kCreateDocument).CreateObjects(rows, option);
    }
    // Gives null for a variant whose element is not cached, so the tests assert the object before
    // they read its count.
    Element *Cached(int32_t variant) { return elements->FindElement(proKeyObj(kElement, variant), 1); }
    // The variant is part of the key: one document in two variants is held as two objects, each
    // with its own permissions.
    CatalogDocument *Document(int32_t variant) {
        return dynamic_cast<CatalogDocument *>(ObjectMgr(model, 4642).Find(dokKeyObj(kDocument, variant)));
    }

    ZTUnknown *model = nullptr;
    ElementMgrImpl *elements = nullptr;
};

TEST_F(CreateDocumentObjectsTest, CachedElementCountsAUseOnlyWithoutTheOptionBit) {
    ZTObjArr rows;
    ASSERT_EQ(rows.Add(ElementRow(kVariant)), 0);
    ASSERT_EQ(Create(rows, 0), 0) << log.All();
    ASSERT_NE(Cached(kVariant), nullptr);
    EXPECT_EQ(Cached(kVariant)->GetCount(), 1);
    ASSERT_EQ(Create(rows, 0), 0);
    EXPECT_EQ(Cached(kVariant)->GetCount(), 2);
    // The same row a third time: the first run makes the element with count 1, the second raises
    // it to 2, and the third, with option bit 1 set, leaves it at 2.
    ASSERT_EQ(Create(rows, 1), 0);
    EXPECT_EQ(Cached(kVariant)->GetCount(), 2);
}

TEST_F(CreateDocumentObjectsTest, NewDocumentTakesAllFourWordsOfItsStatus) {
    ZTObjArr rows;
    // Both rows have the same document key, so only the variant's workflow object can explain
    // different permissions.
    for (int32_t variant : {kVariant, kOther}) {
        dokData row;
        row.dokkeyi = kDocument;
        row.dokkavkeyi = variant;
        ASSERT_EQ(rows.Add(row), 0);
    }
    ASSERT_EQ(Create(rows, 0), 0) << log.All();
    ASSERT_NE(Document(kVariant), nullptr);
    const UserPerm &words = Document(kVariant)->GetPermissions();
    // The four values are all different, each double the one before (17, 34, 68, 136), so words
    // that were swapped, repeated or dropped would show up here.
    EXPECT_EQ(words.Word(0), 17u);
    EXPECT_EQ(words.Word(1), 34u);
    EXPECT_EQ(words.Word(2), 68u);
    EXPECT_EQ(words.Word(3), 136u); // the fourth word is not dropped
    EXPECT_EQ(Document(kVariant)->GetThirdPermissions().Word(3), 136u);
    // Without a workflow object the document keeps its initial permissions.
    ASSERT_NE(Document(kOther), nullptr);
    // A missing workflow object is no error: the document is still made, with no permission set.
    EXPECT_EQ(Document(kOther)->GetPermissions().IsAnySet(), 0);
    EXPECT_EQ(Document(kVariant)->GetCount(), 1);
}

TEST_F(CreateDocumentObjectsTest, RowsWithoutTheirOwnerInMemoryMakeNothing) {
    korData hidden;
    hidden.korkeyi = 11400201;
    hidden.korsdskeyi = 1;
    hidden.korsyms = 3;
    bozData image;
    image.bozbldkeyi = 11400301;
    image.bozobjkeyi = kElement; // not cached in any variant
    image.boztyps = 1;
    komData component;
    // This component names kElement in kVariant, and no row here brings that element into memory.
    component.komkeyi = 11400401;
    component.komkavkeyi = kVariant;
    component.komprokeyi = kElement;
    ZTObjArr rows;
    ASSERT_EQ(rows.Add(hidden), 0);
    ASSERT_EQ(rows.Add(image), 0);
    ASSERT_EQ(rows.Add(component), 0);
    // Rows that are passed over do not count as failures, so the result is still 0 and only the
    // caches show that nothing was made.
    ASSERT_EQ(Create(rows, 0), 0) << log.All();
    // Each cache is asked with the full key its row would have had, so a null answer means this
    // very object was not made.
    EXPECT_EQ(ObjectMgr(model, 4653).Find(korKeyObj(11400201, 1)), nullptr);
    EXPECT_EQ(ObjectMgr(model, 4680).Find(bozKeyObj(11400301, kElement, 1)), nullptr);
    ZTUnknown *found = factory->GetManager(IComponentMgr::kInterfaceId);
    ASSERT_NE(found, nullptr);
    found->Release();
    EXPECT_EQ(dynamic_cast<ComponentMgrImpl *>(found)->FindCachedComponent(11400401, kVariant), nullptr);
}

TEST_F(CreateDocumentObjectsTest, GlobalLinkCountsEveryCachedVariant) {
    ZTObjArr rows;
    // The three elements have to be in memory for the link to count them, which is why their rows
    // go into the same creation.
    for (int32_t variant : {kVariant, kOther, kThird})
        ASSERT_EQ(rows.Add(ElementRow(variant)), 0);
    lovData overlay;
    overlay.lovkeyi = 11400501;
    overlay.lovprokeyi = kElement;
    // Variant 0 makes the link global. It is not tied to one variant and takes one use for each
    // cached variant of its element, 3 in this test.
    overlay.lovkavkeyi = 0;
    ASSERT_EQ(rows.Add(overlay), 0);
    ASSERT_EQ(Create(rows, 0), 0) << log.All();
    auto *link = dynamic_cast<OverlayLink *>(ObjectMgr(model, 4702).Find(lovKeyObj(11400501)));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetCount(), 3);
}

TEST_F(CreateDocumentObjectsTest, BlobsGoToTheCacheOfTheirType) {
    // Type 2 belongs in cache 4655, types 1 and 8 in 4654, and type 0 in neither.
    const struct {
        int16_t type;
        int32_t store; // 0: none
    } cases[] = {{2, 4655}, {1, 4654}, {8, 4654}, {0, 0}};
    ZTObjArr rows;
    // Object and variant are the same for all four blobs, so the type alone keeps their keys apart
    // and decides the cache.
    for (const auto &c : cases) {
        bloData blob;
        blob.bloobjkeyi = 11400601;
        blob.blotyps = c.type;
        blob.blokavkeyi = kVariant;
        ASSERT_EQ(rows.Add(blob), 0);
    }
    ASSERT_EQ(Create(rows, 0), 0) << log.All();
    for (const auto &c : cases) {
        const bloKeyObj key(11400601, c.type, kVariant);
        // Each blob is looked up in both caches, which also catches one stored twice. For type 0
        // the expected store 0 equals neither id, so it must be missing from both.
        for (int32_t store : {4654, 4655})
            EXPECT_EQ(ObjectMgr(model, store).Find(key) != nullptr, store == c.store)
                << "type " << c.type << " store " << store;
    }
}

TEST_F(CreateDocumentObjectsTest, LevelOneVariantGoesToTheNotedDocument) {
    dokData document;
    document.dokkeyi = kDocument;
    document.dokkavkeyi = kOther;
    // Level 0 is the direct case: the row names kOther as the document's own variant and kThird as
    // the one taking it.
    dveData takes; // the document of kOther is taken by kThird
    takes.dvedokkeyi = kDocument;
    takes.dvekavkeyi = kOther;
    takes.dvekvekeyi = kThird;
    takes.dvelvls = 0;
    // At level 1 the row names kThird, not kOther, as its source. No document row exists for
    // kThird, so the creator has to connect it with the document noted from the level-0 row.
    dveData through; // 11400004 takes it through kThird
    through.dvedokkeyi = kDocument;
    through.dvekavkeyi = kThird;
    through.dvekvekeyi = 11400004;
    through.dvelvls = 1;
    ZTObjArr rows;
    ASSERT_EQ(rows.Add(through), 0); // order does not matter: levels are split by pass
    ASSERT_EQ(rows.Add(takes), 0);
    ASSERT_EQ(rows.Add(document), 0);
    ASSERT_EQ(Create(rows, 0), 0) << log.All();
    ASSERT_NE(Document(kOther), nullptr);
    ZTKeyArr variants;
    ASSERT_EQ(Document(kOther)->GetEquivalentVariantKeys(variants), 0);
    // Only the direct taker is listed. 11400004 does not appear here and is reached through its
    // parent kThird instead, as the next check shows.
    ASSERT_EQ(variants.GetCount(), 1);
    EXPECT_EQ(variants.GetAt(0), kThird);
    EXPECT_EQ(Document(kOther)->GetParentVariant(kavKeyObj(11400004)).kavkeyi, kThird);
}

TEST_F(CreateDocumentObjectsTest, TemplateAlreadyCachedEndsTheCreation) {
    kypData tmpl;
    tmpl.kypkeyi = 11400701;
    tmpl.kypkvtkeyi = 1;
    bloData blob; // third pass: never reached
    blob.bloobjkeyi = 11400702;
    blob.blotyps = 2;
    blob.blokavkeyi = kVariant;
    ZTObjArr rows;
    ASSERT_EQ(rows.Add(tmpl), 0);
    ASSERT_EQ(Create(rows, 0), 0) << log.All();
    // The template row stays in the array, so the second run meets it again while the blob is new
    // to it.
    ASSERT_EQ(rows.Add(blob), 0);
    EXPECT_EQ(Create(rows, 0), ZTErr::HSH_DUPKEY);
    // Type 2 would have gone to cache 4655, so finding nothing there shows that the later pass did
    // not run.
    EXPECT_EQ(ObjectMgr(model, 4655).Find(bloKeyObj(11400702, 2, kVariant)), nullptr);
}

TEST_F(CreateDocumentObjectsTest, LinksAreRegisteredWithWhereTheirDestinationsStand) {
    ZTUnknown *found = factory->GetManager(ILinkMgr::kInterfaceId);
    ASSERT_NE(found, nullptr);
    found->Release();
    auto *links = dynamic_cast<LinkMgrImpl *>(found);
    ASSERT_NE(links, nullptr);
    // kLink is made by this creation, kHeld is in the cache beforehand, and kUnknown appears only
    // in a placement.
    constexpr int32_t kLink = 11400801, kHeld = 11400802, kUnknown = 11400803, kPagination = 11400901;
    const auto link = [](int32_t key, int16_t number) {
        lnkData row;
        row.lnkkeyi = key;
        row.lnksobkeyi = kElement;
        row.lnkdobkeyi = kElement + 1;
        row.lnknums = number;
        return row;
    };
    // All placements share the pagination, the variant and the name; the page and the flag are
    // what later separates the two page lists.
    const auto placement = [](int32_t key, int32_t page, int16_t flag) {
        LinkInfoData info;
        info.lnkkeyi = key;
        info.pavkeyi = kPagination;
        info.kavkeyi = kVariant;
        info.probez = ZTWString(u"Destination");
        info.pagenum = page;
        info.pagflag = flag;
        return info;
    };
    // A link cached before keeps its row; a placement may come before its link.
    ASSERT_EQ(links->AddLink(link(kHeld, 4)), 0);
    ZTObjArr rows;
    // kLink has one placement before its row and one after it, and both must reach the link, so
    // placements cannot depend on the order of the rows.
    ASSERT_EQ(rows.Add(placement(kLink, 12, 1)), 0);
    ASSERT_EQ(rows.Add(link(kLink, 1)), 0);
    ASSERT_EQ(rows.Add(placement(kLink, 3, 0)), 0);
    ASSERT_EQ(rows.Add(link(kHeld, 9)), 0);
    ASSERT_EQ(rows.Add(placement(kUnknown, 5, 1)), 0); // its link is nowhere: left out
    ASSERT_EQ(Create(rows, 0), 0) << log.All();

    // kLink and kHeld make two. The second row for kHeld adds no link, and the placement of
    // kUnknown does not create one.
    EXPECT_EQ(links->GetLinkCount(), 2);
    EXPECT_EQ(links->FindLink(kUnknown), nullptr);
    ASSERT_NE(links->FindLink(kHeld), nullptr);
    // The cached row with number 4 wins over the incoming row with number 9, and unlike a template
    // already held, this duplicate does not end the creation.
    EXPECT_EQ(links->FindLink(kHeld)->GetData().lnknums, 4);
    LinkHLO *made = links->FindLink(kLink);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetData().lnksobkeyi, kElement);
    ZTKeyArr paginated, other;
    // The flag decides the list: page 12 came with flag 1 and lands in the first, page 3 with flag
    // 0 in the second.
    ASSERT_EQ(made->GetPages(kPagination, kVariant, paginated, other), 0);
    ASSERT_EQ(paginated.GetCount(), 1);
    EXPECT_EQ(paginated.GetAt(0), 12);
    ASSERT_EQ(other.GetCount(), 1);
    EXPECT_EQ(other.GetAt(0), 3);
    // The arguments are variant, then pagination, the reverse of GetPages above; both are plain
    // integers, so a mix-up would still compile.
    EXPECT_EQ(made->GetElementName(kVariant, kPagination), ZTWString(u"Destination"));
}

} // namespace create_document_objects_test
