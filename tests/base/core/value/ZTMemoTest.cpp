/*
 * Builds memos out of short text pieces and checks what is visible from outside: the pieces in
 * order, the slots held, the total length and the error code. Make fills a memo through
 * AppendText, while Pieces and Sum read it back, so that the total the memo keeps can be held
 * against one counted piece by piece. Where memory is made to fail, the failure lasts for one
 * inner block, and the same memo is then used again to show that it kept its content.
 */
#include "base/core/value/ZTMemo.h"

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zt_memo_test {

ZTMemo Make(const std::vector<std::string> &pieces) {
    ZTMemo m;
    for (const std::string &p : pieces)
        EXPECT_EQ(m.AppendText(p.c_str()), 0);
    return m;
}

std::vector<std::string> Pieces(const ZTMemo &m) {
    std::vector<std::string> out;
    for (uint16_t i = 0; i < m.GetCount(); ++i)
        out.emplace_back(m.GetPieceText(i));
    return out;
}

// Counts from the pieces themselves, independent of GetTotalLength, so a total that was not
// updated along with a piece shows up as a difference.
uint32_t Sum(const ZTMemo &m) {
    uint32_t total = 0;
    for (uint16_t i = 0; i < m.GetCount(); ++i)
        total += m.GetPiece(i).GetLength();
    return total;
}

TEST(ZTMemo, AppendInsertRemoveKeepTotal) {
    ZTMemo m;
    // Empty and null texts succeed but take no slot, and the capacity of 0 shows that no slots
    // were set up for them.
    EXPECT_EQ(m.Append(ZTString()), 0);
    EXPECT_EQ(m.AppendText(""), 0);
    EXPECT_EQ(m.AppendText(nullptr), 0);
    EXPECT_EQ(m.GetCount(), 0);
    EXPECT_EQ(m.GetCapacity(), 0);

    EXPECT_EQ(m.Append(ZTString("bb")), 0);
    EXPECT_EQ(m.AppendText("dddd"), 0);
    // Positions refer to the list at the time of the call: "a" goes before "bb", then "ccc" at 2
    // goes between "bb" and "dddd". The lengths 1 + 2 + 3 + 4 give the 10 below.
    EXPECT_EQ(m.Insert(0, ZTString("a")), 0);
    EXPECT_EQ(m.Insert(2, ZTString("ccc")), 0);
    EXPECT_EQ(m.Insert(2, ZTString()), 0); // ignored
    EXPECT_EQ(Pieces(m), (std::vector<std::string>{"a", "bb", "ccc", "dddd"}));
    EXPECT_EQ(m.GetTotalLength(), 10u);

    EXPECT_EQ(m.Remove(1), 0);
    EXPECT_EQ(Pieces(m), (std::vector<std::string>{"a", "ccc", "dddd"}));
    EXPECT_EQ(m.GetTotalLength(), 8u);
    EXPECT_EQ(m.GetTotalLength(), Sum(m));

    // Appending one of its own pieces.
    EXPECT_EQ(m.Append(m.GetPiece(0)), 0);
    EXPECT_EQ(Pieces(m).back(), "a");

    // Past the end: an empty piece, nothing removed.
    EXPECT_STREQ(m.GetPieceText(99), "");
    EXPECT_EQ(m.Remove(99), 0);
    EXPECT_EQ(m.GetCount(), 4);

    // Clear gives back the slots too, not just the pieces, so the capacity returns to 0.
    m.Clear();
    EXPECT_EQ(m.GetCount(), 0);
    EXPECT_EQ(m.GetTotalLength(), 0u);
    EXPECT_EQ(m.GetCapacity(), 0);
}

TEST(ZTMemo, GrowsByTenSlots) {
    ZTMemo m;
    std::vector<uint16_t> capacities;
    for (int i = 0; i < 21; ++i) {
        ASSERT_EQ(m.AppendText("x"), 0);
        capacities.push_back(m.GetCapacity());
    }
    // Entry i holds the capacity after i + 1 pieces, so entry 9 is the full first block and entry
    // 20 the first piece of the third.
    EXPECT_EQ(capacities[0], 10);
    EXPECT_EQ(capacities[9], 10);
    EXPECT_EQ(capacities[10], 20); // the eleventh piece
    EXPECT_EQ(capacities[20], 30);

    // Ten pieces fill the ten slots exactly, so the next append cannot do without new memory.
    ZTMemo full = Make({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
    {
        psys::ScopedAllocFailure fail;
        EXPECT_EQ(full.AppendText("11"), ZTErr::ALLOCERR);
        EXPECT_EQ(full.GetError(), ZTErr::ALLOCERR);
    }
    // The failed append changed neither count nor total: nine pieces of one character plus "10"
    // make 11.
    EXPECT_EQ(full.GetCount(), 10);
    EXPECT_EQ(full.GetTotalLength(), 11u);
    EXPECT_EQ(full.AppendText("11"), 0);
    // A call that succeeds resets the error left by the failed one.
    EXPECT_EQ(full.GetError(), 0);
}

TEST(ZTMemo, AssignCopiesExactly) {
    ZTMemo src = Make({"one", "two", "three"});
    ZTMemo copy(src);
    EXPECT_EQ(Pieces(copy), Pieces(src));
    // A copy gets one slot per piece instead of a block of ten.
    EXPECT_EQ(copy.GetCapacity(), 3);
    EXPECT_EQ(copy.GetTotalLength(), 11u);

    ZTMemo target = Make({"old"});
    {
        psys::ScopedAllocFailure fail;
        EXPECT_EQ(target.Assign(src), ZTErr::ALLOCERR);
    }
    // The old piece survives the failed Assign, so it must not be given up before the memory for
    // the new ones is there.
    EXPECT_EQ(Pieces(target), (std::vector<std::string>{"old"}));
    EXPECT_EQ(target.Assign(src), 0);
    EXPECT_EQ(Pieces(target), Pieces(src));

    target.AppendText("x");
    ZTMemo &alias = target;
    // Self-assignment must keep the three copied pieces and the "x"; clearing the target first
    // would lose them.
    target = alias;
    EXPECT_EQ(target.GetError(), 0);
    EXPECT_EQ(target.GetCount(), 4);

    ZTMemo empty;
    EXPECT_EQ(target.Assign(empty), 0);
    EXPECT_EQ(target.GetCount(), 0);
    EXPECT_EQ(target.GetTotalLength(), 0u);
}

TEST(ZTMemo, CompareAcrossPieces) {
    struct Case {
        std::vector<std::string> a, b;
        // Expected order of the joined texts. Piece borders do not count: "ab" + "cd" equals "a" +
        // "bcd", and a text that is the start of a longer one comes first.
        int sign;
    } cases[] = {
        {{}, {}, 0},
        {{}, {"a"}, -1},
        {{"a"}, {}, 1},
        {{"ab", "cd"}, {"a", "bcd"}, 0},
        {{"ab", "cd"}, {"abce"}, -1},
        {{"abc"}, {"ab"}, 1},
        {{"ab"}, {"a", "bc"}, -1},
        {{"\xE4"}, {"a"}, -1}, // bytes are compared signed
    };
    for (const Case &c : cases) {
        ZTMemo a = Make(c.a), b = Make(c.b);
        int32_t r = a.Compare(b);
        // Reduces the result to -1, 0 or 1, so the table does not depend on its size.
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << ::testing::PrintToString(c.a) << ::testing::PrintToString(c.b);
        EXPECT_EQ(a.IsEqual(b), c.sign == 0);
    }
    ZTMemo m = Make({"x"});
    EXPECT_EQ(m.Compare(m), 0);
    EXPECT_TRUE(m.IsEqual(m));
    EXPECT_EQ(Make({"b"}).Compare(Make({"a"})), 1);
}

TEST(ZTMemo, ReplaceLineBreaks) {
    struct Case {
        std::vector<std::string> in;
        const char *with;
        // "\r\n" and "\n\r" are one break each, but a repeated character is two. A piece left with
        // no text disappears, as the lone "\n" after "a\r" does.
        std::vector<std::string> out;
    } cases[] = {
        {{"a\r\nb\n\rc\rd\ne"}, "R", {"aRbRcRdRe"}},
        {{"a\r\rb"}, "R", {"aRRb"}},
        {{"a\n\nb"}, "R", {"aRRb"}},
        {{"a\r\n\nb"}, "R", {"aRRb"}},
        {{"a\r", "\nb"}, "R", {"aR", "b"}}, // the pair split across pieces counts once
        {{"a\r", "\n", "b"}, "R", {"aR", "b"}},
        {{"no breaks"}, "R", {"no breaks"}},
        {{"a\nb"}, "", {"ab"}},
        {{"a\nb"}, "<br/>", {"a<br/>b"}},
        {{}, "R", {}},
    };
    for (const Case &c : cases) {
        ZTMemo m = Make(c.in);
        EXPECT_EQ(m.ReplaceLineBreaks(c.with), 0);
        EXPECT_EQ(Pieces(m), c.out) << ::testing::PrintToString(c.in);
        EXPECT_EQ(m.GetTotalLength(), Sum(m));
    }
}

TEST(ZTMemo, ReplaceLineBreaksSplitsPiecesThatOutgrowAString) {
    std::string breaks(40000, '\n');
    ZTMemo m = Make({breaks});
    // Each break becomes two characters, 80000 in all, more than one piece can hold: the first is
    // filled to ZTStringMaxLength and the second takes the rest.
    ASSERT_EQ(m.ReplaceLineBreaks("xy"), 0);
    EXPECT_EQ(m.GetTotalLength(), 80000u);
    EXPECT_EQ(m.GetCount(), 2);
    EXPECT_EQ(m.GetPiece(0).GetLength(), ZTStringMaxLength);
    EXPECT_EQ(Sum(m), 80000u);

    ZTMemo keep = Make({"a\nb"});
    {
        psys::ScopedAllocFailure fail;
        EXPECT_EQ(keep.ReplaceLineBreaks("R"), ZTErr::ALLOCERR);
    }
    EXPECT_EQ(Pieces(keep), (std::vector<std::string>{"a\nb"}));
}

} // namespace zt_memo_test
