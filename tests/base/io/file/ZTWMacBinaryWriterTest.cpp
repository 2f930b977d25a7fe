/*
 * Feeds MacBinary streams to ZTWMacBinaryWriter in pieces of various sizes and checks that the
 * target ends up with the data fork alone or does not exist. The writer collects the 128-byte
 * header, opens the target once that is complete, takes the fork length from it and ignores what
 * follows the fork. Stream builds the input, Feed delivers it and Close gives the verdict: if the
 * fork is incomplete or could not be stored, Close returns an error and the partial file is
 * removed.
 */
#include "base/io/file/ZTWMacBinaryWriter.h"

#include "base/core/object/ZTErrors.h"
#include "base/io/file/ZTWMacBinaryReader.h"
#include "tests/base/io/file/FileTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <string>

namespace ztw_mac_binary_writer_test {

using filetest::TempDrive;

// A MacBinary stream: header with the data fork length at offset 83, the data fork, padding
// to a multiple of 128 and a resource fork.
std::string Stream(const std::string &data, const std::string &resource) {
    std::string s(128, '\0');
    s[1] = 8;
    s.replace(2, 8, "name.pdf");
    const uint32_t n = static_cast<uint32_t>(data.size());
    // The length is big-endian: 20000 is 0x4E20 and gives the bytes 00 00 4E 20.
    s[83] = static_cast<char>(n >> 24);
    s[84] = static_cast<char>(n >> 16);
    s[85] = static_cast<char>(n >> 8);
    s[86] = static_cast<char>(n);
    const uint32_t r = static_cast<uint32_t>(resource.size());
    // The highest and lowest byte of this length are set and the two between stay 0, so a resource
    // fork passed in has to be shorter than 256 bytes.
    s[87] = static_cast<char>(r >> 24);
    s[90] = static_cast<char>(r);
    s += data;
    // The outer remainder turns a full 128 into 0: 5 bytes get 123 of padding, 16384 get none.
    s.append((128 - data.size() % 128) % 128, '\0');
    s += resource;
    return s;
}

int32_t Feed(ZTWMacBinaryWriter &w, const std::string &bytes, std::size_t chunk) {
    // The chunk has to be 1 to 65535, since zero would never advance and the length is cut to 16
    // bits. An empty stream makes no Write call at all.
    for (std::size_t pos = 0; pos < bytes.size(); pos += chunk) {
        const std::size_t n = std::min(chunk, bytes.size() - pos);
        if (int32_t rc = w.Write(bytes.data() + pos, static_cast<uint16_t>(n)))
            return rc;
    }
    return 0;
}

std::string Pattern(std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i)
        s.push_back(static_cast<char>((i * 31 + 7) & 0xFF));
    return s;
}

class MacBinaryTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(drive.Ok()); }
    ZTWPath Target(const std::string &rel) const { return ZTWPath(drive.Text(rel), 3); }
    TempDrive drive;
};

TEST_F(MacBinaryTest, KeepsOnlyTheDataFork) {
    // Chunk 1 splits the header over 128 writes, 65535 passes the whole stream at once and 129
    // brings the first data byte along with the header. 16385 bytes leave one byte after a full
    // block.
    const struct {
        std::string data;
        std::size_t chunk;
    } cases[] = {
        {"12345", 1},
        {"12345", 7},
        {"12345", 65535},
        {"", 100},
        {Pattern(40000), 1000}, // more than two 16 KB blocks
        {Pattern(16384), 16384},
        {Pattern(16385), 129},
    };
    for (const auto &c : cases) {
        drive.Write("out.pdf", "an older file");
        ZTWMacBinaryWriter writer(Target("out.pdf"));
        EXPECT_EQ(Feed(writer, Stream(c.data, "RESOURCE FORK"), c.chunk), 0);
        EXPECT_EQ(writer.GetDataForkLength(), c.data.size());
        EXPECT_EQ(writer.Close(), 0);
        EXPECT_EQ(writer.Close(), 0);
        EXPECT_EQ(drive.Read("out.pdf"), c.data) << c.data.size() << "/" << c.chunk;
    }
}

