/*
 * Checks a comparer that orders texts containing numbers by the value of the numbers instead of
 * digit by digit. BuildKey rewrites a text so that a plain comparison of keys gives that order,
 * and SetMode selects how decimals and fractions are treated. Prepare hands out a cached entry per
 * text that holds the key, and a mode change discards these entries. The tests go from single keys
 * through comparison and array sorting to the cache and to failing memory.
 */
#include "base/core/container/ZTWStringCompare.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/core/container/ZTItemArg.h"
#include "base/core/container/ZTWStrArr.h"
#include "platform/sys/Memory.h"

namespace ztw_string_compare_test {

// Digit runs are padded to 20 digits, so a number of n digits expects Zeros(20 - n) in front. A
// run that is already longer, such as the one of 23 digits, stays as it is.
std::u16string Zeros(size_t n) {
    return std::u16string(n, u'0');
}

std::u16string KeyOf(ZTWStringCompare &cmp, const char16_t *text) {
    const ZTWString key = cmp.BuildKey(ZTWString(text));
    return std::u16string(key.GetText(), size_t(key.GetLength()));
}

// ZTItemArg is given the address of a string, so both texts are held in locals that live until
// Compare has returned.
int32_t Cmp(const ZTWStringCompare &cmp, const char16_t *a, const char16_t *b) {
    ZTWString x(a), y(b);
    return cmp.Compare(ZTItemArg(&x), ZTItemArg(&y));
}

// Mode 0 pads each digit run, even after a point. Mode 1 leaves decimals unpadded and strips
// trailing zeros and a bare point, so 2.50 becomes 2.5. Mode 2 also turns a short fraction into a
// decimal with up to seven places; a zero divisor, 123/4 and 1/1000 stay two padded numbers.
TEST(ZTWStringCompare, BuildsPaddedKeys) {
    struct Case {
        int32_t mode;
        const char16_t *text;
        std::u16string key;
    } cases[] = {
        {0, u"Item 9", u"Item " + Zeros(19) + u"9"},
        {0, u"Item 10", u"Item " + Zeros(18) + u"10"},
        {0, u"1.25", Zeros(19) + u"1." + Zeros(18) + u"25"},
        {0, u"abc", u"abc"},
        {0, u"", u""},
        {1, u"2.50", Zeros(19) + u"2.5"},
        {1, u"2.5", Zeros(19) + u"2.5"},
        {1, u"7.", Zeros(19) + u"7"},
        {1, u"7.x", Zeros(19) + u"7x"},
        {1, u"3.00 kg", Zeros(19) + u"3 kg"},
        {1, u"1/2", Zeros(19) + u"1/" + Zeros(19) + u"2"},
        {2, u"1/2", Zeros(19) + u"0.5"},
        {2, u"1/3", Zeros(19) + u"0.3333333"},
        {2, u"x 3/4 y", u"x " + Zeros(19) + u"0.75 y"},
        {2, u"123/4", Zeros(17) + u"123/" + Zeros(19) + u"4"},
        {2, u"1/0", Zeros(19) + u"1/" + Zeros(19) + u"0"},
        {2, u"1/1000", Zeros(19) + u"1/" + Zeros(16) + u"1000"},
        {2, u"12/a", Zeros(18) + u"12/a"},
        {2, u"1/0/5", Zeros(19) + u"1/" + Zeros(19) + u"0"},
        {2, u"12345678901234567890123", u"12345678901234567890123"},
    };
    for (const auto &c : cases) {
        ZTWStringCompare cmp;
        cmp.SetMode(c.mode);
        const std::u16string key = KeyOf(cmp, c.text);
        EXPECT_TRUE(key == c.key) << "mode " << c.mode << " text #" << (&c - cases);
    }
}

TEST(ZTWStringCompare, OrdersNumbersByValue) {
    struct Case {
        int32_t mode;
        const char16_t *a;
        const char16_t *b;
        int sign; // of Compare(a, b)
    } cases[] = {
        {0, u"a9", u"a10", -1},  {0, u"a10", u"a9", 1},  {0, u"1.5", u"1.25", -1}, {1, u"1.25", u"1.5", -1},
        {1, u"2.50", u"2.5", 0}, {2, u"1/2", u"0.5", 0}, {2, u"1/4", u"1/3", -1},  {0, u"", u"a", -1},
        {0, u"a", u"", 1},       {0, u"", u"", 0},       {0, u"same", u"same", 0},
    };
    for (const auto &c : cases) {
        ZTWStringCompare cmp;
        cmp.SetMode(c.mode);
        const int32_t r = Cmp(cmp, c.a, c.b);
        // Only the sign of the result matters, so it is reduced to -1, 0 or 1. In mode 0, 1.5
        // sorts before 1.25 because 5 is less than 25; mode 1 reverses them.
        EXPECT_EQ(c.sign, (r > 0) - (r < 0)) << "case #" << (&c - cases);
    }
}

TEST(ZTWStringCompare, SortsAnArrayAndFollowsAModeChange) {
    ZTWStrArr items;
    for (const char16_t *t : {u"Item 10", u"Item 1.5", u"Item 9", u"Item 1.25", u"Item 2"})
        ASSERT_EQ(0, items.Add(ZTWString(t)));
    ZTWStringCompare cmp;
    // Both calls sort the same array with the same comparer. Keys kept from mode 0 would leave 1.5
    // ahead of 1.25 in the second result.
    auto sorted = [&](int32_t mode) {
        cmp.SetMode(mode);
        items.Sort(&cmp);
        std::vector<std::u16string> out;
        for (int32_t i = 0; i < items.GetCount(); ++i)
            out.emplace_back(items.GetAt(i).GetText());
        return out;
    };
    EXPECT_EQ((std::vector<std::u16string>{u"Item 1.5", u"Item 1.25", u"Item 2", u"Item 9", u"Item 10"}), sorted(0));
    EXPECT_EQ((std::vector<std::u16string>{u"Item 1.25", u"Item 1.5", u"Item 2", u"Item 9", u"Item 10"}), sorted(1));
}

TEST(ZTWStringCompare, CachesOneEntryPerTextAndSharesKeys) {
    ZTWStringCompare cmp;
    cmp.SetMode(1);
    ZTWString a(u"2.50"), b(u"2.5");
    _PreparedStr *pa = cmp.Prepare(a);
    ASSERT_NE(nullptr, pa);
    // A different string object with equal text finds the same entry, so the cache goes by content
    // and not by address.
    EXPECT_EQ(pa, cmp.Prepare(ZTWString(u"2.50")));
    _PreparedStr *pb = cmp.Prepare(b);
    ASSERT_NE(nullptr, pb);
    // The texts differ and get separate entries, yet both have the key of 2.5 and share one key
    // buffer.
    EXPECT_NE(pa, pb);
    EXPECT_EQ(pa->GetKey().GetBuffer(), pb->GetKey().GetBuffer()); // pooled
    cmp.SetMode(2);                                                // drops the cache
    // From here on just the new entry is read, because pa and pb belong to the dropped cache.
    _PreparedStr *again = cmp.Prepare(a);
    ASSERT_NE(nullptr, again);
    EXPECT_TRUE(again->GetKey().EqualsText((Zeros(19) + u"2.5").c_str()));
}

TEST(ZTWStringCompare, ExhaustedMemoryComparesEqual) {
    ZTWStringCompare cmp;
    ZTWString a(u"a9"), b(u"a10"), c(u"zz");
    // Starts at 1 so that the 0 expected below must come from Compare. The strings are also made
    // beforehand, since building them needs memory too.
    int32_t r = 1;
    {
        psys::ScopedAllocFailure fail(0);
        r = cmp.Compare(ZTItemArg(&a), ZTItemArg(&b));
        EXPECT_EQ(nullptr, cmp.Prepare(c));
    }
    EXPECT_EQ(0, r);
    // The same comparer must recover once memory is back: the failed attempt may not leave an
    // entry that keeps a9 and a10 equal.
    EXPECT_LT(Cmp(cmp, u"a9", u"a10"), 0);
}

} // namespace ztw_string_compare_test
