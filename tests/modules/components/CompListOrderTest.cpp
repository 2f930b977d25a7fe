// The order rules of the component list without a host: numeric and text columns, descending,
// the columns that do not sort, and the order a move of rows gives.
#include "modules/compui/CompListOrder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace comp_list_order_test {

using Rows = std::vector<int32_t>;

TEST(CompListOrderTest, IdPageAndPosNoSortByNumberTheOtherColumnsByTextIgnoringCase) {
    // Row keys 1 to 4 with their cell text.
    const std::map<int32_t, std::u16string> texts = {{1, u"10"}, {2, u"9"}, {3, u"b"}, {4, u"A"}};
    const auto textOf = [&texts](int32_t row) { return texts.at(row); };
    const Rows rows = {1, 2, 3, 4};
    struct Case {
        int32_t column;
        bool descending;
        Rows expected;
    };
    const Case cases[] = {
        {5, false, {3, 4, 2, 1}}, // "b" and "A" count 0, kept in order; 9 before 10
        {9, false, {3, 4, 2, 1}}, {4, true, {1, 2, 4, 3}},   {3, false, {1, 2, 4, 3}}, // text: "10" < "9" < "A" < "b"
        {2, true, {3, 4, 2, 1}},  {15, false, {1, 2, 3, 4}}, // the predecessor columns do not sort
        {0, false, {1, 2, 3, 4}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(CompListOrder::Sort(rows, c.column, c.descending, textOf), c.expected);
    }
}

TEST(CompListOrderTest, RowsMoveOnlyUnderPosNoAndKeepTheOthersAroundTheTarget) {
    for (int32_t column = 0; column <= 19; ++column)
        EXPECT_EQ(CompListOrder::CanMoveRows(column), column == CompListOrder::kPosNoColumn) << column;
    const Rows rows = {10, 20, 30, 40, 50};
    struct Case {
        const char *name;
        int32_t target;
        Rows moved;
        bool descending;
        Rows expected;
    };
    const Case cases[] = {
        {"down, before 50", 4, {10, 30}, false, {20, 40, 10, 30, 50}},
        {"up to the top, order as given", 0, {50, 20}, false, {50, 20, 10, 30, 40}},
        {"to the end", 5, {20}, false, {10, 30, 40, 50, 20}},
        {"target past the end", 9, {10}, false, {20, 30, 40, 50, 10}},
        {"shown descending: stored the other way round", 0, {30}, true, {50, 40, 20, 10, 30}},
        {"unknown and repeated keys", 1, {99, 40, 40}, false, {10, 40, 20, 30, 50}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CompListOrder::MovedOrder(rows, c.target, c.moved, c.descending), c.expected);
    }
}

} // namespace comp_list_order_test
