// The guide positions of a guide grid on a page: columns or rows by number and by width, with
// and without gaps, the margins' guides, and which user lines a page side takes.
#include "modules/raster/commands/GridGuides.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct PositionCase {
    std::string name;
    double extent;
    bool byCount;
    double value, gap, lead, trail;
    std::vector<double> expected;
};

TEST(GridGuides, PositionsOfColumnsAndRows) {
    const PositionCase cases[] = {
        // The trailing margin's guide follows the last column's, even at the same place.
        {"three columns by number, no gap", 600, true, 3, 0, 36, 36, {36, 212, 388, 564, 564}},
        {"columns of 100 with gaps of 10", 600, false, 100, 10, 40, 40,
         {40, 140, 150, 250, 260, 360, 370, 470, 480, 560}},
        {"one column: its far edge is the page edge, which takes no guide", 600, true, 1, 0, 50, 0, {50}},
        {"no margins: the guides between the columns only", 300, true, 3, 0, 0, 0, {100, 200}},
        {"no count", 600, true, 0, 0, 36, 36, {}},
        {"a gap that leaves no width", 100, true, 3, 60, 0, 0, {}},
    };
    for (const PositionCase &c : cases)
        EXPECT_EQ(GridGuides::Positions(c.extent, c.byCount, c.value, c.gap, c.lead, c.trail), c.expected) << c.name;
}

TEST(GridGuides, AGridWithoutRoomForItsColumnsPutsNoneAndSaysSo) {
    struct Case {
        std::string name;
        double extent;
        bool byCount;
        double value, gap, lead, trail;
        bool noRoom;
    } const cases[] = {
        // Three columns whose two gaps take the whole width: a width of 0, an infinite count.
        {"gaps take all the room", 600, true, 3, 300, 0, 0, true},
        {"margins take all the room", 600, true, 3, 0, 300, 300, true},
        {"margins wider than the page", 600, false, 100, 0, 400, 400, true},
        {"one column, margins take all", 600, true, 1, 0, 300, 300, true},
        // The smallest stored width, 1/65536 pt: millions of steps.
        {"a width too small for guides", 600, false, 1.0 / 65536, 0, 0, 0, true},
        {"a gap that leaves a negative width", 100, true, 3, 60, 0, 0, true},
        {"no count is no grid, not a fault", 600, true, 0, 0, 36, 36, false},
        {"columns that fit", 600, true, 3, 0, 36, 36, false},
    };
    for (const Case &c : cases) {
        bool noRoom = !c.noRoom;
        const std::vector<double> at = GridGuides::Positions(c.extent, c.byCount, c.value, c.gap, c.lead, c.trail, &noRoom);
        EXPECT_EQ(noRoom, c.noRoom) << c.name;
        if (c.noRoom)
            EXPECT_TRUE(at.empty()) << c.name << ": not even the margins' guides";
    }
}

TEST(GridGuides, UserLinesByTheirFlags) {
    struct Case {
        int flags;
        bool left, right;
    } const cases[] = {{1, true, true}, {4, true, false}, {5, true, false}, {2, false, true},
                       {3, false, true}, {8, false, true}, {16, false, false}, {0, false, false}};
    for (const Case &c : cases) {
        EXPECT_EQ(GridGuides::OnPage(c.flags, true), c.left) << c.flags;
        EXPECT_EQ(GridGuides::OnPage(c.flags, false), c.right) << c.flags;
    }
}

} // namespace
