// The list control the model talks to: the selection in model rows, "select only" with -1 as
// "clear", removed rows leaving the selection on the same records, reload and redraw.
#include <gtest/gtest.h>

#include "tests/host/ui/listbox/ListBoxHost.h"

namespace in_list_box_test {

using namespace listboxhost;
using Rows = std::vector<int32_t>;

// Despite its name it takes model row positions from 0, not keys such as 101, and adds them in the
// order given. An empty list gives an empty array, which SetSelection takes as "select nothing".
ZTKeyArr Keys(std::initializer_list<int32_t> rows) {
    ZTKeyArr out;
    for (int32_t r : rows)
        (void)out.Add(r);
    return out;
}

TEST(InListBoxTest, TheModelReadsAndSetsTheSelectionInModelRows) {
    ListBoxHost f;
    // A height of 75 is too low for all rows, so the scrolling checked below can happen.
    f.Build(PMRect(10, 20, 210, 95));
    MCListBas2 *control = f.model.GetListControl();
    ASSERT_NE(control, nullptr);
    // The single selection is -1 for no row and -2 for several; other values are the model row
    // itself.
    EXPECT_EQ(control->GetSingleSelection(), -1);
    EXPECT_EQ(control->SetSelection(Keys({1, 4})), 0);
    EXPECT_EQ(f.Selected(), (Rows{1, 4}));
    EXPECT_EQ(control->GetSingleSelection(), -2);
    EXPECT_EQ(control->GetSelectedCount(), 2);
    InterfacePtr<ICounterControlData> bar(f.Find(kVerticalBar), ICounterControlData::kDefaultIID);
    // Model row 4 is the last one, and with two whole rows in view the bar must stand at its end,
    // 5 - 2 = 3, to show it.
    EXPECT_EQ(bar->GetValue(), 3) << "scrolled to the last of the rows";
    // Put back by hand, so that a scroll caused by the next call would show.
    bar->SetValue(0, 1, 1);
    (void)control->SetSelection(Keys({4, 1}));
    EXPECT_EQ(bar->GetValue(), 0) << "the same rows in another order: nothing scrolls";
    (void)control->SetSelection(Keys({}));
    EXPECT_EQ(f.Selected(), (Rows{}));
    // Build takes away its own notifications at the end, so this covers every selection call in
    // the test.
    EXPECT_TRUE(f.Changes().empty()) << "the model's changes send no message";
}

TEST(InListBoxTest, SelectRowSelectsOnlyThatRowAndMinusOneClears) {
    // Clearing has to work the same with the model's header row flag on and off.
    for (int32_t header : {1, 0}) {
        ListBoxHost f;
        f.Build();
        f.model.m_headerRow = header;
        MCListBas2 *control = f.model.GetListControl();
        control->SelectRow(2);
        control->SelectRow(3);
        EXPECT_EQ(f.Selected(), (Rows{3})) << header;
        control->SelectRow(-1);
        EXPECT_EQ(f.Selected(), (Rows{})) << header;
        // The argument 1 counts a selected header as well, where Selected counts model rows alone.
        EXPECT_EQ(f.Provider()->GetSelectedCount(1), 0) << "not the header row either";
        EXPECT_EQ(control->GetSingleSelection(), -1);
    }
}

TEST(InListBoxTest, RemovedRowsLeaveTheSelectionOnTheSameRecords) {
    ListBoxHost f;
    f.Build();
    MCListBas2 *control = f.model.GetListControl();
    // Both lists hold model rows as numbered before the removal. A selected row moves down by the
    // number of removed rows before it: with {1, 3} removed, row 2 becomes 1 and row 4 becomes 2.
    struct Case {
        const char *what;
        std::initializer_list<int32_t> selected;
        std::initializer_list<int32_t> removed;
        Rows after;
    };
    const Case cases[] = {
        {"a row below the selection goes", {1, 3}, {0}, {0, 2}},
        {"a selected row goes, the one above moves down", {1, 3}, {1}, {2}},
        {"two rows go", {0, 2, 4}, {1, 3}, {0, 1, 2}},
        {"rows above the selection change nothing", {0, 1}, {3, 4}, {0, 1}},
    };
    for (const Case &c : cases) {
        (void)control->SetSelection(Keys(c.selected));
        // Tells the control about a removal without taking keys out of the model, so each case
        // starts again from five rows.
        control->RowsRemoved(Keys(c.removed));
        EXPECT_EQ(f.Selected(), c.after) << c.what;
    }
    (void)control->SetSelection(Keys({2, 4}));
    // The form for one row shifts in the same way: 2 and 4 each lose one.
    control->RowRemoved(0);
    EXPECT_EQ(f.Selected(), (Rows{1, 3}));
}

TEST(InListBoxTest, ReloadClearsAndLaysOutOnlyWhileAttached) {
    ListBoxHost f;
    f.Build();
    MCListBas2 *control = f.model.GetListControl();
    InterfacePtr<ITextControlData> text(f.Find(kCountText), ITextControlData::kDefaultIID);
    (void)control->SetSelection(Keys({1}));
    // The model changes its keys without telling the control; the row count text follows at the
    // next redraw.
    f.model.keys.resize(3);
    control->Redraw();
    EXPECT_EQ(f.Selected(), (Rows{1})) << "a redraw keeps the selection";
    EXPECT_EQ(text->GetString().GetUTF16(), u"3 Rows");
    f.Provider()->SetAttached(0);
    f.model.keys.resize(1);
    control->Reload();
    // The selection is cleared even while detached; only the layout, and with it the text, waits
    // for attachment.
    EXPECT_EQ(f.Selected(), (Rows{}));
    EXPECT_EQ(text->GetString().GetUTF16(), u"3 Rows") << "not attached: the text stays";
    f.Provider()->SetAttached(1);
    control->Reload();
    // The reload after attaching catches up with the one remaining row and picks the singular
    // text.
    EXPECT_EQ(text->GetString().GetUTF16(), u"1 Row");
}

TEST(InListBoxTest, ANewModelEmptiesTheSelectionAndTheOldOneForgetsTheControl) {
    ListBoxHost f;
    f.Build();
    MCListBas2 *control = f.model.GetListControl();
    (void)control->SetSelection(Keys({2}));
    // Setting the model that is already there must not count as a change, or the selection would
    // be lost.
    f.Provider()->SetListData(&f.model);
    EXPECT_EQ(f.Selected(), (Rows{2})) << "the same model keeps it";
    // Declared after the host and therefore destroyed before it, so the provider has to be given
    // another model, or none, before the test ends.
    SmallModel other;
    f.Provider()->SetListData(&other);
    EXPECT_EQ(f.model.GetListControl(), nullptr);
    // The control belongs to the list box and outlives the change of model; it is handed from one
    // model to the next.
    EXPECT_EQ(other.GetListControl(), control);
    EXPECT_EQ(f.Selected(), (Rows{}));
    f.Provider()->SetListData(nullptr);
    EXPECT_EQ(other.GetListControl(), nullptr);
    EXPECT_EQ(f.Provider()->GetRowCount(), 0);
    f.Provider()->SetListData(&f.model);
}

TEST(InListBoxTest, HeaderCellsAndRangesFollowTheSelectionRules) {
    ListBoxHost f;
    f.Build();
    IInListBoxDataProvider &p = *f.Provider();
    (void)f.Changes();
    // Row 0 is the header here, because the provider counts control rows, while the model's list
    // control counts from the first data row.
    p.SelectCell(0, 1, 1, 1, 1);
    EXPECT_TRUE(f.Changes().empty()) << "a header cell sends nothing";
    int32_t row = 0, column = 0;
    EXPECT_EQ(p.GetCurrentCell(row, column), 0);
    // The header cell is selected and current, yet it counts only when the header is asked for: 0
    // without it, 1 with it.
    EXPECT_EQ(p.GetSelectedCount(0), 0);
    EXPECT_EQ(p.GetSelectedCount(1), 1);
    p.SelectRow(1, 0, 1, 1);
    p.ClearSelection(1);
    // Clearing here drops the data row selected just before but not the header, unlike
    // SelectRow(-1) on the model's list control, which leaves nothing.
    EXPECT_EQ(p.GetSelectedCount(1), 1) << "the header keeps the current cell";
    EXPECT_TRUE(p.IsCurrentCell(0, 1));
    (void)f.Changes();
    p.SelectAllRows(1);
    EXPECT_EQ(p.GetSelectedCount(0), 5);
    // One message stands for the whole change, not one for each of the five rows.
    EXPECT_EQ(f.Changes().size(), 1u);
    p.SelectRowRange(0, 0, 1, 1, 1);
    EXPECT_TRUE(f.Changes().empty()) << "the header row alone is silent";
    p.SelectRowRange(4, 5, 0, 0, 1);
    EXPECT_EQ(f.Changes().size(), 1u) << "a range always tells, even of rows not selected";
    EXPECT_EQ(p.GetSelectedCount(0), 4);
}

} // namespace in_list_box_test
