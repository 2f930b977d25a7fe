// The page-layout editor's field list: loading and numbering, the renumbering cascade with the
// loaded-to-current map, the page-element choice, dragging, cell edits and repeated numbers.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/rasData.h"
#include "datamodel/rfpData.h"
#include "modules/raster/lists/RfpNamesListData.h"
#include "tests/base/core/list/RecordingListControl.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace rfp_names_list_test {

using Numbers = std::vector<int16_t>;

// Rows are loaded from plain numbers and read back as plain numbers. Since an edit can renumber
// and reorder rows, the helpers look up row and key afresh from the current number.
class RfpNamesListDataTest : public ::testing::Test {
protected:
    // Can be called several times in one test. The page element's number is set before the rows
    // are loaded, because numbering and refusals depend on it.
    void Load(const Numbers &numbers, int32_t pageElement, int16_t pageType = 1) {
        list.SetPageElementNumber(pageElement);
        // Columns are created once only, so a second Load in the same test leaves them alone.
        if (list.GetColumnCount() == 0)
            ASSERT_EQ(list.CreateColumns(), 0);
        list.SetListControl(&control);
        rasData layout;
        layout.raskeyi = 301;
        layout.rastyps = pageType;
        ZTObjArr fields;
        for (int16_t n : numbers) {
            rfpData row;
            row.rfpraskeyi = 301;
            row.rfprfns = n;
            ASSERT_EQ(fields.Add(row), 0);
        }
        ASSERT_EQ(list.Load(layout, fields), 0);
    }
    Numbers Current() const {
        Numbers out;
        for (int32_t i = 0; i < list.GetFieldCount(); ++i)
            out.push_back(list.GetField(i).rfprfns);
        return out;
    }
    // Gives the first row with this number, or -1 if there is none. With repeated numbers the
    // later rows can't be reached this way.
    int32_t RowOf(int16_t number) const {
        for (int32_t i = 0; i < list.GetFieldCount(); ++i)
            if (list.GetField(i).rfprfns == number)
                return i;
        return -1;
    }
    int32_t KeyOf(int16_t number) { return list.GetRowKey(RowOf(number)); }

    RfpNamesListData list{nullptr};
    listtest::RecordingListControl control;
};

// The highest number apart from the page element's 99 is 3, so the two rows loaded as -1 become 4
// and 5. Counting 99 as well would have numbered them from 100.
TEST_F(RfpNamesListDataTest, UnnumberedRowsFollowTheHighestNumberLeavingOutThePageElement) {
    Load({3, -1, 99, 1, -1}, 99);
    EXPECT_EQ(Current(), (Numbers{1, 3, 4, 5, 99}));
    // A number given during loading counts as a loaded number and maps to itself.
    EXPECT_EQ(list.MapLoaded(4), 4);
    EXPECT_FALSE(list.HasRepeatedNumbers());
}

TEST_F(RfpNamesListDataTest, ATypedNumberCascadesUpToTheFirstGapAndTheMapFollows) {
    struct Case {
        Numbers rows;
        int16_t edited;
        int16_t typed;
        Numbers after;
        std::map<int16_t, int16_t> map;
    };
    // In the first case 5 becomes 2, which pushes 2 to 3 and 3 to 4, where it stops because 5 is
    // no longer there. In the second, 4 is free and nothing else moves. In the third, the push
    // ends at the gap at 4, so 7 keeps its number.
    const std::vector<Case> cases = {
        {{1, 2, 3, 5}, 5, 2, {1, 2, 3, 4}, {{5, 2}, {2, 3}, {3, 4}, {1, 1}}},
        {{1, 2, 3, 5}, 1, 4, {2, 3, 4, 5}, {{1, 4}, {2, 2}, {3, 3}, {5, 5}}},
        {{1, 2, 3, 7, 8}, 8, 2, {1, 2, 3, 4, 7}, {{8, 2}, {2, 3}, {3, 4}, {7, 7}}},
    };
    for (const Case &c : cases) {
        // Each case loads anew, so the map starts again from the loaded numbers.
        Load(c.rows, 0);
        ASSERT_EQ(list.SetCellText(RfpNamesListData::kNumber, KeyOf(c.edited), ZTWStringFromInt(c.typed)), 0);
        EXPECT_EQ(Current(), c.after) << "typed " << c.typed;
        for (const auto &[loaded, current] : c.map)
            EXPECT_EQ(list.MapLoaded(loaded), current) << "loaded " << loaded;
        EXPECT_FALSE(list.HasRepeatedNumbers());
    }
}

