// The page-layout editor without windows: the fields each page type shows, the rule for OK and
// Apply (repeated numbers included), the rows taken back with the positions they came from, and
// the split of a double-page reading into its sides.
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTTextHandler.h"
#include "datamodel/rasData.h"
#include "datamodel/rfpData.h"
#include "modules/raster/editing/RasterPageEdit.h"
#include "tests/base/core/list/RecordingListControl.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace raster_page_edit_test {

using Numbers = std::vector<int16_t>;

// Cuts each UTF-16 unit down to one char, which keeps ASCII text intact but not other characters.
// A null text pointer gives an empty string.
std::string PageText(const ZTWString &text) {
    std::string out;
    for (const char16_t *c = text.GetText(); c && *c; ++c)
        out.push_back(static_cast<char>(*c));
    return out;
}

// Tests call Fields first and then SetPageType, which fills the list that Shown reads.
class RasterPageEditTest : public ::testing::Test {
protected:
    // Fields (number, side) of page layout 301.
    void Fields(const std::vector<std::pair<int16_t, int16_t>> &fields) {
        // The layout's key has to match the rfpraskeyi given to the rows below, so that they count
        // as this layout's fields.
        edit.GetPageLayout().raskeyi = 301;
        ZTObjArr rows;
        for (const auto &[number, side] : fields) {
            rfpData row;
            row.rfpraskeyi = 301;
            row.rfprfns = number;
            row.rfpsnrs = side;
            ASSERT_EQ(rows.Add(row), 0);
        }
        ASSERT_EQ(edit.SetFields(rows), 0);
        // Columns are created just once, so a test may call Fields again on the same editor.
        if (edit.GetList().GetColumnCount() == 0)
            ASSERT_EQ(edit.GetList().CreateColumns(), 0);
        edit.GetList().SetListControl(&control);
    }
    // Reads the numbers in list order, so a comparison with it checks the order of the rows as
    // well as their choice.
    Numbers Shown() {
        Numbers out;
        for (int32_t i = 0; i < edit.GetList().GetFieldCount(); ++i)
            out.push_back(edit.GetList().GetField(i).rfprfns);
        return out;
    }
    RasterPageEdit edit{nullptr};
    listtest::RecordingListControl control;
};

} // namespace raster_page_edit_test

using namespace raster_page_edit_test;

// Type 0 lists side 0. Type 1 lists the highest side present: here that is side 2 with number 5,
// while in the test of the returned positions it is side 1 with numbers 2 and 4. Type 3 takes its
// side from the selection page, so page 1 gives 2 and 4 and page -1 gives nothing. An unknown type
// such as 7 shows no fields.
TEST_F(RasterPageEditTest, EachPageTypeShowsTheFieldsOfItsSides) {
    Fields({{1, 0}, {2, 1}, {3, 0}, {4, 1}, {5, 2}});
    struct Case {
        int16_t type;
        int32_t selectionPage;
        Numbers shown;
    };
    // Separate double pages list side by side, combined ones by number alone.
    const Case cases[] = {{0, -1, {1, 3}},          {1, -1, {5}},   {2, -1, {1, 2, 3, 4, 5}},
                          {4, -1, {1, 3, 2, 4, 5}}, {3, 1, {2, 4}}, {3, -1, {}},
                          {7, 0, {}}};
    for (const Case &c : cases) {
        // The page numbers go in before the type, because the rows shown for type 3 depend on the
        // selection page.
        edit.SetPageNumbers(c.selectionPage, 7);
        ASSERT_EQ(edit.SetPageType(c.type), 0);
        EXPECT_EQ(Shown(), c.shown) << "type " << c.type;
        EXPECT_EQ(edit.GetPageLayout().rastyps, c.type);
        // With a usable title set, an empty list is what remains to make IsValid false.
        edit.SetTitle(u"Offer page");
        EXPECT_EQ(edit.IsValid(), !c.shown.empty()) << "no fields, no OK";
    }
}

