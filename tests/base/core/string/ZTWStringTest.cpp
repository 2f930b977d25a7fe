/*
 * Checks ZTWString, a UTF-16 string whose copies share one counted buffer until one of them is
 * changed. A change first gives the string a buffer of its own; if memory for that runs out, the
 * string falls back to a shared empty buffer and the other copies keep their text. The tests
 * therefore look at buffer addresses, reference counts and capacities as well as at the text. They
 * run from buffers and sharing through assignment, editing and searching to the free helpers, and
 * end with the cost of repeated appends.
 */
#include "base/core/string/ZTWString.h"

#include "platform/sys/Memory.h"
#include "tests/support/SelfAssign.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ztw_string_test {

using testsupport::U;

// Compares addresses, which is stricter than testing for length 0: a string with reserved room can
// be empty and still own a buffer.
bool OnSharedEmpty(const ZTWString &s) {
    return s.GetBuffer() == ZTWStringEmptyBuffer();
}

// ---------------------------------------------------------------------------------------------
// Buffers

TEST(ZTWStringBuffer, BlockSizeRoundsTo64BytesAndCapsBelow2GiB) {
    // A block takes 16 bytes plus two per unit, rounded up to 64. So 24 units fill 64 bytes
    // exactly, while 25 need 66 and get 128, which gives room for 56. Rounding past 2147483584
    // would reach 2147483648, more than int32_t holds, so the largest sizes are given as
    // 2147483647.
    struct Case {
        int32_t wanted;
        int32_t bytes;
        int32_t capacity;
    } cases[] = {
        {1, 64, 24},
        {24, 64, 24},
        {25, 128, 56},
        {56, 128, 56},
        {1073741783, 2147483584, 1073741784},
        {1073741784, 2147483647, ZTWSTRING_MAX_CAPACITY},
        {ZTWSTRING_MAX_CAPACITY, 2147483647, ZTWSTRING_MAX_CAPACITY},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.wanted);
        EXPECT_EQ(ZTWStringBlockSize(c.wanted), c.bytes);
        EXPECT_EQ((c.bytes - 16) / 2, c.capacity);
    }
    EXPECT_EQ(ZTWStringBlockSize(0), 0);
    EXPECT_EQ(ZTWStringBlockSize(-5), 0);
    EXPECT_EQ(ZTWSTRING_MAX_CAPACITY, 1073741815);

    // A capacity without any text is enough to get a private buffer; 25 units are rounded up to
    // the 56 of the next block.
    ZTWString s(nullptr, 0, 25);
    EXPECT_EQ(s.GetCapacity(), 56);
    EXPECT_EQ(s.GetLength(), 0);
    EXPECT_FALSE(OnSharedEmpty(s));
}

TEST(ZTWStringBuffer, NewBufferCopiesCountedTextUpToTheFirstZero) {
    const char16_t withZero[] = {u'a', u'b', 0, u'd', u'e'};
    // The capacity follows the count asked for and not the text found: the first case keeps two
    // units but still has room for five. A null text with a count likewise gives room and no text.
    struct Case {
        const char *what;
        ZTWString s;
        std::u16string text;
        int32_t minCapacity;
    } cases[] = {
        {"embedded zero cuts", ZTWString(withZero, 5, 0), u"ab", 5},
        {"count -1 runs to the terminator", ZTWString(u"hello", -1, 0), u"hello", 5},
        {"count cuts", ZTWString(u"hello", 3, 0), u"hel", 3},
        {"capacity above count", ZTWString(u"hi", -1, 40), u"hi", 40},
        {"null text with capacity", ZTWString(nullptr, 7, 0), u"", 7},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(U(c.s), c.text);
        EXPECT_GE(c.s.GetCapacity(), c.minCapacity);
        EXPECT_EQ(c.s.GetBuffer()->marker, 32);
        EXPECT_EQ(c.s.GetBuffer()->count, 1);
        EXPECT_EQ(c.s.GetText()[c.s.GetLength()], 0);
    }
}

