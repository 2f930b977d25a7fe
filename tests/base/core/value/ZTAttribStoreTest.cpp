/*
 * Checks the store that leads from a type and a variant number to an attribute and its text.
 * Attributes are added first and variants are then assigned to them. A lookup takes the attribute
 * that owns the variant within the type, and otherwise the one attribute of that type without
 * variants, if there is exactly one. Further tests refuse duplicates, remove, reset and let
 * allocations fail, and then use the same lookups to see that nothing was left behind.
 */
#include "base/core/value/ZTAttribStore.h"

#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"
#include "tests/support/ErrorRecorder.h"

#include <gtest/gtest.h>

#include <string>

namespace zt_attrib_store_test {

class DetailHandler : public testsupport::ErrorRecorder {};

// The text starts as "stale", so a lookup that finds nothing has to empty it visibly. The return
// code is handed out if `rc` is given.
std::u16string TextFor(const ZTAttribStore &store, int32_t type, int32_t variant, int32_t *rc = nullptr) {
    ZTWString text(u"stale");
    const int32_t r = store.GetTextFor(type, variant, text);
    if (rc)
        *rc = r;
    return std::u16string(text.GetText(), size_t(text.GetLength()));
}

constexpr int32_t kType = 7;
constexpr int32_t kA = 100;
constexpr int32_t kB = 101;
constexpr int32_t kC = 102;

TEST(ZTAttribStore, SingleAttributeWithoutVariantsAppliesToEveryVariant) {
    ZTAttribStore store;
    ASSERT_EQ(store.AddAttrib(kA, kType, ZTWString(u"red")), 0);
    // Zero and negative numbers are ordinary variants, and the fallback answers for them as well.
    for (int32_t variant : {0, 1, 42, -5})
        EXPECT_EQ(store.FindAttrib(kType, variant), kA) << variant;
    EXPECT_EQ(TextFor(store, kType, 3), u"red");
}

TEST(ZTAttribStore, VariantMappingFallsBackToTheOneAttributeWithoutVariants) {
    ZTAttribStore store(13);
    ASSERT_EQ(store.AddAttrib(kA, kType, ZTWString(u"A")), 0);
    ASSERT_EQ(store.AddAttrib(kB, kType, ZTWString(u"B")), 0);
    ASSERT_EQ(store.AddVariant(kA, 1), 0);
    ASSERT_EQ(store.AddVariant(kA, 2), 0);
    EXPECT_EQ(store.FindAttrib(kType, 1), kA);
    EXPECT_EQ(store.FindAttrib(kType, 2), kA);
    // Variant 3 has no owner and A has a list of its own, which leaves B as the single candidate.
    EXPECT_EQ(store.FindAttrib(kType, 3), kB);

    // A second attribute without variants makes the fallback ambiguous.
    ASSERT_EQ(store.AddAttrib(kC, kType, ZTWString(u"C")), 0);
    // A miss is 0 from FindAttrib, but -1 with an emptied text from GetTextFor.
    EXPECT_EQ(store.FindAttrib(kType, 3), 0);
    int32_t rc = 0;
    EXPECT_EQ(TextFor(store, kType, 3, &rc), u"");
    EXPECT_EQ(rc, -1);
    // The ambiguous fallback does not touch variants that were assigned explicitly.
    EXPECT_EQ(store.FindAttrib(kType, 1), kA);
}

TEST(ZTAttribStore, TwoAttributesWithoutAnyVariantFindNothing) {
    ZTAttribStore store;
    ASSERT_EQ(store.AddAttrib(kA, kType, ZTWString(u"A")), 0);
    ASSERT_EQ(store.AddAttrib(kB, kType, ZTWString(u"B")), 0);
    // Neither attribute wins by having been added first; two candidates count as none.
    EXPECT_EQ(store.FindAttrib(kType, 1), 0);
}

TEST(ZTAttribStore, VariantOfAnotherAttributeIsRefusedWithDetail) {
    // Created before the refused call, so that it can record the error; the detail text is then
    // looked up by error code.
    DetailHandler handler;
    ZTAttribStore store;
    ASSERT_EQ(store.AddAttrib(kA, kType, ZTWString(u"A")), 0);
    ASSERT_EQ(store.AddAttrib(kB, kType, ZTWString(u"B")), 0);
    ASSERT_EQ(store.AddVariant(kA, 1), 0);
    EXPECT_EQ(store.AddVariant(kB, 1), ZTErr::HSH_DUPKEY);
    EXPECT_EQ(handler.Detail(ZTErr::HSH_DUPKEY), "ZTAttribStore::AddVariant()");
    EXPECT_EQ(store.FindAttrib(kType, 1), kA);
    // B's own list took the variant, so B no longer counts as variant-less.
    EXPECT_EQ(store.FindAttrib(kType, 9), 0);
    // Repeating an assignment is harmless.
    EXPECT_EQ(store.AddVariant(kA, 1), 0);
    // An attribute id that is not in the store is passed over and reported as success.
    EXPECT_EQ(store.AddVariant(999, 1), 0);
}

TEST(ZTAttribStore, VariantsAreSeparatePerType) {
    ZTAttribStore store;
    ASSERT_EQ(store.AddAttrib(kA, 1, ZTWString(u"type1")), 0);
    ASSERT_EQ(store.AddAttrib(kB, 2, ZTWString(u"type2")), 0);
    // AddVariant takes no type, as the attribute brings its own. The same number 5 therefore leads
    // to A under type 1 and to B under type 2.
    ASSERT_EQ(store.AddVariant(kA, 5), 0);
    ASSERT_EQ(store.AddVariant(kB, 5), 0);
    EXPECT_EQ(TextFor(store, 1, 5), u"type1");
    EXPECT_EQ(TextFor(store, 2, 5), u"type2");
}

TEST(ZTAttribStore, DuplicateIdIsRefusedAndLeavesTheFirst) {
    ZTAttribStore store;
    ASSERT_EQ(store.AddAttrib(kA, 1, ZTWString(u"first")), 0);
    // Ids are unique across types, so the different type does not help the second attribute.
    EXPECT_EQ(store.AddAttrib(kA, 2, ZTWString(u"second")), ZTErr::HSH_DUPKEY);
    ZTWString text;
    EXPECT_EQ(store.GetAttribText(kA, text), 0);
    EXPECT_TRUE(text == ZTWString(u"first"));
    // An entry left under type 2 by the refused call would answer here as that type's fallback.
    EXPECT_EQ(store.FindAttrib(2, 0), 0);
}

TEST(ZTAttribStore, RemovingAttributesDropsTheirMappingsAndEmptyTypes) {
    ZTAttribStore store;
    ASSERT_EQ(store.AddAttrib(kA, kType, ZTWString(u"A")), 0);
    ASSERT_EQ(store.AddAttrib(kB, kType, ZTWString(u"B")), 0);
    ASSERT_EQ(store.AddVariant(kA, 1), 0);
    store.RemoveAttrib(kA);
    // Variant 1 is free again and B, the only attribute left, applies everywhere.
    EXPECT_EQ(store.FindAttrib(kType, 1), kB);
    // Succeeds because removing A released variant 1; a leftover assignment would give HSH_DUPKEY.
    EXPECT_EQ(store.AddVariant(kB, 1), 0);
    store.RemoveAttrib(kB);
    EXPECT_EQ(store.FindAttrib(kType, 1), 0);
    // The type is gone, so a new attribute of it starts from scratch.
    ASSERT_EQ(store.AddAttrib(kC, kType, ZTWString(u"C")), 0);
    // A leftover entry for A or B would make a second candidate, and the lookup would return 0
    // instead of C.
    EXPECT_EQ(store.FindAttrib(kType, 1), kC);
    // Removing an id that is not there has to be tolerated.
    store.RemoveAttrib(12345);
}

TEST(ZTAttribStore, UnknownIdsAndTypes) {
    ZTAttribStore store;
    ZTWString text(u"stale");
    EXPECT_EQ(store.GetAttribText(1, text), -1);
    EXPECT_TRUE(text.IsEmpty());
    int32_t rc = 0;
    EXPECT_EQ(TextFor(store, 99, 1, &rc), u"");
    EXPECT_EQ(rc, -1);
}

TEST(ZTAttribStore, ResetEmptiesTheStore) {
    ZTAttribStore store;
    ASSERT_EQ(store.AddAttrib(kA, kType, ZTWString(u"A")), 0);
    store.Reset(7);
    EXPECT_EQ(store.FindAttrib(kType, 0), 0);
    // The id was in use before Reset, so this would be refused with HSH_DUPKEY if the old
    // attribute were still known.
    EXPECT_EQ(store.AddAttrib(kA, kType, ZTWString(u"again")), 0);
    EXPECT_EQ(TextFor(store, kType, 0), u"again");
}

TEST(ZTAttribStore, FailedAllocationsLeaveTheStoreAsBefore) {
    ZTAttribStore store;
    ASSERT_EQ(store.AddAttrib(kA, kType, ZTWString(u"A")), 0);
    // Fail at each allocation step of adding an attribute of a new type.
    for (long ok = 0; ok < 8; ++ok) {
        // Declared outside the inner block so that the guard ends first and allocations work again
        // while the checks run.
        int32_t rc;
        {
            // `ok` is the number of allocations that still succeed: with 0 the first one fails,
            // with 1 the second.
            psys::ScopedAllocFailure failure(ok);
            rc = store.AddAttrib(kB, kType + 1, ZTWString(u"B"));
        }
        if (rc == 0) {
            // Once `ok` covers the whole operation the attribute is really added. It has to go
            // again, or the next round would meet a duplicate id instead of a failed allocation.
            store.RemoveAttrib(kB);
            continue;
        }
        EXPECT_EQ(rc, ZTErr::ALLOCERR) << ok;
        // The type and the id are looked up separately, because an attribute added halfway could
        // be left behind in either place.
        EXPECT_EQ(store.FindAttrib(kType + 1, 0), 0) << ok;
        ZTWString text;
        EXPECT_EQ(store.GetAttribText(kB, text), -1) << ok;
    }
    EXPECT_EQ(store.FindAttrib(kType, 0), kA);
}

} // namespace zt_attrib_store_test
