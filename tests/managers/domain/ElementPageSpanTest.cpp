// The page span of elements from the layout: which document pages an element's placed components
// cover (page width 1000, tolerance in percent of a component's width), the spans of a document's
// elements with composite elements, and moving elements with their components when the first
// page changes, in the cache and in the database.
#include "base/core/container/ZTKeyValueMap.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/value/ZTTagStream.h"
#include "datamodel/dokData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "managers/domain/components/ComponentMgrImpl.h"
#include "managers/impl/IDocumentRightsMgr.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "tests/managers/domain/ComponentSession.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace element_page_span_test {

constexpr int32_t kCatalog = 13600000;
constexpr int32_t kNorth = 13600001, kSouth = 13600002;
constexpr int32_t kDocument = 13600100, kNorthFile = 13600301;
// Stored elements (see the demo rows): a lamp on page 5 in both variants, a chair on page 4 whose
// box lies on page 5, a composite set with two sub-elements, and an element of kind 2.
constexpr int32_t kLamp = 13600600, kChair = 13600620, kChairBox = 13600621;
constexpr int32_t kSet = 13600650, kSetPart = 13600651, kSetBare = 13600652, kPageElement = 13600670;
// Keys of the elements and components the tests make in the cache only.
constexpr int32_t kCachedElements = 13600700, kCachedComponents = 13600800;
constexpr double kWidth = 1000;

int32_t Fixed(double v) {
    return DoubleToFixed(v);
}

// The document rights manager as far as the marker asks it.
class ScriptedDocumentRights : public domaindoubles::Double<IDocumentRightsMgr> {
public:
    using Double::Double;
    int32_t StatusAllowsComponentEdit(const dvfKeyObj &file) override {
        asked.push_back(file.dvfkeyi);
        return allow;
    }
    int32_t allow = 1;
    std::vector<int32_t> asked;
};

class ElementPageSpan : public componentsession::ComponentSession {
protected:
    void SetUp() override {
        ComponentSession::SetUp();
        if (HasFatalFailure())
            return;
        document = Open(kNorthFile);
        ASSERT_NE(document, nullptr);
    }

    // A cached element of the catalogue on page base..base with offset (dx, dy).
    void CacheElementRow(int32_t key, int32_t variant, int32_t base, double dx = 0, double dy = 0) {
        proData row;
        row.prokeyi = key;
        row.prokavkeyi = variant;
        row.prokatkeyi = kCatalog;
        row.prosnei = base;
        row.prosnli = base;
        row.propoxi = Fixed(dx);
        row.propoyi = Fixed(dy);
        ASSERT_EQ(elements->RegisterElement(row), 0);
    }

    komData Box(int32_t key, int32_t variant, int32_t element, int16_t page, double x, double w = 100, double y = 10,
                double h = 50, int16_t placed = 1) {
        komData row;
        row.komkeyi = key;
        row.komkavkeyi = variant;
        row.komprokeyi = element;
        row.komplas = placed;
        row.komsnrs = page;
        row.kompoxi = Fixed(x);
        row.kompoyi = Fixed(y);
        row.komwidi = Fixed(w);
        row.komheii = Fixed(h);
        return row;
    }

    // Every stored component of the elements enters the component cache.
    void CacheStoredComponents(const std::vector<int32_t> &elementKeys) {
        ZTObjArr entries;
        for (int32_t element : elementKeys)
            for (const auto &values : demosession::QueryRows(
                     m_file, "SELECT komkeyi, komkavkeyi FROM kom WHERE komprokeyi = " + std::to_string(element)))
                ASSERT_EQ(entries.Add(komKeyObj(std::stoi(values[0]), std::stoi(values[1]))), 0);
        ASSERT_EQ(components->RegisterComponentObjects(entries), 0) << log.All();
    }

    void Uncache(int32_t element, std::vector<int32_t> variants) {
        for (int32_t variant : variants)
            ASSERT_EQ(elements->UnloadElement(proKeyObj(element, variant)), 0);
        ASSERT_FALSE(ElementCached(element, kNorth));
    }