// The length is found several units at a time: a zero at any place of a block, or none before
// the count ends, must stop it exactly there, and a unit past the count is never read.
TEST(ZTWStringBuffer, TheFirstZeroAnywhereWithinTheCountEndsTheText) {
    for (int32_t count = 0; count <= 21; ++count) {
        // When zeroAt equals count, no zero is written at all, and the length has to stop at the
        // count instead.
        for (int32_t zeroAt = 0; zeroAt <= count; ++zeroAt) {
            SCOPED_TRACE("count " + std::to_string(count) + ", zero at " + std::to_string(zeroAt));
            // Exactly count units on the heap, so that a read beyond them is reported.
            std::unique_ptr<char16_t[]> text(new char16_t[static_cast<size_t>(count)]);
            // Both halves of each unit are nonzero and no two units are alike, so a misjudged zero
            // or a shifted copy shows up.
            for (int32_t i = 0; i < count; ++i)
                text[static_cast<size_t>(i)] = i == zeroAt ? u'\0' : static_cast<char16_t>(0x0101 * (i + 1));
            const ZTWString s(text.get(), count, 0);
            ASSERT_EQ(s.GetLength(), zeroAt);
            for (int32_t i = 0; i < zeroAt; ++i)
                EXPECT_EQ(s.GetText()[i], static_cast<char16_t>(0x0101 * (i + 1)));
            EXPECT_EQ(s.GetText()[zeroAt], 0);
        }
    }
    // Units whose halves are zero are not zero units.
    const char16_t halves[] = {0x0100, 0x0001, 0xFF00, 0x00FF, 0x8000, 0x0080, 0x7FFF, 0xFFFF, 0x0100};
    EXPECT_EQ(ZTWString(halves, 9, 0).GetLength(), 9);
}

TEST(ZTWStringBuffer, SharedEmptyBufferIsCountedAndNeverWritten) {
    const ZTWStringBuffer *empty = ZTWStringEmptyBuffer();
    EXPECT_EQ(empty->length, 0);
    EXPECT_EQ(empty->capacity, 0);
    EXPECT_EQ(empty->marker, 32);
    // Other strings may be standing on the shared buffer already, so the count is compared with
    // its value at the start and not with a fixed number.
    int32_t before = empty->count;
    {
        ZTWString a;
        ZTWString b(u"");
        ZTWString c(static_cast<const char16_t *>(nullptr));
        ZTWString d(u"x", 0, 0);
        EXPECT_TRUE(OnSharedEmpty(a) && OnSharedEmpty(b) && OnSharedEmpty(c) && OnSharedEmpty(d));
        EXPECT_EQ(empty->count, before + 4);
        // These calls must notice the empty text and return without writing, because a unit stored
        // here would appear in each string that shares this buffer.
        a.MakeUpper();
        a.TrimRight(u'x');
        a.Delete(0, 1);
        a.SetAt(u'q', 0);
        EXPECT_TRUE(OnSharedEmpty(a));
    }
    // Leaving the block destroys the four strings, and each has to give its reference back.
    EXPECT_EQ(empty->count, before);
    EXPECT_EQ(empty->first, 0);
}

TEST(ZTWStringBuffer, TooLargeOrFailedAllocationGivesTheEmptyBuffer) {
    // A string that cannot get its room still has a valid buffer, so its length and text can be
    // read without a null check.
    EXPECT_TRUE(OnSharedEmpty(ZTWString(nullptr, 0, ZTWSTRING_MAX_CAPACITY + 1)));
    // Stays in force until the test ends, so the string built next gets no memory.
    psys::ScopedAllocFailure fail;
    EXPECT_TRUE(OnSharedEmpty(ZTWString(u"abc")));
}

// ---------------------------------------------------------------------------------------------
// Copy on write

