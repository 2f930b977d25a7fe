// Queries on the cached objects of loaded documents: the spread position of a page, the
// catalogue variants linked to a document, and the raster and raster-field position that
// govern an element on its page (a spread raster of the page before wins over the page's own).
#include "base/core/container/ZTObjArr.h"
#include "datamodel/dokData.h"
#include "datamodel/dpgData.h"
#include "datamodel/dveData.h"
#include "datamodel/kavData.h"
#include "datamodel/proData.h"
#include "datamodel/rasData.h"
#include "datamodel/rfaData.h"
#include "datamodel/rfpData.h"
#include "managers/domain/documents/DocumentMgrImpl.h"
#include "managers/impl/IRasterMgr.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/objects/DocumentPage.h"
#include "managers/objects/LRasterPage.h"
#include "managers/objects/LRasterPageField.h"
#include "managers/proxies/ObjectMgr.h"
#include "tests/managers/domain/OpenDocuments.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace element_pages_test {

using opendocuments::kNorth;
using opendocuments::kSouth;

// A document of five pages, 10 to 14, in one catalogue variant; its pages' rasters:
//   page 10: spread raster A, 11: raster B (kind 0), 12: spread raster C, 13: raster D (unknown
//   to the raster manager), 14: raster E (kind 1).
constexpr int32_t kDocument = 12800200, kVariant = 12800001, kSinglePageDocument = 12800210;
// Page 13 refers to kD, but SetUp adds no raster for it. The case of page 14 needs that gap, so
// adding kD to the store would take away what it tests.
constexpr int32_t kA = 12800501, kB = 12800502, kC = 12800503, kD = 12800504, kE = 12800505;
constexpr int32_t kCatalog = 12800000;

// The raster manager as far as these queries ask it: raster pages and their fields from the
// read-only stores.
class StoreRasterMgr : public domaindoubles::Double<IRasterMgr> {
public:
    using Double::Double;
    // The edit number selects the store: 0 reads the store that AddRaster fills, any other value a
    // different one. The cast gives null when nothing is found or the object has another type,
    // which is how raster D comes to be unknown.
    LRasterPage *GetRasterPage(const rasKeyObj &key, int32_t edit) override {
        return dynamic_cast<LRasterPage *>(ObjectMgr(context, LRasterPage::kReadOnlyStore + edit).Find(key));
    }
    LRasterPageField *GetRasterPageField(const rfpKeyObj &key, int32_t edit) override {
        return dynamic_cast<LRasterPageField *>(ObjectMgr(context, LRasterPageField::kReadOnlyStore + edit).Find(key));
    }
};

