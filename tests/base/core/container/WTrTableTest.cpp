#include "base/core/container/WTrTable.h"

#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

namespace w_tr_table_test {

std::vector<std::u16string> Flat(const WTrTable &t) {
    std::vector<std::u16string> v;
    for (int32_t i = 0; i < t.GetCount(); ++i) {
        v.push_back(testsupport::U(t.GetFromAt(i)));
        v.push_back(testsupport::U(t.GetToAt(i)));
    }
    return v;
}

TEST(WTrTable, SetKeepsTheFirstValueAndSetToAtReplacesIt) {
    WTrTable t;
    ASSERT_EQ(t.Set(u"Host", u"a"), 0);
    ASSERT_EQ(t.Set(u"Host", u"b"), 0);
    EXPECT_EQ(testsupport::U(t.Translate(u"Host")), u"a");
    const int32_t i = t.FindFrom(u"Host");
    ASSERT_EQ(i, 0);
    t.SetToAt(i, u"b");
    EXPECT_EQ(testsupport::U(t.Translate(u"Host")), u"b");
}

TEST(WTrTable, TranslateIsExact) {
    WTrTable t(2);
    ASSERT_EQ(t.Set(u"Host", u"db1"), 0);
    ASSERT_EQ(t.Set(u"Port", u"1521"), 0);
    EXPECT_EQ(testsupport::U(t.Translate(u"Port")), u"1521");
    EXPECT_TRUE(t.Translate(u"host").IsEmpty());
    EXPECT_TRUE(t.Translate(u"Hos").IsEmpty());
    EXPECT_TRUE(t.Translate(u"").IsEmpty());
}

TEST(WTrTable, CopyFromCopiesInOrderAndStaysIndependent) {
    WTrTable source;
    for (const char16_t *k : {u"z", u"a", u"m"})
        ASSERT_EQ(source.Set(k, ZTWString(k) + ZTWString(u"!")), 0);
    WTrTable copy;
    ASSERT_EQ(copy.Set(u"old", u"gone"), 0);
    ASSERT_EQ(copy.CopyFrom(source), 0);
    EXPECT_EQ(Flat(copy), (std::vector<std::u16string>{u"z", u"z!", u"a", u"a!", u"m", u"m!"}));

    source.SetToAt(0, u"changed");
    EXPECT_EQ(testsupport::U(copy.Translate(u"z")), u"z!");
    EXPECT_EQ(copy.CopyFrom(copy), 0);
    EXPECT_EQ(copy.GetCount(), 3);
}

TEST(WTrTable, CopyFromEmptyOrClearedTables) {
    WTrTable empty;
    WTrTable t;
    ASSERT_EQ(t.Set(u"k", u"v"), 0);
    EXPECT_EQ(t.CopyFrom(empty), 0);
    EXPECT_EQ(t.GetCount(), 0);

    WTrTable cleared;
    cleared.Clear();
    ASSERT_EQ(t.Set(u"k", u"v"), 0);
    EXPECT_EQ(t.CopyFrom(cleared), 0);
    EXPECT_EQ(t.GetCount(), 0);

    // A table whose array was cleared gets a new one.
    WTrTable target;
    target.Clear();
    WTrTable source;
    ASSERT_EQ(source.Set(u"a", u"1"), 0);
    ASSERT_EQ(target.CopyFrom(source), 0);
    EXPECT_EQ(testsupport::U(target.Translate(u"a")), u"1");
}

TEST(WTrTable, CopyFromReportsExhaustedMemory) {
    WTrTable source;
    ASSERT_EQ(source.Set(u"a", u"1"), 0);
    WTrTable target;
    target.Clear();
    {
        psys::ScopedAllocFailure fail(0);
        EXPECT_EQ(target.CopyFrom(source), ZTErr::ALLOCERR);
    }
    WTrTable other;
    {
        psys::ScopedAllocFailure fail(0);
        EXPECT_EQ(other.CopyFrom(source), ZTErr::ALLOCERR); // the array exists, its block fails
    }
    EXPECT_EQ(other.GetCount(), 0);
}

TEST(WTrTable, HolderOperationsServeTheKeyValueTable) {
    WTrTable t;
    ASSERT_EQ(t.Set(u"a", u"1"), 0);
    t.Reset(5);
    EXPECT_EQ(t.GetCount(), 0);
    t.Clear();
    EXPECT_EQ(t.GetEntries(), nullptr);
    ASSERT_EQ(t.Set(u"b", u"2"), 0);
    EXPECT_NE(dynamic_cast<const _WTrTab *>(t.GetEntries()), nullptr);
}

} // namespace w_tr_table_test
