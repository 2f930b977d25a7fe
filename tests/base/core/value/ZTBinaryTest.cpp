/*
 * Checks the binary value whose copies share one data block until one of them is cleared or given
 * new data. Comparing data pointers shows the sharing, and comparing bytes shows that the other
 * holders keep their content. Reading and writing run through test streams that deliver or accept
 * the data in chosen steps and can fail on the way. After a failed allocation or read the old
 * value has to be intact, with the error both returned and kept in the object.
 */
#include "base/core/value/ZTBinary.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTBuffer.h"
#include "base/core/stream/ZTBufferReader.h"
#include "base/core/stream/ZTCrc32.h"
#include "base/core/stream/ZTReader.h"
#include "platform/sys/Memory.h"
#include "tests/base/core/stream/TestStreams.h"

#include <gtest/gtest.h>

#include <string>

namespace zt_binary_test {

using streamtest::DripReader;
using streamtest::Pattern;
using streamtest::RecordingWriter;

// The length comes from GetSize, so null bytes are copied like others.
std::string Bytes(const ZTBinary &b) {
    return std::string(reinterpret_cast<const char *>(b.GetData()), b.GetSize());
}

ZTBinary Make(const std::string &bytes) {
    ZTBinary b;
    // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_EQ(b.SetData(bytes.data(), static_cast<uint32_t>(bytes.size())), 0);
    return b;
}

TEST(ZTBinary, EmptyValuesShareOneBlock) {
    ZTBinary a, b;
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(a.GetLength(), 0);
    EXPECT_EQ(a.GetData(), b.GetData());
    {
        psys::ScopedAllocFailure fail; // an empty value never allocates
        ZTBinary c;
        c.Assign(&a);
        c.Assign(nullptr);
        // Setting the length to 0 leads back to the shared empty block, so it works without memory
        // and gives the same pointer as `a`.
        EXPECT_EQ(c.SetLength(0), 0);
        EXPECT_EQ(c.GetData(), a.GetData());
    }
    EXPECT_TRUE(a.IsEmpty());
}

TEST(ZTBinary, AssignedValuesShareUntilCleared) {
    ZTBinary a = Make("payload");
    ZTBinary b;
    b.Assign(&a);
    ZTBinary c(b);
    ZTBinary d;
    d = c;
    EXPECT_EQ(b.GetData(), a.GetData());
    EXPECT_EQ(c.GetData(), a.GetData());
    EXPECT_EQ(d.GetData(), a.GetData());

    // Clear gives up a's share alone; b, c and d still hold the block.
    EXPECT_EQ(a.Clear(), 0);
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(Bytes(b), "payload");
    b.Assign(&b); // self: nothing changes
    EXPECT_EQ(Bytes(b), "payload");
    // Setting new data takes a new block; the other sharers keep the old one.
    ASSERT_EQ(c.SetData("x", 1), 0);
    EXPECT_EQ(Bytes(c), "x");
    EXPECT_EQ(Bytes(d), "payload");
    b.Clear();
    d.Clear(); // last release frees the block (the leak checker would see it otherwise)
}

TEST(ZTBinary, FailedAllocationKeepsOldValue) {
    ZTBinary a = Make("keep");
    // Reset so that the code checked below must come from the failing calls.
    a.SetError(0);
    {
        psys::ScopedAllocFailure fail;
        EXPECT_EQ(a.SetLength(100), ZTErr::ALLOCERR);
        EXPECT_EQ(a.GetError(), ZTErr::ALLOCERR);
        EXPECT_EQ(a.SetData("new", 3), ZTErr::ALLOCERR);
        DripReader r("replacement", 4);
        // New bytes have to be gathered apart from the current value, otherwise "keep" would
        // already be lost when the allocation fails.
        EXPECT_EQ(a.Read(r), ZTErr::ALLOCERR);
    }
    EXPECT_EQ(Bytes(a), "keep");
    // The final block fails after all pieces were read.
    DripReader r(Pattern(20000), 5000);
    {
        // Three allocations succeed and the fourth, for the joined block, fails.
        psys::ScopedAllocFailure fail(3); // piece list, two pieces
        EXPECT_EQ(a.Read(r), ZTErr::ALLOCERR);
    }
    EXPECT_EQ(Bytes(a), "keep");
}

TEST(ZTBinary, ReadTakesAllBytesInAnyPieces) {
    // The sizes include 16384, the piece length seen in the write test, and one byte more. The
    // step 32767 is the largest count that an int16_t read result can hold.
    struct Case {
        size_t size;
        int step;
    } cases[] = {{0, 10}, {1, 1}, {16384, 16384}, {16385, 100}, {40000, 1}, {40000, 7}, {40000, 32767}};
    for (const Case &c : cases) {
        std::string data = Pattern(c.size);
        DripReader r(data, c.step);
        ZTBinary b = Make("old");
        EXPECT_EQ(b.Read(r), 0) << c.size << "/" << c.step;
        EXPECT_EQ(b.GetLength(), static_cast<int32_t>(c.size));
        EXPECT_EQ(Bytes(b), data);
        EXPECT_EQ(b.IsEmpty(), c.size == 0);
    }
}

TEST(ZTBinary, ReadErrorKeepsOldValue) {
    DripReader r(Pattern(30000), 1000, 0x7000A, 20000);
    ZTBinary b = Make("old");
    EXPECT_EQ(b.Read(r), 0x7000A);
    EXPECT_EQ(b.GetError(), 0x7000A);
    // The bytes that arrived before the error are dropped, not kept as a partial value.
    EXPECT_EQ(Bytes(b), "old");

    // Reading through a buffer reader, which reports the end with 0 bytes.
    ZTBuffer buffer;
    ASSERT_EQ(buffer.SetData("buffered", 8), 0);
    ZTBufferReader br(buffer);
    // The same object reads successfully after its earlier error.
    EXPECT_EQ(b.Read(br), 0);
    EXPECT_EQ(Bytes(b), "buffered");
}

TEST(ZTBinary, WriteInPiecesAndStopAtFirstError) {
    std::string data = Pattern(40000);
    ZTBinary b = Make(data);
    RecordingWriter w;
    EXPECT_EQ(b.Write(w), 0);
    EXPECT_EQ(w.bytes, data);
    // 16384 + 16384 + 7232 makes the 40000 bytes.
    EXPECT_EQ(w.calls, (std::vector<uint16_t>{16384, 16384, 7232}));

    RecordingWriter failing(0x70007, 1);
    EXPECT_EQ(b.Write(failing), 0x70007);
    EXPECT_EQ(b.GetError(), 0x70007);
    // The first piece is accepted and the second refused; the third is not tried.
    EXPECT_EQ(failing.calls.size(), 2u);

    ZTBinary empty;
    RecordingWriter none;
    EXPECT_EQ(empty.Write(none), 0);
    // An empty value makes no write call, not even one of length 0.
    EXPECT_TRUE(none.calls.empty());
}

TEST(ZTBinary, LengthAndChecksumLeaveErrorAlone) {
    std::string data = Pattern(20000);
    ZTBinary b = Make(data);
    // An error planted beforehand has to survive both queries, which inspect the value without
    // counting as operations on it.
    b.SetError(0x70009);
    EXPECT_EQ(b.GetLength(), 20000);
    EXPECT_EQ(b.GetChecksum(), ZTCrc32(data.data(), data.size(), 0));
    EXPECT_EQ(b.GetError(), 0x70009);
    // The checksum pass is marked during GetChecksum and has to be back at 0 afterwards.
    EXPECT_EQ(b.GetChecksumPass(), 0);

    ZTBinary empty;
    EXPECT_EQ(empty.GetChecksum(), 0u);
}

} // namespace zt_binary_test