// A refused number is not an error: the call returns 0 and the rows stay as they were. 40000 is
// refused because it doesn't fit the 16-bit field number, whose largest value is 32767.
TEST_F(RfpNamesListDataTest, RefusedNumbersChangeNothing) {
    Load({1, 2, 3}, 7);
    for (const char16_t *typed : {u"0", u"-4", u"word", u"40000"}) {
        ASSERT_EQ(list.SetCellText(RfpNamesListData::kNumber, KeyOf(2), ZTWString(typed)), 0);
        EXPECT_EQ(Current(), (Numbers{1, 2, 3}));
    }
    // With the page element at 0, 0 is a number like the others.
    Load({1, 2, 3}, 0);
    // Row 3 becomes 0 and sorts to the front. Nothing is pushed on, since 0 was free.
    ASSERT_EQ(list.SetCellText(RfpNamesListData::kNumber, KeyOf(3), ZTWString(u"0")), 0);
    EXPECT_EQ(Current(), (Numbers{0, 1, 2}));
}

// With the page element at 0 the field numbered 0 is the page element: its dot and "Yes" agree.
TEST_F(RfpNamesListDataTest, AtPageElementZeroTheFieldNumberedZeroShowsYes) {
    Load({0, 1, 2}, 0);
    EXPECT_NE(list.GetCellGraphic(RfpNamesListData::kPageElement, KeyOf(0)), nullptr);
    LBArray2 choices;
    // Starts at a value that neither answer uses, so the checks prove that the call has set it.
    int32_t current = -2;
    ASSERT_EQ(list.GetCellChoices(RfpNamesListData::kPageElement, KeyOf(0), choices, current), 0);
    // Choice 1 is "Yes" and choice 0 is "No".
    EXPECT_EQ(current, 1);
    ASSERT_EQ(list.GetCellChoices(RfpNamesListData::kPageElement, KeyOf(1), choices, current), 0);
    EXPECT_EQ(current, 0);
}

TEST_F(RfpNamesListDataTest, ChoosingThePageElementMovesTheFormerOneToARegularNumber) {
    Load({1, 2, 3, 4, 5, 6, 99}, 99);
    // Row 3 takes the number 99, and the former page element gets 7, one above the highest regular
    // number 6. The gap at 3 stays open.
    ASSERT_EQ(list.SetCellChoice(RfpNamesListData::kPageElement, KeyOf(3), 1), 0);
    EXPECT_EQ(Current(), (Numbers{1, 2, 4, 5, 6, 7, 99}));
    EXPECT_EQ(list.MapLoaded(3), 99);
    EXPECT_EQ(list.MapLoaded(99), 7);
    EXPECT_NE(list.GetCellGraphic(RfpNamesListData::kPageElement, KeyOf(99)), nullptr) << "the black dot";
    EXPECT_EQ(list.GetCellGraphic(RfpNamesListData::kPageElement, KeyOf(7)), nullptr);
    LBArray2 choices;
    int32_t current = -2;
    ASSERT_EQ(list.GetCellChoices(RfpNamesListData::kPageElement, KeyOf(99), choices, current), 0);
    EXPECT_EQ(choices.GetCount(), 2);
    EXPECT_EQ(current, 1);
    ASSERT_EQ(list.GetCellChoices(RfpNamesListData::kPageElement, KeyOf(7), choices, current), 0);
    EXPECT_EQ(current, 0);
    // "No" for the page element gives it the number after the second-to-last row.
    ASSERT_EQ(list.SetCellChoice(RfpNamesListData::kPageElement, KeyOf(99), 0), 0);
    EXPECT_EQ(Current(), (Numbers{1, 2, 4, 5, 6, 7, 8}));

    // Here the page element's number directly follows the regular ones. Row 3 takes 7, so the
    // former page element can't have the number after 6 and goes to 8.
    Load({1, 2, 3, 4, 5, 6, 7}, 7);
    ASSERT_EQ(list.SetCellChoice(RfpNamesListData::kPageElement, KeyOf(3), 1), 0);
    EXPECT_EQ(Current(), (Numbers{1, 2, 4, 5, 6, 7, 8}));
    EXPECT_EQ(list.MapLoaded(3), 7);
    EXPECT_EQ(list.MapLoaded(7), 8);
}

