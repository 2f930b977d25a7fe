// The column side of the list data model: adding, moving and removing columns, their defaults,
// cell colours, and the column layout stored in a configuration section and read back.
#include "base/core/list/MCDataBas2.h"

#include "base/core/list/MCData2.h"
#include "base/core/list/_MCColDef2.h"
#include "base/core/misc/ZTConfig.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace mc_data_bas2_test {

// One section's keys in memory; a key written without a value goes.
class MemConfig : public ZTConfig {
public:
    // The return value is the stored length, so a missing key answers 0 even when the fallback
    // fills the output. A null fallback gives an empty text.
    int32_t GetString(const char *key, ZTString &out, const char *fallback) override {
        auto it = values.find(key);
        out = ZTString(it != values.end() ? it->second.c_str() : fallback ? fallback : "");
        return it != values.end() ? static_cast<int32_t>(it->second.size()) : 0;
    }
    int32_t SetString(const char *key, const char *value) override {
        if (!value || !*value)
            values.erase(key);
        else
            values[key] = value;
        // Erasing a key counts as a write too, so a count of 0 proves that SetString was not
        // called at all.
        ++writes;
        return 1;
    }
    int32_t Save() override { return 0; }
    std::map<std::string, std::string> values;
    int32_t writes = 0;
};

class Model : public MCData2 {
public:
    // The name is the prefix of the layout keys, which is why the tests below look for keys such
    // as LOrder1 and LWidth3.
    Model() { m_name = ZTString("L"); }
    ZTWString GetCellText(int32_t, int32_t) override { return ZTWString(); }
};

// Positions run from 0 to the column count less one, and the result holds the ids from the first
// position to the last.
std::vector<int32_t> Order(MCDataBas2 &model) {
    std::vector<int32_t> out;
    for (int32_t p = 0; p < model.GetColumnCount(); ++p)
        out.push_back(model.GetColumnIdAt(p));
    return out;
}

// Columns A to D are ids 1 to 4, left aligned, 20 to 50 wide.
void AddFour(MCDataBas2 &model, int32_t flagsOfD = 1) {
    // The width follows from the id: 10 + 10 * 1 is 20 for column 1 and 10 + 10 * 4 is 50 for
    // column 4. The differing widths let a test tell a column's own width from another's. A failed
    // ASSERT leaves only this helper, not the test that called it.
    for (int32_t id = 1; id <= 4; ++id)
        ASSERT_EQ(model.AddColumnWithTitle(id, id == 4 ? flagsOfD : 1, ZTWString(u"T"), int16_t(10 + 10 * id), -1, -1),
                  0);
}

