#include "base/core/container/TrEntry2Table.h"

#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/core/container/_TrEntry2.h"
#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"
#include "platform/sys/Settings.h"

namespace tr_entry2_table_test {

std::vector<std::pair<std::u16string, std::u16string>> Pairs(const TrEntry2Table &t) {
    std::vector<std::pair<std::u16string, std::u16string>> v;
    for (int32_t i = 0; i < t.GetCount(); ++i)
        v.emplace_back(testsupport::U(t.GetFromAt(i)), testsupport::U(t.GetToAt(i)));
    return v;
}

class TrEntry2TableTest : public ::testing::Test {
protected:
    void SetUp() override { psys::SetSettingOverride("USER_LOCALE", "de_DE"); }
    void TearDown() override { psys::ClearSettingOverride("USER_LOCALE"); }
};

TEST_F(TrEntry2TableTest, SecondSetKeepsARealTranslation) {
    struct Case {
        const char16_t *first;
        const char16_t *second;
        const char16_t *expected;
    } cases[] = {
        {u"B", u"C", u"B"}, // a real translation stays
        {u"", u"C", u"C"},  // an empty one gives way
        {u"A", u"C", u"C"}, // one equal to its source gives way
        {u"a", u"C", u"a"}, // equal only ignoring case is a real one
    };
    for (const Case &c : cases) {
        TrEntry2Table t;
        ASSERT_EQ(t.Set(u"A", c.first), 0);
        ASSERT_EQ(t.Set(u"A", c.second), 0);
        EXPECT_EQ(t.GetCount(), 1);
        EXPECT_EQ(testsupport::U(t.GetToAt(0)), c.expected) << "first " << std::string(c.first, c.first + 1);
    }
}

TEST_F(TrEntry2TableTest, FindFromIsExact) {
    TrEntry2Table t(4);
    EXPECT_EQ(t.FindFrom(u"x"), -1);
    ASSERT_EQ(t.Set(u"Name", u"1"), 0);
    ASSERT_EQ(t.Set(u"Other", u"2"), 0);
    EXPECT_EQ(t.FindFrom(u"Name"), 0);
    EXPECT_EQ(t.FindFrom(u"Other"), 1);
    EXPECT_EQ(t.FindFrom(u"name"), -1);
    EXPECT_EQ(t.FindFrom(u"Nam"), -1);
    EXPECT_EQ(t.FindFrom(u"Names"), -1);

    t.SetToAt(0, u"overwritten");
    EXPECT_EQ(testsupport::U(t.GetToAt(0)), u"overwritten");
}

TEST_F(TrEntry2TableTest, SortOrdersBySourceOnce) {
    TrEntry2Table t;
    for (auto [from, to] : {std::pair{u"b", u"2"}, {u"a", u"z"}, {u"c", u"1"}})
        ASSERT_EQ(t.Set(from, to), 0);
    ASSERT_EQ(t.Sort(), 0);
    EXPECT_EQ(Pairs(t),
              (std::vector<std::pair<std::u16string, std::u16string>>{{u"a", u"z"}, {u"b", u"2"}, {u"c", u"1"}}));

    ASSERT_EQ(t.Set(u"0", u"x"), 0); // appended: the table is not in sorted mode
    EXPECT_EQ(t.FindFrom(u"0"), 3);
}

TEST_F(TrEntry2TableTest, ComparatorBreaksTiesByTranslation) {
    _TrEntry2 a{u"same", u"b"};
    _TrEntry2 b{u"same", u"a"};
    _TrEntry2 c{u"other", u"z"};
    _Tr2FromComp cmp;
    EXPECT_GT(cmp.Compare(ZTItemArg(&a), ZTItemArg(&b)), 0);
    EXPECT_LT(cmp.Compare(ZTItemArg(&b), ZTItemArg(&a)), 0);
    EXPECT_EQ(cmp.Compare(ZTItemArg(&a), ZTItemArg(&a)), 0);
    EXPECT_LT(cmp.Compare(ZTItemArg(&c), ZTItemArg(&a)), 0);
}

TEST_F(TrEntry2TableTest, ClearResetAndRemove) {
    TrEntry2Table t;
    for (const char16_t *s : {u"a", u"b", u"c"})
        ASSERT_EQ(t.Set(s, s), 0);
    EXPECT_EQ(LBArrayRemoveAt(t, 1), 0);
    EXPECT_EQ(Pairs(t), (std::vector<std::pair<std::u16string, std::u16string>>{{u"a", u"a"}, {u"c", u"c"}}));

    t.Reset(8);
    EXPECT_EQ(t.GetCount(), 0);
    ASSERT_NE(t.GetEntries(), nullptr);
    EXPECT_EQ(t.GetEntries()->GetCapacity(), 8);

    t.Clear();
    EXPECT_EQ(t.GetEntries(), nullptr);
    EXPECT_EQ(t.GetCount(), 0);
    EXPECT_EQ(t.FindFrom(u"a"), -1);
    t.Reset(3); // nothing without an entry array
    EXPECT_EQ(t.GetEntries(), nullptr);
    EXPECT_EQ(t.Sort(), 0);
    EXPECT_EQ(LBArrayRemoveAt(t, 0), 0);

    ASSERT_EQ(t.Set(u"k", u"v"), 0); // the array comes back on demand
    EXPECT_EQ(testsupport::U(t.GetToAt(0)), u"v");
}

TEST_F(TrEntry2TableTest, ExhaustedMemoryIsReported) {
    {
        psys::ScopedAllocFailure fail(0);
        TrEntry2Table t;
        EXPECT_EQ(t.GetEntries(), nullptr);
        EXPECT_EQ(t.Set(u"k", u"v"), ZTErr::ALLOCERR);
    }
    TrEntry2Table t;
    for (int i = 0; i < 10; ++i) // fills the first block exactly
        ASSERT_EQ(t.Set(ZTWStringFromInt(i), u"v"), 0);
    const ZTWString from(u"k");
    const ZTWString to(u"v");
    {
        psys::ScopedAllocFailure fail(0);
        EXPECT_EQ(t.Set(from, to), ZTErr::ALLOCERR); // the block cannot grow
    }
    EXPECT_EQ(t.GetCount(), 10);
    EXPECT_EQ(t.FindFrom(from), -1);
}

} // namespace tr_entry2_table_test
