// The list model whose rows carry their own cells: records stay with their keys through adding,
// removing, sorting and reordering, the control hears each change once, and the layout lives in
// the owner configuration's section named like the list.
#include "base/core/list/MCVarData2.h"

#include "base/core/container/LBArray2.h"
#include "tests/base/core/list/RecordingListControl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace mc_var_data2_test {

using listtest::Arr;
using listtest::Keys;
using listtest::MemConfig;
using listtest::RecordingListControl;
using Log = std::vector<std::string>;

std::u16string Text(const ZTWString &text) {
    return std::u16string(text.GetText(), size_t(text.GetLength()));
}

// The first of each pair is the column id and becomes the entry's key, the second is the cell
// text. The callers dereference the temporary pointer inside a call, so the array lives until that
// call has returned.
std::unique_ptr<LBArray2> Cells(const std::vector<std::pair<int32_t, std::u16string>> &cells) {
    auto out = std::make_unique<LBArray2>();
    for (const auto &[column, text] : cells)
        EXPECT_EQ(out->Add(ZTWString(text.c_str()), column), 0);
    return out;
}

// Columns 1 and 2; each row's column 1 text names its key, column 2 holds the given text.
struct Fixture {
    // The list name matters to the last test, where it is both the section name and the prefix of
    // the keys. Without a configuration the model gets a null pointer.
    explicit Fixture(ZTConfig *config = nullptr) : model("WaitList", 5, config) {
        EXPECT_EQ(model.AddColumnWithTitle(1, 1, ZTWString(u"Name"), 40, -1, -1), 0);
        EXPECT_EQ(model.AddColumnWithTitle(2, 1, ZTWString(u"State"), 40, -1, -1), 0);
        model.SetListControl(&control);
    }
    void Add(int32_t key, const std::u16string &name, const std::u16string &state) {
        // The last argument 0 asks for no redraw, so a row added here logs only its added entry.
        ASSERT_EQ(model.AddRowWithCells(key, *Cells({{1, name}, {2, state}}), 0), 0);
    }
    // Each row as "key:name/state" in display order.
    std::vector<std::string> Rows() {
        // Name and state go into one string per row, so a record that landed under another row's
        // key shows up as a mismatch.
        std::vector<std::string> out;
        for (int32_t i = 0; i < model.GetRowCount(); ++i) {
            const int32_t key = model.GetRowKey(i);
            std::string row = std::to_string(key) + ":";
            // Narrowing to char loses nothing here, as the texts used in these tests are plain
            // ASCII.
            for (char16_t c : Text(model.GetCellText(1, key)))
                row += char(c);
            row += "/";
            for (char16_t c : Text(model.GetCellText(2, key)))
                row += char(c);
            out.push_back(row);
        }
        return out;
    }
    // Declared before the model, the control is destroyed after it, so the pointer held by the
    // model stays valid through the model's own destruction.
    RecordingListControl control;
    MCVarData2 model;
};

TEST(MCVarData2Test, ANewRowHasAnEmptyCellPerColumnInDisplayOrderAndIsReportedOnce) {
    MCVarData2 model("L", 1, nullptr);
    // The ids are added out of numeric order, so the check on the cells tells display order 3, 1,
    // 2 from id order.
    for (int32_t id : {3, 1, 2})
        ASSERT_EQ(model.AddColumnWithTitle(id, 1, ZTWString(u"T"), 20, -1, -1), 0);
    RecordingListControl control;
    model.SetListControl(&control);

    ASSERT_EQ(model.AddRow(70), 0);
    EXPECT_EQ(control.Take(), (Log{"added 0", "redraw"}));
    LBArray2 cells;
    ASSERT_EQ(model.GetRowCells(70, cells), 0);
    ASSERT_EQ(cells.GetCount(), 3);
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(cells.GetKeyAt(i), (std::vector<int32_t>{3, 1, 2})[size_t(i)]);
        EXPECT_EQ(cells.GetTextAt(i)->GetLength(), 0);
    }

    // A column added later has no entry in the row; storing into it changes nothing.
    ASSERT_EQ(model.AddColumnWithTitle(4, 1, ZTWString(u"T"), 20, -1, -1), 0);
    // The row got its cells when it was added, before column 4 existed. The call still returns 0,
    // but nothing is stored and the control is not told, so the return value alone does not prove
    // a change.
    EXPECT_EQ(model.StoreCellText(4, 70, ZTWString(u"x")), 0);
    EXPECT_EQ(model.GetCellText(4, 70).GetLength(), 0);
    EXPECT_EQ(control.Take(), (Log{}));
    ASSERT_EQ(model.StoreCellText(1, 70, ZTWString(u"one")), 0);
    EXPECT_EQ(Text(model.GetCellText(1, 70)), u"one");
    EXPECT_EQ(control.Take(), (Log{"changed 0", "redraw"}));
    EXPECT_EQ(model.GetCellText(1, 71).GetLength(), 0) << "no row";
}