TEST(MCDataBas2, ColumnsKeepTheirValuesAndUndefinedIdsAnswerTheDefaults) {
    Model model;
    // Id 7 at position 0 keeps ids and positions apart, so a lookup that mixed them up would fail
    // below.
    ASSERT_EQ(model.AddColumnWithTextId(7, 2, 0x60584, 300, 12, 99), 0);
    EXPECT_EQ(model.GetColumnWidth(7), 300);
    EXPECT_EQ(model.GetColumnTitleId(7), 0x60584);
    EXPECT_EQ(model.GetColumnPaletteId(7), 12);
    EXPECT_EQ(model.HasColumnPaletteKeys(7), 1);
    EXPECT_EQ(model.GetColumnFlags(7), 2);
    // A second column of the same id is refused and leaves the order alone.
    EXPECT_EQ(model.AddColumnWithTitle(7, 1, ZTWString(u"x"), 10, -1, -1), 0x70020);
    EXPECT_EQ(Order(model), (std::vector<int32_t>{7}));

    // The components start at 1 so that the white answered for the undefined column 8 must have
    // been written by the call.
    int16_t r = 1, g = 1, b = 1;
    model.GetColumnColor(8, r, g, b);
    EXPECT_EQ((std::vector<int16_t>{r, g, b}), (std::vector<int16_t>{255, 255, 255}));
    model.SetColumnColor(7, 0x12, 0x34, 0x56);
    model.GetColumnColor(7, r, g, b);
    EXPECT_EQ((std::vector<int16_t>{r, g, b}), (std::vector<int16_t>{0x12, 0x34, 0x56}));
    EXPECT_EQ(model.GetColumnWidth(8), 10);
    EXPECT_EQ(model.GetColumnTitleId(8), -1);
    EXPECT_EQ(model.GetColumnPaletteId(8), -1);
    EXPECT_EQ(model.GetColumnPosition(8), -1);
    // Position 1 lies past the only column and answers 0, whereas an unknown id asked for its
    // position answers -1.
    EXPECT_EQ(model.GetColumnIdAt(1), 0);

    model.SetColumnTitle(7, ZTWString(u"Fields"), -1);
    EXPECT_EQ(model.GetColumnTitle(7), ZTWString(u"Fields"));
    // A title id replaces the title text set just before, so the text reads as empty afterwards.
    model.SetColumnTitleId(7, 0x60585);
    EXPECT_TRUE(model.GetColumnTitle(7).IsEmpty());

    model.SetColumnFilter(7, 2, ZTWString(u"ab"));
    // The model-wide mark follows the columns' filter modes: mode 2 raises it, and setting the
    // only filtered column back to mode 0 drops it again.
    EXPECT_EQ(model.m_anyFilter, 1);
    model.SetColumnFilterMode(7, 0);
    EXPECT_EQ(model.m_anyFilter, 0);
    EXPECT_EQ(model.RemoveColumn(7, 0), 0);
    EXPECT_EQ(model.GetColumnCount(), 0);
    EXPECT_EQ(model.GetColumnPosition(7), -1);
}

TEST(MCDataBas2, ALeadingColumnMakesTheColumnsBeforeItLeading) {
    Model model;
    ASSERT_EQ(model.AddColumnWithTitle(1, 1, ZTWString(u"A"), 10, -1, -1), 0);
    ASSERT_EQ(model.AddColumnWithTitle(2, 1, ZTWString(u"B"), 10, -1, -1), 0);
    // Only the third column is added with the leading flag. The loop then finds the flag on
    // columns 1 and 2 as well, so adding a column can change the flags of columns already there.
    ASSERT_EQ(model.AddColumnWithTitle(3, 1 | MCDataBas2::kColumnLeading, ZTWString(u"C"), 10, -1, -1), 0);
    for (int32_t id = 1; id <= 3; ++id)
        EXPECT_NE(model.GetColumnFlags(id) & MCDataBas2::kColumnLeading, 0) << id;
}

