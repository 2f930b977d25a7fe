// The list box over a small model on the headless host: clicks, control- and shift-clicks, header
// sorting, column moves and resizes, Alt-drags of rows, the bars and the row-count text.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "platform/hostsim/ui/HostCursor.h"
#include "platform/hostsim/ui/HostDragDrop.h"
#include "tests/host/ui/listbox/ListBoxHost.h"

namespace in_list_box_data_provider_test {

using namespace listboxhost;
using Rows = std::vector<int32_t>;
using Changes = std::vector<ClassID>;
// Works the list box through a fresh ListBoxHost in each test: build it, act with the mouse or
// through the provider, then compare the model, the selection and the messages sent. The model
// starts with five records and three columns. Cell counts control rows, where row 0 is the header,
// while Selected gives model rows, so Cell(2, 0) is model row 1. Changes hands over the messages
// since its last call and empties the list, so tests call it before the step they want to observe.
constexpr ClassID kSelection = 0xAD005;

TEST(InListBoxDataProviderTest, TheGridCountsAHeaderRowAboveTheModelRows) {
    ListBoxHost f;
    f.Build();
    IInListBoxDataProvider &p = *f.Provider();
    // Five model rows and the header.
    EXPECT_EQ(p.GetRowCount(), 6);
    EXPECT_EQ(p.GetColumnCount(), 3);
    EXPECT_DOUBLE_EQ(p.GetRowHeight(0), 20.0);
    // 6 * 20 = 120. The 99 is cut to the last row.
    EXPECT_DOUBLE_EQ(p.GetRowsHeight(0, 99), 120.0) << "stops at the last row";
    f.model.m_headerRow = 0;
    EXPECT_EQ(p.GetRowCount(), 5);
    // Sets the height of the model rows only. A header keeps its 20, so row 0 takes the new height
    // here just because the header is off.
    p.SetRowHeight(15);
    EXPECT_DOUBLE_EQ(p.GetRowHeight(0), 15.0) << "without header row 0 is a model row";
    f.model.columns.clear();
    EXPECT_EQ(p.GetRowCount(), 0) << "no columns, no rows";
}

// A range's height is the sum of its rows' heights, whatever the header, the filter and the rows
// dropped from the model since the list was attached.
TEST(InListBoxDataProviderTest, ARangeIsAsHighAsItsRowsAfterRemovalsAndUnderAFilter) {
    // Both removed and hidden hold record keys, not row numbers. The column all is the height of
    // the whole list: "two removed" is the header's 20 plus 3 * 15 = 65, and "filtered, no header"
    // is 3 * 12.5 = 37.5.
    struct Case {
        const char *name;
        int32_t header;
        std::vector<int32_t> removed;
        std::set<int32_t> hidden;
        double rowHeight;
        double all;
    };
    const Case cases[] = {
        {"header", 1, {}, {}, 20, 120},
        {"no header", 0, {}, {}, 15, 75},
        {"two removed", 1, {101, 104}, {}, 15, 65},
        {"all removed", 1, {101, 102, 103, 104, 105}, {}, 15, 20},
        {"filtered", 1, {103}, {102}, 15, 65},
        {"filtered, no header", 0, {}, {101, 105}, 12.5, 37.5},
    };
    for (const Case &c : cases) {
        ListBoxHost f;
        f.Build();
        f.model.m_headerRow = c.header;
        for (int32_t key : c.removed)
            f.model.keys.erase(std::find(f.model.keys.begin(), f.model.keys.end(), key));
        f.model.hidden = c.hidden;
        // The flag goes with the set of hidden keys: it is 1 only when there is something to hide.
        f.model.m_anyFilter = c.hidden.empty() ? 0 : 1;
        IInListBoxDataProvider &p = *f.Provider();
        p.SetRowHeight(c.rowHeight);
        EXPECT_DOUBLE_EQ(p.GetRowsHeight(0, 99), c.all) << c.name;
        const int32_t n = p.GetRowCount();
        // Goes through ranges that start or end past the last row, and through empty ones where
        // last is first - 1, such as 0..-1. Their height has to be 0.
        for (int32_t first = 0; first <= n + 1; ++first)
            for (int32_t last = first - 1; last <= n + 1; ++last) {
                double sum = 0;
                // The sum stops at n, so rows past the end add nothing, and GetRowsHeight has to
                // agree.
                for (int32_t i = first; i <= last && i < n; ++i)
                    sum += p.GetRowHeight(i);
                EXPECT_DOUBLE_EQ(p.GetRowsHeight(first, last), sum) << c.name << " " << first << ".." << last;
            }
    }
}

// Scrolled to the end of a list that lost rows, the offset is that of the rows above the bar's value.
TEST(InListBoxDataProviderTest, TheScrollOffsetFollowsRowsRemovedAboveIt) {
    ListBoxHost f;
    f.Build(PMRect(10, 20, 210, 95)); // the header and two rows
    InterfacePtr<ICounterControlData> bar(f.Find(kVerticalBar), ICounterControlData::kDefaultIID);
    ASSERT_TRUE(bar);
    f.Provider()->ScrollRowsIntoView(4, 4, 0);
    ASSERT_EQ(bar->GetValue(), 3);
    // Three rows of 20 lie above the first one shown. The bar counts rows, the offset is in view
    // units.
    EXPECT_DOUBLE_EQ(f.Provider()->GetScrollY(), 60.0);
    // Drops the first two records, so the rows above the old position are the ones that go.
    f.model.keys.erase(f.model.keys.begin());
    f.model.keys.erase(f.model.keys.begin());
    f.Provider()->Relayout();
    f.Provider()->ScrollRowsIntoView(2, 2, 0);
    // Three rows with room for two leave one to scroll past, so the offset is 1 * 20.
    EXPECT_EQ(bar->GetValue(), 1) << "three rows left, the last at the bottom";
    EXPECT_DOUBLE_EQ(f.Provider()->GetScrollY(), 20.0);
}

TEST(InListBoxDataProviderTest, ClicksSelectWithOneMessageEachAndNoneWhenNothingChanged) {
    ListBoxHost f;
    f.Build();
    // The place is given in control rows and the expected selection in model rows, one less while
    // the header is shown.
    struct Step {
        const char *what;
        SysPoint at;
        int32_t modifiers;
        Rows selected;
        Changes changes;
    };
    // The steps run in order on one list box, each starting from the selection the last one left.
    // Removing a row by control-click moves neither the anchor nor the current cell: the
    // shift-click still starts from row 3 after row 1 was removed, and the later click on Cell(2,
    // 2) sends no message because that cell is still the current one.
    const Step steps[] = {
        {"plain click on model row 1", ListBoxHost::Cell(2, 0), 0, {1}, {kSelection}},
        {"the same cell again", ListBoxHost::Cell(2, 0), 0, {1}, {}},
        {"another cell of the selected row moves the current cell", ListBoxHost::Cell(2, 1), 0, {1}, {kSelection}},
        {"control-click adds row 3", ListBoxHost::Cell(4, 0), IEvent::kControl, {1, 3}, {kSelection}},
        {"control-click on row 1 removes it", ListBoxHost::Cell(2, 0), IEvent::kControl, {3}, {kSelection}},
        {"shift-click from anchor 3 to row 0", ListBoxHost::Cell(1, 2), IEvent::kShift, {0, 1, 2, 3}, {kSelection}},
        {"plain click on one of the selected rows keeps them and moves the current cell",
         ListBoxHost::Cell(2, 2),
         0,
         {0, 1, 2, 3},
         {kSelection}},
        {"control-click removes row 2 from them", ListBoxHost::Cell(3, 0), IEvent::kControl, {0, 1, 3}, {kSelection}},
        {"plain click on the current cell of several keeps them", ListBoxHost::Cell(2, 2), 0, {0, 1, 3}, {}},
        {"plain click on an unselected row empties the rest", ListBoxHost::Cell(5, 1), 0, {4}, {kSelection}},
        {"the last row can be clicked too", ListBoxHost::Cell(5, 2), 0, {4}, {kSelection}},
    };
    for (const Step &s : steps) {
        f.Click(s.at, s.modifiers);
        EXPECT_EQ(f.Selected(), s.selected) << s.what;
        // Reading the messages also clears them, so each step is compared with its own only.
        EXPECT_EQ(f.Changes(), s.changes) << s.what;
    }
    int32_t row = -1, column = -1;
    // The current cell is given in model rows too: the last click, on Cell(5, 2), is row 4.
    EXPECT_EQ(f.Provider()->GetCurrentCell(row, column), 1);
    EXPECT_EQ(row, 4);
    EXPECT_EQ(column, 2);
}

TEST(InListBoxDataProviderTest, ShiftClicksWithoutMultiSelectionSelectOneRow) {
    ListBoxHost f;
    f.Build();
    // With option 0 the shift-click acts like a plain click. Otherwise it would have selected rows
    // 0 to 2.
    f.model.m_cellClickOption = 0;
    f.Click(ListBoxHost::Cell(1, 0));
    f.Click(ListBoxHost::Cell(3, 0), IEvent::kShift);
    EXPECT_EQ(f.Selected(), (Rows{2}));
}

TEST(InListBoxDataProviderTest, AnEmptyClickClearsOnlyWhenAskedTo) {
    ListBoxHost f;
    f.Build();
    f.Click(ListBoxHost::Cell(2, 0));
    (void)f.Changes();
    const SysPoint below = ListBoxHost::At(170, 140); // right of the columns, below the rows
    f.Click(below);
    // The click hits no cell, and the selection stays as it was.
    EXPECT_EQ(f.Selected(), (Rows{1})) << "off by default";
    f.Provider()->SetEmptyClickClears(1);
    f.Click(below);
    EXPECT_EQ(f.Selected(), (Rows{}));
    EXPECT_EQ(f.Changes(), (Changes{kSelection}));
}

TEST(InListBoxDataProviderTest, AHeaderClickSortsAndKeepsTheSelectedRecords) {
    ListBoxHost f;
    f.Build();
    f.Click(ListBoxHost::Cell(1, 0));                   // "delta"
    f.Click(ListBoxHost::Cell(3, 0), IEvent::kControl); // "echo"
    (void)f.Changes();
    // Control row 0 is the header, so this click sorts by the first column.
    f.Click(ListBoxHost::Cell(0, 0));
    EXPECT_EQ(f.model.GetSortColumn(), 0);
    EXPECT_EQ(f.model.ColumnTexts(10),
              (std::vector<std::u16string>{u"alpha", u"bravo", u"charlie", u"delta", u"echo"}));
    // "delta" and "echo" were model rows 0 and 2 and are now 3 and 4. The selection follows the
    // records, not the row numbers.
    EXPECT_EQ(f.Selected(), (Rows{3, 4})) << "the same records at their new places";
    // IsRowSelected counts control rows, so 0 means the header here, which Selected does not list.
    EXPECT_TRUE(f.Provider()->IsRowSelected(0)) << "the header row is in the selection";
    // The sort sends its own message alone, with no selection message although the row numbers
    // changed.
    EXPECT_EQ(f.Changes(), (Changes{0xAD013}));
    // Again: the order turns.
    f.Click(ListBoxHost::Cell(0, 0));
    EXPECT_EQ(f.model.m_sortDescending, 1);
    EXPECT_EQ(f.model.ColumnTexts(10).front(), u"echo");
    // Kind first, then with Alt the name as second key, descending from the first run. The header
    // row is selected since the sort, and Alt on it sorts instead of dragging rows.
    f.Click(ListBoxHost::Cell(0, 1));
    // A click on another column changes the sort column but not the direction, which is still
    // descending.
    EXPECT_EQ(f.model.GetSortColumn(), 1);
    // Alt leaves the first key alone and adds this column as the second. It orders the names
    // within a kind: "charlie", "delta", "echo" in one group, "alpha", "bravo" in the other.
    f.Click(ListBoxHost::Cell(0, 0), IEvent::kAlt);
    EXPECT_EQ(f.model.GetSecondarySortColumn(), 0);
    EXPECT_EQ(f.model.GetSortColumn(), 1);
    EXPECT_EQ(f.model.ColumnTexts(10), (std::vector<std::u16string>{u"charlie", u"delta", u"echo", u"alpha", u"bravo"}))
        << "kind descending (it kept the turned order), then name ascending";
}

TEST(InListBoxDataProviderTest, AColumnThatDoesNotSortIgnoresTheHeaderClick) {
    ListBoxHost f;
    f.Build();
    f.model.columns[1].flags |= MCDataBas2::kColumnNotSortable;
    f.Click(ListBoxHost::Cell(0, 1));
    // -1 means that no column sorts.
    EXPECT_EQ(f.model.GetSortColumn(), -1);
    EXPECT_EQ(f.Changes(), (Changes{}));
}

TEST(InListBoxDataProviderTest, AHeaderDraggedOntoAnotherColumnMovesIt) {
    ListBoxHost f;
    f.Build();
    (void)f.host.Press(ListBoxHost::Cell(0, 0));
    EXPECT_EQ(f.host.CursorId(), 370) << "a movable header";
    (void)f.host.Drag(ListBoxHost::Cell(0, 1));
    (void)f.host.Drag(ListBoxHost::Cell(0, 2));
    (void)f.host.Release(ListBoxHost::Cell(0, 2));
    // The ids 10, 20, 30 become 20, 30, 10. The column takes the place where the mouse is
    // released.
    EXPECT_EQ(f.model.GetColumnIdAt(2), 10);
    EXPECT_EQ(f.model.GetColumnIdAt(0), 20);
    EXPECT_EQ(f.model.GetSortColumn(), -1) << "a move does not sort";
    // One message for the whole gesture, although the drag passed over the middle column.
    EXPECT_EQ(f.Changes(), (Changes{0xAD00A}));
    // A leading column does not move.
    f.model.columns[0].flags |= MCDataBas2::kColumnLeading;
    (void)f.host.Press(ListBoxHost::Cell(0, 0));
    // Column 20 is the first one since the move, so it is the one that got the flag.
    EXPECT_EQ(f.host.CursorId(), 371) << "a header that stays";
    (void)f.host.Drag(ListBoxHost::Cell(0, 1));
    (void)f.host.Release(ListBoxHost::Cell(0, 1));
    EXPECT_EQ(f.model.GetColumnIdAt(0), 20);
    EXPECT_EQ(f.Changes(), (Changes{}));
}

TEST(InListBoxDataProviderTest, ABorderDragResizesTheColumnLeftOfItDownToTen) {
    ListBoxHost f;
    f.Build();
    struct Case {
        int32_t to;
        int16_t width;
    };
    // The second case pulls the border to 5, which is below the smallest width, so the column
    // stops at 10.
    for (const Case &c : {Case{80, 80}, Case{5, 10}}) {
        // Puts the border back at x 50, where the press below expects it, since the round before
        // left another width.
        f.model.columns[0].width = 50;
        (void)f.host.TakeCursors();
        (void)f.host.Press(ListBoxHost::At(50, 30));
        EXPECT_EQ(f.Provider()->HasFeedback(), 1);
        EXPECT_EQ(f.host.CursorId(), 396) << "the resize cursor, held";
        EXPECT_TRUE(f.host.IsCursorModal());
        (void)f.host.Drag(ListBoxHost::At(70, 30));
        (void)f.host.Release(ListBoxHost::At(c.to, 30));
        // The place of the release decides, not the 70 the drag passed through.
        EXPECT_EQ(f.model.columns[0].width, c.width) << c.to;
        EXPECT_EQ(f.Provider()->HasFeedback(), 0);
        EXPECT_EQ(f.host.CursorId(), 0) << "the arrow again";
        EXPECT_FALSE(f.host.IsCursorModal());
        const std::vector<int32_t> shown = f.host.TakeCursors();
        // Guards front and back, which must not be called on an empty vector.
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.front(), 396);
        EXPECT_EQ(shown.back(), 0);
    }
    // A release outside the control ends the gesture without a width.
    (void)f.host.Press(ListBoxHost::At(50, 30));
    (void)f.host.Release(SysPoint{20, 20});
    EXPECT_EQ(f.model.columns[0].width, 10);
    EXPECT_EQ(f.host.CursorId(), 0);
    // A fixed-width column and the border right of the last column start nothing.
    f.model.columns[0].flags |= MCDataBas2::kColumnFixedWidth;
    (void)f.host.Press(ListBoxHost::At(50, 30));
    EXPECT_EQ(f.Provider()->HasFeedback(), 0);
    (void)f.host.Release(ListBoxHost::At(90, 30));
    EXPECT_EQ(f.model.columns[0].width, 10);
}