// Fixture with two cached documents, their pages and the rasters. The helpers put rows straight
// into the stores the queries read, so each test controls what counts as cached.
class ElementPages : public opendocuments::OpenDocumentSession {
protected:
    void SetUp() override {
        OpenDocumentSession::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so without this check the
        // lines below would run on a half-built session.
        if (HasFatalFailure())
            return;
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IRasterMgr::kInterfaceId, new StoreRasterMgr(model)), 0);
        AddCatalogDocument(kDocument, 10, 14);
        AddCatalogDocument(kSinglePageDocument, 7, 7);
        const int32_t rasters[] = {kA, kB, kC, kD, kE};
        // Pages are stored by index from 0, not by page number: index 0 is page 10 and index 4 is
        // page 14. The remainder gives odd indexes spread position 1, which
        // SpreadPositionOfCachedPages relies on.
        for (int16_t page = 0; page < 5; ++page)
            AddPage(kDocument, page, rasters[page], page % 2);
        AddPage(kSinglePageDocument, 0, kB, 0);
        // Kind 2 is what makes a raster reach over to the following page. Kinds 0 and 1 stay on
        // their own page.
        AddRaster(kA, 2);
        AddRaster(kB, 0);
        AddRaster(kC, 2);
        AddRaster(kE, 1);
    }

    // The first and last page numbers bound the document. The queries bring an element's page into
    // this range and derive the page index from it, so the pages added must match: 10 to 14 needs
    // the indexes 0 to 4.
    void AddCatalogDocument(int32_t document, int32_t first, int32_t last) {
        dokData row;
        row.dokkeyi = document;
        row.dokkavkeyi = kVariant;
        row.dokkatkeyi = kCatalog;
        row.doksnei = first;
        row.doksnli = last;
        // The lambda captures row by reference, so it may be used only while this call runs.
        Hold<CatalogDocument>(DocumentMgrImpl::kCatalogDocumentStore, dokKeyObj(document, kVariant),
                              [&] { return new CatalogDocument(model, row); });
    }

    void AddPage(int32_t document, int16_t index, int32_t raster, int16_t spreadPosition) {
        dpgData row;
        row.dpgdokkeyi = document;
        row.dpgkavkeyi = kVariant;
        row.dpgsnrs = index;
        row.dpgraskeyi = raster;
        row.dpgspos = spreadPosition;
        Hold<DocumentPage>(DocumentMgrImpl::kPageStore, dpgKeyObj(document, kVariant, index),
                           [&] { return new DocumentPage(model, row); });
    }

    void AddRaster(int32_t raster, int16_t kind) {
        rasData row;
        row.raskeyi = raster;
        row.rastyps = kind;
        // The raster goes into the store for edit number 0, the one StoreRasterMgr reads for that
        // number. A failed assertion here ends only this helper, not the SetUp that calls it.
        ASSERT_EQ(ObjectMgr(model, LRasterPage::kReadOnlyStore).Add(rasKeyObj(raster), new LRasterPage(model, row, 0)),
                  0);
    }

    void AddRasterField(int32_t raster, int16_t field, const char16_t *text) {
        rfpData row;
        row.rfpraskeyi = raster;
        row.rfprfns = field;
        // Only the first text is filled, which is enough to tell a row taken from the raster from
        // one built out of the page's five texts.
        row.rfpvf1c = ZTWString(text);
        ASSERT_EQ(ObjectMgr(model, LRasterPageField::kReadOnlyStore)
                      .Add(rfpKeyObj(raster, field), new LRasterPageField(model, row, 0)),
                  0);
    }

    // An element of the variant on the page prosnei + prosnrs.
    proKeyObj AddElement(int32_t key, int32_t page, int16_t pageOffset = 0, int16_t field = 0) {
        proData row;
        row.prokeyi = key;
        row.prokavkeyi = kVariant;
        row.prokatkeyi = kCatalog;
        row.prosnei = page;
        row.prosnli = page;
        // The offset is added to prosnei to find the page: 11 with offset 1 is page 12, whose
        // raster is C, while 11 with offset 0 is still under raster A.
        row.prosnrs = pageOffset;
        row.prorfns = field;
        // EXPECT is used because the ASSERT macros return without a value and so do not compile in
        // a function that returns a key.
        EXPECT_EQ(elements->RegisterElement(row), 0);
        return proKeyObj(key, kVariant);
    }

    CatalogDocument *Catalog(int32_t document, int32_t variant) {
        return manager->FindCatalogDocument(dokKeyObj(document, variant));
    }
};

// One case for the raster query. The name becomes part of the test's name, so it must be unique
// and consist of letters, digits or underscores; raster is the expected key, 0 for none.
struct Placement {
    const char *name;
    int32_t document;
    int32_t page;       // prosnei
    int16_t pageOffset; // prosnrs
    int32_t raster;
};

class ElementPageRaster : public ElementPages, public ::testing::WithParamInterface<Placement> {};

// Each case gets a fixture of its own with a fresh SetUp, so all of them can use the same element
// key.
TEST_P(ElementPageRaster, SpreadRasterOfThePageBeforeWinsOverThePagesOwn) {
    const Placement &c = GetParam();
    const proKeyObj element = AddElement(12800300, c.page, c.pageOffset);
    EXPECT_EQ(manager->GetElementPageRaster(dokKeyObj(c.document, kVariant), element), c.raster);
}

// The page is first brought into the document's range, then the page before it is looked at. Page
// 40 becomes 14, the page before has the unknown raster D, so E governs. Page 3 becomes 10, which
// has no page before, so A governs. Page 13 follows page 12 with spread raster C and takes C
// instead of its own D.
INSTANTIATE_TEST_SUITE_P(
    Cases, ElementPageRaster,
    ::testing::Values(Placement{"FirstPageOwnRaster", kDocument, 10, 0, kA},
                      Placement{"AfterSpreadTakesIt", kDocument, 11, 0, kA},
                      Placement{"AfterOtherKindOwnRaster", kDocument, 12, 0, kC},
                      Placement{"OffsetCounts", kDocument, 11, 1, kC},
                      Placement{"AfterSpreadAgain", kDocument, 13, 0, kC},
                      // The raster manager does not know raster D: the page's own raster.
                      Placement{"AfterUnknownRasterOwnRaster", kDocument, 14, 0, kE},
                      Placement{"BeyondLastPageIsLastPage", kDocument, 40, 0, kE},
                      Placement{"BeforeFirstPageIsFirstPage", kDocument, 3, 0, kA},
                      Placement{"SinglePageDocument", kSinglePageDocument, 9, 0, kB},
                      Placement{"DocumentNotCached", 12800299, 11, 0, 0}),
    [](const ::testing::TestParamInfo<Placement> &info) { return std::string(info.param.name); });