TEST(ZTWStringShare, CopiesShareUntilOneChanges) {
    ZTWString a(u"text");
    ZTWString b(a);
    ZTWString c;
    c = a;
    EXPECT_EQ(a.GetBuffer(), b.GetBuffer());
    EXPECT_EQ(a.GetBuffer(), c.GetBuffer());
    EXPECT_EQ(a.GetBuffer()->count, 3);

    // The append moves b to a buffer of its own and gives up its share, which leaves a and c as
    // the two holders of the old one.
    b.AppendChar(u'!');
    EXPECT_EQ(U(a), u"text");
    EXPECT_EQ(U(b), u"text!");
    EXPECT_NE(a.GetBuffer(), b.GetBuffer());
    EXPECT_EQ(a.GetBuffer()->count, 2);

    // Every kind of change leaves the other copies alone.
    struct Change {
        // The functions capture nothing, which lets the lambdas convert to plain function
        // pointers.
        const char *what;
        void (*apply)(ZTWString &);
    } changes[] = {
        {"SetAt", [](ZTWString &s) { s.SetAt(u'X', 0); }},
        {"Delete", [](ZTWString &s) { s.Delete(0, 2); }},
        {"Insert", [](ZTWString &s) { s.Insert(ZTWString(u"--"), 1); }},
        {"Overwrite", [](ZTWString &s) { s.Overwrite(ZTWString(u"ZZ"), 1); }},
        {"MakeUpper", [](ZTWString &s) { s.MakeUpper(); }},
        {"TrimLeft", [](ZTWString &s) { s.TrimLeft(u't'); }},
        {"Replace", [](ZTWString &s) { s.Replace(u"x", u"y", 1); }},
        {"ReplaceLineBreaks", [](ZTWString &s) { s.ReplaceLineBreaks(u" "); }},
    };
    for (const auto &change : changes) {
        SCOPED_TRACE(change.what);
        // The text is chosen so that each change in the table has something to do: a leading t to
        // trim, an x to replace and a line break at the end. A change without effect would fail
        // the last check.
        ZTWString original(u"text\n");
        ZTWString copy(original);
        change.apply(copy);
        EXPECT_EQ(U(original), u"text\n");
        EXPECT_NE(U(copy), u"text\n");
    }
}

TEST(ZTWStringShare, ReserveCopiesOnlyWhenSharedOrTooSmall) {
    ZTWString a(u"abc");
    const ZTWStringBuffer *own = a.GetBuffer();
    a.Reserve(a.GetCapacity());
    EXPECT_EQ(a.GetBuffer(), own);
    // On an unshared buffer Reserve(0) does nothing. On a shared one, as with b below, it makes a
    // private copy, so it serves to detach a string before it is written to.
    a.Reserve(0);
    EXPECT_EQ(a.GetBuffer(), own);

    ZTWString b(a);
    b.Reserve(0);
    EXPECT_NE(b.GetBuffer(), own);
    EXPECT_EQ(U(b), u"abc");
    EXPECT_EQ(b.GetBuffer()->marker, 32);
    EXPECT_EQ(b.GetBuffer()->count, 1);
    // The count is back at 1 because b released its share when it took its copy.
    EXPECT_EQ(own->count, 1);

    a.Reserve(500);
    EXPECT_GE(a.GetCapacity(), 500);
    EXPECT_EQ(U(a), u"abc");
    // The terminator has to move to the larger buffer along with the text.
    EXPECT_EQ(a.GetText()[3], 0);
}

TEST(ZTWStringShare, FailedCopyOnWriteEmptiesOnlyTheChangedString) {
    ZTWString a(u"abc");
    ZTWString b(a);
    {
        psys::ScopedAllocFailure fail;
        b.AppendChar(u'd');
    }
    // The text of b is lost and not half changed, and its share is released, so a is again the
    // sole owner.
    EXPECT_TRUE(OnSharedEmpty(b));
    EXPECT_EQ(U(a), u"abc");
    EXPECT_EQ(a.GetBuffer()->count, 1);

    // A private buffer that must grow and cannot: the string ends up empty.
    ZTWString full(u"x", -1, 0);
    // The one-unit text sits in the smallest block, which holds 24 units, so adding 100 forces a
    // new buffer. The text to append is built before the failure begins, as it needs memory
    // itself.
    ZTWString big(nullptr, 0, 200);
    big.Fill(100, u'y');
    {
        psys::ScopedAllocFailure fail;
        full.Append(big);
    }
    EXPECT_TRUE(OnSharedEmpty(full));
}

TEST(ZTWStringShare, MoveLeavesTheSourceEmpty) {
    ZTWString a(u"moved");
    const ZTWStringBuffer *buf = a.GetBuffer();
    ZTWString b(std::move(a));
    // A move hands over the buffer itself, so no unit is copied and the address stays the same.
    EXPECT_EQ(b.GetBuffer(), buf);
    EXPECT_TRUE(a.IsEmpty()); // NOLINT(bugprone-use-after-move): the state is defined
    ZTWString c(u"other");
    c = std::move(b);
    EXPECT_EQ(U(c), u"moved");
}

// ---------------------------------------------------------------------------------------------
// Assignment

