// The pictures module's small classes: the user fields of an asset row by number with the
// out-of-range failure, the count a user field holds, the order of workflow statuses, the
// import palette's file entries with their counted thumbnails, and the scaling table.
#include "modules/pictures/ImageFileThumb.h"
#include "modules/pictures/ImageStatusSorter.h"
#include "modules/pictures/ScalingDataArr.h"
#include "modules/pictures/UserfieldHelper.h"

#include "base/core/object/ZTErrors.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "datamodel/bldData.h"
#include "datamodel/staData.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace pict_small_classes_test {

using testsupport::Narrow;
using testsupport::W;
using vesk::modPict::UserfieldHelper;

// Field numbers count from 0 while the columns count from 1, so number 4 lands in bldvf5c. The
// values are written through the helper but read straight from three columns first; a setter and
// getter sharing one wrong mapping would still agree with each other in the second loop.
TEST(PictSmallClassesTest, UserFieldsZeroToNineAreTheRowsTenTextColumns) {
    bldData row;
    for (int32_t n = 0; n < 10; ++n)
        ASSERT_EQ(UserfieldHelper::setUserFieldValueById(n, row, W("value " + std::to_string(n + 1))), 0) << n;
    EXPECT_EQ(Narrow(row.bldvf1c), "value 1");
    EXPECT_EQ(Narrow(row.bldvf5c), "value 5");
    EXPECT_EQ(Narrow(row.bldvf10c), "value 10");
    for (int32_t n = 0; n < 10; ++n) {
        ZTWString value;
        ASSERT_EQ(UserfieldHelper::getUserFieldValueById(n, row, value), 0) << n;
        EXPECT_EQ(Narrow(value), "value " + std::to_string(n + 1));
    }
}

TEST(PictSmallClassesTest, AFieldNumberOutsideZeroToNineFailsNamingTheOperation) {
    testsupport::ErrorRecorder errors;
    bldData row;
    row.bldvf1c = u"kept";
    // -1 and 10 are the nearest numbers on either side of the range 0 to 9, where a comparison
    // that is off by one would show.
    for (int32_t n : {-1, 10, 1000}) {
        ZTWString value(u"untouched");
        EXPECT_EQ(UserfieldHelper::getUserFieldValueById(n, row, value), ZTErr::SYSTEM_ERR) << n;
        // A failed read leaves the caller's text as it was, so the return code has to be checked
        // before the value is used.
        EXPECT_EQ(Narrow(value), "untouched") << n;
        EXPECT_EQ(errors.Detail(ZTErr::SYSTEM_ERR), "vesk::modPict::UserfieldHelper::getUserFieldValueById") << n;
        EXPECT_EQ(UserfieldHelper::setUserFieldValueById(n, row, W("x")), ZTErr::SYSTEM_ERR) << n;
        EXPECT_EQ(errors.Detail(ZTErr::SYSTEM_ERR), "vesk::modPict::UserfieldHelper::setUserFieldValueById") << n;
    }
    // The last look at the row shows that none of the three refused writes fell back to the first
    // column.
    EXPECT_EQ(Narrow(row.bldvf1c), "kept");
}

TEST(PictSmallClassesTest, AUserFieldCountsOnlyWhenItIsAllDigits) {
    const struct {
        const char *text;
        // A leading zero is still decimal, so "0012" is 12. One foreign character, even a blank or
        // a sign, makes the whole text count as 0, and so does 99999999999, which is above the
        // int32_t limit of 2147483647. A result of 0 therefore does not tell an empty field from
        // an unusable one.
        int32_t count;
    } cases[] = {{"7", 7}, {"0012", 12}, {"", 0}, {"3a", 0}, {" 4", 0}, {"-2", 0}, {"99999999999", 0}};
    for (const auto &c : cases) {
        bldData row;
        row.bldvf3c = W(c.text);
        EXPECT_EQ(GetUserFieldNumber(2, row), c.count) << c.text;
    }
    bldData row;
    // The neighbouring field holds a usable 5, so the 0 can only come from the field number 12
    // being out of range.
    row.bldvf3c = u"5";
    EXPECT_EQ(GetUserFieldNumber(12, row), 0) << "no such field";
}