    std::string Row(const std::string &sql) {
        const auto rows = demosession::QueryRows(m_file, sql);
        if (rows.empty())
            return "none";
        std::string text;
        for (const auto &value : rows[0])
            text += (text.empty() ? "" : " ") + value;
        return text;
    }
    std::string Stored(int32_t komkeyi, int32_t kavkeyi) {
        return Row("SELECT komsnrs, kompoxi / 65536, kompoyi / 65536, komvnrs FROM kom WHERE komkeyi = " +
                   std::to_string(komkeyi) + " AND komkavkeyi = " + std::to_string(kavkeyi));
    }
    std::string StoredPages(int32_t prokeyi, int32_t kavkeyi) {
        return Row("SELECT prosnei, prosnli, provnrs FROM pro WHERE prokeyi = " + std::to_string(prokeyi) +
                   " AND prokavkeyi = " + std::to_string(kavkeyi));
    }
    std::string Placed(int32_t komkeyi, int32_t kavkeyi) {
        const LComponent *component = components->FindCachedComponent(komkeyi, kavkeyi);
        if (!component)
            return "none";
        double x = 0, y = 0;
        int16_t page = 0;
        component->GetPosition(x, y, page);
        return std::to_string(page) + " " + std::to_string(static_cast<int>(x)) + " " +
               std::to_string(static_cast<int>(y));
    }

    Document *document = nullptr; // pages 4 to 8
};

// One component per case on an element whose first page is 5, in a document of pages 4 to 8.
TEST_F(ElementPageSpan, ComponentPlacementDecidesTheCoveredPages) {
    struct Case {
        const char *what;
        int16_t page;
        double x, w, y, h, height, tolerance;
        int16_t placed;
        int32_t first, last;
    };
    const Case cases[] = {
        {"only 10 of 200 on page 5: below the tolerance", 0, 990, 200, 10, 50, 0, 10, 1, 6, 6},
        {"50 of 200 on page 5: above the tolerance", 0, 950, 200, 10, 50, 0, 10, 1, 5, 6},
        {"a larger tolerance gives up page 5 again", 0, 950, 200, 10, 50, 0, 30, 1, 6, 6},
        {"below the page height", 0, 100, 100, 900, 50, 800, 10, 1, 0, 0},
        {"height 0 tests nothing vertically", 0, 100, 100, 900, 50, 0, 10, 1, 5, 5},
        {"above the page", 0, 100, 100, -100, 50, 0, 10, 1, 0, 0},
        {"page index counts from the element's first page", 2, 100, 100, 10, 50, 0, 10, 1, 7, 7},
        {"beyond the document's last page", 5, 100, 100, 10, 50, 0, 10, 1, 0, 0},
        {"cut to the document's last page", 2, 500, 3000, 10, 50, 0, 10, 1, 7, 8},
        {"ending exactly one page left of the base lies two pages before", -2, 800, 200, 10, 50, 0, 10, 1, 0, 0},
        {"ending just inside the page before the base", -2, 800, 201, 10, 50, 0, 10, 1, 4, 4},
        {"not placed", 0, 100, 100, 10, 50, 0, 10, 2, 0, 0},
    };
    int32_t i = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const int32_t element = kCachedElements + i;
        CacheElementRow(element, kNorth, 5);
        ASSERT_EQ(components->RegisterComponent(
                      Box(kCachedComponents + i, kNorth, element, c.page, c.x, c.w, c.y, c.h, c.placed)),
                  0);
        ++i;
        int32_t first = -1, last = -1;
        EXPECT_EQ(elements->ComputeElementPageSpan(*document, proKeyObj(element, kNorth), kWidth, c.height, 0,
                                                   c.tolerance, first, last),
                  0);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(last, c.last);
    }
}