TEST(ZTWStringAssign, AssignmentsFromOwnTextAreSafe) {
    ZTWString s(u"abcdef");
    // The source points into the string's own buffer. Releasing that buffer before the copy is
    // done would leave the pointer dangling.
    s.AssignText(s.GetText() + 2);
    EXPECT_EQ(U(s), u"cdef");
    // The new buffer is made before the old one is released.
    s.AssignCount(s.GetText() + 1, 2);
    EXPECT_EQ(U(s), u"de");
    s.AssignCount(u"xyz", -1);
    EXPECT_EQ(U(s), u"xyz");
    testsupport::AssignToItself(s);
    EXPECT_EQ(U(s), u"xyz");
    // Assigning a string to itself must neither free the buffer nor add a reference; the count
    // stays at 1.
    s.Assign(s);
    EXPECT_EQ(s.GetBuffer()->count, 1);
    s = u"new";
    EXPECT_EQ(U(s), u"new");
    s.AssignText(nullptr);
    EXPECT_TRUE(OnSharedEmpty(s));
    s = u"q";
    s.Empty();
    EXPECT_TRUE(OnSharedEmpty(s));
}

// ---------------------------------------------------------------------------------------------
// Appending and inserting

TEST(ZTWStringAppend, AppendsTextsCharactersAndItself) {
    ZTWString s(u"ab");
    // Source and target are the same buffer here, so the length to copy has to be fixed before the
    // text grows: ab becomes abab and no more.
    s.Append(s);
    EXPECT_EQ(U(s), u"abab");
    ZTWString copy(s);
    s += copy;
    EXPECT_EQ(U(s), u"abababab");
    EXPECT_EQ(U(copy), u"abab");
    s.Append(static_cast<const char16_t *>(nullptr));
    s.AppendText(u"-");
    s += u"+";
    EXPECT_EQ(U(s), u"abababab-+");
    // A zero unit is ignored and does not lengthen the text. The next character therefore makes
    // the length 11: eight letters, two signs and the new unit.
    s.AppendChar(0);
    EXPECT_EQ(U(s), u"abababab-+");
    s.AppendChar(u'\u20ac');
    EXPECT_EQ(s.GetLength(), 11);
    EXPECT_EQ(s.GetText()[11], 0);

    // Growing by single characters keeps the text intact across reallocations.
    ZTWString grown;
    std::u16string expected;
    // 300 units outgrow the first blocks of 24 and 56 several times, and the running alphabet
    // reveals a unit lost or shifted in a move.
    for (int i = 0; i < 300; ++i) {
        char16_t unit = static_cast<char16_t>(u'a' + i % 26);
        grown.AppendChar(unit);
        expected += unit;
    }
    EXPECT_EQ(U(grown), expected);

    ZTWString empty;
    // Appending nothing to nothing must not allocate a buffer.
    empty.Append(ZTWString());
    EXPECT_TRUE(OnSharedEmpty(empty));
}

TEST(ZTWStringAppend, InsertPlacesTextOrAppends) {
    struct Case {
        int32_t pos;
        std::u16string expected;
    } cases[] = {
        {0, u"XYabc"}, {1, u"aXYbc"}, {3, u"abcXY"}, {-1, u"abcXY"}, {13, u"abcXY"},
    };
    // Positions inside the text insert there. The length itself, a negative position and one
    // beyond the end all append.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pos);
        ZTWString s(u"abc");
        s.Insert(ZTWString(u"XY"), c.pos);
        EXPECT_EQ(U(s), c.expected);
    }
    ZTWString self(u"abc");
    // Opening the gap moves part of the very text being inserted: abc at position 1 has to become
    // a, abc, bc, although bc has already been shifted.
    self.Insert(self, 1);
    EXPECT_EQ(U(self), u"aabcbc");
    self.InsertChar(u'_', 0);
    EXPECT_EQ(U(self), u"_aabcbc");
    self.InsertChar(0, 2);
    EXPECT_EQ(U(self), u"_aabcbc");
}