// After renumbering, a row's current number no longer tells which stored row it was. The positions
// and the loaded keys keep that link.
TEST_F(RfpNamesListDataTest, RowsAreMatchedWithTheStoredRowsTheyCameFrom) {
    Load({1, 2, 3, 5}, 0);
    ASSERT_EQ(list.SetCellText(RfpNamesListData::kNumber, KeyOf(5), ZTWString(u"2")), 0);
    ZTObjArr rows;
    ZTKeyArr positions;
    ASSERT_EQ(list.GetRows(rows, positions), 0);
    ASSERT_EQ(rows.GetCount(), 4);
    // The rows 1, 2 (loaded 5), 3 (loaded 2), 4 (loaded 3) came from the loaded positions 0, 3, 1, 2.
    EXPECT_EQ(listtest::Keys(positions), (std::vector<int32_t>{0, 3, 1, 2}));

    // The selection holds row indexes. The rows now numbered 2 and 4 were loaded as 5 and 3, which
    // is what the loaded keys must say.
    control.selection = {RowOf(2), RowOf(4)};
    ZTObjArr keys;
    ASSERT_TRUE(list.GetSelectedLoadedFields(keys));
    ASSERT_EQ(keys.GetCount(), 2);
    EXPECT_EQ(dynamic_cast<const rfpKeyObj *>(keys.GetAt(0))->rfprfns, 5);
    EXPECT_EQ(dynamic_cast<const rfpKeyObj *>(keys.GetAt(1))->rfprfns, 3);
    // The array is used again without being emptied by the test. The first key is now the current
    // number 2, so the call replaces the old content.
    ASSERT_TRUE(list.GetSelectedFields(keys));
    EXPECT_EQ(dynamic_cast<const rfpKeyObj *>(keys.GetAt(0))->rfprfns, 2);
}

TEST_F(RfpNamesListDataTest, ANumberTypedWhileSortedByAnotherColumnCanRepeatAndIsTold) {
    Load({1, 2, 3}, 0);
    // Sorted by additional name the rows stand 3, 1, 2: typing 1 into the row numbered 2 puts it
    // before the row numbered 3 (the first at 1 or more), and the cascade meets no equal neighbour.
    const char16_t *names[] = {u"b", u"c", u"a"};
    // The names are set before the sort column is chosen, while the rows still stand by number.
    for (int16_t n = 1; n <= 3; ++n)
        ASSERT_EQ(list.SetCellText(RfpNamesListData::kAdditionalName, KeyOf(n), ZTWString(names[n - 1])), 0);
    list.SetSortColumn(list.GetColumnPosition(RfpNamesListData::kAdditionalName));
    list.Sort();
    EXPECT_EQ(Current(), (Numbers{3, 1, 2}));
    ASSERT_EQ(list.SetCellText(RfpNamesListData::kNumber, KeyOf(2), ZTWString(u"1")), 0);
    EXPECT_EQ(Current(), (Numbers{1, 3, 1}));
    EXPECT_TRUE(list.HasRepeatedNumbers());
    ZTObjArr keys;
    // The selected row is numbered 1, which now occurs twice, so no loaded field is given for it.
    control.selection = {0};
    EXPECT_FALSE(list.GetSelectedLoadedFields(keys));
}

TEST_F(RfpNamesListDataTest, DraggingARowNumbersItAfterTheRowAboveTheDropAndOnlyWhenSortedByNumber) {
    Load({1, 2, 3, 4}, 0);
    // A single row is selected, but no sort column is set yet, so dragging is refused.
    control.selection = {0};
    EXPECT_FALSE(list.CanMoveRows());
    list.SetSortColumn(list.GetColumnPosition(RfpNamesListData::kNumber));
    EXPECT_TRUE(list.CanMoveRows());
    // Even when sorted by number, two selected rows can't be dragged.
    control.selection = {0, 1};
    EXPECT_FALSE(list.CanMoveRows());
    control.selection = {0};
    // Row 0 is dropped before row 3, right after the field numbered 3, so it becomes 4 and the
    // former 4 moves on to 5. The number 1 it leaves behind is not filled.
    ASSERT_EQ(list.MoveRows(3, listtest::Arr({0})), 0);
    EXPECT_EQ(Current(), (Numbers{2, 3, 4, 5}));
    EXPECT_EQ(list.MapLoaded(1), 4);
    EXPECT_EQ(list.MapLoaded(4), 5);
    // The dragged row stays selected where it now stands.
    EXPECT_EQ(control.selection, (std::vector<int32_t>{2}));
}

