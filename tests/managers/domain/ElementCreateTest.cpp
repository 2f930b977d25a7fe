// Creating elements: one key in every target variant, the default element type from the
// catalogue's type, the rows read back and cached, one reference per further open document
// that shows the element, and nothing left behind when a later variant fails.
#include "base/core/container/ZTObjArr.h"
#include "base/core/value/ZTDataSet2.h"
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "datamodel/etyData.h"
#include "datamodel/kavData.h"
#include "datamodel/proData.h"
#include "managers/domain/elements/ElementMgrImpl.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientEtyMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/objects/Element.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/domain/ElementMgrSession.h"
#include "tests/managers/domain/OpenDocuments.h"
#include "tests/managers/objects/CatalogTypesSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace element_create_test {

// Each case builds a row with NewRow, passes it to CreateElement with a list of target variants,
// and compares what comes back with what was stored and cached: the key list, the rows SQL reads
// from m_file, and the elements FindElement returns. The first fixture installs ElementTypesMgr in
// SetUp, so default element types come from the demo rows in a fixed order. The second opens its
// documents before creating anything, because the reference count it checks depends on them. Cases
// of one loop share a session, so a later case runs with the elements of the earlier ones still
// present.
constexpr int32_t kCatalog = 13400001, kBareCatalog = 13400002, kLostCatalog = 13400003;
constexpr int32_t kBase = 13400011, kNorth = 13400012, kSouth = 13400013, kBareBase = 13400021;
constexpr int32_t kBox = 13400051, kBanner = 13400052;
constexpr int32_t kPlanter = 13400102; // stored in the base and north variants
constexpr int32_t kFrontFile = 13400321, kProofFile = 13400322;

// The catalogue types of the demo rows, listing a type's element types in key order.
class ElementTypesMgr : public catalogtypes::CatalogTypeMgr {
public:
    using CatalogTypeMgr::CatalogTypeMgr;
    // Only the catalogue type is set in the pattern, so it alone narrows the search. The keys are
    // sorted even when the search fails, and its return code is passed on unchanged. The order
    // matters because the creation test expects the first key as default: kBox (13400051) sorts
    // before kBanner (13400052).
    int32_t GetElementTypeKeys(const ktyKeyObj &catalogType, ZTObjArr &keys) override {
        etyData pattern;
        pattern.etyktykeyi = catalogType.ktykeyi;
        const int32_t rc = ClientEtyMgr(context).KeysMatching(pattern, keys);
        ZTDataSetKeyComparator byKey;
        keys.Sort(&byKey);
        return rc;
    }
};

// Leaves prokeyi unset, so creation has to supply a key; tests that need a particular one set it
// on the returned row. A type of 0 asks for the default element type.
proData NewRow(int32_t catalog, int32_t type, int32_t first, int32_t last) {
    proData row;
    row.prokatkeyi = catalog;
    row.proetykeyi = type;
    row.probezc = ZTWString(u"Created");
    row.prosnei = first;
    row.prosnli = last;
    return row;
}

// Keeps the given order, since the tests compare the returned keys with the requested variants by
// position.
ZTObjArr Variants(const std::vector<int32_t> &keys) {
    ZTObjArr out;
    for (int32_t key : keys)
        out.Add(kavKeyObj(key));
    return out;
}

// The cast is unchecked: the list must hold proKeyObj entries and i must be in range, so callers
// assert the count first. The reference points into the list and must not outlive it.
const proKeyObj &KeyAt(const ZTObjArr &keys, int32_t i) {
    return static_cast<const proKeyObj &>(*keys.GetAt(i));
}

class ElementCreateTest : public elementmgrsession::ElementMgrSession {
protected:
    void SetUp() override {
        ElementMgrSession::SetUp();
        if (HasFatalFailure())
            return;
        UseCatalogueStandIns(new ElementTypesMgr(ObjectModel()));
    }

    // (variant, element type) of the stored rows of the element, by variant.
    std::vector<std::vector<std::string>> Stored(int32_t prokeyi) {
        // The ordering makes the result independent of the sequence of inserts. Values arrive as
        // text, which is why expectations are built with std::to_string.
        return demosession::QueryRows(m_file, "SELECT prokavkeyi, proetykeyi FROM pro WHERE prokeyi = " +
                                                  std::to_string(prokeyi) + " ORDER BY prokavkeyi");
    }
};