TEST(ZTWStringAppend, OverwriteSetAtAndFill) {
    ZTWString s(u"abcdef");
    s.Overwrite(ZTWString(u"XY"), 2);
    EXPECT_EQ(U(s), u"abXYef");
    s.Overwrite(ZTWString(u"1234"), 4); // never beyond the end
    EXPECT_EQ(U(s), u"abXY12");
    // Unlike Insert, Overwrite ignores a position at the end or below zero and does not append;
    // SetAt does the same further down.
    s.Overwrite(ZTWString(u"Q"), 6);
    s.Overwrite(ZTWString(u"Q"), -1);
    EXPECT_EQ(U(s), u"abXY12");
    // The string overwrites itself from position 3: of its six units just abX fits, and it
    // replaces Y12.
    s.Overwrite(s, 3);
    EXPECT_EQ(U(s), u"abXabX");

    s.SetAt(u'z', 0);
    s.SetAt(u'z', 6);
    s.SetAt(u'z', -1);
    EXPECT_EQ(U(s), u"zbXabX");

    s.Fill(3, u'-');
    EXPECT_EQ(U(s), u"---");
    // Fill does accept zero units, which AppendChar refuses. The length is stored, so it stays 2
    // although the first unit is 0.
    s.Fill(2, 0);
    EXPECT_EQ(s.GetLength(), 2);
    EXPECT_EQ(s.GetText()[0], 0);
    s.Fill(0, u'x');
    EXPECT_TRUE(OnSharedEmpty(s));
}

// ---------------------------------------------------------------------------------------------
// Removing and extracting

TEST(ZTWStringRemove, DeleteMidAndExtract) {
    // A count of -1 reaches to the end and one that is too large is cut there. The two calls
    // differ on a negative position: Mid starts at 0, so (-1, 2) gives ab, while Delete leaves the
    // text alone.
    struct Case {
        int32_t pos;
        int32_t count;
        std::u16string afterDelete;
        std::u16string mid;
    } cases[] = {
        {3, -1, u"abc", u"def"},  {1, 2, u"adef", u"bc"},    {6, 1, u"abcdef", u""},
        {2, 100, u"ab", u"cdef"}, {0, 0, u"abcdef", u""},    {0, 6, u"", u"abcdef"},
        {5, 1, u"abcde", u"f"},   {-1, 2, u"abcdef", u"ab"}, // a failed search deletes nothing
        {40, -1, u"abcdef", u""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.pos << "," << c.count);
        ZTWString s(u"abcdef");
        EXPECT_EQ(U(s.Mid(c.pos, c.count)), c.mid);
        s.Delete(c.pos, c.count);
        EXPECT_EQ(U(s), c.afterDelete);
        EXPECT_EQ(s.GetText()[s.GetLength()], 0);
    }

    ZTWString s(u"abcdef");
    EXPECT_EQ(U(s.Extract(1, 2)), u"bc");
    EXPECT_EQ(U(s), u"adef");
    EXPECT_EQ(U(s.Extract(2, -1)), u"ef");
    EXPECT_EQ(U(s), u"ad");
    // Extract follows Delete here and not Mid: a negative position returns nothing and removes
    // nothing.
    EXPECT_EQ(U(s.Extract(-1, 1)), u"");
    EXPECT_EQ(U(s), u"ad");
}

TEST(ZTWStringRemove, Trim) {
    struct Case {
        std::u16string in;
        char16_t unit;
        std::u16string left;
        std::u16string right;
    } cases[] = {
        {u"xxx", u'x', u"", u""},       {u"  a ", u' ', u"a ", u"  a"},
        {u"abc", u' ', u"abc", u"abc"}, {u"--a-b--", u'-', u"a-b--", u"--a-b"},
        {u"", u' ', u"", u""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.in.begin(), c.in.end()));
        ZTWString left(c.in.c_str());
        left.TrimLeft(c.unit);
        EXPECT_EQ(U(left), c.left);
        ZTWString right(c.in.c_str());
        right.TrimRight(c.unit);
        EXPECT_EQ(U(right), c.right);
    }
    // A text trimmed away completely goes back to the shared empty buffer and does not keep its
    // own at length 0.
    ZTWString gone(u"xxx");
    gone.TrimRight(u'x');
    EXPECT_TRUE(OnSharedEmpty(gone));
}