TEST_F(RfpNamesListDataTest, TheNumberSortGroupsBySideExceptOnDoublePages) {
    // Loads without the fixture's helper, because the rows also need a side. Each pair is a field
    // number and its side.
    auto load = [&](int16_t pageType) {
        list.SetPageElementNumber(0);
        rasData layout;
        layout.rastyps = pageType;
        ZTObjArr fields;
        const std::vector<std::pair<int16_t, int16_t>> rows = {{3, 0}, {1, 1}, {2, 0}, {4, 1}};
        for (const auto &[number, side] : rows) {
            rfpData row;
            row.rfprfns = number;
            row.rfpsnrs = side;
            ASSERT_EQ(fields.Add(row), 0);
        }
        ASSERT_EQ(list.Load(layout, fields), 0);
    };
    // The columns must exist before the sort column can be looked up. With the sort set in
    // advance, loading puts the rows in order by itself.
    ASSERT_EQ(list.CreateColumns(), 0);
    list.SetSortColumn(list.GetColumnPosition(RfpNamesListData::kNumber));
    load(4);
    // Side 0 comes first with 2 and 3, then side 1 with 1 and 4.
    EXPECT_EQ(Current(), (Numbers{2, 3, 1, 4}));
    load(2);
    // For this page type the sides are ignored and the numbers simply run upwards.
    EXPECT_EQ(Current(), (Numbers{1, 2, 3, 4}));
}

TEST_F(RfpNamesListDataTest, NamesAreCutAndDepartmentsTakeOnlyAnExactName) {
    LBArray2 departments;
    ASSERT_EQ(departments.Add(ZTWString(u"Food"), 11), 0);
    ASSERT_EQ(departments.Add(ZTWString(u"Garden"), 12), 0);
    // The second value of each entry is the department's key, which is what a row stores. The name
    // is only for display and for matching typed text.
    ASSERT_EQ(list.SetDepartments(departments), 0);
    Load({1, 2}, 0);
    ZTWString longName;
    // One character more than the 80 that are kept, so exactly one is cut.
    for (int i = 0; i < 81; ++i)
        longName += u"x";
    ASSERT_EQ(list.SetCellText(RfpNamesListData::kAdditionalName, KeyOf(1), longName), 0);
    EXPECT_EQ(list.GetField(RowOf(1)).rfppnac.GetLength(), 80);
    ASSERT_EQ(list.SetCellText(RfpNamesListData::kDepartment, KeyOf(1), ZTWString(u"Garden")), 0);
    EXPECT_EQ(list.GetField(RowOf(1)).rfpdepkeyi, 12);
    // Case counts in the match. The unknown name is dropped without an error and the row keeps the
    // key 12.
    ASSERT_EQ(list.SetCellText(RfpNamesListData::kDepartment, KeyOf(1), ZTWString(u"garden")), 0);
    EXPECT_EQ(list.GetField(RowOf(1)).rfpdepkeyi, 12);
    EXPECT_EQ(std::u16string(list.GetCellText(RfpNamesListData::kDepartment, KeyOf(1)).GetText()), u"Garden");
    // Choice 1 is the first department, so the departments start at index 1 of the choices and not
    // at 0.
    ASSERT_EQ(list.SetCellChoice(RfpNamesListData::kDepartment, KeyOf(2), 1), 0);
    EXPECT_EQ(list.GetField(RowOf(2)).rfpdepkeyi, 11);
    EXPECT_EQ(std::u16string(list.GetCellText(RfpNamesListData::kNumber, KeyOf(2)).GetText()), u"2");
}

} // namespace rfp_names_list_test