TEST(MCDataBas2, MovedColumnsTakeTheSortColumnWithThem) {
    // Both numbers are positions, not ids. The target is counted before the column is taken out:
    // moving from 1 to 3 puts column 2 in front of column 4, which stood at 3, so it ends at
    // position 2. A target of -1 means the end.
    struct Case {
        const char *name;
        int32_t from;
        int32_t to;
        std::vector<int32_t> order;
    };
    const std::vector<Case> cases = {
        {"second to third place", 1, 3, {1, 3, 2, 4}},
        {"second to the end", 1, -1, {1, 3, 4, 2}},
        {"last to the front", 3, 0, {4, 1, 2, 3}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Model model;
        AddFour(model);
        EXPECT_EQ(model.MoveColumn(c.from, c.to), 0);
        EXPECT_EQ(Order(model), c.order);
        EXPECT_EQ(model.m_layoutChanged, 1);
    }
    Model model;
    AddFour(model);
    ASSERT_EQ(model.RemoveColumn(4, 0), 0);
    // The sort column is kept as a position. Position 2 holds column 3 here, and when that column
    // moves to the front the stored position has to become 0, or the list would sort by another
    // column.
    model.SetSortColumn(2);
    EXPECT_EQ(model.MoveColumn(2, 0), 0);
    EXPECT_EQ(model.GetSortColumn(), 0);
}

TEST(MCDataBas2, CellColoursAreReplacedAndRemovedPerColumn) {
    Model model;
    EXPECT_EQ(model.GetCellColor(1, 10), -1);
    // The arguments are colour, column and row key in that order, while the getter takes column
    // and row key.
    ASSERT_EQ(model.SetCellColor(3, 1, 10), 0);
    ASSERT_EQ(model.SetCellColor(5, 2, 10), 0);
    // The second colour for column 1 replaces the 3. Column 2 of the same row keeps its 5, here
    // and after the removal.
    ASSERT_EQ(model.SetCellColor(4, 1, 10), 0);
    EXPECT_EQ(model.GetCellColor(1, 10), 4);
    EXPECT_EQ(model.GetCellColor(2, 10), 5);
    // Storing -1 removes the entry, and -1 is also what a cell without a colour answers.
    ASSERT_EQ(model.SetCellColor(-1, 1, 10), 0);
    EXPECT_EQ(model.GetCellColor(1, 10), -1);
    EXPECT_EQ(model.GetCellColor(2, 10), 5);
    EXPECT_EQ(model.GetCellColor(2, 11), -1);
}

TEST(MCDataBas2, TheLayoutGoesOutAndComesBack) {
    Model model;
    AddFour(model);
    MemConfig config;
    // Nothing changed: nothing written.
    EXPECT_EQ(model.SaveLayout(config), 0);
    EXPECT_EQ(config.writes, 0);
    // Column 1 goes in front of column 4, which gives the order 2, 3, 1, 4 and marks the layout as
    // changed, so the next save writes.
    EXPECT_EQ(model.MoveColumn(0, 3), 0);
    model.SetColumnWidth(3, 77);
    model.SetColumnFlags(4, 1 | MCDataBas2::kColumnHidden);
    model.SetColumnColor(2, 1, 2, 3);
    model.SetColumnFilter(2, 1, ZTWString(u"\u00e4b"));
    model.m_fixedColumnsEnabled = 1;
    // A count of 9 is cut down to the four columns there are.
    model.SetFixedColsCount(9);
    EXPECT_EQ(model.GetFixedColsCount(), 4);
    model.SetSortColumn(1);
    model.m_sortDescending = 1;
    EXPECT_EQ(model.SaveLayout(config), 0);
    // Saving clears the change mark, and without that mark a save writes nothing, as seen above.
    EXPECT_EQ(model.m_layoutChanged, 0);
    // A key is made of the list name, the field and the column id, and the value is the column's
    // position. Column 1 now stands at position 2.
    EXPECT_EQ(config.values["LOrder1"], "2");
    EXPECT_EQ(config.values["LWidth3"], "77");
    // A hidden column's width key is written without a value.
    EXPECT_EQ(config.values.count("LWidth4"), 0u);
    // Red takes the high byte and blue the low one, so 1, 2, 3 becomes 0x010203, stored as the
    // decimal number 66051.
    EXPECT_EQ(config.values["LRGBColor2"], std::to_string(0x010203));
    // The filter is stored as UTF-8, where the first letter takes two bytes. The literal is split
    // because the b would otherwise be read as a further hex digit of the escape before it.
    EXPECT_EQ(config.values["LFilter2"], "\xc3\xa4"
                                         "b");
    EXPECT_EQ(config.values["LFixedColsEnabled"], "1");
    EXPECT_EQ(config.values["LSortColIndex"], "1");

    Model back;
    // The columns must exist before the layout is loaded, since loading arranges and changes the
    // columns the model already has.
    AddFour(back);
    EXPECT_EQ(back.LoadLayout(config), 0);
    EXPECT_EQ(Order(back), (std::vector<int32_t>{2, 3, 1, 4}));
    EXPECT_EQ(back.GetColumnWidth(3), 77);
    // Without a stored width a column is hidden.
    EXPECT_NE(back.GetColumnFlags(4) & MCDataBas2::kColumnHidden, 0);
    EXPECT_EQ(back.GetColorValue(2), 0x010203);
    EXPECT_EQ(back.GetColumnFilter(2), ZTWString(u"\u00e4b"));
    EXPECT_EQ(back.m_anyFilter, 1);
    EXPECT_EQ(back.GetFixedColsCount(), 4);
    EXPECT_EQ(back.GetSortColumn(), 1);
    EXPECT_EQ(back.m_sortDescending, 1);
    // Applying a stored layout does not count as a change, so a save right after loading has
    // nothing to write.
    EXPECT_EQ(back.m_layoutChanged, 0);
}

TEST(MCDataBas2, StoredValuesOutsideTheirRangeAreLeftOut) {
    MemConfig config;
    // Valid positions for four columns are 0 to 3, so the 4 of column 3 and the -1 of column 4
    // fall outside. Columns 2 and 1 take positions 0 and 1, and the other two follow in their old
    // order.
    config.values = {{"LOrder1", "1"},  {"LWidth1", "-5"},     {"LOrder2", "0"},    {"LWidth2", "2000"},
                     {"LOrder3", "4"},  {"LWidth3", "33"},     {"LRGBColor3", "7"}, {"LOrder4", "-1"},
                     {"LWidth4", "44"}, {"LSortColIndex", "2"}};
    Model model;
    AddFour(model, 1 | MCDataBas2::kColumnNotSortable);
    model.SetSortColumn(0);
    EXPECT_EQ(model.LoadLayout(config), 0);
    // Columns 1 and 2 started 20 and 30 wide. Their stored widths of -5 and 2000 are out of range,
    // and both end up at 50 instead of keeping the earlier width.
    EXPECT_EQ(model.GetColumnWidth(1), 50);
    EXPECT_EQ(model.GetColumnWidth(2), 50);
    // Positions outside the columns leave every key of their column unread.
    EXPECT_EQ(model.GetColumnWidth(3), 40);
    EXPECT_EQ(model.GetColorValue(3), 0xFFFFFF);
    // This 50 is the width column 4 was added with; the stored 44 was not read.
    EXPECT_EQ(model.GetColumnWidth(4), 50);
    EXPECT_EQ(Order(model), (std::vector<int32_t>{2, 1, 3, 4}));
    // Position 2 now holds column 3, which may be sorted by.
    EXPECT_EQ(model.GetSortColumn(), 2);

    // A stored sort position on a column that may not be sorted by keeps the current one.
    MemConfig sorted;
    // Position 3 holds column 4, which is marked as not sortable, so the sort position stays at
    // the 1 set before loading.
    sorted.values = {{"LSortColIndex", "3"}};
    Model other;
    AddFour(other, 1 | MCDataBas2::kColumnNotSortable);
    other.SetSortColumn(1);
    EXPECT_EQ(other.LoadLayout(sorted), 0);
    EXPECT_EQ(other.GetSortColumn(), 1);
}

TEST(MCDataBas2, WithoutStoredWidthsTheOrderStaysButTheRestApplies) {
    MemConfig config;
    // Three columns have an order key but no column has a width. The stored positions 3, 2 and 0
    // are therefore not applied, while colour, filter and fixed columns still are.
    config.values = {{"LOrder1", "3"},      {"LOrder2", "2"},  {"LRGBColor1", "5"},        {"LOrder4", "0"},
                     {"LFilterMode4", "2"}, {"LFilter4", "x"}, {"LFixedColsEnabled", "Y"}, {"LFixedColsCount", "2"}};
    Model model;
    AddFour(model, 1 | MCDataBas2::kColumnAlwaysShown);
    EXPECT_EQ(model.LoadLayout(config), 0);
    EXPECT_EQ(Order(model), (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(model.GetColorValue(1), 5);
    // Column 1 has an order key but no width, which hides it even though its position was not
    // used.
    EXPECT_NE(model.GetColumnFlags(1) & MCDataBas2::kColumnHidden, 0);
    // An always-shown column stays visible without a width.
    EXPECT_EQ(model.GetColumnFlags(4) & MCDataBas2::kColumnHidden, 0);
    EXPECT_EQ(model.GetColumnFilterMode(4), 2);
    EXPECT_EQ(model.GetColumnFilter(4), ZTWString(u"x"));
    // The letter Y in the section switches fixed columns on just as the 1 written by a save does.
    EXPECT_EQ(model.GetFixedColsEnabled(), 1);
    EXPECT_EQ(model.GetFixedColsCount(), 2);
    // A column without an order key is not touched.
    EXPECT_EQ(model.GetColumnFlags(3) & MCDataBas2::kColumnHidden, 0);
}

} // namespace mc_data_bas2_test
