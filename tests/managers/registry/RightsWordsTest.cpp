// Users and statuses with their rights words, in the object stores of a real object model:
// roles joined once, the rights a user holds for a status, and the words a status grants.
#include "datamodel/bnuData.h"
#include "datamodel/rolData.h"
#include "datamodel/staData.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/registry/ObjectMgrImpl.h"
#include "managers/registry/ObjectModelFactory.h"
#include "managers/values/StatusObject.h"
#include "managers/values/UserObject.h"
#include "managers/values/ValueObject.h"
#include "managers/values/ValueObjectOf.h"
#include "tests/managers/support/ObjectModelFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>

namespace rights_words_test {

using Words = std::array<int32_t, kRightsWordCount>;

// A role as the rights loader keeps it: its row, filed under its key in store 4704.
class Role : public ValueObjectOf<Role, 4597, rolKeyObj, rolData> {
public:
    using ValueObjectOf::ValueObjectOf;
};

rolData RoleRow(int32_t key, int32_t w1, int32_t w2, int32_t w3, int32_t w4) {
    rolData r;
    r.rolkeyi = key;
    r.rolreci = w1;
    r.rolrc2i = w2;
    r.rolrc3i = w3;
    r.rolrc4i = w4;
    return r;
}

Words Of(const rolData &r) {
    return {0, r.rolreci, r.rolrc2i, r.rolrc3i, r.rolrc4i};
}

staData StatusRow(int16_t key, int32_t w1, int32_t w2, int32_t w3, int32_t w4) {
    staData s;
    s.stakeys = key;
    s.stareci = w1;
    s.stacoli = 0x00FF00; // the colour sits between the words and is none of them
    s.starc2i = w2;
    s.starc3i = w3;
    s.starc4i = w4;
    return s;
}

class RightsWordsTest : public mgrtest::ObjectModelTest {
protected:
    void SetUp() override {
        ObjectModelTest::SetUp();
        if (HasFatalFailure())
            return;
        // Roles A, B and C with words of their own.
        for (const rolData &r : {a, b, c})
            ASSERT_EQ(Store(kRoleObjectStoreId)->Add(rolKeyObj(r.rolkeyi), new Role(model, r)), 0);
    }

    // A status with its roles, filed under its key in store 4703.
    StatusObject *PutStatus(const staData &row, std::initializer_list<const rolData *> roles) {
        auto *status = new StatusObject(model, row);
        for (const rolData *r : roles)
            EXPECT_EQ(status->AddRole(rolKeyObj(r->rolkeyi), Of(*r).data()), 0);
        EXPECT_EQ(Store(kStatusObjectStoreId)->Add(staKeyObj(row.stakeys), status), 0);
        return status;
    }

