#include "base/core/container/ZTWStrArr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/core/container/ZTWStringArrCompare.h"
#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"
#include "platform/sys/Settings.h"

namespace ztw_str_arr_test {

std::vector<std::u16string> Items(const ZTWStrArr &a) {
    std::vector<std::u16string> v;
    for (int32_t i = 0; i < a.GetCount(); ++i)
        v.emplace_back(a.GetAt(i).GetText(), a.GetAt(i).GetLength());
    return v;
}

void Fill(ZTWStrArr &a, const std::vector<std::u16string> &texts) {
    for (const auto &t : texts)
        ASSERT_EQ(a.Add(ZTWString(t.c_str())), 0);
}

class ZTWStrArrTest : public ::testing::Test {
protected:
    void SetUp() override { psys::SetSettingOverride("USER_LOCALE", "de_DE"); }
    void TearDown() override { psys::ClearSettingOverride("USER_LOCALE"); }
};

TEST_F(ZTWStrArrTest, SplitByFields) {
    struct Case {
        const char16_t *text;
        char separator;
        int32_t trim;
        std::vector<std::u16string> want;
    };
    const Case cases[] = {
        {u"a; b;c", ';', 1, {u"a", u"b", u"c"}},
        {u"a; b;c", ';', 0, {u"a", u" b", u"c"}},
        {u"  x  ", ';', 1, {u"x"}},
        {u"a;;b;", ';', 0, {u"a", u"", u"b", u""}},
        {u"", ';', 1, {}},
        {u"a,b", ';', 0, {u"a,b"}},
        // An 8-bit separator above 127 is widened with its sign.
        {u"a\xFFE9"
         u"b\x00E9"
         u"c",
         '\xE9',
         0,
         {u"a", u"b\x00E9"
                u"c"}},
    };
    for (const Case &c : cases) {
        ZTWStrArr a;
        Fill(a, {u"old"});
        EXPECT_EQ(a.Split(ZTWString(c.text), c.separator, c.trim, 0), 0);
        EXPECT_EQ(Items(a), c.want);
    }
}

TEST_F(ZTWStrArrTest, SplitWithAppendKeepsWhatWasThere) {
    ZTWStrArr a;
    Fill(a, {u"x"});
    EXPECT_EQ(a.Split(ZTWString(u""), ';', 1, 1), 0);
    EXPECT_EQ(Items(a), (std::vector<std::u16string>{u"x"}));
    EXPECT_EQ(a.Split(ZTWString(u"y;z"), ';', 1, 1), 0);
    EXPECT_EQ(Items(a), (std::vector<std::u16string>{u"x", u"y", u"z"}));

    ZTWStrArr b;
    ZTWString text(u"p;q");
    psys::ScopedAllocFailure fail;
    EXPECT_EQ(b.Split(text, ';', 0, 0), ZTErr::ALLOCERR);
    EXPECT_EQ(b.GetCount(), 0);
}

TEST_F(ZTWStrArrTest, SortUsesTheLocaleOrderAndKeepsTheFlag) {
    ZTWStrArr a;
    Fill(a, {u"b", u"\x00E4pfel", u"C", u"apfel", u"Zebra", u"a"});
    EXPECT_EQ(a.Sort(), 0);
    EXPECT_EQ(Items(a), (std::vector<std::u16string>{u"a", u"apfel", u"\x00E4pfel", u"b", u"C", u"Zebra"}));
    EXPECT_FALSE(a.IsSorted());

    ZTWStringArrCompare descending(1);
    EXPECT_EQ(a.ZTDynArr2::Sort(&descending), 0);
    EXPECT_EQ(Items(a), (std::vector<std::u16string>{u"Zebra", u"C", u"b", u"\x00E4pfel", u"apfel", u"a"}));
}

TEST_F(ZTWStrArrTest, SortedInsertAtChecksBothNeighbours) {
    ZTWStringArrCompare ascending(0);
    struct Case {
        const char16_t *text;
        int32_t pos;
        int32_t rc;
        std::vector<std::u16string> want;
    };
    const Case cases[] = {
        {u"c", 1, 0, {u"b", u"c", u"d"}},
        {u"c", 0, ZTErr::ARR_ISSORTED, {u"b", u"d"}},
        {u"e", 5, 0, {u"b", u"d", u"e"}},
    };
    for (const Case &c : cases) {
        ZTWStrArr a;
        a.SetSorted(1, &ascending);
        Fill(a, {u"d", u"b"});
        EXPECT_EQ(a.InsertAt(c.pos, ZTWString(c.text)), c.rc);
        EXPECT_EQ(Items(a), c.want);
    }
}

TEST_F(ZTWStrArrTest, FindComparesUnitsExactly) {
    ZTWStrArr a;
    Fill(a, {u"Abc", u"abc", u"ab", u"abc"});
    struct Case {
        const char16_t *text;
        int32_t index;
    };
    const Case cases[] = {{u"abc", 1}, {u"Abc", 0}, {u"ab", 2}, {u"a", -1}, {u"ABC", -1}, {u"", -1}};
    for (const Case &c : cases)
        EXPECT_EQ(a.Find(ZTWString(c.text)), c.index);
}

} // namespace ztw_str_arr_test