// A list box that goes while a gesture holds the cursor gives the cursor back: the host's cursor
// is no longer modal and the cursor service is not held past the host's shut-down.
TEST(InListBoxDataProviderTest, AListBoxClosedDuringAResizeGivesTheCursorBack) {
    {
        // The inner block destroys the list box and its host with the button still down. No
        // release is ever sent, so the clean-up has to come from the destruction.
        ListBoxHost f;
        f.Build();
        (void)f.host.Press(ListBoxHost::At(50, 30));
        ASSERT_EQ(f.Provider()->HasFeedback(), 1) << "the border drag is under way";
        ASSERT_TRUE(f.host.IsCursorModal());
    }
    // Asks the cursor service itself, since the host is gone by now.
    EXPECT_FALSE(hostsim::ui::HostCursor::Get().IsModal());
}

TEST(InListBoxDataProviderTest, AnAltDragMovesTheSelectedRows) {
    ListBoxHost f;
    f.Build();
    // The row has to be selected first, because the Alt-drag moves the selected rows.
    f.Click(ListBoxHost::Cell(4, 0)); // "bravo", model row 3
    (void)f.Changes();
    // Alt on the row strip left of every column is not needed: the row strip is offered first.
    (void)f.host.Press(ListBoxHost::Cell(4, 0), IEvent::kAlt);
    (void)f.host.Drag(ListBoxHost::Cell(2, 0), IEvent::kAlt);
    (void)f.host.Release(ListBoxHost::Cell(2, 0), IEvent::kAlt);
    // "bravo" goes in at the row it is dropped on, control row 2 or model row 1, and pushes
    // "alpha" and "echo" down by one.
    EXPECT_EQ(f.model.ColumnTexts(10),
              (std::vector<std::u16string>{u"delta", u"bravo", u"alpha", u"echo", u"charlie"}));
    EXPECT_EQ(f.Changes(), (Changes{0xAD014}));
}

