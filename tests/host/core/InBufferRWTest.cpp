// The host byte stream over a buffer: its size runs ahead of the data, the fill mark is what was
// written, and reads, seeks and the stream state.
#include <gtest/gtest.h>

#include <vector>

#include "host/core/InBufferRW.h"

namespace in_buffer_rw_test {

TEST(InBufferRWTest, WritesGrowTheSizeAheadAndTheFillMarkFollowsTheData) {
    ZTBuffer buffer;
    InBufferRW stream(buffer);
    const std::vector<uint8_t> small(10, 0xAB), large(2000, 0xCD);
    EXPECT_EQ(stream.Write(small.data(), 10), 10u);
    EXPECT_EQ(buffer.GetSize(), 1024);
    EXPECT_EQ(buffer.GetFill(), 10);
    EXPECT_EQ(stream.Write(large.data(), 2000), 2000u);
    EXPECT_EQ(buffer.GetSize(), 3034);
    EXPECT_EQ(buffer.GetFill(), 2010);
    EXPECT_EQ(buffer.GetData()[9], 0xAB);
    EXPECT_EQ(buffer.GetData()[10], 0xCD);
    EXPECT_EQ(buffer.GetData()[2009], 0xCD);
    // A write inside what the buffer holds neither resizes nor lowers the fill mark.
    ASSERT_EQ(stream.Seek(0, IXferBytes::kSeekFromStart), 0);
    const uint8_t one = 0x11;
    EXPECT_EQ(stream.Write(&one, 1), 1u);
    EXPECT_EQ(buffer.GetSize(), 3034);
    EXPECT_EQ(buffer.GetFill(), 2010);
    EXPECT_EQ(buffer.GetData()[0], 0x11);
    EXPECT_EQ(stream.GetStreamState(), IXferBytes::kStreamStateGood);
}

TEST(InBufferRWTest, ReadsTakeWhatTheBufferHoldsFromThePosition) {
    ZTBuffer buffer;
    const uint8_t bytes[] = {1, 2, 3, 4, 5};
    ASSERT_EQ(buffer.SetData(bytes, 5), 0);
    InBufferRW stream(buffer);
    uint8_t out[8] = {};
    EXPECT_EQ(stream.Read(out, 3), 3u);
    EXPECT_EQ(out[2], 3);
    // Past the end: only what is there, and the state stays good.
    EXPECT_EQ(stream.Read(out, 8), 2u);
    EXPECT_EQ(out[0], 4);
    EXPECT_EQ(out[1], 5);
    EXPECT_EQ(stream.Read(out, 1), 0u);
    EXPECT_EQ(stream.GetStreamState(), IXferBytes::kStreamStateGood);
    stream.SetEndOfStream();
    EXPECT_EQ(stream.GetStreamState(), IXferBytes::kStreamStateEOF);
}

TEST(InBufferRWTest, SeekModesAndAPositionBeforeTheStart) {
    ZTBuffer buffer;
    InBufferRW stream(buffer);
    const std::vector<uint8_t> data(10, 7);
    ASSERT_EQ(stream.Write(data.data(), 10), 10u);
    struct Case {
        int64_t offset;
        IXferBytes::SeekMode mode;
        int64_t expected;
    } cases[] = {
        {4, IXferBytes::kSeekFromStart, 4},
        {3, IXferBytes::kSeekFromCurrent, 7},
        // From the end means back from the size, which lies beyond the fill mark.
        {0, IXferBytes::kSeekFromEnd, 1024},
        {24, IXferBytes::kSeekFromEnd, 1000},
        {5, static_cast<IXferBytes::SeekMode>(3), 1000},
        {-2000, IXferBytes::kSeekFromCurrent, -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(stream.Seek(c.offset, c.mode), c.expected) << c.offset << " " << c.mode;
    // The refused seek left the position where it was.
    EXPECT_EQ(stream.Seek(0, IXferBytes::kSeekFromCurrent), 1000);
}

} // namespace in_buffer_rw_test