TEST_F(RasterPageEditTest, OkNeedsATitleOfItsOwnAndNumbersHeldOnceApplyTheNumberOrderToo) {
    Fields({{1, 0}, {2, 0}, {3, 0}});
    LBArray2 others;
    // This title is taken by another layout. The comparison heeds case, so "right page" is still
    // free below.
    ASSERT_EQ(others.Add(ZTWString(u"Right page"), 14700601), 0);
    ASSERT_EQ(edit.SetOtherTitles(others), 0);
    ASSERT_EQ(edit.SetPageType(2), 0);
    RfpNamesListData &list = edit.GetList();
    // Apply asks for the list to be sorted by number, so this column is set before the title cases
    // expect OK and Apply to agree.
    list.SetSortColumn(list.GetColumnPosition(RfpNamesListData::kNumber));
    struct Case {
        std::string title;
        bool valid;
    };
    // The length limit is inclusive: 80 characters pass and 81 do not.
    const Case cases[] = {{"", false},           {"Right page", false}, {"right page", true},
                          {std::string(80, 't'), true}, {std::string(81, 't'), false}};
    for (const Case &c : cases) {
        std::u16string wide(c.title.begin(), c.title.end());
        edit.SetTitle(ZTWString(wide.c_str()));
        EXPECT_EQ(edit.IsValid(), c.valid) << c.title;
        EXPECT_EQ(edit.IsApplyEnabled(), c.valid) << c.title;
    }
    // Another sort column: OK stays, Apply goes.
    edit.SetTitle(u"Offer page");
    list.SetSortColumn(list.GetColumnPosition(RfpNamesListData::kAdditionalName));
    EXPECT_TRUE(edit.IsValid());
    EXPECT_FALSE(edit.IsApplyEnabled());
    // A number typed while sorted so can be held twice: neither OK nor Apply then.
    const char16_t *names[] = {u"b", u"c", u"a"};
    // Numbers 1, 2, 3 get the names b, c, a. Sorting by name then puts them in the order 3, 1, 2,
    // so row 2 holds number 2, and typing 1 there repeats the number of the row above.
    for (int32_t i = 0; i < 3; ++i)
        ASSERT_EQ(list.SetCellText(RfpNamesListData::kAdditionalName, list.GetRowKey(i), ZTWString(names[i])), 0);
    list.Sort();
    ASSERT_EQ(list.SetCellText(RfpNamesListData::kNumber, list.GetRowKey(2), ZTWString(u"1")), 0);
    ASSERT_TRUE(list.HasRepeatedNumbers());
    EXPECT_FALSE(edit.IsValid());
    // Sorting by number again removes the other ground for refusing Apply, which leaves the
    // repeated number as the reason.
    list.SetSortColumn(list.GetColumnPosition(RfpNamesListData::kNumber));
    EXPECT_FALSE(edit.IsApplyEnabled());
}

TEST_F(RasterPageEditTest, RowsComeBackWithThePositionsTheOpenerHandedThemInAt) {
    Fields({{1, 0}, {2, 1}, {3, 0}, {4, 1}});
    edit.SetTitle(u"Spread");
    // The value 6 has its lowest bit clear, and TakeControls touches that bit alone: true makes it
    // 7, false makes it 6 again.
    edit.GetPageLayout().rasflgi = 6;
    ASSERT_EQ(edit.SetPageType(1), 0);
    EXPECT_EQ(Shown(), (Numbers{2, 4}));
    ZTObjArr rows;
    ZTKeyArr positions;
    // Just the rows shown are handed out. Numbers 2 and 4 were the second and fourth rows given to
    // SetFields, hence positions 1 and 3, counted from zero.
    ASSERT_EQ(edit.TakeRows(rows, positions), 0);
    ASSERT_EQ(rows.GetCount(), 2);
    EXPECT_EQ(positions.GetAt(0), 1);
    EXPECT_EQ(positions.GetAt(1), 3);
    // The type passed in here is written to the layout even though the list was last filled for
    // type 1.
    edit.TakeControls(4, true);
    EXPECT_EQ(PageText(edit.GetPageLayout().rasbezc), "Spread");
    EXPECT_EQ(edit.GetPageLayout().rastyps, 4);
    EXPECT_EQ(edit.GetPageLayout().rasflgi, 7);
    edit.TakeControls(4, false);
    EXPECT_EQ(edit.GetPageLayout().rasflgi, 6);

    // The sides of a double-page reading, each moved to side 0.
    ZTObjArr side;
    // Extraction goes by side over all the document's fields and does not depend on the rows
    // shown. The copies get side 0, while the positions still point into the full set.
    ASSERT_EQ(edit.ExtractPageRows(1, side, positions), 0);
    ASSERT_EQ(side.GetCount(), 2);
    EXPECT_EQ(static_cast<const rfpData *>(side.GetAt(1))->rfprfns, 4);
    EXPECT_EQ(static_cast<const rfpData *>(side.GetAt(1))->rfpsnrs, 0);
    EXPECT_EQ(positions.GetAt(1), 3);
    // A side without fields is no error: the two rows left in the array by the call before are
    // cleared and 0 is returned.
    ASSERT_EQ(edit.ExtractPageRows(5, side, positions), 0);
    EXPECT_EQ(side.GetCount(), 0);

    // Renumbered and applied: the document matches the list, the positions count anew.
    RfpNamesListData &list = edit.GetList();
    // The list still shows the rows of type 1, so row 0 is number 2, at position 1.
    ASSERT_EQ(list.SetCellText(RfpNamesListData::kNumber, list.GetRowKey(0), ZTWString(u"9")), 0);
    ASSERT_EQ(edit.AcceptApplied(), 0);
    // Changing the type refills the list from the document's fields, so seeing 9 proves that
    // AcceptApplied carried the edit over. Type 4 sorts by side first: 1 and 3 of side 0, then 4
    // and 9 of side 1.
    ASSERT_EQ(edit.SetPageType(4), 0);
    EXPECT_EQ(Shown(), (Numbers{1, 3, 4, 9}));
    ASSERT_EQ(edit.TakeRows(rows, positions), 0);
    // A map from number to position, because the rows come in list order. Number 9 has the
    // position 1 that number 2 had.
    std::map<int16_t, int32_t> at;
    for (int32_t i = 0; i < positions.GetCount(); ++i)
        at[static_cast<const rfpData *>(rows.GetAt(i))->rfprfns] = positions.GetAt(i);
    EXPECT_EQ(at, (std::map<int16_t, int32_t>{{1, 0}, {3, 2}, {4, 3}, {9, 1}}));
}