TEST(InListBoxDataProviderTest, TheRowCountTextAndTheBarsLayOut) {
    struct Case {
        double width;
        PMRect bar;
        bool textShown;
    };
    // The vertical bar takes 15 of the width, and the row-count text needs 100 of the rest. At 110
    // only 95 are left, so the text is hidden and the horizontal bar starts at 0. At 116 there are
    // 101, so the text is shown and the bar gets the 1 that remains, from 100 to 101.
    for (const Case &c : {Case{110, PMRect(0, 145, 95, 160), false}, Case{116, PMRect(100, 145, 101, 160), true}}) {
        ListBoxHost f;
        f.Build(PMRect(10, 20, 10 + c.width, 180));
        EXPECT_EQ(f.Find(kHorizontalBar)->GetFrame(), c.bar) << c.width;
        // Frames are relative to the list box, not to the window. It is 180 - 20 = 160 high, and
        // the horizontal bar takes 15 of that.
        EXPECT_EQ(f.Find(kAreaId)->GetFrame(), PMRect(0, 0, c.width - 15, 145));
        EXPECT_EQ(f.Find(kVerticalBar)->GetFrame(), PMRect(c.width - 15, 0, c.width, 145));
        IControlView *text = f.Find(kCountText);
        EXPECT_EQ(text->IsVisible(0) != 0, c.textShown) << c.width;
        if (c.textShown) {
            EXPECT_EQ(text->GetFrame(), PMRect(4, 146, 96, 159));
        }
    }
    ListBoxHost f;
    f.Build();
    InterfacePtr<ITextControlData> text(f.Find(kCountText), ITextControlData::kDefaultIID);
    // The text is brought up to date by this call, so it is repeated after each change to the
    // model.
    f.Provider()->UpdateRowCountText();
    EXPECT_EQ(text->GetString().GetUTF16(), u"5 Rows");
    f.model.keys.resize(1);
    f.Provider()->UpdateRowCountText();
    // Only a count of exactly one takes the singular. Zero reads "0 Rows" below.
    EXPECT_EQ(text->GetString().GetUTF16(), u"1 Row");
    f.model.keys.clear();
    f.Provider()->UpdateRowCountText();
    EXPECT_EQ(text->GetString().GetUTF16(), u"0 Rows");
}