TEST(MCVarData2Test, AKeyThatIsARowAlreadyKeepsItsCellsAndTheRowsStayAligned) {
    Fixture f;
    f.Add(1, u"a", u"new");
    f.Add(2, u"b", u"old");
    (void)f.control.Take();
    // Adding an existing key returns 0 as a success, yet it neither replaces the cells nor reports
    // anything, even with the redraw argument set to 1.
    ASSERT_EQ(f.model.AddRowWithCells(1, *Cells({{1, u"z"}, {2, u"z"}}), 1), 0);
    ASSERT_EQ(f.model.AddRow(2), 0);
    EXPECT_EQ(f.control.Take(), (Log{}));
    // A third row after the two refused adds would show a shift if either of them had left a stray
    // record behind.
    f.Add(3, u"c", u"new");
    EXPECT_EQ(f.Rows(), (std::vector<std::string>{"1:a/new", "2:b/old", "3:c/new"}));
    EXPECT_EQ(f.control.Take(), (Log{"added 2"})) << "no redraw asked";
}

TEST(MCVarData2Test, RemovingRowsInAnyOrderTakesTheirOwnRecords) {
    struct Case {
        std::vector<int32_t> remove;
        std::vector<std::string> left;
        Log log;
    };
    // The reported indexes are those at the moment each row goes. Removing 4 then 2 gives 3 and 1,
    // but removing 2 then 4 gives 1 and 2, because row 4 has moved up by then. A control must
    // therefore apply them in the given order. The unknown key 9 is skipped, and with nothing
    // removed only the redraw remains.
    const Case cases[] = {
        {{4, 2}, {"1:a/1", "3:c/3", "5:e/5"}, {"removed 3 1", "redraw"}},
        {{2, 4}, {"1:a/1", "3:c/3", "5:e/5"}, {"removed 1 2", "redraw"}},
        {{5, 9, 1}, {"2:b/2", "3:c/3", "4:d/4"}, {"removed 4 0", "redraw"}},
        {{9}, {"1:a/1", "2:b/2", "3:c/3", "4:d/4", "5:e/5"}, {"redraw"}},
    };
    for (const Case &c : cases) {
        Fixture f;
        const char16_t *names[] = {u"a", u"b", u"c", u"d", u"e"};
        // The names run from a to e and the states from 1 to 5, so each record can be matched to
        // its key.
        for (int32_t k = 1; k <= 5; ++k)
            f.Add(k, names[k - 1], std::u16string(1, char16_t(u'0' + k)));
        (void)f.control.Take();
        ASSERT_EQ(f.model.RemoveRows(Arr(c.remove)), 0);
        EXPECT_EQ(f.Rows(), c.left) << c.remove.front();
        EXPECT_EQ(f.control.Take(), c.log) << c.remove.front();
    }
}

TEST(MCVarData2Test, RemovingOneRowClearsTheSelectionAndRedrawsEvenForAnAbsentKey) {
    Fixture f;
    f.Add(1, u"a", u"x");
    f.Add(2, u"b", u"y");
    f.Add(3, u"c", u"z");
    // The selection holds row indexes, so this 2 is the third row, key 3, and not the row removed
    // next. It is cleared all the same.
    f.control.selection = {2};
    (void)f.control.Take();
    ASSERT_EQ(f.model.RemoveRow(2), 0);
    EXPECT_EQ(f.Rows(), (std::vector<std::string>{"1:a/x", "3:c/z"}));
    EXPECT_EQ(f.control.Take(), (Log{"removed 1", "select row -1", "redraw"}));
    EXPECT_TRUE(f.control.selection.empty());
    // The key is gone already. No removal is logged this time, but the selection is still cleared
    // and the list redrawn.
    ASSERT_EQ(f.model.RemoveRow(2), 0);
    EXPECT_EQ(f.Rows(), (std::vector<std::string>{"1:a/x", "3:c/z"}));
    EXPECT_EQ(f.control.Take(), (Log{"select row -1", "redraw"}));
}

