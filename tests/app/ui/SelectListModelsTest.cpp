// The selection lists' models against a recording list control: rows are the entries in order,
// the choice goes in and out as entry keys, a second fill replaces the first, and the suggestion
// list sorts by text ignoring case (descending on request) while its selection stays on the same
// suggestions.
#include "app/ui/SelectListBoxData.h"
#include "app/ui/SelectSuggestion.h"

#include "tests/base/core/list/RecordingListControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace select_list_models_test {

using listtest::Arr;
using listtest::Keys;
using listtest::RecordingListControl;
using Texts = std::vector<std::u16string>;

// The caller owns the array. The tests pass it as a temporary that is gone after the SetEntries
// statement, yet they read the rows afterwards, so a model has to keep its own entries and not a
// reference to these.
std::unique_ptr<LBArray2> MakeEntries(const std::vector<std::pair<std::u16string, int32_t>> &entries) {
    auto out = std::make_unique<LBArray2>();
    for (const auto &[text, key] : entries)
        EXPECT_EQ(out->Add(ZTWString(text.c_str()), key), 0);
    return out;
}

// Reads the rows the way a list control does, turning the row number into a row key first and
// asking for the cell by that key. Both models have their single column under id 1.
template <class Model> Texts Shown(Model &model) {
    Texts out;
    for (int32_t r = 0; r < model.GetRowCount(); ++r) {
        const ZTWString t = model.GetCellText(1, model.GetRowKey(r));
        out.emplace_back(t.GetText(), size_t(t.GetLength()));
    }
    return out;
}

TEST(SelectListBoxDataTest, RowsShowTheEntriesAndTheChoiceGoesInAndOutAsEntryKeys) {
    SelectListBoxData model;
    RecordingListControl control;
    model.SetListControl(&control);
    // The keys 30, 10 and 20 follow neither the row order nor the row numbers, so confusing a key
    // with a row shows up at once.
    ASSERT_EQ(model.SetEntries(*MakeEntries({{u"Berlin", 30}, {u"Bonn", 10}, {u"Köln", 20}}), 77), 0);
    EXPECT_EQ(Shown(model), (Texts{u"Berlin", u"Bonn", u"Köln"}));
    EXPECT_EQ(model.GetColumnCount(), 1);
    EXPECT_EQ(model.GetColumnTitleId(SelectListBoxData::kColumnId), 77);
    EXPECT_EQ(model.GetColumnFlags(SelectListBoxData::kColumnId), 9);
    EXPECT_EQ(model.GetColumnWidth(SelectListBoxData::kColumnId), 60);
    // Three entries use the row keys 0 to 2; key 3 gives an empty text instead of failing.
    EXPECT_EQ(model.GetCellText(1, 3), ZTWString()) << "beyond the entries";
    EXPECT_EQ(control.log.back(), "redraw");

    // The keys 20 and 30 belong to rows 2 and 0 and select {0, 2}. The unknown key 99 is skipped,
    // alone or beside a known one, and no keys means no selection.
    struct Case {
        std::vector<int32_t> keys, rows;
    } cases[] = {{{20, 30}, {0, 2}}, {{99}, {}}, {{10, 99}, {1}}, {{}, {}}};
    // One model runs through the cases in turn, so each choice must also replace the one before:
    // {99} has to clear the rows 0 and 2 left by the first case.
    for (const Case &c : cases) {
        model.SetSelectedKeys(Arr(c.keys));
        EXPECT_EQ(control.selection, c.rows) << ::testing::PrintToString(c.keys);
    }
    // The control's order, not the rows'.
    control.selection = {2, 0};
    // The 5 must vanish, because GetSelectedKeys replaces what the array held. The control's rows
    // 2 and 0 then give the keys 20 and 30 in that order.
    ZTKeyArr chosen = Arr({5});
    model.GetSelectedKeys(chosen);
    EXPECT_EQ(Keys(chosen), (std::vector<int32_t>{20, 30}));
}

TEST(SelectListBoxDataTest, ASecondFillReplacesTheRowsAndTheTitle) {
    SelectListBoxData model;
    RecordingListControl control;
    model.SetListControl(&control);
    ASSERT_EQ(model.SetEntries(*MakeEntries({{u"a", 1}, {u"b", 2}, {u"c", 3}}), 77), 0);
    // Shorter than the first fill, so a row left over would be seen, and a column added again
    // would raise the count above 1.
    ASSERT_EQ(model.SetEntries(*MakeEntries({{u"x", 9}}), 78), 0);
    EXPECT_EQ(Shown(model), (Texts{u"x"}));
    EXPECT_EQ(model.GetColumnCount(), 1);
    EXPECT_EQ(model.GetColumnTitleId(SelectListBoxData::kColumnId), 78);
    // Row 0 now has to answer the new key 9 and no longer the key 1 of the first fill.
    control.selection = {0};
    ZTKeyArr chosen;
    model.GetSelectedKeys(chosen);
    EXPECT_EQ(Keys(chosen), (std::vector<int32_t>{9}));
    // The automation's shop selection is the same list.
    ShopListBoxData shops;
    EXPECT_EQ(shops.SetEntries(*MakeEntries({{u"Shop", 4}}), 79), 0);
    EXPECT_EQ(Shown(shops), (Texts{u"Shop"}));
}

