
/*
 * Sends bytes through a zlib compressing writer into a ZTBinary and back through the matching
 * reader. The writer opens itself on the first write and completes its result when closed or
 * destroyed. The reader returns -1 both at the end and on failure, so GetStatus must tell 1 from
 * an error number. Compress and Decompress wrap these two paths; the other tests cover what is
 * still allowed after an abort, a close, bad data or a failed allocation.
 */
#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTZipReader.h"
#include "base/core/value/ZTZipWriter.h"
#include "base/core/value/ZTBinary.h"
#include "platform/sys/Memory.h"
#include "tests/base/core/stream/TestStreams.h"
#include "tests/support/ErrorRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zt_zip_stream_test {

class DetailHandler : public testsupport::ErrorRecorder {};

// Compressed data may contain zero bytes, so the length has to come from GetSize.
std::string Bytes(const ZTBinary &value) {
    return std::string(reinterpret_cast<const char *>(value.GetData()), value.GetSize());
}

ZTBinary Binary(const std::string &bytes) {
    ZTBinary value;
    EXPECT_EQ(value.SetData(bytes.data(), static_cast<uint32_t>(bytes.size())), 0);
    return value;
}

// Writes `data` in pieces of at most `piece` bytes and closes.
ZTBinary Compress(const std::string &data, size_t piece = 65535) {
    // Declared before the writer and so destroyed after it, because the writer stores its result
    // here when it closes.
    ZTBinary target;
    ZTZipWriter writer(target);
    EXPECT_EQ(writer.Open(), 0);
    for (size_t at = 0; at < data.size(); at += piece) {
        // The length parameter of Write is 16 bits wide, so a piece may not exceed 65535: 100000
        // bytes go out as 65535 + 34465.
        size_t n = std::min(piece, data.size() - at);
        EXPECT_EQ(writer.Write(data.data() + at, static_cast<uint16_t>(n)), 0);
    }
    // Must come before the return: the returned value is formed before the writer's destructor
    // runs, and until the close the stream is incomplete.
    EXPECT_EQ(writer.Close(), 0);
    return target;
}

// Reads until -1 in requests of `ask` bytes; records each result.
std::string Decompress(ZTZipReader &reader, int16_t ask, std::vector<int16_t> *results = nullptr) {
    std::string out;
    std::vector<char> block(static_cast<size_t>(ask));
    for (;;) {
        int16_t got = reader.Read(block.data(), ask);
        if (results)
            results->push_back(got);
        // Only a negative result ends the loop, and it has been recorded by then, so the last
        // entry in results is the -1. Callers check the status to learn whether it meant the end
        // or an error.
        if (got < 0)
            break;
        out.append(block.data(), static_cast<size_t>(got));
    }
    return out;
}

TEST(ZTZipStreamTest, EmptyInputGivesTheEmptyZlibStream) {
    ZTBinary target;
    target.SetData("old", 3);
    ZTZipWriter writer(target);
    EXPECT_EQ(writer.Open(), 0);
    EXPECT_TRUE(target.IsEmpty()) << "opening clears the target";
    // Even without input, Close stores a complete stream. Its 8 bytes are the minimum that the
    // round-trip test expects from a compressed value.
    EXPECT_EQ(writer.Close(), 0);
    EXPECT_EQ(Bytes(target), std::string("\x78\x9C\x03\x00\x00\x00\x00\x01", 8));

    ZTZipReader reader(target);
    char byte;
    EXPECT_EQ(reader.Read(&byte, 1), -1);
    EXPECT_EQ(reader.GetStatus(), 1);
    EXPECT_EQ(reader.Close(), 0);
}