TEST(ZTWStringRemove, ReplaceLineBreaks) {
    // A carriage return and a line feed next to each other count as one break in either order,
    // while two equal ones count as two. So \n\r gives one X and \r\r gives two.
    struct Case {
        std::u16string in;
        std::u16string out;
    } cases[] = {
        {u"a\r\nb\n\rc\r\rd", u"aXbXcXXd"},
        {u"a\n\nb", u"aXXb"},
        {u"\r\n", u"X"},
        {u"end\r", u"endX"},
        {u"\nstart", u"Xstart"},
        {u"none", u"none"},
    };
    for (const auto &c : cases) {
        ZTWString s(c.in.c_str());
        s.ReplaceLineBreaks(ZTWString(u"X"));
        EXPECT_EQ(U(s), c.out);
    }
    ZTWString untouched(u"no breaks");
    // Without a break to replace, the buffer must not even be exchanged, so the address is
    // compared and not just the text.
    const ZTWStringBuffer *buf = untouched.GetBuffer();
    untouched.ReplaceLineBreaks(u"<br>");
    EXPECT_EQ(untouched.GetBuffer(), buf);
    ZTWString html(u"a\r\nb");
    html.ReplaceLineBreaks(ZTWString(u"<br>"));
    EXPECT_EQ(U(html), u"a<br>b");
    ZTWString removed(u"a\nb");
    // A null replacement acts like an empty text and simply removes the breaks.
    removed.ReplaceLineBreaks(static_cast<const char16_t *>(nullptr));
    EXPECT_EQ(U(removed), u"ab");
}

TEST(ZTWStringRemove, Replace) {
    // With all at 0 just the first match is replaced. The search runs from start, and an end of -1
    // sets no limit, so a start of 1 in abcabc skips the match at 0 and gives abcxc.
    struct Case {
        const char16_t *text;
        const char16_t *find;
        const char16_t *with;
        int32_t all;
        int32_t start;
        int32_t end;
        std::u16string out;
    } cases[] = {
        {u"abcabc", u"ab", u"x", 1, 0, -1, u"xcxc"},
        {u"abcabc", u"ab", u"x", 0, 0, -1, u"xcabc"},
        {u"abcabc", u"ab", u"x", 1, 0, 2, u"xcabc"}, // the second match lies beyond the end
        {u"abcabc", u"ab", u"x", 1, 1, -1, u"abcxc"},
        {u"aaa", u"a", u"aa", 1, 0, -1, u"aaaaaa"}, // replacements are not searched again
        {u"aXbX", u"X", u"", 1, 0, -1, u"ab"},
        {u"abc", u"zz", u"y", 1, 0, -1, u"abc"},
        {u"abc", u"", u"y", 1, 0, -1, u"abc"}, // an empty find text does nothing
        {u"abc", nullptr, u"y", 1, 0, -1, u"abc"},
        {u"abab", u"ab", u"abab", 1, 0, -1, u"abababab"},
    };
    for (const auto &c : cases) {
        ZTWString s(c.text);
        s.Replace(c.find, c.with, c.all, c.start, c.end);
        EXPECT_EQ(U(s), c.out);
    }
    ZTWString self(u"aXa");
    // The replacement is the string being changed, so its old text must stay readable until the
    // result is complete: a, aXa, a.
    self.Replace(ZTWString(u"X"), self, 1);
    EXPECT_EQ(U(self), u"aaXaa");
}

// ---------------------------------------------------------------------------------------------
// Searching and fields

TEST(ZTWStringSearch, FindAndFindChar) {
    ZTWString s(u"abcabc");
    // An empty or null search text is found at the start position itself as long as that is not
    // past the end, so 6 gives 6 and 7 gives -1. A negative start counts as 0.
    struct Case {
        const char16_t *text;
        int32_t start;
        int32_t found;
    } finds[] = {
        {u"bc", 0, 1}, {u"bc", 2, 4}, {u"bc", 5, -1},  {u"abc", 3, 3}, {u"abcd", 0, -1},      {u"", 3, 3},
        {u"", 6, 6},   {u"", 7, -1},  {nullptr, 2, 2}, {u"c", -4, 2},  {u"abcabcabc", 0, -1},
    };
    for (const auto &c : finds) {
        SCOPED_TRACE(c.start);
        EXPECT_EQ(s.Find(c.text, c.start), c.found);
    }
    // Just one unit is left from position 2, so a search text of two cannot match, and the
    // comparison must not run past the end.
    EXPECT_EQ(ZTWString(u"abc").Find(u"bc", 2), -1);
    EXPECT_EQ(ZTWString().Find(u"a"), -1);

    EXPECT_EQ(s.FindChar(u'c'), 2);
    EXPECT_EQ(s.FindChar(u'c', 3), 5);
    EXPECT_EQ(s.FindChar(u'c', 6), -1);
    EXPECT_EQ(s.FindChar(u'z'), -1);
    EXPECT_EQ(s.FindChar(u'a', -3), 0);
    EXPECT_EQ(s.FindLastChar(u'a'), 3);
    EXPECT_EQ(s.FindLastChar(u'z'), -1);
    EXPECT_EQ(ZTWString().FindLastChar(u'a'), -1);
    EXPECT_EQ(s.GetAt(1), u'b');
    // Outside the text GetAt returns 0, which a caller cannot tell from a stored zero unit without
    // checking the length.
    EXPECT_EQ(s.GetAt(6), 0);
    EXPECT_EQ(s.GetAt(-1), 0);
}