TEST(SelectListBoxDataTest, WithoutAControlThereIsNoChoice) {
    SelectListBoxData model;
    ASSERT_EQ(model.SetEntries(*MakeEntries({{u"a", 1}}), 77), 0);
    model.SetSelectedKeys(Arr({1}));
    // Starts with a key in it, so the count of 0 below shows that the array is emptied even when
    // there is no control to ask.
    ZTKeyArr chosen = Arr({1});
    model.GetSelectedKeys(chosen);
    EXPECT_EQ(chosen.GetCount(), 0);
}

// In the ascending case Banana, Date, apple and cherry stand in rows 0 to 3 and are sorted to
// apple, Banana, cherry, Date, which gives the keys 2, 0, 3, 1. The selected rows 0 and 3 are
// Banana and cherry, found afterwards in rows 1 and 2. A sort that minds case would put both
// capitals first.
TEST(SelectSuggestionTest, ResortingOrdersByTextIgnoringCaseAndKeepsTheSelectedSuggestions) {
    struct Case {
        const char *name;
        int32_t descending;
        std::vector<int32_t> selectedRows;
        Texts shown;
        std::vector<int32_t> keys;
        std::vector<int32_t> selectedAfter;
    } cases[] = {
        {"ascending", 0, {0, 3}, {u"apple", u"Banana", u"cherry", u"Date"}, {2, 0, 3, 1}, {1, 2}},
        {"descending", 1, {1}, {u"Date", u"cherry", u"Banana", u"apple"}, {1, 3, 0, 2}, {0}},
    };
    for (const Case &c : cases) {
        SelectSuggestion model;
        RecordingListControl control;
        model.SetListControl(&control);
        // The entry keys 70 to 73 don't survive Resort, which gives each entry its former row
        // number as key. Code that needs the first keys must therefore not look for them after
        // sorting.
        ASSERT_EQ(model.SetEntries(*MakeEntries({{u"Banana", 70}, {u"Date", 71}, {u"apple", 72}, {u"cherry", 73}})), 0);
        EXPECT_EQ(model.GetColumnTitleId(SelectSuggestion::kColumnId), SelectSuggestion::kColumnTitleTextId);
        EXPECT_EQ(model.GetColumnFlags(SelectSuggestion::kColumnId), 1);
        // The selection lives in the control. Resort takes the rows from there and puts the new
        // ones back.
        control.selection = c.selectedRows;
        // A plain field, to be set before Resort, which is the step that applies the direction.
        model.m_sortDescending = c.descending;
        model.Resort();
        EXPECT_EQ(Shown(model), c.shown) << c.name;
        std::vector<int32_t> keys;
        for (int32_t i = 0; i < model.GetEntries().GetCount(); ++i)
            keys.push_back(model.GetEntries().GetKeyAt(i));
        EXPECT_EQ(keys, c.keys) << c.name << ": each suggestion keyed by its row before";
        EXPECT_EQ(control.selection, c.selectedAfter) << c.name;
        EXPECT_EQ(model.GetColumnCount(), 1) << c.name;
    }
}

TEST(SelectSuggestionTest, NewSuggestionsReplaceTheRowsUnderTheSameColumn) {
    SelectSuggestion model;
    RecordingListControl control;
    model.SetListControl(&control);
    ASSERT_EQ(model.SetEntries(*MakeEntries({{u"one", 1}, {u"two", 2}, {u"three", 3}})), 0);
    ASSERT_EQ(model.SetEntries(*MakeEntries({{u"only", 8}})), 0);
    EXPECT_EQ(Shown(model), (Texts{u"only"}));
    EXPECT_EQ(model.GetColumnCount(), 1);
    // Taken before Resort runs, so the two reloads counted here come from the two fills alone.
    const std::vector<std::string> log = control.Take();
    EXPECT_EQ(std::count(log.begin(), log.end(), "reload"), 2) << "the rows are cleared each time";
    EXPECT_EQ(log.back(), "redraw");
    // A single suggestion stays as it is in either order.
    model.m_sortDescending = 1;
    model.Resort();
    EXPECT_EQ(Shown(model), (Texts{u"only"}));
}

} // namespace select_list_models_test