TEST(ZTZipStreamTest, RoundTripsInAnyReadSize) {
    const struct {
        size_t size;
        size_t writePiece;
        int16_t readSize;
    } cases[] = {
        {1, 1, 1},           {1023, 100, 7},         {16384, 16384, 16384}, {100000, 65535, 16384},
        {100000, 333, 4096}, {300000, 65535, 32767}, {5000, 5000, 1},
    };
    for (const auto &c : cases) {
        std::string data = streamtest::Pattern(c.size);
        ZTBinary packed = Compress(data, c.writePiece);
        // An ASSERT, because the next two lines index the first two bytes.
        ASSERT_GE(packed.GetSize(), 8u);
        EXPECT_EQ(packed.GetData()[0], 0x78);
        EXPECT_EQ(packed.GetData()[1], 0x9C);

        ZTZipReader reader(packed);
        std::vector<int16_t> results;
        EXPECT_EQ(Decompress(reader, c.readSize, &results), data) << c.size << "/" << c.readSize;
        EXPECT_EQ(reader.GetStatus(), 1);
        ASSERT_GE(results.size(), 2u);
        EXPECT_EQ(results.back(), -1);
        size_t rest = c.size % size_t(c.readSize);
        // Of the cases above, only 1023 bytes read by 7 gets here: 146 reads give 1022 bytes and
        // the next gives 1. The others leave no remainder or ask for more than 1024 bytes at a
        // time.
        if (rest != 0 && c.readSize <= 1024) {
            EXPECT_EQ(results[results.size() - 2], int16_t(rest)) << "the last read gives the remainder";
        }
        EXPECT_EQ(reader.Close(), 0);
    }
}

TEST(ZTZipStreamTest, SixteenKReadsDeliverFullBlocksThenTheRemainder) {
    std::string data = streamtest::Pattern(3 * 16384 + 100);
    ZTBinary packed = Compress(data);
    ZTZipReader reader(packed);
    std::vector<int16_t> results;
    EXPECT_EQ(Decompress(reader, 16384, &results), data);
    std::vector<int16_t> sizes(results.begin(), results.end());
    int64_t total = 0;
    // Leaves out the final -1. Writing i + 1 on the left avoids size() - 1, which would wrap
    // around for an empty vector. The reads need only be positive and add up to 49252 bytes; their
    // single sizes are not checked.
    for (size_t i = 0; i + 1 < sizes.size(); ++i) {
        EXPECT_GT(sizes[i], 0);
        total += sizes[i];
    }
    EXPECT_EQ(total, int64_t(data.size()));
    EXPECT_EQ(sizes.back(), -1);
}

TEST(ZTZipStreamTest, WriterOpensOnFirstWriteAndAcceptsEmptyWrites) {
    ZTBinary target;
    {
        // The inner scope ends the writer's life before the target is read, since nothing here
        // calls Close.
        ZTZipWriter writer(target);
        EXPECT_EQ(writer.Write("abc", 3), 0);
        EXPECT_EQ(writer.Write("", 0), 0) << "nothing to compress is no error";
        EXPECT_EQ(writer.Write(nullptr, 0), 0);
        EXPECT_EQ(writer.Write("def", 3), 0);
        // The destructor closes and stores the result.
    }
    ZTZipReader reader(target);
    EXPECT_EQ(Decompress(reader, 100), "abcdef");
}

TEST(ZTZipStreamTest, AbortKeepsWhatWasWrittenBefore) {
    ZTBinary target;
    ZTZipWriter writer(target);
    EXPECT_EQ(writer.Write("kept", 4), 0);
    // Abort keeps "kept" and turns later writes into accepted calls without effect. Close then
    // still yields a stream that can be read to its end, so a caller sees no error for the dropped
    // bytes.
    EXPECT_EQ(writer.Abort(), 0);
    EXPECT_EQ(writer.Write("dropped", 7), 0);
    EXPECT_EQ(writer.Close(), 0);
    ZTZipReader reader(target);
    EXPECT_EQ(Decompress(reader, 100), "kept");
}

TEST(ZTZipStreamTest, WritingAfterCloseIsAnError) {
    ZTBinary target;
    ZTZipWriter writer(target);
    EXPECT_EQ(writer.Write("abc", 3), 0);
    EXPECT_EQ(writer.Close(), 0);
    // In contrast to a write after Abort, this one reports that its bytes are lost. The stored
    // stream stays as Close left it.
    EXPECT_EQ(writer.Write("late", 4), ZTErr::FILE_IOERR) << "the bytes could not be stored";
    ZTZipReader reader(target);
    EXPECT_EQ(Decompress(reader, 100), "abc");
}