TEST_F(ElementCreateTest, OneKeyInEveryVariantWithTheDefaultElementType) {
    struct Case {
        const char *what;
        int32_t catalog;
        int32_t type;
        std::vector<int32_t> variants;
        int32_t expectedType;
    };
    // The first case names its variants out of order (13400013, 13400011, 13400012) to show that
    // keys come back in the order requested, not in key order.
    const Case cases[] = {
        {"first element type of the catalogue's type", kCatalog, 0, {kSouth, kBase, kNorth}, kBox},
        {"a given element type stays", kCatalog, kBanner, {kNorth}, kBanner},
        {"a catalogue type without element types leaves 0", kBareCatalog, 0, {kBareBase}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ZTObjArr keys;
        ASSERT_EQ(ClientElementMgr(factory).CreateElement(NewRow(c.catalog, c.type, 2, 3), Variants(c.variants), keys),
                  0)
            << log.All();
        ASSERT_EQ(keys.GetCount(), int32_t(c.variants.size()));
        const int32_t prokeyi = KeyAt(keys, 0).prokeyi;
        EXPECT_NE(prokeyi, 0);
        std::vector<std::vector<std::string>> expected;
        for (size_t i = 0; i < c.variants.size(); ++i) {
            EXPECT_EQ(KeyAt(keys, int32_t(i)).prokeyi, prokeyi);
            EXPECT_EQ(KeyAt(keys, int32_t(i)).prokavkeyi, c.variants[i]);
            const Element *cached = impl->FindElement(KeyAt(keys, int32_t(i)), 0);
            ASSERT_NE(cached, nullptr);
            EXPECT_EQ(cached->GetData().proetykeyi, c.expectedType);
            EXPECT_TRUE(cached->GetData().probezc == ZTWString(u"Created"));
            EXPECT_EQ(cached->GetCount(), 1);
        }
        // Stored orders by variant while c.variants keeps the requested order, so a sorted copy is
        // compared; the original is left alone.
        std::vector<int32_t> sorted = c.variants;
        std::sort(sorted.begin(), sorted.end());
        for (int32_t variant : sorted)
            expected.push_back({std::to_string(variant), std::to_string(c.expectedType)});
        EXPECT_EQ(Stored(prokeyi), expected);
    }
}

TEST_F(ElementCreateTest, AGivenKeyIsUsedInEveryVariant) {
    proData row = NewRow(kCatalog, kBox, 1, 1);
    // A key other than 0 is taken over as it is instead of a new one being assigned.
    row.prokeyi = 13400190;
    ZTObjArr keys;
    ASSERT_EQ(ClientElementMgr(factory).CreateElement(row, Variants({kBase, kSouth}), keys), 0) << log.All();
    ASSERT_EQ(keys.GetCount(), 2);
    EXPECT_EQ(KeyAt(keys, 0).prokeyi, 13400190);
    EXPECT_EQ(KeyAt(keys, 1).prokeyi, 13400190);
    EXPECT_EQ(Stored(13400190).size(), 2u);
}

TEST_F(ElementCreateTest, AFailureLeavesNoRowsNoCachedElementsAndTheOutListAsItWas) {
    struct Case {
        const char *what;
        proData row;
        std::vector<int32_t> variants;
        int32_t expected; // 0: any failure
        proKeyObj orphan; // a row the failed creation must not leave
    };
    // Type 0 makes creation look for a default through the catalogue's type, which is the step
    // that has to fail here.
    proData lost = NewRow(kLostCatalog, 0, 1, 1);
    lost.prokeyi = 13400191;
    // The planter is stored in the base variant already: its insert fails after the south one.
    proData duplicate = NewRow(kCatalog, kBox, 1, 1);
    duplicate.prokeyi = kPlanter;
    // The variant order matters in the second case: with kBase first, the insert would fail before
    // any row was written and there would be nothing to roll back.
    const Case cases[] = {
        {"catalogue type not to be found", lost, {kBase}, VESKNGERR_KTY_NOTFOUND, proKeyObj(13400191, kBase)},
        {"later variant refused", duplicate, {kSouth, kBase}, 0, proKeyObj(kPlanter, kSouth)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ZTObjArr keys;
        // An entry placed beforehand tells an untouched list from a changed one: the count would
        // be 0 after clearing and 2 after one appended key.
        keys.Add(proKeyObj(1, 1));
        const int32_t rc = ClientElementMgr(factory).CreateElement(c.row, Variants(c.variants), keys);
        if (c.expected)
            EXPECT_EQ(rc, c.expected);
        else
            EXPECT_NE(rc, 0);
        EXPECT_EQ(keys.GetCount(), 1);
        // Filters by variant as well, because the planter legitimately has rows under the same key
        // in other variants.
        EXPECT_EQ(demosession::QueryRows(m_file, "SELECT prokeyi FROM pro WHERE prokeyi = " +
                                                     std::to_string(c.orphan.prokeyi) +
                                                     " AND prokavkeyi = " + std::to_string(c.orphan.prokavkeyi))
                      .size(),
                  0u);
        EXPECT_EQ(impl->FindElement(c.orphan, 1), nullptr);
        // Not even the session's row cache hands the rolled-back row out.
        proData again;
        // The return code is ignored on purpose: the row starts empty, so a prokeyi still 0 shows
        // that nothing was loaded.
        ClientProMgr(ObjectModel()).LoadByKey(c.orphan, again);
        EXPECT_EQ(again.prokeyi, 0);
    }
    // The planter's own rows are untouched.
    EXPECT_EQ(Stored(kPlanter).size(), 2u);
}

// With documents open: the element takes one reference for each further document showing it.
class ElementCreateDocumentsTest : public opendocuments::OpenDocumentSession {};

TEST_F(ElementCreateDocumentsTest, EveryFurtherShowingDocumentHoldsOneReference) {
    Document *front = Open(kFrontFile);
    Document *proof = Open(kProofFile);
    ASSERT_NE(front, nullptr);
    ASSERT_NE(proof, nullptr);
    struct Case {
        const char *what;
        int32_t first, last;
        int32_t references;
    };
    // The expected count is the number of open documents showing the element, but at least 1. With
    // both showing it the count is 2, not 3, as the first is covered by the reference creation
    // leaves anyway; on page 9 neither shows it and that one remains.
    const Case cases[] = {
        {"on pages both documents show", 2, 3, 2},
        {"reaching into them from behind", 4, 8, 2},
        {"on pages no document shows", 9, 9, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ZTObjArr keys;
        ASSERT_EQ(elements->CreateElement(NewRow(kCatalog, kBox, c.first, c.last), Variants({kBase}), keys), 0)
            << log.All();
        ASSERT_EQ(keys.GetCount(), 1);
        const Element *cached = elements->FindElement(KeyAt(keys, 0), 0);
        ASSERT_NE(cached, nullptr);
        EXPECT_EQ(cached->GetCount(), c.references);
    }
}

} // namespace element_create_test
