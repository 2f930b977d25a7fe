/*
 * Runs psys::LocalFile against real files and compares the result with bytes read or written
 * directly through the standard streams. The fixture makes a fresh temporary folder for each test
 * and maps it as drive T:, so the Windows paths given to Open lead into it. Raw and PutRaw bypass
 * the class under test, while ReadAll goes through it. Close has to come before Raw, because
 * written bytes may still sit in the stream's buffer.
 */
#include "platform/sys/FileStream.h"

#include "platform/sys/Settings.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>

#include <cerrno>
#include <fstream>
#include <ftw.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace file_stream_test {

class FileStreamTest : public ::testing::Test {
protected:
    std::unique_ptr<testsupport::TempFolder> m_tempFolder;
    void SetUp() override {
        m_tempFolder = std::make_unique<testsupport::TempFolder>("vesk-stream");
        ASSERT_TRUE(m_tempFolder->Ok());
        root = m_tempFolder->Path();
        psys::SetSettingOverride("DRIVES", "C:=/;T:=" + root);
    }
    void TearDown() override {
        // The override lives outside the fixture, so it is cleared here; otherwise T: would still
        // name a removed folder in the next test.
        psys::ClearSettingOverride("DRIVES");
        m_tempFolder.reset();
    }
    // Binary mode keeps the CR bytes visible. A file that cannot be opened gives an empty string,
    // not a failure.
    std::string Raw(const std::string &name) const {
        std::ifstream in(root + "/" + name, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // The unnamed stream is destroyed at the end of the statement, so the bytes are written out
    // before the caller goes on. Existing content is replaced.
    void PutRaw(const std::string &name, const std::string &bytes) const {
        std::ofstream(root + "/" + name, std::ios::binary) << bytes;
    }
    // Stops at the first short read, so 14 bytes in chunks of 7 take three calls: 7, 7, 0. An
    // error also shows as a short count, which is why callers check HasError themselves. The
    // default of 7 makes line ends fall between calls.
    std::string ReadAll(psys::LocalFile &f, std::size_t chunk = 7) {
        std::string out;
        std::string buf(chunk, '\0');
        for (;;) {
            const std::size_t n = f.Read(buf.data(), chunk);
            out.append(buf.data(), n);
            if (n < chunk)
                break;
        }
        return out;
    }
    std::string root;
};

TEST_F(FileStreamTest, TextModeTranslatesLineEndsBinaryModeDoesNot) {
    // Text mode puts a CR before each LF, even one that already has a CR, so "x\r\ny" gains a
    // second CR.
    const struct {
        const char *mode;
        std::string written;
        std::string onDisk;
    } cases[] = {
        {"w", "a\nb\n", "a\r\nb\r\n"},
        {"wt", "x\r\ny", "x\r\r\ny"},
        {"wb", "a\nb\n", "a\nb\n"},
    };
    for (const auto &c : cases) {
        psys::LocalFile f;
        ASSERT_EQ(f.Open(u"T:\\out.txt", c.mode), 0) << c.mode;
        // The count is in the caller's bytes: "a\nb\n" counts as 4 although 6 reach the disk.
        EXPECT_EQ(f.Write(c.written.data(), c.written.size()), c.written.size());
        EXPECT_EQ(f.Close(), 0);
        EXPECT_EQ(Raw("out.txt"), c.onDisk) << c.mode;
    }
}

TEST_F(FileStreamTest, TextReadingJoinsCrLfAndKeepsLoneCr) {
    // In the first case the 10 bytes on disk become 8. The first read of 7 ends on the lone CR,
    // and the following CR LF arrives as one "\n" in the second read.
    const struct {
        const char *mode;
        std::string onDisk;
        std::string read;
    } cases[] = {
        {"r", "a\r\nb\rc\n\r\r\n", "a\nb\rc\n\r\n"},
        {"r", "end\r", "end\r"},
        {"rb", "a\r\nb", "a\r\nb"},
    };
    for (const auto &c : cases) {
        PutRaw("in.txt", c.onDisk);
        psys::LocalFile f;
        ASSERT_EQ(f.Open(u"T:\\in.txt", c.mode), 0);
        EXPECT_EQ(ReadAll(f), c.read) << c.mode;
        EXPECT_TRUE(f.AtEnd());
        EXPECT_FALSE(f.HasError());
    }
}

TEST_F(FileStreamTest, CrLfAcrossTheReadBlockIsJoined) {
    // The CR is the last byte of the first 64 KiB block.
    std::string bytes(65535, 'x');
    bytes += "\r\nz";
    PutRaw("big.txt", bytes);
    psys::LocalFile f;
    ASSERT_EQ(f.Open(u"T:\\big.txt", "r"), 0);
    // The joined text has 65537 characters, so 16 full reads of 4096 end exactly on the "\n" and a
    // 17th returns the single "z".
    const std::string text = ReadAll(f, 4096);
    EXPECT_EQ(text, std::string(65535, 'x') + "\nz");
}

TEST_F(FileStreamTest, AppendAddsAtTheEnd) {
    PutRaw("log.txt", "one\r\n");
    psys::LocalFile f;
    ASSERT_EQ(f.Open(u"T:\\log.txt", "a"), 0);
    f.Write("two\n", 4);
    EXPECT_EQ(f.Close(), 0);
    // "a" is a text mode too: the new LF gains a CR, while the bytes already there are not
    // translated again.
    EXPECT_EQ(Raw("log.txt"), "one\r\ntwo\r\n");
}

TEST_F(FileStreamTest, OpenFailuresGiveRunTimeNumbers) {
    PutRaw("ro.txt", "x");
    ASSERT_EQ(chmod((root + "/ro.txt").c_str(), 0444), 0);
    ASSERT_EQ(mkdir((root + "/dir").c_str(), 0777), 0);
    // A bad mode is reported even where the file is missing: "T:\\x" gives EINVAL for "q". A
    // folder gives EACCES, and a drive that is not mapped gives ENOENT.
    const struct {
        const char16_t *path;
        const char *mode;
        int want;
    } cases[] = {
        {u"T:\\missing.txt", "r", ENOENT}, {u"T:\\nofolder\\x.txt", "w", ENOENT},
        {u"T:\\dir", "r", EACCES},         {u"T:\\ro.txt", "w", EACCES},
        {u"T:\\ro.txt", "r+", EACCES},     {u"T:\\a*b", "w", EINVAL},
        {u"Q:\\x", "r", ENOENT},           {u"T:\\x", "q", EINVAL},
        {u"T:\\x", "wz", EINVAL},
    };
    for (const auto &c : cases) {
        psys::LocalFile f;
        EXPECT_EQ(f.Open(c.path, c.mode), c.want) << c.mode;
        EXPECT_FALSE(f.IsOpen());
    }
    psys::LocalFile f;
    EXPECT_EQ(f.Open(u"T:\\ro.txt", "r"), 0) << "read-only files can be read";
}

TEST_F(FileStreamTest, AWrongDirectionSetsAStickyError) {
    PutRaw("f.txt", "abc");
    psys::LocalFile f;
    ASSERT_EQ(f.Open(u"T:\\f.txt", "rb"), 0);
    EXPECT_EQ(f.Write("x", 1), 0u);
    EXPECT_TRUE(f.HasError());
    EXPECT_EQ(f.GetErrorNumber(), EBADF);
    char c;
    EXPECT_EQ(f.Read(&c, 1), 0u) << "the error stays until the file is closed";
    // Close returns 0 here because the refused write left nothing to store; it also clears the
    // error state.
    EXPECT_EQ(f.Close(), 0);
    EXPECT_FALSE(f.HasError());
    EXPECT_EQ(Raw("f.txt"), "abc");
}

TEST_F(FileStreamTest, WriteFailuresShowWhileWritingAndOnClose) {
    struct stat st;
    // On Linux every write to this device fails with ENOSPC, which stands in for a full disk.
    if (stat("/dev/full", &st) != 0)
        GTEST_SKIP() << "no /dev/full";
    psys::SetSettingOverride("DRIVES", "D:=/dev");
    const std::string block(5000, 'x');
    {
        psys::LocalFile f;
        ASSERT_EQ(f.Open(u"D:\\full", "wb"), 0);
        // 5000 bytes must meet the device within the call, unlike the 6 bytes below, whose failure
        // can only show in Close.
        EXPECT_LT(f.Write(block.data(), block.size()), block.size());
        EXPECT_TRUE(f.HasError());
        EXPECT_EQ(f.GetErrorNumber(), ENOSPC);
        EXPECT_EQ(f.Write("y", 1), 0u) << "the error state stays";
    }
    psys::LocalFile f;
    ASSERT_EQ(f.Open(u"D:\\full", "w"), 0);
    EXPECT_EQ(f.Write("short\n", 6), 6u) << "still in the buffer";
    EXPECT_EQ(f.Close(), ENOSPC);
}

TEST_F(FileStreamTest, UpdateModeSwitchesBetweenReadingAndWriting) {
    PutRaw("u.bin", "0123456789");
    psys::LocalFile f;
    ASSERT_EQ(f.Open(u"T:\\u.bin", "r+b"), 0);
    char buf[3];
    ASSERT_EQ(f.Read(buf, 3), 3u);
    EXPECT_EQ(std::string(buf, 3), "012");
    // No seek or flush is made between the calls. Reading 3 bytes leaves the position at 3, "AB"
    // replaces offsets 3 and 4, and the next read starts at 5, however much was read ahead.
    EXPECT_EQ(f.Write("AB", 2), 2u) << "writes continue where reading stopped";
    ASSERT_EQ(f.Read(buf, 3), 3u);
    EXPECT_EQ(std::string(buf, 3), "567");
    EXPECT_EQ(f.Close(), 0);
    EXPECT_EQ(Raw("u.bin"), "012AB56789");
}

TEST_F(FileStreamTest, APrivateFileIsTheOwnersAloneAndNeverReachedThroughALink) {
    psys::LocalFile f;
    ASSERT_EQ(f.Open(u"T:\\own.log", "abP"), 0);
    f.Write("one\r\n", 5);
    EXPECT_EQ(f.Close(), 0);
    struct stat st;
    // lstat describes the entry itself, so a link in its place would not pass for the file.
    ASSERT_EQ(lstat((root + "/own.log").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(f.Open(u"T:\\own.log", "abP"), 0) << "an existing file is appended to";
    f.Write("two\r\n", 5);
    EXPECT_EQ(f.Close(), 0);
    EXPECT_EQ(Raw("own.log"), "one\r\ntwo\r\n");

    PutRaw("target.txt", "kept");
    ASSERT_EQ(symlink((root + "/target.txt").c_str(), (root + "/link.log").c_str()), 0);
    // Opening a pipe for writing normally waits for a reader. There is none here, so the refusal
    // has to come without waiting or the test would hang.
    ASSERT_EQ(mkfifo((root + "/pipe.log").c_str(), 0600), 0);
    const struct {
        const char16_t *path;
        const char *mode;
        int want;
    } refused[] = {
        {u"T:\\link.log", "abP", ELOOP},
        {u"T:\\link.log", "wbP", ELOOP},
        {u"T:\\pipe.log", "abP", EACCES},
    };
    for (const auto &c : refused) {
        EXPECT_EQ(f.Open(c.path, c.mode), c.want) << c.mode;
        EXPECT_FALSE(f.IsOpen());
    }
    // "wbP" must be refused before anything is truncated, or the link's target would be empty by
    // now.
    EXPECT_EQ(Raw("target.txt"), "kept");
    // Without "P" the link is followed as before.
    ASSERT_EQ(f.Open(u"T:\\link.log", "ab"), 0);
    f.Write("+", 1);
    EXPECT_EQ(f.Close(), 0);
    EXPECT_EQ(Raw("target.txt"), "kept+");
}

} // namespace file_stream_test
