// The rows of a self-sorting list in the order of their primary and secondary sort columns:
// numbers of any length by value, mixed texts as text, dates, directions and unsorted models.
#include "app/core/ListBoxSorter.h"

#include "base/core/list/MCData2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace list_box_sorter_test {

// Columns 1 (numeric), 2 (text), 3 (date) and 4 (numeric, not sortable); cells by column and key.
class Model : public MCData2 {
public:
    Model() {
        for (int32_t id : {1, 2, 3})
            EXPECT_EQ(AddColumnWithTitle(id, 1, ZTWString(u"T"), 40, -1, -1), 0);
        EXPECT_EQ(AddColumnWithTitle(4, kColumnNotSortable, ZTWString(u"T"), 40, -1, -1), 0);
    }
    ZTWString GetCellText(int32_t column, int32_t key) override {
        auto it = cells.find({column, key});
        return it == cells.end() ? ZTWString() : ZTWString(it->second.c_str());
    }
    // Adds a row with its texts of columns 1, 2 and 3.
    void Row(int32_t key, std::u16string number, std::u16string text, std::u16string date = u"") {
        EXPECT_EQ(AddRow(key), 0);
        cells[{1, key}] = std::move(number);
        cells[{2, key}] = std::move(text);
        cells[{3, key}] = std::move(date);
        cells[{4, key}] = u"7";
    }
    std::map<std::pair<int32_t, int32_t>, std::u16string> cells;
};

ZTKeyArr Ids(std::initializer_list<int32_t> ids) {
    ZTKeyArr keys;
    for (int32_t id : ids)
        EXPECT_EQ(keys.Add(id), 0);
    return keys;
}

std::vector<int32_t> Sorted(Model &model, std::vector<int32_t> before = {}) {
    ZTKeyArr keys;
    for (int32_t key : before)
        EXPECT_EQ(keys.Add(key), 0);
    ListBoxSorter sorter(&model, Ids({1, 4}), Ids({3}));
    EXPECT_EQ(sorter.Sort(keys), 0);
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(keys.GetAt(i));
    return out;
}

TEST(ListBoxSorterTest, OrdersByTheSortColumnsInTheirDirections) {
    const struct {
        const char *name;
        int32_t primary;   // display position, -1 unsorted
        int32_t secondary; // display position, -1 none
        int32_t primaryDescending;
        int32_t secondaryDescending;
        std::vector<std::vector<std::u16string>> rows; // key 1, 2, ...: number, text, date
        std::vector<int32_t> expected;
    } cases[] = {
        {"9 before 10 in a numeric column", 0, -1, 0, 0, {{u"10", u"a"}, {u"9", u"b"}, {u"100", u"c"}}, {2, 1, 3}},
        {"10a and 9 compare as text", 0, -1, 0, 0, {{u"9", u"a"}, {u"10a", u"b"}}, {2, 1}},
        {"numbers past any integer type, leading zeros",
         0,
         -1,
         0,
         0,
         {{u"99999999999999999999999999999", u""},
          {u"100000000000000000000000000000", u""},
          {u"2147483648", u""},
          {u"0003", u""},
          {u"1", u""}},
         {5, 4, 3, 1, 2}},
        {"a difference past 32 bits keeps the order descending",
         0,
         -1,
         1,
         0,
         {{u"4294967296", u""}, {u"1", u""}, {u"2147483647", u""}},
         {1, 3, 2}},
        {"text ignores case", 1, -1, 0, 0, {{u"", u"beta"}, {u"", u"Alpha"}, {u"", u"GAMMA"}}, {2, 1, 3}},
        {"texts equal but for case tie: the secondary decides", 1, 0, 0, 0,
         {{u"5", u"b"}, {u"3", u"B"}, {u"4", u"a"}}, {3, 2, 1}},
        {"text in the user's collation after folding",
         1,
         -1,
         0,
         0,
         {{u"", u"Zebra"}, {u"", u"\u00e4pfel"}, {u"", u"Apfel"}, {u"", u"b\u00e4r"}, {u"", u"BAR"}},
         {3, 2, 5, 4, 1}},
        {"descending primary, equal texts: the secondary ascending",
         0,
         1,
         1,
         0,
         {{u"5", u"b"}, {u"5", u"a"}, {u"9", u"z"}, {u"5", u"c"}},
         {3, 2, 1, 4}},
        {"descending primary, equal texts: the secondary descending",
         0,
         1,
         1,
         1,
         {{u"5", u"b"}, {u"5", u"a"}, {u"9", u"z"}, {u"5", u"c"}},
         {3, 4, 1, 2}},
        {"dates by date, not by text",
         2,
         -1,
         0,
         0,
         {{u"", u"", u"2024-03-01"}, {u"", u"", u"2023-12-31"}, {u"", u"", u"2024-01-15"}},
         {2, 3, 1}},
        {"an empty model gives no keys", 0, -1, 0, 0, {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Model model;
        int32_t key = 1;
        for (const auto &row : c.rows) {
            model.Row(key++, row[0], row[1], row.size() > 2 ? row[2] : u"");
        }
        model.m_sortColumn = c.primary;
        model.m_secondarySortColumn = c.secondary;
        model.m_sortDescending = c.primaryDescending;
        model.m_secondarySortDescending = c.secondaryDescending;
        EXPECT_EQ(Sorted(model, {42}), c.expected);
    }
}

TEST(ListBoxSorterTest, AnUnsortedModelOrAColumnThatDoesNotSortLeavesTheOrderAlone) {
    Model model;
    model.Row(1, u"3", u"c");
    model.Row(2, u"1", u"a");
    // Sort position -1: the output is untouched and the result 0.
    EXPECT_EQ(Sorted(model, {42, 43}), (std::vector<int32_t>{42, 43}));
    // No model: the same.
    ZTKeyArr keys = Ids({42});
    ListBoxSorter none(nullptr, Ids({1}), Ids({}));
    EXPECT_EQ(none.Sort(keys), 0);
    EXPECT_EQ(keys.GetCount(), 1);
    // A primary column flagged not sortable makes every row compare equal: every key comes back.
    model.m_sortColumn = 3;
    std::vector<int32_t> all = Sorted(model, {42});
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<int32_t>{1, 2}));
    _ListBoxSorter order(&model, Ids({1, 4}), Ids({3}));
    EXPECT_EQ(order.GetPrimaryColumn(), -1);
    _ListBoxSortEntry a{1, ZTWString(u"1"), ZTWString()};
    _ListBoxSortEntry b{2, ZTWString(u"2"), ZTWString()};
    EXPECT_EQ(order.Compare(a, b), 0);
}

TEST(ListBoxSorterTest, DigitStringsCompareByValue) {
    const struct {
        const char16_t *a;
        const char16_t *b;
        int32_t sign;
    } cases[] = {
        {u"9", u"10", -1},
        {u"10", u"9", 1},
        {u"007", u"7", 0},
        {u"", u"0", 0},
        {u"12345678901234567890123", u"12345678901234567890124", -1},
        {u"9223372036854775808", u"9223372036854775807", 1},
    };
    int32_t index = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(index++);
        EXPECT_EQ(_ListBoxSorter::CompareDigits(ZTWString(c.a), ZTWString(c.b)), c.sign);
    }
}

} // namespace list_box_sorter_test