// The stored rows decide for an element that is not cached; a stored component of kind 1 counts
// only when linked, a cached one whenever it is placed.
TEST_F(ElementPageSpan, SpanOfCachedAndStoredElementsOverTheirVariants) {
    struct Case {
        bool cached;
        int32_t variant;
        int32_t allVariants;
        int32_t first, last;
    };
    const Case cases[] = {
        {false, kNorth, 0, 6, 7}, {false, kSouth, 0, 5, 7}, {false, kNorth, 1, 5, 7},
        {true, kNorth, 0, 6, 8},  {true, kSouth, 0, 5, 7},  {true, kNorth, 1, 5, 8},
    };
    for (bool cached : {true, false}) {
        if (cached)
            CacheStoredComponents({kLamp});
        else
            Uncache(kLamp, {kNorth, kSouth});
        for (const Case &c : cases) {
            if (c.cached != cached)
                continue;
            SCOPED_TRACE(std::to_string(cached) + " " + std::to_string(c.variant) + " " +
                         std::to_string(c.allVariants));
            int32_t first = -1, last = -1;
            EXPECT_EQ(elements->ComputeElementPageSpan(*document, proKeyObj(kLamp, c.variant), kWidth, 0, c.allVariants,
                                                       10, first, last),
                      0)
                << log.All();
            EXPECT_EQ(first, c.first);
            EXPECT_EQ(last, c.last);
        }
    }
}

TEST_F(ElementPageSpan, CompositeElementsSpanTheirSubElements) {
    for (int32_t element : {kSet, kSetPart, kSetBare, kPageElement})
        Uncache(element, {kNorth});
    ZTObjArr list;
    for (int32_t element : {kSet, kSetPart, kSetBare, kPageElement})
        ASSERT_EQ(list.Add(proKeyObj(element, kNorth)), 0);
    ZTKeyValueMap firstPages, lastPages;
    ASSERT_EQ(firstPages.Set(1, 1), 0); // emptied first
    ASSERT_EQ(elements->ComputeDocumentPageSpans(*document, list, kWidth, 0, 10, firstPages, lastPages), 0)
        << log.All();
    EXPECT_EQ(firstPages.GetCount(), 3);
    EXPECT_EQ(lastPages.GetCount(), 3);
    for (int32_t element : {kSet, kSetPart, kSetBare}) {
        SCOPED_TRACE(element);
        int32_t first = 0, last = 0;
        EXPECT_EQ(firstPages.Lookup(element, first), 1);
        EXPECT_EQ(lastPages.Lookup(element, last), 1);
        EXPECT_EQ(first, 4);
        EXPECT_EQ(last, 5);
    }
    int32_t none = 0;
    EXPECT_EQ(firstPages.Lookup(kPageElement, none), 0) << "kind 2 has no page span";
}

// Moving the lamp from page 5 to 7 in the database: boxes on the old first page take the element
// offset (30, 20), the box landing on the new first page gives it back, the variant-free box moves
// once for both variants, boxes that do not count stay.
TEST_F(ElementPageSpan, MovingAStoredElementMovesItsStoredComponents) {
    Uncache(kLamp, {kNorth, kSouth});
    ZTObjArr moved;
    int32_t changed = 0;
    ASSERT_EQ(elements->SetElementPages(proKeyObj(kLamp, kNorth), 7, 9, 1, moved, changed), 0) << log.All();
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(StoredPages(kLamp, kNorth), "7 9 2");
    EXPECT_EQ(StoredPages(kLamp, kSouth), "7 9 2");
    EXPECT_EQ(Stored(13600610, kNorth), "-2 1020 30 2");
    EXPECT_EQ(Stored(13600611, 0), "0 70 -10 2");
    EXPECT_EQ(Stored(13600612, kSouth), "-2 130 30 2");
    EXPECT_EQ(Stored(13600613, kNorth), "3 100 10 1") << "an unlinked box does not count";
    EXPECT_EQ(Stored(13600614, kNorth), "3 100 10 1") << "an unplaced box does not count";
    ASSERT_EQ(moved.GetCount(), 1);
    EXPECT_EQ(static_cast<const komKeyObj *>(moved.GetAt(0))->komkeyi, 13600611);

    // The same pages again change nothing.
    ZTObjArr again;
    ASSERT_EQ(elements->SetElementPages(proKeyObj(kLamp, kNorth), 7, 9, 1, again, changed), 0);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(StoredPages(kLamp, kNorth), "7 9 2");
    EXPECT_EQ(Stored(13600610, kNorth), "-2 1020 30 2");
}

