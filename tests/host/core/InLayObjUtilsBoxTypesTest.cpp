/*
 * Checks that box types 1 to 4 give their own host class numbers and that 0, 5 and a negative type
 * give -2.
 */
#include "host/core/InLayObjUtils.h"

#include <gtest/gtest.h>

namespace in_lay_obj_utils_box_types_test {

TEST(InLayObjUtilsBoxTypesTest, EachBoxTypeHasItsHostClassAndOthersNone) {
    const struct {
        int32_t boxType;
        int32_t hostClass;
    } cases[] = {{1, 272}, {2, 283}, {3, 370}, {4, 379}, {0, -2}, {5, -2}, {-1, -2}};
    for (const auto &c : cases)
        EXPECT_EQ(InLayObjUtils::MapBoxType(c.boxType), c.hostClass) << c.boxType;
}

} // namespace in_lay_obj_utils_box_types_test