TEST_F(ElementPages, AnElementNotCachedHasNoRaster) {
    EXPECT_EQ(manager->GetElementPageRaster(dokKeyObj(kDocument, kVariant), proKeyObj(12800399, kVariant)), 0);
    rfpData row;
    // A value left over from the caller: the query must reset it to 0 even though it finds no
    // element and still returns 0.
    row.rfpraskeyi = 5;
    EXPECT_EQ(manager->GetElementRasterFieldPosition(dokKeyObj(kDocument, kVariant), proKeyObj(12800399, kVariant),
                                                     row),
              0);
    EXPECT_EQ(row.rfpraskeyi, 0);
}

TEST_F(ElementPages, RasterFieldPositionFromTheRasterOrThePageTexts) {
    AddRasterField(kA, 3, u"raster A field 3");
    // The raster has a row for field 4 as well, so the check further down proves that the page's
    // texts win over the raster and do not merely fill a gap.
    AddRasterField(kA, 4, u"raster A field 4");
    // Page 11 holds texts for field 4; page 10 for field 3 (another page than the element's).
    rfaData texts;
    texts.rfakeyi = 12800601;
    texts.rfadokkeyi = kDocument;
    texts.rfakavkeyi = kVariant;
    // Here the page is given by its number, 11, unlike dpgsnrs, which holds the index from 0.
    texts.rfasnrs = 11;
    texts.rfarfns = 4;
    texts.rfavf1c = ZTWString(u"one");
    texts.rfavf2c = ZTWString(u"two");
    texts.rfavf3c = ZTWString(u"three");
    texts.rfavf4c = ZTWString(u"four");
    texts.rfavf5c = ZTWString(u"five");
    ASSERT_EQ(Catalog(kDocument, kVariant)->AddRasterFieldAssignment(texts), 0);
    // The same row is used again with its five texts. Only key, page and field change, so if the
    // query ignored the page, field 3 on page 11 would wrongly show "one".
    texts.rfakeyi = 12800602;
    texts.rfasnrs = 10;
    texts.rfarfns = 3;
    ASSERT_EQ(Catalog(kDocument, kVariant)->AddRasterFieldAssignment(texts), 0);

    const dokKeyObj document(kDocument, kVariant);
    rfpData row;
    // On page 11 under the spread raster A: field 3 from the raster.
    ASSERT_EQ(manager->GetElementRasterFieldPosition(document, AddElement(12800301, 11, 0, 3), row), 0);
    // Page 11's own raster is B, so key A shows that the field is looked up in the governing
    // spread raster.
    EXPECT_EQ(row.rfpraskeyi, kA);
    EXPECT_EQ(row.rfprfns, 3);
    EXPECT_TRUE(row.rfpvf1c == ZTWString(u"raster A field 3"));

    // Field 4 on the same page: the page's texts stand in, raster key -1.
    ASSERT_EQ(manager->GetElementRasterFieldPosition(document, AddElement(12800302, 11, 0, 4), row), 0);
    EXPECT_EQ(row.rfpraskeyi, -1);
    EXPECT_EQ(row.rfprfns, 4);
    const std::vector<ZTWString> got = {row.rfpvf1c, row.rfpvf2c, row.rfpvf3c, row.rfpvf4c, row.rfpvf5c};
    const std::vector<ZTWString> want = {ZTWString(u"one"), ZTWString(u"two"), ZTWString(u"three"),
                                         ZTWString(u"four"), ZTWString(u"five")};
    EXPECT_TRUE(got == want);

    // A field the raster does not have and no texts: the row stays cleared.
    row.rfprfns = 9;
    // Page 12 is governed by its own raster C, which has no fields here. The row still holds the
    // texts of the call before, so this also checks the clearing. The return value is 0 as for a
    // hit; only rfpraskeyi 0 tells the caller that nothing was found.
    ASSERT_EQ(manager->GetElementRasterFieldPosition(document, AddElement(12800303, 12, 0, 7), row), 0);
    EXPECT_EQ(row.rfpraskeyi, 0);
    EXPECT_EQ(row.rfprfns, 0);
    EXPECT_TRUE(row.rfpvf1c == ZTWString());
}

