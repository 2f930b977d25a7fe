/*
 * Exercises a byte buffer whose copies share one block until one of them changes it; the changing
 * handle then goes on with a private copy. Make fills a buffer through SetData and Bytes turns the
 * content back into a string, so most checks compare contents, while pointer comparisons show
 * whether two handles still share. The remaining tests pin the size rules of Write, Read and Move,
 * the two outcomes of Clear, the ordering of Compare, and that a failed allocation leaves the old
 * content in place.
 */
#include "base/core/stream/ZTBuffer.h"

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

#include <gtest/gtest.h>

#include <string>

namespace zt_buffer_test {

// The check is an EXPECT because ASSERT macros need a function that returns void; after a failed
// SetData the caller still gets a buffer, and the test goes on.
ZTBuffer Make(const std::string &bytes) {
    ZTBuffer b;
    EXPECT_EQ(b.SetData(bytes.data(), static_cast<int32_t>(bytes.size())), 0);
    return b;
}

// The explicit length keeps zero bytes inside the content. The null check is needed because a
// std::string must not be built from a null pointer.
std::string Bytes(const ZTBuffer &b) {
    return b.GetData() ? std::string(reinterpret_cast<const char *>(b.GetData()), b.GetSize()) : std::string();
}

TEST(ZTBuffer, EmptyHandleReadsAsNothing) {
    ZTBuffer b;
    EXPECT_EQ(b.GetData(), nullptr);
    EXPECT_EQ(b.GetSize(), 0);
    EXPECT_EQ(b.GetFill(), 0);
    EXPECT_TRUE(b.IsEmpty());
    b.SetFill(5); // no block: no effect
    EXPECT_EQ(b.GetFill(), 0);
    // The preset value proves that reading from a handle without a block leaves the destination
    // alone.
    char out = 'x';
    b.Read(&out, 0, 1);
    EXPECT_EQ(out, 'x');
}

TEST(ZTBuffer, CopiesShareUntilOneWrites) {
    ZTBuffer a = Make("hello");
    // The fill is set before the copies are made, so the check after b's write can show that it is
    // carried over from the shared block.
    a.SetFill(3);
    ZTBuffer b(a);
    ZTBuffer c;
    c = a;
    EXPECT_EQ(b.GetData(), a.GetData());
    EXPECT_EQ(c.GetData(), a.GetData());

    ASSERT_EQ(b.Write("J", 0, 1), 0);
    EXPECT_NE(b.GetData(), a.GetData());
    EXPECT_EQ(Bytes(b), "J");  // a write at 0 cuts the buffer behind the written byte
    EXPECT_EQ(b.GetFill(), 3); // the fill travels with the private copy
    EXPECT_EQ(Bytes(a), "hello");
    EXPECT_EQ(Bytes(c), "hello");
    EXPECT_EQ(c.GetData(), a.GetData());

    // A change of size counts as a write: c leaves the block it shares with a, so a keeps its five
    // bytes.
    ASSERT_EQ(c.SetSize(2), 0);
    EXPECT_EQ(Bytes(c), "he");
    EXPECT_EQ(Bytes(a), "hello");
}

TEST(ZTBuffer, SelfAssignmentAndReleaseKeepOtherSharers) {
    ZTBuffer a = Make("abc");
    const uint8_t *data = a.GetData();
    // a is the sole holder here. An assignment that let go of the old block before taking the new
    // one would destroy the very bytes it is about to share.
    ZTBuffer &alias = a;
    a = alias;
    a.Assign(a);
    EXPECT_EQ(a.GetData(), data);
    EXPECT_EQ(Bytes(a), "abc");

    ZTBuffer b(a);
    a.Release();
    EXPECT_EQ(a.GetSize(), 0);
    EXPECT_EQ(Bytes(b), "abc");
    // b is the last holder now: changing it must not copy.
    ASSERT_EQ(b.Write("Z", 2, 1), 0);
    EXPECT_EQ(b.GetData(), data);
    EXPECT_EQ(Bytes(b), "abZ");
}

// The old size has no say in the new one: 100 bytes written at 0 with count 10 end up as 10 bytes,
// and 20 bytes written at 50 with count 10 become 60. Bytes before the offset survive as far as
// they existed; the gap from 20 to 49 in the second case is not checked.
TEST(ZTBuffer, WriteSetsSizeToOffsetPlusCount) {
    struct Case {
        int32_t initial;
        int32_t offset;
        int32_t count;
        int32_t size;
    } cases[] = {
        {100, 0, 10, 10}, // write in the middle cuts off the rest
        {20, 50, 10, 60}, // write beyond the end grows
        {20, 20, 5, 25},  // append
        {0, 0, 3, 3},     // no block yet
    };
    for (const Case &c : cases) {
        ZTBuffer b;
        // With an initial size of 0 SetSize is skipped, so Write meets a handle that has no block.
        if (c.initial) {
            ASSERT_EQ(b.SetSize(c.initial), 0);
            for (int32_t i = 0; i < c.initial; ++i)
                b.GetData()[i] = static_cast<uint8_t>(i);
        }
        std::string src(static_cast<size_t>(c.count), 'w');
        ASSERT_EQ(b.Write(src.data(), c.offset, c.count), 0);
        EXPECT_EQ(b.GetSize(), c.size) << c.initial << "/" << c.offset;
        // The comparison runs from the offset to the end of the buffer, so it also fails when old
        // bytes remain behind the written ones.
        EXPECT_EQ(Bytes(b).substr(static_cast<size_t>(c.offset)), src);
        // The smaller of offset and old size: 20 for a write at 50 into 20 bytes, 0 for a write at
        // 0.
        int32_t keep = c.offset < c.initial ? c.offset : c.initial;
        for (int32_t i = 0; i < keep; ++i)
            EXPECT_EQ(b.GetData()[i], i);
    }
}

// A count that runs past the end is cut to what is there: offset 4 with count 10 yields two bytes.
// An offset at or behind the end, a negative offset and a count of 0 copy nothing.
TEST(ZTBuffer, ReadCopiesOnlyWhatLiesInside) {
    ZTBuffer b = Make("abcdef");
    struct Case {
        int32_t offset;
        int32_t count;
        std::string expect;
    } cases[] = {
        {0, 3, "abc"}, {4, 10, "ef"}, {6, 1, ""}, {7, 1, ""}, {2, 0, ""}, {-1, 2, ""},
    };
    for (const Case &c : cases) {
        char out[16];
        // The dots make surplus copying visible: after "ef" is read, out[2] must still be a dot.
        std::fill(std::begin(out), std::end(out), '.');
        b.Read(out, c.offset, c.count);
        std::string got(out, c.expect.size());
        EXPECT_EQ(got, c.expect) << c.offset;
        EXPECT_EQ(out[c.expect.size()], '.') << c.offset;
    }
    b.Read(nullptr, 0, 3); // no destination: nothing happens
}

// Unlike Write, Move does not cut the buffer: moving 3 bytes to 0 leaves six bytes at six, while 4
// bytes moved to 4 need eight. Overlap must behave as if the source were read first: moving "abc"
// up by two gives "ababcf", where a plain forward copy would give "ababaf".
TEST(ZTBuffer, MoveInsideTheBlock) {
    struct Case {
        std::string initial;
        int32_t to, from, count;
        std::string expect; // '?' marks undefined bytes
    } cases[] = {
        {"abcdef", 0, 2, 3, "cdedef"},   // down, overlapping
        {"abcdef", 2, 0, 3, "ababcf"},   // up, overlapping
        {"abcdef", 4, 0, 4, "abcdabcd"}, // grows to to + n
        {"abcdef", 3, 3, 2, "abcdef"},   // same place: nothing
        {"abcdef", 0, 1, 0, "abcdef"},   // no count: nothing
        {"abc", 0, 2, 3, "c??"},         // source runs past the end
    };
    for (const Case &c : cases) {
        ZTBuffer b = Make(c.initial);
        // The second handle makes each Move run on a shared block, so the initial bytes must still
        // be found there afterwards.
        ZTBuffer sharer(b);
        ASSERT_EQ(b.Move(c.to, c.from, c.count), 0);
        // Has to be an ASSERT, since the loop below indexes expect with positions taken from the
        // buffer.
        ASSERT_EQ(b.GetSize(), static_cast<int32_t>(c.expect.size()));
        std::string got = Bytes(b);
        for (size_t i = 0; i < got.size(); ++i) {
            if (c.expect[i] != '?') {
                EXPECT_EQ(got[i], c.expect[i]) << c.initial << " " << c.to << "<-" << c.from << " @" << i;
            }
        }
        EXPECT_EQ(Bytes(sharer), c.initial);
    }
}

// Clear depends on who holds the block. A sole holder keeps the size and gets zero bytes; a sharer
// drops its reference and becomes empty, which leaves the other handle's bytes untouched.
TEST(ZTBuffer, ClearZeroesPrivateAndLetsGoOfShared) {
    ZTBuffer b = Make("12345678");
    b.Clear();
    EXPECT_EQ(Bytes(b), std::string(8, '\0'));

    ZTBuffer c = Make("xyz");
    ZTBuffer d(c);
    c.Clear();
    EXPECT_EQ(c.GetSize(), 0);
    EXPECT_EQ(c.GetData(), nullptr);
    EXPECT_EQ(Bytes(d), "xyz");
}

TEST(ZTBuffer, CompareBySizeThenSignedBytes) {
    struct Case {
        std::string a, b;
        int sign;
    } cases[] = {
        {"\x7f\x7f\x7f", std::string(4, '\0'), -1},           // size decides first
        {std::string("\x80", 1), std::string("\x01", 1), -1}, // 0x80 is -128
        {"ab", "ab", 0},
        {"", "", 0},
        {"abd", "abc", 1},
    };
    for (const Case &c : cases) {
        ZTBuffer a = Make(c.a), b = Make(c.b);
        int32_t r = a.Compare(b);
        // Reduces the result to -1, 0 or 1, because its magnitude varies with the bytes compared.
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
        EXPECT_EQ(a == b, c.sign == 0);
        EXPECT_EQ(a != b, c.sign != 0);
    }
    ZTBuffer three = Make("abc"), four = Make("abcd");
    EXPECT_EQ(three.Compare(four), -1);
    ZTBuffer x = Make(std::string("\x80", 1)), y = Make(std::string("\x01", 1));
    // The result is the difference of the first unequal bytes, taken as signed: -128 - 1 = -129.
    // Unsigned bytes would give 128 - 1 = 127 and reverse the order.
    EXPECT_EQ(x.Compare(y), -129);
    ZTBuffer none;
    EXPECT_EQ(none.Compare(Make("")), 0);
}

TEST(ZTBuffer, AllocationFailureKeepsData) {
    // Growing a private buffer.
    ZTBuffer b = Make("keep");
    {
        psys::ScopedAllocFailure fail;
        // Each of the three calls needs more than the four bytes present: 100, then 10 + 1 = 11,
        // then 10 + 4 = 14.
        EXPECT_EQ(b.SetSize(100), ZTErr::ALLOCERR);
        EXPECT_EQ(b.Write("x", 10, 1), ZTErr::ALLOCERR);
        EXPECT_EQ(b.Move(10, 0, 4), ZTErr::ALLOCERR);
    }
    EXPECT_EQ(Bytes(b), "keep");

    // The private copy of a shared block.
    ZTBuffer shared(b);
    {
        // One byte would fit into the block, but b shares it, so the write must allocate a copy
        // first. When that fails, the handle has to stay on the common block.
        psys::ScopedAllocFailure fail;
        EXPECT_EQ(shared.Write("Q", 0, 1), ZTErr::ALLOCERR);
    }
    EXPECT_EQ(Bytes(shared), "keep");
    EXPECT_EQ(shared.GetData(), b.GetData());

    // Block allocated, its bytes not.
    ZTBuffer shared2(b);
    {
        // The argument lets one allocation succeed before the failure, which leaves the copy half
        // made. Even shrinking to 2 gets here, because the block is shared.
        psys::ScopedAllocFailure fail(1);
        EXPECT_EQ(shared2.SetSize(2), ZTErr::ALLOCERR);
    }
    EXPECT_EQ(Bytes(shared2), "keep");

    // A new block cannot be created.
    ZTBuffer fresh;
    {
        psys::ScopedAllocFailure fail;
        EXPECT_EQ(fresh.SetData("a", 1), ZTErr::ALLOCERR);
    }
    EXPECT_EQ(fresh.GetSize(), 0);
}

} // namespace zt_buffer_test
