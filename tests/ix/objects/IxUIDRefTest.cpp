// Handles of host objects: null and valid, their order and their text, and the record of
// where a layout object lies.
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxUIDRef.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace ix_uidref_test {

using testsupport::U;

TEST(IxUIDRef, NullOnlyWithoutDatabaseAndId) {
    EXPECT_TRUE(IxUIDRef().IsNull());
    EXPECT_TRUE(IxUIDRef(0, 0).IsNull());
    EXPECT_FALSE(IxUIDRef(0x1000, 0).IsNull());
    EXPECT_TRUE(IxUIDRef(0x1000, 0).IsValid());
    EXPECT_FALSE(IxUIDRef(0, 5).IsNull());

    IxUIDRef h(0x1000, 5);
    h.Clear();
    EXPECT_TRUE(h.IsNull());
    EXPECT_EQ(0u, h.GetDatabase());
    EXPECT_EQ(0, h.GetId());
}

// Four words: database, spare, id, extra. Null and equality look at database, id and extra
// word; the spare word never counts.
TEST(IxUIDRef, TheSpareWordCountsNeitherForNullNorForEquality) {
    struct Case {
        const char *name;
        IxUIDRef a;
        IxUIDRef b;
        bool aNull;
        bool equal;
    };
    const std::vector<Case> cases = {
        {"only the spare word set", IxUIDRef(0, 7, 0, 0), IxUIDRef(), true, true},
        {"only the extra word set", IxUIDRef(0, 0, 0, 1), IxUIDRef(), false, false},
        {"spare words differ", IxUIDRef(0x10, 1, 5, 0), IxUIDRef(0x10, 2, 5, 0), false, true},
        {"extra words differ", IxUIDRef(0x10, 0, 5, 3), IxUIDRef(0x10, 0, 5, 0), false, false},
        {"databases differ", IxUIDRef(0x10, 0, 5, 0), IxUIDRef(0x20, 0, 5, 0), false, false},
        {"ids differ", IxUIDRef(0x10, 0, 5, 0), IxUIDRef(0x10, 0, 6, 0), false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.aNull, c.a.IsNull());
        EXPECT_EQ(c.equal, c.a == c.b);
        EXPECT_EQ(!c.equal, c.a != c.b);
        EXPECT_EQ(c.equal, c.b == c.a);
    }
    // The two-word constructor leaves spare and extra at 0; Clear empties all four words.
    IxUIDRef h(0x10, 5);
    EXPECT_EQ(0u, h.GetSpare());
    EXPECT_EQ(0u, h.GetExtra());
    h = IxUIDRef(0x10, 7, 5, 9);
    EXPECT_EQ(7u, h.GetSpare());
    EXPECT_EQ(9u, h.GetExtra());
    h.Clear();
    EXPECT_TRUE(h.IsNull());
    EXPECT_EQ(0u, h.GetSpare());
}

TEST(IxUIDRef, OrderedByIdThenByDatabase) {
    struct Case {
        IxUIDRef a, b;
        int32_t expected;
    };
    const uintptr_t high = uintptr_t{1} << (sizeof(uintptr_t) * 8 - 1);
    const std::vector<Case> cases = {
        {IxUIDRef(1, 5), IxUIDRef(1, 5), 0},
        {IxUIDRef(1, 5), IxUIDRef(1, 6), -1},
        // The same id in two databases: different, ordered by database.
        {IxUIDRef(2, 5), IxUIDRef(1, 5), 1},
        {IxUIDRef(1, 5), IxUIDRef(2, 5), -1},
        // The id decides before the database does.
        {IxUIDRef(9, 5), IxUIDRef(1, 6), -1},
        // Ids above 2^31 after small ones; negative ids before all positive ones.
        {IxUIDRef(1, 0x80000000LL), IxUIDRef(1, 0x7FFFFFFFLL), 1},
        {IxUIDRef(1, 0x100000000LL), IxUIDRef(1, 0xFFFFFFFFLL), 1},
        {IxUIDRef(1, -1), IxUIDRef(1, 1), -1},
        {IxUIDRef(1, INT64_MIN), IxUIDRef(1, 0), -1},
        // Database words compare unsigned.
        {IxUIDRef(high, 5), IxUIDRef(1, 5), 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.a.GetId() << "@" << c.a.GetDatabase() << " vs " << c.b.GetId() << "@"
                                        << c.b.GetDatabase());
        EXPECT_EQ(c.expected, c.a.Compare(c.b));
        EXPECT_EQ(-c.expected, c.b.Compare(c.a));
        EXPECT_EQ(c.expected == 0, c.a == c.b);
        EXPECT_EQ(c.expected != 0, c.a != c.b);
    }
}

TEST(IxUIDRef, TextShowsTheDatabaseAsAPointerAndTheIdInDecimal) {
    EXPECT_EQ(u"DocRef: 0x0000000000000000, ID: 0", U(IxUIDRef().ToString()));
    EXPECT_EQ(u"DocRef: 0x00000000000abc12, ID: -42", U(IxUIDRef(0xABC12, -42).ToString()));
    EXPECT_EQ(u"DocRef: 0xffffffffffffffff, ID: 9223372036854775807", U(IxUIDRef(~uintptr_t{0}, INT64_MAX).ToString()));
}

TEST(IxLayObjInfo, DefaultsSettersAndText) {
    IxLayObjInfo info;
    EXPECT_TRUE(info.GetSpread().IsNull());
    EXPECT_TRUE(info.GetPage().IsNull());
    EXPECT_TRUE(info.IsPagePosZero());
    EXPECT_FALSE(info.HasPagePos());
    EXPECT_EQ(u"pagepos: 0, pageindex: 0, pagenum: 1, secpgnum: 0", U(info.ToString()));

    info.SetSpread(IxUIDRef(3, 10));
    info.SetPage(IxUIDRef(3, 11));
    info.SetPagePos(-2);
    info.SetPageIndex(4);
    info.SetSecPgNum(2);
    EXPECT_EQ(&info, &info.SetPageNum(7));
    EXPECT_TRUE(info.HasPagePos());
    EXPECT_EQ(u"pagepos: -2, pageindex: 4, pagenum: 7, secpgnum: 2", U(info.ToString()));

    IxLayObjInfo copy;
    copy = info;
    EXPECT_EQ(IxUIDRef(3, 10), copy.GetSpread());
    EXPECT_EQ(IxUIDRef(3, 11), copy.GetPage());
    EXPECT_EQ(info.ToString().Compare(copy.ToString()), 0);
}

} // namespace ix_uidref_test
