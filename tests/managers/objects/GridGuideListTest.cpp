// Guide lists read and written as (16.16 position, flags) pairs, and a grid of the demo database
// read through its table manager's proxy.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/grdData.h"
#include "managers/proxies/ClientGrdMgr.h"
#include "managers/objects/Grid.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace grid_guide_list_test {

using demosession::S;

std::vector<int32_t> Values(const ZTKeyArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(keys.GetAt(i));
    return out;
}

// The overload for positions lets the tests compare both containers with plain vectors, including
// order and repeated values.
std::vector<double> Values(const GuidePositions &positions) {
    std::vector<double> out;
    for (int32_t i = 0; i < positions.GetCount(); ++i)
        out.push_back(positions.GetAt(i));
    return out;
}

TEST(GuideListTest, ParseReadsEveryFieldTruncatedTowardZero) {
    // An empty text has no fields at all, but the empty field after a trailing comma counts as 0.
    // In the third case 1.9 becomes 1, -1.9 becomes -1, abc becomes 0 and the blank before 5 is
    // skipped. A number beyond the int32_t range, such as 1e12, gives INT32_MIN.
    const std::vector<std::pair<std::u16string, std::vector<int32_t>>> cases = {
        {u"", {}},
        {u"4718592,1", {4718592, 1}},
        {u"1.9,-1.9,abc, 5,", {1, -1, 0, 5, 0}},
        {u"-2147483648,2147483647,1e12", {INT32_MIN, INT32_MAX, INT32_MIN}},
    };
    for (const auto &[text, expected] : cases) {
        ZTKeyArr values;
        values.Add(99); // emptied first
        GuideList::Parse(ZTWString(text.c_str()), values);
        EXPECT_EQ(Values(values), expected) << S(ZTWString(text.c_str()));
    }
}

TEST(GuideListTest, ReadPairsGivesPositionsInPointsAndFlags) {
    struct Case {
        std::u16string text;
        std::vector<double> positions;
        std::vector<int32_t> flags;
    };
    // A stored position is the point value times 65536: 4718592 / 65536 = 72.0 and 2392064 / 65536
    // = 36.5. The last text has an odd number of fields, so its position 2.0 gets the flag 0 and
    // both lists stay equally long.
    for (const Case &c : std::vector<Case>{{u"", {}, {}},
                                           {u"4718592,1,2392064,4", {72.0, 36.5}, {1, 4}},
                                           {u"65536,2,131072", {1.0, 2.0}, {2, 0}}}) {
        GuidePositions positions;
        ZTKeyArr flags;
        GuideList::ReadPairs(ZTWString(c.text.c_str()), positions, flags);
        EXPECT_EQ(Values(positions), c.positions);
        EXPECT_EQ(Values(flags), c.flags);
    }
}

TEST(GuideListTest, WritePairsDropsRepeatedPairsOnlyAndRoundsHalvesAwayFromZero) {
    GuidePositions positions;
    ZTKeyArr flags;
    // The second and the last pair repeat {72.0, 1} and are dropped, the last one although other
    // pairs stand between. {72.0, 4} stays because its flag differs. The fourth position scales to
    // -0.5 and is rounded to -1, and -0.5 points scale to -32768.
    for (const auto &[position, flag] : std::vector<std::pair<double, int32_t>>{
             {72.0, 1}, {72.0, 1}, {72.0, 4}, {-0.5 / 65536.0, 1}, {-0.5, 8}, {72.0, 1}})
        positions.Add(position), flags.Add(flag);
    // The old text must be gone afterwards: the target is replaced, not appended to.
    ZTWString target(u"old text");
    ASSERT_EQ(GuideList::WritePairs(target, positions, flags), 0);
    EXPECT_EQ(S(target), "4718592,1,4718592,4,-1,1,-32768,8");

    GuidePositions back;
    ZTKeyArr backFlags;
    GuideList::ReadPairs(target, back, backFlags);
    // The third position went in as half a unit and comes back as a whole one, -1/65536. Positions
    // that are not multiples of 1/65536 change once they are written.
    EXPECT_EQ(Values(back), (std::vector<double>{72.0, 72.0, -1 / 65536.0, -0.5}));
    EXPECT_EQ(Values(backFlags), (std::vector<int32_t>{1, 4, 1, 8}));
}

