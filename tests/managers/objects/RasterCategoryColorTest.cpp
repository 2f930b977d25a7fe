// The colours of raster category types and the parameter record of saving component areas.
#include "managers/objects/ComponentAreaParams.h"
#include "managers/objects/RasterCategoryColor.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace raster_category_color_test {

using Rgb = std::array<uint16_t, 3>;

// Checks the colour lookup for raster category types and the range check of the component area
// record. Color seeds all three channels with 1 before the lookup, so an expected 0 or 255 shows
// that the function wrote that channel. The first test runs the lookup over a table of types and
// kinds; the second changes one record in place and asks IsValid after each change.
Rgb Color(int16_t type, int32_t kind) {
    Rgb c = {1, 1, 1};
    GetRasterCategoryColor(type, kind, c[0], c[1], c[2]);
    return c;
}

TEST(RasterCategoryColorTest, RowByTypeAndColourByKind) {
    struct Case {
        int16_t type;
        int32_t kind;
        Rgb color;
    };
    const std::vector<Case> cases = {
        {1, 0, {255, 255, 128}},
        {1, 2, {255, 255, 187}},
        {2, 0, {255, 128, 128}},
        {2, 2, {255, 168, 168}},
        {3, 0, {125, 213, 255}},
        {3, 2, {193, 235, 255}},
        {4, 0, {238, 238, 238}},
        {4, 2, {238, 238, 238}},
        {5, 2, {193, 235, 255}},
        {7, 0, {125, 213, 255}},
        // Types without a row of their own take type 1's.
        {6, 2, {255, 255, 187}},
        {0, 0, {255, 255, 128}},
        {-3, 2, {255, 255, 187}},
        // Any other kind is colour 0.
        {2, 3, {255, 128, 128}},
        {3, -1, {125, 213, 255}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " kind " << c.kind);
        EXPECT_EQ(Color(c.type, c.kind), c.color);
    }
    // Kind 1 is black for every type from 0 to 8, with or without a row of its own.
    for (int16_t type = 0; type <= 8; ++type)
        EXPECT_EQ(Color(type, 1), (Rgb{0, 0, 0})) << type;
}

TEST(RasterCategoryColorTest, ComponentAreaParamsStartClearedAndCheckTheirRange) {
    ComponentAreaParams params;
    EXPECT_EQ(params.firstPage, 0);
    EXPECT_EQ(params.lastPage, 0);
    EXPECT_EQ(params.mode, 0);
    EXPECT_EQ(params.value1, 0);
    EXPECT_EQ(params.value2, 0);
    EXPECT_EQ(params.real1, 0.0);
    EXPECT_EQ(params.real2, 0.0);
    EXPECT_TRUE(params.IsValid());
    struct Case {
        int32_t first, last, mode;
        bool valid;
    };
    // Equal first and last pages are valid (3 to 3), a first page past the last is not (9 to 3).
    // Modes 3 and -1 are refused although their pages 1 to 2 are in order.
    for (const Case &c :
         std::vector<Case>{{3, 3, 2, true}, {3, 9, 1, true}, {9, 3, 0, false}, {1, 2, 3, false}, {1, 2, -1, false}}) {
        params.firstPage = c.first;
        params.lastPage = c.last;
        params.mode = c.mode;
        EXPECT_EQ(params.IsValid(), c.valid) << c.first << "-" << c.last << " mode " << c.mode;
    }
}

} // namespace raster_category_color_test
