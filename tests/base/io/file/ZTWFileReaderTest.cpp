/*
 * Reads files through ZTWFileReader in binary and text mode and checks how results and status fit
 * together. The reader opens itself on the first read; a negative result means no data, and the
 * status then tells the end of data (1) from an error code. Close resets that state, so the same
 * object can read the file again from the start.
 */
#include "base/io/file/ZTWFileReader.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTBuffer.h"
#include "base/core/stream/ZTBufferWriter.h"
#include "base/core/stream/ZTWriter.h"
#include "tests/base/io/file/FileTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace ztw_file_reader_test {

using filetest::RecordingHandler;
using filetest::TempDrive;

// Reads everything with reads of `chunk` bytes.
std::string ReadAll(ZTWFileReader &reader, int16_t chunk) {
    std::string out;
    // 32767 is the largest int16_t, so any positive chunk fits the buffer.
    char buf[32767];
    for (;;) {
        const int16_t n = reader.Read(buf, chunk);
        // End of data and errors both end the loop, so callers look at GetStatus to tell them
        // apart.
        if (n < 0)
            break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    return out;
}

TEST(ZTWFileReader, MissingFileReportsNotFoundWithThePath) {
    TempDrive drive;
    RecordingHandler handler;
    ZTWFileReader reader(drive.Text("missing.txt"), 1);
    char buf[4];
    EXPECT_EQ(reader.Read(buf, 4), -1);
    EXPECT_EQ(reader.GetStatus(), ZTErr::FILE_NOTFOUND);
    EXPECT_EQ(handler.Detail(ZTErr::FILE_NOTFOUND), "T:\\missing.txt");
    EXPECT_EQ(reader.ReadByte(), -1); // every try opens again and fails again
    EXPECT_EQ(reader.Open(), ZTErr::FILE_NOTFOUND);

    drive.Folder("folder");
    // A folder exists but cannot be read as a file, hence the permission code and not the
    // not-found one.
    ZTWFileReader onFolder(drive.Text("folder"), 1);
    EXPECT_EQ(onFolder.Open(), ZTErr::FILE_PERM);
    EXPECT_EQ(onFolder.GetStatus(), ZTErr::FILE_PERM);
}

TEST(ZTWFileReader, ShortReadThenEndOfData) {
    TempDrive drive;
    drive.Write("ten.bin", "0123456789");
    ZTWFileReader reader(drive.Text("ten.bin"), 1);
    char buf[16];
    EXPECT_EQ(reader.Read(buf, 16), 10);
    EXPECT_EQ(std::string(buf, 10), "0123456789");
    EXPECT_EQ(reader.Read(buf, 16), -1);
    EXPECT_EQ(reader.GetStatus(), 1);
    EXPECT_EQ(reader.Read(buf, 16), -1); // stays at the end
    EXPECT_EQ(reader.GetStatus(), 1);

    // Closing and reading again starts over.
    EXPECT_EQ(reader.Close(), 0);
    EXPECT_EQ(reader.GetStatus(), 0);
    EXPECT_EQ(reader.Read(buf, 4), 4);
    EXPECT_EQ(std::string(buf, 4), "0123");
}

TEST(ZTWFileReader, ModesAndByteReads) {
    TempDrive drive;
    // The bytes hold two CR LF pairs, a lone CR, a lone LF and 0xFF, which as a signed char is -1
    // and must not pass for the end. Text mode drops two CRs, so 10 bytes become 8.
    const std::string bytes("a\r\nb\rc\n\xff\r\n", 10);
    drive.Write("mixed", bytes);
    const struct {
        int32_t binary;
        int16_t chunk;
        std::string expected;
    } cases[] = {
        {1, 3, bytes},
        {1, 32767, bytes},
        {0, 1, std::string("a\nb\rc\n\xff\n", 8)}, // CR LF read as LF, a lone CR kept
        {0, 2, std::string("a\nb\rc\n\xff\n", 8)}, // also when the pair is split between reads
        {0, 100, std::string("a\nb\rc\n\xff\n", 8)},
    };
    for (const auto &c : cases) {
        ZTWFileReader reader(drive.Text("mixed"), c.binary);
        EXPECT_EQ(ReadAll(reader, c.chunk), c.expected) << c.binary << "/" << c.chunk;
        EXPECT_EQ(reader.GetStatus(), 1);
    }

    ZTWFileReader bytesReader(drive.Text("mixed"), 1);
    std::string viaBytes;
    for (int32_t b; (b = bytesReader.ReadByte()) >= 0;)
        viaBytes.push_back(static_cast<char>(b));
    EXPECT_EQ(viaBytes, bytes);
    EXPECT_EQ(bytesReader.GetStatus(), 1);
    ZTWFileReader high(drive.Text("mixed"), 1);
    // Seven reads skip a, CR, LF, b, CR, c and LF, so the next byte is 0xFF.
    for (int i = 0; i < 7; ++i)
        high.ReadByte();
    EXPECT_EQ(high.ReadByte(), 255);
}

TEST(ZTWFileReader, CopiesALargeFileIntoAWriter) {
    TempDrive drive;
    std::string content;
    // 100000 bytes exceed what one int16_t read can return, so the copy needs several reads; the
    // pattern runs through all 256 byte values.
    for (int i = 0; i < 100000; ++i)
        content.push_back(static_cast<char>((i * 7) & 0xFF));
    drive.Write("large.bin", content);

    ZTWFileReader reader(drive.Text("large.bin"), 1);
    ZTBuffer buffer;
    ZTBufferWriter writer(buffer);
    ASSERT_EQ(reader.Open(), 0);
    ASSERT_EQ(writer.CopyFrom(reader), 0);
    ASSERT_EQ(buffer.GetSize(), static_cast<int32_t>(content.size()));
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(buffer.GetData()), content.size()), content);
}

} // namespace ztw_file_reader_test