    const rolData a = RoleRow(7500001, 0x1, 0x10, 0, 0x1000);
    const rolData b = RoleRow(7500002, 0x2, 0x20, 0x200, 0);
    const rolData c = RoleRow(7500003, 0x4, 0x40, 0x400, 0x4000);
};

TEST_F(RightsWordsTest, AUserHoldsTheRolesHeSharesWithTheStatus) {
    bnuData row;
    row.bnunamc = ZTWString(u"EDITOR");
    UserObject user(model, row);
    EXPECT_EQ(user.GetClassId(), 4584);
    EXPECT_EQ(user.GetState().GetState(), 1);
    EXPECT_EQ(user.HasContent(), 1);
    EXPECT_TRUE(user.GetKey().bnunamc.IsEmpty()); // filed under the loader's key, not its own
    ASSERT_EQ(user.AddRole(rolKeyObj(a.rolkeyi), Of(a).data()), 0);
    ASSERT_EQ(user.AddRole(rolKeyObj(b.rolkeyi), Of(b).data()), 0);
    // The same role again changes nothing, even with other words.
    const Words more = {0, 0x100000, 0, 0, 0};
    ASSERT_EQ(user.AddRole(rolKeyObj(a.rolkeyi), more.data()), 0);
    EXPECT_EQ(user.GetRoles().GetCount(), 2);

    PutStatus(StatusRow(3, 0x8000, 0, 0, 0), {&b, &c});
    PutStatus(StatusRow(4, 0, 0, 0, 0), {});
    struct Case {
        int16_t status;
        Words expected;
    } cases[] = {
        {3, {0, 0x2, 0x20, 0x200, 0}},      // only B is shared; the status's own words do not count
        {0, {0, 0x3, 0x30, 0x200, 0x1000}}, // no status: all the user's roles
        {4, {0, 0, 0, 0, 0}},               // a status without roles grants nothing this way
        {9, {0, 0, 0, 0, 0}},               // a status not in the store neither
    };
    for (const Case &k : cases) {
        Words out;
        out.fill(-1);
        user.GetStatusRights(out.data(), staKeyObj(k.status));
        EXPECT_EQ(out, k.expected) << "status " << k.status;
    }

    // A shared role missing from the role store contributes nothing.
    Store(kRoleObjectStoreId)->Remove(rolKeyObj(b.rolkeyi));
    Words out;
    user.GetStatusRights(out.data(), staKeyObj(3));
    EXPECT_EQ(out, (Words{0, 0, 0, 0, 0}));
}

TEST_F(RightsWordsTest, ACloneKeepsTheWordsButNotTheRoles) {
    UserObject user(model, bnuData());
    ASSERT_EQ(user.AddRole(rolKeyObj(b.rolkeyi), Of(b).data()), 0);
    user.SetSpare(12);
    PutStatus(StatusRow(3, 0, 0, 0, 0), {&b});
    std::unique_ptr<UserObject> clone(static_cast<UserObject *>(user.Clone()));
    ASSERT_NE(clone, nullptr);
    EXPECT_FALSE(clone->IsEqual(user));
    EXPECT_EQ(Words({clone->GetRights()[0], clone->GetRights()[1], clone->GetRights()[2], clone->GetRights()[3],
                     clone->GetRights()[4]}),
              Of(b));
    EXPECT_EQ(clone->GetSpare(), 12);
    EXPECT_EQ(clone->GetRoles().GetCount(), 0);
    Words out;
    clone->GetStatusRights(out.data(), staKeyObj(3));
    EXPECT_EQ(out, (Words{0, 0, 0, 0, 0}));
    clone->GetStatusRights(out.data(), staKeyObj(0));
    EXPECT_EQ(out, Of(b));
}

TEST_F(RightsWordsTest, WhatAStatusGrants) {
    const Words none = {0, 0, 0, 0, 0};
    const Words editor = {0, 0x7FFFFFFF, 0x800 | 0x22000 | 0x1, 0, 0};
    StatusObject *open = PutStatus(StatusRow(5, 0x1, 0x800, 0x3, 0x4), {});
    StatusObject *shared = PutStatus(StatusRow(6, 0x1, 0x800, 0x3, 0x4), {&c});
    StatusObject *plain = PutStatus(StatusRow(7, 0x1, 0x0, 0x3, 0x4), {&a});
    EXPECT_EQ(open->GetClassId(), 4582);
    struct Case {
        const char *what;
        const StatusObject *status;
        const Words *user;
        int32_t raw;
        Words expected;
    } cases[] = {
        {"no roles", open, &none, 0, {0, 0x1 | 0x78, 0x800, 0x3, 0x4}},
        {"roles", shared, &none, 0, {0, 0x1 | 0x4 | 0x800000, 0x800 | 0x40, 0x3 | 0x400, 0x4 | 0x4000}},
        {"both have 0x800", open, &editor, 0, {0, 0x1 | 0x78 | 0x4301378, 0x800 | 0x22000, 0x3, 0x4}},
        {"the status lacks 0x800", plain, &editor, 0, {0, 0x1 | 0x1 | 0x800000, 0x10, 0x3, 0x4 | 0x1000}},
        {"raw", shared, &editor, 1, {0, 0x1, 0x800, 0x3, 0x4}},
    };
    for (const Case &k : cases) {
        Words out;
        out.fill(-1);
        k.status->GetRights(k.user->data(), out.data(), k.raw);
        EXPECT_EQ(out, k.expected) << k.what;
    }
}

} // namespace rights_words_test
