// The bounds of stored components on the pasteboard: a layout moved to its stored position and
// shifted by its page offset, the union of several, and the arrangement kept when they are
// dropped at a point.
#include "modules/components/ComponentBounds.h"

#include <gtest/gtest.h>

#include <vector>

namespace component_bounds_test {

// Layout bounds (left, top, right, bottom), stored position, page offset and the rectangle that
// results on pages 595 pt wide.
struct PlaceCase {
    ZTRealRect layout;
    double x;
    double y;
    int32_t offset;
    ZTRealRect placed;
};

class ComponentBoundsPlaceTest : public testing::TestWithParam<PlaceCase> {};

TEST_P(ComponentBoundsPlaceTest, MovesTheTopLeftToThePositionAndAPageWidthPerPage) {
    const PlaceCase &c = GetParam();
    EXPECT_EQ(ComponentBounds::Place(c.layout, c.x, c.y, c.offset, 595.0), c.placed);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, ComponentBoundsPlaceTest,
    testing::Values(PlaceCase{ZTRealRect(0, 0, 100, 50), 40, 60, 0, ZTRealRect(40, 60, 140, 110)},
                    // The layout's own offset does not count, only its size.
                    PlaceCase{ZTRealRect(300, 200, 400, 250), 40, 60, 0, ZTRealRect(40, 60, 140, 110)},
                    PlaceCase{ZTRealRect(0, 0, 100, 50), 40, 60, 1, ZTRealRect(635, 60, 735, 110)},
                    PlaceCase{ZTRealRect(0, 0, 100, 50), 40, 60, -2, ZTRealRect(-1150, 60, -1050, 110)}));

TEST(ComponentBoundsTest, TheUnionStartsWithTheFirstRectangleAndDropsKeepTheArrangement) {
    const std::vector<ZTRealRect> rects{ZTRealRect(40, 60, 140, 110), ZTRealRect(200, 20, 260, 80),
                                        ZTRealRect(10, 300, 50, 320)};
    ZTRealRect united(999, 999, 999, 999);
    for (size_t i = 0; i < rects.size(); ++i)
        ComponentBounds::Unite(united, rects[i], i == 0);
    EXPECT_EQ(united, ZTRealRect(10, 20, 260, 320));
    // Dropped at (500, 400): the union's top-left lands there, each component keeps its offset.
    const ZTRealPoint drop(500, 400);
    const ZTRealPoint first = ComponentBounds::DropPosition(drop, rects[0], united);
    EXPECT_DOUBLE_EQ(first.x, 530);
    EXPECT_DOUBLE_EQ(first.y, 440);
    const ZTRealPoint lowest = ComponentBounds::DropPosition(drop, rects[2], united);
    EXPECT_DOUBLE_EQ(lowest.x, 500);
    EXPECT_DOUBLE_EQ(lowest.y, 680);
}

} // namespace component_bounds_test