TEST(MCVarData2Test, SortingOrdersKeysAndRecordsTogetherByTheSortColumnText) {
    struct Case {
        int32_t sortPosition;
        int32_t descending;
        std::vector<std::string> rows;
    };
    // Sort positions count in display order. Position 1 is column 1 after the move, whose names c,
    // b, a give the keys 3, 2, 1. Without a position the states a, c, b of column 2 give 1, 3, 2.
    const Case cases[] = {
        // No sort column: the first displayed column, which the move makes column 2.
        {-1, 0, {"1:c/a", "3:a/b", "2:b/c"}},
        {-1, 1, {"2:b/c", "3:a/b", "1:c/a"}},
        {1, 0, {"3:a/b", "2:b/c", "1:c/a"}},
        {1, 1, {"1:c/a", "2:b/c", "3:a/b"}},
    };
    for (const Case &c : cases) {
        Fixture f;
        // The move comes before the sort position is set, so the position already refers to the
        // new column order.
        ASSERT_EQ(f.model.MoveColumn(1, 0), 0);
        f.Add(1, u"c", u"a");
        f.Add(2, u"b", u"c");
        f.Add(3, u"a", u"b");
        f.model.m_sortColumn = c.sortPosition;
        f.model.m_sortDescending = c.descending;
        // Index 0 is the row with key 1, added first. Sorting may move that row to index 2, so the
        // check below goes through the key and not the index.
        f.control.selection = {0};
        (void)f.control.Take();
        f.model.Resort();
        EXPECT_EQ(f.Rows(), c.rows) << c.sortPosition << " " << c.descending;
        // The selection follows its row (key 1).
        ASSERT_EQ(f.control.selection.size(), 1u);
        EXPECT_EQ(f.model.GetRowKey(f.control.selection[0]), 1);
    }
}

TEST(MCVarData2Test, ReplacingCellsAndReorderingKeepTheRecordsWithTheirKeys) {
    Fixture f;
    f.Add(1, u"a", u"x");
    f.Add(2, u"b", u"y");
    f.Add(3, u"c", u"z");
    (void)f.control.Take();
    // The new cells replace the whole record and are not merged into it. Column 1 is not among
    // them, so the name b is gone and reads as empty.
    ASSERT_EQ(f.model.SetRowCells(2, *Cells({{2, u"w"}})), 0);
    EXPECT_EQ(f.control.Take(), (Log{"changed 1", "redraw"}));
    EXPECT_EQ(f.Rows(), (std::vector<std::string>{"1:a/x", "2:/w", "3:c/z"}));
    LBArray2 cells;
    // Unlike adding a duplicate or removing an absent row, reading or replacing the cells of an
    // unknown key returns an error.
    EXPECT_NE(f.model.GetRowCells(9, cells), 0);
    EXPECT_NE(f.model.SetRowCells(9, cells), 0);

    // The list gives the complete new order of the three keys, and the result is 3. The reordering
    // itself sends nothing to the control: the log taken after the clearing holds only the entries
    // of the clearing.
    EXPECT_EQ(f.model.ReorderRows(Arr({3, 1, 2})), 3);
    EXPECT_EQ(f.Rows(), (std::vector<std::string>{"3:c/z", "1:a/x", "2:/w"}));

    // Clearing is reported as one reload and not as a removal per row.
    f.model.ClearAllRows();
    EXPECT_EQ(f.model.GetRowCount(), 0);
    EXPECT_EQ(f.control.Take(), (Log{"reload", "redraw"}));
    f.Add(4, u"d", u"v");
    EXPECT_EQ(f.Rows(), (std::vector<std::string>{"4:d/v"}));
}

TEST(MCVarData2Test, TheOwnerConfigurationKeepsTheLayoutInTheSectionNamedLikeTheList) {
    MemConfig config;
    // The configuration starts in another section, so the test shows that the model selects its
    // own one before it reads or writes.
    config.m_section = ZTString("Elsewhere");
    {
        // The inner block ends the model's life before the checks. The changed layout is written
        // when the model is destroyed, as nothing in the block saves it.
        Fixture f(&config);
        f.model.LoadOwnLayout();
        EXPECT_EQ(config.writes, 0);
        f.model.SetColumnWidth(1, 77);
        f.Add(1, u"a", u"x");
    }
    EXPECT_EQ(config.sections["WaitList"]["WaitListWidth1"], "77");
    // The width change alone marks the layout, but the save writes the whole layout, the unchanged
    // position 0 included.
    EXPECT_EQ(config.sections["WaitList"]["WaitListOrder1"], "0");
    EXPECT_TRUE(config.sections["Elsewhere"].empty());

    // Read back into a new model; unchanged, it writes nothing when destroyed.
    config.writes = 0;
    {
        // The new model adds column 1 with a width of 40, so the 77 read next can only come from
        // the section written by the first model.
        Fixture f(&config);
        f.model.LoadOwnLayout();
        EXPECT_EQ(f.model.GetColumnWidth(1), 77);
    }
    EXPECT_EQ(config.writes, 0);
}

} // namespace mc_var_data2_test
