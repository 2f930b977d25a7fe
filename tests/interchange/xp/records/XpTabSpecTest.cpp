/*
 * Checks a single tab stop and the ordered list of stops that contains it, through their bytes,
 * their comparison and their behaviour on damaged input. A stop is written as five members in
 * fixed order; older forms of some members are still read, but writing gives the current form. The
 * specification writes each stop as a nested record in list order. One bad stop therefore fails
 * the whole read and leaves the specification empty.
 */
#include "interchange/xp/records/XpTabSpec.h"

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"
#include "tests/interchange/xp/XpRecordBytes.h"

#include <gtest/gtest.h>

#include <string>

namespace xp_tab_spec_test {

using xprecordbytes::ChecksumHex;
using xprecordbytes::Dbl;
using xprecordbytes::ReadHex;
using xprecordbytes::WriteHex;

// Compares two stops through their getters, without using Equals, so a mistake in Equals cannot
// hide a member that was read wrongly.
bool Same(const XpTabAttrib &a, const XpTabAttrib &b) {
    int32_t ca = 0, cb = 0;
    uint16_t a1 = 0, a2 = 0, b1 = 0, b2 = 0;
    a.GetAlignOnChar(ca);
    b.GetAlignOnChar(cb);
    a.GetLeader(a1, a2);
    b.GetLeader(b1, b2);
    return a.GetAlignment() == b.GetAlignment() && ca == cb && a1 == b1 && a2 == b2 &&
           a.GetPosition() == b.GetPosition();
}

TEST(XpTabAttribTest, WritesTheFiveMembersInTheirOrderAndReadsThemBack) {
    struct Case {
        XpTabAttrib tab;
        std::string hex;
    } cases[] = {
        {XpTabAttrib(), "22 59 00 00 32 5d 00 00 00 00 22 5e 00 00 22 5f 00 00 " + Dbl(604, "0.") + " 6f ff"},
        {XpTabAttrib(3, 46, 0x2E, 0x20, 36.5),
         "22 59 00 03 32 5d 00 00 00 2e 22 5e 00 2e 22 5f 00 20 " + Dbl(604, "3.65e1") + " 6f ff"},
        {XpTabAttrib(-1, -56, 0xFFFF, 0x2026, -0.25),
         "22 59 ff ff 32 5d ff ff ff c8 22 5e ff ff 22 5f 20 26 " + Dbl(604, "-2.5e-1") + " 6f ff"},
    };
    for (Case &c : cases) {
        EXPECT_EQ(WriteHex(c.tab), c.hex);
        EXPECT_EQ(ChecksumHex(c.tab), c.hex);
        // The nines differ from the cases' values, so a member that the read missed would be
        // noticed.
        XpTabAttrib back(9, 9, 9, 9, 9);
        EXPECT_EQ(ReadHex(back, c.hex), 0) << c.hex;
        EXPECT_TRUE(Same(back, c.tab)) << c.hex;
        EXPECT_TRUE(back.Equals(c.tab)) << c.hex;
    }
}

TEST(XpTabAttribTest, ReadsOlderFormsSkipsUnknownTagsAndResetsOnDamage) {
    struct Case {
        std::string hex;
        int32_t rc;
        XpTabAttrib want;
    } cases[] = {
        // the older byte align-on character (sign-extended) and the packed leaders
        {"22 59 00 02 12 5a c8 22 5b 2e 20 " + Dbl(604, "1.2e1") + " 6f ff", 0, XpTabAttrib(2, -56, 0x2E, 0x20, 12)},
        // an unknown tag between known ones
        {"22 59 00 01 30 09 00 00 00 07 32 5d 00 00 00 41 6f ff", 0, XpTabAttrib(1, 0x41)},
        // a long under the alignment's tag: wrong kind, the stop is reset
        {"32 5d 00 00 00 41 32 59 00 00 00 01 6f ff", ZTErr::SQL_BLSTRUCT, XpTabAttrib()},
    };
    for (Case &c : cases) {
        // A member missing from the stream has to come out as its default and not as 9, and after
        // damage the whole stop has to.
        XpTabAttrib tab(9, 9, 9, 9, 9);
        EXPECT_EQ(ReadHex(tab, c.hex), c.rc) << c.hex;
        EXPECT_TRUE(Same(tab, c.want)) << c.hex;
    }
    // written again, an old stream gives only the current tags
    XpTabAttrib old;
    // The old stream has the character as one byte and both leaders packed in one short. Writing
    // widens c8 to ff ff ff c8 and splits 2e 20 into 00 2e and 00 20.
    ASSERT_EQ(ReadHex(old, "12 5a c8 22 5b 2e 20 6f ff"), 0);
    EXPECT_EQ(WriteHex(old), "22 59 00 00 32 5d ff ff ff c8 22 5e 00 2e 22 5f 00 20 " + Dbl(604, "0.") + " 6f ff");
}

TEST(XpTabAttribTest, ComparesMemberByMemberInOrder) {
    struct Case {
        XpTabAttrib a, b;
        int sign;
    } cases[] = {
        {XpTabAttrib(1, 0, 0, 0, 0), XpTabAttrib(0, 9, 9, 9, 9), 1},
        {XpTabAttrib(0, -1, 9, 9, 9), XpTabAttrib(0, 0, 0, 0, 0), -1},
        {XpTabAttrib(0, 0, 0, 1, 0), XpTabAttrib(0, 0, 0, 0, 5), 1},
        {XpTabAttrib(0, 0, 0, 0, 1.5), XpTabAttrib(0, 0, 0, 0, 2), -1},
        {XpTabAttrib(0, 0x7FFFFFFF, 0, 0, 0), XpTabAttrib(0, -5, 0, 0, 0), 1},
        {XpTabAttrib(4, 5, 6, 7, 8), XpTabAttrib(4, 5, 6, 7, 8), 0},
    };
    for (const Case &c : cases) {
        // The first differing member decides: alignment 1 against 0 wins although the other side
        // has nines after it. The case with 0x7FFFFFFF and -5 needs a real comparison, as their
        // difference does not fit in 32 bits.
        const int32_t d = c.a.Compare(c.b);
        // Reduces the result to -1, 0 or 1, because only its sign is checked and not its size.
        EXPECT_EQ((d > 0) - (d < 0), c.sign);
        EXPECT_EQ(c.a.Equals(c.b), c.sign == 0);
    }
    EXPECT_TRUE(XpTabAttrib().IsEmpty());
    EXPECT_FALSE(XpTabAttrib(0, 0, 0, 0, 0.5).IsEmpty());
}

// Gives the hex of one nested stop in which only alignment and position vary; the character and
// the leaders are 0.
std::string TabHex(int16_t alignment, const char *position) {
    char head[64];
    // The alignment fills the low byte only, so it has to lie between 0 and 255. The text is then
    // 60 characters plus the terminator, which fits the 64-byte buffer.
    std::snprintf(head, sizeof head, "62 bd 22 59 00 %02x 32 5d 00 00 00 00 22 5e 00 00 22 5f 00 00 ", alignment);
    return head + Dbl(604, position) + " 6f ff";
}

TEST(XpTabSpecTest, WritesOneNestedStopPerTagInListOrder) {
    XpTabSpec spec;
    EXPECT_EQ(WriteHex(spec), "6f ff");
    EXPECT_TRUE(spec.IsEmpty());
    // Position 72 is added before 36 on purpose of the order check: the stops are expected as
    // added, not sorted by position.
    ASSERT_EQ(spec.AddTab(XpTabAttrib(1, 0, 0, 0, 72)), 0);
    ASSERT_EQ(spec.AddTab(XpTabAttrib(2, 0, 0, 0, 36)), 0);
    // A default stop is still an entry and has to be written, or the count read back would be 2.
    ASSERT_EQ(spec.AddTab(XpTabAttrib()), 0);
    const std::string hex = TabHex(1, "7.2e1") + " " + TabHex(2, "3.6e1") + " " + TabHex(0, "0.") + " 6f ff";
    EXPECT_EQ(WriteHex(spec), hex);
    XpTabSpec back;
    ASSERT_EQ(ReadHex(back, hex), 0);
    ASSERT_EQ(back.GetTabCount(), 3);
    EXPECT_EQ(back.GetTab(0).GetAlignment(), 1);
    EXPECT_EQ(back.GetTab(1).GetPosition(), 36.0);
    EXPECT_TRUE(back.GetTab(2).IsEmpty());
    EXPECT_TRUE(back.Equals(spec));

    XpTabSpec copy(spec);
    EXPECT_TRUE(copy.Equals(spec));
    XpTabSpec reordered;
    // The same stops with the first two exchanged, so only their order differs.
    ASSERT_EQ(reordered.AddTab(spec.GetTab(1)), 0);
    ASSERT_EQ(reordered.AddTab(spec.GetTab(0)), 0);
    ASSERT_EQ(reordered.AddTab(spec.GetTab(2)), 0);
    EXPECT_FALSE(reordered.Equals(spec));
    EXPECT_GT(spec.Compare(XpTabSpec()), 0);
}

TEST(XpTabSpecTest, ADamagedStopEmptiesTheWholeSpecification) {
    const std::string cases[] = {
        // the second stop's alignment comes as a text
        TabHex(1, "7.2e1") + " 62 bd 52 59 00 01 41 6f ff 6f ff",
        // the data ends inside the second stop
        TabHex(1, "7.2e1") + " 62 bd 22 59 00 01",
    };
    for (const std::string &hex : cases) {
        XpTabSpec spec;
        // The stop added beforehand makes sure that a failed read also clears earlier content,
        // beside the first stop of the stream, which was itself intact.
        ASSERT_EQ(spec.AddTab(XpTabAttrib(5)), 0);
        EXPECT_EQ(ReadHex(spec, hex), ZTErr::SQL_BLSTRUCT) << hex;
        EXPECT_TRUE(spec.IsEmpty()) << hex;
    }
    // unknown tags beside the stops are skipped
    XpTabSpec spec;
    EXPECT_EQ(ReadHex(spec, "30 09 00 00 00 01 " + TabHex(4, "1.") + " 6f ff"), 0);
    ASSERT_EQ(spec.GetTabCount(), 1);
    EXPECT_EQ(spec.GetTab(0).GetAlignment(), 4);
}

TEST(XpTabSpecTest, AddTabReportsExhaustedMemory) {
    XpTabSpec spec;
    {
        // The guard ends with the inner block, so the check after it runs with allocation working
        // again and shows that the failed call added no stop.
        psys::ScopedAllocFailure failing(0);
        EXPECT_EQ(spec.AddTab(XpTabAttrib(1)), ZTErr::ALLOCERR);
    }
    EXPECT_TRUE(spec.IsEmpty());
}

} // namespace xp_tab_spec_test