TEST(InListBoxDataProviderTest, RowsScrollIntoViewAndTheWheelScrollsWholeRows) {
    ListBoxHost f;
    // The panel is 75 high, and the horizontal bar takes 15 of it.
    f.Build(PMRect(10, 20, 210, 95)); // the area is 60 high: the header and two rows
    InterfacePtr<ICounterControlData> bar(f.Find(kVerticalBar), ICounterControlData::kDefaultIID);
    ASSERT_TRUE(bar);
    // Five rows with room for two: 5 - 2 = 3 is the furthest first row.
    EXPECT_EQ(bar->GetMaximum(), 3);
    f.Provider()->ScrollRowsIntoView(4, 4, 0);
    EXPECT_EQ(bar->GetValue(), 3) << "the last row at the bottom";
    f.Provider()->ScrollRowsIntoView(3, 3, 0);
    // At 3 the rows 3 and 4 are shown, so there is no need to scroll.
    EXPECT_EQ(bar->GetValue(), 3) << "already visible";
    f.Provider()->ScrollRowsIntoView(0, 0, 0);
    EXPECT_EQ(bar->GetValue(), 0) << "the first row at the top";
    EXPECT_DOUBLE_EQ(f.Provider()->GetScrollY(), 0.0);
    (void)f.host.Wheel(ListBoxHost::Cell(1, 0), -2);
    // A wheel step of 2 is less than one row here, and the bar moves by whole rows only, so it
    // stays put.
    EXPECT_EQ(bar->GetValue(), 0) << "two thirds of a row";
    (void)f.host.Wheel(ListBoxHost::Cell(1, 0), -2, true);
    EXPECT_EQ(bar->GetValue(), 2);
    // Two rows of 20 each.
    EXPECT_DOUBLE_EQ(f.Provider()->GetScrollY(), 40.0);
}

TEST(InListBoxDataProviderTest, AListOutsideAFrameworkWindowStartsNoDrag) {
    ListBoxHost f;
    f.Build();
    hostsim::ui::DragPlan plan;
    plan.source = f.Find(kAreaId);
    plan.from = ListBoxHost::Cell(2, 0);
    plan.moves = {ListBoxHost::Cell(4, 0)};
    // The plan is an ordinary drag from one row to another, so it is the place of the list that
    // keeps it from starting.
    EXPECT_FALSE(hostsim::ui::RunDrag(plan).started) << "no window data provider above the list";
}

} // namespace in_list_box_data_provider_test
