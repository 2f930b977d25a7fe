/*
 * Tests the user field record, its numbered array and the holder that pairs records with keys. The
 * record tests start from a fully filled field and look at what a new definition, a clear or an
 * assignment keeps and what it resets. The array and holder tests add numbering, lookups out of
 * range and failing allocations.
 */
#include "db/UserFld2.h"
#include "db/UserField2Array.h"
#include "db/UserFld2Arr.h"

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>

namespace user_fld2_test {

// The values differ from a fresh record's, such as width 40 instead of 20, so a reset is visible.
// The choice is added last because setting a definition empties the choices.
UserFld2 Defined(const char16_t *name, int32_t isUserField) {
    UserFld2 f(ZTWString(name), isUserField, 40);
    f.SetDefinition(ZTWString(u"Label"), 3, 12, 0x21, 7, 2, ZTWString(u"##"), ZTWString(u"long text"));
    f.choices.Add(ZTWString(u"one"), 1);
    return f;
}

TEST(UserFld2Test, FreshRecordsAndDefinitions) {
    UserFld2 fresh;
    EXPECT_EQ(fresh.isUserField, 1);
    EXPECT_EQ(fresh.width, 20);
    EXPECT_EQ(fresh.type, 0);

    UserFld2 user = Defined(u"dokvf1c", 1);
    EXPECT_EQ(testsupport::U(user.label), u"Label");
    EXPECT_EQ(user.menuKey, 7);
    EXPECT_EQ(user.type, 3);
    EXPECT_EQ(user.length, 12);
    EXPECT_EQ(user.flags, 0x21);
    EXPECT_EQ(user.scope, 2);
    EXPECT_EQ(testsupport::U(user.pattern), u"##");
    EXPECT_EQ(testsupport::U(user.text), u"long text");

    // A plain column never keeps a label or a menu key, even when one is passed.
    UserFld2 plain = Defined(u"dokbenc", 0);
    EXPECT_TRUE(plain.label.IsEmpty());
    EXPECT_EQ(plain.menuKey, 0);
    EXPECT_EQ(plain.type, 3);

    // A new definition empties the choices.
    user.SetPlainDefinition(5, 1, 0, 1, ZTWString(), ZTWString());
    EXPECT_TRUE(user.label.IsEmpty());
    EXPECT_EQ(user.menuKey, 0);
    EXPECT_EQ(user.type, 5);
    EXPECT_EQ(user.choices.GetCount(), 0);
}

TEST(UserFld2Test, TypeZeroResetsAllButTheIdentity) {
    // Both ways of setting a definition must treat type 0 alike: the other arguments, all
    // non-empty here, are ignored, and just the name, the user flag and the width stay.
    for (int plainForm = 0; plainForm < 2; ++plainForm) {
        UserFld2 f = Defined(u"katvf2c", 1);
        if (plainForm)
            f.SetPlainDefinition(0, 9, 9, 9, ZTWString(u"p"), ZTWString(u"t"));
        else
            f.SetDefinition(ZTWString(u"x"), 0, 9, 9, 9, 9, ZTWString(u"p"), ZTWString(u"t"));
        EXPECT_EQ(testsupport::U(f.name), u"katvf2c");
        EXPECT_EQ(f.isUserField, 1);
        EXPECT_EQ(f.width, 40);
        EXPECT_TRUE(f.label.IsEmpty() && f.pattern.IsEmpty() && f.text.IsEmpty());
        // The five numbers joined by OR give 0 only if each of them is 0.
        EXPECT_EQ(f.type | f.menuKey | f.flags | f.length | f.scope, 0);
        EXPECT_EQ(f.choices.GetCount(), 0);
    }
    // Clear goes further than type 0 and resets the identity too. The field starts with flag 0 and
    // width 40, so the return to 1 and 20 can be seen.
    UserFld2 cleared = Defined(u"katvf2c", 0);
    cleared.Clear();
    EXPECT_TRUE(cleared.name.IsEmpty());
    EXPECT_EQ(cleared.isUserField, 1);
    EXPECT_EQ(cleared.width, 20);
    EXPECT_EQ(cleared.type, 0);
}

TEST(UserFld2Test, AssignCopiesEveryFieldAndFreshensAnUnnamedIdentity) {
    UserFld2 source = Defined(u"bldvf3c", 0);
    source.choices.Add(ZTWString(u"two"), 2);
    UserFld2 target;
    target.Assign(source);
    EXPECT_EQ(testsupport::U(target.name), u"bldvf3c");
    EXPECT_EQ(target.isUserField, 0);
    EXPECT_EQ(target.width, 40);
    EXPECT_EQ(target.type, 3);
    ASSERT_EQ(target.choices.GetCount(), 2);
    EXPECT_EQ(target.choices.GetKeyAt(1), 2);
    EXPECT_EQ(testsupport::U(*target.choices.GetTextAt(1)), u"two");
    // The copy owns its choices.
    source.choices.Clear();
    EXPECT_EQ(target.choices.GetCount(), 2);

    // Without a name the flag 0 and the width 80 are not taken over; the target gets the fresh 1
    // and 20, while the type is still copied.
    UserFld2 unnamed(ZTWString(), 0, 80);
    unnamed.type = 4;
    target.Assign(unnamed);
    EXPECT_EQ(target.isUserField, 1);
    EXPECT_EQ(target.width, 20);
    EXPECT_EQ(target.type, 4);
    EXPECT_EQ(target.choices.GetCount(), 0);

    // Assigning a record to itself must not wipe it.
    target.Assign(target);
    EXPECT_EQ(target.type, 4);
}

TEST(UserFld2Test, NumberedArraysAndDefinedCount) {
    UserFld2Arr arr;
    EXPECT_EQ(arr.CreateNumbered(ZTWString(u"bldvf"), ZTWString(u"c"), 5), 0);
    ASSERT_EQ(arr.GetCount(), 5);
    // Numbers start at 1, so index 0 is "bldvf1c" and index 4 is "bldvf5c".
    EXPECT_EQ(testsupport::U(arr[0].name), u"bldvf1c");
    EXPECT_EQ(testsupport::U(arr[4].name), u"bldvf5c");
    EXPECT_EQ(arr[2].isUserField, 1);
    EXPECT_EQ(arr[2].width, 20);
    EXPECT_EQ(arr.GetDefinedCount(), 0);
    arr[0].type = 1;
    arr[3].type = 2;
    // The count runs up to the last field with a type and includes gaps: types at index 0 and 3
    // give 4, not 2.
    EXPECT_EQ(arr.GetDefinedCount(), 4);

    // A count of zero still empties the array that was filled before.
    EXPECT_EQ(arr.CreateNumbered(ZTWString(u"x"), ZTWString(), 0), 0);
    EXPECT_EQ(arr.GetCount(), 0);

    psys::ScopedAllocFailure failure(0);
    EXPECT_EQ(arr.CreateNumbered(ZTWString(u"bldvf"), ZTWString(u"c"), 3), ZTErr::ALLOCERR);
}

TEST(UserFld2Test, KeyedHolderCreatesItsArrayOnDemand) {
    UserField2Array holder;
    // Key 0 is the answer for an index out of range and for a holder that has no array yet.
    EXPECT_EQ(holder.GetKeyAt(0), 0);
    EXPECT_EQ(holder.GetCount(), 0);

    EXPECT_EQ(holder.Add(Defined(u"aflvf1c", 1), 11), 0);
    EXPECT_EQ(holder.Add(Defined(u"aflvf2c", 1), 12), 0);
    ASSERT_EQ(holder.GetCount(), 2);
    EXPECT_EQ(holder.GetKeyAt(1), 12);
    EXPECT_EQ(holder.GetKeyAt(2), 0);
    EXPECT_EQ(holder.GetKeyAt(-1), 0);
    EXPECT_EQ(testsupport::U(holder.GetAt(1).name), u"aflvf2c");

    holder.SetAt(0, UserFld2(ZTWString(u"other"), 0, 80));
    EXPECT_EQ(testsupport::U(holder.GetAt(0).name), u"other");
    // Replacing a field leaves the key of its place alone.
    EXPECT_EQ(holder.GetKeyAt(0), 11);

    UserField2Array failing;
    {
        // The inner scope ends the forced failure, so the calls after it run with normal
        // allocation.
        psys::ScopedAllocFailure failure(0);
        EXPECT_EQ(failing.Add(UserFld2(), 1), ZTErr::ALLOCERR);
    }
    EXPECT_EQ(failing.SetSize(4), 0);
    EXPECT_EQ(failing.GetCount(), 0);
}

} // namespace user_fld2_test
