/*
 * Checks a reference-sharing string of UTF-16 units. Copies share one buffer until one of them
 * changes, and empty strings normally sit on a common empty buffer that needs no allocation. A
 * change to a shared string must first obtain a buffer of its own; if that fails, the string
 * becomes empty while the other copies keep their text. The last tests cover conversion to and
 * from the other wide string type and the cost of growing.
 */
#include "base/core/string/ZTString16.h"
#include "base/core/string/ZTWString.h"
#include "platform/sys/Memory.h"

#include <gtest/gtest.h>

#include <string>

namespace zt_string16_test {

// Copies by length and not up to the first zero, so both the text and the stored length are
// compared.
std::u16string Units(const ZTString16 &s) {
    return std::u16string(s.GetText(), s.GetLength());
}

TEST(ZTString16, CapacityRoundsToSixtyFourByteBlocks) {
    // Each further block of 64 bytes adds 32 units, hence 24, 56 and 88. A wish for 25 units no
    // longer fits the first block and gets 56.
    struct Case {
        int32_t wanted, capacity;
    } cases[] = {{1, 24}, {24, 24}, {25, 56}, {56, 56}, {57, 88}};
    for (const Case &c : cases) {
        ZTString16 s;
        // Null text with a count of 0 only reserves room: the third argument is the wanted
        // capacity and the length stays 0.
        s.AssignCount(nullptr, 0, c.wanted);
        EXPECT_EQ(s.GetCapacity(), c.capacity) << c.wanted;
    }
    ZTString16 none;
    none.AssignCount(nullptr, 0, 0);
    EXPECT_TRUE(none.IsOnSharedEmpty());
}

TEST(ZTString16, AssignCountTakesCountedOrTerminatedUnits) {
    // The zero inside ends the text although the count goes on: four units are offered and only ab
    // is taken. A count of -1 means up to the closing zero.
    const char16_t text[] = {u'a', u'b', 0, u'd', 0};
    struct Case {
        const char16_t *units;
        int32_t count;
        std::u16string expected;
    } cases[] = {
        {u"hello", -1, u"hello"}, {u"hello", 2, u"he"}, {text, 4, u"ab"}, {nullptr, 3, u""}, {u"x", 0, u""},
    };
    for (const Case &c : cases) {
        ZTString16 s;
        s.AssignCount(c.units, c.count);
        EXPECT_EQ(Units(s), c.expected);
        EXPECT_EQ(s.GetText()[s.GetLength()], 0);
    }
}

TEST(ZTString16, AssignSharesOnlyNonEmptyBuffers) {
    ZTString16 privateEmpty;
    privateEmpty.AssignCount(nullptr, 0, 10); // a buffer of its own, length 0
    ASSERT_FALSE(privateEmpty.IsOnSharedEmpty());
    ZTString16 target;
    target.AssignCount(u"old", -1);
    target.Assign(privateEmpty);
    // Sharing an empty private buffer would keep its memory alive for nothing, so the target moves
    // to the common empty buffer instead.
    EXPECT_TRUE(target.IsOnSharedEmpty());

    ZTString16 source;
    source.AssignCount(u"abc", -1);
    target.Assign(source);
    EXPECT_TRUE(target.SharesBufferWith(source));
    // Assigning null lets go of the shared buffer, and the source keeps its text.
    target.Assign(nullptr);
    EXPECT_TRUE(target.IsOnSharedEmpty());
    EXPECT_EQ(Units(source), u"abc");
}

TEST(ZTString16, AppendCopiesSharedBuffer) {
    ZTString16 a;
    a.AssignCount(u"ab", -1);
    ZTString16 b(a);
    EXPECT_TRUE(b.SharesBufferWith(a));
    b.AppendChar(u'c');
    // Appending a zero is ignored. Otherwise the length would count a unit that readers take for
    // the end.
    b.AppendChar(0);
    EXPECT_EQ(Units(a), u"ab");
    EXPECT_EQ(Units(b), u"abc");
    for (int i = 0; i < 100; ++i)
        b.AppendChar(u'x');
    EXPECT_EQ(b.GetLength(), 103);
    b.Empty();
    EXPECT_TRUE(b.IsOnSharedEmpty());
}

TEST(ZTString16, FailedAllocationLeavesStringEmpty) {
    ZTString16 a;
    a.AssignCount(u"ab", -1);
    ZTString16 b(a);
    // From here to the end of the test, allocations fail. Appending to b needs a private copy
    // because a shares its buffer, so b ends up empty and a is not touched.
    psys::ScopedAllocFailure fail(0);
    b.AppendChar(u'c');
    EXPECT_TRUE(b.IsOnSharedEmpty());
    EXPECT_EQ(Units(a), u"ab");
}

TEST(ZTString16, ConvertsToAndFromWideStrings) {
    // The last character lies outside the 16-bit range and takes two units; both must survive the
    // way there and back.
    const ZTWString wide(u"Gr\u00FC\u00DFe \U0001F600");
    const ZTString16 s = ZTString16FromWString(wide);
    EXPECT_EQ(Units(s), std::u16string(wide.GetText(), wide.GetLength()));
    const ZTWString back = ZTWStringFromString16(s);
    EXPECT_EQ(std::u16string(back.GetText(), back.GetLength()), std::u16string(wide.GetText(), wide.GetLength()));
    EXPECT_EQ(Units(ZTString16FromWString(u"abc", -1)), u"abc");
    EXPECT_EQ(Units(ZTString16FromWString(u"abc", 2)), u"ab");
    EXPECT_TRUE(ZTString16FromWString(u"abc", 0).IsOnSharedEmpty());
    EXPECT_TRUE(ZTString16FromWString(nullptr, 5).IsOnSharedEmpty());
}

// A million appends stay linear, as with ZTWString.
TEST(ZTString16, AMillionAppendsReplaceTheBufferLogarithmicallyOften) {
    constexpr int32_t kAppends = 1000000;
    ZTString16 s;
    int64_t grown = 0, copied = 0;
    int32_t capacity = s.GetCapacity();
    for (int32_t i = 0; i < kAppends; ++i) {
        const int32_t before = s.GetLength();
        s.AppendChar(u'x');
        // A changed capacity is taken as a sign of a new buffer, into which the units present
        // before the append had to be copied.
        if (s.GetCapacity() != capacity) {
            ++grown;
            copied += before;
            capacity = s.GetCapacity();
        }
    }
    ASSERT_EQ(s.GetLength(), kAppends);
    // Growing by half each time takes about 34 steps to a million, and the copies add up to at
    // most about three times the final length. Growing by one block of 32 units would take over
    // 31,000 steps.
    EXPECT_LE(grown, 50);
    EXPECT_LE(copied, 3 * int64_t{kAppends});
}

} // namespace zt_string16_test