// The two queries are not opposites: for index 5, one past the last page, both answer 0, so a 0
// from one must not be read as a 1 from the other.
TEST_F(ElementPages, SpreadPositionOfCachedPages) {
    // Pages 0, 2 and 4 have spread position 0, 1 and 3 position 1.
    for (int16_t page = 0; page < 5; ++page) {
        const dpgKeyObj key(kDocument, kVariant, page);
        EXPECT_EQ(manager->IsPageWithoutSpreadPosition(key), page % 2 == 0 ? 1 : 0) << page;
        EXPECT_EQ(manager->HasPageSpreadPosition(key), page % 2 == 0 ? 0 : 1) << page;
    }
    // A page that is not cached is neither.
    EXPECT_EQ(manager->IsPageWithoutSpreadPosition(dpgKeyObj(kDocument, kVariant, 5)), 0);
    EXPECT_EQ(manager->HasPageSpreadPosition(dpgKeyObj(kDocument, kVariant, 5)), 0);
}

// Keeps the order of the array, so the comparisons below check order as well as content. The cast
// is unchecked: the array may hold only kavKeyObj.
std::vector<int32_t> Variants(const ZTObjArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(static_cast<const kavKeyObj *>(keys.GetAt(i))->kavkeyi);
    return out;
}

dveData Equivalent(int32_t document, int32_t variant, int32_t equivalent) {
    dveData row;
    row.dvedokkeyi = document;
    row.dvekavkeyi = variant;
    row.dvekvekeyi = equivalent;
    row.dvelvls = 0;
    return row;
}

TEST_F(ElementPages, LinkedVariantsOfALoadedDocument) {
    Open(opendocuments::kNorthFile);
    // The qualified name is needed, since plain kDocument is this file's own document 12800200 and
    // not the one just opened.
    const int32_t document = opendocuments::kDocument;
    ASSERT_EQ(Catalog(document, kNorth)->AddEquivalent(Equivalent(document, kNorth, 12800004)), 0);
    ASSERT_EQ(Catalog(document, kNorth)->AddEquivalent(Equivalent(document, kNorth, 12800005)), 0);
    ASSERT_EQ(Catalog(document, kSouth)->AddEquivalent(Equivalent(document, kSouth, 12800005)), 0);
    // South repeats 12800005 and names north, which is itself a variant of the document. Both
    // overlaps are there to test that keys are not listed twice.
    ASSERT_EQ(Catalog(document, kSouth)->AddEquivalent(Equivalent(document, kSouth, kNorth)), 0);

    ZTObjArr keys;
    // A key already in the array shows that the query empties it before filling it.
    ASSERT_EQ(keys.Add(kavKeyObj(1)), 0);
    ASSERT_EQ(manager->GetLinkedVariantKeys(dvfKeyObj(opendocuments::kNorthFile), keys), 0);
    EXPECT_EQ(Variants(keys), (std::vector<int32_t>{12800004, 12800005}));

    // Per variant its equivalents, then itself; each key once.
    ASSERT_EQ(manager->GetAllLinkedVariantKeys(dvfKeyObj(opendocuments::kNorthFile), keys), 0);
    // North gives 12800004, 12800005 and itself; south's 12800005 and north are already listed, so
    // only south itself is added.
    EXPECT_EQ(Variants(keys), (std::vector<int32_t>{12800004, 12800005, kNorth, kSouth}));

    // A variant file that is not loaded: nothing.
    ASSERT_EQ(manager->GetLinkedVariantKeys(dvfKeyObj(12800999), keys), 0);
    EXPECT_EQ(keys.GetCount(), 0);
    // The call before left the array empty, so a key is put in again to show that this query
    // clears it too when it finds nothing.
    ASSERT_EQ(keys.Add(kavKeyObj(1)), 0);
    ASSERT_EQ(manager->GetAllLinkedVariantKeys(dvfKeyObj(12800999), keys), 0);
    EXPECT_EQ(keys.GetCount(), 0);
}

} // namespace element_pages_test