TEST(ZTWStringSearch, Fields) {
    // The count is one more than the number of separators, except that an empty text has no fields
    // at all.
    EXPECT_EQ(ZTWString().GetFieldCount(u';'), 0);
    EXPECT_EQ(ZTWString(u"a").GetFieldCount(u';'), 1);
    EXPECT_EQ(ZTWString(u"a;;b").GetFieldCount(u';'), 3);
    EXPECT_EQ(ZTWString(u";").GetFieldCount(u';'), 2);

    ZTWString s(u"a;;b");
    struct Case {
        int32_t index;
        std::u16string field;
    } cases[] = {{0, u"a"}, {1, u""}, {2, u"b"}, {3, u""}, {5, u""}, {-1, u""}};
    // An index out of range gives the same empty text as an empty field, so 1 and 3 look alike
    // here; GetFieldCount tells them apart.
    for (const auto &c : cases)
        EXPECT_EQ(U(s.GetField(c.index, u';')), c.field) << c.index;
    EXPECT_EQ(U(ZTWString(u"x;y;").GetField(2, u';')), u"");
    EXPECT_EQ(U(ZTWString(u"only").GetField(0, u';')), u"only");
    EXPECT_EQ(U(ZTWString().GetField(0, u';')), u"");
}

// ---------------------------------------------------------------------------------------------
// Free helpers

TEST(ZTWStringHelpers, HashConcatAndEquality) {
    // The hash starts at 1 and adds each unit times 1, 2, 4 or 8 in turn, the fifth unit using 1
    // again: 1 + 97 + 196 + 396 + 800 + 101 = 1591.
    EXPECT_EQ(ZTWStringHash(ZTWString(u"abcde")), 1591);
    EXPECT_EQ(ZTWStringHash(ZTWString()), 1);
    // 40,000 units of 0xFFFF: 1 + 65535 x (1 + 2 + 4 + 8) x 10,000, wrapped at 32 bits.
    ZTWString big;
    big.Fill(40000, 0xFFFF);
    EXPECT_EQ(ZTWStringHash(big), 1240315409);
    ZTWString high;
    high.Fill(4, 0x8000);
    // Units count as unsigned: 0x8000 adds 32768 times its weight and must not turn negative.
    EXPECT_EQ(ZTWStringHash(high), static_cast<int32_t>(1u + 0x8000u * 15u));

    EXPECT_EQ(U(ZTWStringConcat(ZTWString(u"ab"), ZTWString(u"cd"))), u"abcd");
    EXPECT_EQ(U(ZTWString(u"x") + ZTWString()), u"x");
    EXPECT_EQ(U(ZTWStringConcat(ZTWString(), ZTWString())), u"");

    EXPECT_TRUE(ZTWStringEqual(ZTWString(u"ab"), ZTWString(u"ab")));
    EXPECT_FALSE(ZTWStringEqual(ZTWString(u"ab"), ZTWString(u"aB")));
    EXPECT_FALSE(ZTWStringEqual(ZTWString(u"ab"), ZTWString(u"abc")));
    EXPECT_TRUE(ZTWStringNotEqual(ZTWString(u"ab"), ZTWString(u"a")));
    EXPECT_TRUE(ZTWString(u"q") == ZTWString(u"q"));
    EXPECT_TRUE(ZTWString(u"q") != ZTWString(u"r"));
}

TEST(ZTWStringHelpers, EqualsTextIsExact) {
    ZTWString s(u"Abc");
    EXPECT_EQ(s.EqualsText(u"Abc"), 1);
    EXPECT_EQ(s.EqualsText(u"abc"), 0);
    EXPECT_EQ(s.EqualsText(u"Ab"), 0);
    EXPECT_EQ(s.EqualsText(u"Abcd"), 0);
    EXPECT_EQ(s.EqualsText(s.GetText()), 1);
    // Null is treated as an empty text, so it equals an empty string and no other.
    EXPECT_EQ(s.EqualsText(nullptr), 0);
    EXPECT_EQ(ZTWString().EqualsText(u""), 1);
    EXPECT_EQ(ZTWString().EqualsText(nullptr), 1);
}