TEST_F(MacBinaryTest, AStreamCutShortLeavesNoFile) {
    const std::string full = Stream(Pattern(20000), "");
    // The target appears with byte 128, when the header is complete. Even without any input Close
    // reports a broken stream.
    const struct {
        std::size_t length;
        bool fileWhileWriting;
    } cases[] = {
        {0, false},          {100, false}, // no header yet: no file is made
        {127, false},        {128, true},  // header only
        {128 + 16384, true},               // one block written, the rest missing
        {128 + 19999, true},               // one byte missing
    };
    for (const auto &c : cases) {
        {
            ZTWMacBinaryWriter writer(Target("cut.pdf"));
            EXPECT_EQ(Feed(writer, full.substr(0, c.length), 50), 0) << c.length;
            EXPECT_EQ(drive.Exists("cut.pdf"), c.fileWhileWriting) << c.length;
            EXPECT_EQ(writer.Close(), ZTErr::SQL_BLSTRUCT) << c.length;
            EXPECT_EQ(writer.Close(), ZTErr::SQL_BLSTRUCT);
        }
        EXPECT_FALSE(drive.Exists("cut.pdf")) << c.length;
    }

    // The destructor closes an unfinished stream the same way.
    {
        ZTWMacBinaryWriter writer(Target("dropped.pdf"));
        EXPECT_EQ(Feed(writer, full.substr(0, 5000), 5000), 0);
        EXPECT_TRUE(drive.Exists("dropped.pdf"));
    }
    EXPECT_FALSE(drive.Exists("dropped.pdf"));
}

TEST_F(MacBinaryTest, ATargetThatCannotBeOpenedFailsEveryWrite) {
    const std::string stream = Stream("abc", "");
    ZTWMacBinaryWriter writer(Target("missing/out.pdf"));
    // 100 bytes do not complete the header, so the target is not touched yet; the next 28 do, and
    // the open fails.
    EXPECT_EQ(writer.Write(stream.data(), 100), 0);
    EXPECT_EQ(writer.Write(stream.data() + 100, 28), ZTErr::FILE_NOOPEN);
    EXPECT_EQ(writer.Write(stream.data() + 128, 3), ZTErr::FILE_NOOPEN);
    EXPECT_EQ(writer.Close(), ZTErr::FILE_NOOPEN);
    EXPECT_FALSE(drive.Exists("missing"));
}

TEST_F(MacBinaryTest, WriteFailuresRemoveThePartialFile) {
    // Files may not grow beyond 10000 bytes here: writing the data fork fails half-way.
    struct rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit small = saved;
    small.rlim_cur = 10000;
    // By default SIGXFSZ ends the process; when it is ignored, the write fails with an error
    // instead.
    void (*oldHandler)(int) = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);

    int32_t fed = 0;
    int32_t closed = 0;
    {
        ZTWMacBinaryWriter writer(Target("big.pdf"));
        fed = Feed(writer, Stream(Pattern(20000), ""), 4096);
        closed = writer.Close();
        // After a failed feed, later writes repeat its code. If the feed went through, the fork
        // was already complete and the extra byte is accepted with 0, even after a failed Close.
        EXPECT_EQ(writer.Write("x", 1), fed == 0 ? 0 : fed);
    }
    // The limit holds for the whole process, so it is lifted before other tests write files.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, oldHandler);

    // The 16 KB block may fail when it is handed over or when the file is closed.
    EXPECT_EQ(fed == 0 ? closed : fed, ZTErr::FILE_IOERR);
    EXPECT_EQ(closed, ZTErr::FILE_IOERR);
    EXPECT_FALSE(drive.Exists("big.pdf"));
}

TEST_F(MacBinaryTest, AFailedTargetThatIsNoPlainFileStays) {
    if (!filetest::HaveFullDevice())
        GTEST_SKIP() << "no /dev/full";
    // A device cannot take the data; the failure is reported and the device is left alone.
    ZTWMacBinaryWriter writer(ZTWPath(filetest::W("C:\\dev\\full"), 3));
    EXPECT_EQ(Feed(writer, Stream(Pattern(300), ""), 4096), 0);
    EXPECT_EQ(writer.Close(), ZTErr::FILE_DISKFULL);
    struct stat st;
    EXPECT_EQ(stat("/dev/full", &st), 0);
}

TEST(ZTWMacBinaryReader, DeliversNoData) {
    ZTWMacBinaryReader reader(ZTWPath(filetest::W("C:\\x"), 3), 0);
    char buf[8];
    EXPECT_EQ(reader.Open(), 0);
    // There is no data and yet the status is 0: unlike ZTWFileReader, this reader does not mark
    // the end with 1.
    EXPECT_EQ(reader.Read(buf, 8), -1);
    EXPECT_EQ(reader.ReadByte(), -1);
    EXPECT_EQ(reader.GetStatus(), 0);
    EXPECT_EQ(reader.Close(), 0);
}

} // namespace ztw_mac_binary_writer_test