TEST(GuideListTest, TextsReachingTwoThousandCharactersStopAndKeepTheValuesBefore) {
    ZTKeyArr values;
    for (int32_t i = 0; i < 200; ++i)
        values.Add(1000000000 + i); // ten digits each
    ZTWString target(u"old");
    EXPECT_EQ(GuideList::Join(values, target), ZTErr::GRID_NUMBER_ERROR);
    // 181 values take 1990 characters; the next would make 2001.
    ZTKeyArr written;
    // Parsing the cut text again shows that it ends after a whole number, with neither half a
    // value nor a trailing comma.
    GuideList::Parse(target, written);
    ASSERT_EQ(written.GetCount(), 181);
    EXPECT_EQ(target.GetLength(), 181 * 11 - 1);
    EXPECT_EQ(written.GetAt(180), 1000000180);

    // The pair writer hands the cut text to its target as well.
    GuidePositions positions;
    ZTKeyArr flags;
    // The scaled positions have nine digits and the flags ten, so a pair takes 21 characters with
    // its commas. All 100 pairs would need 2099 characters, which is past the limit.
    for (int32_t i = 0; i < 100; ++i)
        positions.Add(10000.0 + i), flags.Add(1000000000);
    ZTWString pairs(u"old");
    EXPECT_EQ(GuideList::WritePairs(pairs, positions, flags), ZTErr::GRID_NUMBER_ERROR);
    EXPECT_GT(pairs.GetLength(), 1900);
    EXPECT_LT(pairs.GetLength(), 2000);

    // A list that fits succeeds again with the same target, and the long text in it is replaced by
    // the single value.
    values.FreeBlock();
    values.Add(7);
    EXPECT_EQ(GuideList::Join(values, target), 0);
    EXPECT_EQ(S(target), "7");
}

class GridDemoTest : public demosession::EditorSession {};

TEST_F(GridDemoTest, AStoredGridGivesItsMarginsSchemesAndGuides) {
    grdData row;
    ASSERT_EQ(ClientGrdMgr(factory).LoadByKey(grdKeyObj(9100020), row), 0) << log.All();
    Grid grid(factory, row);
    EXPECT_EQ(grid.HashValue(), 9100020);
    EXPECT_EQ(grid.GetState(), 1);

    double outer = 0, top = 0, inner = 0, bottom = 0;
    grid.GetMargins(outer, top, inner, bottom);
    // Four different margins make a swapped pair of output arguments show up.
    EXPECT_EQ(std::vector<double>({outer, top, inner, bottom}), std::vector<double>({10.0, 20.0, 30.0, 40.0}));
    EXPECT_EQ(grid.GetHfgs(), -2);
    EXPECT_EQ(grid.GetVfgs(), 3);
    EXPECT_EQ(grid.GetHga(), 12.0);
    EXPECT_EQ(grid.GetPgl(), 14.0);

    GuidePositions positions;
    ZTKeyArr flags;
    grid.GetHorizontalGuides(positions, flags);
    EXPECT_EQ(Values(positions), (std::vector<double>{72.0, 36.5}));
    EXPECT_EQ(Values(flags), (std::vector<int32_t>{1, 4}));
    GuidePositions vertical;
    ZTKeyArr verticalFlags;
    grid.GetVerticalGuides(vertical, verticalFlags);
    EXPECT_EQ(Values(vertical), (std::vector<double>{1.0, 2.0}));
    EXPECT_EQ(Values(verticalFlags), (std::vector<int32_t>{2, 0}));

    // Writing the guides read gives the stored text back.
    ZTWString text;
    // This works because the stored guides have no repeated pair and each position is a whole
    // number of 1/65536 points.
    ASSERT_EQ(GuideList::WritePairs(text, positions, flags), 0);
    EXPECT_EQ(S(text), S(row.grdhglc));
}

TEST_F(GridDemoTest, OnlyADifferentRowMarksTheGridModifiedAndCopiesTakeTheState) {
    grdData row;
    ASSERT_EQ(ClientGrdMgr(factory).LoadByKey(grdKeyObj(9100020), row), 0) << log.All();
    Grid grid(factory, row);
    // Setting a row equal to the one held leaves the state at 1, although tracking is on.
    grid.SetData(row);
    EXPECT_EQ(grid.GetState(), 1);

    grdData changed;
    changed = row;
    // One differing field is enough to move the state to 2, and the outer margin is then read from
    // the new row.
    changed.grdmaoi = 0;
    grid.SetData(changed);
    EXPECT_EQ(grid.GetState(), 2);
    double outer = -1, top = 0, inner = 0, bottom = 0;
    grid.GetMargins(outer, top, inner, bottom);
    EXPECT_EQ(outer, 0.0);

    // The clone belongs to the caller, so the unique_ptr deletes it at the end of the test.
    std::unique_ptr<Grid> clone(static_cast<Grid *>(grid.Clone()));
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetState(), 2);
    EXPECT_EQ(clone->GetData().grdmaoi, 0);

    // This grid starts from the unchanged row, so the state 2 and the margin 0 can only come from
    // Assign.
    Grid other(factory, row);
    other.Assign(grid);
    EXPECT_EQ(other.GetState(), 2);
    EXPECT_EQ(other.GetData().grdmaoi, 0);

    changed.grdmati = 0;
    Grid untracked(factory, row);
    // With tracking off the new row is still taken over, but the state stays at 1.
    untracked.SetTracking(0);
    untracked.SetData(changed);
    EXPECT_EQ(untracked.GetState(), 1);
    EXPECT_EQ(untracked.GetData().grdmati, 0);
}

} // namespace grid_guide_list_test
