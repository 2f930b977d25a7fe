// The element placement order on lists of elements: columns by the threshold rule, reading order,
// group elements, page elements and the elements that lose their number.
#include "modules/sections/zereder/ElePlacementOrder.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTRealRect.h"
#include "datamodel/proData.h"
#include "modules/sections/zereder/ElePlacementElements.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace ele_placement_order_test {

// A document's elements in memory; the writes are recorded in order.
class DocumentElements : public ElePlacementElements {
public:
    // Type as the tests use it: 0 is an ordinary element, 1 a group with subElements, 2 a page
    // element. Version starts at 1, so a 2 after a run shows that the row was taken over with a
    // raised version.
    struct Element {
        int16_t type = 0;
        int16_t number = 0;
        ZTRealRect extent;
        std::vector<int32_t> subElements;
        int16_t version = 1;
    };
    // Keeps the order of the Put calls, which the map would lose by sorting on the key.
    std::vector<int32_t> order;
    std::map<int32_t, Element> elements;
    std::vector<std::pair<int32_t, int16_t>> written;
    // Any value other than 0 makes each WriteElementRow return it before anything is recorded.
    int32_t failWritesWith = 0;

    // Use each key once per document: a second call would list the key twice in order while
    // overwriting its one map entry.
    void Put(int32_t key, int16_t type, int16_t number, const ZTRealRect &extent,
             std::vector<int32_t> subElements = {}) {
        order.push_back(key);
        Element &e = elements[key];
        e.type = type;
        e.number = number;
        e.extent = extent;
        e.subElements = std::move(subElements);
    }
    int32_t GetElementKeys(ZTKeyArr &keys) override {
        for (int32_t key : order)
            if (const int32_t rc = keys.Add(key); rc != 0)
                return rc;
        return 0;
    }
    // A missing key is reported through found = 0 with return code 0, and row is then left as the
    // caller passed it.
    int32_t GetElement(int32_t prokeyi, proData &row, int32_t &found) override {
        auto it = elements.find(prokeyi);
        found = it != elements.end();
        if (found) {
            row.prokeyi = prokeyi;
            row.protyps = it->second.type;
            row.proapns = it->second.number;
            row.provnrs = it->second.version;
        }
        return 0;
    }
    // An element put in with a default ZTRealRect stands for one without a place. The lookup would
    // also create an entry for an unknown key, so no error comes back for one.
    int32_t GetExtent(int32_t prokeyi, ZTRealRect &extent) override {
        extent = elements[prokeyi].extent;
        return 0;
    }
    int32_t GetSubElements(int32_t prokeyi, ZTKeyArr &keys) override {
        for (int32_t key : elements[prokeyi].subElements)
            if (const int32_t rc = keys.Add(key); rc != 0)
                return rc;
        return 0;
    }
    // The comparison has to come before the two assignments, otherwise changed would be 0 on every
    // call.
    int32_t UpdateElementRow(const proData &row, int32_t &changed) override {
        Element &e = elements[row.prokeyi];
        changed = e.number != row.proapns || e.version != row.provnrs;
        e.number = row.proapns;
        e.version = row.provnrs;
        return 0;
    }
    // Only records the write; the element's own number and version change in UpdateElementRow.
    // Keeping the two apart lets a test see whether a failed write still reached the element.
    int32_t WriteElementRow(const proData &row) override {
        if (failWritesWith)
            return failWritesWith;
        written.emplace_back(row.prokeyi, row.proapns);
        return 0;
    }
};

// The share is measured against the element's own width. From 450 to 850 with columns of 500, 50
// of 400 units (12.5 %) lie in column 0, below 25 %, so column 1 counts. From 380 to 780 it is 120
// of 400 (30 %), so the element stays. Measured against the column width, 120 would fall short of
// 125 and the second case would move too.
TEST(ElePlacementOrderPlaceTest, TheThresholdDecidesTheColumnAndTheSpreadFlag) {
    struct Case {
        const char *name;
        ZTRealRect extent;
        int16_t percent;
        int32_t pageSpan;
        int16_t column;
        int32_t spread;
    } cases[] = {
        {"narrow part left in column 0: counts for column 1", {450, 10, 850, 60}, 25, 1, 1, 0},
        {"wide enough in column 0: stays, and reaches into column 1", {380, 10, 780, 60}, 25, 1, 0, 1},
        {"percentage 0: the page of the left edge", {450, 10, 850, 60}, 0, 1, 0, 1},
        {"last column of the span: never moved further", {950, 10, 1350, 60}, 25, 1, 1, 0},
        {"inside column 0", {10, 10, 300, 60}, 25, 1, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Starts at -1, which no case expects, so an expected column 0 can only come from Place.
        int16_t column = -1;
        int32_t x = 0, y = 0, spread = 0;
        ElePlacementOrder::Place(c.extent, 500, c.percent, c.pageSpan, column, x, y, spread);
        EXPECT_EQ(column, c.column);
        EXPECT_EQ(spread, c.spread);
    }
    int16_t column = 0;
    int32_t x = 0, y = 0, spread = 0;
    // Coordinates come back as whole numbers, rounded to the nearest: 10.4 gives 10 and 20.5 gives
    // 21.
    ElePlacementOrder::Place({10.4, 20.5, 30, 40}, 500, 25, 1, column, x, y, spread);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 21);
    ElePlacementOrder::Place({10, 20, 30, 40}, 0, 25, 1, column, x, y, spread);
    EXPECT_EQ(column, 0) << "without a reference width every element counts for column 0";
}