TEST_F(RasterPageEditTest, ThePopupOffersTheGivenTypesAndFindsTheLayoutsOwn) {
    ZTKeyArr types;
    for (int32_t type : {3, 1, 9, 0})
        ASSERT_EQ(types.Add(type), 0);
    // The second number, 7, is the one that appears in the entry text of type 3.
    edit.SetPageNumbers(0, 7);
    ASSERT_EQ(edit.SetOfferedTypes(types), 0);
    const LBArray2 &entries = edit.GetTypeEntries();
    // Unknown types are dropped and the others keep the order they were offered in: 3, 1, 9, 0
    // becomes 3, 1, 0.
    ASSERT_EQ(entries.GetCount(), 3) << "9 is no page type";
    EXPECT_EQ(entries.GetKeyAt(0), 3);
    EXPECT_EQ(entries.GetKeyAt(2), 0);
    ZTWString from;
    from.Format(GetTextById(0x60772).GetText(), 7L);
    EXPECT_EQ(PageText(*entries.GetTextAt(0)), PageText(from));
    EXPECT_EQ(PageText(*entries.GetTextAt(1)), PageText(GetTextById(0x60565)));
    edit.SetEditMode(1);
    // The types are offered again because the entry texts are built in this call; in edit mode,
    // type 3 has a text without a page number.
    ASSERT_EQ(edit.SetOfferedTypes(types), 0);
    EXPECT_EQ(PageText(*edit.GetTypeEntries().GetTextAt(0)), PageText(GetTextById(0x60568)));
    edit.GetPageLayout().rastyps = 0;
    // The index counts the entries, not the type values: type 0 is third in 3, 1, 0.
    EXPECT_EQ(edit.GetTypeIndex(), 2);
    edit.GetPageLayout().rastyps = 4;
    EXPECT_EQ(edit.GetTypeIndex(), 0) << "not offered: the first";
}

TEST(RasterPageEditLayoutTest, WithoutFieldsTheButtonsStandWhereTheListWasAndASecondRunRestores) {
    const RasterPageEdit::Compact open{120, 420, 420, 470};
    // The tops of list and OK button change places, and their difference moves the rest: 420 - 120
    // = 300, so Cancel goes from 420 to 120 and the height from 470 to 170. On the second run the
    // difference is -300, which adds the same amount back.
    const RasterPageEdit::Compact compact = RasterPageEdit::CompactLayout(open);
    EXPECT_EQ(compact.okTop, 120);
    EXPECT_EQ(compact.listTop, 420);
    EXPECT_EQ(compact.cancelTop, 120);
    EXPECT_EQ(compact.windowHeight, 170);
    const RasterPageEdit::Compact back = RasterPageEdit::CompactLayout(compact);
    EXPECT_EQ(back.listTop, 120);
    EXPECT_EQ(back.okTop, 420);
    EXPECT_EQ(back.cancelTop, 420);
    EXPECT_EQ(back.windowHeight, 470);
}