// A failing write of the element row leaves its components where they were: they belong together.
TEST_F(ElementPageSpan, AFailedElementWriteKeepsItsComponentsInPlace) {
    Uncache(kLamp, {kNorth, kSouth});
    Sql("CREATE TRIGGER span_refuse BEFORE UPDATE ON pro WHEN NEW.prokeyi = 13600600 AND NEW.prokavkeyi = 13600001 "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    ZTObjArr moved;
    int32_t changed = 0;
    EXPECT_NE(elements->SetElementPages(proKeyObj(kLamp, kNorth), 7, 9, 1, moved, changed), 0);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(moved.GetCount(), 0);
    EXPECT_EQ(StoredPages(kLamp, kNorth), "5 5 1");
    EXPECT_EQ(Stored(13600610, kNorth), "0 990 10 1");
    EXPECT_EQ(Stored(13600611, 0), "2 100 10 1");
    EXPECT_EQ(StoredPages(kLamp, kSouth), "5 5 1") << "the first error ends the move";
    proData reread;
    ASSERT_EQ(ClientProMgr(model).LoadByKey(proKeyObj(kLamp, kNorth), reread), 0);
    EXPECT_EQ(reread.prosnei, 5) << "the rolled-back row is not read again";
}

TEST_F(ElementPageSpan, MovingACachedElementMovesItsCachedComponents) {
    const int32_t element = kCachedElements;
    CacheElementRow(element, kNorth, 5, 30, 20);
    CacheElementRow(element, kSouth, 5, 30, 20);
    ASSERT_EQ(components->RegisterComponent(Box(kCachedComponents, kNorth, element, 0, 100)), 0);
    ASSERT_EQ(components->RegisterComponent(Box(kCachedComponents + 1, 0, element, 2, 200)), 0);
    ASSERT_EQ(components->RegisterComponent(Box(kCachedComponents + 2, kSouth, element, 2, 300)), 0);
    ASSERT_EQ(components->RegisterComponent(Box(kCachedComponents + 3, kNorth, element, 1, 400, 100, 10, 50, 2)), 0);

    ZTObjArr moved;
    int32_t changed = 0;
    ASSERT_EQ(elements->SetElementPages(proKeyObj(element, kNorth), 7, 8, 1, moved, changed), 0);
    EXPECT_EQ(changed, 1);
    for (int32_t variant : {kNorth, kSouth}) {
        const Element *cached = elements->FindElement(proKeyObj(element, variant), 0);
        ASSERT_NE(cached, nullptr);
        EXPECT_EQ(cached->GetData().prosnei, 7);
        EXPECT_EQ(cached->GetData().prosnli, 8);
        EXPECT_EQ(cached->GetState(), 2) << "modified";
    }
    EXPECT_EQ(Placed(kCachedComponents, kNorth), "-2 130 30");
    EXPECT_EQ(Placed(kCachedComponents + 1, 0), "0 170 -10") << "moved once for both variants";
    EXPECT_EQ(Placed(kCachedComponents + 2, kSouth), "0 270 -10");
    EXPECT_EQ(Placed(kCachedComponents + 3, kNorth), "1 400 10") << "not placed";
    ASSERT_EQ(moved.GetCount(), 1);
    EXPECT_EQ(static_cast<const komKeyObj *>(moved.GetAt(0))->komkeyi, kCachedComponents + 1);

    // Only the last page changing moves nothing.
    ZTObjArr again;
    ASSERT_EQ(elements->SetElementPages(proKeyObj(element, kNorth), 7, 9, 0, again, changed), 0);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(elements->FindElement(proKeyObj(element, kNorth), 0)->GetData().prosnli, 9);
    EXPECT_EQ(elements->FindElement(proKeyObj(element, kSouth), 0)->GetData().prosnli, 8);
    EXPECT_EQ(Placed(kCachedComponents, kNorth), "-2 130 30");
}

// The chair stored on page 4 has its one box on the page after: recalculating moves it to page 5
// and the box to its new first page, and marks the document for the compressor when compression
// is on and the document's status allows editing its components.
struct MarkerCase {
    bool compression;
    int32_t allow;
    bool marked;
};

class ElementPageMarker : public ElementPageSpan, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(ElementPageMarker, RecalculatingMovesElementsAndMarksTheDocument) {
    const MarkerCase &c = GetParam();
    if (c.compression) {
        Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Compressor', "
            "'CompressionEnabled', 'Y')");
        ClientCentralConfigMgr(factory).Clear();
        ASSERT_EQ(CentralConfig(factory).Load(), 0);
        ASSERT_EQ(CentralConfig(factory).GetCompressionEnabled(), 1);
    }
    auto *rights = new ScriptedDocumentRights(model);
    rights->allow = c.allow;
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IDocumentRightsMgr::kInterfaceId, rights), 0);
    CacheStoredComponents({kLamp, kChair});

    ASSERT_EQ(elements->RecalculateElementPages(dokKeyObj(kDocument, kNorth), kWidth, 0, 10), 0) << log.All();
    const Element *chair = elements->FindElement(proKeyObj(kChair, kNorth), 0);
    ASSERT_NE(chair, nullptr);
    EXPECT_EQ(chair->GetData().prosnei, 5);
    EXPECT_EQ(chair->GetData().prosnli, 5);
    EXPECT_EQ(Placed(kChairBox, kNorth), "0 70 -10");
    const Element *lamp = elements->FindElement(proKeyObj(kLamp, kNorth), 0);
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->GetData().prosnei, 5);
    EXPECT_EQ(lamp->GetData().prosnli, 8);
    EXPECT_EQ(document->IsMarked(7), c.marked ? 1 : 0);
    EXPECT_EQ(rights->asked.empty(), !c.compression);
    for (int32_t file : rights->asked)
        EXPECT_EQ(file, kNorthFile);
    EXPECT_EQ(StoredPages(kChair, kNorth), "4 4 1") << "cached elements change in memory only";
}