TEST(PictSmallClassesTest, StatusesSortByPlanThenByTheDifferenceOfTheirNumbers) {
    ImageStatusSorter sorter;
    const auto status = [](int32_t plan, int16_t number) {
        staData row;
        row.staabpkeyi = plan;
        row.stanums = number;
        return row;
    };
    const staData a = status(2, 5), b = status(2, 9), c = status(3, 1), d = status(1, 40);
    // Within one plan the result is the plain difference of the numbers, 5 - 9 = -4, not just a
    // sign.
    EXPECT_EQ(sorter.Compare(&a, &b), -4);
    EXPECT_EQ(sorter.Compare(&b, &a), 4);
    EXPECT_EQ(sorter.Compare(&a, &a), 0);
    // The plan outranks the number: a comes first although its number 5 is above c's 1. Across
    // plans only the direction is returned, as plans 3 and 1 below give 1 and not 2.
    EXPECT_EQ(sorter.Compare(&a, &c), -1);
    EXPECT_EQ(sorter.Compare(&c, &d), 1);
}

TEST(PictSmallClassesTest, AFileEntryAndItsCloneCountTheSameThumbnail) {
    ZTBitMapRef thumbnail;
    thumbnail.Attach(new ZTBitMap);
    ASSERT_NE(thumbnail.GetBitMap(), nullptr);
    // Only the address of this variable matters; it stands for an owner that the clone must carry
    // over unchanged.
    int owner = 0;
    {
        ImageFileThumb entry(&owner, W("kettle.jpg"), thumbnail);
        // Clone returns a new object that belongs to the caller, hence the unique_ptr. It is
        // destroyed before entry at the end of the block.
        std::unique_ptr<ZTObject> copy(entry.Clone());
        auto *clone = dynamic_cast<ImageFileThumb *>(copy.get());
        ASSERT_NE(clone, nullptr);
        EXPECT_EQ(clone->GetOwner(), &owner);
        EXPECT_EQ(Narrow(clone->GetFileName()), "kettle.jpg");
        EXPECT_EQ(clone->Hash(), entry.Hash());
        EXPECT_EQ(clone->GetClassId(), 5);
        ZTBitMapRef out;
        clone->GetThumbnail(out);
        // The clone shares the bitmap itself; equal pointers rule out a copied image.
        EXPECT_EQ(out.GetBitMap(), thumbnail.GetBitMap());
        // The reference that GetThumbnail gave to out is returned inside the block, so it is not
        // part of the count checked afterwards.
        out.Release();
        out.Detach();
    }
    // Both entries gave their references back: the caller's is the last one.
    EXPECT_EQ(thumbnail.GetBitMap()->GetRefCount(), 1);
    thumbnail.Release();
    thumbnail.Detach();
}

TEST(PictSmallClassesTest, TheScalingTableOwnsItsEntriesInTheOrderAdded) {
    ScalingDataArr table;
    EXPECT_EQ(table.GetCount(), 0);
    auto *first = new ScalingData;
    first->MinScale = 10;
    auto *second = new ScalingData;
    second->MinScale = 50;
    ASSERT_EQ(table.Add(first), 0);
    ASSERT_EQ(table.Add(second), 0);
    // A null entry is refused with an error code and takes no slot, so the count below is still 2.
    EXPECT_EQ(table.Add(nullptr), ZTErr::ALLOCERR);
    ASSERT_EQ(table.GetCount(), 2);
    EXPECT_EQ(table.GetAt(0)->MinScale, 10);
    // Runs was not set on the second entry, so 1 is the value a new ScalingData starts with.
    EXPECT_EQ(table.GetAt(1)->Runs, 1);
    // The entries were made with new and are not deleted by the test, because the table took them
    // over when Add succeeded.
    table.DeleteAll(0);
    EXPECT_EQ(table.GetCount(), 0);
}

} // namespace pict_small_classes_test
