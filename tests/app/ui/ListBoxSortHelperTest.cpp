// The row keys of a list model in the order of its sort columns: digit texts of a numeric column
// by value (leading zeros and lengths past any integer type included), an empty or mixed text as
// text, dates of a date column by date, each column in its direction, ties kept in order.
#include "app/ui/ListBoxSortHelper.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCData2.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace list_box_sort_helper_test {

// Columns 1 (numeric), 2 (text) and 3 (date); cells by column and row key.
class Model : public MCData2 {
public:
    Model() {
        for (int32_t id : {1, 2, 3})
            EXPECT_EQ(AddColumnWithTitle(id, 1, ZTWString(u"T"), 40, -1, -1), 0);
    }
    ZTWString GetCellText(int32_t column, int32_t key) override {
        auto it = cells.find({column, key});
        return it == cells.end() ? ZTWString() : ZTWString(it->second.c_str());
    }
    std::map<std::pair<int32_t, int32_t>, std::u16string> cells;
};

TEST(ListBoxSortHelperTest, OrdersTheKeysByTheSortColumnsAsTheirKindsSay) {
    const struct {
        const char *name;
        int32_t primary;   // display position, -1 unsorted
        int32_t secondary; // display position, -1 none
        int32_t primaryDescending;
        int32_t secondaryDescending;
        std::vector<std::vector<std::u16string>> rows; // key 1, 2, ...: number, text, date
        std::vector<int32_t> expected;
    } cases[] = {
        {"9 before 10 in a numeric column", 0, -1, 0, 0, {{u"10", u""}, {u"9", u""}, {u"100", u""}}, {2, 1, 3}},
        {"leading zeros spell no value, zero is the least",
         0,
         -1,
         0,
         0,
         {{u"0003", u""}, {u"000", u""}, {u"2", u""}, {u"0", u""}, {u"10", u""}},
         {2, 4, 3, 1, 5}},
        {"numbers past any integer type",
         0,
         -1,
         0,
         0,
         {{u"100000000000000000000000000000", u""}, {u"99999999999999999999999999999", u""}, {u"4294967296", u""}},
         {3, 2, 1}},
        {"10a and an empty text compare as text", 0, -1, 0, 0, {{u"9", u""}, {u"10a", u""}, {u"", u""}}, {3, 2, 1}},
        {"descending numbers", 0, -1, 1, 0, {{u"9", u""}, {u"10", u""}, {u"1", u""}}, {2, 1, 3}},
        {"text ignores case", 1, -1, 0, 0, {{u"", u"beta"}, {u"", u"Alpha"}, {u"", u"GAMMA"}}, {2, 1, 3}},
        {"the secondary breaks ties in its own direction",
         1,
         0,
         0,
         1,
         {{u"5", u"b"}, {u"30", u"a"}, {u"7", u"b"}, {u"4", u"a"}},
         {2, 4, 3, 1}},
        {"equal rows keep their order", 1, -1, 0, 0, {{u"", u"x"}, {u"", u"X"}, {u"", u"x"}}, {1, 2, 3}},
        {"dates by date, unreadable ones as text",
         2,
         -1,
         0,
         0,
         {{u"", u"", u"01.03.2024"}, {u"", u"", u"31.12.2023"}, {u"", u"", u"15.01.2024"}},
         {2, 3, 1}},
        {"an unsorted model keeps the keys", -1, -1, 0, 0, {{u"2", u""}, {u"1", u""}}, {1, 2}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Model model;
        ZTKeyArr keys;
        int32_t key = 1;
        for (const auto &row : c.rows) {
            model.cells[{1, key}] = row[0];
            model.cells[{2, key}] = row[1];
            model.cells[{3, key}] = row.size() > 2 ? row[2] : u"";
            ASSERT_EQ(keys.Add(key++), 0);
        }
        model.m_sortColumn = c.primary;
        model.m_secondarySortColumn = c.secondary;
        model.m_sortDescending = c.primaryDescending;
        model.m_secondarySortDescending = c.secondaryDescending;
        const ListBoxSortHelper helper(model, {1}, {3});
        ASSERT_EQ(helper.Sort(keys), 0);
        std::vector<int32_t> order;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            order.push_back(keys.GetAt(i));
        EXPECT_EQ(order, c.expected);
    }
}

} // namespace list_box_sort_helper_test