INSTANTIATE_TEST_SUITE_P(CompressionAndRights, ElementPageMarker,
                         ::testing::Values(MarkerCase{true, 1, true}, MarkerCase{true, 0, false},
                                           MarkerCase{false, 1, false}));

TEST_F(ElementPageSpan, RecalculatingWithArgumentsOutOfRangeChangesNothing) {
    CacheStoredComponents({kChair});
    struct Case {
        int32_t document, variant;
        double width, tolerance;
    };
    // Key 0, no page width, no tolerance, a variant in which the document is not open, a document
    // that is not open.
    const Case cases[] = {{0, kNorth, kWidth, 10},        {kDocument, kNorth, 0, 10},      {kDocument, kNorth, -5, 10},
                          {kDocument, kNorth, kWidth, 0}, {kDocument, kSouth, kWidth, 10}, {13600199, 0, kWidth, 10}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.document) + " " + std::to_string(c.variant) + " " + std::to_string(c.width) +
                     " " + std::to_string(c.tolerance));
        EXPECT_EQ(elements->RecalculateElementPages(dokKeyObj(c.document, c.variant), c.width, 0, c.tolerance), 0);
        EXPECT_EQ(elements->FindElement(proKeyObj(kChair, kNorth), 0)->GetData().prosnei, 4);
        EXPECT_EQ(Placed(kChairBox, kNorth), "1 100 10");
    }
}

} // namespace element_page_span_test
