/*
 * Checks that ZTWPathArr stores independent paths with their type and error state, and that its
 * content survives growth and CopyFrom.
 */
#include "base/io/file/ZTWPathArr.h"

#include "base/core/object/ZTErrors.h"
#include "tests/base/io/file/PathTestSupport.h"

#include <gtest/gtest.h>

namespace ztw_path_arr_test {

using pathtest::U;

TEST(ZTWPathArr, HoldsFullCopiesOfPaths) {
    ZTWPathArr arr;
    ZTWPath relative(u"a\\b", 3);
    ZTWPath refused(u"1:\\x", 3);
    ZTWPath internal(u"//x\\", 0);
    int32_t index = -1;
    ASSERT_EQ(arr.Add(relative, &index), 0);
    EXPECT_EQ(index, 0);
    ASSERT_EQ(arr.Add(refused), 0);
    ASSERT_EQ(arr.Add(internal), 0);
    // Changes the source after it was added; the stored path must not follow.
    relative.InsertPart(u"changed", INT_MAX);

    EXPECT_EQ(U(arr[0].GetPathText(3)), u"a\\b") << "the array holds its own copy";
    EXPECT_EQ(arr[1].GetError(), ZTErr::FILE_INVALID);
    EXPECT_EQ(arr[2].GetPathType(), 0);

    // Cells beyond the count are empty Windows-form paths.
    arr.SetSize(4);
    ASSERT_EQ(arr.GetCapacity(), 4);
    // SetSize also drops the three paths held so far, so the first cells are empty again.
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(arr[i].GetPathType(), 3);
        EXPECT_EQ(arr[i].GetPartCount(), 0);
    }

    // Growth moves the paths by assignment.
    for (int32_t i = 0; i < 25; ++i)
        ASSERT_EQ(arr.Add(ZTWPath(ZTWString(u"p\\") + ZTWStringFromInt(i), 3)), 0);
    // The count is 25 and not 28, since SetSize had brought it back to 0.
    ASSERT_EQ(arr.GetCount(), 25);
    EXPECT_EQ(U(arr[24].GetPathText(3)), u"p\\24");

    ZTWPathArr copy;
    ASSERT_EQ(copy.CopyFrom(arr), 0);
    EXPECT_TRUE(copy[7].IsEqual(arr[7]));
}

} // namespace ztw_path_arr_test