// Column 0 holds 101 and 102 at the same top 100, ordered by their left edges 50 and 300, then 103
// at 300. Column 1 starts again at 1 with 104 at top 50. Group 105 follows through its sub-element
// 106 at top 200, although its own top is 400, and 110 comes third.
TEST(ElePlacementOrderTest, ElementsAreNumberedInReadingOrderPerColumn) {
    DocumentElements doc;
    doc.Put(101, 0, 0, ZTRealRect{50, 100, 150, 200});
    doc.Put(103, 0, 0, ZTRealRect{60, 300, 160, 400});
    doc.Put(102, 0, 0, ZTRealRect{300, 100, 400, 150});
    doc.Put(104, 0, 0, ZTRealRect{550, 50, 650, 100});
    // A group element below its sub-elements: it takes the place of the first of them.
    doc.Put(105, 1, 0, ZTRealRect{520, 400, 700, 500}, {106, 107});
    doc.Put(106, 0, 4, ZTRealRect{520, 200, 600, 250});
    doc.Put(107, 0, 0, ZTRealRect{620, 300, 700, 350});
    doc.Put(108, 2, 0, ZTRealRect{10, 10, 20, 20});
    doc.Put(109, 0, 5, ZTRealRect());
    doc.Put(110, 0, 3, ZTRealRect{700, 600, 800, 650});
    ElePlacementOrder order(doc, 110, 1, 500, 25, 99);
    ASSERT_EQ(order.Run(), 0);
    const std::map<int32_t, int16_t> expected = {{101, 1}, {102, 2}, {103, 3},  {104, 1}, {105, 2},
                                                 {106, 0}, {107, 0}, {108, 99}, {109, 0}, {110, 3}};
    // Sub-elements 106 and 107 end at 0 because only their group carries a number.
    for (const auto &[key, number] : expected)
        EXPECT_EQ(doc.elements[key].number, number) << key;
    // What did not change is not written; the page element keeps its version.
    const std::vector<std::pair<int32_t, int16_t>> written = {{108, 99}, {101, 1}, {102, 2}, {103, 3},
                                                              {104, 1},  {105, 2}, {106, 0}, {109, 0}};
    // The page element is written first, then the placed elements in reading order, with 106 right
    // after its group, and last 109, which has no place. 107 was already 0 and 110 already 3, so
    // neither appears.
    EXPECT_EQ(doc.written, written);
    EXPECT_EQ(doc.elements[108].version, 1);
    EXPECT_EQ(doc.elements[101].version, 2);
    EXPECT_EQ(doc.elements[110].version, 1);
}

// 201 keeps 30 % of its width in column 0 and ends at 780, beyond 500, which joins the counts of
// both columns. The order still goes column by column: 203 at top 200 comes before 202 at top 100,
// because 202 lies in column 1.
TEST(ElePlacementOrderTest, AnElementReachingIntoTheNextColumnNumbersThroughAllColumns) {
    DocumentElements doc;
    doc.Put(201, 0, 0, ZTRealRect{380, 10, 780, 60});
    doc.Put(202, 0, 0, ZTRealRect{600, 100, 700, 150});
    doc.Put(203, 0, 0, ZTRealRect{10, 200, 100, 250});
    ElePlacementOrder order(doc, 110, 1, 500, 25, 0);
    ASSERT_EQ(order.Run(), 0);
    EXPECT_EQ(doc.elements[201].number, 1);
    EXPECT_EQ(doc.elements[203].number, 2);
    EXPECT_EQ(doc.elements[202].number, 3) << "column 1 does not restart the count";
}

// When no element has a place (every one lost its components), the old numbers still go: kept,
// they would order elements that no longer stand on the pages.
TEST(ElePlacementOrderTest, ElementsWithoutAPlaceLoseTheirNumberAlsoWhenNoneIsPlaced) {
    // Group 403 has only 401 as a sub-element, and neither has an extent, so the group has no
    // place to take over. The page element still gets its fixed number 99.
    DocumentElements doc;
    doc.Put(401, 0, 7, ZTRealRect());
    doc.Put(402, 2, 0, ZTRealRect{10, 10, 20, 20});
    doc.Put(403, 1, 2, ZTRealRect(), {401});
    ElePlacementOrder order(doc, 110, 1, 500, 25, 99);
    ASSERT_EQ(order.Run(), 0);
    EXPECT_EQ(doc.elements[401].number, 0);
    EXPECT_EQ(doc.elements[403].number, 0);
    EXPECT_EQ(doc.elements[402].number, 99);
    EXPECT_EQ(doc.written, (std::vector<std::pair<int32_t, int16_t>>{{402, 99}, {401, 0}, {403, 0}}));
}

TEST(ElePlacementOrderTest, AWriteErrorEndsTheStepWithIt) {
    DocumentElements doc;
    doc.Put(301, 0, 0, ZTRealRect{10, 10, 20, 20});
    doc.failWritesWith = 0xE0003;
    ElePlacementOrder order(doc, 110, 0, 500, 25, 0);
    EXPECT_EQ(order.Run(), 0xE0003);
    // The number would have become 1, so the 0 shows that the row is written first and handed to
    // the element only after that succeeds.
    EXPECT_EQ(doc.elements[301].number, 0) << "the element takes over only a written row";
    // A document without elements is no error: Run has nothing to number and returns 0.
    DocumentElements empty;
    ElePlacementOrder none(empty, 110, 0, 500, 25, 0);
    EXPECT_EQ(none.Run(), 0);
}

} // namespace ele_placement_order_test