TEST(ZTZipStreamTest, BadDataIsAnErrorWithTheZlibNumber) {
    DetailHandler handler;
    std::string good = Bytes(Compress(streamtest::Pattern(5000)));
    std::string corrupt = good;
    // Index 2 is the first byte behind the two header bytes 0x78 0x9C.
    corrupt[2] = char(0xFF); // an invalid block type
    const struct {
        const char *what;
        std::string bytes;
        // The zlib result in the error detail: -3 is Z_DATA_ERROR, for bytes that break the
        // format, and -5 is Z_BUF_ERROR, here for input that stops too early. Cutting just the
        // last four bytes is enough for -5, even though the compressed blocks are whole.
        const char *detail;
    } cases[] = {
        {"corrupt block", corrupt, "(-3)"},
        {"no zlib header", std::string("plain text, not compressed"), "(-3)"},
        {"truncated", good.substr(0, good.size() / 2), "(-5)"},
        {"trailer missing", good.substr(0, good.size() - 4), "(-5)"},
    };
    for (const auto &c : cases) {
        ZTBinary source = Binary(c.bytes);
        ZTZipReader reader(source);
        std::string out = Decompress(reader, 1000);
        EXPECT_EQ(reader.GetStatus(), ZTErr::BIN_DECOMPRESSION_ERR) << c.what;
        EXPECT_EQ(handler.Detail(ZTErr::BIN_DECOMPRESSION_ERR), c.detail) << c.what;
        char byte;
        EXPECT_EQ(reader.Read(&byte, 1), -1) << c.what << ": the reader stays failed";
        // Close repeats the error, so a caller that looks only at its result still learns of the
        // failure.
        EXPECT_EQ(reader.Close(), ZTErr::BIN_DECOMPRESSION_ERR) << c.what;
    }
}

TEST(ZTZipStreamTest, ReaderOfAnEmptyBinaryEndsAtOnce) {
    ZTBinary empty;
    ZTZipReader reader(empty);
    // No bytes at all count as a plain end with status 1, whereas a stream cut off in the middle
    // is a decompression error.
    EXPECT_EQ(reader.ReadByte(), -1);
    EXPECT_EQ(reader.GetStatus(), 1);
}

TEST(ZTZipStreamTest, ReadByteDeliversEveryByteValue) {
    std::string data;
    for (int i = 0; i < 256; ++i)
        data.push_back(static_cast<char>(i));
    ZTBinary packed = Compress(data);
    ZTZipReader reader(packed);
    // Byte 255 must arrive as 255; a sign-extended char would turn it into -1 and look like the
    // end.
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(reader.ReadByte(), i);
    EXPECT_EQ(reader.ReadByte(), -1);
    EXPECT_EQ(reader.GetStatus(), 1);
}

TEST(ZTZipStreamTest, OutOfMemoryIsReported) {
    ZTBinary target;
    {
        ZTZipWriter writer(target);
        psys::ScopedAllocFailure fail(0);
        EXPECT_EQ(writer.Open(), ZTErr::ALLOCERR);
        // The failed Open leaves the writer unopened, so Write tries to open it again and meets
        // the same failure.
        EXPECT_EQ(writer.Write("x", 1), ZTErr::ALLOCERR);
    }
    ZTBinary packed = Compress("some bytes");
    ZTZipReader reader(packed);
    {
        psys::ScopedAllocFailure fail(0);
        char byte;
        // Running out of memory returns -1 like the end does, but unlike bad data it does not
        // leave the reader failed for good.
        EXPECT_EQ(reader.Read(&byte, 1), -1);
        EXPECT_EQ(reader.GetStatus(), ZTErr::ALLOCERR);
    }
    // The stream was never opened, so a later read can still start it.
    EXPECT_EQ(Decompress(reader, 4), "some bytes");
    EXPECT_EQ(reader.GetStatus(), 1);
}

TEST(ZTZipStreamTest, ClosedReaderIsNotOpenedAgain) {
    ZTBinary packed = Compress("abc");
    ZTZipReader reader(packed);
    // Closing before the first read is no error, but it is final: the next read reports the end
    // with status 1 and delivers none of "abc".
    EXPECT_EQ(reader.Close(), 0);
    char buffer[4];
    EXPECT_EQ(reader.Read(buffer, 4), -1);
    EXPECT_EQ(reader.GetStatus(), 1);
}

} // namespace zt_zip_stream_test