TEST(ZTWStringHelpers, AllCharsAndIsDigits) {
    EXPECT_EQ(ZTWString(u"0123456789").IsDigits(), 1);
    EXPECT_EQ(ZTWString(u"12a").IsDigits(), 0);
    EXPECT_EQ(ZTWString(u"-1").IsDigits(), 0);
    // An empty string passes, since no unit fails the test. Code that converts the digits
    // afterwards has to check for an empty text itself.
    EXPECT_EQ(ZTWString().IsDigits(), 1);
    EXPECT_EQ(ZTWString(u"\u0663").IsDigits(), 0); // digits of other scripts do not convert

    // The counter is static because the callback captures nothing and can reach just such a
    // variable. It is reset explicitly, since a static keeps its value if the test runs again in
    // one process.
    static int calls;
    calls = 0;
    auto countUntilB = [](char16_t u) -> int32_t {
        ++calls;
        return u == u'b' ? 0 : 7;
    };
    EXPECT_EQ(ZTWString(u"aabaa").AllChars(countUntilB), 0);
    // The walk stops at the first unit refused: a, a and b are asked, the last two are not. If
    // none is refused, the callback's own value 7 comes back, not a plain 1.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(ZTWString(u"aa").AllChars(countUntilB), 7);
}

// A million appends stay linear: the buffer grows geometrically, so it is replaced a logarithmic
// number of times and the units copied into new buffers add up to a small multiple of the text.
// (Grown to exactly the length asked, a buffer of 64-byte blocks is replaced every 24 units and
// the copies add up to the square of the length.)
TEST(ZTWStringGrowth, AMillionAppendsReplaceTheBufferLogarithmicallyOften) {
    const ZTWString seven(u"1234567");
    const struct {
        const char *what;
        int32_t unitsPerAppend;
        void (*append)(ZTWString &, const ZTWString &);
    } cases[] = {
        {"AppendChar", 1, [](ZTWString &s, const ZTWString &) { s.AppendChar(u'x'); }},
        {"Append of seven units", 7, [](ZTWString &s, const ZTWString &part) { s.Append(part); }},
        {"Insert at the end", 7, [](ZTWString &s, const ZTWString &part) { s.Insert(part, -1); }},
    };
    constexpr int64_t kAppends = 1000000;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ZTWString s;
        int64_t grown = 0, copied = 0;
        int32_t capacity = s.GetCapacity();
        for (int64_t i = 0; i < kAppends; ++i) {
            const int32_t before = s.GetLength();
            c.append(s, seven);
            // A changed capacity is taken as the sign of a new buffer, and the length before the
            // append is what had to be copied into it.
            if (s.GetCapacity() != capacity) {
                ++grown;
                copied += before;
                capacity = s.GetCapacity();
            }
        }
        const int64_t length = kAppends * c.unitsPerAppend;
        // Checked with ASSERT, as the next line reads at this index and a shorter text would be
        // read beyond its end.
        ASSERT_EQ(s.GetLength(), length);
        EXPECT_EQ(s.GetText()[length], 0);
        EXPECT_LE(grown, 50) << "about log1.5 of the length";
        // If each buffer is 1.5 times the last, the copies form a series of n + n/1.5 + n/2.25 and
        // so on, which stays below three times the final length.
        EXPECT_LE(copied, 3 * length);
        EXPECT_GE(s.GetCapacity(), s.GetLength());
    }
}

// The exact room asked for where nothing is appended to: a new text, and a copy made private.
TEST(ZTWStringGrowth, AFirstBufferAndAPrivateCopyTakeOnlyTheRoomAsked) {
    ZTWString s;
    s.AppendChar(u'a');
    // The first append gets the smallest block and no spare room for growth.
    EXPECT_EQ(s.GetCapacity(), 24);
    ZTWString t(ZTWString(std::u16string(100, u'x').c_str()));
    const int32_t exact = t.GetCapacity();
    ZTWString shared(t);
    // Detaching copies the text into a buffer of the same capacity; the extra room that an append
    // reserves would be wasted on a copy that may never grow.
    shared.Reserve(0);
    EXPECT_EQ(shared.GetCapacity(), exact);
    EXPECT_EQ(U(shared), std::u16string(100, u'x'));
}

} // namespace ztw_string_test
