// The one-column field list of the table characteristics dialog: its column, its entries as
// rows and the first row selected after a reload.
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCListBas2.h"
#include "tables/matrix/FieldListData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace FieldListDataTest {

// Narrows each UTF-16 unit to one char and stops at the terminating zero, which is enough for the
// ASCII texts of these tests.
std::string U8(const ZTWString &text) {
    std::string out;
    for (const char16_t *p = text.GetText(); *p; ++p)
        out += static_cast<char>(*p);
    return out;
}

// A list control without a window: the selection is a plain vector a test can preset, and the
// calls that change the display are logged in the order they arrive.
class Control : public MCListBas2 {
public:
    int32_t GetSelectedCount() override { return int32_t(selection.size()); }
    int32_t GetSelection(ZTKeyArr &indexes) override {
        // Emptied first, so the caller's earlier indexes do not mix with the selection; appending
        // at the end keeps the selection's order.
        indexes.FreeBlock();
        for (int32_t i : selection)
            (void)indexes.InsertAt(indexes.GetCount(), i);
        return 0;
    }
    // No selection and a multiple selection both give -1.
    int32_t GetSingleSelection() override { return selection.size() == 1 ? selection[0] : -1; }
    int32_t SetSelection(const ZTKeyArr &indexes) override {
        selection.clear();
        for (int32_t i = 0; i < indexes.GetCount(); ++i)
            selection.push_back(indexes.GetAt(i));
        return 0;
    }
    // Replaces the whole selection and is not logged. A result such as {2, 0} therefore cannot
    // come from this call.
    void SelectRow(int32_t index) override { selection = {index}; }
    void RowAdded(int32_t index) override { log.push_back("added " + std::to_string(index)); }
    void Reload() override { log.push_back("reload"); }
    void Redraw() override { log.push_back("redraw"); }
    std::vector<int32_t> selection;
    std::vector<std::string> log;
};

// The pairs name the key first, while Add takes the text first.
void Fill(LBArray2 &list, std::initializer_list<std::pair<int32_t, const char16_t *>> entries) {
    for (const auto &[key, text] : entries)
        EXPECT_EQ(list.Add(ZTWString(text), key), 0);
}

// The list ends with this call, yet the tests read the texts afterwards, so the data must not
// depend on it.
int32_t SetEntries(FieldListData &data, std::initializer_list<std::pair<int32_t, const char16_t *>> entries) {
    LBArray2 list;
    Fill(list, entries);
    return data.SetEntries(list);
}

TEST(FieldListData, TheSingleColumnListsTheEntriesByIndex) {
    FieldListData list;
    EXPECT_EQ(list.GetColumnCount(), 0);
    ASSERT_EQ(list.AddTextColumn(), 0);
    // A second column is refused with an error, and the count below stays at 1.
    EXPECT_EQ(list.AddTextColumn(), 0x70020);
    EXPECT_EQ(list.GetColumnCount(), 1);
    EXPECT_EQ(list.GetColumnIdAt(0), 1);
    EXPECT_EQ(list.GetColumnFlags(1), 1);
    EXPECT_EQ(list.GetColumnTitleId(1), 0x60584);
    EXPECT_EQ(list.GetColumnWidth(1), 300);
    EXPECT_EQ(list.GetColumnWidth(2), 10);

    // The keys 40, 7 and 12 are neither sorted nor equal to positions, so "Size" for row key 1
    // shows that rows go by index and not by entry key.
    ASSERT_EQ(SetEntries(list, {{40, u"Price"}, {7, u"Size"}, {12, u"Colour"}}), 0);
    EXPECT_EQ(U8(list.GetCellText(1, 1)), "Size");
    // The column does not count; a row key beyond the entries is an empty text.
    EXPECT_EQ(U8(list.GetCellText(5, 2)), "Colour");
    EXPECT_TRUE(list.GetCellText(1, 3).IsEmpty());
    EXPECT_TRUE(list.GetCellText(1, -1).IsEmpty());
}

TEST(FieldListData, ReloadMakesARowPerEntryAndSelectsTheFirst) {
    FieldListData list;
    Control control;
    // Row 2 is selected before the reload to show that the reload adds to a selection and does not
    // replace it.
    control.selection = {2};
    list.SetListControl(&control);
    ASSERT_EQ(SetEntries(list, {{40, u"Price"}, {7, u"Size"}, {12, u"Colour"}}), 0);
    ASSERT_EQ(list.Reload(), 0);
    EXPECT_EQ(list.GetRowCount(), 3);
    EXPECT_EQ(list.GetRowKey(0), 0);
    EXPECT_EQ(list.GetRowKey(2), 2);
    EXPECT_EQ(control.log, (std::vector<std::string>{"reload", "added 0", "added 1", "added 2", "redraw"}));
    // Row 0 joins what the control had selected.
    EXPECT_EQ(control.selection, (std::vector<int32_t>{2, 0}));

    // Fewer entries: the rows follow.
    ASSERT_EQ(SetEntries(list, {{9, u"Name"}}), 0);
    // Cleared by hand, because the reload would otherwise keep the earlier rows 2 and 0 selected.
    control.selection.clear();
    ASSERT_EQ(list.Reload(), 0);
    EXPECT_EQ(list.GetRowCount(), 1);
    EXPECT_EQ(control.selection, (std::vector<int32_t>{0}));
    // No entries: no rows and nothing selected.
    ASSERT_EQ(SetEntries(list, {}), 0);
    control.selection.clear();
    ASSERT_EQ(list.Reload(), 0);
    EXPECT_EQ(list.GetRowCount(), 0);
    EXPECT_TRUE(control.selection.empty());
    // `control` is declared after `list` and is destroyed first, so it is detached here to leave
    // the list no pointer to a dead control.
    list.SetListControl(nullptr);
}

} // namespace FieldListDataTest
